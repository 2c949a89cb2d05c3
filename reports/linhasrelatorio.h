#pragma once
#include <QString>
#include <algorithm>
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

/// Puts the rows in the order of `antes` (a strict weak order on row indexes), keeping the
/// order of rows that compare equal.
template <class Antes> void ordenarLinhasPor(std::vector<LinhaLista> &linhas, Antes antes)
{
    std::vector<size_t> ordem(linhas.size());
    for (size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = i;
    std::stable_sort(ordem.begin(), ordem.end(), antes);
    std::vector<LinhaLista> ordenadas;
    ordenadas.reserve(linhas.size());
    for (size_t i : ordem)
        ordenadas.push_back(std::move(linhas[i]));
    linhas = std::move(ordenadas);
}

/// Sorts rows read in key order by the stored text of a column (`chaves`, one per row) as the
/// database orders that column: stored dates ("yyyy/mm/dd") as dates, other text by the
/// program's text rule, a null first. Rows with equal keys keep their key order, both ways.
void ordenarPorChaves(std::vector<LinhaLista> &linhas, std::vector<QString> &chaves, bool decrescente);
/// The same order as a list of row indexes: the row shown first, then the next...
std::vector<size_t> ordemPorChaves(const std::vector<QString> &chaves, bool decrescente);

} // namespace finvora
