/*
 * Drives the two outputs of the cash-flow window, the saved HTML and the printed report, and
 * checks them against golden files or a recorded list of print operations. A test stores entries,
 * builds the window with gerar, queues in msg the answers the dialogs will need, and clicks the
 * button. A save is complete when click() returns, while a print is checked only after
 * processar(). The Fechamento tests print one window several times on pages of different heights,
 * and use positions measured on a tall page to choose the height of the next.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QTest>

#include "foundation/opcoes.h"
#include "mundofluxo.h"
#include "platform/impressora.h"
#include "support/golden.h"
#include "support/pdf.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

// MundoFluxo is mixed in beside ::testing::Test, so test bodies reach its members without a
// prefix.
struct SaidaFluxo : ::testing::Test, MundoFluxo
{
    void SetUp() override
    {
        // Name and slogan are stored before any window exists, because the print tests look for
        // "Oficina Central" and "Contas em dia" on paper.
        opcoes::Nome.gravar(ctx.config, u"Oficina Central"_s);
        opcoes::Slogan.gravar(ctx.config, u"Contas em dia"_s);
    }
    // Two payables and one receivable, all on the account "A&B". That account and the description
    // "<b>&" hold the characters HTML has to escape, and the second payable passes an empty
    // QVariant where the other two rely on the default.
    void fixture()
    {
        conta(u"A&B"_s);
        lancamento(u"pagar"_s, u"2026/12/20"_s, u"100,50"_s, u"Pendente"_s, u"A&B"_s, u"<b>&"_s);
        lancamento(u"pagar"_s, u"2026/12/21"_s, u"50,00"_s, u"Concluído"_s, u"A&B"_s, u"Luz"_s, QVariant());
        lancamento(u"receber"_s, u"2026/12/22"_s, u"200,75"_s, u"Concluído"_s, u"A&B"_s, u"Venda"_s);
    }
    /// Saves through the window's button; the path answers the dialog, the question "Não".
    QByteArray salvar(frmfluxo *j, const QString &nome)
    {
        // Cleared first, so vistas() counts this save alone: entry 0 is the file dialog, entry 1
        // the question. Both answers must be queued before the click, because the dialogs come up
        // inside it.
        msg.limpar();
        const QString caminho = amb.arquivo(nome);
        msg.responderArquivo(caminho);
        msg.responder(Resposta::Nao);
        j->cmdhtml->click();
        // An ASSERT would not compile in a function that returns a value, so a wrong count is
        // reported and the file is read anyway.
        EXPECT_EQ(msg.vistas().size(), 2) << msg.textos().join(u'|').toStdString();
        return lerArquivo(caminho);
    }
    // Counts the lines that belong to no table. The flag goes up before the count and down after
    // it, so the lines that open and close a table are left out too. For
    // "p\r\n<table>\r\nx\r\n</table>\r\nq\r\n" the result is 2, for p and q. The split leaves the
    // "\r" on each line, so a blank line inside the file still counts, and only the empty piece
    // after the last "\n" is skipped.
    static int linhasForaDasTabelas(const QByteArray &html)
    {
        int n = 0;
        bool naTabela = false;
        for (const QByteArray &l : html.split('\n')) {
            if (l.isEmpty())
                continue;
            if (l.startsWith("<table"))
                naTabela = true;
            if (!naTabela)
                ++n;
            if (l.startsWith("</table>"))
                naTabela = false;
        }
        return n;
    }
    // Keeps the order of printing and drops operations that are not text. Pages are numbered from
    // 1.
    static QStringList textosDaPagina(const DocumentoImpresso &d, int pagina)
    {
        QStringList t;
        for (const OperacaoImpressa &op : d)
            if (op.tipo == OperacaoImpressa::Tipo::Texto && op.pagina == pagina)
                t << op.texto;
        return t;
    }
    // Gives the first text operation that matches exactly, blanks included, or nullptr. The
    // pointer leads into the document passed in, so that document must outlive it; callers keep a
    // local copy for this.
    static const OperacaoImpressa *achar(const DocumentoImpresso &d, const QString &texto)
    {
        for (const OperacaoImpressa &op : d)
            if (op.tipo == OperacaoImpressa::Tipo::Texto && op.texto == texto)
                return &op;
        return nullptr;
    }
};

TEST_F(SaidaFluxo, ArquivoHtmlDeCadaTipo)
{
    fixture();
    const struct
    {
        const char *tipo;
        const char *arquivo;
        int linhasFora;
    } casos[] = {{"pagar", "fluxo_pagar.html", 18 + 2}, {"receber", "fluxo_receber.html", 18 + 2}, {"geral", "fluxo_geral.html", 20 + 2}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        frmfluxo *j = gerar(c.tipo, {}, {}, u"A&B"_s);
        ASSERT_NE(j, nullptr);
        // One name serves for both the saved file and the golden it is compared with.
        const QByteArray bytes = salvar(j, QString::fromLatin1(c.arquivo));
        EXPECT_EQ(msg.vistas()[0].titulo, u"Salvar relatório de fluxo de caixa em html"_s);
        EXPECT_EQ(msg.vistas()[1].titulo, u"Visualizar"_s);
        compararGolden(bytes, QString::fromLatin1(c.arquivo), __FILE__);
        EXPECT_EQ(linhasForaDasTabelas(bytes), c.linhasFora);
        EXPECT_TRUE(bytes.endsWith("</center></font></p>\r\n</body></html>\r\n"));
        // The needle ends in "<" because a plain "<b>" is proper markup in this report; only the
        // raw description followed by a tag is an escaping error. The raw "A&B" cannot match
        // inside "A&amp;B", so the next two checks do not contradict each other.
        EXPECT_FALSE(bytes.contains("<b>&<"));
        EXPECT_FALSE(bytes.contains("A&B"));
        EXPECT_TRUE(bytes.contains("A&amp;B"));
        EXPECT_TRUE(j->barraprogresso->isHidden());
    }
}

TEST_F(SaidaFluxo, GeralSemDespesasMantemOTitulo)
{
    // A single receivable and no payable, so the payables section has a heading but no rows.
    lancamento(u"receber"_s, u"2026/12/22"_s, u"200,75"_s);
    frmfluxo *j = gerar("geral");
    const QByteArray bytes = salvar(j, u"geral.html"_s);
    const qsizetype pagar = bytes.indexOf("<br><b>CONTAS A PAGAR:<br><br></b>\r\n");
    const qsizetype receber = bytes.indexOf("<br><b>CONTAS A RECEBER:<br><br></b>\r\n");
    ASSERT_GE(pagar, 0);
    ASSERT_GT(receber, pagar);
    // The slice runs from the payables heading up to the receivables heading and must hold no
    // table. Both positions were asserted above, because indexOf gives -1 for a missing heading
    // and the slice would then mean nothing.
    EXPECT_EQ(bytes.mid(pagar, receber - pagar).count("<table"), 0);
    EXPECT_EQ(bytes.mid(receber).count("<table"), 1);
}

TEST_F(SaidaFluxo, CancelarCaminhoInvalidoENomeVazio)
{
    fixture();
    frmfluxo *j = gerar("pagar");
    // Cancelled: nothing written, nothing asked.
    msg.limpar();
    msg.responderArquivo(QString());
    j->cmdhtml->click();
    // One entry means that only the file dialog came up; the question would have been a second.
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].inicial, QString());
    EXPECT_TRUE(QDir(amb.pasta()).entryList({u"*.html"_s}).isEmpty());
    // A path that cannot be written: the error, never the question.
    msg.limpar();
    // The folders nao/existe are never created, so the file cannot be opened for writing. No
    // answer is queued for the question, and the second dialog has to be the error.
    msg.responderArquivo(amb.arquivo(u"nao/existe/fluxo.html"_s));
    j->cmdhtml->click();
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_TRUE(msg.vistas()[1].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
    EXPECT_TRUE(msg.semRespostasPendentes());
    EXPECT_EQ(msg.vistas()[0].inicial, QString());
    // Every save starts with an empty name, also after a file was saved.
    for (const QString &nome : {u"um.html"_s, u"dois.html"_s}) {
        SCOPED_TRACE(nome.toStdString());
        salvar(j, nome);
        // salvar only uses EXPECT, which lets the test go on, so the list is checked again before
        // its first element is read.
        ASSERT_FALSE(msg.vistas().isEmpty());
        EXPECT_TRUE(msg.vistas()[0].tipo == InteracaoRoteirizada::Tipo::Salvar);
        EXPECT_EQ(msg.vistas()[0].inicial, QString());
    }
    EXPECT_TRUE(QFileInfo::exists(amb.arquivo(u"dois.html"_s)));
}

TEST_F(SaidaFluxo, RelatorioDeListaDeUmTipo)
{
    fixture();
    // Only the payables get the long description, which is why the column width is compared for
    // that side alone.
    lancamento(u"pagar"_s, u"2026/12/23"_s, u"1,00"_s, u"Pendente"_s, u"A&B"_s,
               u"Uma descrição bem comprida que pede uma coluna mais larga do que a da tela"_s);
    for (const bool pagar : {true, false}) {
        SCOPED_TRACE(pagar ? "pagar" : "receber");
        frmfluxo *j = gerar(pagar ? "pagar" : "receber");
        ASSERT_NE(j, nullptr);
        ListaView *l = pagar ? j->lstpagar : j->lstreceber;
        const int antes = l->larguraColunaTwips(1);
        // The recorder keeps its documents from one pass to the next, so the count is compared
        // with the one before the click: 0 becomes 1 for the payables, then 1 becomes 2 for the
        // receivables.
        const qsizetype docs = ctx.impressao.documentos().size();
        msg.limpar();
        j->cmdImprimir->click();
        processar();
        ASSERT_EQ(ctx.impressao.documentos().size(), docs + 1) << msg.textos().join(u'|').toStdString();
        const DocumentoImpresso &d = ctx.impressao.documentos().last();
        QStringList t;
        // Ends up as the largest x at which an operation starts, over all pages of the document.
        double xMax = 0;
        for (const OperacaoImpressa &op : d) {
            t << op.texto;
            xMax = std::max(xMax, op.x);
        }
        EXPECT_TRUE(t.contains(pagar ? u"FLUXO DE CAIXA - CONTAS A PAGAR"_s : u"FLUXO DE CAIXA - CONTAS A RECEBER"_s));
        EXPECT_TRUE(t.contains(j->lbldata->text()));
        EXPECT_TRUE(t.contains(j->lblest->text()));
        EXPECT_TRUE(t.contains(u"Contas em dia"_s));
        for (const char16_t *h : {u"Data", u"Plano de conta / Descrição", u"Documento", u"Venc.", u"Valor", u"Estatus",
                                  u"Conta Origem", u"Informações"})
            EXPECT_TRUE(t.contains(QString::fromUtf16(h))) << QString::fromUtf16(h).toStdString();
        EXPECT_TRUE(t.contains(pagar ? u"Fornecedor"_s : u"Cliente"_s));
        // contains() on a QStringList compares whole elements, so the trailing blanks matter; one
        // or two are accepted here.
        EXPECT_TRUE(t.contains(u"obs  "_s) || t.contains(u"obs "_s));  // the last column is still printed
        // A4 is 210 mm wide, and 210 / 25.4 * 1440 is about 11906 twips. Text that starts further
        // right would be off a portrait page.
        EXPECT_GT(xMax, 11906.0);  // across an A4 page laid landscape
        if (pagar) {
            EXPECT_GT(l->larguraColunaTwips(1), antes);  // fitted to the long description, kept on screen
            EXPECT_TRUE(t.contains(u"Uma descrição bem comprida que pede uma coluna mais larga do que a da tela "_s));
        }
        EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
    }
}

TEST_F(SaidaFluxo, GeralNaImpressora)
{
    fixture();
    // Stored with blanks on both sides; the table of blocks below expects it trimmed, at column
    // 13.
    lancamento(u"receber"_s, u"2026/12/24"_s, u"5,00"_s, u"Pendente"_s, u"A&B"_s, u"  Espaços  "_s);
    frmfluxo *j = gerar("geral", {}, {}, u"A&B"_s);
    ASSERT_NE(j, nullptr);
    j->cmdImprimir->click();
    processar();
    ASSERT_EQ(ctx.impressao.documentos().size(), 1) << msg.textos().join(u'|').toStdString();
    // Taken by value, because achar hands out pointers into it that are used to the end of the
    // test.
    const DocumentoImpresso d = ctx.impressao.documentos().last();
    const QStringList p1 = textosDaPagina(d, 1), p2 = textosDaPagina(d, 2);
    EXPECT_TRUE(p1.contains(u"FLUXO DE CAIXA - GERAL (contas a pagar)"_s));
    EXPECT_TRUE(p2.contains(u"FLUXO DE CAIXA - GERAL (contas a receber)"_s));
    EXPECT_TRUE(p2.contains(u"Venda"_s));
    EXPECT_FALSE(p1.contains(u"Venda"_s));
    EXPECT_TRUE(p1.contains(u"FLUXO DE CAIXA     -    PÁGINA: 1"_s) || p1.join(u'|').contains(u"PÁGINA: 1"_s));
    EXPECT_TRUE(p2.join(u'|').contains(u"PÁGINA: 2"_s));

    // Serves only as a ruler: with its font set to Arial 11, PosicaoColuna turns the column
    // numbers below into the x expected in the report.
    ImpressoraGravada medida;
    medida.setFontName(u"Arial"_s);
    medida.setFontSize(11);
    const struct
    {
        QString texto;
        int coluna;
    } blocos[] = {
        {u"<b>&"_s, 13},         {u"Fulano"_s, 83},           {u"Vencimento: 20/12/2026"_s, 0}, {u"Valor: R$ 100,50"_s, 30},
        {u"Conta origem: A&B"_s, 68}, {u"Estatus: Pendente"_s, 0}, {u"Informações Adicionais: obs"_s, 30},
        {u"Espaços"_s, 13},
    };
    // achar returns the first match, so a text that occurs in several entries, such as "Estatus:
    // Pendente", is checked where it is first printed.
    for (const auto &b : blocos) {
        const OperacaoImpressa *op = achar(d, b.texto);
        ASSERT_NE(op, nullptr) << b.texto.toStdString();
        EXPECT_DOUBLE_EQ(op->x, medida.PosicaoColuna(b.coluna)) << b.texto.toStdString();
        EXPECT_EQ(op->tamanho, 11);
    }
    const OperacaoImpressa *doc = achar(d, u"NF 1"_s);
    ASSERT_NE(doc, nullptr);
    EXPECT_DOUBLE_EQ(doc->x, medida.PosicaoColuna(68));
    // The closing block and the footer, after the receivables.
    QStringList todos;
    for (const OperacaoImpressa &op : d)
        todos << op.texto;
    const qsizetype est = todos.indexOf(u"Estatísticas"_s);
    ASSERT_GT(est, todos.indexOf(u"Venda"_s));
    EXPECT_EQ(todos[est + 1], QString(87, u'_'));
    EXPECT_EQ(todos[est + 2], j->lblest->text());
    EXPECT_EQ(todos[est + 3], QString(87, u'_'));
    EXPECT_TRUE(todos.contains(u"Oficina Central"_s));
    EXPECT_EQ(d.last().tipo, OperacaoImpressa::Tipo::FimDocumento);
    // The last row of each list stays selected.
    EXPECT_EQ(j->lstpagar->linhaSelecionada(), 1);
    // Rows count from 0, so 1 is the second of two: the receivable of fixture() and the one added
    // above.
    EXPECT_EQ(j->lstreceber->linhaSelecionada(), 1);
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
}

TEST_F(SaidaFluxo, NotaVaziaListaVaziaEPaginasSeguidas)
{
    lancamento(u"receber"_s, u"2026/12/22"_s, u"200,75"_s);
    // The note is overwritten in the table before gerar, so the window is built from a note made
    // only of blanks.
    conexao->Execute(u"UPDATE receber SET informacoes = '   '"_s);
    frmfluxo *j = gerar("geral");
    msg.limpar();
    j->cmdImprimir->click();
    processar();
    ASSERT_EQ(ctx.impressao.documentos().size(), 1);
    const DocumentoImpresso d = ctx.impressao.documentos().last();
    // An empty payables list prints its heading page; the receivables go on with page 2.
    EXPECT_TRUE(textosDaPagina(d, 1).contains(u"FLUXO DE CAIXA - GERAL (contas a pagar)"_s));
    EXPECT_TRUE(textosDaPagina(d, 1).join(u'|').contains(u"PÁGINA: 1"_s));
    EXPECT_TRUE(textosDaPagina(d, 2).join(u'|').contains(u"PÁGINA: 2"_s));
    // The label is printed even for a blank note, with nothing after its own trailing blank.
    EXPECT_NE(achar(d, u"Informações Adicionais: "_s), nullptr);
}

/// Where the closing block starts, with the page `altura` twips tall and one payable less than
/// a page of them.
struct Fechamento : SaidaFluxo
{
    // Prints the window that gerar left open to a new recorder of the given height and returns the
    // y of "Estatísticas", or -1 if it is not found. The new recorder starts without documents, so
    // last() is this print. *paginas only ever grows and *paginaFechamento is written only on a
    // match, so the caller must set both to 0 before each call.
    double yDepoisDoUltimo(double altura, int *paginaFechamento, int *paginas)
    {
        ctx.impressao = DestinoImpressao::gravador(ImpressoraGravada::LarguraPadrao, altura);
        frmfluxo *j = ctx.achar<frmfluxo>();
        j->cmdImprimir->click();
        processar();
        const DocumentoImpresso d = ctx.impressao.documentos().last();
        double y = -1;
        for (const OperacaoImpressa &op : d) {
            if (op.texto == u"Estatísticas"_s) {
                *paginaFechamento = op.pagina;
                y = op.y;
            }
            *paginas = std::max(*paginas, op.pagina);
        }
        return y;
    }
};

TEST_F(Fechamento, QuebraAntesDoFechamentoEEntradaPertoDoLimite)
{
    lancamento(u"receber"_s, u"2026/12/22"_s, u"200,75"_s);
    frmfluxo *j = gerar("geral");
    ASSERT_NE(j, nullptr);
    // First on a tall page: where the receivable ends.
    int pagina = 0, paginas = 0;
    // Far taller than an A4 page, which has about 16838 twips, so that the height forces no break.
    const double alta = 40000;
    // With room to spare this y depends only on what is printed above the block, so it can be used
    // to build the next heights. A page of y + 2500 leaves 2500 twips and the block moves; y +
    // 2501 leaves 2501 and it stays. The block therefore needs more than 2500 twips below its
    // start.
    const double y = yDepoisDoUltimo(alta, &pagina, &paginas);
    ASSERT_GT(y, 0);
    EXPECT_EQ(pagina, 2);
    // Exactly 2500 twips left where the block would start: a new page without heading.
    pagina = paginas = 0;
    // The empty payables list takes page 1 and the receivable page 2, so a break before the block
    // puts it on page 3, at the very top.
    const double yNova = yDepoisDoUltimo(y + 2500, &pagina, &paginas);
    EXPECT_EQ(pagina, 3);
    EXPECT_EQ(yNova, 0);
    {
        const DocumentoImpresso d = ctx.impressao.documentos().last();
        EXPECT_TRUE(textosDaPagina(d, 3).filter(u"PÁGINA"_s).isEmpty());
    }
    // 2501 left: on the same page.
    pagina = paginas = 0;
    yDepoisDoUltimo(y + 2501, &pagina, &paginas);
    EXPECT_EQ(pagina, 2);
}

TEST_F(Fechamento, EntradaComecadaAcimaDoLimiteFicaNaPagina)
{
    // The entries differ only in their description, so a difference in page can come only from
    // their position.
    for (int i = 0; i < 3; ++i)
        lancamento(u"pagar"_s, u"2026/12/20"_s, u"1,00"_s, u"Pendente"_s, u"Caixa"_s, u"Item "_s + QString::number(i));
    frmfluxo *j = gerar("geral");
    ASSERT_NE(j, nullptr);
    // Where each entry begins on a tall page.
    ctx.impressao = DestinoImpressao::gravador(ImpressoraGravada::LarguraPadrao, 40000);
    j->cmdImprimir->click();
    processar();
    const DocumentoImpresso alta = ctx.impressao.documentos().last();
    // An entry may start as long as its y is below the page height less 1000. Were y1 3000, the
    // height chosen below would be 4001 and the limit 3001: "Item 1" at 3000 still starts on page
    // 1 and runs past the limit, while "Item 2" starts beyond it and moves on.
    const double y1 = achar(alta, u"Item 1"_s)->y, y2 = achar(alta, u"Item 2"_s)->y;
    // The limit one twip below the start of "Item 1": it still prints on page 1, "Item 2" on page 2.
    ctx.impressao = DestinoImpressao::gravador(ImpressoraGravada::LarguraPadrao, y1 + 1 + 1000);
    j->cmdImprimir->click();
    processar();
    const DocumentoImpresso d = ctx.impressao.documentos().last();
    ASSERT_NE(achar(d, u"Item 1"_s), nullptr);
    EXPECT_EQ(achar(d, u"Item 1"_s)->pagina, 1);
    EXPECT_EQ(achar(d, u"Vencimento: 20/12/2026"_s)->pagina, 1);
    EXPECT_EQ(achar(d, u"Item 2"_s)->pagina, 2);
    // A break between entries repeats the heading of the list, unlike the break before the closing
    // block.
    EXPECT_TRUE(textosDaPagina(d, 2).contains(u"FLUXO DE CAIXA - GERAL (contas a pagar)"_s));
    EXPECT_GT(y2, y1);
}

TEST_F(SaidaFluxo, SemImpressoraUmaMensagem)
{
    fixture();
    frmfluxo *j = gerar("geral");
    // Taken away after the window is built, so that only the print itself can fail.
    ctx.impressao.simularImpressora(false);
    msg.limpar();
    j->cmdImprimir->click();
    processar();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, Interacao::textoErroImpressao());
    EXPECT_EQ(msg.vistas()[0].titulo, u"Erro"_s);
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
    // The failed print leaves both payables of the fixture in the list.
    EXPECT_EQ(j->lstpagar->numLinhas(), 2);
}

TEST_F(SaidaFluxo, PdfComEntradaEEstatisticas)
{
    fixture();
    frmfluxo *j = gerar("geral");
    const QString pdf = amb.arquivo(u"fluxo.pdf"_s);
    // Sends the same print code to a PDF file instead of the recorder; the text is then read back
    // from that file.
    ctx.impressao = DestinoImpressao::pdf(pdf);
    j->cmdImprimir->click();
    processar();
    const QString texto = textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(u"Vencimento: 20/12/2026"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Estatísticas"_s));
}

} // namespace
