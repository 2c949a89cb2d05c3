#pragma once
#include "core/lado.h"

namespace finvora {

struct Contexto;

/// Opens the add dialog for one side, re-targeting it when it is already open, and fills its
/// lists (adicionarpagar, adicionarreceber).
void adicionarLancamento(Contexto &ctx, Lado lado);
/// Opens the edit dialog on the entry selected in the side's main list (alterarpagar,
/// alterarreceber). The row is read first; when it is gone or cannot be read the user is told
/// and no dialog is filled.
void alterarLancamento(Contexto &ctx, Lado lado);
/// Asks, then deletes the entry selected in the side's main list; the list row goes only once
/// the table row has gone (removerpagar, removerreceber).
void removerLancamento(Contexto &ctx, Lado lado);

/// Registers the entry commands above under their names ("adicionarpagar" …) in
/// `ctx.servicos`; the program calls it once at start.
void registrarLancamentos(Contexto &ctx);

} // namespace finvora
