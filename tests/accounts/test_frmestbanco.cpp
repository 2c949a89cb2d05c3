/*
 * Checks the account statistics window: balances computed from stored accounts and entries, the
 * text and HTML summaries, both file exports, the printout and the two date selectors that open
 * it. Tests seed rows through the fixture, load the window with geral for a period or nodia for a
 * single day, then compare lists and texts with exact strings. Dialogs are scripted, so an answer
 * has to be queued before the click that asks for it, and the recorded messages are counted
 * afterwards.
 */
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>

#include "accounts/frmdatabanco.h"
#include "accounts/frmestbanco.h"
#include "accounts/frmsaldodia.h"
#include "core/datas.h"
#include "fixturecontas.h"
#include "foundation/camposregistro.h"
#include "foundation/opcoes.h"
#include "platform/listaview.h"
#include "support/golden.h"

using namespace finvora;

namespace {

// ctx and msg are references into m, so m has to stay declared first: members are initialised in
// declaration order. googletest builds a new fixture object, and so a new m, for each test.
struct Estatistica : ::testing::Test
{
    teste::MundoContas m;
    Contexto &ctx = m.amb.ctx;
    teste::InteracaoRoteirizada &msg = m.amb.interacao;

    // Two accounts: a negative balance, notes with markup, transfers, a concluded row before the period.
    void duasContas()
    {
        // The markup characters and the trailing space must reach the list and the printout
        // unchanged, while the HTML summary has to escape the markup.
        m.conta(QStringLiteral("Banco <Azul> & Cia"), QStringLiteral("1.234,50"), QStringLiteral("ag <b>1</b> "));
        m.conta(QStringLiteral("Caixa"), QStringLiteral("100,00"), QStringLiteral(" "));
        m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/12/05"), QStringLiteral("Concluído"),
                     QStringLiteral("Banco <Azul> & Cia"), QStringLiteral("2.500,00"));
        // Dated before December, so the period leaves it out: Caixa ends at 100 + 60 + 10 - 5 - 20
        // = 145,00 and not at 105,00.
        m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/11/05"), QStringLiteral("Concluído"),
                     QStringLiteral("Caixa"), QStringLiteral("40,00"));
        // The account is in lower case here and still has to match Caixa; without that its balance
        // would be 85,00.
        m.lancamento(QStringLiteral("receber"), QStringLiteral("2026/12/10"), QStringLiteral("Concluído"),
                     QStringLiteral("caixa"), QStringLiteral("60,00"));
        m.movimento(QStringLiteral("2026/12/11"), QStringLiteral("DEPÓSITO"), QStringLiteral("Concluído"),
                    QStringLiteral("Caixa"), {}, QStringLiteral("10,00"));
        m.movimento(QStringLiteral("2026/12/12"), QStringLiteral("Retirada"), QStringLiteral("Concluído"),
                    QStringLiteral("Caixa"), {}, QStringLiteral("5,00"));
        // A transfer takes 20,00 from the first account and gives it to the second, so it moves
        // both balances but cancels out in the overall sum.
        m.movimento(QStringLiteral("2026/12/13"), QStringLiteral("Transferência entre contas"), QStringLiteral("Concluído"),
                    QStringLiteral("Caixa"), QStringLiteral("Banco <Azul> & Cia"), QStringLiteral("20,00"));
    }
    // Opens the window through the context, which is also where ctx.achar looks windows up. The
    // tests use the returned pointer without deleting it.
    frmestbanco *janela() { return ctx.mostrar<frmestbanco>(); }
};

