/*
 * Tests the centre report and the chart-of-accounts statistics for the cost side (Lado::Pagar) and
 * the profit side (Lado::Receber). The report tests store entries, open the filter window through
 * its command, fill the panel of one side, click its report button and then read the list,
 * subtitle and totals of the report window. The statistics tests call estplano, directly or
 * through a command, and read the list it fills. Messages are collected in msg, so tests count
 * them and clear them between steps.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "centres/comandoscentro.h"
#include "centres/estplano.h"
#include "centres/frmconfrelatorio2.h"
#include "foundation/camposregistro.h"
#include "foundation/frmrelatorio.h"
#include "mundocentros.h"
#include "statistics/frmestforncli.h"

using namespace finvora;

namespace {

class RelatorioCentro : public teste::MundoCentros
{
protected:
    // The commands must be registered before abrir() runs one. EstPlano has no such step, so its
    // tests register them where they go through a command.
    void SetUp() override { registrarCentros(ctx); }

    QString comando() const
    {
        return custo() ? QStringLiteral("frmconfrelatorio2/centrocusto") : QStringLiteral("frmconfrelatorio2/centrolucro");
    }
    // Runs the side's command and then looks the window up by type, so the result is null when no
    // window opened. After a successful report it gives a new window, since the report unloads the
    // old one.
    frmconfrelatorio2 *abrir()
    {
        ctx.servicos.executar(comando());
        return ctx.achar<frmconfrelatorio2>();
    }
    // Of the three "Aluguel" rows, the first falls in March by both dates, the second only by due
    // date, the third only by registration date. "aluguel" with status "pendente" tries letter
    // case in both fields, "Aluguel_2" must not pass for "Aluguel", and the row in the other
    // side's table must stay out.
    void fixture()
    {
        centro(QStringLiteral("Aluguel"));
        centro(QStringLiteral("Energia"));
        entrada(tabela(), QStringLiteral("Aluguel"), QStringLiteral("1.000,00"), QStringLiteral("Pendente"), QStringLiteral("2024/03/01"), QStringLiteral("2024/03/10"));
        entrada(tabela(), QStringLiteral("Aluguel"), QStringLiteral("250,50"), QStringLiteral("Concluído"), QStringLiteral("2024/02/25"), QStringLiteral("2024/03/05"));
        entrada(tabela(), QStringLiteral("Aluguel"), QStringLiteral("99,99"), QStringLiteral("Pago"), QStringLiteral("2024/03/31"), QStringLiteral("2024/04/10"));
        entrada(tabela(), QStringLiteral("aluguel"), QStringLiteral("10,00"), QStringLiteral("pendente"), QStringLiteral("2024/03/15"), QStringLiteral("2024/03/20"));
        entrada(tabela(), QStringLiteral("Aluguel_2"), QStringLiteral("5,00"), QStringLiteral("Pendente"), QStringLiteral("2024/03/02"), QStringLiteral("2024/03/02"));
        entrada(tabelaOutra(), QStringLiteral("Aluguel"), QStringLiteral("7,00"), QStringLiteral("Pendente"), QStringLiteral("2024/03/02"), QStringLiteral("2024/03/02"));
    }
    const frmconfrelatorio2::Painel &painel(frmconfrelatorio2 *j) const { return j->painel(lado()); }
    // Fills the filter without clicking. findText() gives -1 for a name that is not in the combo,
    // which leaves no centre selected, so the name has to be listed already.
    void escolher(frmconfrelatorio2 *j, QDate d1, QDate d2, const QString &centroNome, bool porVencimento = false)
    {
        const auto &p = painel(j);
        p.cbodata1->setData(d1);
        p.cbodata2->setData(d2);
        p.cbocentro->setCurrentIndex(p.cbocentro->findText(centroNome));
        (porVencimento ? p.optvenc : p.optdata)->setChecked(true);
    }
    QString linhaTotais(const char *total, const char *pago, const char *pendente) const
    {
        return (custo() ? QStringLiteral("Total de despesas: R$ ") : QStringLiteral("Total de receitas: R$ ")) + QString::fromUtf8(total)
            + (custo() ? QStringLiteral(" - Total pago: R$ ") : QStringLiteral(" - Total recebido: R$ ")) + QString::fromUtf8(pago)
            + QStringLiteral(" - Total pendente: R$ ") + QString::fromUtf8(pendente);
    }
    ListaView *listaDoLado(frmrelatorio *r) const { return custo() ? r->lstpagar : r->lstreceber; }
};

TEST_P(RelatorioCentro, PorDataDeCadastroEPorVencimento)
{
    fixture();
    frmconfrelatorio2 *j = abrir();
    ASSERT_NE(j, nullptr);
    const auto &p = painel(j);
    EXPECT_TRUE(p.cbodata1->texto().isEmpty());
    EXPECT_TRUE(p.cbodata2->texto().isEmpty());
    EXPECT_EQ(p.cbocentro->count(), 2);
    EXPECT_EQ(p.cbocentro->currentText(), QStringLiteral("Energia"));  // the last centre
    EXPECT_EQ(j->windowTitle(), custo() ? QStringLiteral("Relatório de centro de custo") : QStringLiteral("Relatório de centro de lucro"));

    escolher(j, QDate(2024, 3, 1), QDate(2024, 3, 31), QStringLiteral("Aluguel"));
    p.cmdrelatorio->click();
    teste::processar();
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    EXPECT_EQ(ctx.achar<frmconfrelatorio2>(), nullptr);  // unloaded after the report
    frmrelatorio *r = ctx.achar<frmrelatorio>();
    ASSERT_NE(r, nullptr);
    ListaView *l = listaDoLado(r);
    EXPECT_FALSE(l->isHidden());
    EXPECT_EQ(r->lbltipo->text(), custo() ? QStringLiteral("CENTRO DE CUSTO") : QStringLiteral("CENTRO DE LUCRO"));
    // The period is the difference between the dates, 31 - 1 = 30, although both end days are
    // included: the rows of 01/03 and 31/03 are listed.
    EXPECT_EQ(r->lblsubtitulo->text(), QStringLiteral("Relatório gerado entre as datas de 01/03/2024 e 31/03/2024 - Período de 30 dias."));
    ASSERT_EQ(l->numLinhas(), 3);
    EXPECT_EQ(l->linha(0).textos, (QStringList{QStringLiteral("01/03/2024"), QStringLiteral("Aluguel "), QStringLiteral("NF 1  "),
                                               QStringLiteral("Fulano  "), QStringLiteral("10/03/2024 "), QStringLiteral("R$ 1.000,00 "),
                                               QStringLiteral("Pendente "), QStringLiteral("Caixa "), QStringLiteral("obs  ")}));
    EXPECT_EQ(l->texto(1, 0), QStringLiteral("31/03/2024"));  // in the order the entries were stored
    EXPECT_EQ(l->texto(2, 0), QStringLiteral("15/03/2024"));
    EXPECT_EQ(l->texto(2, 1), QStringLiteral("aluguel "));
    // The total is 1.000,00 + 99,99 + 10,00 = 1.109,99. The status is compared with its case, so
    // the row marked "pendente" is not pending and joins the "Pago" row: 99,99 + 10,00 = 109,99.
    EXPECT_EQ(r->lblgeral->text(), QStringLiteral("Total de cadastros no período: 3 (entre 01/03/2024 e 31/03/2024)\n")
                                       + linhaTotais("1.109,99", "109,99", "1.000,00"));

    // By due date.
    j = abrir();
    // p still refers to the panel of the window that the first report unloaded, so it must not be
    // used from here on; the panel is fetched again from the new window.
    escolher(j, QDate(2024, 3, 1), QDate(2024, 3, 31), QStringLiteral("Aluguel"), true);
    painel(j).cmdrelatorio->click();
    teste::processar();
    // l and r come from the first report. The report window is reused and its list refilled; a
    // list that was appended to would hold 6 rows.
    ASSERT_EQ(l->numLinhas(), 3);
    // Column 0 still shows the registration date while the due date filters. The row of 25/02
    // enters because it is due on 05/03, and the one of 31/03 drops out because it is due on
    // 10/04.
    EXPECT_EQ(textos(l), (QStringList{QStringLiteral("01/03/2024"), QStringLiteral("25/02/2024"), QStringLiteral("15/03/2024")}));
    EXPECT_EQ(r->lblsubtitulo->text(), QStringLiteral("Relatório gerado entre os vencimentos de 01/03/2024 e 31/03/2024 - Período de 30 dias."));
    EXPECT_TRUE(r->lblgeral->text().endsWith(linhaTotais("1.260,50", "260,50", "1.000,00")));
}

// Takes the ways a click can fail one after another in the same window. msg is cleared before each
// further click, so a size of 1 belongs to that click alone.
TEST_P(RelatorioCentro, MensagensDeixamAJanelaAberta)
{
    fixture();
    frmconfrelatorio2 *j = abrir();
    const auto &p = painel(j);

    // No date (and no centre): the dates come first.
    p.cbocentro->setCurrentIndex(-1);
    p.cbocentro->setEditText(QString());
    p.cmdrelatorio->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, QStringLiteral("As datas que deseja filtrar devem ser definidas!"));
    EXPECT_EQ(msg.vistas()[0].titulo, QStringLiteral("Erro"));

    // Dates but no centre.
    msg.limpar();
    p.cbodata1->setData(QDate(2024, 3, 1));
    p.cbodata2->setData(QDate(2024, 3, 31));
    p.cmdrelatorio->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, custo() ? QStringLiteral("O centro de custo deve ser selecionado!")
                                             : QStringLiteral("O centro de lucro deve ser selecionado!"));

    // Typing into the combo changes nothing.
    p.cbocentro->setCurrentIndex(p.cbocentro->findText(QStringLiteral("Aluguel")));
    p.cbocentro->setFocus();
    QTest::keyClicks(p.cbocentro, QStringLiteral("x"));
    EXPECT_EQ(p.cbocentro->currentText(), QStringLiteral("Aluguel"));

    // Reversed dates: nothing found.
    msg.limpar();
    // The period ends before it starts, so no date can fall in it. The dates are neither swapped
    // nor refused; the answer is the one for an empty period.
    escolher(j, QDate(2024, 3, 31), QDate(2024, 3, 1), QStringLiteral("Aluguel"));
    p.cmdrelatorio->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, QStringLiteral("A pesquisa não retornou resultados!"));
    EXPECT_EQ(msg.vistas()[0].titulo, QStringLiteral("Info"));
    EXPECT_NE(ctx.achar<frmconfrelatorio2>(), nullptr);
    EXPECT_EQ(ctx.achar<frmrelatorio>(), nullptr);

    // The table cannot be read: the error, not the empty result.
    msg.limpar();
    // Only the entries table goes. With the dates in order again and a centre chosen, the form's
    // own checks pass and the reading itself fails.
    conexao->Execute(QStringLiteral("DROP TABLE ") + tabela());
    escolher(j, QDate(2024, 3, 1), QDate(2024, 3, 31), QStringLiteral("Aluguel"));
    p.cmdrelatorio->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro: "))) << msg.vistas()[0].texto.toStdString();
    EXPECT_NE(ctx.achar<frmconfrelatorio2>(), nullptr);
}

// The report runs inside the click and lets events through while it writes, so a second click can
// arrive before the first report is done. It has to be ignored, or a report would start within a
// report.
TEST_P(RelatorioCentro, SegundoCliqueEnquantoEscreveEIgnorado)
{
    fixture();
    frmconfrelatorio2 *j = abrir();
    escolher(j, QDate(2024, 3, 1), QDate(2024, 3, 31), QStringLiteral("Aluguel"));
    int progressos = 0;
    QObject::connect(&amb.janelas, &Janelas::criada, &amb.janelas, [&progressos](QWidget *, const QByteArray &nome) {
        progressos += nome == "finvora::frmcarregando";
    });
    // A click that arrives while the rows are written (the progress window lets events run).
    QMetaObject::invokeMethod(painel(j).cmdrelatorio, "click", Qt::QueuedConnection);
    // The queued click waits until this direct click runs and its progress window processes
    // events, so it has to be posted first.
    painel(j).cmdrelatorio->click();
    teste::processar();
    EXPECT_EQ(progressos, 1);
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    ASSERT_NE(ctx.achar<frmrelatorio>(), nullptr);
    EXPECT_EQ(listaDoLado(ctx.achar<frmrelatorio>())->numLinhas(), 3);
}

// A period that starts and ends on the same day is valid: it covers that day, so the row of
// 01/03/2024 is found, while its counted length is 1 - 1 = 0 days.
TEST_P(RelatorioCentro, UmDiaSoEZeroDias)
{
    fixture();
    frmconfrelatorio2 *j = abrir();
    escolher(j, QDate(2024, 3, 1), QDate(2024, 3, 1), QStringLiteral("Aluguel"));
    painel(j).cmdrelatorio->click();
    teste::processar();
    frmrelatorio *r = ctx.achar<frmrelatorio>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(listaDoLado(r)->numLinhas(), 1);
    EXPECT_TRUE(r->lblsubtitulo->text().endsWith(QStringLiteral("Período de 0 dias.")));
    EXPECT_TRUE(r->lblgeral->text().startsWith(QStringLiteral("Total de cadastros no período: 1 (entre 01/03/2024 e 01/03/2024)")));
}

// A centre table that cannot be read does not stop the window from opening: its combo stays empty
// and the error is shown once.
TEST_P(RelatorioCentro, CentrosQueNaoSeLeemDeixamACaixaVaziaEMostramOErro)
{
    centro(QStringLiteral("Aluguel"));
    conexao->Execute(QStringLiteral("DROP TABLE ") + p().tabelaCentroTexto());
    ctx.estado->conexao->Close();  // the loader opens the connection itself
    frmconfrelatorio2 *j = abrir();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro: "))) << msg.vistas()[0].texto.toStdString();
    EXPECT_EQ(painel(j).cbocentro->count(), 0);
    EXPECT_TRUE(painel(j).cbocentro->currentText().isEmpty());
}

// Runs the opposite side's command while the window is open. The same window must be kept and its
// panel switched, so the panel of the side under test ends up hidden.
TEST_P(RelatorioCentro, UmPainelDeCadaVez)
{
    frmconfrelatorio2 *j = abrir();
    ctx.servicos.executar(custo() ? QStringLiteral("frmconfrelatorio2/centrolucro") : QStringLiteral("frmconfrelatorio2/centrocusto"));
    EXPECT_EQ(ctx.achar<frmconfrelatorio2>(), j);
    EXPECT_EQ(j->piccentrocusto->isHidden(), custo());
    EXPECT_EQ(j->piccentrolucro->isHidden(), !custo());
}

// A suite of its own, so that the instantiation per side does not cover it; its test goes through
// both sides itself and names the side in its calls.
class RelatorioNaJanela : public teste::MundoCentros
{
};

// Runs the profit report and then the cost report into one report window, where leftovers of the
// first would show in the list, the export title or the printout.
TEST_F(RelatorioNaJanela, DeCustoDepoisDeUmDeLucroSoMostraOSeu)
{
    registrarCentros(ctx);
    for (Lado l : {Lado::Pagar, Lado::Receber}) {
        centro(QStringLiteral("Aluguel"), l);
        entrada(perfil(l).tabelaTexto(), QStringLiteral("Aluguel"), QStringLiteral("1,00"), QStringLiteral("Pendente"));
    }
    frmrelatorio *r = ctx.mostrar<frmrelatorio>();
    r->setWindowTitle(QStringLiteral("Relatório de clientes"));
    for (const char *cmd : {"frmconfrelatorio2/centrolucro", "frmconfrelatorio2/centrocusto"}) {
        ctx.servicos.executar(QString::fromLatin1(cmd));
        frmconfrelatorio2 *j = ctx.achar<frmconfrelatorio2>();
        const Lado l = QByteArray(cmd).endsWith("custo") ? Lado::Pagar : Lado::Receber;
        const auto &p = j->painel(l);
        p.cbodata1->setData(QDate(2024, 1, 1));
        p.cbodata2->setData(QDate(2024, 12, 31));
        p.cmdrelatorio->click();
        teste::processar();
    }
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    EXPECT_EQ(r->listaAtiva(), r->lstpagar);
    EXPECT_TRUE(r->lstreceber->isHidden());
    EXPECT_EQ(r->lstreceber->numLinhas(), 0);
    EXPECT_EQ(r->tituloExportacao(), QStringLiteral("RELATÓRIO - CENTRO DE CUSTO"));

    ctx.impressao = DestinoImpressao::gravador();
    QTest::mouseClick(r->cmdImprimir, Qt::LeftButton);
    ASSERT_EQ(ctx.impressao.documentos().size(), 1);
    QStringList impressos;
    for (const OperacaoImpressa &op : ctx.impressao.documentos()[0])
        impressos << op.texto;
    // The printout is the cost report: its title, its party column and its rows only.
    EXPECT_TRUE(impressos.contains(QStringLiteral("CENTRO DE CUSTO")));
    EXPECT_TRUE(impressos.contains(QStringLiteral("Fornecedor")));
    EXPECT_FALSE(impressos.contains(QStringLiteral("Cliente")));
    // The cell text keeps its trailing blank. Each side stored one such row, so 2 here would mean
    // that the profit row was printed as well.
    EXPECT_EQ(impressos.count(QStringLiteral("Aluguel ")), 1);
    // All nine columns print, none dropped for want of room.
    ASSERT_EQ(r->lstpagar->numColunas(), 9);
    for (int c = 0; c < r->lstpagar->numColunas(); ++c)
        EXPECT_TRUE(impressos.contains(r->lstpagar->tituloColuna(c))) << r->lstpagar->tituloColuna(c).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lados, RelatorioCentro, ::testing::Values(Lado::Pagar, Lado::Receber), teste::nomeLado);

class EstPlano : public teste::MundoCentros
{
};

// The centres come out in the order they were stored, on both sides; the summary tab, in contrast,
// sorts cost centres by name.
TEST_P(EstPlano, FigurasPorCentroNaOrdemGravada)
{
    fixtureResumo();
    registrarCentros(ctx);
    ctx.servicos.executar(custo() ? QStringLiteral("estplanopagar") : QStringLiteral("estplanoreceber"));
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    frmestforncli *j = ctx.achar<frmestforncli>();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), custo() ? QStringLiteral("Estatística de plano de contas (contas a pagar)")
                                        : QStringLiteral("Estatística de plano de contas (contas a receber)"));
    EXPECT_EQ(j->listaAtiva(), j->lstplanos);
    // "10%" and "100" catch a name search that treats % as a wildcard: "10%" would then also take
    // in the entry of "100" and read 2 (R$ 30,00) instead of 1 (R$ 10,00).
    EXPECT_EQ(textos(j->lstplanos, 1),
              (QStringList{QStringLiteral("Aluguel"), QStringLiteral("Energia"), QStringLiteral("10%"), QStringLiteral("100")}));
    EXPECT_EQ(textos(j->lstplanos, 0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ((QStringList{j->lstplanos->texto(0, 2), j->lstplanos->texto(0, 3), j->lstplanos->texto(0, 4)}),
              (QStringList{QStringLiteral("2 (R$ 1.234,56)"), QStringLiteral("3 (R$ 150,00)"), QStringLiteral("5 (R$ 1.384,56)")}));
    EXPECT_EQ(j->lstplanos->texto(1, 4), QStringLiteral("0 (R$ 0,00)"));
    EXPECT_EQ(j->lstplanos->texto(2, 2), QStringLiteral("1 (R$ 10,00)"));
    EXPECT_EQ(j->lstplanos->texto(3, 2), QStringLiteral("1 (R$ 20,00)"));
    // The line adds up all centres: 1.384,56 + 10,00 + 20,00 = 1.414,56, with 1.234,56 + 10,00 +
    // 20,00 = 1.264,56 pending. On the profit side this window writes "receita", where the centre
    // report writes "receitas".
    EXPECT_EQ(j->lblgeral->text(), (custo() ? QStringLiteral("Total de despesas: R$ ") : QStringLiteral("Total de receita: R$ "))
                                       + QStringLiteral("1.414,56")
                                       + (custo() ? QStringLiteral(" - Total pago: R$ ") : QStringLiteral(" - Total recebido: R$ "))
                                       + QStringLiteral("150,00 - Total pendente: R$ 1.264,56"));

    // A second run with the window open: one block numbered from 1; another list shown before is hidden.
    j->iniciarLista(j->lstcliente)->adicionarLinha({QStringLiteral("1"), QStringLiteral("Cliente")});
    estplano(ctx, lado());
    EXPECT_EQ(ctx.achar<frmestforncli>(), j);
    // Still 4 and not 8: the second run replaces the rows of the first.
    EXPECT_EQ(j->lstplanos->numLinhas(), 4);
    EXPECT_EQ(j->lstplanos->texto(0, 0), QStringLiteral("1"));
    EXPECT_TRUE(j->lstcliente->isHidden());
    EXPECT_TRUE(j->lstfornecedor->isHidden());
    EXPECT_FALSE(j->lstplanos->isHidden());
    EXPECT_EQ(j->listaAtiva(), j->lstplanos);
}

// Both cases give one message and no window: a hint when no centre is stored, the error when the
// entries cannot be read. The centre added for the second case gets the run past the first check.
TEST_P(EstPlano, SemCentroOuTabelaQueFalhaNaoAbreAJanela)
{
    estplano(ctx, lado());
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, custo()
        ? QStringLiteral("Não há nenhum centro de custo cadastrado no banco de dados! para cadastrar um centro de custo clique no menu principal e depois em centro de custo.")
        : QStringLiteral("Não há nenhum centro de lucro, cadastrado no banco de dados! para cadastrar um centro de lucro clique no menu principal e depois em centro de lucro."));
    EXPECT_EQ(msg.vistas()[0].titulo, QStringLiteral("Plano de conta"));
    EXPECT_EQ(ctx.achar<frmestforncli>(), nullptr);

    msg.limpar();
    centro(QStringLiteral("Aluguel"));
    conexao->Execute(QStringLiteral("DROP TABLE ") + tabela());
    ctx.estado->conexao->Close();
    estplano(ctx, lado());
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro: "))) << msg.vistas()[0].texto.toStdString();
    EXPECT_EQ(ctx.achar<frmestforncli>(), nullptr);
}

// The side plays no part here, so both instances check the same. The three lists share one
// geometry and lie on top of one another, so showing one means hiding the others; at first all are
// hidden and listaAtiva() is null.
TEST_P(EstPlano, JanelaDeEstatisticasComoDesenhada)
{
    frmestforncli *j = ctx.mostrar<frmestforncli>();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Estatísticas de clientes/fornecedoress"));
    for (ListaView *l : {j->lstcliente, j->lstfornecedor, j->lstplanos}) {
        EXPECT_TRUE(l->isHidden());
        ASSERT_EQ(l->numColunas(), 5);
        EXPECT_EQ(l->larguraColunaTwips(0), 500);
        EXPECT_EQ(l->larguraColunaTwips(1), 3340);
        EXPECT_EQ(l->geometry(), j->lstcliente->geometry());
    }
    EXPECT_EQ(j->lstcliente->tituloColuna(4), QStringLiteral("Total de receitas"));
    EXPECT_EQ(j->lstfornecedor->tituloColuna(1), QStringLiteral("Nome do Fornecedor"));
    EXPECT_EQ(j->listaAtiva(), nullptr);
    EXPECT_TRUE(j->barraprogresso->isHidden());
    j->cmdsair->click();
    teste::processar();
    EXPECT_EQ(ctx.achar<frmestforncli>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Lados, EstPlano, ::testing::Values(Lado::Pagar, Lado::Receber), teste::nomeLado);

} // namespace
