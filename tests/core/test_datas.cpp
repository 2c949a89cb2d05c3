#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "core/datas.h"

using namespace finvora;

TEST(Datas, ConverteEntreFormaGravadaEMostrada)
{
    EXPECT_EQ(gravadaParaMostrada(QStringLiteral("2024/02/29")), QStringLiteral("29/02/2024"));
    EXPECT_EQ(mostradaParaGravada(QStringLiteral("29/02/2024")), QStringLiteral("2024/02/29"));
    EXPECT_EQ(mostradaParaGravada(QStringLiteral("1/3/2024")), QStringLiteral("2024/03/01"));
    EXPECT_EQ(mostradaParaGravada(QStringLiteral("31/02/2024")), QStringLiteral("31/02/2024"));  // no such day
    EXPECT_EQ(gravadaParaMostrada(QString()), QString());
    EXPECT_FALSE(dataDeGravada(QStringLiteral("abc")).isValid());
}

TEST(Datas, DataLongaEmPortugues)
{
    EXPECT_EQ(dataLonga(QDate(2026, 12, 17)), QStringLiteral("quinta-feira, 17 de dezembro de 2026"));
    EXPECT_EQ(horaLonga(QTime(9, 5, 3)), QStringLiteral("09:05:03"));
    EXPECT_EQ(nomeMes(3), QStringLiteral("Março"));
}

TEST(Cp1252, AcentosEEuroCabem_OutrosViramInterrogacao)
{
    const QByteArray b = paraCp1252(QStringLiteral("Ação € “x” 漢 😀"));
    EXPECT_EQ(b, QByteArray("A\xE7\xE3o \x80 \x93x\x94 ? ?"));
    EXPECT_EQ(deCp1252(b.left(4)), QStringLiteral("Ação"));
}