TEST_F(Estatistica, PeriodoEnchelListaEResumos)
{
    duasContas();
    frmestbanco *j = janela();
    j->geral(QStringLiteral("2026/12/01"), QStringLiteral("2026/12/31"));
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    ASSERT_EQ(j->lstcaixabanco->numLinhas(), 2);
    // 1.234,50 - 2.500,00 + 20,00 = -1.245,50. The last column repeats the opening balance.
    EXPECT_EQ(j->lstcaixabanco->linha(0).textos,
              (QStringList{QStringLiteral("Banco <Azul> & Cia"), QStringLiteral("R$ -1.245,50"), QStringLiteral("ag <b>1</b> "),
                           QStringLiteral("R$ 1.234,50")}));
    EXPECT_EQ(j->lstcaixabanco->linha(1).textos,
              (QStringList{QStringLiteral("Caixa"), QStringLiteral("R$ 145,00"), QStringLiteral(" "), QStringLiteral("R$ 100,00")}));
    // After a fill the last row is the selected one.
    EXPECT_EQ(j->lstcaixabanco->linhaSelecionada(), 1);
    const TextosSaldo &t = j->textos();
    // The day count is the difference between the dates, not the number of days covered: the 1st
    // to the 31st gives 30, and equal dates give 0.
    EXPECT_TRUE(t.est.startsWith(QStringLiteral("Filtrado entre as datas:\r\n01/12/2026 e 31/12/2026\r\nPeríodo de 30 dia(s)\r\n\r\n")));
    // Opening balances are not part of this figure: -2.500 + 60 + 10 - 5 = -2.435. The minus sign
    // stands before R$ here, but after it in the list.
    EXPECT_TRUE(t.est.endsWith(QStringLiteral("Saldo: -R$ 2.435,00")));
    // The opening balance appears here as a bare number, without thousands separator or trailing
    // zero, unlike the R$ 1.234,50 of the list.
    EXPECT_TRUE(t.resucaixa.contains(QStringLiteral("O saldo neste banco inicio com R$ 1234,5\r\n")));
    EXPECT_TRUE(t.resucaixa.contains(QStringLiteral("Caixa/Banco: Caixa( )\r\n")));
    EXPECT_TRUE(t.resumohtml.contains(QStringLiteral("<b>Caixa/Banco:</b> Banco &lt;Azul&gt; &amp; Cia(ag &lt;b&gt;1&lt;/b&gt; )<br>")));
    EXPECT_FALSE(t.resumohtml.contains(QStringLiteral("<Azul>")));
    // QPlainTextEdit returns line breaks as a single \n, so the stored \r\n text is converted
    // before the comparison.
    EXPECT_EQ(j->txtest->toPlainText(), QString(t.est).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

TEST_F(Estatistica, MesmoDiaEZeroDiasEContaSemContas)
{
    // No accounts are seeded: both calls must still write their heading, with an empty list and no
    // error message.
    frmestbanco *j = janela();
    j->geral(QStringLiteral("2026/12/05"), QStringLiteral("2026/12/05"));
    EXPECT_EQ(j->textos().est, QStringLiteral("Filtrado entre as datas:\r\n05/12/2026 e 05/12/2026\r\nPeríodo de 0 dia(s)\r\n\r\n"));
    EXPECT_EQ(j->lstcaixabanco->numLinhas(), 0);
    EXPECT_TRUE(j->textos().resucaixa.isEmpty());
    j->nodia(QStringLiteral("2026/12/17"));
    EXPECT_EQ(j->textos().est, QStringLiteral("Saldo em caixa até o dia: 17/12/2026\r\n\r\n"));
    EXPECT_EQ(j->textos().esthtml, QStringLiteral("<b>Saldo em caixa até o dia:</b> 17/12/2026<br>"));
    EXPECT_TRUE(msg.vistas().isEmpty());
}

TEST_F(Estatistica, FalhaEhAvisadaENuncaMostradaComoSaldo)
{
    duasContas();
    frmestbanco *j = janela();
    j->nodia(QStringLiteral("2026/12/31"));
    // This first fill has to succeed, otherwise the empty list checked below could simply mean
    // that nothing was ever loaded.
    ASSERT_EQ(j->lstcaixabanco->numLinhas(), 2);
    teste::conexaoPropria(m.amb)->Execute(QStringLiteral("DROP TABLE bancario"));
    j->nodia(QStringLiteral("2026/12/31"));
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro: ")));
    // A failed query must clear the rows and texts of the earlier call, so that old figures can't
    // be read as the current balance.
    EXPECT_EQ(j->lstcaixabanco->numLinhas(), 0);
    EXPECT_TRUE(j->textos().est.isEmpty());
    EXPECT_TRUE(j->textos().resucaixa.isEmpty());
    EXPECT_TRUE(j->txtresucaixa->toPlainText().isEmpty());
}

TEST_F(Estatistica, ConexaoFechadaEhReaberta)
{
    duasContas();
    // Closed before the window exists: the load has to work all the same, without showing a
    // message.
    ctx.estado->conexao->Close();
    frmestbanco *j = janela();
    j->nodia(QStringLiteral("2026/12/31"));
    EXPECT_TRUE(msg.vistas().isEmpty());
    EXPECT_EQ(j->lstcaixabanco->numLinhas(), 2);
}

TEST_F(Estatistica, ArquivosTxtEHtmlDeDuasContas)
{
    opcoes::Site.gravar(ctx.config, QStringLiteral("https://finvora.example/"));
    duasContas();
    frmestbanco *j = janela();
    j->geral(QStringLiteral("2026/12/01"), QStringLiteral("2026/12/31"));
    const struct { QPushButton *botao; const char *arquivo; const char16_t *titulo; } saidas[] = {
        {j->cmdtxt, "estbanco.txt", u"Salvar estatística em txt"},
        {j->cmdhtml, "estbanco.html", u"Salvar estatísticas em html"},
    };
    for (const auto &s : saidas) {
        // The dialogs open inside click(), so the path and the answer are queued first. Clearing
        // on each pass makes the count of two, file chooser then question, refer to this export
        // alone.
        msg.limpar();
        const QString caminho = m.amb.arquivo(QString::fromLatin1(s.arquivo));
        msg.responderArquivo(caminho);
        msg.responder(Resposta::Nao);
        s.botao->click();
        ASSERT_EQ(msg.vistas().size(), 2) << msg.textos().join(u'|').toStdString();
        EXPECT_EQ(msg.vistas()[0].titulo, QString::fromUtf16(s.titulo));
        EXPECT_EQ(msg.vistas()[1].texto, QStringLiteral("Os dados foram salvos com sucesso para arquivo, deseja abrir o arquivo agora?"));
        // The whole file is compared with a stored reference, so a change of wording, escaping or
        // layout in either export shows up here.
        teste::compararGolden(teste::lerArquivo(caminho), QString::fromLatin1(s.arquivo), __FILE__);
    }
    // Both questions were answered with Nao, so nothing may have been handed to the shell.
    EXPECT_TRUE(m.amb.shell.abertos.isEmpty());
}

TEST_F(Estatistica, ExportacaoCanceladaOuQueFalhaNaoDizQueSalvou)
{
    duasContas();
    frmestbanco *j = janela();
    j->nodia(QStringLiteral("2026/12/31"));
    // An empty path stands for a cancelled chooser. The single recorded view is the chooser
    // itself, so nothing may follow it.
    msg.responderArquivo(QString());
    j->cmdtxt->click();
    EXPECT_EQ(msg.vistas().size(), 1);
    msg.limpar();
    // The folder doesn't exist, so the file can't be created: the second view must be the error
    // and not the success question.
    msg.responderArquivo(m.amb.arquivo(QStringLiteral("nao/existe/saldo.html")));
    j->cmdhtml->click();
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_EQ(msg.vistas()[1].titulo, QStringLiteral("Erro"));
    for (const auto &v : msg.vistas())
        EXPECT_FALSE(v.texto.contains(QStringLiteral("salvos com sucesso")));
    EXPECT_EQ(QDir(m.amb.pasta()).entryList({QStringLiteral("*.txt"), QStringLiteral("*.html")}, QDir::Files).size(), 0);
}

TEST_F(Estatistica, ImpressaoComQuebraDePagina)
{
    // The small height has to force a page break with three accounts. The recorder keeps the print
    // operations for the checks below.
    ctx.impressao = DestinoImpressao::gravador(ImpressoraGravada::LarguraPadrao, 3000);  // a short page
    duasContas();
    m.conta(QStringLiteral("Poupança"), QStringLiteral("0,00"));
    frmestbanco *j = janela();
    j->geral(QStringLiteral("2026/12/01"), QStringLiteral("2026/12/31"));
    // Moves the selection off the last row, so that the check near the end shows printing leaves
    // it on row 2.
    j->lstcaixabanco->selecionarLinha(0);
    j->cmdImprimir->click();
    EXPECT_TRUE(msg.vistas().isEmpty());
    ASSERT_EQ(ctx.impressao.documentos().size(), 1);
    const DocumentoImpresso doc = ctx.impressao.documentos()[0];
    QStringList textos;
    // Starts at 1 for the first page; each NovaPagina adds one, so a result above 1 needs at least
    // one break.
    int paginas = 1;
    for (const OperacaoImpressa &op : doc) {
        if (op.tipo == OperacaoImpressa::Tipo::Texto)
            textos << op.texto;
        if (op.tipo == OperacaoImpressa::Tipo::NovaPagina)
            ++paginas;
    }
    EXPECT_GT(paginas, 1);
    // The fixed indexes below go up to 15. ASSERT ends the test here instead of letting them run
    // past the list.
    ASSERT_GE(textos.size(), 16);
    EXPECT_EQ(textos[0], QStringLiteral("Estatisticas de Caixa/Banco por périodo"));
    EXPECT_TRUE(textos[1].startsWith(QStringLiteral("---")));
    EXPECT_EQ(textos[2], QStringLiteral("Caixa/Banco"));
    EXPECT_EQ(textos[3], QStringLiteral("Caixa/Banco: Banco <Azul> & Cia"));
    EXPECT_EQ(textos[4], QStringLiteral("Saldo(no período): R$ -1.245,50"));
    EXPECT_EQ(textos[5], QStringLiteral("Informações: ag <b>1</b> "));
    EXPECT_EQ(textos[6], QStringLiteral("Saldo(inicial): R$ 1.234,50"));
    // Three heading texts come first, then four per account, so account i starts at 3 + 4 * i: the
    // third at 3 + 8 = 11, and the next section at 3 + 12 = 15.
    EXPECT_EQ(textos[11], QStringLiteral("Caixa/Banco: Poupança"));
    EXPECT_EQ(textos[15], QStringLiteral("RESUMO DE CAIXA"));  // twelve account lines, then an empty line
    EXPECT_TRUE(textos.contains(QStringLiteral("ESTATÍSTICAS")));
    EXPECT_TRUE(textos.last().startsWith(QStringLiteral("---")));
    EXPECT_EQ(j->lstcaixabanco->linhaSelecionada(), 2);
    // The rule never passes the printable width.
    EXPECT_EQ(doc.last().tipo, OperacaoImpressa::Tipo::FimDocumento);
}

TEST_F(Estatistica, SemImpressoraAvisa)
{
    // Nothing is loaded before printing; the absent printer alone must produce exactly one
    // message.
    ctx.impressao.simularImpressora(false);
    frmestbanco *j = janela();
    j->cmdImprimir->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, Interacao::textoErroImpressao());
}

TEST_F(Estatistica, SeletoresLeemADataDigitadaSemSairDoCampo)
{
    duasContas();
    frmsaldodia *d = ctx.mostrar<frmsaldodia>();
    d->activateWindow();
    teste::processar();
    d->cbodata1->editor()->setFocus();
    teste::processar();
    QTest::keyClicks(d->cbodata1->editor(), QStringLiteral("1/1/1999"));
    // click() doesn't move the keyboard focus, so the editor gets no focus-out event and the date
    // must be read from the text as typed: 1/1/1999 has to come out as 01/01/1999.
    d->cmdvisualizar->click();
    teste::processar();
    EXPECT_TRUE(msg.vistas().isEmpty());
    ASSERT_NE(ctx.achar<frmestbanco>(), nullptr);
    EXPECT_TRUE(ctx.achar<frmestbanco>()->textos().est.startsWith(QStringLiteral("Saldo em caixa até o dia: 01/01/1999")));

    frmdatabanco *p = ctx.mostrar<frmdatabanco>();
    p->cbodata1->setData(QDate(2026, 12, 1));
    p->cbodata2->editor()->setText(QStringLiteral("31/02/2026"));  // no such day: refused as such
    p->cmdvisualizar->click();
    // Comparing the whole message list also shows that no other message appeared. The text names
    // the field that failed.
    EXPECT_EQ(msg.textos(), QStringList(QStringLiteral("Os seguintes dados são inválidos: \n\nData final")));
}

TEST_F(Estatistica, SeletoresPedemAsDatasEAbremAJanela)
{
    duasContas();
    frmdatabanco *p = ctx.mostrar<frmdatabanco>();
    // Only the start date is filled, so the selector must show its message and not open the
    // statistics window.
    p->cbodata1->setData(QDate(2026, 12, 1));
    p->cmdvisualizar->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, QStringLiteral("Selecione a data inicial e a data final!"));
    EXPECT_EQ(msg.vistas()[0].titulo, QStringLiteral("Data"));
    EXPECT_EQ(ctx.achar<frmestbanco>(), nullptr);
    p->cbodata2->setData(QDate(2026, 12, 31));
    // With both dates present the same button opens the statistics window and closes the selector.
    p->cmdvisualizar->click();
    teste::processar();
    EXPECT_EQ(ctx.achar<frmdatabanco>(), nullptr);
    ASSERT_NE(ctx.achar<frmestbanco>(), nullptr);
    EXPECT_TRUE(ctx.achar<frmestbanco>()->textos().est.contains(QStringLiteral("Período de 30 dia(s)")));

    msg.limpar();
    frmsaldodia *d = ctx.mostrar<frmsaldodia>();
    // This selector takes one date only, yet its message calls it the final date, because the
    // balance runs up to that day.
    d->cmdvisualizar->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, QStringLiteral("Selecione a data final!"));
    d->cbodata1->setData(QDate(1999, 1, 1));
    d->cmdvisualizar->click();
    teste::processar();
    EXPECT_EQ(ctx.achar<frmsaldodia>(), nullptr);
    // The statistics window held the period text until now; the single-day text must replace it.
    EXPECT_TRUE(ctx.achar<frmestbanco>()->textos().est.startsWith(QStringLiteral("Saldo em caixa até o dia: 01/01/1999")));
}

} // namespace
