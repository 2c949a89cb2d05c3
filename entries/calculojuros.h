#pragma once
#include <QDate>
#include <QString>
#include <optional>

#include "core/dinheiro.h"

namespace finvora {

/// The arithmetic of the two interest calculators, in fixed point: amounts, rates, counts and
/// day steps are read in Brazilian form and every result is a Dinheiro. Nothing here shows a window.
namespace CalculoJuros {

/// The number at the start of a typed text, read as every money box reads an amount
/// (Dinheiro::deTexto): "1.500,00" is fifteen hundred, "10,5" ten and a half, "10.5" one
/// hundred and five. Leading blanks and a currency sign are skipped, blanks between the digits
/// ignored, and reading stops at the first other character; a text without a number at its
/// start reads as 0. Nothing when the number lies beyond the money type's range.
std::optional<Dinheiro> lerNumero(const QString &texto);

/// a × b in fixed point (both carry four decimals), rounded to four decimals, ties to even;
/// nothing when out of range.
std::optional<Dinheiro> multiplicar(Dinheiro a, Dinheiro b);
/// a ÷ b rounded to four decimals, ties to even; nothing when b is zero or out of range.
std::optional<Dinheiro> dividir(Dinheiro a, Dinheiro b);
std::optional<Dinheiro> somar(Dinheiro a, Dinheiro b);
std::optional<Dinheiro> subtrair(Dinheiro a, Dinheiro b);
/// `taxa` percent of `valor`: the product rounded to four decimals, then divided by 100.
std::optional<Dinheiro> porcentagem(Dinheiro valor, Dinheiro taxa);

/// A value in plain form: no grouping, "," before the decimals, no trailing zeros ("1100",
/// "366,6667", "-0,5").
QString textoSimples(Dinheiro d);

/// Interest or discount on an amount.
struct JurosDesconto
{
    std::optional<Dinheiro> valor;      // the interest or discount itself; nothing when out of range
    std::optional<Dinheiro> novoValor;  // the amount with it applied; nothing when out of range
};
JurosDesconto jurosDesconto(Dinheiro total, Dinheiro taxa, bool juros);

/// Simple interest on an amount split into instalments.
struct Parcelado
{
    Dinheiro totalFixo, jurosFixo;      // p percent once
    Dinheiro totalMensal, jurosMensal;  // p percent per instalment
};
/// Nothing when a value falls out of range.
std::optional<Parcelado> parcelado(Dinheiro valor, Dinheiro parcelas, Dinheiro taxa);

/// Due date of instalment i (from 1) when each falls `dias` days after the previous one, the
/// first `dias` days after the start: the calendar day reached by start + i·dias, fractions
/// added up. Invalid when it lies after 31/12/9999 or before 01/01/0100.
QDate vencimentoPorDias(const QDate &inicio, qint64 i, Dinheiro dias);

/// The most instalments the instalment calculator lists in one calculation.
inline constexpr qint64 MaximoParcelas = 10000;

} // namespace CalculoJuros

} // namespace finvora
