/*
 * Does interest arithmetic on the raw integers behind Dinheiro, widened to 128 bits so that a
 * product of two amounts fits before it is scaled back. Results are rounded and then pass a range
 * check, and a failure travels upwards as an empty optional that callers test before going on. The
 * interest and instalment calculations are built from these basic operations. Typed text enters
 * through its own reader, and due dates use the same raw form with rounding down.
 */
#include "entries/calculojuros.h"

#include <limits>

namespace finvora::CalculoJuros {

namespace {

using Largo = __int128;

constexpr Largo Escala = Dinheiro::Escala;
// A little room below the top of the range, so that rounding to cents for display never overflows.
constexpr Largo Limite = Largo(std::numeric_limits<qint64>::max()) - 100;

// The check has to come before the cast, since a value too large for qint64 would lose its upper
// bits unnoticed.
std::optional<Dinheiro> noIntervalo(Largo bruto)
{
    if (bruto > Limite || bruto < -Limite)
        return std::nullopt;
    return Dinheiro::deBruto(qint64(bruto));
}

/// num ÷ den rounded to the nearest whole number, ties to even; den > 0.
Largo dividirArredondando(Largo num, Largo den)
{
    // C++ division cuts towards zero, so a negative remainder is first moved to floor form. For -7
    // ÷ 2, q = -3 and r = -1 become -4 and 1; that is a tie, and -4 is kept because it is even.
    Largo q = num / den;
    Largo r = num % den;
    if (r < 0) {  // floor division
        q -= 1;
        r += den;
    }
    const Largo dobro = r * 2;
    if (dobro > den || (dobro == den && (q % 2 != 0)))
        q += 1;
    return q;
}

Largo dividirParaBaixo(Largo num, Largo den)
{
    // Steps down only for an inexact negative quotient: -5 ÷ 2 is cut to -2 and becomes -3.
    Largo q = num / den;
    if (num % den != 0 && ((num < 0) != (den < 0)))
        q -= 1;
    return q;
}

bool ehDigito(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

} // namespace

std::optional<Dinheiro> lerNumero(const QString &texto)
{
    const qsizetype n = texto.size();
    qsizetype i = 0;
    auto pularBrancos = [&] {
        while (i < n && texto[i].isSpace())
            ++i;
    };
    pularBrancos();
    static const QString simbolos[] = {QStringLiteral("R$"), QStringLiteral("$"), QStringLiteral("€"),
                                       QStringLiteral("¥"), QStringLiteral("£")};
    for (const QString &s : simbolos) {
        if (QStringView(texto).mid(i).startsWith(s)) {
            i += s.size();
            pularBrancos();
            break;
        }
    }
    // The sign is looked for after the currency symbol, so "R$ -5" reads as minus five.
    bool negativo = false;
    if (i < n && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+'))) {
        negativo = texto[i] == QLatin1Char('-');
        ++i;
        pularBrancos();
    }

    // The run of digits, dots, one comma and blanks at the start; blanks inside are dropped.
    QString corrida;
    // Once the comma is seen, a dot or second comma ends the run: "1,5.3" reads as 1,5.
    bool virgula = false;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        if (ehDigito(c) || (c == QLatin1Char('.') && !virgula))
            corrida += c;
        else if (c == QLatin1Char(',') && !virgula) {
            virgula = true;
            corrida += c;
        } else if (c == QLatin1Char(' '))
            continue;
        else
            break;
    }

