/*
 * Turns a list into a printed table: each list column becomes a header field and a detail field,
 * and the report engine fills them row by row through callbacks set in the constructor. Executar
 * prepares and measures the columns, picks the page orientation and starts the run; during it the
 * engine calls formatar for the layout and valorCampo for the texts. The two phases share
 * m_originais, the column sizes before any fitting, and m_linhaAtual, the current row counted from
 * 1. The bands must already hold element (0) of rpf_Cab and rpf_Det, and setGrid must come before
 * each Executar.
 */
#include "foundation/formulariorelatorio.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMap>

#include "core/datas.h"
#include "foundation/contexto.h"
#include "foundation/destinoprotegido.h"
#include "foundation/opcoes.h"
#include "platform/listaview.h"

namespace finvora {

namespace {

// Size in points of a widget font, whatever way it was set.
double pontosDe(const QFont &f)
{
    // Qt reports a point size of -1 for a font set in pixels, and a pixel size of -1 for one set
    // in points, so these tests find out which of the two holds.
    if (f.pointSizeF() > 0)
        return f.pointSizeF();
    // For example, 12 pixels give 12 * 0.75 = 9 points.
    if (f.pixelSize() > 0)
        return f.pixelSize() * 0.75;  // 96 dots per inch
    return 8.25;
}

void copiarFonte(CampoRelatorio &campo, const QFont &f)
{
    campo.fonteNome = f.family();
    campo.fonteTamanho = pontosDe(f);
    campo.negrito = f.bold();
    campo.italico = f.italic();
    campo.sublinhado = f.underline();
    campo.riscado = f.strikeOut();
    // A larger list font makes the field grow to its line, as the band grows with its fields.
    const double linha =
        QFontMetricsF(Impressora::fonteEmTwips(campo.fonteNome, campo.fonteTamanho, campo.negrito)).height();
    // The height only grows: a field of 225 twips stays 225 for a line of 190.4, and becomes 260
    // for a line of 259.3.
    campo.height = qMax(campo.height, std::ceil(linha));
}

} // namespace

FormularioRelatorio::FormularioRelatorio(Contexto &ctx, QWidget *parent) : QWidget(parent), m_ctx(ctx)
{
    setAttribute(Qt::WA_DontShowOnScreen);
    // The callbacks capture the form itself, which works because Relatorio is its member. formatar
    // is virtual and is resolved at call time, so a derived form's override is the one that runs.
    Relatorio.aoFormatar = [this](bool valor) { formatar(valor); };
    Relatorio.aoValorCampo = [this](const QString &campo) { return valorCampo(campo); };
    // Only the counter moves here; valorCampo reads the row it points to when the next texts are
    // asked for.
    Relatorio.aoProximoRegistro = [this] { ++m_linhaAtual; };
    Relatorio.aoErro = [this](long numero, const QString &descricao) { mostrarErro(numero, descricao); };
}

FormularioRelatorio::~FormularioRelatorio() = default;

// The object name links the label to a band field: copiarRotulos looks up the label that has the
// field's name. The form is the parent and so owns the label.
QLabel *FormularioRelatorio::criarRotulo(const char *nome, const QString &texto)
{
    auto *l = new QLabel(texto, this);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// Positions and sizes are in twips (1440 to the inch), the font size in points. What is not set
// here keeps the defaults of CampoRelatorio.
CampoRelatorio FormularioRelatorio::rotulo(const char *nome, double left, double top, double width, double height,
                                           double tamanho, bool negrito, Qt::Alignment alinhamento)
{
    CampoRelatorio c;
    c.nome = QString::fromLatin1(nome);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.fonteTamanho = tamanho;
    c.negrito = negrito;
    c.alinhamento = alinhamento;
    return c;
}

void FormularioRelatorio::desenhoComum()
{
    // These labels are never seen; they hold texts that the caller may change until Executar
    // copies them into the fields of the same names.
    lblfiltro = criarRotulo("lblfiltro", QStringLiteral(" Estatus: Exibindo todos os dados"));
    lblestatus = criarRotulo("lblestatus", QStringLiteral(" Estatus: Exibindo todos os dados"));
    lblsumario1 = criarRotulo("lblsumario1", QString::fromUtf16(opcoes::Slogan.padrao));
    lblsumario2 = criarRotulo("lblsumario2", QString());

    BandaRelatorio &cab = Relatorio.Cab;
    cab.altura = 1215;
    CampoRelatorio titulo = rotulo("rpf_Titulo", 0, 0, 11520, 405, 14.25, true, Qt::AlignHCenter);
    titulo.fonteNome = QStringLiteral("Arial Black");
    titulo.italico = true;
    titulo.caption = QStringLiteral("Titulo");
    cab.campos.append(titulo);
    CampoRelatorio filtro = rotulo("lblfiltro", 120, 480, 11415, 300, 9.75, false, Qt::AlignLeft);
    filtro.moldura = true;
    filtro.fundo = Qt::white;
    cab.campos.append(filtro);
    // Element 0 is both the first column and the pattern elemento copies for the others, so the
    // design must contain it. It stays unprinted until formatar finds its column shown.
    CampoRelatorio cab0 = rotulo("rpf_Cab(0)", 0, 960, 1035, 225, 8.25, true, Qt::AlignLeft);
    cab0.fundo = QColor(0xE0, 0xE0, 0xE0);
    cab0.linhaInferior = true;
    cab0.imprimir = false;
    cab.campos.append(cab0);

    BandaRelatorio &det = Relatorio.Det;
    det.altura = 435;
    det.encolher = true;
    CampoRelatorio det0 = rotulo("rpf_Det(0)", 0, 0, 1035, 225, 8.25, false, Qt::AlignLeft);
    det0.linhaInferior = true;
    det0.imprimir = false;
    det.campos.append(det0);

    BandaRelatorio &sumario = Relatorio.Sumario;
    sumario.altura = 1095;
    CampoRelatorio estatus = rotulo("lblestatus", 0, 0, 11415, 420, 9.75, false, Qt::AlignHCenter);
    estatus.moldura = true;
    estatus.fundo = Qt::white;
    sumario.campos.append(estatus);
    sumario.campos.append(rotulo("lblsumario1", 0, 480, 11295, 255, 9.75, true, Qt::AlignHCenter));
    sumario.campos.append(rotulo("lblsumario2", 0, 720, 11295, 255, 9.75, true, Qt::AlignHCenter));

    BandaRelatorio &rodape = Relatorio.Rodape;
    rodape.altura = 855;
    CampoRelatorio linha;
    linha.nome = QStringLiteral("lneRod");
    linha.tipo = CampoRelatorio::Tipo::Linha;
    linha.width = 13185;
    linha.height = 0;
    rodape.campos.append(linha);
    rodape.campos.append(rotulo("rpfCab1", 120, 60, 5475, 210, 8.25, false, Qt::AlignLeft));
    CampoRelatorio pagina = rotulo("rpfRod2", 8760, 60, 2595, 210, 8.25, false, Qt::AlignRight);
    // valorCampo hands this formula back unchanged instead of looking for a list column.
    pagina.campo = QString::fromUtf8(FormulaPagina);
    rodape.campos.append(pagina);
}

void FormularioRelatorio::setLargura(double twips)
{
    // Only the header and detail bands follow; the summary and the footer keep their own sizes.
    Relatorio.Cab.largura = twips;
    Relatorio.Det.largura = twips;
}

void FormularioRelatorio::setAltura(double twips)
{
    Relatorio.Cab.altura = twips;
    Relatorio.Det.altura = twips;
}

void FormularioRelatorio::setGrid(ListaView *lista)
{
    // The list is not owned: the QPointer turns null by itself if the list is destroyed first.
    m_grid = lista;
}

double FormularioRelatorio::larguraUtil() const
{
    // Margins are in centimetres and are converted before subtracting. A page of 11906 twips with
    // two margins of 1 cm (about 566.9 twips each) leaves 10772. The result follows the page
    // set-up, so it is asked for again after the orientation changes.
    return std::round(Relatorio.larguraPagina() - RelatorioLista::cmParaTwips(Relatorio.margemesquerda)
                      - RelatorioLista::cmParaTwips(Relatorio.margemdireita));
}

CampoRelatorio &FormularioRelatorio::elemento(BandaRelatorio &banda, const QString &prefixo, int i)
{
    // Returns the existing element, or appends one. Appending may move the band's fields in
    // memory, so a reference into the same band must not be kept across a call that adds an
    // element.
    const QString nome = prefixo + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
    if (CampoRelatorio *c = banda.campo(nome))
        return *c;
    // A new element of the array is a copy of element 0 as it stands now.
    CampoRelatorio copia = *banda.campo(prefixo + QStringLiteral("(0)"));
    // The copy carries whatever element 0 holds by now. Columns are prepared from 0 upwards, so a
    // later column starts from the first column's font, height and width.
    copia.nome = nome;
    banda.campos.append(copia);
    return banda.campos.last();
}

void FormularioRelatorio::prepararColuna(int i)
{
    const ColunaLista coluna = m_grid->coluna(i);
    const QFont fonte = m_grid->font();
    const auto aplicar = [&](CampoRelatorio &c) {
        // Only the horizontal bits count; any vertical alignment in the list's value is masked
        // off.
        switch (coluna.alinhamento & Qt::AlignHorizontal_Mask) {
        case Qt::AlignLeft: c.alinhamento = Qt::AlignLeft; break;
        case Qt::AlignRight: c.alinhamento = Qt::AlignRight; break;
        case Qt::AlignHCenter: c.alinhamento = Qt::AlignHCenter; break;
        default: break;  // the design's alignment stays
        }
        // The tag carries visibility to Executar: empty means shown, "0" means hidden. A column of
        // width 0 therefore keeps its place in the numbering but takes no space on paper.
        if (coluna.larguraTwips > 0) {
            c.tag = QString();
            c.width = coluna.larguraTwips;
        } else {
            c.tag = QStringLiteral("0");  // hidden: keeps the width the field has
        }
    };

    CampoRelatorio &cab = elemento(Relatorio.Cab, QStringLiteral("rpf_Cab"), i);
    cab.imprimir = false;
    copiarFonte(cab, fonte);
    // Must follow copiarFonte, which sets the weight of the list's font; captions print bold
    // whatever that is.
    cab.negrito = true;
    aplicar(cab);
    cab.caption = coluna.titulo;

    CampoRelatorio &det = elemento(Relatorio.Det, QStringLiteral("rpf_Det"), i);
    // The field's data name is the column number as text, which valorCampo turns back into an
    // index.
    det.campo = QString::number(i);
    det.imprimir = false;
    copiarFonte(det, fonte);
    aplicar(det);
}

void FormularioRelatorio::copiarRotulos()
{
    // Runs just before printing, so texts set on the labels after the design are the ones printed.
    // A field without a label of its name keeps its caption.
    for (BandaRelatorio *banda : {&Relatorio.Cab, &Relatorio.Det, &Relatorio.Sumario, &Relatorio.Rodape})
        for (CampoRelatorio &c : banda->campos)
            if (auto *l = findChild<QLabel *>(c.nome)) {
                if (c.tipo == CampoRelatorio::Tipo::Imagem)
                    c.imagem = l->pixmap().toImage();
                else
                    c.caption = l->text();
            }
}

bool FormularioRelatorio::Executar()
{
    // Also covers a list destroyed since setGrid.
    if (!m_grid)
        return false;
    if (GapColunas == 0)
        GapColunas = 60;
    m_grid->viewport()->update();
    Relatorio.registros = m_grid->numLinhas();
    m_colunas = m_grid->numColunas();
    // Fresh entries clear the measures of an earlier run; medirColuna only ever raises them.
    m_originais.assign(size_t(m_colunas), {});
    // Every cell prints whole: a column is as wide as its longest text in the printing font
    // (the design width is the least it takes); then the page turns and, last, everything scales.
    const std::vector<std::vector<int>> maisLongas = m_grid->linhasMaisLongas(m_colunas - 1);
    for (int i = 0; i < m_colunas; ++i) {
        // Comes first because the sizes recorded below are the ones it sets. The elemento calls
        // after it find both fields already there and add nothing.
        prepararColuna(i);
        const CampoRelatorio &det = elemento(Relatorio.Det, QStringLiteral("rpf_Det"), i);
        const CampoRelatorio &cab = elemento(Relatorio.Cab, QStringLiteral("rpf_Cab"), i);
        ColunaOriginal &o = m_originais[size_t(i)];
        // The two text widths are left at 0 here; medirColuna fills them, for shown columns only.
        o = {det.width, cab.fonteTamanho, det.fonteTamanho, det.tag.isEmpty()};
        if (o.visivel)
            medirColuna(i, o, maisLongas[size_t(i)]);
    }
    // A printout never drops a column: a list too wide for the portrait page prints landscape
    // (and, when even that is too narrow, the layout scales the columns to the page).
    if (Relatorio.orientacao == QPageLayout::Portrait && larguraColunas() > larguraUtil())
        Relatorio.orientacao = QPageLayout::Landscape;
    Relatorio.titulo = Titulo;
    Relatorio.Cab.campo(QStringLiteral("rpf_Titulo"))->caption = Relatorio.titulo;
    copiarRotulos();

    bool ok = false;
    Relatorio.aoGravarArquivo = [this](const QString &arquivo) { return destinoPermitido(m_ctx, arquivo); };
    try {
        ok = Relatorio.executar(m_ctx.impressao, m_ctx.interacao);
    } catch (const ErroImpressao &e) {
        // A caller's handler replaces the standard message. Either way ok is still false, so the
        // caller learns that nothing was produced.
        if (aoFalharImpressao)
            aoFalharImpressao(e);
        else
            m_ctx.interacao.erroImpressao();
    }
    // Lets go of the list after success and printer failure alike, so another run needs a new
    // setGrid.
    m_grid = nullptr;
    return ok;
}

// A false valor marks the first call of a run: it rewinds to row 1 and lays out the columns. The
// other calls only refresh the full-width fields and the footer.
void FormularioRelatorio::formatar(bool valor)
{
    const double largura = larguraUtil();
    if (!valor) {
        const double topo = Relatorio.Cab.campo(QStringLiteral("rpf_Cab(0)"))->top;
        m_linhaAtual = 1;
        // Every shown column prints, packed from the left; when they are wider than the page
        // together, widths, gaps and fonts are scaled down alike so that all of them fit.
        const double necessaria = larguraColunas();
        // With 15000 twips needed and 12000 usable the scale is 0.8: a column of 2000 becomes
        // 1600, a gap of 60 becomes 48 and a 9 point font 7.2. Columns that fit are never
        // stretched.
        const double escala = necessaria > largura && necessaria > 0 ? largura / necessaria : 1.0;
        double x = 0;
        for (int i = 0; i < m_colunas; ++i) {
            CampoRelatorio &det = elemento(Relatorio.Det, QStringLiteral("rpf_Det"), i);
            CampoRelatorio &cab = elemento(Relatorio.Cab, QStringLiteral("rpf_Cab"), i);
            // Sizes are taken from the recorded originals, not from the fields, so laying out
            // again does not shrink what was already shrunk.
            const ColunaOriginal o = size_t(i) < m_originais.size() ? m_originais[size_t(i)] : ColunaOriginal{};
            det.imprimir = false;
            cab.imprimir = false;
            det.left = x;
            if (o.visivel) {
                // The font stops at 4 points: 8.25 at a scale of 0.4 would be 3.3 and is raised to
                // 4.
                det.fonteTamanho = escala < 1.0 ? qMax(4.0, o.fonteDet * escala) : o.fonteDet;
                cab.fonteTamanho = escala < 1.0 ? qMax(4.0, o.fonteCab * escala) : o.fonteCab;
                // The least font size may leave a text wider than the scaled column: the column
                // keeps what its text needs.
                det.width = qMax(o.largura * escala, larguraNecessaria(o, cab.fonteTamanho, det.fonteTamanho));
                // Only shown columns move x on, so a hidden one leaves neither a blank nor a
                // double gap.
                x += det.width + GapColunas * escala;
                det.imprimir = true;
            }
            // The header field mirrors the detail field, which keeps each caption right above its
            // cells.
            cab.top = topo;
            cab.left = det.left;
            cab.width = det.width;
            cab.imprimir = det.imprimir;
        }
        CampoRelatorio *titulo = Relatorio.Cab.campo(QStringLiteral("rpf_Titulo"));
        titulo->left = 0;
        titulo->top = 0;
    }
    Relatorio.Cab.campo(QStringLiteral("rpf_Titulo"))->width = largura;
    Relatorio.Rodape.campo(QStringLiteral("lneRod"))->width = largura;
    // A derived form may return other labels; a label with no field of its name in a band is
    // passed over.
    for (QLabel *l : rotulosLarguraTotal())
        for (BandaRelatorio *banda : {&Relatorio.Cab, &Relatorio.Sumario})
            if (CampoRelatorio *c = banda->campo(l->objectName()))
                c->width = largura;
    // The field is 2595 wide in the common design, so it ends 55 twips short of the right edge:
    // with 10772 usable it runs from 8122 to 10717.
    Relatorio.Rodape.campo(QStringLiteral("rpfRod2"))->left = largura - 2650;
    CampoRelatorio *emissao = Relatorio.Rodape.campo(QStringLiteral("rpfCab1"));
    emissao->left = 60;
    const QDateTime agora = m_ctx.relogio.agora();
    emissao->caption = QStringLiteral("Emitido em ") + dataLonga(agora.date()) + QStringLiteral(" às ")
                       + horaLonga(agora.time());
}

void FormularioRelatorio::medirColuna(int i, ColunaOriginal &o, const std::vector<int> &linhas)
{
    const CampoRelatorio &det = *Relatorio.Det.campo(QStringLiteral("rpf_Det(") + QString::number(i) + QLatin1Char(')'));
    const CampoRelatorio &cab = *Relatorio.Cab.campo(QStringLiteral("rpf_Cab(") + QString::number(i) + QLatin1Char(')'));
    const QFontMetricsF mCab(Impressora::fonteEmTwips(cab.fonteNome, cab.fonteTamanho, cab.negrito, cab.italico));
    const QFontMetricsF mDet(Impressora::fonteEmTwips(det.fonteNome, det.fonteTamanho, det.negrito, det.italico));
    // Measured after textoImprimivel, the same conversion valorCampo applies, so the width belongs
    // to the text that is really printed.
    o.textoCab = mCab.horizontalAdvance(Impressora::textoImprimivel(cab.caption));
    for (int r : linhas)
        o.textoDet = qMax(o.textoDet, mDet.horizontalAdvance(Impressora::textoImprimivel(m_grid->texto(r, i))));
    // The list's own width is the minimum; a long text widens the column and a short one never
    // narrows it.
    o.largura = qMax(o.largura, larguraNecessaria(o, o.fonteCab, o.fonteDet));
}

double FormularioRelatorio::larguraNecessaria(const ColunaOriginal &o, double fonteCab, double fonteDet)
{
    // Widths grow with the font size; one part in a hundred covers the rounding of a scaled
    // font to whole twips.
    const double cab = o.fonteCab > 0 ? o.textoCab * fonteCab / o.fonteCab : 0;
    const double det = o.fonteDet > 0 ? o.textoDet * fonteDet / o.fonteDet : 0;
    // A widest text of 1234 gives 1246.34, rounded up to 1247, plus the inset on both sides and
    // one spare twip.
    return std::ceil(qMax(cab, det) * 1.01) + 2 * CampoRelatorio::Recuo + 1;
}

double FormularioRelatorio::larguraColunas() const
{
    double total = 0;
    int visiveis = 0;
    for (const ColunaOriginal &o : m_originais) {
        if (!o.visivel)
            continue;
        total += o.largura;
        ++visiveis;
    }
    // Gaps lie only between columns: widths 2000, 3000 and 1000 with a gap of 60 make 6120. With
    // no column shown the answer is 0, not a negative gap.
    return visiveis > 0 ? total + double(GapColunas) * (visiveis - 1) : 0;
}

QList<QLabel *> FormularioRelatorio::rotulosLarguraTotal() const
{
    QList<QLabel *> r;
    // Labels a form does not have are null and are left out.
    for (QLabel *l : {lblfiltro, lblestatus, lblsumario1, lblsumario2})
        if (l)
            r << l;
    return r;
}

QString FormularioRelatorio::valorCampo(const QString &campo) const
{
    if (campo == QString::fromUtf8(FormulaPagina))
        return campo;
    // The counter starts at 1 and list rows at 0; a position outside the list prints as an empty
    // text.
    const int linha = m_linhaAtual - 1;
    if (!m_grid || linha < 0 || linha >= m_grid->numLinhas())
        return {};
    // A cell prints on its line: a line break in it is a blank, as its column was measured.
    if (campo == QStringLiteral("0"))
        return Impressora::textoImprimivel(m_grid->texto(linha, 0));
    return Impressora::textoImprimivel(m_grid->texto(linha, qRound(campo.toDouble())));
}

QString FormularioRelatorio::textoErro(long numero)
{
    // Built once, on the first call; a number that is not in the table gives an empty text.
    static const QMap<long, QString> textos{
        {RelatorioLista::ErroSemImpressora, QStringLiteral("É necessário existir uma impressora instalada")},
        {RelatorioLista::ErroSemRegistros, QStringLiteral("Não há registros a imprimir")},
        {RelatorioLista::ErroSemDetalhe, QStringLiteral("Não foi definida a seção de detalhe do relatório")},
        {RelatorioLista::ErroGrupos, QStringLiteral("A configuração das seções de grupos está incorreta")},
        {RelatorioLista::ErroCursor,
         QStringLiteral("Foi definido um cursor do tipo Forward-Only para o recordset do relatório.")},
        {RelatorioLista::ErroPaginaPequena,
         QStringLiteral("A página configurada para o relatório não possuí espaço suficiente para a impressão")},
        {RelatorioLista::ErroEmAndamento, QStringLiteral("Já existe um relatório em andamento")},
    };
    return textos.value(numero);
}

void FormularioRelatorio::mostrarErro(long numero, const QString &descricao)
{
    const QString titulo = QStringLiteral("Impressão");
    // Negative numbers are the report's own errors and have fixed texts, so the description is
    // ignored for them. Zero and above count as unforeseen and show the number, with the
    // description on a second line if there is one.
    if (numero < 0) {
        m_ctx.interacao.mensagem(textoErro(numero), titulo, Botoes::Ok, Icone::Informacao);
        return;
    }
    QString texto = QStringLiteral("Erro não previsto:") + QString::number(numero);
    if (!descricao.isEmpty())
        texto += QLatin1Char('\n') + descricao;
    m_ctx.interacao.mensagem(texto, titulo, Botoes::Ok, Icone::Critico);
}

} // namespace finvora
