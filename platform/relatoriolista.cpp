/*
 * Lays a report out as pages of positioned elements, then draws, previews or records them.
 * executar() checks the set-up, has paginar() turn the bands into PaginaRelatorio lists, and
 * passes these to desenhar() for a QPrinter or gravar() for the recorder. Layout works in twips
 * from the paper's corner, margins already added, so drawing only scales. Field values come from
 * the owner's events while the layout runs: the owner goes back to its first record on
 * aoFormatar(false) and moves on at aoProximoRegistro. A flag shared by all reports marks a run in
 * progress.
 */
#include "platform/relatoriolista.h"

#include <QFontMetricsF>
#include <cmath>
#include <QMarginsF>
#include <QPainter>
#include <QPrinter>

#include "platform/interacao.h"

namespace finvora {

namespace {
// One report at a time: a second run while a preview is open is refused.
bool g_emAndamento = false;

// Holds the flag for the length of a scope, so it is cleared on every way out of executar(),
// exceptions included. Create it only after verificar() has passed: a refused run that built one
// would clear the flag of the run still open.
struct Andamento
{
    Andamento() { g_emAndamento = true; }
    ~Andamento() { g_emAndamento = false; }
};

// An inch is 1440 twips and 2.54 cm, so a centimetre is about 566.93 twips and a 2 cm margin about
// 1134.
constexpr double TwipsPorCm = 1440.0 / 2.54;
constexpr double EspessuraLinha = 15;  // one pixel at 96 dpi

// Fills in a formula for one page: "=Página atual: [Pagina] de [Paginas]" on page 2 of 5 becomes
// "Página atual: 2 de 5". The closing bracket keeps "[Pagina]" from matching inside "[Paginas]",
// so the order of the two replacements does not matter.
QString expandirPaginas(QString texto, int pagina, int paginas)
{
    if (texto.startsWith(QLatin1Char('=')))
        texto.remove(0, 1);
    texto.replace(QStringLiteral("[Paginas]"), QString::number(paginas));
    texto.replace(QStringLiteral("[Pagina]"), QString::number(pagina));
    return texto;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Elements

QStringList CampoRelatorio::linhas() const
{
    QString texto = caption;
    // Control characters print as blanks; line breaks split the text.
    for (QChar &c : texto)
        if (c.unicode() < 0x20 && c != u'\n' && c != u'\r')
            c = QLatin1Char(' ');
    // The pair goes first; otherwise "\r\n" would turn into two breaks and print an empty line
    // between.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList proprias = texto.split(QLatin1Char('\n'));
    if (!quebrarLinhas)
        return proprias;
    // The font is sized in twips, so its measurements compare directly with the element's width.
    // alturaLinhas() and desenharPeca() ask for the same font; a change to only one of them would
    // make wrapping, growth and drawing disagree.
    const QFontMetricsF m(Impressora::fonteEmTwips(fonteNome, fonteTamanho, negrito, italico));
    const double util = width - 2 * Recuo;
    QStringList r;
    for (const QString &linha : proprias) {
        QString resto = linha;
        // A single character is never split, and n starts at 1, so the loop ends even when the
        // width is smaller than one character.
        while (m.horizontalAdvance(resto) > util && resto.size() > 1) {
            // The longest start that fits, broken after a blank when there is one.
            qsizetype n = 1;
            while (n < resto.size() && m.horizontalAdvance(resto.left(n + 1)) <= util)
                ++n;
            // Looks one character past the part that fits, so a word ending exactly at the edge
            // stays whole: with n = 3 in "abc def" the blank at index 3 is found and "abc" is the
            // line. A blank at index 0 is not used, as it would give an empty line.
            const qsizetype branco = resto.left(n + 1).lastIndexOf(QLatin1Char(' '));
            if (branco > 0)
                n = branco;
            r << resto.left(n).trimmed();
            resto = resto.mid(n).trimmed();
        }
        r << resto;
    }
    return r;
}

double CampoRelatorio::alturaLinhas() const
{
    const QFontMetricsF m(Impressora::fonteEmTwips(fonteNome, fonteTamanho, negrito, italico));
    return linhas().size() * m.height();
}

// ---------------------------------------------------------------------------------------------
// Bands

CampoRelatorio *BandaRelatorio::campo(const QString &nome)
{
    // The first match wins when names repeat. The pointer goes into `campos`, so adding or
    // removing elements can leave it dangling.
    for (CampoRelatorio &c : campos)
        if (c.nome == nome)
            return &c;
    return nullptr;
}

const CampoRelatorio *BandaRelatorio::campo(const QString &nome) const
{
    return const_cast<BandaRelatorio *>(this)->campo(nome);
}

double BandaRelatorio::alturaImpressa() const
{
    if (!encolher)
        return altura;
    // Starts from 0, so a shrinking band with no printed element takes no room. Heights here are
    // those before text growth; montar() adds the growth itself.
    double fundo = 0;
    for (const CampoRelatorio &c : campos)
        if (c.imprimir)
            fundo = qMax(fundo, c.top + c.height);
    return fundo;
}

// ---------------------------------------------------------------------------------------------
// Report

double RelatorioLista::cmParaTwips(double cm)
{
    return cm * TwipsPorCm;
}

double RelatorioLista::larguraPagina() const
{
    // QPageSize gives the paper upright, so landscape swaps the two sides here and in
    // alturaPagina(). A4 is 210 mm wide, about 11906 twips.
    const QSizeF s = papel.size(QPageSize::Millimeter) * (Impressora::TwipsPorPolegada / 25.4);
    return orientacao == QPageLayout::Landscape ? s.height() : s.width();
}

double RelatorioLista::alturaPagina() const
{
    const QSizeF s = papel.size(QPageSize::Millimeter) * (Impressora::TwipsPorPolegada / 25.4);
    return orientacao == QPageLayout::Landscape ? s.width() : s.height();
}

// Returns the first error found, or nothing when the report can run. Changes no state and fires no
// event; executar() passes the error on through levantar().
std::optional<long> RelatorioLista::verificar(const DestinoImpressao &destino) const
{
    if (g_emAndamento)
        return ErroEmAndamento;
    if (!destino.haImpressora())
        return ErroSemImpressora;
    if (Det.campos.isEmpty())
        return ErroSemDetalhe;
    if (registros <= 0)
        return ErroSemRegistros;
    // Labels have no header or footer, so only the grid counts: at least one column, a label with
    // some width, and one row that fits the sheet.
    if (etiquetas.ativo)
        return etiquetas.colunas < 1 || Det.largura <= 0 || linhasPorFolha() < 1
                   ? std::optional<long>(ErroPaginaPequena)
                   : std::nullopt;
    const double util = alturaPagina() - cmParaTwips(margemsuperior) - cmParaTwips(margeminferior);
    const double largura = larguraPagina() - cmParaTwips(margemesquerda) - cmParaTwips(margemdireita);
    // Header, footer and one record must fit together between the margins, measured before any
    // text grows. The summary is not counted, since paginar() can move it to a page of its own.
    if (largura <= 0 || util < Cab.alturaImpressa() + Rodape.alturaImpressa() + Det.alturaImpressa())
        return ErroPaginaPequena;
    return std::nullopt;
}

void RelatorioLista::levantar(long numero) const
{
    // Without a handler the error is silent and the caller sees only the false from executar().
    if (aoErro)
        aoErro(numero, QString());
}

int RelatorioLista::linhasPorFolha() const
{
    // Half a millimetre of slack: the sheets' measurements are rounded to tenths of a millimetre.
    constexpr double Folga = 0.5 * Impressora::TwipsPorPolegada / 25.4;
    const double util = alturaPagina() - cmParaTwips(margemsuperior) - cmParaTwips(margeminferior);
    const double altura = Det.alturaImpressa();
    if (altura <= 0 || util <= 0)
        return 0;
    // With the slack of about 28 twips, rows of 1440 in 7190 usable twips give 5 instead of 4,
    // although five rows need 7200.
    return int(std::floor((util + Folga) / altura));
}

QList<PaginaRelatorio> RelatorioLista::paginarEtiquetas()
{
    const double topo = cmParaTwips(margemsuperior);
    const double esquerda = cmParaTwips(margemesquerda);
    const double largura = Det.largura;
    const double altura = Det.alturaImpressa();
    const int colunas = qMax(1, etiquetas.colunas);
    // Both factors are held at 1 or more, because paginar() is public and may run without
    // verificar(); a zero here would be a division by zero below.
    const int porFolha = colunas * qMax(1, linhasPorFolha());

    if (aoFormatar)
        aoFormatar(false);
    QList<PaginaRelatorio> paginas;
    for (int r = 0; r < registros; ++r) {
        // Position on the sheet, filled across and then down. With 3 columns and 8 rows, record 28
        // has naFolha 4: second sheet, column 1, row 1, all counted from 0.
        const int naFolha = r % porFolha;
        if (naFolha == 0)
            paginas.append(PaginaRelatorio{});
        const double x = esquerda + (naFolha % colunas) * largura;
        const double y = topo + (naFolha / colunas) * altura;
        for (const CampoRelatorio &c : Det.campos) {
            // An element starting at or beyond the label's right edge is dropped; the cut below
            // would leave it no width.
            if (!c.imprimir || c.left >= largura)
                continue;
            CampoRelatorio peca = c;
            if (!c.campo.isEmpty() && aoValorCampo)
                peca.caption = aoValorCampo(c.campo);
            peca.width = qMin(c.width, largura - c.left);  // cut at the label's edge
            peca.quebrarLinhas = false;
            peca.left += x;
            peca.top += y;
            paginas.last().pecas.append(peca);
        }
        // Fired after the record's last value has been asked, so that aoValorCampo reads one
        // record for the whole label.
        if (aoProximoRegistro)
            aoProximoRegistro();
    }
    return paginas;
}

QList<CampoRelatorio> RelatorioLista::montar(const BandaRelatorio &banda, double topoBanda, double &altura)
{
    const double esquerda = cmParaTwips(margemesquerda);
    QList<CampoRelatorio> pecas;
    for (const CampoRelatorio &c : banda.campos) {
        if (!c.imprimir)
            continue;
        // Works on a copy: values, growth and page position must not reach the band, which is laid
        // out again for the next record or page.
        CampoRelatorio peca = c;
        if (!c.campo.isEmpty() && aoValorCampo)
            peca.caption = aoValorCampo(c.campo);
        pecas.append(peca);
    }
    // An element whose lines need more room grows, and whatever lies below it in the band moves
    // down as much, so that no text is cut; the band grows by what its lowest element gained.
    const auto fundoDe = [&pecas] {
        double f = 0;
        for (const CampoRelatorio &p : pecas)
            f = qMax(f, p.top + p.height);
        return f;
    };
    // Measured before any growth, so that the band grows only by the change in its lowest edge and
    // keeps the blank space below its elements.
    const double fundoAntes = fundoDe();
    for (qsizetype i = 0; i < pecas.size(); ++i) {
        CampoRelatorio &p = pecas[i];
        // Formulas are left out because their text is not final until paginar() knows the page
        // count.
        if (p.tipo != CampoRelatorio::Tipo::Texto || p.caption.isEmpty() || p.campo.startsWith(QLatin1Char('=')))
            continue;
        // Three lines of 190 twips in an element of 225 lack 345; an element below it at 240 then
        // moves to 585. A single line never makes its element grow, even when it is taller than
        // the box.
        const double falta = std::ceil(p.alturaLinhas()) - p.height;
        if (falta <= 0 || p.linhas().size() < 2)
            continue;
        const double fundo = p.top + p.height;
        // Only elements starting at or below the old bottom edge move; those beside the grown one
        // keep their place.
        for (qsizetype j = 0; j < pecas.size(); ++j)
            if (j != i && pecas[j].top >= fundo)
                pecas[j].top += falta;
        p.height += falta;
    }
    const double crescimento = qMax(0.0, fundoDe() - fundoAntes);
    for (CampoRelatorio &p : pecas) {
        p.left += esquerda;
        p.top += topoBanda;
    }
    // Adds instead of assigning: for the header, paginar() passes its running y, which ends up
    // where the first row begins.
    altura += banda.alturaImpressa() + crescimento;
    return pecas;
}

QList<PaginaRelatorio> RelatorioLista::paginar()
{
    if (etiquetas.ativo)
        return paginarEtiquetas();

    const double topo = cmParaTwips(margemsuperior);
    const double base = alturaPagina() - cmParaTwips(margeminferior);

    if (aoFormatar)
        aoFormatar(false);

    // `pagina` is the open page, y the next free position on it and nestaPagina the records it
    // holds. abrir() resets all three and fechar() stores the page.
    QList<PaginaRelatorio> paginas;
    PaginaRelatorio pagina;
    double y = topo;
    int nestaPagina = 0;

    const auto abrir = [&](bool primeira) {
        // The event comes before the header is built, so what the owner changes in it shows on
        // this page. On a further page it arrives while the record that did not fit is still the
        // current one.
        if (!primeira && aoFormatar)
            aoFormatar(true);
        pagina = {};
        y = topo;
        pagina.pecas.append(montar(Cab, topo, y));
        nestaPagina = 0;
    };
    const auto fechar = [&] {
        double altura = 0;
        // The footer ends at the bottom margin. Its values are asked when the page closes, not
        // when it opens, and its height goes to a throwaway variable because nothing is placed
        // after it.
        pagina.pecas.append(montar(Rodape, base - Rodape.alturaImpressa(), altura));
        paginas.append(pagina);
    };
    // Worked out on each use, so a footer height changed during aoFormatar counts from then on.
    const auto limite = [&] { return base - Rodape.alturaImpressa(); };

    abrir(true);
    for (int r = 0; r < registros; ++r) {
        // The record's values are asked once; a row grown to its lines moves as a whole.
        double h = 0;
        // Laid out at 0 because the height is needed before the page is known; y is added once
        // that is settled.
        QList<CampoRelatorio> linha = montar(Det, 0, h);
        // With the limit at 15404, a row of 225 at y = 15300 would end at 15525 and goes to a new
        // page. The test on nestaPagina lets a row taller than the page print on a fresh one,
        // where another break would gain nothing.
        if (y + h > limite() && nestaPagina > 0) {
            fechar();
            abrir(false);
        }
        for (CampoRelatorio &peca : linha)
            peca.top += y;
        pagina.pecas.append(linha);
        y += h;
        ++nestaPagina;
        if (aoProximoRegistro)
            aoProximoRegistro();
    }
    double hSumario = 0;
    // Values are asked after the last aoProximoRegistro, when the owner has already moved past its
    // final record.
    QList<CampoRelatorio> sumario = montar(Sumario, 0, hSumario);
    if (hSumario > 0 && y + hSumario > limite() && nestaPagina > 0) {
        fechar();
        abrir(false);
    }
    for (CampoRelatorio &peca : sumario)
        peca.top += y;
    pagina.pecas.append(sumario);
    fechar();

    // Second pass over the laid-out pages: now the page count is known.
    const int total = int(paginas.size());
    for (int i = 0; i < total; ++i)
        for (CampoRelatorio &peca : paginas[i].pecas)
            if (peca.campo.startsWith(QLatin1Char('=')))
                peca.caption = expandirPaginas(peca.caption, i + 1, total);
    return paginas;
}

void RelatorioLista::configurarImpressora(QPrinter &impressora) const
{
    impressora.setPageSize(papel);
    impressora.setPageOrientation(orientacao);
    // The report's margins are already part of each element's position; printer margins or a
    // printable-area origin would shift everything a second time.
    impressora.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    impressora.setFullPage(true);
    if (!titulo.isEmpty())
        impressora.setDocName(titulo);
}

void RelatorioLista::desenharPeca(QPainter &pintor, const CampoRelatorio &peca)
{
    // The painter is already scaled, so positions, pen widths and font sizes are all in twips.
    const QRectF area(peca.left, peca.top, peca.width, peca.height);
    if (peca.fundo.isValid())
        pintor.fillRect(area, peca.fundo);
    pintor.setPen(QPen(Qt::black, EspessuraLinha));
    switch (peca.tipo) {
    case CampoRelatorio::Tipo::Linha:
        pintor.drawLine(area.topLeft(), area.topRight());
        // A rule is drawn along the top edge of its area, whatever its height, and gets no frame
        // or lower line.
        return;
    case CampoRelatorio::Tipo::Imagem:
        if (!peca.imagem.isNull())
            pintor.drawImage(area, peca.imagem);
        break;
    case CampoRelatorio::Tipo::Texto: {
        QFont fonte = Impressora::fonteEmTwips(peca.fonteNome, peca.fonteTamanho, peca.negrito, peca.italico);
        fonte.setUnderline(peca.sublinhado);
        fonte.setStrikeOut(peca.riscado);
        pintor.setFont(fonte);
        Qt::Alignment alinhamento = peca.alinhamento;
        // An alignment with only a horizontal part, such as the default, is centred vertically.
        if (!(alinhamento & Qt::AlignVertical_Mask))
            alinhamento |= Qt::AlignVCenter;
        // The clip cuts text at the element's edge and is undone before the frame, whose line lies
        // half outside that edge.
        pintor.save();
        pintor.setClipRect(area);
        const QStringList linhas = peca.linhas();
        if (linhas.size() == 1) {
            pintor.drawText(area.adjusted(CampoRelatorio::Recuo, 0, -CampoRelatorio::Recuo, 0),
                            int(alinhamento) | Qt::TextSingleLine, linhas.constFirst());
        } else {
            // Several lines, one under the other, the block placed as the alignment says.
            const double alturaLinha = QFontMetricsF(fonte).height();
            double y = area.top();
            // Three lines of 190 in an element of 700 take 570, so the block starts 65 below the
            // top.
            if (alinhamento & Qt::AlignVCenter)
                y += (area.height() - alturaLinha * linhas.size()) / 2;
            else if (alinhamento & Qt::AlignBottom)
                y = area.bottom() - alturaLinha * linhas.size();
            for (const QString &l : linhas) {
                pintor.drawText(QRectF(area.left() + CampoRelatorio::Recuo, y, area.width() - 2 * CampoRelatorio::Recuo,
                                       alturaLinha),
                                int(alinhamento & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine, l);
                y += alturaLinha;
            }
        }
        pintor.restore();
        break;
    }
    }
    if (peca.moldura) {
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(area);
    }
    if (peca.linhaInferior) {
        pintor.setPen(QPen(QColor(0x80, 0x80, 0x80), EspessuraLinha));
        pintor.drawLine(area.bottomLeft(), area.bottomRight());
    }
}

void RelatorioLista::desenhar(QPrinter &impressora, const QList<PaginaRelatorio> &paginas) const
{
    QPainter pintor;
    if (!pintor.begin(&impressora))
        throw ErroImpressao(QStringLiteral("Não foi possível iniciar a impressão"));
    // Device dots per twip: at 600 dpi one inch, 1440 twips, covers 600 dots.
    const double escala = impressora.resolution() / Impressora::TwipsPorPolegada;
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        // begin() has already opened the first page, so only later ones ask for a new one.
        if (i > 0 && !impressora.newPage()) {
            pintor.end();
            throw ErroImpressao(QStringLiteral("Não foi possível iniciar uma nova página"));
        }
        // Without the reset the scale would multiply with that of the page before, and each page
        // would come out at a different size.
        pintor.resetTransform();
        pintor.scale(escala, escala);
        for (const CampoRelatorio &peca : paginas[i].pecas)
            desenharPeca(pintor, peca);
    }
    if (!pintor.end())
        throw ErroImpressao(QStringLiteral("Não foi possível concluir a impressão"));
}

DocumentoImpresso RelatorioLista::gravar(const QList<PaginaRelatorio> &paginas)
{
    DocumentoImpresso doc;
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        const int pagina = int(i) + 1;
        // Carries the number of the page just finished: three pages give breaks 1 and 2, then an
        // end of document with 3.
        if (i > 0)
            doc.append({OperacaoImpressa::Tipo::NovaPagina, {}, 0, 0, {}, 0, false, pagina - 1});
        for (const CampoRelatorio &peca : paginas[i].pecas) {
            if (peca.tipo != CampoRelatorio::Tipo::Texto || peca.caption.isEmpty())
                continue;
            // One text per printed line, with the room it is drawn in.
            const QStringList linhas = peca.linhas();
            const double alturaLinha =
                linhas.size() > 1 ? peca.alturaLinhas() / linhas.size() : peca.height;
            double y = peca.top;
            // Centres a block with no vertical alignment, as desenharPeca() does.
            if (linhas.size() > 1 && (peca.alinhamento & Qt::AlignVertical_Mask) == 0)
                y += (peca.height - alturaLinha * linhas.size()) / 2;
            for (const QString &l : linhas) {
                OperacaoImpressa o{OperacaoImpressa::Tipo::Texto, l, peca.left,
                                   y, peca.fonteNome, peca.fonteTamanho, peca.negrito, pagina};
                o.italico = peca.italico;
                o.largura = peca.width - 2 * CampoRelatorio::Recuo;
                // A line reaching past the element's bottom records only the room left inside it.
                o.altura = qMin(alturaLinha, peca.top + peca.height - y);
                doc.append(o);
                y += alturaLinha;
            }
        }
    }
    doc.append({OperacaoImpressa::Tipo::FimDocumento, {}, 0, 0, {}, 0, false, int(paginas.size())});
    return doc;
}

bool RelatorioLista::executar(const DestinoImpressao &destino, Interacao &interacao)
{
    if (const auto erro = verificar(destino)) {
        levantar(*erro);
        return false;
    }
    Andamento andamento;
    // The recorder needs no QPrinter and no preview, and aoGravarArquivo is not asked.
    if (destino.tipo() == DestinoImpressao::Tipo::Gravador) {
        destino.registrar(gravar(paginar()));
        return true;
    }
    std::unique_ptr<QPrinter> impressora = destino.criarQPrinter();
    if (!impressora || !impressora->isValid())
        throw ErroImpressao(QStringLiteral("Não há impressora disponível"));
    configurarImpressora(*impressora);
    // A printout to a file goes there only when the file may be replaced.
    auto podeGravar = [this](const QPrinter &p) {
        // The owner is asked only for a PDF with a file name and when a handler is set; any other
        // printout goes ahead.
        return p.outputFormat() != QPrinter::PdfFormat || p.outputFileName().isEmpty() || !aoGravarArquivo
            || aoGravarArquivo(p.outputFileName());
    };
    if (!visualizar) {
        // Asked before paginar(), so a refusal fires no layout event. It returns false without
        // raising an error through aoErro.
        if (!podeGravar(*impressora))
            return false;
        desenhar(*impressora, paginar());
        return true;
    }
    // Failures while the preview draws are carried out of it, never thrown through Qt's code.
    std::optional<ErroImpressao> falha;
    interacao.visualizarImpressao(*impressora, [&](QPrinter *p) {
        if (!podeGravar(*p))
            return;
        try {
            // Each call lays the report out anew, so the owner's events run again from
            // aoFormatar(false) and must give the same records each time.
            desenhar(*p, paginar());
        } catch (const ErroImpressao &e) {
            falha = e;
        }
    });
    if (falha)
        throw *falha;
    return true;
}

} // namespace finvora
