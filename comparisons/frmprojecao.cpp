/*
 * Builds a window that sets a monthly target against what was concluded in that month, with an
 * expense panel and an income panel in the same place. montar() creates both from one layout and
 * metade() bundles the widgets of either, so the remaining code serves both directions. An opener
 * calls abrir() to choose and preset a panel; VERIFICAR runs verificar(), which queries the
 * database and writes the result twice, as plain text and as HTML. Saving and printing reread
 * those boxes and calculate nothing, so they put out the last verification.
 */
#include "comparisons/frmprojecao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "comparisons/caixameta.h"
#include "comparisons/comparacao.h"
#include "comparisons/saidacomparacao.h"
#include "core/dinheiro.h"
#include "core/periodo.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "foundation/modimpressao.h"
#include "platform/bd.h"
#include "platform/escritortexto.h"

namespace finvora {

using construcao::novo;

namespace {

// A combo box whose text the program can set but the user cannot type. setEditable(true) has to
// come first: without it there is no line edit for setReadOnly(), and the completer and edit text
// have nothing to act on.
QComboBox *caixaEscolha(QWidget *pai, const char *nome, const QString &texto)
{
    auto *c = novo<QComboBox>(pai, nome);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->lineEdit()->setReadOnly(true);  // only the list chooses; the program may show any text
    c->setEditText(texto);
    return c;
}

// Object names of one half's widgets. Both tables below fill this by position and every field is a
// const char *, so the compiler would not notice two swapped entries; each name equals the member
// that montar() assigns to that widget.
struct Nomes
{
    const char *painel, *cabecalho, *frame, *mes, *rotuloMes, *ano, *rotuloAno, *valor, *rotuloValor, *verificar,
        *resultado, *txt, *html, *imprimir;
};
const Nomes NomesDesp{"picdesp",          "Label4", "Frame1", "cbomesdesp", "Label3", "cboanodesp",
                      "Label1",           "txtvalordesp", "Label2", "cmddesp", "txtresultadodesp",
                      "cmdtxt",           "cmdhtml", "cmdImprimir"};
const Nomes NomesRec{"picrec",          "Label8", "Frame2", "cbomesrec", "Label5", "cboanorec",
                     "Label7",          "txtvalorrec", "Label6", "cmdrec", "txtresultadorec",
                     "cmdtxtrec",       "cmdhtmlrec", "cmdimprimirrec"};

QString substantivo(Lado lado) { return textoscomparacao::substantivo(lado); }

} // namespace

frmprojecao::frmprojecao(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmprojecao"));
    setWindowTitle(QStringLiteral("Projeções e Metas"));
    // The two hidden boxes serve as storage: verificar() writes the HTML form of a result there
    // and salvarHTML() reads it back.
    txto = novo<QPlainTextEdit>(this, "txto");
    txto->hide();
    txtorec = novo<QPlainTextEdit>(this, "txtorec");
    txtorec->hide();
    auto *g = new QGridLayout(this);
    // Both halves lie at the same place; the opener shows one.
    g->addWidget(montar(Lado::Pagar), 0, 0);
    g->addWidget(montar(Lado::Receber), 0, 0);
    // Must follow both montar() calls, which assign picdesp and picrec; the pointers have no value
    // before that. Both halves stay hidden until abrir() shows one.
    picdesp->hide();
    picrec->hide();
    resize(520, 520);
}

frmprojecao::~frmprojecao() = default;

QWidget *frmprojecao::montar(Lado lado)
{
    const Nomes &n = lado == Lado::Pagar ? NomesDesp : NomesRec;
    auto *painel = novo<QWidget>(this, n.painel);
    auto *cabecalho = novo<QLabel>(painel, n.cabecalho);
    cabecalho->setText(QStringLiteral("Projeção / Meta"));
    QFont f = cabecalho->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    cabecalho->setFont(f);
    auto *frame = novo<QGroupBox>(painel, n.frame);
    frame->setTitle(QStringLiteral("Projeção / metas"));
    auto *mes = caixaEscolha(frame, n.mes, QStringLiteral("Janeiro"));
    auto *ano = caixaEscolha(frame, n.ano, QStringLiteral("2006"));
    auto *valor = novo<QLineEdit>(frame, n.valor);
    valor->setText(QStringLiteral("R$ 00,00"));
    new CaixaMeta(valor, true);
    auto *rMes = construcao::rotulo(frame, QStringLiteral("Mês:"), mes, n.rotuloMes);
    auto *rAno = construcao::rotulo(frame, QStringLiteral("Selecione o ano:"), ano, n.rotuloAno);
    auto *rValor = construcao::rotulo(frame, QStringLiteral("Valor da projeção:"), valor, n.rotuloValor);
    auto *botaoVerificar = construcao::botao(frame, n.verificar, QStringLiteral("VERIFICAR"));
    auto *resultado = novo<QPlainTextEdit>(painel, n.resultado);
    resultado->setReadOnly(true);
    auto *txt = construcao::botao(painel, n.txt, QStringLiteral("Salvar em TXT"));
    auto *html = construcao::botao(painel, n.html, QStringLiteral("Salvar em HTML"));
    auto *imprimir = construcao::botao(painel, n.imprimir, QStringLiteral("Imprimir Projeção"));

    auto *gf = new QGridLayout(frame);
    gf->addWidget(rMes, 0, 0);
    gf->addWidget(mes, 0, 1);
    gf->addWidget(rAno, 1, 0);
    gf->addWidget(ano, 1, 1);
    gf->addWidget(rValor, 2, 0);
    gf->addWidget(valor, 2, 1);
    gf->addWidget(botaoVerificar, 3, 1);
    auto *v = new QVBoxLayout(painel);
    v->addWidget(cabecalho);
    v->addWidget(frame);
    v->addWidget(resultado, 1);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {txt, html, imprimir})
        botoes->addWidget(b);
    v->addLayout(botoes);

