/*
 * Shows the integrated report, a list of entries on one tab and four boxes of statistics on the
 * other, and puts it out as text, HTML or print. It works out no figures itself: limpar empties
 * list and boxes, acrescentar adds text to a box, and the outputs take whatever stands there at
 * that moment. The two file exports hand escreverTXT or escreverHTML to ExportarArquivo as a
 * callback, while printing walks the list row by row. Box text reaches all three through
 * textoCaixa, whose uniform line ends the HTML and print code depend on for splitting.
 */
#include "reports/frmrelatorioint.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "foundation/frmcarregando.h"
#include "foundation/modimpressao.h"
#include "platform/escritortexto.h"
#include "platform/impressora.h"
#include "platform/listaview.h"
#include "foundation/blocoimpresso.h"

namespace finvora {

namespace {
// Kept in one place because titulo appends this text and escreverTXT later searches for it; two
// differing copies would make that search find nothing.
const QString &sufixoTitulo()
{
    static const QString s = QStringLiteral(" - Despesas, Receitas e Movimento Bancário");
    return s;
}
} // namespace

frmrelatorioint::frmrelatorioint(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmrelatorioint"));
    setWindowTitle(QStringLiteral("Relatório - Integrado"));
    cmdImprimir = construcao::botao(this, "cmdImprimir", QStringLiteral("Imprimir Relatório"));
    cmdtxt = construcao::botao(this, "cmdtxt", QStringLiteral("Salvar em TXT"));
    cmdhtml = construcao::botao(this, "cmdhtml", QStringLiteral("Salvar em HTML"));
    lbltipo = construcao::novo<QLabel>(this, "lbltipo");
    lbltipo->setText(QStringLiteral("RELATÓRIO INTEGRADO"));
    QFont ft(QStringLiteral("Arial"));
    ft.setPointSizeF(15.75);
    ft.setBold(true);
    ft.setUnderline(true);
    lbltipo->setFont(ft);

    XTab1 = construcao::novo<QTabWidget>(this, "XTab1");
    auto *abaRelatorio = new QWidget(XTab1);
    auto *abaEstatistica = new QWidget(XTab1);
    XTab1->addTab(abaRelatorio, QStringLiteral("RELATÓRIO"));
    XTab1->addTab(abaEstatistica, QStringLiteral("ESTATÍSTICA"));
    lstrelatorio = construcao::novo<ListaView>(abaRelatorio, "lstrelatorio");
    QFont fl(QStringLiteral("Arial"));
    fl.setPointSizeF(9.75);
    lstrelatorio->setFont(fl);
    const QStringList titulos{QStringLiteral("Data"),   QStringLiteral("Descrição"), QStringLiteral("Documento"),
                              QStringLiteral("Fornecedor/Cliente"), QStringLiteral("Valor"), QStringLiteral("Venc."),
                              QStringLiteral("Estatus"), QStringLiteral("Conta Origem/Destino"),
                              QStringLiteral("Tipo de conta")};
    // One width for each of the nine titles, matched by position. The loop counts the titles, so a
    // title added without a width would read past the end of this array. Printing also addresses
    // these columns by number, from 0 to 8.
    const int larguras[] = {1240, 4990, 1540, 2040, 1240, 1440, 1340, 3840, 2940};
    QList<ColunaLista> colunas;
    for (int i = 0; i < titulos.size(); ++i)
        colunas.append(ColunaLista{titulos[i], larguras[i], Qt::AlignLeft, {}});
    lstrelatorio->definirColunas(colunas);
    (new QVBoxLayout(abaRelatorio))->addWidget(lstrelatorio);

    auto *vEst = new QVBoxLayout(abaEstatistica);
    // Makes a label and a read-only box, appends both to the statistics layout and returns the
    // box. The order of the calls below is therefore the order on the screen.
    const auto caixa = [&](const char *nome, const char *rotulo, const QString &texto, double tamanho) {
        auto *l = construcao::novo<QLabel>(abaEstatistica, rotulo);
        l->setText(texto);
        QFont fb(QStringLiteral("MS Sans Serif"));
        fb.setPointSizeF(9.75);
        fb.setBold(true);
        l->setFont(fb);
        auto *t = construcao::novo<QPlainTextEdit>(abaEstatistica, nome);
        t->setReadOnly(true);
        QFont fc(QStringLiteral("Arial"));
        fc.setPointSizeF(tamanho);
        t->setFont(fc);
        l->setBuddy(t);
        vEst->addWidget(l);
        vEst->addWidget(t);
        return t;
    };
    txtpagar = caixa("txtpagar", "Label2", QStringLiteral("CONTAS A PAGAR - DÉBITOS"), 9.75);
    txtreceber = caixa("txtreceber", "Label3", QStringLiteral("CONTAS A RECEBER - CRÉDITOS"), 9.75);
    txtbancario = caixa("txtbancario", "Label4", QStringLiteral("MOVIMENTO BANCARIO"), 9.75);
    txtfinanceiro = caixa("txtfinanceiro", "Label5", QStringLiteral("DADOS FINANCEIROS"), 9);

    barraprogresso = construcao::novo<QProgressBar>(this, "barraprogresso");
    // Hidden until needed; the same bar is given to m_relatorios below and to both file exports.
    barraprogresso->hide();
    SpitFireXpSB1 = construcao::novo<QStatusBar>(this, "SpitFireXpSB1");
    SpitFireXpSB1->setSizeGripEnabled(false);
    SpitFireXpSB1->showMessage(QStringLiteral("  Relatório"));

    // Qt layouts follow the window's size.
    auto *v = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(cmdImprimir);
    topo->addWidget(cmdtxt);
    topo->addWidget(cmdhtml);
    topo->addStretch();
    topo->addWidget(lbltipo);
    v->addLayout(topo);
    // The stretch factor gives the tabs the spare height, while the rows above and below keep
    // their own.
    v->addWidget(XTab1, 1);
    v->addWidget(barraprogresso);
    v->addWidget(SpitFireXpSB1);
    resize(ListaView::twipsParaPixels(13185), ListaView::twipsParaPixels(10980));

    m_relatorios.Progresbar(barraprogresso);
    connect(cmdtxt, &QPushButton::clicked, this, &frmrelatorioint::cmdtxt_Click);
    connect(cmdhtml, &QPushButton::clicked, this, &frmrelatorioint::cmdhtml_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmrelatorioint::cmdImprimir_Click);
}

frmrelatorioint::~frmrelatorioint() = default;

void frmrelatorioint::limpar()
{
    lstrelatorio->limpar();
    for (QPlainTextEdit *t : {txtpagar, txtreceber, txtbancario, txtfinanceiro})
        t->clear();
}

// Nothing is put between old and new text, so the caller supplies its own line breaks: "a"
// followed by "b" gives "ab". The box's whole content is replaced, not just extended.
void frmrelatorioint::acrescentar(QPlainTextEdit *caixa, const QString &texto)
{
    caixa->setPlainText(textoCaixa(caixa) + texto);
}

// Gives the text with "\r\n" at each line end, whatever the box holds. Pairs are first reduced to
// "\n", since otherwise the second step would turn "\r\n" into "\r\r\n". For example, "a\r\nb\nc"
// becomes "a\nb\nc" and then "a\r\nb\r\nc".
QString frmrelatorioint::textoCaixa(const QPlainTextEdit *caixa)
{
    QString t = caixa->toPlainText();
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

// Only the window title is put in capitals; the suffix keeps its case, as in "RELATÓRIO -
// INTEGRADO - Despesas, Receitas e Movimento Bancário".
QString frmrelatorioint::titulo() const
{
    return windowTitle().toUpper() + sufixoTitulo();
}

void frmrelatorioint::escreverTXT(EscritorTexto &saida, const QString &arquivo)
{
    const std::pair<const char *, QPlainTextEdit *> secoes[] = {{"Contas a pagar:", txtpagar},
                                                                 {"Contas a receber:", txtreceber},
                                                                 {"Movimento bancário:", txtbancario},
                                                                 {"Dados financeiros:", txtfinanceiro}};
    // Three entries for each section, an empty line, the label and the box's text, which makes
    // twelve for the four sections. They follow the list in the file.
    QStringList depois;
    for (const auto &[rotulo, caixa] : secoes)
        depois << QString() << QString::fromUtf8(rotulo) << textoCaixa(caixa);
    // The replacement puts one more space before the suffix, so the text file's heading has two
    // spaces in front of the dash. It works on the temporary string that titulo returns, so the
    // window title stays as it is.
    moldura::listaTXT(saida, m_ctx, m_relatorios, arquivo, lstrelatorio,
                      {titulo().replace(sufixoTitulo(), QStringLiteral(" ") + sufixoTitulo()), QString()}, depois);
}

namespace {
// A box's text escaped line by line: its line breaks stay plain line breaks inside the markup.
QString htmlPorLinha(const QString &texto)
{
    // Splitting on "\r\n" is right only for text that came through textoCaixa; with bare "\n" the
    // whole text would count as a single line.
    QStringList linhas = texto.split(QStringLiteral("\r\n"));
    for (QString &l : linhas)
        l = moldura::html(l);
    return linhas.join(QStringLiteral("\r\n"));
}
} // namespace

// Box text goes through htmlPorLinha, so characters such as "<" in a description cannot be taken
// for markup, while the headings are written as markup on purpose. A section added here must have
// its text escaped in the same way.
void frmrelatorioint::escreverHTML(EscritorTexto &saida, const QString &arquivo)
{
    // The boxes' line breaks stay plain line breaks inside the markup.
    moldura::listaHTML(saida, m_ctx, m_relatorios, arquivo, lstrelatorio, titulo(), {},
                       QStringLiteral("<hr><b>CONTAS A PAGAR - DESPESAS</b><BR>") + htmlPorLinha(textoCaixa(txtpagar))
                           + QStringLiteral("<br><br><b>CONTAS A RECEBER - RECEITAS</b><BR>")
                           + htmlPorLinha(textoCaixa(txtreceber))
                           + QStringLiteral("<br><br><b>MOVIMENTO BANCÁRIO</b><BR>")
                           + htmlPorLinha(textoCaixa(txtbancario))
                           + QStringLiteral("<br><br><b>DADOS FINANCEIROS</b><BR>")
                           + htmlPorLinha(textoCaixa(txtfinanceiro)));
}

void frmrelatorioint::cmdtxt_Click()
{
    // The callback does the writing: it receives the writer and the file name from ExportarArquivo
    // and passes both on.
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar relatório em txt"),
                    QStringLiteral("Arquivos de Texto(*.txt)|*.txt"),
                    [this](EscritorTexto &s, const QString &a) { escreverTXT(s, a); }, barraprogresso);
}

void frmrelatorioint::cmdhtml_Click()
{
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar relatório integrado em html"),
                    QStringLiteral("Arquivos HTML(*.html)|*.html"),
                    [this](EscritorTexto &s, const QString &a) { escreverHTML(s, a); }, barraprogresso);
}

