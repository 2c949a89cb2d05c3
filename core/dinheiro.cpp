/*
 * Reads, rounds, divides and formats money held as an integer count of ten-thousandths, so 12,34
 * is stored as 123400. deTexto() turns text in Brazilian notation into such an amount, or into
 * nothing when it is not one. The formatting methods round to centavos, or to the number of places
 * asked for, and leave the stored amount as it is.
 */
#include "core/dinheiro.h"

#include <limits>

namespace finvora {

namespace {

// Expects a value that is not negative, since a minus sign would be counted as a digit. 1234567
// has seven digits, so a dot falls where six and where three remain: "1.234.567".
QString agrupar(qint64 inteiro)
{
    QString digitos = QString::number(inteiro);
    QString saida;
    saida.reserve(digitos.size() + digitos.size() / 3);
    const int n = int(digitos.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            saida += QLatin1Char('.');
        saida += digitos[i];
    }
    return saida;
}

} // namespace

std::optional<Dinheiro> Dinheiro::deTexto(const QString &entrada)
{
    QString t = entrada.trimmed();
    // A currency sign in front ("R$ 10,00", "€ 3,00") is part of how amounts are shown; a
    // negative amount is written with its sign before the currency ("-R$ 20,00").
    static const QString simbolos[] = {QStringLiteral("R$"), QStringLiteral("$"), QStringLiteral("€"),
                                       QStringLiteral("¥"), QStringLiteral("£")};
    bool sinalAntes = false;
    if (t.startsWith(QLatin1Char('-'))) {
        const QString resto = t.mid(1).trimmed();
        for (const QString &s : simbolos)
            if (resto.startsWith(s)) {
                sinalAntes = true;
                t = resto;
                break;
            }
    }
    for (const QString &s : simbolos) {
        if (t.startsWith(s)) {
            t = t.mid(s.size()).trimmed();
            break;
        }
    }
    bool negativo = sinalAntes;
    if (sinalAntes && (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))) {
        return std::nullopt;  // "-R$ -5,00": one sign only
    } else if (t.startsWith(QLatin1Char('-'))) {
        negativo = true;
        t = t.mid(1).trimmed();
    } else if (t.startsWith(QLatin1Char('+'))) {
        t = t.mid(1).trimmed();
    }
    if (t.isEmpty())
        return std::nullopt;

    // Brazilian form: "." groups thousands, "," is the decimal point; only one comma.
    const qsizetype virgula = t.indexOf(QLatin1Char(','));
    if (virgula >= 0 && t.indexOf(QLatin1Char(','), virgula + 1) >= 0)
        return std::nullopt;
    QString parteInteira = virgula >= 0 ? t.left(virgula) : t;
    const QString parteDecimal = virgula >= 0 ? t.mid(virgula + 1) : QString();
    // Dots are dropped wherever they stand, so "1.234,5" and "1234,5" read alike and "10.50" reads
    // as 1050.
    parteInteira.remove(QLatin1Char('.'));
    if (parteInteira.isEmpty() && parteDecimal.isEmpty())
        return std::nullopt;

    constexpr qint64 limite = std::numeric_limits<qint64>::max() / 100;
    qint64 inteiro = 0;
    for (QChar c : parteInteira) {
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
        inteiro = inteiro * 10 + (c.unicode() - '0');
        // Checked after each digit, so neither the next multiplication by ten nor the later
        // scaling can overflow. The largest whole part accepted is 9.223.372.036.854.
        if (inteiro > limite / Escala)
            return std::nullopt;
    }
    qint64 fracao = 0;
    int casas = 0;
    bool arredondarParaCima = false;
    for (QChar c : parteDecimal) {
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
        // Four decimals are kept and the fifth alone decides the rounding: "1,23456" gives 12346
        // units, and "0,99995" carries over to 10000. Any further characters are only checked to
        // be digits.
        if (casas < 4) {
            fracao = fracao * 10 + (c.unicode() - '0');
            ++casas;
        } else if (casas == 4) {
            arredondarParaCima = (c.unicode() - '0') >= 5;
            ++casas;
        }
    }
    for (int i = std::min(casas, 4); i < 4; ++i)
        fracao *= 10;
    qint64 bruto = inteiro * Escala + fracao + (arredondarParaCima ? 1 : 0);
    return deBruto(negativo ? -bruto : bruto);
}

// Rounds half away from zero by working on the absolute value: 12350 becomes 12400 and -12350
// becomes -12400.
Dinheiro Dinheiro::arredondado() const
{
    const qint64 passo = Escala / 100;
    const qint64 absoluto = m_bruto < 0 ? -m_bruto : m_bruto;
    const qint64 r = (absoluto + passo / 2) / passo * passo;
    return deBruto(m_bruto < 0 ? -r : r);
}

QString Dinheiro::formatar() const
{
    // Because rounding comes first, -0,004 becomes zero and is shown without a minus.
    const qint64 centavos = arredondado().bruto() / (Escala / 100);
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    QString s = agrupar(absoluto / 100) + QLatin1Char(',')
        + QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
    return centavos < 0 ? QLatin1Char('-') + s : s;
}

QString Dinheiro::formatarGravado() const
{
    return formatar();
}

// A minus lands after the symbol here ("R$ -20,00"), whereas formatarMoedaComSinal() puts it in
// front; deTexto() reads both.
QString Dinheiro::formatarMoeda(const QString &simbolo) const
{
    return simbolo + QLatin1Char(' ') + formatar();
}

// Adding half the divisor rounds to the nearest unit: 10,00 by 31 is (100000 + 15) / 31 = 3226,
// that is 0,3226. A divisor of zero yields zero, which verificar() relies on for an invalid month.
Dinheiro Dinheiro::divididoPor(qint64 n) const
{
    if (n == 0)
        return Dinheiro();
    const bool negativo = (m_bruto < 0) != (n < 0);
    const quint64 a = m_bruto < 0 ? quint64(-m_bruto) : quint64(m_bruto);
    const quint64 b = n < 0 ? quint64(-n) : quint64(n);
    const qint64 q = qint64((a + b / 2) / b);
    return deBruto(negativo ? -q : q);
}

QString Dinheiro::formatarMoedaComSinal() const
{
    const Dinheiro a = arredondado();
    return a.bruto() < 0 ? QStringLiteral("-R$ ") + (-a).formatar() : QStringLiteral("R$ ") + a.formatar();
}

// Writes no thousands dots. With one place, 2,25 is (22500 + 500) / 1000 = 23 units, split by 10
// into "2,3"; a number of places outside 0 to 4 is clamped.
QString Dinheiro::formatarDecimal(int casas) const
{
    casas = std::clamp(casas, 0, 4);
    qint64 passo = 1;
    for (int i = casas; i < 4; ++i)
        passo *= 10;
    const qint64 absoluto = m_bruto < 0 ? -m_bruto : m_bruto;
    const qint64 unidades = (absoluto + passo / 2) / passo;  // in 10^-casas
    qint64 divisor = 1;
    for (int i = 0; i < casas; ++i)
        divisor *= 10;
    QString s = QString::number(unidades / divisor);
    if (casas > 0)
        s += QLatin1Char(',') + QStringLiteral("%1").arg(unidades % divisor, casas, 10, QLatin1Char('0'));
    return (m_bruto < 0 && unidades != 0) ? QLatin1Char('-') + s : s;
}

// Text that cannot be read as an amount comes back unchanged.
QString formatarValor(const QString &texto)
{
    const auto v = Dinheiro::deTexto(texto);
    return v ? v->formatar() : texto;
}

} // namespace finvora
