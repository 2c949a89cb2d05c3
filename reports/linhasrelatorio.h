#pragma once
#include <QString>
#include <vector>

#include "core/lado.h"
#include "core/linhalancamento.h"
#include "core/totaisestatus.h"
#include "platform/listaview.h"

namespace finvora {

class Progresso;
class Recordset;

/// The columns a report row of an entry reads, in the order its cells show them:
/// "data, descricao, documento, <party>, vencimento, moeda, valor, estatus, origem, informacoes".
/// Only fixed names of the side's profile, so it is safe in SQL text.
QString colunasLinhaLancamento(const PerfilLado &perfil);

/// The rows of a report on entries and their totals (pending only when `estatus` is exactly
/// "Pendente").
struct LinhasRelatorio
{
    std::vector<LinhaLista> linhas;
    TotaisEstatus totais;
    /// The stored text of the key column of each row, when one was asked for (null for NULL).
    std::vector<QString> chaves;
};

/// Reads every row of `rs`, whose columns are those of colunasLinhaLancamento, from its first
/// row, into report rows with the given blanks and into the totals. A null field reads as a
/// cell with no value. The progress, when given, runs from 1 to the row count. With
/// `colunaChave` (a column of the recordset) each row's stored text of it is kept in `chaves`.
LinhasRelatorio lerLinhasRelatorio(Recordset &rs, BrancosLinha brancos, Progresso *progresso = nullptr,
                                   int colunaChave = -1);

} // namespace finvora
