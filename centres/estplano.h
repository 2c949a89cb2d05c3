#pragma once
#include "core/lado.h"

namespace finvora {

struct Contexto;

/// The statistics of every centre of one side at once, in the statistics window: pending, other
/// and all entries per centre and the totals line.
void estplano(Contexto &ctx, Lado lado);
/// The cost centres and their expenses.
inline void estplanopagar(Contexto &ctx) { estplano(ctx, Lado::Pagar); }
/// The profit centres and their income.
inline void estplanoreceber(Contexto &ctx) { estplano(ctx, Lado::Receber); }

} // namespace finvora
