/*
 * Generates texts from a seeded generator and sends them through the money and date readers to
 * check round trips. TextosAleatorios picks one of several shapes for each text, from raw bytes to
 * near-valid dates and amounts. Refused text must come back unchanged, while accepted text must
 * keep its value when formatted and read again. Both tests end by requiring a minimum of accepted
 * texts, because a reader that refused everything would otherwise pass.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>

#include "core/datas.h"
#include "core/dinheiro.h"
#include "core/lancamento.h"

using namespace finvora;

// Many random texts through the money and date readers: nothing crashes, and whatever a reader
// accepts formats back into a text that reads again to the same value.

namespace {

/// Random texts of every kind a user, a paste or an old file may bring.
class TextosAleatorios
{
public:
    // With the same build, a fixed seed gives the same sequence, so a failing text comes up again
    // on the next run. Adding or removing a draw anywhere changes the texts that follow it.
    explicit TextosAleatorios(quint32 semente) : m_g(semente) {}

    QString proximo()
    {
        // Draws 0 to 6, and 6 lands in default: at most five pieces, which form a valid amount far
        // more often than the up to 29 pieces of case 2.
        switch (m_g.bounded(7)) {
        case 0: {  // any bytes, read as Latin-1
            // The length runs from 0 to 39, so empty texts come up here as well.
            QByteArray b(int(m_g.bounded(40)), '\0');
            for (char &c : b)
                c = char(m_g.bounded(256));
            return QString::fromLatin1(b);
        }
        case 1: {  // any bytes, read as UTF-8 (broken sequences included)
            QByteArray b(int(m_g.bounded(40)), '\0');
            for (char &c : b)
                c = char(m_g.bounded(256));
            return QString::fromUtf8(b);
        }
        case 2:
            return pecas(int(m_g.bounded(30)));
        case 3: {  // very long
            QString t;
            // 1000 to 4999 characters, nearly all digits, is far beyond what a 64-bit integer can
            // hold.
            const int n = 1000 + int(m_g.bounded(4000));
            t.reserve(n);
            for (int i = 0; i < n; ++i)
                t += m_g.bounded(20) == 0 ? QChar(u".,"[m_g.bounded(2)]) : QChar(u'0' + m_g.bounded(10));
            return t;
        }
        case 4: {  // looks like a date, shown or stored
            // Days run from 0 to 32 and months from 0 to 13, so both ends of each valid range are
            // crossed. The width gives "5" or "05" for the same day.
            const QString dia = numero(int(m_g.bounded(33)), m_g.bounded(2) ? 2 : 1);
            const QString mes = numero(int(m_g.bounded(14)), m_g.bounded(2) ? 2 : 1);
            // One year in eight has 0 to 5 loose digits, to reach the refusal of years that are
            // not four digits long.
            const QString ano = m_g.bounded(8) == 0 ? digitos(int(m_g.bounded(6))) : numero(int(m_g.bounded(10000)), 4);
            return m_g.bounded(2) ? dia + separador() + mes + separador() + ano
                                  : ano + separador() + mes + separador() + dia;
        }
        case 5: {  // looks like an amount
            QString t = m_g.bounded(4) == 0 ? QStringLiteral("-") : QString();
            const int grupos = int(m_g.bounded(6));
            t += digitos(1 + int(m_g.bounded(3)));
            // One group in five takes a length from 0 to 4 instead of 3, giving texts such as
            // "12.34.567" or "1..234".
            for (int i = 0; i < grupos; ++i)
                t += QLatin1Char('.') + digitos(m_g.bounded(5) == 0 ? int(m_g.bounded(5)) : 3);
            // Up to six decimals go past the four that Dinheiro keeps, and zero decimals leave a
            // bare comma at the end.
            if (m_g.bounded(2))
                t += QLatin1Char(',') + digitos(int(m_g.bounded(7)));
            return t;
        }
        default:
            return pecas(int(m_g.bounded(6)));
        }
    }

private:
    QString pecas(int n)
    {
        // Besides valid pieces, this holds near misses: digits of other scripts, a superscript, a
        // no-break space and the "e" of exponents.
        static const QStringList p = {
            QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("9"), QStringLiteral("00"),
            QStringLiteral("."), QStringLiteral(","), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral(" "),
            QStringLiteral("/"), QStringLiteral("R$"), QStringLiteral("$"), QStringLiteral("€"), QStringLiteral("ç"),
            QStringLiteral("ã"), QStringLiteral("É"), QStringLiteral("\t"), QStringLiteral("e"), QStringLiteral("E"),
            QStringLiteral("٣"), QStringLiteral("²"), QStringLiteral("\u00A0"), QStringLiteral("\n"), QStringLiteral("%"),
        };
        QString t;
        for (int i = 0; i < n; ++i)
            t += p[int(m_g.bounded(p.size()))];
        return t;
    }
    QString digitos(int n)
    {
        QString t;
        for (int i = 0; i < n; ++i)
            t += QChar(u'0' + m_g.bounded(10));
        return t;
    }
    // The width is only a minimum: numero(5, 2) gives "05", while numero(12, 1) still gives "12".
    static QString numero(int n, int largura) { return QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0')); }
    // One separator in ten is wrong, drawn separately each time, so a date may mix "/" with
    // another.
    QChar separador() { return m_g.bounded(10) == 0 ? QChar(u"-. "[m_g.bounded(3)]) : QChar(u'/'); }

    QRandomGenerator m_g;
};

TEST(LeitoresAleatorios, DinheiroLidoFormataELeDeNovoOMesmo)
{
    TextosAleatorios textos(20261218);
    int aceitos = 0;
    for (int i = 0; i < 20000; ++i) {
        const QString t = textos.proximo();
        const auto v = Dinheiro::deTexto(t);
        const QString mostrado = formatarValor(t);
        // Formatting what is already formatted must change nothing, whether or not the text was an
        // amount.
        EXPECT_EQ(formatarValor(mostrado), mostrado) << t.toStdString();
        EXPECT_EQ(FormaGravada::valor(FormaGravada::valor(t)), FormaGravada::valor(t)) << t.toStdString();
        if (!v) {
            EXPECT_EQ(mostrado, t);  // text that is no amount is never changed into one
            continue;
        }
        ++aceitos;
        const QString f = v->formatar();
        ASSERT_EQ(mostrado, f) << t.toStdString();
        const auto relido = Dinheiro::deTexto(f);
        ASSERT_TRUE(relido.has_value()) << t.toStdString() << " -> " << f.toStdString();
        // Compared with the rounded value because the text shows only two decimals: 1,2345 is
        // written as "1,23" and reads back as 1,23.
        EXPECT_EQ(*relido, v->arredondado()) << t.toStdString();
        EXPECT_EQ(relido->formatar(), f);
        EXPECT_EQ(Dinheiro::deTexto(v->formatarGravado()), v->arredondado());
        EXPECT_EQ(Dinheiro::deTexto(v->formatarMoeda()), v->arredondado());
    }
    EXPECT_GT(aceitos, 2000);  // the random texts reach the accepting paths too
}

TEST(LeitoresAleatorios, DataLidaFormataELeDeNovoAMesma)
{
    TextosAleatorios textos(1812);
    int aceitas = 0;
    for (int i = 0; i < 20000; ++i) {
        const QString t = textos.proximo();
        // The same text goes to both readers, since the generator does not say whether it made a
        // shown or a stored date.
        const QDate d = dataDeMostrada(t);
        const QDate g = dataDeGravada(t);
        if (d.isValid()) {
            ++aceitas;
            EXPECT_EQ(dataDeMostrada(dataParaMostrar(d)), d) << t.toStdString();
            // Crosses the two forms: the shown text is converted to the stored one, and the other
            // reader must find the same day.
            EXPECT_EQ(dataDeGravada(mostradaParaGravada(t)), d) << t.toStdString();
        } else {
            EXPECT_EQ(mostradaParaGravada(t), t);
        }
        if (g.isValid()) {
            EXPECT_EQ(dataDeGravada(dataParaGravar(g)), g) << t.toStdString();
            EXPECT_EQ(dataDeMostrada(gravadaParaMostrada(t)), g) << t.toStdString();
        } else {
            EXPECT_EQ(gravadaParaMostrada(t), t);
        }
    }
    EXPECT_GT(aceitas, 300);
}

} // namespace
