#pragma once
#include <QDate>
#include <QString>

#include "core/lado.h"
#include "core/lancamento.h"

namespace finvora {

class Conexao;

/// The most instalments one series may hold.
inline constexpr int MaximoParcelasSerie = 10000;

/// How the due dates of a series of instalments follow each other.
enum class TipoParcela { DiaFixoPorMes, PorPeriodoDeDias };

/// The number a count or day box holds: leading blanks skipped, then an optional sign, digits
/// and at most one decimal point "."; reading stops at the first other character, and a text
/// that does not begin with a number reads as 0 ("12x" is 12, "2,5" is 2, "2.5" is 2.5).
double numeroNoInicio(const QString &texto);

/// The due dates of a series, one after the other; the first lies one period after the start.
/// A month step keeps the day of the previous due date, or the month's last day when the month
/// is shorter, so once a short month cut the day it stays at the lower value. A day step may
/// carry a fraction: the fractions add up and each date is the calendar day reached.
class VencimentosParcelas
{
public:
    VencimentosParcelas(const QDate &inicio, TipoParcela tipo, double dias);
    /// The next due date; invalid once a date would lie after 31/12/9999 (and from then on).
    QDate proximo();

private:
    QDate m_inicio;
    QDate m_atual;
    TipoParcela m_tipo;
    double m_dias;
    qint64 m_numero = 0;
};

/// A series of instalments to store: one row per instalment, the same in every column but the
/// due date and the suffix of the notes.
struct SerieParcelas
{
    Lado lado = Lado::Pagar;
    Lancamento modelo;   // the columns every instalment shares; informacoes without the suffix
    QDate inicio;
    double quantidade = 1;
    double dias = 30;
    TipoParcela tipo = TipoParcela::DiaFixoPorMes;

    /// The row of instalment i (from 1) due on `vencimento`: notes end with " - Parcela i de n".
    Lancamento parcela(qint64 i, const QDate &vencimento) const;
    /// The count as the notes write it: a whole number plainly, a fraction with the decimal comma.
    QString textoQuantidade() const;
};

} // namespace finvora
