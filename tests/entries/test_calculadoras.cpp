/*
 * Checks interest sums from the arithmetic up: first CalculoJuros alone, reading Brazilian number
 * text and working in fixed point with four decimals, then the two calculator dialogs. A dialog
 * test opens the window by its service name, fills the named boxes, clicks cmdcalcular and
 * compares the displayed texts, so parsing, rounding and display are covered together. The same
 * dialog serves all cases of a test, which means earlier results are still on screen when the next
 * calculation starts. The failure tests depend on that: they look for the old figures after a
 * refused input. Messages collect in amb.interacao until they are cleared.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "entries/calculojuros.h"
#include "entries/frmjurosdesconto.h"
#include "entries/frmjurosparcelado.h"
#include "foundation/camposregistro.h"
#include "mundolancamentos.h"
#include "platform/listaview.h"

using namespace finvora;
using namespace finvora::teste;

namespace {

// Dereferences without a check, so the text must be an amount that deTexto accepts.
Dinheiro valor(const char *texto)
{
    return *Dinheiro::deTexto(QString::fromUtf8(texto));
}

TEST(CalculoJuros, LeNumerosNaFormaBrasileira)
{
    // The comma is the one decimal mark and dots are dropped wherever they stand: "1500.00" reads
    // as 150000, raw 150000 × 10000 = 1500000000. Text without digits reads as zero and is not a
    // failure; only an amount that is too large gives nothing.
    const struct
    {
        const char16_t *texto;
        std::optional<qint64> bruto;  // ten-thousandths; nothing = out of range
    } casos[] = {
        {u"1.500,00", 15000000},
        {u"10,5", 105000},
        {u"1500", 15000000},
        {u"1.500", 15000000},           // a dot before three digits groups thousands
        {u"1.500.000", 15000000000},
        {u"10.5", 1050000},             // "." groups digits, as in every money box: 105
        {u"1500.00", 1500000000},
        {u"R$ 1.234,56", 12345600},
        {u"  12abc", 120000},
        {u"1 500,5", 15005000},         // blanks between the digits are ignored
        {u"-10", -100000},
        {u"+3", 30000},
        {u"abc", 0},
        {u"", 0},
        {u",", 0},
        {u"2,5,7", 25000},              // reading stops at a second comma
        {u"0,00005", 1},                // beyond four decimals: halves up, as the money boxes read
        {u"0,00015", 2},
        {u"0,000051", 1},
        {u"9.000.000.000.000", 90000000000000000},
        {u"922.337.203.685.477", std::nullopt},  // beyond what a money box takes
        {u"1.000.000.000.000.000", std::nullopt},
        {u"99999999999999999999999999", std::nullopt},
    };
    // The limit is tighter than the integer type: 922.337.203.685.477 would be raw
    // 9223372036854770000, which still fits a qint64, yet it is refused.
    for (const auto &c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.texto).toStdString());
        const auto lido = CalculoJuros::lerNumero(QString::fromUtf16(c.texto));
        // Presence is compared first, so that *c.bruto below is read only when both sides hold a
        // value. A mismatch ends the whole test, not just this case.
        ASSERT_EQ(lido.has_value(), c.bruto.has_value());
        if (lido) {
            EXPECT_EQ(lido->bruto(), *c.bruto);
        }
    }
}

TEST(CalculoJuros, LeComoACaixaDeDinheiro)
{
    // Whatever a money box shows for a typed text after leaving it, the calculators read the same.
    for (const char *t : {"10.5", "1.500", "1500.00", "10,5", "1.234,5", ",5", "0", "12,34", "7.7.7"}) {
        SCOPED_TRACE(t);
        const QString texto = QString::fromLatin1(t);
        // The box text is parsed again to get its amount: "10.5" becomes 105 on both paths. The
        // samples have at most two decimals, so the two decimals a money box shows lose nothing in
        // the comparison.
        const auto caixa = Dinheiro::deTexto(CamposRegistro::textoAoSairDoDinheiro(texto));
        ASSERT_TRUE(caixa.has_value());
        EXPECT_EQ(CalculoJuros::lerNumero(texto), caixa->arredondado());
    }
}

TEST(CalculoJuros, PorcentagemEmPontoFixoSemEstouro)
{
    // In raw units this is 15000000 × 100000 / 1000000 = 1500000, which is 150. The divisor joins
    // the scale of 10000 with the 100 of the percentage.
    EXPECT_EQ(CalculoJuros::porcentagem(valor("1.500"), valor("10")), valor("150"));
    EXPECT_EQ(CalculoJuros::porcentagem(valor("0,01"), valor("50")), valor("0,005"));
    // 0,0001 × 50 % = 0,00005: ties go to the even ten-thousandth.
    EXPECT_EQ(CalculoJuros::porcentagem(valor("0,0001"), valor("50")), Dinheiro());
    // 0,0003 × 50 % is 1,5 ten-thousandths, and the even neighbour is 2. Together with the case
    // above this tells ties-to-even from plain rounding up, which is what lerNumero does with its
    // own ties.
    EXPECT_EQ(CalculoJuros::porcentagem(valor("0,0003"), valor("50")), Dinheiro::deBruto(2));
    // The product would be 900.000.000.000.000, raw 9 × 10^18. That is still inside a qint64, but
    // no result is expected.
    EXPECT_FALSE(CalculoJuros::porcentagem(valor("900.000.000.000"), valor("100.000")).has_value());
    // 1 is 10000 raw units, so the sum would pass the largest qint64 by 9800. It has to be
    // refused, since signed overflow is undefined in C++.
    EXPECT_FALSE(CalculoJuros::somar(Dinheiro::deBruto(std::numeric_limits<qint64>::max() - 200), valor("1")));
    // 366,66666… goes to the nearest ten-thousandth, and the negative case mirrors it; cutting off
    // the digits would give 366,6666 in both.
    EXPECT_EQ(CalculoJuros::dividir(valor("1100"), valor("3")), valor("366,6667"));
    EXPECT_EQ(CalculoJuros::dividir(valor("-1100"), valor("3")), valor("-366,6667"));
    // A zero divisor gives nothing, so callers have to look before they use the quotient.
    EXPECT_FALSE(CalculoJuros::dividir(valor("1"), Dinheiro()).has_value());
    // The plain form has no currency sign or grouping and drops trailing zeros in the decimals:
    // 1.234,50 becomes "1234,5".
    EXPECT_EQ(CalculoJuros::textoSimples(valor("1100")), QStringLiteral("1100"));
    EXPECT_EQ(CalculoJuros::textoSimples(valor("366,6667")), QStringLiteral("366,6667"));
    EXPECT_EQ(CalculoJuros::textoSimples(valor("1.234,50")), QStringLiteral("1234,5"));
    EXPECT_EQ(CalculoJuros::textoSimples(valor("-0,5")), QStringLiteral("-0,5"));
}

// ---- interest and discount

class JurosDesconto : public ::testing::Test
{
protected:
    // The services must be registered before executar can find the dialog by name. Failures here
    // are EXPECT because a fatal ASSERT cannot be used in a function that returns a value; that is
    // why callers check for null themselves.
    frmjurosdesconto *abrir()
    {
        registrarLancamentos(amb.ctx);
        EXPECT_TRUE(amb.ctx.servicos.executar(QStringLiteral("frmjurosdesconto")));
        auto *j = amb.ctx.achar<frmjurosdesconto>();
        EXPECT_TRUE(j && j->isVisible());
        return j;
    }
    // The type is set before the click because choosing it does not recalculate. The results stay
    // in the dialog for the caller to read.
    void calcular(frmjurosdesconto *j, const QString &total, const QString &taxa, const QString &tipo)
    {
        achar<QComboBox>(*j, "cboorigem")->setCurrentText(tipo);
        achar<QLineEdit>(*j, "txttotal")->setText(total);
        achar<QLineEdit>(*j, "txtporcentagem")->setText(taxa);
        achar<QPushButton>(*j, "cmdcalcular")->click();
    }
    Ambiente amb;
};

TEST_F(JurosDesconto, CalculaComEntradaBrasileira)
{
    frmjurosdesconto *j = abrir();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Calculo de juros e descontos"));
    EXPECT_EQ(achar<QComboBox>(*j, "cboorigem")->currentText(), QStringLiteral("Juros"));
    const struct
    {
        // resultado is the interest or discount and novo the total after it. For 1.234,56 at 1,5 %
        // the discount is 18,5184, shown as 18,52, and 1.216,0416 is left, shown as 1.216,04.
        // Empty boxes count as zero, and a discount of 150 % takes 100 down to -50.
        const char16_t *total, *taxa, *tipo, *resultado, *novo;
    } casos[] = {
        {u"1500", u"10", u"Juros", u"R$ 150,00", u"R$ 1.650,00"},
        {u"1500", u"10", u"Desconto", u"R$ 150,00", u"R$ 1.350,00"},
        {u"1.500,00", u"10,5", u"Juros", u"R$ 157,50", u"R$ 1.657,50"},
        {u"R$ 1.234,56", u"1,5", u"Desconto", u"R$ 18,52", u"R$ 1.216,04"},
        {u"", u"", u"Juros", u"R$ 0,00", u"R$ 0,00"},
        {u"100", u"150", u"Desconto", u"R$ 150,00", u"R$ -50,00"},
        {u"100", u"-10", u"Juros", u"R$ -10,00", u"R$ 90,00"},
        {u"0,05", u"50", u"Juros", u"R$ 0,03", u"R$ 0,08"},  // 0,025 shown with halves away from zero
        {u"10.5", u"10", u"Juros", u"R$ 10,50", u"R$ 115,50"},  // 105, as a money box reads it
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.total).toStdString() + " " + QString::fromUtf16(c.taxa).toStdString());
        calcular(j, QString::fromUtf16(c.total), QString::fromUtf16(c.taxa), QString::fromUtf16(c.tipo));
        EXPECT_EQ(achar<QLineEdit>(*j, "txtresultado")->text(), QString::fromUtf16(c.resultado));
        EXPECT_EQ(achar<QLineEdit>(*j, "txtnovovalor")->text(), QString::fromUtf16(c.novo));
    }
    // Blank boxes, a negative rate and a discount larger than the total are all calculated without
    // a message.
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_F(JurosDesconto, ValoresForaDoAlcanceAvisamEGuardamOQueJaMostrava)
{
    frmjurosdesconto *j = abrir();
    ASSERT_NE(j, nullptr);
    // Leaves 10,00 and 110,00 on display, so that a refused calculation which still wrote to the
    // boxes would be noticed.
    calcular(j, QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("Juros"));
    auto *resultado = achar<QLineEdit>(*j, "txtresultado");
    auto *novo = achar<QLineEdit>(*j, "txtnovovalor");

    calcular(j, QStringLiteral("1.000.000.000.000.000"), QStringLiteral("10"), QStringLiteral("Juros"));
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].texto, QStringLiteral("Valores muito altos para serem calculados!"));
    EXPECT_EQ(amb.interacao.vistas()[0].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(amb.interacao.vistas()[0].icone, Icone::Exclamacao);
    EXPECT_EQ(resultado->text(), QStringLiteral("R$ 10,00"));
    EXPECT_EQ(novo->text(), QStringLiteral("R$ 110,00"));

    // The boxes take what a money box takes: a total past it is refused before anything changes.
    calcular(j, QStringLiteral("9.300.000.000.000"), QStringLiteral("1"), QStringLiteral("Juros"));
    ASSERT_EQ(amb.interacao.vistas().size(), 2);
    EXPECT_EQ(resultado->text(), QStringLiteral("R$ 10,00"));
    EXPECT_EQ(novo->text(), QStringLiteral("R$ 110,00"));
    calcular(j, QStringLiteral("9.200.000.000.000"), QStringLiteral("1"), QStringLiteral("Juros"));
    EXPECT_EQ(amb.interacao.vistas().size(), 2);
    EXPECT_EQ(novo->text(), QStringLiteral("R$ 9.292.000.000.000,00"));
}

TEST_F(JurosDesconto, TrocarOTipoMudaSoOsRotulos)
{
    frmjurosdesconto *j = abrir();
    ASSERT_NE(j, nullptr);
    // 200 plus 10 % gives 220. After the switch to Desconto the labels change at once while 220
    // stays, and only the next click turns it into 200 - 20 = 180.
    calcular(j, QStringLiteral("200"), QStringLiteral("10"), QStringLiteral("Juros"));
    achar<QComboBox>(*j, "cboorigem")->setCurrentText(QStringLiteral("Desconto"));
    EXPECT_EQ(achar<QLabel>(*j, "lbltipo")->text(), QStringLiteral("Desconto:"));
    EXPECT_EQ(achar<QLabel>(*j, "lblporcentagem")->text(), QStringLiteral("Total de desconto:"));
    EXPECT_EQ(achar<QLineEdit>(*j, "txtnovovalor")->text(), QStringLiteral("R$ 220,00"));
    achar<QPushButton>(*j, "cmdcalcular")->click();
    EXPECT_EQ(achar<QLineEdit>(*j, "txtnovovalor")->text(), QStringLiteral("R$ 180,00"));
    achar<QComboBox>(*j, "cboorigem")->setCurrentText(QStringLiteral("Juros"));
    EXPECT_EQ(achar<QLabel>(*j, "lbltipo")->text(), QStringLiteral("Juros:"));
    EXPECT_EQ(achar<QLabel>(*j, "lblporcentagem")->text(), QStringLiteral("Total de juros:"));
}

// ---- instalment interest

class JurosParcelado : public ::testing::Test
{
protected:
    frmjurosparcelado *abrir()
    {
        registrarLancamentos(amb.ctx);
        EXPECT_TRUE(amb.ctx.servicos.executar(QStringLiteral("frmjurosparcelado")));
        auto *j = amb.ctx.achar<frmjurosparcelado>();
        EXPECT_TRUE(j && j->isVisible());
        return j;
    }
    // The date goes into the editor as text, not through setData, so that impossible dates can be
    // entered too. Checking one radio button releases the other, so neither is ever unchecked by
    // hand.
    void calcular(frmjurosparcelado *j, const QString &v, const QString &n, const QString &d, const QString &p,
                  bool mensal, const QString &data)
    {
        achar<QLineEdit>(*j, "txtvalor")->setText(v);
        achar<QLineEdit>(*j, "txtparcelas")->setText(n);
        achar<QLineEdit>(*j, "txtdias")->setText(d);
        achar<QLineEdit>(*j, "txtjurosmes")->setText(p);
        achar<QRadioButton>(*j, mensal ? "optmes" : "optfixo")->setChecked(true);
        achar<CampoData>(*j, "txtdata")->editor()->setText(data);
        achar<QPushButton>(*j, "cmdcalcular")->click();
    }
    // Joins the cells of a row with bars, so that a whole list compares as plain strings and a
    // mismatch prints readably.
    static QStringList linhas(frmjurosparcelado *j)
    {
        QStringList r;
        for (const LinhaLista &l : achar<ListaView>(*j, "lstmeses")->linhas())
            r << l.textos.join(QLatin1Char('|'));
        return r;
    }
    // The amount with interest comes first and the interest alone second: "1100|100" for 1000 at a
    // fixed 10 %.
    static QString totais(frmjurosparcelado *j)
    {
        return achar<QLineEdit>(*j, "txttotaljuros")->text() + QLatin1Char('|')
            + achar<QLineEdit>(*j, "txtvalorjuros")->text();
    }
    Ambiente amb;
};

TEST_F(JurosParcelado, ListaParcelasETotais)
{
    frmjurosparcelado *j = abrir();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Calculo de juro em parcelas"));
    EXPECT_TRUE(achar<QRadioButton>(*j, "optfixo")->isChecked());
    // Steps of 30 days from 01/01/2024. The second falls on 01/03 because February has 29 days
    // that year.
    const QStringList datas3{QStringLiteral("1ª|31/01/2024|"), QStringLiteral("2ª|01/03/2024|"),
                             QStringLiteral("3ª|31/03/2024|")};
    // Puts the same amount behind each date, as the instalments of one calculation are equal.
    auto com = [&](const QStringList &datas, const QString &v) {
        QStringList r;
        for (const QString &d : datas)
            r << d + v;
        return r;
    };
    // Fixed interest is charged once: 1000 + 100 = 1100, and 1100 / 3 = 366,6667. Monthly interest
    // is multiplied by the count: 1000 + 3 × 100 = 1300, and 1300 / 3 = 433,3333. A count of 2,5
    // lists two rows but still divides by 2,5, giving 440. Zero or negative counts list no rows,
    // yet the totals are worked out: -2 months give -200 and 800. With 1,5 days the offsets are
    // 1,5 and 3, of which whole days count: 02/01 and 04/01.
    const struct
    {
        const char16_t *v, *n, *d, *p;
        bool mensal;
        QStringList linhas;
        const char16_t *totais;
    } casos[] = {
        {u"1000", u"3", u"30", u"10", false, com(datas3, QStringLiteral("R$ 366,6667")), u"1100|100"},
        {u"1000", u"3", u"30", u"10", true, com(datas3, QStringLiteral("R$ 433,3333")), u"1300|300"},
        {u"1.000,00", u"3", u"30", u"10,0", false, com(datas3, QStringLiteral("R$ 366,6667")), u"1100|100"},
        {u"1000", u"3", u"30", u"", false, com(datas3, QStringLiteral("R$ 333,3333")), u"1000|0"},
        {u"1000", u"2,5", u"30", u"10", false,
         com({QStringLiteral("1ª|31/01/2024|"), QStringLiteral("2ª|01/03/2024|")}, QStringLiteral("R$ 440")), u"1100|100"},
        {u"1000", u"0", u"30", u"10", false, {}, u"1100|100"},
        {u"1000", u"-2", u"30", u"10", true, {}, u"800|-200"},
        {u"1000", u"2", u"0", u"1,5", false,
         com({QStringLiteral("1ª|01/01/2024|"), QStringLiteral("2ª|01/01/2024|")}, QStringLiteral("R$ 507,5")),
         u"1015|15"},
        {u"1000", u"2", u"1,5", u"0", false,
         com({QStringLiteral("1ª|02/01/2024|"), QStringLiteral("2ª|04/01/2024|")}, QStringLiteral("R$ 500")), u"1000|0"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.n).toStdString() + (c.mensal ? " mensal" : " fixo"));
        calcular(j, QString::fromUtf16(c.v), QString::fromUtf16(c.n), QString::fromUtf16(c.d), QString::fromUtf16(c.p),
                 c.mensal, QStringLiteral("01/01/2024"));
        EXPECT_EQ(linhas(j), c.linhas);  // each calculation replaces the rows of the last
        EXPECT_EQ(totais(j), QString::fromUtf16(c.totais));
    }
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_F(JurosParcelado, FalhasAvisamSemApagarOQueNaoDevem)
{
    frmjurosparcelado *j = abrir();
    ASSERT_NE(j, nullptr);
    // A good calculation first, so the failures below have three rows and the totals 1100|100 to
    // leave alone.
    calcular(j, QStringLiteral("1000"), QStringLiteral("3"), QStringLiteral("30"), QStringLiteral("10"), false,
             QStringLiteral("01/01/2024"));
    const QStringList antes = linhas(j);
    ASSERT_EQ(antes.size(), 3);

    // A day that does not exist, a short year, no date: nothing changes (the last date used is
    // never taken in place of the one typed) and the date field gets the focus back.
    for (const char *data : {"31/02/2024", "05/03/24", "", "abc"}) {
        SCOPED_TRACE(data);
        amb.interacao.limpar();
        // Other figures go in with each bad date: had the calculation gone ahead, the totals would
        // read 55|5 and the list would have one row.
        calcular(j, QStringLiteral("50"), QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("10"), false,
                 QString::fromLatin1(data));
        ASSERT_EQ(amb.interacao.textos(), QStringList(QStringLiteral("A data digitada é invalida!")));
        EXPECT_EQ(amb.interacao.vistas()[0].titulo, QStringLiteral("Erro"));
        EXPECT_EQ(linhas(j), antes);
        EXPECT_EQ(totais(j), QStringLiteral("1100|100"));
    }

    // An amount beyond the fixed-point range says so, and changes nothing either.
    amb.interacao.limpar();
    calcular(j, QStringLiteral("1.000.000.000.000.000"), QStringLiteral("3"), QStringLiteral("30"),
             QStringLiteral("10"), false, QStringLiteral("01/01/2024"));
    EXPECT_EQ(amb.interacao.textos(), QStringList(QStringLiteral("Valores muito altos para serem calculados!")));
    EXPECT_EQ(linhas(j), antes);

    // A due date past 31/12/9999: the rows before it stay, the totals do not change.
    amb.interacao.limpar();
    // 200 days after 01/01/9999 is 20/07/9999, and 400 days is past the last date allowed. The
    // list is therefore replaced row by row before the failure is met, while the totals are
    // written only at the end: they would have been 300|0.
    calcular(j, QStringLiteral("300"), QStringLiteral("3"), QStringLiteral("200"), QStringLiteral("0"), false,
             QStringLiteral("01/01/9999"));
    EXPECT_EQ(amb.interacao.textos(), QStringList(QStringLiteral("A data digitada é invalida!")));
    EXPECT_EQ(linhas(j), QStringList(QStringLiteral("1ª|20/07/9999|R$ 100")));
    EXPECT_EQ(totais(j), QStringLiteral("1100|100"));

    // A count that would fill the list for ages is refused before anything changes.
    amb.interacao.limpar();
    // The count is checked before the list is emptied, so the single row left by the failure above
    // is still there.
    calcular(j, QStringLiteral("1"), QStringLiteral("1000000000"), QStringLiteral("0"), QStringLiteral("0"), false,
             QStringLiteral("01/01/2024"));
    EXPECT_EQ(amb.interacao.textos(), QStringList(QStringLiteral("O número de parcelas não pode ser maior que 10000!")));
    EXPECT_EQ(linhas(j).size(), 1);
}

} // namespace
