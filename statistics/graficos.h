#pragma once

namespace finvora {

struct Contexto;
struct FiltrosGrafico;

/// The tables a custom chart of statistics figures reads.
enum class TabelaGrafico { Pagar, Receber, Bancario };

/// Draws the custom chart of one table under the filters; false (a message shown) when the
/// filters miss a date, the query fails or it finds no rows.
bool graficoPersonalizado(Contexto &ctx, TabelaGrafico tabela, const FiltrosGrafico &filtros, bool faltaData);
/// Draws the sums of expenses and of income under the same filters; false when a date is
/// missing or a query fails.
bool graficoDespesasReceitas(Contexto &ctx, const FiltrosGrafico &filtros, bool faltaData);

/// Registers the period charts ("gradiapagar" … "graanoreceber") and the chart filter window's
/// openers ("frmconfgrafico/picpagar", "/picreceber", "/picfnvr").
void registrarGraficos(Contexto &ctx);

} // namespace finvora
