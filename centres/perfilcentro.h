#pragma once
#include <QString>

#include "core/lado.h"

namespace finvora {

struct TotaisEstatus;

/// The wording of the centre windows, reports and statistics of one side (cost centres for the
/// payables, profit centres for the receivables). Tables and columns come from `PerfilLado`.
struct PerfilCentro
{
    const PerfilLado &lado;
    const char *janela;            // objectName of the register window
    const char *lista;             // objectName of its register list
    QString nomeCentro;            // "centro de custo" | "centro de lucro"
    QString rotuloNome;            // Label1
    QString rotuloLista;           // Label2
    QString cabecalhoLista;        // the register list's one column
    QString duplicadoAdicionar;    // add refused for an existing name
    QString duplicadoRenomear;     // rename refused for an existing name
    bool listaPorNome;             // the register and the summary list the centres by name
    QString semCentroResumo;       // no centre, in the summary
    QString semCentroEstatistica;  // no centre, in the statistics
    QString cabecalhoConcluidas;   // "Pagas" | "Concluídas"
    QString totalLancamentos;      // "Total de despesas: R$ " | "Total de receitas: R$ "
    QString totalConcluido;        // " - Total pago: R$ " | " - Total recebido: R$ "
    QString totalEstatistica;      // the statistics' first total: "Total de despesas: R$ " | "Total de receita: R$ "
    QString tituloResumo;          // "Resumo de centro de custo" | "Resumo de centro de lucro"
    QString tipoRelatorio;         // lbltipo of the report: "CENTRO DE CUSTO" | "CENTRO DE LUCRO"
    QString tituloEstatistica;     // caption of the statistics window

    /// "Centro de custo" | "Centro de lucro"
    QString centro() const { return lado.centro.toString(); }
};

const PerfilCentro &perfilCentro(Lado lado);

/// "N (R$ x)" figures of a pending, a concluded and a total sum, and the totals line
/// "<first> + all - <concluded> + concluded - Total pendente: R$ " + pending.
QString linhaTotais(const QString &primeiro, const QString &concluido, const TotaisEstatus &t);

} // namespace finvora
