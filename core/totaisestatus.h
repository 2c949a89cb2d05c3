#pragma once
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

#include "core/dinheiro.h"

namespace finvora {

/// How a set of entries tells a pending row from a concluded one. Each report keeps the rule its
/// users have always seen, so the rule is chosen by the caller, never copied.
enum class RegraEstatus {
    /// Pending only when `estatus` is exactly "Pendente"; every other row (any text, empty) is
    /// concluded. Centres, parties, filtered and period reports, monthly views, cash flow.
    Exata,
    /// Pending when `estatus` in lower case is "pendente"; every other row is concluded.
    /// Comparisons and the report mail.
    Minusculas,
    /// Pending when `estatus` equals "pendente" ignoring letter case, concluded when it equals
    /// "concluído" ignoring letter case ("Concluido" without the accent is neither); any other
    /// row counts only in the totals of all. Statistics, charts and the statistics mail.
    SemCaixa,
};

/// Counts and sums of `valor` over a set of entries: all rows, pending rows, concluded rows.
/// Amounts are read in Brazilian form and taken to the cent; a `valor` that is not an amount is
/// counted but summed nowhere.
struct TotaisEstatus
{
    qint64 quantidade = 0;
    qint64 qtdPendente = 0;
    qint64 qtdConcluido = 0;
    Dinheiro total;
    Dinheiro pendente;
    Dinheiro concluido;

    enum class Situacao { Pendente, Concluido, Outra };
    static Situacao situacao(QStringView estatus, RegraEstatus regra);

    /// Adds one row; returns its situation under the rule.
    Situacao adicionar(QStringView estatus, const QString &valor, RegraEstatus regra);
    /// Adds one row whose amount is already read (nothing when `valor` is empty).
    Situacao adicionar(QStringView estatus, std::optional<Dinheiro> valor, RegraEstatus regra);

    TotaisEstatus &operator+=(const TotaisEstatus &o);
    /// Second minus first, figure by figure (the comparisons' differences).
    TotaisEstatus operator-(const TotaisEstatus &o) const;

    /// "N (R$ ##,##0.00)": a count and a sum as the centre and party lists show them.
    static QString figura(qint64 quantidade, Dinheiro soma);
    /// "N cadastros", the count never grouped.
    static QString cadastros(qint64 quantidade);
};

/// Reads a stored amount to the cent ("1.234,567" -> 1.234,57); nothing for text that is not one.
std::optional<Dinheiro> valorAoCentavo(const QString &valor);

} // namespace finvora
