#pragma once
#include "core/lado.h"

namespace finvora {

struct Contexto;

/// Opens the instalment dialog for one side, taking over the open dialog, and fills its lists
/// (multiplospagar, multiplosreceber).
void multiplosLancamentos(Contexto &ctx, Lado lado);
/// Shows the receipt window for the entry selected in the side's main list (recibopagar,
/// reciboreceber). The entry is read on a connection opened now; when it cannot be read the
/// user is told and the receipt keeps none of an earlier entry's data.
void reciboLancamento(Contexto &ctx, Lado lado);
/// Shows what of the side falls due this month and today (vencmespagar, vencmesreceber).
void vencimentosDoMes(Contexto &ctx, Lado lado);
/// Loads the due-today alert and runs its check (the main window's load, when AlertasVencimento is "1").
void verificarVencimentos(Contexto &ctx);

/// Registers the commands above and the two calculators ("frmjurosdesconto",
/// "frmjurosparcelado") in `ctx.servicos`; registrarLancamentos calls it.
void registrarUtilitariosLancamentos(Contexto &ctx);

} // namespace finvora