    if (lado == Lado::Pagar) {
        picdesp = painel; Label4 = cabecalho; Frame1 = frame; cbomesdesp = mes; Label3 = rMes;
        cboanodesp = ano; Label1 = rAno; txtvalordesp = valor; Label2 = rValor; cmddesp = botaoVerificar;
        txtresultadodesp = resultado; cmdtxt = txt; cmdhtml = html; cmdImprimir = imprimir;
    } else {
        picrec = painel; Label8 = cabecalho; Frame2 = frame; cbomesrec = mes; Label5 = rMes;
        cboanorec = ano; Label7 = rAno; txtvalorrec = valor; Label6 = rValor; cmdrec = botaoVerificar;
        txtresultadorec = resultado; cmdtxtrec = txt; cmdhtmlrec = html; cmdimprimirrec = imprimir;
    }
    connect(botaoVerificar, &QPushButton::clicked, this, [this, lado] { verificar(metade(lado)); });
    connect(txt, &QPushButton::clicked, this, [this, lado] { salvarTXT(lado); });
    connect(html, &QPushButton::clicked, this, [this, lado] { salvarHTML(lado); });
    // this-> is required, because the local button named imprimir hides the method of the same
    // name.
    connect(imprimir, &QPushButton::clicked, this, [this, lado] { this->imprimir(lado); });
    return painel;
}

// Gathers one half's widget pointers by position, in the order Metade declares them. The result
// owns nothing and is usable only after montar() has run for that direction.
frmprojecao::Metade frmprojecao::metade(Lado lado) const
{
    if (lado == Lado::Pagar)
        return {lado, picdesp, cbomesdesp, cboanodesp, txtvalordesp, txtresultadodesp, txto};
    return {lado, picrec, cbomesrec, cboanorec, txtvalorrec, txtresultadorec, txtorec};
}

// Fills the lists of one half on the first call only. The caller must pass the flag of the same
// half; without it, a second run would append every year and month again.
void frmprojecao::carregar(const Metade &m, bool &carregada)
{
    if (carregada)
        return;
    carregada = true;
    for (int a = 2000; a <= 2150; ++a)
        m.ano->addItem(QString::number(a));
    m.mes->addItems({QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                     QStringLiteral("Abril"), QStringLiteral("Maio"), QStringLiteral("Junho"), QStringLiteral("julho"),
                     QStringLiteral("Agosto"), QStringLiteral("Setembro"), QStringLiteral("Outubro"),
                     QStringLiteral("Novembro"), QStringLiteral("Dezembro")});
}

void frmprojecao::CarregarDesp() { carregar(metade(Lado::Pagar), m_listasDesp); }
void frmprojecao::CarregarRec() { carregar(metade(Lado::Receber), m_listasRec); }

short frmprojecao::DaysInMonth(const QDate &data)
{
    return data.isValid() ? short(data.daysInMonth()) : short(0);
}

// Switches the window to one half and resets its month and year to today's and its target to zero.
// The result box and its HTML copy are not touched, so a half opened again still holds its
// previous verification.
void frmprojecao::abrir(Lado lado)
{
    const Metade m = metade(lado);
    metade(oposto(lado)).painel->hide();
    m.painel->show();
    const QDate hoje = m_ctx.relogio.hoje();
    // The combo keeps the text while its list is filled below.
    m.mes->setEditText(nomeMesMinusculo(hoje.month()));
    m.ano->setEditText(hoje.toString(QStringLiteral("yyyy")));
    m.valor->setText(QStringLiteral("R$ 00,00"));
    setWindowTitle(lado == Lado::Pagar ? QStringLiteral("Projeções e Metas - Despesas")
                                       : QStringLiteral("Projeções e Metas - Receitas"));
    // On the first opening the lists are empty, and Qt selects the first item added to an empty
    // combo, which would replace the texts with "Janeiro" and "2000". They are saved here and put
    // back after the fill.
    const QString mes = m.mes->currentText();
    const QString ano = m.ano->currentText();
    lado == Lado::Pagar ? CarregarDesp() : CarregarRec();
    m.mes->setEditText(mes);
    m.ano->setEditText(ano);
}

