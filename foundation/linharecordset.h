#pragma once
#include <QStringList>

#include "core/linhalancamento.h"

namespace finvora {

class Recordset;
class TextosRepetidos;
struct TotaisEstatus;

/// The report row of the current row of `rs`, whose first ten columns are those of a report row
/// (data, descricao, documento, party, vencimento, moeda, valor, estatus, origem, informacoes),
/// its amount added to `totais` under the exact "Pendente" rule. Stored text is read on its
/// bytes, the texts that recur down a list shared through `repetidos`; a field of another kind
/// is read as text, with the same cells.
QStringList linhaLancamentoDoRecordset(const Recordset &rs, BrancosLinha brancos, TotaisEstatus &totais,
                                       TextosRepetidos *repetidos);

} // namespace finvora
