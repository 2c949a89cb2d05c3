#pragma once
#include "core/lado.h"

namespace finvora {

struct Contexto;

/// The statistics of every client (receivables) or every supplier (payables) in the statistics
/// window: pending, other and all entries per party and the totals line.
void estforncli(Contexto &ctx, Lado lado);
inline void estcliente(Contexto &ctx) { estforncli(ctx, Lado::Receber); }
inline void estfornecedor(Contexto &ctx) { estforncli(ctx, Lado::Pagar); }

/// Registers "estcliente" and "estfornecedor" with the main window's services.
void registrarEstForncli(Contexto &ctx);

} // namespace finvora
