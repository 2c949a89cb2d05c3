#pragma once
#include "core/lado.h"

namespace finvora {

struct Contexto;

/// The register listing of one side in the report window: every party by name, fifteen
/// columns. The client listing shows the window only when there are clients; the supplier
/// listing sets the window up first, so an empty register leaves it open and empty.
void listarPartes(Contexto &ctx, Lado lado);
/// The client and the supplier listings, as the main window names them.
void retcliente(Contexto &ctx);
void retfornecedor(Contexto &ctx);

} // namespace finvora
