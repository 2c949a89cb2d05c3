#pragma once
#include <QByteArrayView>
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
    /// The same for a status read as its stored UTF-8 bytes (a null view for NULL): the usual
    /// statuses are told on the bytes, any other text as its decoded text is.
    static Situacao situacaoUtf8(QByteArrayView estatus, RegraEstatus regra);

    /// Adds one row; returns its situation under the rule.
    Situacao adicionar(QStringView estatus, const QString &valor, RegraEstatus regra);
    /// Adds one row whose amount is already read (nothing when `valor` is empty).
    Situacao adicionar(QStringView estatus, std::optional<Dinheiro> valor, RegraEstatus regra);
    /// Adds one row whose situation and amount are already known.
    void somar(Situacao s, std::optional<Dinheiro> valor);
    /// Adds one row read as its stored UTF-8 bytes (null views for NULL), as adicionar of the
    /// decoded texts does.
    Situacao adicionarUtf8(QByteArrayView estatus, QByteArrayView valor, RegraEstatus regra);

    TotaisEstatus &operator+=(const TotaisEstatus &o);
    /// Second minus first, figure by figure (the comparisons' differences).
    TotaisEstatus operator-(const TotaisEstatus &o) const;

    /// "N (R$ ##,##0.00)": a count and a sum as the centre and party lists show them.
    static QString figura(qint64 quantidade, Dinheiro soma);
    /// "N cadastros", the count never grouped.
    static QString cadastros(qint64 quantidade);
    /// "R$ ##,##0.00" of a sum, in Brazilian form whatever the system locale.
    static QString reais(Dinheiro soma);

    /// The texts of the six value labels that the statistics and the chart windows show.
    struct Textos
    {
        QString totalcad, total, totalpg, qtdpg, totalpen, qtdpen;
    };
    Textos textos() const;
};

/// Reads a stored amount to the cent ("1.234,567" -> 1.234,57); nothing for text that is not one.
std::optional<Dinheiro> valorAoCentavo(const QString &valor);
/// The same for an amount read as its stored UTF-8 bytes (a null view for NULL).
std::optional<Dinheiro> valorAoCentavoUtf8(QByteArrayView valor);

} // namespace finvora