    // The run is read by the money boxes' own rule, so that "10.5" is 105 here as it is in
    // every money box ("." groups thousands, "," is the decimal point).
    bool algumDigito = false;
    // A run such as "." or "," has no digit and must give zero here, before deTexto could refuse
    // it.
    for (QChar c : corrida)
        algumDigito = algumDigito || ehDigito(c);
    if (!algumDigito)
        return Dinheiro();
    const auto lido = Dinheiro::deTexto(corrida);
    if (!lido)
        return std::nullopt;  // beyond the range of the money type
    return negativo ? -*lido : *lido;
}

std::optional<Dinheiro> multiplicar(Dinheiro a, Dinheiro b)
{
    // The raw product carries the scale twice, so one division by it restores the form: 1,5 × 2 is
    // 15000 × 20000 = 300000000, then 30000, which is 3.
    return noIntervalo(dividirArredondando(Largo(a.bruto()) * Largo(b.bruto()), Escala));
}

std::optional<Dinheiro> dividir(Dinheiro a, Dinheiro b)
{
    if (b.ehZero())
        return std::nullopt;
    // Scaling up before dividing keeps the four decimals: 10 ÷ 3 gives raw 33333, or 3,3333. The
    // sign then moves to `num`, because dividirArredondando needs a positive divisor.
    Largo num = Largo(a.bruto()) * Escala;
    Largo den = b.bruto();
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return noIntervalo(dividirArredondando(num, den));
}

std::optional<Dinheiro> somar(Dinheiro a, Dinheiro b)
{
    return noIntervalo(Largo(a.bruto()) + Largo(b.bruto()));
}

std::optional<Dinheiro> subtrair(Dinheiro a, Dinheiro b)
{
    return noIntervalo(Largo(a.bruto()) - Largo(b.bruto()));
}

std::optional<Dinheiro> porcentagem(Dinheiro valor, Dinheiro taxa)
{
    const auto produto = multiplicar(valor, taxa);
    if (!produto)
        return std::nullopt;
    // Dividing the raw value by a plain 100 leaves the scale alone: 200 at 1,5 has the product
    // 300, raw 3000000, and ends at raw 30000, which is 3.
    return noIntervalo(dividirArredondando(produto->bruto(), 100));
}

QString textoSimples(Dinheiro d)
{
    QString s = d.formatarDecimal(4);
    // Trimming relies on the four decimals being there: "1100,0000" stops at the comma and ends as
    // "1100". Without a comma the zeros of the whole part would go too.
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s;
}

JurosDesconto jurosDesconto(Dinheiro total, Dinheiro taxa, bool juros)
{
    JurosDesconto r;
    r.valor = porcentagem(total, taxa);
    if (r.valor)
        r.novoValor = juros ? somar(*r.valor, total) : subtrair(total, *r.valor);
    return r;
}

std::optional<Parcelado> parcelado(Dinheiro valor, Dinheiro parcelas, Dinheiro taxa)
{
    const auto jurosFixo = porcentagem(valor, taxa);
    // The monthly rate is multiplied, not compounded: 1000 in 10 instalments at 2 percent gives
    // 1020 for the fixed total and, at 20 percent, 1200 for the monthly one.
    const auto taxaTotal = multiplicar(taxa, parcelas);
    if (!jurosFixo || !taxaTotal)
        return std::nullopt;
    const auto jurosMensal = porcentagem(valor, *taxaTotal);
    if (!jurosMensal)
        return std::nullopt;
    const auto totalFixo = somar(valor, *jurosFixo);
    const auto totalMensal = somar(*jurosMensal, valor);
    if (!totalFixo || !totalMensal)
        return std::nullopt;
    return Parcelado{*totalFixo, *jurosFixo, *totalMensal, *jurosMensal};
}

QDate vencimentoPorDias(const QDate &inicio, qint64 i, Dinheiro dias)
{
    if (!inicio.isValid())
        return {};
    // Multiplying before rounding down lets fractions add up: with 1,5 days, instalments 1, 2 and
    // 3 fall 1, 3 and 4 days after the start.
    const Largo deslocamento = dividirParaBaixo(Largo(i) * Largo(dias.bruto()), Escala);
    constexpr Largo maximo = 4000000;  // more days than lie between the years 100 and 9999
    // Tested while still in 128 bits, so neither the cast nor addDays meets an extreme number.
    if (deslocamento > maximo || deslocamento < -maximo)
        return {};
    const QDate d = inicio.addDays(qint64(deslocamento));
    if (!d.isValid() || d.year() > 9999 || d.year() < 100)
        return {};
    return d;
}

} // namespace finvora::CalculoJuros
