/*
 * Pins the stored text that each kind of typed field becomes, and checks that the column names and
 * values of a Lancamento line up by position.
 */
#include <gtest/gtest.h>

#include "core/lancamento.h"

using namespace finvora;

TEST(FormaGravada, TabelaDeCampos)
{
    // Text that is no amount passes through valor unchanged, and origem puts "-" only for a truly
    // empty text, so two spaces stay as they are.
    struct { QString (*f)(const QString &); const char16_t *entrada; const char16_t *gravado; } casos[] = {
        {FormaGravada::valor, u"1234", u"1.234,00"},
        {FormaGravada::valor, u"1234,5", u"1.234,50"},
        {FormaGravada::valor, u"0", u"0,00"},
        {FormaGravada::valor, u"", u""},
        {FormaGravada::valor, u"abc", u"abc"},
        {FormaGravada::textoComEspaco, u"  NF 123  ", u"NF 123 "},
        {FormaGravada::textoComEspaco, u"", u" "},
        {FormaGravada::origem, u"", u"-"},
        {FormaGravada::origem, u"  ", u"  "},
        {FormaGravada::origem, u"Caixa", u"Caixa"},
        {FormaGravada::data, u"16/12/2024", u"2024/12/16"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.f(QString::fromUtf16(c.entrada)), QString::fromUtf16(c.gravado)) << QString::fromUtf16(c.entrada).toStdString();
}

TEST(FormaGravada, ColunaDaParteSegueOLado)
{
    // Index 2 is the party's place in names and values alike; a column added to one list needs its
    // match in the other.
    EXPECT_EQ(colunasLancamento(Lado::Pagar)[2], QStringLiteral("fornecedor"));
    EXPECT_EQ(colunasLancamento(Lado::Receber)[2], QStringLiteral("cliente"));
    Lancamento l;
    l.parte = QStringLiteral("Padaria");
    EXPECT_EQ(valoresLancamento(l).size(), colunasLancamento(Lado::Pagar).size());
    EXPECT_EQ(valoresLancamento(l)[2], QStringLiteral("Padaria"));
}