// Works in a fixed order: read the target, clear the old result, query, then write both boxes. A
// bad target returns before the clearing and keeps the old result; a failed connection or query
// returns after it and leaves both boxes empty, so old figures do not stand beside a new choice.
void frmprojecao::verificar(const Metade &m)
{
    const QString textoMes = m.mes->currentText();
    const QString textoAno = m.ano->currentText();
    const QString textoMeta = m.valor->text();
    const auto meta = Dinheiro::deTexto(textoMeta);
    if (!meta) {
        m_ctx.interacao.camposInvalidos({QStringLiteral("Valor da projeção")});
        return;
    }
    m.resultado->clear();
    m.html->clear();

    const int numeroMes = mesDeNome(textoMes);
    // The year must have exactly four characters and the month a known name, otherwise the date
    // stays invalid. "Março" and "2026" give the first of March 2026, hence 31 days and the
    // pattern "%2026/03/%", which matches a stored "2026/03/15".
    const QDate dataMes = (numeroMes > 0 && textoAno.size() == 4) ? QDate(textoAno.toInt(), numeroMes, 1) : QDate();
    // This is 0 for an invalid date; divididoPor() returns zero for a divisor of 0, so the daily
    // amounts below need no check of their own.
    const int dias = DaysInMonth(dataMes);
    // A month that cannot be read picks no row rather than every row.
    const QString padrao = dataMes.isValid()
        ? QLatin1Char('%') + dataMes.toString(QStringLiteral("yyyy/MM/")) + QLatin1Char('%')
        : QStringLiteral("\x01");

    ConectarBD(m_ctx);
    const std::shared_ptr<Conexao> conexao = m_ctx.estado->conexao;
    if (!conexao || !conexao->aberta())
        return;  // ConectarBD has said why
    Dinheiro efetivado;
    try {
        Recordset rs;
        // Only the table name, which cannot be a bound parameter, is joined into the text; the
        // status and the date pattern are bound to the question marks in this order.
        rs.Open(QStringLiteral("SELECT valor FROM ") + perfil(m.lado).tabelaTexto()
                    + QStringLiteral(" WHERE estatus LIKE ? AND data LIKE ?"),
                conexao, {QStringLiteral("Concluído"), padrao});
        // Values are read as text and parsed by deTexto(); a row whose value cannot be read is
        // skipped and adds nothing to the total.
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
            if (const auto v = Dinheiro::deTexto(rs.textoNa(0)))
                efetivado += *v;
    } catch (const ErroBD &e) {
        m_ctx.interacao.erro(e.descricao());
        return;
    }

    // Both daily amounts are spread over every day of the month, not over the days elapsed. A
    // target of R$ 3.000,00 in a 31-day month gives 96,7742, shown as "R$ 96,77".
    const Dinheiro mediaDiaria = efetivado.divididoPor(dias);
    const Dinheiro metaDiaria = meta->divididoPor(dias);
    // The smaller amount is taken from the larger, so the difference shown is positive: against a
    // target of 1.000,00, a total of 750,00 lacks R$ 250,00 and a total of 1.200,00 leaves R$
    // 200,00 over.
    QString estatus;
    if (efetivado < *meta)
        estatus = QStringLiteral("Faltam ") + (*meta - efetivado).formatarMoedaComSinal()
            + QStringLiteral(" para atingir sua meta!");
    else if (efetivado > *meta)
        estatus = QStringLiteral("A meta foi atingida com sobra de ") + (efetivado - *meta).formatarMoedaComSinal();
    else
        estatus = QStringLiteral("A meta foi atingida!");

    const QString T = meta->formatarMoedaComSinal();
    const QString nota = QStringLiteral("* Está projeção é baseada apenas em ") + substantivo(m.lado)
        + QStringLiteral(" concluídas.");
    const QString D = QString::number(dias);
    const QStringList linhas{QString(),
                             QStringLiteral("Valor da projeção: ") + T,
                             QStringLiteral("Meta diária: ") + metaDiaria.formatarMoedaComSinal(),
                             QStringLiteral("Valor Efetivado: ") + efetivado.formatarMoedaComSinal(),
                             QStringLiteral("Média diária efetivada: ") + mediaDiaria.formatarMoedaComSinal(),
                             QStringLiteral("Estatus: ") + estatus,
                             QString(),
                             QStringLiteral("Informações Adicionais "),
                             QStringLiteral("Data escolhida: Mês de ") + textoMes + QStringLiteral(" de ") + textoAno,
                             QStringLiteral("Dias no mês: ") + D + QStringLiteral(" dias "),
                             nota};
    // The box does not keep CR LF: toPlainText() returns each break as a single LF, which is why
    // salvarTXT() passes the text through comCRLF().
    m.resultado->setPlainText(linhas.join(QStringLiteral("\r\n")));
    using moldura::html;
    // The tags are stored as literal characters because the box receives plain text.
    // escreverHTML() later writes this content as it is, so the two combo texts have to go through
    // html() here.
    m.html->setPlainText(QStringLiteral("\r\n<b>Valor da projeção:</b> ") + T + QStringLiteral("<br>")
                         + QStringLiteral("<b>Meta diária:</b> ") + metaDiaria.formatarMoedaComSinal() + QStringLiteral("<br>")
                         + QStringLiteral("<b>Valor Efetivado:</b> ") + efetivado.formatarMoedaComSinal() + QStringLiteral("<br>")
                         + QStringLiteral("<b>Média diária efetivada:</b> ") + mediaDiaria.formatarMoedaComSinal()
                         + QStringLiteral("<br>") + QStringLiteral("<b>Estatus:</b> ") + estatus
                         + QStringLiteral("<br><br>") + QStringLiteral("<b>Informações Adicionais</b> ")
                         + QStringLiteral("<br>") + QStringLiteral("<b>Data escolhida:</b> Mês de ") + html(textoMes)
                         + QStringLiteral(" de ") + html(textoAno) + QStringLiteral("<br>")
                         + QStringLiteral("<b>Dias no mês:</b> ") + D + QStringLiteral(" dias ")
                         + QStringLiteral("<br><br>") + QStringLiteral("<b>") + nota + QStringLiteral("</b>"));
}

