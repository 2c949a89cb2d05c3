#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

#include "core/dinheiro.h"
#include "core/lado.h"

namespace finvora {

/// One payable or receivable as the tables hold it: every value in its stored text form.
struct Lancamento
{
    qint64 codigo = 0;       // `código`, numbered by the database
    QString data;            // "yyyy/mm/dd"
    QString descricao;
    QString documento;       // trimmed text + one space
    QString parte;           // `fornecedor` (payables) or `cliente` (receivables)
    QString vencimento;      // "yyyy/mm/dd"
    QString valor;           // "##,##0.00"
    QString pago;            // "##,##0.00" or ""
    QString moeda = QStringLiteral("R$");
    QString estatus = QStringLiteral("Pendente");
    QString origem;          // the account's name, "-" when none
    QString informacoes;     // trimmed text + one space

    bool operator==(const Lancamento &) const = default;
};

/// The stored text forms of an entry's fields, shared by every dialog that writes entries.
namespace FormaGravada {
/// Documents and notes: trimmed, then one space ("" -> " ").
QString textoComEspaco(const QString &texto);
/// An amount as typed -> "##,##0.00"; text that is not an amount comes back unchanged.
QString valor(const QString &texto);
/// A shown date "dd/mm/yyyy" -> "yyyy/mm/dd"; other text comes back unchanged.
QString data(const QString &texto);
/// An empty account becomes "-" (text made only of blanks is kept).
QString origem(const QString &texto);
} // namespace FormaGravada

/// The paid amount of an entry as every list, total and balance reads it: an empty `pago` (an
/// instalment, or an entry saved with the paid box untouched) is nothing paid yet, zero; other
/// text that is not an amount gives nothing. The stored text itself stays as it is.
std::optional<Dinheiro> lerPago(const QString &pago);

/// The columns of an entry row, in the order the add dialog fills them; the party column
/// depends on the side.
QStringList colunasLancamento(Lado lado);
/// The values of `l` in the order of colunasLancamento(), for binding.
QStringList valoresLancamento(const Lancamento &l);

} // namespace finvora
