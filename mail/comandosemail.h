#pragma once

namespace finvora {

struct Contexto;

/// Registers the commands of the mail subsystem (the "Via e-mail" menu items) in `Servicos`.
void registrarEmail(Contexto &ctx);

} // namespace finvora
