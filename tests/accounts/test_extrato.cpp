/*
 * Drives the bank statement from its set-up window to the screen, the HTML file and the printer.
 * The set-up window takes an account and two dates; a successful build unloads it and leaves the
 * statement window, while a refusal or a failed query leaves the set-up open with a message. Most
 * tests share one set of entries whose descriptions say why they belong or not, and then compare
 * descriptions, totals and texts. Dialog answers are queued before the click that needs them, and
 * the file dialogs themselves count among the recorded messages. Printing goes to a recorder whose
 * operations are examined page by page.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <map>

#include "accounts/comandosextrato.h"
#include "accounts/extrato.h"
#include "accounts/frmconfextrato.h"
#include "accounts/frmextrato.h"
#include "accounts/frmrelacaodesluc.h"
#include "foundation/camposregistro.h"
#include "foundation/frmcarregando.h"
#include "foundation/opcoes.h"
#include "mundoextrato.h"
#include "platform/listaview.h"
#include "support/golden.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

const QString Avila = QStringLiteral("Conta D'Ávila");

// Offers the steps the tests have in common: livro writes the entries, configurar fills the set-up
// window, and visualizar also presses the button. The references ctx and msg point into m, which
// must therefore stay declared first.
struct ExtratoBancario : ::testing::Test
{
    teste::MundoExtrato m;
    Contexto &ctx = m.amb.ctx;
    teste::InteracaoRoteirizada &msg = m.amb.interacao;

    // Entries named by their descriptions; only some belong to the statement of December 2026.
    void livro()
    {
        // Three accounts, which the tests of the set-up list count. CaixaX1, used as an origin
        // further down, is deliberately not among them.
        m.conta(QStringLiteral("Caixa"));
        m.conta(Avila);
        m.conta(QStringLiteral("Caixa_1"));
        using E = teste::MundoExtrato::Entrada;
        // The entry date lies in December and the due date in February, so it is listed only if
        // the selection goes by the entry date. The text fields carry markup characters and
        // trailing blanks for the HTML tests.
        E e{.data = u"2026/12/05"_s, .vencimento = u"2027/02/01"_s, .origem = Avila, .valor = u"0,10"_s,
             .descricao = u"dentro, vence fora"_s, .documento = u"NF 12 "_s, .parte = u"Papelaria <Sul>"_s,
             .informacoes = u"nota & recibo "_s};
        m.lancamento(e);
        // The reverse of the entry above: a selection by due date would wrongly bring it in.
        m.lancamento({.data = u"2026/11/30"_s, .vencimento = u"2026/12/10"_s, .origem = Avila, .valor = u"9,00"_s,
                      .descricao = u"fora, vence dentro"_s});
        m.lancamento({.data = u"2026/12/01"_s, .estatus = u"Pendente"_s, .origem = Avila, .valor = u"8,00"_s,
                      .descricao = u"pendente"_s});
        m.lancamento({.data = u"2026/12/31"_s, .origem = u"Caixa"_s, .valor = u"7,00"_s, .descricao = u"outra conta"_s});
        // The account name in capitals, accented letter included. It has to be found for Avila, so
        // the comparison must ignore case beyond ASCII.
        m.lancamento({.data = u"2026/12/31"_s, .origem = u"CONTA D'ÁVILA"_s, .valor = u"0,20"_s,
                      .descricao = u"caixa alta"_s});
        m.lancamento({.data = u"2026/12/15"_s, .origem = u"Caixa_1"_s, .valor = u"1,00"_s, .descricao = u"caixa_1"_s});
        // In an SQL LIKE the underscore matches any character, so a plain pattern for Caixa_1
        // would also pick up this entry.
        m.lancamento({.data = u"2026/12/15"_s, .origem = u"CaixaX1"_s, .valor = u"2,00"_s, .descricao = u"caixax1"_s});
        // The two receipts in foreign currency are added up by their numbers alone: 0,20 +
        // 1.000,00 gives the total R$ 1.000,20.
        m.lancamento({.tabela = u"receber"_s, .data = u"2026/12/01"_s, .origem = Avila, .valor = u"0,20"_s,
                      .descricao = u"dolar"_s, .moeda = u"$"_s});
        m.lancamento({.tabela = u"receber"_s, .data = u"2026/12/31"_s, .origem = Avila, .valor = u"1.000,00"_s,
                      .descricao = u"euro"_s, .moeda = u"€"_s});
        m.lancamento({.tabela = u"receber"_s, .data = u"2026/12/20"_s, .estatus = u"Pendente"_s, .origem = Avila,
                      .valor = u"5,00"_s, .descricao = u"receita pendente"_s});
    }

    // Stops short of pressing the button, so that a test can break something or type into a field
    // first.
    frmconfextrato *configurar(const QString &conta, const QDate &inicio, const QDate &fim)
    {
        frmconfextrato *c = ctx.mostrar<frmconfextrato>();
        // A name that is not in the list gives index -1 and leaves no account chosen, which is how
        // the case without an account is set up.
        c->cboorigem->setCurrentIndex(c->cboorigem->findText(conta));
        c->cbodata1->setData(inicio);
        c->cbodata2->setData(fim);
        return c;
    }
    // Returns null when no statement was built, so callers assert the result before using it.
    // Events are processed first to let the window changes settle.
    frmextrato *visualizar(const QString &conta, const QDate &inicio, const QDate &fim)
    {
        configurar(conta, inicio, fim)->cmdvisualizar->click();
        teste::processar();
        return ctx.achar<frmextrato>();
    }
    // Column 2 holds the description, by which livro tells its entries apart.
    static QStringList descricoes(const ListaView *l)
    {
        QStringList r;
        for (int i = 0; i < l->numLinhas(); ++i)
            r << l->texto(i, 2);
        return r;
    }
};

TEST_F(ExtratoBancario, SelecionaPelaDataDeLancamentoContaEEstatus)
{
    livro();
    // The period counts the days between the dates, not both ends: 1 to 31 December is 30, a
    // single day is 0, and reversed dates give -30 with empty lists. In the first case the
    // expenses are 0,10 + 0,20 = 0,30, and the pending 8,00 stays out.
    const struct Caso
    {
        const char *nome;
        QString conta;
        QDate inicio, fim;
        QStringList despesas, receitas;
        const char16_t *totalDespesas, *totalReceitas, *periodo;
    } casos[] = {
        {"mês inteiro", Avila, {2026, 12, 1}, {2026, 12, 31}, {u"dentro, vence fora"_s, u"caixa alta"_s},
         {u"dolar"_s, u"euro"_s}, u"R$ 0,30", u"R$ 1.000,20", u"Entre 01/12/2026 e 31/12/2026 - Período de 30 dias"},
        {"um só dia", Avila, {2026, 12, 5}, {2026, 12, 5}, {u"dentro, vence fora"_s}, {}, u"R$ 0,10", u"R$ 0,00",
         u"Entre 05/12/2026 e 05/12/2026 - Período de 0 dias"},
        {"sublinhado é só ele mesmo", u"Caixa_1"_s, {2026, 12, 1}, {2026, 12, 31}, {u"caixa_1"_s}, {}, u"R$ 1,00",
         u"R$ 0,00", u"Entre 01/12/2026 e 31/12/2026 - Período de 30 dias"},
        {"período invertido", Avila, {2026, 12, 31}, {2026, 12, 1}, {}, {}, u"R$ 0,00", u"R$ 0,00",
         u"Entre 31/12/2026 e 01/12/2026 - Período de -30 dias"},
        {"sem lançamentos", u"Caixa"_s, {2025, 1, 1}, {2025, 12, 31}, {}, {}, u"R$ 0,00", u"R$ 0,00",
         u"Entre 01/01/2025 e 31/12/2025 - Período de 364 dias"},
    };
    // One statement window for every case: each build replaces what the last one showed.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        frmextrato *j = visualizar(c.conta, c.inicio, c.fim);
        ASSERT_NE(j, nullptr);
        EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
        EXPECT_EQ(ctx.achar<frmconfextrato>(), nullptr);  // a successful build unloads the set-up
        // The title carries the account of the current case, so a reused window must be renamed as
        // well as refilled.
        EXPECT_EQ(j->windowTitle(), u"Extrato bancário: "_s + c.conta);
        EXPECT_EQ(descricoes(j->lstpagar), c.despesas);
        EXPECT_EQ(descricoes(j->lstreceber), c.receitas);
        EXPECT_EQ(j->lbldespesa->text(), QString::fromUtf16(c.totalDespesas));
        EXPECT_EQ(j->lblreceita->text(), QString::fromUtf16(c.totalReceitas));
        EXPECT_EQ(j->lblfiltro->text(), QString::fromUtf16(c.periodo));
        EXPECT_EQ(j->XTab1->currentIndex(), 2);
        // Moves away from the tab that a build selects, so that the next pass proves the build
        // selects it again.
        j->XTab1->setCurrentIndex(0);
    }
}

// Fixes the column order that the other tests read by number, such as 2 for the description and 6
// for the value.
TEST_F(ExtratoBancario, ColunasDasListas)
{
    livro();
    frmextrato *j = visualizar(Avila, {2026, 12, 1}, {2026, 12, 31});
    ASSERT_NE(j, nullptr);
    ASSERT_EQ(j->lstpagar->numLinhas(), 2);
    EXPECT_EQ(j->lstpagar->colunas().size(), 9);
    QStringList titulos;
    for (const ColunaLista &c : j->lstpagar->colunas())
        titulos << c.titulo;
    EXPECT_EQ(titulos, (QStringList{u"ID"_s, u"Data"_s, u"Descrição / Centro de custo"_s, u"Documento"_s,
                                    u"Fornecedor"_s, u"Venc."_s, u"Valor"_s, u"Estatus"_s, u"Conta Origem"_s}));
    EXPECT_EQ(j->lstreceber->tituloColuna(2), u"Plano de conta / Descrição"_s);
    EXPECT_EQ(j->lstreceber->tituloColuna(4), u"Cliente"_s);
    const QStringList linha = j->lstpagar->linha(0).textos;
    // Skips column 0, the entry's code, which is compared with the row key below instead of a
    // fixed number. The document keeps its trailing blank here, although printing trims it.
    EXPECT_EQ(linha.mid(1), (QStringList{u"05/12/2026"_s, u"dentro, vence fora"_s, u"NF 12 "_s, u"Papelaria <Sul>"_s,
                                         u"01/02/2027"_s, u"R$ 0,10"_s, u"Concluído"_s, Avila}));
    EXPECT_EQ(linha[0], j->lstpagar->linha(0).chave);
    // The origin appears as the entry stores it, not in the spelling of the chosen account.
    EXPECT_EQ(j->lstpagar->texto(1, 8), u"CONTA D'ÁVILA"_s);
    // Each row shows the currency of its own entry, while the totals are always labelled R$ in
    // these tests.
    EXPECT_EQ(j->lstreceber->texto(0, 6), u"$ 0,20"_s);
    EXPECT_EQ(j->lstreceber->texto(1, 6), u"€ 1.000,00"_s);
}

// An unreadable amount must neither hide its entry nor spoil the total. "abc" stays visible behind
// the currency sign and adds nothing, while "1.234,5" is completed to 1.234,50 and makes up the
// whole sum.
TEST_F(ExtratoBancario, ValorIlegivelApareceComoGravadoESomaNada)
{
    m.conta(QStringLiteral("Caixa"));
    m.lancamento({.data = u"2026/12/05"_s, .origem = u"Caixa"_s, .valor = u"abc"_s, .descricao = u"ilegível"_s});
    m.lancamento({.data = u"2026/12/06"_s, .origem = u"Caixa"_s, .valor = u"1.234,5"_s, .descricao = u"legível"_s});
    frmextrato *j = visualizar(u"Caixa"_s, {2026, 12, 1}, {2026, 12, 31});
    ASSERT_NE(j, nullptr);
    ASSERT_EQ(j->lstpagar->numLinhas(), 2);
    EXPECT_EQ(j->lstpagar->texto(0, 6), u"R$ abc"_s);
    EXPECT_EQ(j->lstpagar->texto(1, 6), u"R$ 1.234,50"_s);
    EXPECT_EQ(j->lbldespesa->text(), u"R$ 1.234,50"_s);
}

// The account can be picked from the list but not typed, so the box can never hold a name that is
// not an account.
TEST_F(ExtratoBancario, ConfiguracaoListaContasERecusaDigitacao)
{
    livro();
    frmconfextrato *c = ctx.mostrar<frmconfextrato>();
    EXPECT_EQ(c->windowTitle(), u"Extrato bancário"_s);
    ASSERT_EQ(c->cboorigem->count(), 3);
    EXPECT_EQ(c->cboorigem->itemText(0), u"Caixa"_s);
    EXPECT_EQ(c->cboorigem->itemText(1), Avila);
    EXPECT_EQ(c->cboorigem->currentIndex(), -1);
    EXPECT_TRUE(c->cbodata1->texto().isEmpty());
    EXPECT_TRUE(c->cbodata2->texto().isEmpty());
    EXPECT_EQ(c->chkdestino->text(), u"Incluír banco de destino no relatório"_s);
    // "Conta" is the beginning of an existing account name, so a box that searched as one types
    // would select it.
    teste::digitar(c->cboorigem, u"Conta"_s);
    EXPECT_EQ(c->cboorigem->currentIndex(), -1);
    c->cboorigem->setCurrentIndex(0);
    // With an account chosen, neither deleting nor typing may alter the text.
    QTest::keyClick(c->cboorigem, Qt::Key_Backspace);
    teste::digitar(c->cboorigem, u"C"_s);
    EXPECT_EQ(c->cboorigem->currentText(), u"Caixa"_s);
    QTest::keyClick(c->cboorigem, Qt::Key_Down);  // the list is still walked with the arrows
    EXPECT_EQ(c->cboorigem->currentText(), Avila);
}

// The refused window stays open, so the passes work on it one after another and configurar has to
// set all three fields every time, empty ones included.
TEST_F(ExtratoBancario, FaltandoContaOuDataPedePreenchimento)
{
    livro();
    const struct { const char *nome; QString conta; QDate inicio, fim; } casos[] = {
        {"sem conta", QString(), {2026, 12, 1}, {2026, 12, 31}},
        {"sem início", Avila, {}, {2026, 12, 31}},
        {"sem fim", Avila, {2026, 12, 1}, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears the refusal of the pass before; the check below expects exactly one message.
        msg.limpar();
        frmconfextrato *conf = configurar(c.conta, c.inicio, c.fim);
        conf->cmdvisualizar->click();
        teste::processar();
        ASSERT_EQ(msg.vistas().size(), 1);
        EXPECT_EQ(msg.vistas()[0].texto, u"Preencha todos os dados!"_s);
        EXPECT_EQ(msg.vistas()[0].titulo, u"Extrato"_s);
        EXPECT_EQ(msg.vistas()[0].icone, Icone::Exclamacao);
        EXPECT_EQ(ctx.achar<frmextrato>(), nullptr);
        EXPECT_NE(ctx.achar<frmconfextrato>(), nullptr);
    }
}

TEST_F(ExtratoBancario, DataFinalDigitadaValeSemSairDoCampo)
{
    // The button reads what the field shows: a date typed into "Data final" and the button
    // pressed with the focus still in the field (a screen reader, a shortcut) is the period's end.
    livro();
    frmconfextrato *conf = configurar(Avila, {2026, 12, 1}, {});
    // The field can only take the keyboard focus in the active window, and the typing has to
    // happen with that focus.
    conf->activateWindow();
    teste::processar();
    conf->cbodata2->editor()->setFocus();
    teste::processar();
    QTest::keyClicks(conf->cbodata2->editor(), u"31/12/2026"_s);
    // Guards the premise: had the field lost the focus, leaving it could have committed the date
    // and the test would show nothing about the button.
    ASSERT_TRUE(conf->cbodata2->editor()->hasFocus());
    conf->cmdvisualizar->click();
    teste::processar();
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    ASSERT_NE(ctx.achar<frmextrato>(), nullptr);
    EXPECT_TRUE(ctx.achar<frmextrato>()->lblfiltro->text().startsWith(u"Entre 01/12/2026 e 31/12/2026"_s));

    // A typed text that is no date is refused as such, naming its box, and stays typed.
    ctx.janelas.descarregar(ctx.achar<frmextrato>());
    teste::processar();
    // The first build unloaded the set-up window, so this shows a new one. The earlier statement
    // had to be unloaded too, or the last check would find it.
    conf = configurar(Avila, {2026, 12, 1}, {});
    // Has the shape of a date, but February has no day 31. It must not be taken for an empty
    // field, which has a different message.
    conf->cbodata2->editor()->setText(u"31/02/2026"_s);
    conf->cmdvisualizar->click();
    teste::processar();
    EXPECT_EQ(msg.textos(), QStringList(u"Os seguintes dados são inválidos: \n\nData final"_s));
    EXPECT_EQ(conf->cbodata2->editor()->text(), u"31/02/2026"_s);
    EXPECT_EQ(ctx.achar<frmextrato>(), nullptr);
}

// The payables can still be read, the receivables cannot. A statement with half its data, or an
// empty one, would look like a true answer, so none may open.
TEST_F(ExtratoBancario, ConsultaQueFalhaEhAvisadaENaoViraExtratoVazio)
{
    livro();
    frmconfextrato *conf = configurar(Avila, {2026, 12, 1}, {2026, 12, 31});
    // Dropped after the set-up window has loaded its accounts, so the failure falls on the
    // building of the statement.
    teste::conexaoPropria(m.amb)->Execute(u"DROP TABLE receber"_s);
    conf->cmdvisualizar->click();
    teste::processar();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s)) << msg.vistas()[0].texto.toStdString();
    EXPECT_EQ(ctx.achar<frmextrato>(), nullptr);
    EXPECT_NE(ctx.achar<frmconfextrato>(), nullptr);
}

TEST_F(ExtratoBancario, ListaDeContasQueFalhaEhAvisada)
{
    // Here the table goes before the window opens, because the accounts are loaded as it is shown.
    teste::conexaoPropria(m.amb)->Execute(u"DROP TABLE banco"_s);
    frmconfextrato *conf = ctx.mostrar<frmconfextrato>();
    EXPECT_EQ(conf->cboorigem->count(), 0);
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
}

TEST_F(ExtratoBancario, FuncionaLogoDepoisDeRemoverUmLancamento)
{
    livro();
    m.fecharComoARemocao();
    frmconfextrato *conf = ctx.mostrar<frmconfextrato>();
    EXPECT_EQ(conf->cboorigem->count(), 3);
    // Closed a second time, since loading the accounts needed a working connection. This puts the
    // building of the statement to the same test.
    m.fecharComoARemocao();
    frmextrato *j = visualizar(Avila, {2026, 12, 1}, {2026, 12, 31});
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->lstpagar->numLinhas(), 2);
    EXPECT_EQ(j->lbldespesa->text(), u"R$ 0,30"_s);
}

// Follows a whole export: file dialog, writing, question, opening. The single checks on escaping
// give a readable failure, while the comparison with the stored file covers the rest of the
// document.
TEST_F(ExtratoBancario, ArquivoHtml)
{
    // The address and the name hold quotes, an ampersand and angle brackets, which must reach the
    // file escaped.
    opcoes::Site.gravar(ctx.config, u"https://finvora.example/?a=1&b='2'"_s);
    opcoes::Nome.gravar(ctx.config, u"Loja <Centro>"_s);
    livro();
    frmextrato *j = visualizar(Avila, {2026, 12, 1}, {2026, 12, 31});
    ASSERT_NE(j, nullptr);
    const QString caminho = m.amb.arquivo(u"extrato.html"_s);
    // Queued in the order of use: first the path for the save dialog, then Yes to opening the
    // file.
    msg.responderArquivo(caminho);
    msg.responder(Resposta::Sim);
    j->cmdhtml->click();
    ASSERT_EQ(msg.vistas().size(), 2) << msg.textos().join(u'|').toStdString();
    EXPECT_EQ(msg.vistas()[0].titulo, u"Salvar relatório de extrato bancário html"_s);
    EXPECT_EQ(msg.vistas()[1].texto, u"Os dados foram salvos com sucesso para arquivo, deseja abrir o arquivo agora?"_s);
    EXPECT_EQ(msg.vistas()[1].titulo, u"Visualizar"_s);
    EXPECT_EQ(m.amb.shell.abertos, QStringList{caminho});
    EXPECT_TRUE(j->barraprogresso->isHidden());
    const QByteArray html = teste::lerArquivo(caminho);
    // Compares bytes, not text: the file is in windows-1252, where the capital A with acute accent
    // is the single byte C1. The title is in capitals and its apostrophe is escaped.
    EXPECT_TRUE(html.contains("<title>EXTRATO BANC\xc1RIO: CONTA D&#39;\xc1VILA</title>\r\n"));
    EXPECT_TRUE(html.contains("Papelaria &lt;Sul&gt;"));
    EXPECT_FALSE(html.contains("<Sul>"));
    EXPECT_FALSE(html.contains("<Centro>"));
    teste::compararGolden(html, u"extrato.html"_s, __FILE__);
}

TEST_F(ExtratoBancario, HtmlSemDespesasEGravacaoQueFalha)
{
    livro();
    // On 1 December the account has one receipt and one payable, but the payable is pending, so
    // the expenses list comes out empty.
    frmextrato *j = visualizar(Avila, {2026, 12, 1}, {2026, 12, 1});
    ASSERT_NE(j, nullptr);
    ASSERT_EQ(j->lstpagar->numLinhas(), 0);
    const QString caminho = m.amb.arquivo(u"vazio.html"_s);
    msg.responderArquivo(caminho);
    // No to opening the file; the last line of the test relies on it when it expects that nothing
    // was opened.
    msg.responder(Resposta::Nao);
    j->cmdhtml->click();
    const QByteArray html = teste::lerArquivo(caminho);
    // With no rows the heading of the expenses is followed directly by that of the receipts,
    // without an empty table between them.
    EXPECT_TRUE(html.contains("<b>Despesas:</b><br>\r\n<br><br><b>Receitas:</b><br>\r\n<table"));
    // With no maker's address (the default) no empty link; the character set declared, the
    // document closed.
    EXPECT_FALSE(html.contains("<a "));
    EXPECT_TRUE(html.startsWith("<html>\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n<title>"));
    EXPECT_TRUE(html.endsWith("</center></font></p>\r\n</body></html>\r\n")) << html.right(200).toStdString();

    // Cancelled: nothing written, nothing asked.
    msg.limpar();
    // An empty path is what a cancelled dialog returns. The one message counted afterwards is the
    // dialog itself.
    msg.responderArquivo(QString());
    j->cmdhtml->click();
    EXPECT_EQ(msg.vistas().size(), 1);

    // A file that cannot be written is reported and never called saved.
    msg.limpar();
    // The folder does not exist, and the export must report that, not create it.
    msg.responderArquivo(m.amb.arquivo(u"nao/existe/extrato.html"_s));
    j->cmdhtml->click();
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_EQ(msg.vistas()[1].titulo, u"Erro"_s);
    EXPECT_FALSE(msg.vistas()[1].texto.contains(u"salvos com sucesso"_s));
    EXPECT_FALSE(QDir(m.amb.arquivo(u"nao"_s)).exists());
    EXPECT_TRUE(m.amb.shell.abertos.isEmpty());
}

/// The printed texts of one document, page by page.
std::map<int, QStringList> porPagina(const DocumentoImpresso &doc)
{
    // The map keeps the pages in ascending order, so begin() and rbegin() give the first and last
    // page. A page on which no text was printed has no entry.
    std::map<int, QStringList> paginas;
    for (const OperacaoImpressa &op : doc)
        if (op.tipo == OperacaoImpressa::Tipo::Texto)
            paginas[op.pagina] << op.texto;
    return paginas;
}

// Thirty long payables force a page break, and one receipt follows on a page of its own. The
// checks then look at the repeated header, the texts of one row, the bottom margin and the closing
// footer.
TEST_F(ExtratoBancario, ImpressaoRepeteOCabecalhoEmCadaPagina)
{
    m.conta(Avila);
    // One entry a day, with the day padded to two digits because dates are stored as text: 1
    // becomes 2026/12/01.
    for (int i = 1; i <= 30; ++i)
        m.lancamento({.data = QStringLiteral("2026/12/%1").arg(i, 2, 10, QLatin1Char('0')), .origem = Avila,
                      .valor = u"1,00"_s, .descricao = QStringLiteral("despesa %1").arg(i),
                      .documento = u"  D1  "_s, .parte = u"Fornecedor X"_s, .informacoes = QStringLiteral("info %1 ").arg(i)});
    m.lancamento({.tabela = u"receber"_s, .data = u"2026/12/02"_s, .origem = Avila, .valor = u"3,50"_s,
                  .descricao = u"receita única"_s, .parte = u"Cliente Y"_s});
    frmextrato *j = visualizar(Avila, {2026, 12, 1}, {2026, 12, 31});
    ASSERT_NE(j, nullptr);
    j->cmdImprimir->click();
    teste::processar();
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
    ASSERT_EQ(ctx.impressao.documentos().size(), 1);
    const DocumentoImpresso doc = ctx.impressao.documentos()[0];
    // The document has to be ended, not merely filled.
    EXPECT_EQ(doc.last().tipo, OperacaoImpressa::Tipo::FimDocumento);

    const auto paginas = porPagina(doc);
    ASSERT_GE(paginas.size(), 3u);  // the payables need more than one page, the receivables start a new one
    const QString titulo = j->windowTitle();
    // Counts the pages independently of the recorder's keys, so the printed numbers must run from
    // 1 without a gap.
    int n = 0;
    for (const auto &[pagina, textos] : paginas) {
        SCOPED_TRACE(pagina);
        ++n;
        EXPECT_TRUE(textos.contains(titulo));
        EXPECT_TRUE(textos.contains(u"Período filtrado: Entre 01/12/2026 e 31/12/2026 - Período de 30 dias"_s));
        EXPECT_TRUE(textos.contains(QStringLiteral("FINVORA     -    PÁGINA: %1").arg(n)));
        EXPECT_TRUE(textos.contains(u"DATA"_s));
    }
    const QStringList &ultima = paginas.rbegin()->second;
    EXPECT_TRUE(ultima.contains(u"CLIENTE"_s));
    EXPECT_TRUE(ultima.contains(u"receita única"_s));
    EXPECT_TRUE(paginas.begin()->second.contains(u"FORNECEDOR"_s));

    // The first row block, its texts trimmed, at its print columns.
    const QStringList &primeira = paginas.begin()->second;
    // Looks for a text that is exactly this date. The period in the header contains it too, but as
    // part of a longer text, so the first match is the first row.
    const qsizetype i = primeira.indexOf(u"01/12/2026"_s);
    ASSERT_GE(i, 0);
    // Nine texts in printing order. "  D1  " is printed as "D1" and "info 1 " loses its final
    // blank. No due date was given to these entries, and the entry date appears in its place.
    EXPECT_EQ(primeira.mid(i, 9),
              (QStringList{u"01/12/2026"_s, u"despesa 1"_s, u"D1"_s, u"Fornecedor X"_s, u"Vencimento: 01/12/2026"_s,
                           u"Valor: R$ 1,00"_s, u"Conta origem: "_s + Avila, u"Estatus: Concluído"_s,
                           u"Informações Adicionais: info 1"_s}));

    // Nothing but the page-number line comes below the bottom limit; the footer closes the document.
    const double limite = ctx.impressao.alturaGravador() - 1000;
    for (const OperacaoImpressa &op : doc)
        if (op.tipo == OperacaoImpressa::Tipo::Texto && !op.texto.contains(u"PÁGINA"_s)) {
            EXPECT_LT(op.y, limite) << op.texto.toStdString();
        }
    QStringList textos;
    for (const OperacaoImpressa &op : doc)
        if (op.tipo == OperacaoImpressa::Tipo::Texto)
            textos << op.texto;
    ASSERT_GE(textos.size(), 3);  // the footer's empty line prints nothing
    // The footer is the last three texts: time of printing, name and slogan. Just the beginning is
    // compared here because the time of day follows.
    EXPECT_TRUE(textos[textos.size() - 3].startsWith(u"Gerado quinta-feira, 17 de dezembro de 2026 às "_s));
    EXPECT_EQ(textos[textos.size() - 2], opcoes::Nome.ler(ctx.config));
    EXPECT_EQ(textos.last(), opcoes::Slogan.ler(ctx.config));
    // The selection ends on the last row of each list: index 29 of the thirty payables and index 0
    // of the single receipt.
    EXPECT_EQ(j->lstpagar->linhaSelecionada(), 29);
    EXPECT_EQ(j->lstreceber->linhaSelecionada(), 0);
}

// An empty payables list still takes up page 1 with its header, so the receipts begin on page 2.
// The second half repeats the command without a printer.
TEST_F(ExtratoBancario, ImpressaoSemDespesasESemImpressora)
{
    livro();
    frmextrato *j = visualizar(Avila, {2026, 12, 1}, {2026, 12, 1});
    ASSERT_NE(j, nullptr);
    j->cmdImprimir->click();
    ASSERT_EQ(ctx.impressao.documentos().size(), 1);
    const auto paginas = porPagina(ctx.impressao.documentos()[0]);
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_FALSE(paginas.at(1).contains(u"01/12/2026"_s));  // the payables header alone
    EXPECT_TRUE(paginas.at(2).contains(u"dolar"_s));

    ctx.impressao.simularImpressora(false);
    j->cmdImprimir->click();
    teste::processar();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, Interacao::textoErroImpressao());
    EXPECT_EQ(msg.vistas()[0].titulo, u"Erro"_s);
    // Still the one document from the first printing: the failed attempt must not leave a partial
    // one behind, nor its progress window open.
    EXPECT_EQ(ctx.impressao.documentos().size(), 1);
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
}

TEST_F(ExtratoBancario, ComandosAbremAsJanelas)
{
    // Makes the two windows available as commands under their names; without it the lookups below
    // would find nothing to run.
    registrarExtrato(ctx);
    for (const char16_t *nome : {u"frmconfextrato", u"frmrelacaodesluc"})
        EXPECT_TRUE(ctx.servicos.disponivel(QString::fromUtf16(nome)));
    ctx.servicos.executar(u"frmconfextrato"_s);
    ASSERT_NE(ctx.achar<frmconfextrato>(), nullptr);
    EXPECT_TRUE(ctx.achar<frmconfextrato>()->isVisible());
    ctx.servicos.executar(u"frmrelacaodesluc"_s);
    ASSERT_NE(ctx.achar<frmrelacaodesluc>(), nullptr);
    EXPECT_TRUE(ctx.achar<frmrelacaodesluc>()->isVisible());
    EXPECT_TRUE(msg.vistas().isEmpty());
}

TEST(TextoPeriodoExtrato, DiasEntreAsDatas)
{
    EXPECT_EQ(textoPeriodoExtrato({2026, 1, 1}, {2026, 1, 31}), u"Entre 01/01/2026 e 31/01/2026 - Período de 30 dias"_s);
    // Crosses the end of February in a leap year: from the 28th to the 29th and on to 1 March
    // makes 2 days, where an ordinary year would give 1.
    EXPECT_EQ(textoPeriodoExtrato({2024, 2, 28}, {2024, 3, 1}), u"Entre 28/02/2024 e 01/03/2024 - Período de 2 dias"_s);
}

} // namespace
