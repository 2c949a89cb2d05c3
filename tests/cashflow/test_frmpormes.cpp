/*
 * Tests two windows that list payables or receivables one month at a time, one filing entries by
 * their own date and the other by due date. Both derive from JanelaPorMes and are opened by a
 * command whose last part names the table. The rows shown depend on the selected month tab and on
 * a stored year, which changes on opening or through the verify button but not when the year combo
 * alone is changed. Opening a window again reuses it, so several tests keep their first pointer
 * and read the refreshed contents through it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "../statistics/mundoestatisticas.h"
#include "cashflow/frmpormes.h"
#include "platform/listaview.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

// The clock is set in 2024, which is where the default year in captions and lists comes from. ctx
// is bound to m.ctx, so m has to stay declared before it.
struct PorMes : ::testing::Test
{
    MundoEstatisticas m{QDate(2024, 6, 15)};
    Contexto &ctx = m.ctx;

    // Registers the window commands; without this, abrir() would have nothing to execute.
    void SetUp() override { registrarPorMes(ctx); }
    // J must be the window type the command opens, since the lookup afterwards goes by type and
    // not by command. A failed command is reported, but the test carries on.
    template <class J> J *abrir(const QString &comando)
    {
        EXPECT_TRUE(ctx.servicos.executar(comando));
        return ctx.achar<J>();
    }
    // Reads column 2 and sorts it, so comparisons do not depend on row order.
    static QStringList descricoes(JanelaPorMes &j)
    {
        QStringList d;
        for (int i = 0; i < j.lstlista->numLinhas(); ++i)
            d << j.lstlista->texto(i, 2);
        d.sort();
        return d;
    }
    // Writes the same four rows to both tables, each with an entry date followed by a due date. A
    // has its entry date in March 2024 but is due in April. B is due in March 2024 but was entered
    // a year earlier. C has both dates on the last day of March. D was entered on 29 February and
    // falls due in March of the next year, so matching the month without the year would wrongly
    // list it.
    void quatroLancamentos()
    {
        for (const char *t : {"pagar", "receber"}) {
            const QString tabela = QString::fromLatin1(t);
            m.lancamento(tabela, u"Pendente"_s, u"1,00"_s, u"2024/03/05"_s, u"2024/04/10"_s, u"P"_s, u"Caixa"_s, u"A"_s);
            m.lancamento(tabela, u"Pendente"_s, u"1,00"_s, u"2023/03/05"_s, u"2024/03/20"_s, u"P"_s, u"Caixa"_s, u"B"_s);
            m.lancamento(tabela, u"Pendente"_s, u"1,00"_s, u"2024/03/31"_s, u"2024/03/31"_s, u"P"_s, u"Caixa"_s, u"C"_s);
            m.lancamento(tabela, u"Pendente"_s, u"1,00"_s, u"2024/02/29"_s, u"2025/03/01"_s, u"P"_s, u"Caixa"_s, u"D"_s);
        }
    }
};

TEST_F(PorMes, CadaJanelaArquivaPelaSuaData)
{
    quatroLancamentos();
    struct Caso
    {
        const char16_t *comando;
        int aba;
        QStringList esperado;
    };
    // The tab index counts from January as 0, so 2 is March: by entry date it holds A and C, by
    // due date B and C.
    const Caso casos[] = {
        {u"frmpormes/pagar", 2, {u"A"_s, u"C"_s}},       {u"frmvenpormes/pagar", 2, {u"B"_s, u"C"_s}},
        {u"frmpormes/receber", 2, {u"A"_s, u"C"_s}},     {u"frmvenpormes/receber", 2, {u"B"_s, u"C"_s}},
        {u"frmpormes/pagar", 3, {}},                     {u"frmvenpormes/receber", 3, {u"A"_s}},
        {u"frmpormes/receber", 1, {u"D"_s}},             {u"frmvenpormes/pagar", 0, {}},
    };
    for (const Caso &c : casos) {
        const QString comando = QString::fromUtf16(c.comando);
        SCOPED_TRACE(comando.toStdString());
        ctx.estado->conexao->Close();  // every month load reconnects
        // The cast gives both branches of the conditional a common type, the base class pointer.
        JanelaPorMes *j = comando.startsWith(u"frmpormes"_s) ? static_cast<JanelaPorMes *>(abrir<frmpormes>(comando))
                                                             : abrir<frmvenpormes>(comando);
        ASSERT_TRUE(j);
        // Opening goes back to January, whatever tab the previous case left selected.
        EXPECT_EQ(j->meses->currentIndex(), 0);
        j->meses->setCurrentIndex(c.aba);
        EXPECT_EQ(descricoes(*j), c.esperado);
    }
    EXPECT_TRUE(m.msg.vistas().isEmpty());
}

TEST_F(PorMes, AberturaPreparaTituloAnoTipoECabecalho)
{
    auto *j = abrir<frmvenpormes>(u"frmvenpormes/receber"_s);
    EXPECT_EQ(j->windowTitle(), u"Visualizando vencimentos de contas a receber separadas por mês - ano de 2024"_s);
    EXPECT_EQ(j->cboano->currentText(), u"2024"_s);
    EXPECT_EQ(j->lbltipo->text(), u"receber"_s);
    EXPECT_EQ(j->lstlista->tituloColuna(4), u"Cliente"_s);
    EXPECT_EQ(j->meses->count(), 12);
    EXPECT_EQ(j->meses->tabText(2), u"Março"_s);
    EXPECT_EQ(j->cboano->count(), 151);
    // 151 entries ending in 2150 fit one entry per year from 2000.
    EXPECT_EQ(j->cboano->itemText(150), u"2150"_s);

    auto *p = abrir<frmpormes>(u"frmpormes/pagar"_s);
    EXPECT_EQ(p->windowTitle(), u"Visualizando contas a pagar separadas por mês - ano de 2024"_s);
    EXPECT_EQ(p->lstlista->tituloColuna(4), u"Fornecedor"_s);
}

// Mixes statuses and amounts within January to pin down the totals. Only the exact text "Pendente"
// is pending, so the paid side is 10,00 + 100,00 + 5,00 + 1,00 = 116,00. With the pending 1.234,56
// that makes 1.350,56.
TEST_F(PorMes, LinhasETotaisDoMes)
{
    const QString mes = u"2024/01/10"_s;
    for (const char *t : {"pagar", "receber"}) {
        const QString tabela = QString::fromLatin1(t);
        m.lancamento(tabela, u"Pendente"_s, u"1.234,56"_s, mes);
        m.lancamento(tabela, u"pendente"_s, u"10,00"_s, mes);
        m.lancamento(tabela, u"Concluído"_s, u"100,00"_s, mes);
        m.lancamento(tabela, u""_s, u"5,00"_s, mes);
        // Not a number: it adds nothing to the totals, yet the row is listed and counted among the
        // six.
        m.lancamento(tabela, u"Pendente"_s, u"abc"_s, mes);
        m.lancamento(tabela, QVariant(), u"1,00"_s, mes);
        // Dated in February so that it stays out of the January figures and can be checked alone
        // on the next tab.
        m.lancamento(tabela, u"Concluído"_s, u"$"_s, u"2024/02/10"_s);
    }
    auto *j = abrir<frmpormes>(u"frmpormes/pagar"_s);
    EXPECT_EQ(j->lblest->text(), u"6 cadastros  -  Total de despesas: R$ 1.350,56  -  Total pago: R$ 116,00"
                                 "  -  Total pendente: R$ 1.234,56"_s);
    ASSERT_EQ(j->lstlista->numLinhas(), 6);
    QStringList valoresVistos;
    for (int i = 0; i < 6; ++i)
        valoresVistos << j->lstlista->texto(i, 6);
    EXPECT_TRUE(valoresVistos.contains(u"R$ abc"_s));
    EXPECT_TRUE(valoresVistos.contains(u"R$ 1.234,56"_s));
    // Stored dates as they are, year first.
    EXPECT_EQ(j->lstlista->texto(0, 1), mes);
    EXPECT_EQ(j->lstlista->texto(0, 5), mes);
    EXPECT_EQ(j->lstlista->texto(0, 4), u"Papelaria"_s);

    // An amount that is no number is shown as stored after "R$ ", a currency sign alone too.
    j->meses->setCurrentIndex(1);
    ASSERT_EQ(j->lstlista->numLinhas(), 1);
    EXPECT_EQ(j->lstlista->texto(0, 6), u"R$ $"_s);
    EXPECT_EQ(j->lblest->text(), u"1 cadastros  -  Total de despesas: R$ 0,00  -  Total pago: R$ 0,00"
                                 "  -  Total pendente: R$ 0,00"_s);
    for (const QVariant &v : {QVariant(u"R$"_s), QVariant(u""_s), QVariant()})
        m.lancamento(u"pagar"_s, u"Concluído"_s, v, u"2024/03/10"_s);
    // These rows were written while the window was open; changing the tab queries the table again,
    // so they appear. NULL and empty amounts both show as the bare "R$ ".
    j->meses->setCurrentIndex(2);
    ASSERT_EQ(j->lstlista->numLinhas(), 3);
    QStringList marco;
    for (int i = 0; i < 3; ++i)
        marco << j->lstlista->texto(i, 6);
    marco.sort();
    EXPECT_EQ(marco, (QStringList{u"R$ "_s, u"R$ "_s, u"R$ R$"_s}));

    // Switches the open window to receivables, which is why j can be read without taking the
    // returned pointer.
    abrir<frmpormes>(u"frmpormes/receber"_s);
    EXPECT_EQ(j->lblest->text(), u"6 cadastros  -  Total de receitas: R$ 1.350,56  -  Total recebido: R$ 116,00"
                                 "  -  Total pendente: R$ 1.234,56"_s);
    j->meses->setCurrentIndex(11);
    EXPECT_EQ(j->lstlista->numLinhas(), 0);
    EXPECT_EQ(j->lblest->text(), u"0 cadastros  -  Total de receitas: R$ 0,00  -  Total recebido: R$ 0,00"
                                 "  -  Total pendente: R$ 0,00"_s);
}

// Separates the year picked in the combo from the stored year that the queries use.
TEST_F(PorMes, AnoGuardadoSoMudaComVerificarOuAbertura)
{
    m.lancamento(u"pagar"_s, u"Pendente"_s, u"1,00"_s, u"2024/01/10"_s, {}, u"P"_s, u"Caixa"_s, u"de 2024"_s);
    m.lancamento(u"pagar"_s, u"Pendente"_s, u"1,00"_s, u"2023/01/10"_s, {}, u"P"_s, u"Caixa"_s, u"de 2023"_s);
    m.lancamento(u"pagar"_s, u"Pendente"_s, u"1,00"_s, u"2023/05/10"_s, {}, u"P"_s, u"Caixa"_s, u"maio 2023"_s);
    auto *j = abrir<frmpormes>(u"frmpormes/pagar"_s);
    j->cboano->setCurrentIndex(j->cboano->findText(u"2023"_s));
    j->meses->setCurrentIndex(4);
    // The combo says 2023 and May 2023 has an entry, but the list is empty because the stored year
    // is still 2024.
    EXPECT_TRUE(descricoes(*j).isEmpty());
    j->meses->setCurrentIndex(0);
    EXPECT_EQ(descricoes(*j), QStringList{u"de 2024"_s});

    // Leaves January first, so that the jump back to it can be credited to the button.
    j->meses->setCurrentIndex(4);
    j->cmdverificar->click();
    EXPECT_EQ(j->meses->currentIndex(), 0);
    EXPECT_EQ(j->anoGuardado(), u"2023"_s);
    EXPECT_EQ(descricoes(*j), QStringList{u"de 2023"_s});
    EXPECT_EQ(j->windowTitle(), u"Visualizando contas a pagar separadas por mês - ano de 2023"_s);
    j->meses->setCurrentIndex(4);
    EXPECT_EQ(descricoes(*j), QStringList{u"maio 2023"_s});

    // An opener lists the year its caption and combo name.
    abrir<frmpormes>(u"frmpormes/pagar"_s);
    EXPECT_EQ(j->anoGuardado(), u"2024"_s);
    EXPECT_EQ(j->cboano->currentText(), u"2024"_s);
    EXPECT_EQ(descricoes(*j), QStringList{u"de 2024"_s});
}

TEST_F(PorMes, AnoRecusaDigitacaoMasMostraOAnoDoPrograma)
{
    auto *j = abrir<frmpormes>(u"frmpormes/pagar"_s);
    j->cboano->setFocus();
    QTest::keyClick(j->cboano, Qt::Key_1);
    QTest::keyClick(j->cboano, Qt::Key_9);
    EXPECT_EQ(j->cboano->currentText(), u"2024"_s);

    // 2160 lies beyond the last year in the combo's list, so the current text must be displayed
    // without a matching entry.
    m.amb.relogio.definir(QDateTime(QDate(2160, 1, 1), QTime(9, 0)));
    abrir<frmpormes>(u"frmpormes/pagar"_s);
    EXPECT_EQ(j->cboano->currentText(), u"2160"_s);
    EXPECT_EQ(j->windowTitle(), u"Visualizando contas a pagar separadas por mês - ano de 2160"_s);
}

// Unlike the cash-flow run, a failed query here still leaves the window open: one error message
// and an empty list. The command itself also reports success, as abrir() checks.
TEST_F(PorMes, TabelaAusenteEhUmErro)
{
    m.conexao->Execute(u"DROP TABLE receber"_s);
    auto *j = abrir<frmvenpormes>(u"frmvenpormes/receber"_s);
    ASSERT_EQ(m.msg.vistas().size(), 1);
    EXPECT_TRUE(m.msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
    EXPECT_EQ(j->lstlista->numLinhas(), 0);
}

} // namespace