void frmrelatorioint::cmdImprimir_Click()
{
    // Declared outside the try so that the catch block can still reach it. It is empty if opening
    // the printer failed, which is why it is tested there.
    std::optional<Progresso> progresso;
    try {
        std::unique_ptr<Impressora> impressora = m_ctx.impressao.abrir(&m_ctx.interacao);
        Impressora &p = *impressora;
        modimpressao mod(m_ctx, p);
        p.setFontName(QStringLiteral("Arial"));
        // Leaves 1000 units free at the foot of the page. With a height of 16000 the limit is
        // 15000: an entry that starts at 14999 is still printed on this page, one that would start
        // at 15000 goes to the next.
        const int limite = int(std::lround(p.ScaleHeight() - 1000));
        mod.numpagina = 0;
        progresso.emplace(m_ctx);
        mod.subtituloimpressao = QStringLiteral("Contas a pagar, receber e movimento bancário");
        const int n = lstrelatorio->numLinhas();
        progresso->definirMaximo(n);
        mod.tituloimpressao = QStringLiteral("RELATÓRIO INTEGRADO");
        // The first page gets its heading here, since the loop prints one only after a page
        // change.
        mod.CabecalhoVencimentos();
        for (int i = 0; i < n; ++i) {
            // Counts from 1, so the last of n rows reaches the maximum set above.
            progresso->definir(i + 1);
            // Tested once for an entry, before its first line, so the reserve at the foot has to
            // hold the rest of a block begun just above the limit.
            if (p.CurrentY() >= limite) {
                p.NewPage();
                mod.CabecalhoVencimentos();
            }
            p.setFontSize(11);
            lstrelatorio->selecionarLinha(i);
            const auto t = [this, i](int c) { return lstrelatorio->texto(i, c).trimmed(); };
            // Under "VENC." the due date; a bank movement, which has none, shows its date.
            const QString venc = t(5) == QStringLiteral("-") || t(5).isEmpty() ? t(0) : t(5);
            // Each pair is a print column and its text. An entry takes four lines, the last of
            // them without fields, which sets it apart from the next one.
            imprimirBloco(p, {{{0, venc}, {13, t(1)}, {68, t(2)}, {83, t(3)}},
                              {{0, QStringLiteral("Valor: ") + t(4)}, {30, QStringLiteral("Estatus: ") + t(6)}},
                              {{0, QStringLiteral("Conta: ") + t(7)}, {80, QStringLiteral("Tipo: ") + t(8)}},
                              {}});
        }
        mod.VerificarQuebraPagina();
        // Printed twice, above and below the statistics, to frame them.
        const QString regua(87, QLatin1Char('_'));
        p.PrintColuna(0, QStringLiteral("Estatísticas"));
        p.PrintColuna(0, regua);
        p.Print();
        const std::pair<const char *, QPlainTextEdit *> secoes[] = {{"CONTAS A PAGAR - DESPESA", txtpagar},
                                                                     {"CONTAS A RECEBER - RECEITAS", txtreceber},
                                                                     {"MOVIMENTO BANCÁRIO", txtbancario},
                                                                     {"DADOS FINANCEIROS", txtfinanceiro}};
        for (const auto &[rotulo, caixa] : secoes) {
            p.PrintColuna(0, QString::fromUtf8(rotulo));
            // Printed line by line so that each one starts at column 0. An empty box still yields
            // one empty line, because splitting empty text gives a single empty piece.
            for (const QString &linha : textoCaixa(caixa).split(QStringLiteral("\r\n")))
                p.PrintColuna(0, linha);
        }
        p.PrintColuna(0, regua);
        // The footer must be printed before EndDoc, which closes the document.
        mod.ImprimirRodape();
        p.EndDoc();
    } catch (const ErroImpressao &) {
        // Nothing half printed is sent: the printer object drops the document it began.
        if (progresso)
            progresso->concluir();
        // Shown after the progress display has been concluded. Only printing errors end here;
        // other exceptions pass on to the caller.
        m_ctx.interacao.erroImpressao();
    }
}

} // namespace finvora