QString frmprojecao::titulo(Lado lado) const
{
    return QStringLiteral("Projeções e Metas de ") + substantivo(lado);
}

void frmprojecao::salvarTXT(Lado lado)
{
    const Metade m = metade(lado);
    // The callback captures m by reference, so it must run before this method returns.
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar projeções e metas de ") + substantivo(lado) + QStringLiteral(" em txt"),
                    QStringLiteral("Arquivos de Texto(*.txt)|*.txt"), [this, &m, lado](EscritorTexto &s, const QString &) {
                        saidacomparacao::cabecalhoTXT(s, titulo(lado));
                        s.linha(QStringLiteral("Projeção e Meta"));
                        s.linha(saidacomparacao::comCRLF(m.resultado->toPlainText()));
                        s.linha();
                        s.linha(saidacomparacao::regua());
                        s.linha();
                        saidacomparacao::rodapeTXT(s, m_ctx);
                    });
}

void frmprojecao::salvarHTML(Lado lado)
{
    const Metade m = metade(lado);
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar projeções e metas de ") + substantivo(lado) + QStringLiteral(" em html"),
                    QStringLiteral("Arquivos HTML (*.html)|*.html"), [this, &m, lado](EscritorTexto &s, const QString &) {
                        saidacomparacao::escreverHTML(s, m_ctx, titulo(lado),
                                                      {{QStringLiteral("Projeção e Meta"),
                                                        saidacomparacao::comCRLF(m.html->toPlainText())}});
                    });
}

// Supplies only the body; saidacomparacao::imprimir() prints the heading and footer around it and
// calls the lambda before returning, which keeps the reference to m valid.
void frmprojecao::imprimir(Lado lado)
{
    const Metade m = metade(lado);
    saidacomparacao::imprimir(m_ctx, titulo(lado), [&m](Impressora &Printer, modimpressao &mod) {
        Printer.setFontBold(true);
        Printer.Print(QStringLiteral("Projeção e Meta"));
        Printer.setFontBold(false);
        saidacomparacao::imprimirLinhas(Printer, m.resultado->toPlainText());
        Printer.Print();
        mod.ReguaTracos();
        Printer.Print();
    });
}

// abrir() is needed after mostrar(): the constructor leaves both halves hidden, so a new window
// would otherwise appear empty.
void projecaopagar(Contexto &ctx)
{
    ctx.mostrar<frmprojecao>()->abrir(Lado::Pagar);
}

void projecaoreceber(Contexto &ctx)
{
    ctx.mostrar<frmprojecao>()->abrir(Lado::Receber);
}

} // namespace finvora
