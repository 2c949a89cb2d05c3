#pragma once
#include "foundation/contexto.h"

namespace finvora {
class frmprincipal;
}

namespace finvora::teste {

/// Loads the main window (its load step runs) without showing it.
frmprincipal *carregarPrincipal(Contexto &ctx);
/// Loads the main window and shows it, waiting until it is on screen (or, with `ativa`, until
/// it is the active window).
frmprincipal *mostrarPrincipal(Contexto &ctx, bool ativa = false);

} // namespace finvora::teste
