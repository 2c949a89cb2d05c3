#pragma once

namespace finvora {

struct Contexto;

/// Registers the windows and procedures of the cost and profit centres with the main window's
/// services: "frmcentrocusto", "frmcentrolucro", the centre reports and the centre statistics.
void registrarCentros(Contexto &ctx);

} // namespace finvora
