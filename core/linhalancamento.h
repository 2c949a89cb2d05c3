#pragma once
#include <QString>
#include <QStringList>

namespace finvora {

/// The stored fields of an entry that a report row shows; a null QString is a field with no value.
struct CamposLinha
{
    QString data, descricao, documento, parte, vencimento, moeda, valor, estatus, origem, informacoes;
};

/// Where a report row adds one blank after its texts.
enum class BrancosLinha {
    Nenhum,    // the period reports of the report window
    SubItens,  // the filtered report: every cell but the first
    Todos,     // the movement window: every cell
};

/// The nine cells of an entry in a report list: date "dd/mm/yyyy", description, document, party,
/// due date "dd/mm/yyyy", currency + " " + amount "##,##0.00", status, account, notes.
QStringList linhaLancamento(const CamposLinha &c, BrancosLinha brancos);

} // namespace finvora
