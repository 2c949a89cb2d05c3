/*
 * Checks that Brazilian money text is read into Dinheiro and written back exactly. A parameterised
 * table drives deTexto over accepted and refused texts, and the other tests cover rounding on
 * output, the stored form, long sums and independence from the default locale. Raw values are in
 * ten-thousandths, so one centavo is 100 raw units and "1.234,56" reads as 12345600. The locale
 * test changes a process-wide setting and puts it back when done.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "core/datas.h"
#include "core/dinheiro.h"

using finvora::Dinheiro;

namespace {

// An empty centavos means the text must be refused, which is not the same as zero: "00,00" expects
// 0, while "" expects no value at all.
struct CasoLeitura
{
    const char16_t *texto;
    std::optional<qint64> centavos;
};

class LeituraDinheiro : public ::testing::TestWithParam<CasoLeitura> {};

TEST_P(LeituraDinheiro, LeFormaBrasileira)
{
    const auto &c = GetParam();
    const auto v = Dinheiro::deTexto(QString::fromUtf16(c.texto));
    // Asserted rather than expected, so that a wrongly refused text ends the test before
    // v->bruto() reads an empty optional.
    ASSERT_EQ(v.has_value(), c.centavos.has_value()) << QString::fromUtf16(c.texto).toStdString();
    if (c.centavos) {
        EXPECT_EQ(v->bruto(), *c.centavos * 100);
    }
}

// One sign is accepted before or after the currency, but not in both places. A single decimal
// digit means tenths, so "1234,5" is 123450 centavos.
INSTANTIATE_TEST_SUITE_P(Tabela, LeituraDinheiro,
    ::testing::Values(CasoLeitura{u"1.234,56", 123456}, CasoLeitura{u"00,00", 0}, CasoLeitura{u"", std::nullopt},
                      CasoLeitura{u"abc", std::nullopt}, CasoLeitura{u"-5,00", -500}, CasoLeitura{u"1234,5", 123450},
                      CasoLeitura{u"R$ 1.234,56", 123456}, CasoLeitura{u"1234", 123400},
                      CasoLeitura{u"1,2,3", std::nullopt}, CasoLeitura{u"12a", std::nullopt},
                      CasoLeitura{u"  7,5 ", 750}, CasoLeitura{u"€ 3,00", 300}, CasoLeitura{u"-", std::nullopt},
                      CasoLeitura{u"99999999999999999999", std::nullopt},
                      // Negative money as the program writes it, sign before the currency.
                      CasoLeitura{u"-R$ 20,00", -2000}, CasoLeitura{u"- R$ 1.234,56", -123456},
                      CasoLeitura{u"R$ -20,00", -2000}, CasoLeitura{u"-R$ -20,00", std::nullopt},
                      CasoLeitura{u"-R$", std::nullopt}));

TEST(FormatoDinheiro, ArredondaMetadesParaLongeDoZero)
{
    struct { const char16_t *entrada; const char16_t *saida; } casos[] = {
        {u"0,005", u"0,01"}, {u"-0,005", u"-0,01"}, {u"0,004", u"0,00"}, {u"1234567,895", u"1.234.567,90"},
        {u"1000", u"1.000,00"}, {u"0", u"0,00"}, {u"12,3", u"12,30"}, {u"-1234,5", u"-1.234,50"},
        {u"2,675", u"2,68"}, {u"1,0049", u"1,00"},
    };
    // The optional is dereferenced unchecked, so each entrada added here must be a text that
    // deTexto accepts.
    for (const auto &c : casos)
        EXPECT_EQ(Dinheiro::deTexto(QString::fromUtf16(c.entrada))->formatar(), QString::fromUtf16(c.saida))
            << QString::fromUtf16(c.entrada).toStdString();
}

TEST(FormatoDinheiro, FormaGravadaDoZeroComoOsDialogosGravam)
{
    // The dialogs store zero as "0,00"; rows from before still say "00,00" and read as zero.
    EXPECT_EQ(Dinheiro().formatarGravado(), QStringLiteral("0,00"));
    // -49 raw units are under half a centavo, so the amount rounds to zero and must drop its sign
    // too.
    EXPECT_EQ(Dinheiro::deBruto(-49).formatarGravado(), QStringLiteral("0,00"));
    EXPECT_EQ(Dinheiro::deTexto(QStringLiteral("00,00")), Dinheiro());
    EXPECT_EQ(Dinheiro::deCentavos(123400).formatarGravado(), QStringLiteral("1.234,00"));
    EXPECT_EQ(Dinheiro::deCentavos(1050).formatarMoeda(), QStringLiteral("R$ 10,50"));
    EXPECT_EQ(Dinheiro::deTexto(QStringLiteral("366,66666"))->formatarDecimal(4), QStringLiteral("366,6667"));
}

TEST(SomaDinheiro, MuitasParcelasSemDesvio)
{
    // 0,10 a million times is exactly 100.000,00: a double would drift.
    Dinheiro total;
    const Dinheiro dezCentavos = *Dinheiro::deTexto(QStringLiteral("0,10"));
    for (int i = 0; i < 1000000; ++i)
        total += dezCentavos;
    EXPECT_EQ(total.formatar(), QStringLiteral("100.000,00"));
    EXPECT_EQ((*Dinheiro::deTexto(QStringLiteral("0,10")) + *Dinheiro::deTexto(QStringLiteral("0,20"))).formatarMoeda(),
              QStringLiteral("R$ 0,30"));
}

TEST(FormaBrasileira, NaoDependeDoIdiomaDoSistema)
{
    // A default-constructed QLocale takes the default in force, so this must come before the loop
    // replaces it.
    const QLocale antes;
    for (const QLocale &sistema : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German),
                                   QLocale::c()}) {
        QLocale::setDefault(sistema);
        SCOPED_TRACE(sistema.name().toStdString());
        EXPECT_EQ(Dinheiro::deTexto(QStringLiteral("1.234,56"))->bruto(), 12345600);
        EXPECT_EQ(Dinheiro::deCentavos(123456789).formatar(), QStringLiteral("1.234.567,89"));
        EXPECT_EQ(Dinheiro::deCentavos(1050).formatarMoeda(), QStringLiteral("R$ 10,50"));
        // The dot is dropped and the digits join into 123456 reais, which is 1234560000 raw units.
        EXPECT_EQ(Dinheiro::deTexto(QStringLiteral("1234.56"))->bruto(), 1234560000);  // "." groups thousands only
        EXPECT_EQ(finvora::dataLonga(QDate(2026, 12, 17)), QStringLiteral("quinta-feira, 17 de dezembro de 2026"));
        EXPECT_EQ(finvora::gravadaParaMostrada(QStringLiteral("2026/12/17")), QStringLiteral("17/12/2026"));
    }
    // Without this, later tests in the same process would run under the C locale, the last one set
    // by the loop.
    QLocale::setDefault(antes);
}

} // namespace
