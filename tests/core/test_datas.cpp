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

TEST(Datas, UmLeitorParaTodaDataDigitada)
{
    const struct { const char *texto; QDate data; } casos[] = {
        {"05/03/2027", QDate(2027, 3, 5)},
        {"5/3/2027", QDate(2027, 3, 5)},
        {"  29/02/2024 ", QDate(2024, 2, 29)},
        {"31/02/2027", {}},   // no such day
        {"30/02/2027", {}},
        {"29/02/2027", {}},
        {"05/03/27", {}},     // a short year is no year
        {"05/03/02027", {}},
        {"+5/3/2027", {}},    // only digits in each part
        {"5/ 3/2027", {}},
        {"5/3/2027/1", {}},
        {"05-03-2027", {}},
        {"00/03/2027", {}},
        {"05/13/2027", {}},
        {"05/03/0000", {}},
        {"", {}},
        {"٥/٣/٢٠٢٧", {}},     // digits of other scripts
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(dataDeMostrada(QString::fromUtf8(c.texto)), c.data);
    }
    EXPECT_EQ(dataDeGravada(QStringLiteral("2027/03/05")), QDate(2027, 3, 5));
    EXPECT_FALSE(dataDeGravada(QStringLiteral("2027/02/31")).isValid());
    EXPECT_FALSE(dataDeGravada(QStringLiteral("27/03/05")).isValid());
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
    // Every byte reads back to itself, but the five the code page leaves undefined: they come
    // back as "?".
    QByteArray todos;
    for (int i = 0; i < 256; ++i)
        todos += char(i);
    const QString lido = deCp1252(todos);
    ASSERT_EQ(lido.size(), 256);
    EXPECT_EQ(lido[0x80], QChar(0x20AC));
    EXPECT_EQ(lido[0x81], QChar(0x81));
    EXPECT_EQ(lido[0xE7], QChar(0xE7));
    QByteArray esperado = todos;
    for (int i : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        esperado[i] = '?';
    EXPECT_EQ(paraCp1252(lido), esperado);
    EXPECT_EQ(paraCp1252(QStringLiteral("Ação é ÿ ~")), QByteArray("A\xE7\xE3o \xE9 \xFF ~"));
    EXPECT_EQ(paraCp1252(QStringLiteral("Ação é\u0080ÿ")), QByteArray("A\xE7\xE3o \xE9?\xFF"));
    EXPECT_EQ(paraCp1252(QString()), QByteArray());
    EXPECT_EQ(deCp1252(QByteArray()), QString());
}

TEST(Cp1252, CadaCaractereEmQualquerPosicaoDeUmTrechoASCII)
{
    // Plain ASCII runs are taken several units at a time: every other character must come out
    // the same wherever it falls in a run, and a run ending at any place must end whole.
    const struct { const char16_t *texto; QByteArray bytes; } casos[] = {
        {u"\u00E7", "\xE7"},          // Latin-1 letter
        {u"\u00A0", "\xA0"},          // first byte above the gap
        {u"\u00FF", "\xFF"},
        {u"\u007F", "\x7F"},          // last ASCII unit
        {u"\u0080", "?"},             // C1 controls are not in the code page
        {u"\u009F", "?"},
        {u"\u20AC", "\x80"},          // euro, first of the code page's own
        {u"\u0178", "\x9F"},          // and its last
        {u"\u0100", "?"},             // just above Latin-1
        {u"\U0001F600", "?"},         // a pair is one character
        {u"\xD800", "?"},             // a lone high surrogate
        {u"\xDC00", "?"},             // a lone low surrogate
        {u"\xD800\U0001F600", "??"}, // a lone high one before a pair
    };
    for (const auto &c : casos) {
        const QString especial = QString::fromUtf16(c.texto);
        for (int antes = 0; antes <= 9; ++antes) {
            for (int depois : {0, 1, 3, 4, 7}) {
                const QString texto = QString(antes, u'a') + especial + QString(depois, u'z');
                const QByteArray esperado = QByteArray(antes, 'a') + c.bytes + QByteArray(depois, 'z');
                EXPECT_EQ(paraCp1252(texto), esperado) << antes << " " << depois << " " << c.bytes.toHex().data();
            }
        }
    }
    EXPECT_EQ(paraCp1252(QString()), QByteArray());
    EXPECT_EQ(paraCp1252(QStringLiteral("abcdefgh")), QByteArray("abcdefgh"));
}

TEST(Cp1252, ReaproveitarASaidaSubstituiOQueHavia)
{
    QByteArray saida("um texto anterior bem mais comprido");
    paraCp1252(QStringView(u"Ação"), saida);
    EXPECT_EQ(saida, QByteArray("A\xE7\xE3o"));
    paraCp1252(QStringView(u"😀"), saida);  // two units, one byte
    EXPECT_EQ(saida, QByteArray("?"));
    paraCp1252(QStringView(), saida);
    EXPECT_TRUE(saida.isEmpty());
}

TEST(Datas, FormaGravadaExataEOutrasDaoOMesmoQueOLeitor)
{
    // The stored form is read in place; everything else goes through the general reader, and
    // both must agree.
    const char *casos[] = {"2024/02/29", "2027/02/29", "2026/12/31", "0999/01/01", "1000/01/01", "2026/13/01",
                           "2026/00/10", "2026/1/05",  " 2026/01/05", "2026/01/05 ", "2026-01-05", "abcd/ef/gh",
                           "9999/12/31", "2026/02/30"};
    for (const char *c : casos) {
        const QString t = QString::fromLatin1(c);
        const QDate d = dataDeGravada(t);
        const QString esperado = d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : t;
        EXPECT_EQ(gravadaParaMostrada(t), esperado) << c;
        if (d.isValid())
            EXPECT_EQ(dataParaMostrar(d), esperado) << c;
    }
}
