/*
 * Runs the statistics commands against small tables and compares the labels of the window they
 * fill. Each test writes rows through MundoEstatisticas, executes a command by name and reads the
 * captions, the figures and the recorded messages. A later run finds the same window again, so
 * several tests keep the first pointer and check that new figures replace the old ones. The
 * amounts are chosen so that a row counted in the wrong place changes a sum.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include "foundation/opcoes.h"
#include "mundoestatisticas.h"
#include "statistics/estatisticas.h"
#include "statistics/frmestatisticas.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

// The reference ctx is bound to the context inside m, so m has to stay declared before it.
struct Estatisticas : ::testing::Test
{
    MundoEstatisticas m;
    Contexto &ctx = m.ctx;

    // rodar() reaches the commands by name, so they must be registered before a test body starts.
    void SetUp() override { registrarEstatisticas(ctx); }
    // Returns the window the command left open, or null when there is none, which is why callers
    // assert the pointer before using it.
    frmestatisticas *rodar(const char *comando)
    {
        EXPECT_TRUE(ctx.servicos.executar(QString::fromLatin1(comando)));
        return ctx.achar<frmestatisticas>();
    }
    // Nine rows that separate the status and amount rules. Case is ignored, accented letters
    // included, so 100,00 and 50,00 are concluded, but "Concluido" without its accent counts in
    // the total alone, as do the empty and the NULL status. The amounts "abc" and "" are worth
    // zero, yet their rows still count.
    void linhasDasFiguras(const QString &tabela)
    {
        m.lancamento(tabela, QStringLiteral("Pendente"), QStringLiteral("1.234,56"));
        m.lancamento(tabela, QStringLiteral("pendente"), QStringLiteral("0,10"));
        m.lancamento(tabela, QStringLiteral("PENDENTE"), QStringLiteral("0,10"));
        m.lancamento(tabela, QStringLiteral("Concluído"), QStringLiteral("100,00"));
        m.lancamento(tabela, QStringLiteral("CONCLUÍDO"), QStringLiteral("50,00"));
        m.lancamento(tabela, QStringLiteral("Concluido"), QStringLiteral("7,00"));
        m.lancamento(tabela, QStringLiteral(""), QStringLiteral("3,00"));
        m.lancamento(tabela, QVariant(), QStringLiteral("abc"));
        m.lancamento(tabela, QStringLiteral("Pendente"), QStringLiteral(""));
    }
};

// Worked from linhasDasFiguras(): 1.234,56 + 0,10 + 0,10 + 100,00 + 50,00 + 7,00 + 3,00 = 1.394,76
// over 9 rows. Concluded is 100,00 + 50,00 in 2 rows. Pending is 1.234,76 in 4 rows, the fourth
// being the one with the empty amount.
const QStringList figurasEsperadas{u"9 cadastros"_s, u"R$ 1.394,76"_s, u"R$ 150,00"_s,
                                   u"2 cadastros"_s, u"R$ 1.234,76"_s, u"4 cadastros"_s};

TEST_F(Estatisticas, FigurasPorEstatusEmQualquerLocale)
{
    linhasDasFiguras(QStringLiteral("pagar"));
    frmestatisticas *j = rodar("estpagar");
    ASSERT_TRUE(j);
    EXPECT_EQ(valoresDe(*j), figurasEsperadas);
    // Unreadable amounts and odd statuses are taken in silence, with no message to the user.
    EXPECT_TRUE(m.msg.vistas().isEmpty());

    // The texts are Brazilian whatever the locale the system runs under.
    const QLocale antes;
    // The default locale belongs to the whole process, so it is put back right after the run and
    // before the comparison. Under this one the sum would read 1,394.76.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    rodar("estpagar");
    QLocale::setDefault(antes);
    EXPECT_EQ(valoresDe(*j), figurasEsperadas);
}

// Ten amounts of 0,10 must give exactly R$ 1,00, although 0.10 has no exact binary form. With no
// pending row, those two figures show a formatted zero.
TEST_F(Estatisticas, CentavosSomamSemPerda)
{
    for (int i = 0; i < 10; ++i)
        m.lancamento(QStringLiteral("receber"), QStringLiteral("Concluído"), QStringLiteral("0,10"));
    frmestatisticas *j = rodar("estreceber");
    EXPECT_EQ(valoresDe(*j), (QStringList{u"10 cadastros"_s, u"R$ 1,00"_s, u"R$ 1,00"_s, u"10 cadastros"_s,
                                        u"R$ 0,00"_s, u"0 cadastros"_s}));
}

// One period command, the table it reads, the number of rows it must find and the window title it
// must set.
struct CasoPeriodo
{
    const char *comando;
    const char *tabela;
    int linhas;
    const char16_t *titulo;
};

// Today is 1 March 2026, so the day and the month each hold one row. The year holds four: 1 March,
// 28 February, 10 February and 15 January.
TEST_F(Estatisticas, PeriodosContamPelaDataDeCadastro)
{
    const CasoPeriodo casos[] = {
        {"estdiapagar", "pagar", 1, u"Estatistica de movimento do dia(despesas)"},
        {"estmespagar", "pagar", 1, u"Estatistica de movimento do mês(despesas)"},
        {"estanopagar", "pagar", 4, u"Estatistica de movimento anual(despesas)"},
        {"estdiareceber", "receber", 1, u"Estatistica de movimento do dia(lucros)"},
        {"estmesreceber", "receber", 1, u"Estatistica de movimento do mês(lucros)"},
        {"estanoreceber", "receber", 4, u"Estatistica de movimento anual(lucros)"},
    };
    for (const char *tabela : {"pagar", "receber"}) {
        const QString t = QString::fromLatin1(tabela);
        m.lancamento(t, QStringLiteral("Pendente"), QStringLiteral("1,00"), QStringLiteral("2026/03/01"));
        m.lancamento(t, QStringLiteral("Pendente"), QStringLiteral("1,00"), QStringLiteral("2026/02/28"));
        // Entered in February but due today: counting by due date would raise the day and month
        // figures from 1 to 2.
        m.lancamento(t, QStringLiteral("Pendente"), QStringLiteral("1,00"), QStringLiteral("2026/02/10"),
                     QStringLiteral("2026/03/01"));
        m.lancamento(t, QStringLiteral("Pendente"), QStringLiteral("1,00"), QStringLiteral("2026/01/15"));
        // The last day of the previous year, just outside the annual range.
        m.lancamento(t, QStringLiteral("Pendente"), QStringLiteral("1,00"), QStringLiteral("2025/12/31"));
        // Same day and month as today but a year earlier, which catches a comparison that leaves
        // the year out.
        m.lancamento(t, QStringLiteral("Pendente"), QStringLiteral("1,00"), QStringLiteral("2025/03/01"));
    }
    for (const CasoPeriodo &c : casos) {
        SCOPED_TRACE(c.comando);
        // A removal or a backup closes the shared connection: every run opens it again.
        ctx.estado->conexao->Close();
        frmestatisticas *j = rodar(c.comando);
        ASSERT_TRUE(j);
        EXPECT_EQ(j->windowTitle(), QString::fromUtf16(c.titulo));
        EXPECT_EQ(achar<QLabel>(*j, "lbltotalcad")->text(), QStringLiteral("%1 cadastros").arg(c.linhas));
        EXPECT_EQ(achar<QLabel>(*j, "lblqtdpen")->text(), QStringLiteral("%1 cadastros").arg(c.linhas));
        // Each row is worth 1,00, so the sum in reais equals the row count and one number checks
        // both.
        EXPECT_EQ(achar<QLabel>(*j, "lbltotal")->text(), QStringLiteral("R$ %1,00").arg(c.linhas));
        EXPECT_TRUE(m.msg.vistas().isEmpty());
    }
}

// The first run leaves real figures in the window. The second one finds nothing and must replace
// the title, the captions and the values, so that no receipt figure stays under an expense
// caption.
TEST_F(Estatisticas, PeriodoVazioAvisaSobreLegendasEZeros)
{
    m.lancamento(QStringLiteral("receber"), QStringLiteral("Concluído"), QStringLiteral("5,00"));
    frmestatisticas *j = rodar("estanoreceber");
    EXPECT_EQ(achar<QLabel>(*j, "lbltotal")->text(), u"R$ 5,00"_s);
    // Index 3 is lbl4, the caption of the concluded count.
    EXPECT_EQ(legendasDe(*j)[3], u"Qtd de receitas recebidas cadastradas:"_s);

    rodar("estdiapagar");
    ASSERT_EQ(m.msg.vistas().size(), 1);
    EXPECT_EQ(m.msg.vistas()[0].texto, u"Não há dados cadastrados com a data de hoje!"_s);
    EXPECT_EQ(m.msg.vistas()[0].titulo, u"Info"_s);
    EXPECT_EQ(m.msg.vistas()[0].icone, Icone::Exclamacao);
    // The title is read through the pointer of the first run: the window is reused, not opened a
    // second time.
    EXPECT_EQ(j->windowTitle(), u"Estatistica de movimento do dia(despesas)"_s);
    EXPECT_EQ(legendasDe(*j), (QStringList{u"Total de despesas cadastradas:"_s, u"Total de despesas:"_s,
                                         u"Total de despesas pagas:"_s, u"Quantidade de despesas pagas cadastradas:"_s,
                                         u"Total de despesas pendentes:"_s,
                                         u"Quantidade de despesas pendentes cadastradas:"_s}));
    // An empty period leaves a bare "0" in all six labels, without the "cadastros" or "R$" that a
    // computed zero carries.
    EXPECT_EQ(valoresDe(*j), QStringList(6, u"0"_s));

    // Forgets the message of the day run, so that the list below holds just those of the month and
    // the year.
    m.msg.limpar();
    rodar("estmespagar");
    rodar("estanopagar");
    EXPECT_EQ(m.msg.textos(), (QStringList{u"Não há dados cadastrados este mês!"_s, u"Não há dados cadastrados este ano!"_s}));
}

// The tables are empty here, since just the captions matter. The annual command abbreviates to
// "Qtd" where the whole-table commands write "Quantidade", and the bank movements have wording of
// their own. Running the four in a row also shows that each one overwrites what the one before it
// wrote.
TEST_F(Estatisticas, CadaTabelaEscreveSuasLegendas)
{
    struct Caso
    {
        const char *comando;
        const char16_t *titulo, *lbl1, *lbl4, *lbl6;
    };
    const Caso casos[] = {
        {"estanoreceber", u"Estatistica de movimento anual(lucros)", u"Total de receitas cadastradas:",
         u"Qtd de receitas recebidas cadastradas:", u"Qtd de receitas pendentes cadastradas:"},
        {"estreceber", u"Estatistica de contas a receber", u"Total de receitas cadastradas:",
         u"Quantidade de receitas recebidas cadastradas:", u"Quantidade de receitas pendentes cadastradas:"},
        {"estmovimento", u"Estatistica de movimento bancário", u"Total de cadastradas:",
         u"Quantidade de concluidos cadastradas:", u"Quantidade de pendentes cadastradas:"},
        {"estpagar", u"Estatistica de contas a pagar", u"Total de despesas cadastradas:",
         u"Quantidade de despesas pagas cadastradas:", u"Quantidade de despesas pendentes cadastradas:"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.comando);
        frmestatisticas *j = rodar(c.comando);
        EXPECT_EQ(j->windowTitle(), QString::fromUtf16(c.titulo));
        const QStringList l = legendasDe(*j);
        EXPECT_EQ(l[0], QString::fromUtf16(c.lbl1));
        EXPECT_EQ(l[3], QString::fromUtf16(c.lbl4));
        EXPECT_EQ(l[5], QString::fromUtf16(c.lbl6));
    }
    // Empty whole tables are not reported; the empty year is.
    EXPECT_EQ(m.msg.textos(), QStringList{u"Não há dados cadastrados este ano!"_s});
}

// "Transferido" is neither concluded nor pending: 10,00 + 20,00 + 40,00 = 70,00 in the total,
// while the two parts add up to 30,00. The word "cadastros" stays plural for a count of 1.
TEST_F(Estatisticas, MovimentoDeOutroEstatusSoContaNoTotal)
{
    m.movimento(QStringLiteral("Concluído"), QStringLiteral("10,00"));
    m.movimento(QStringLiteral("Pendente"), QStringLiteral("20,00"));
    m.movimento(QStringLiteral("Transferido"), QStringLiteral("40,00"));
    frmestatisticas *j = rodar("estmovimento");
    EXPECT_EQ(valoresDe(*j), (QStringList{u"3 cadastros"_s, u"R$ 70,00"_s, u"R$ 10,00"_s, u"1 cadastros"_s,
                                        u"R$ 20,00"_s, u"1 cadastros"_s}));
}

// The size shown is in units of 1024 x 1024 bytes with two decimals: 1572864 / 1048576 = 1,50 and
// 10485760 / 1048576 = 10,00.
TEST_F(Estatisticas, LocalETamanhoDoArquivoEmUso)
{
    const QString caminho = m.amb.arquivo(QStringLiteral("rede/dados.fnvdb"));
    // Opening a file for writing does not create its folder, so the folder is made first.
    QDir().mkpath(m.amb.arquivo(QStringLiteral("rede")));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1572864, 'x'));
    f.close();
    opcoes::RedeLocal.gravar(ctx.config, caminho);
    // Shown directly instead of by a command, because the file holds filler bytes and could not be
    // queried as a data file.
    auto *j = ctx.mostrar<frmestatisticas>();
    EXPECT_EQ(j->lblbdlocal->text(), caminho);
    EXPECT_EQ(j->lblbdtamanho->text(), u"1,50 MegaBytes"_s);
    EXPECT_EQ(tamanhoEmMegabytes(10485760), u"10,00 MegaBytes"_s);
}

// A failed query must give its own message and zeros. Exactly one message is expected, so the
// notice about an empty day must not follow the error. The whole-table command, silent when its
// table is empty, has to speak up here as well.
TEST_F(Estatisticas, ConsultaQueFalhaEhUmErroNaoUmVazio)
{
    m.conexao->Execute(QStringLiteral("DROP TABLE pagar"));
    for (const char *comando : {"estdiapagar", "estpagar"}) {
        m.msg.limpar();
        frmestatisticas *j = rodar(comando);
        ASSERT_EQ(m.msg.vistas().size(), 1) << comando;
        EXPECT_TRUE(m.msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
        EXPECT_EQ(valoresDe(*j), QStringList(6, u"0"_s));
    }
}

// The two tables hold different sums, 1,00 and 9,00, so the label tells which command filled the
// window. The nested command must leave no trace in the title or the total.
TEST_F(Estatisticas, ComandoDuranteAEsperaDoAnoEhDescartado)
{
    m.lancamento(QStringLiteral("receber"), QStringLiteral("Pendente"), QStringLiteral("1,00"));
    m.lancamento(QStringLiteral("pagar"), QStringLiteral("Pendente"), QStringLiteral("9,00"));
    bool chamado = false;
    // Taken in while the year run waits for its progress window to paint.
    QTimer::singleShot(0, [&] {
        chamado = true;
        ctx.servicos.executar(QStringLiteral("estpagar"));
    });
    frmestatisticas *j = rodar("estanoreceber");
    // Shows that the timer fired inside the run. Without it the checks below would pass even if
    // the second command had never been tried.
    EXPECT_TRUE(chamado);
    EXPECT_EQ(j->windowTitle(), u"Estatistica de movimento anual(lucros)"_s);
    EXPECT_EQ(achar<QLabel>(*j, "lbltotal")->text(), u"R$ 1,00"_s);
    // Afterwards commands run again.
    rodar("estpagar");
    EXPECT_EQ(achar<QLabel>(*j, "lbltotal")->text(), u"R$ 9,00"_s);
}

// The lookup comes straight after the click: OK removes the window from the context, it does not
// merely hide it.
TEST_F(Estatisticas, OkDescarregaAJanela)
{
    frmestatisticas *j = rodar("estpagar");
    j->cmdcancelar->click();
    EXPECT_EQ(ctx.achar<frmestatisticas>(), nullptr);
}

} // namespace

namespace {

// Names that are not registered would leave their menu entries without a command behind them.
TEST_F(Estatisticas, ComandosDosMenusDisponiveis)
{
    for (const char *nome : {"estdiapagar", "estmespagar", "estanopagar", "estdiareceber", "estmesreceber",
                             "estanoreceber", "estpagar", "estreceber", "estmovimento"})
        EXPECT_TRUE(ctx.servicos.disponivel(QString::fromLatin1(nome))) << nome;
}

} // namespace

namespace {

// A third decimal is rounded, so 1.234,567 becomes 1.234,57. A leading "R$" and a missing integer
// part are accepted, and a stored integer 7 means seven reais, not seven cents. Text that is no
// amount, such as "1,2,3" or "12a,00", is worth zero.
TEST_F(Estatisticas, FormasDeValorGravadas)
{
    // Every shape an amount may have been stored in, each read to the cent.
    const struct
    {
        QVariant valor;
        const char16_t *soma;
    } casos[] = {
        {u"1.234,56"_s, u"R$ 1.234,56"}, {u"1.234,567"_s, u"R$ 1.234,57"}, {u"-5,00"_s, u"R$ -5,00"},
        {u"R$ 10,00"_s, u"R$ 10,00"},     {u"00,00"_s, u"R$ 0,00"},         {u",50"_s, u"R$ 0,50"},
        {u"1234,5"_s, u"R$ 1.234,50"},    {qint64(7), u"R$ 7,00"},          {u"1.234.567.890.123,45"_s, u"R$ 1.234.567.890.123,45"},
        {u"1,2,3"_s, u"R$ 0,00"},          {u"12a,00"_s, u"R$ 0,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor.toString().toStdString());
        // One row at a time, so the labels show a single amount and not a running sum.
        m.conexao->Execute(u"DELETE FROM pagar"_s);
        m.lancamento(u"pagar"_s, u"Concluído"_s, c.valor);
        frmestatisticas *j = rodar("estpagar");
        EXPECT_EQ(achar<QLabel>(*j, "lbltotal")->text(), QString::fromUtf16(c.soma));
        EXPECT_EQ(achar<QLabel>(*j, "lbltotalpg")->text(), QString::fromUtf16(c.soma));
        // The row counts as concluded even when its amount could not be read.
        EXPECT_EQ(achar<QLabel>(*j, "lblqtdpg")->text(), u"1 cadastros"_s);
    }
}

} // namespace
