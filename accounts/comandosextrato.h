#pragma once

namespace finvora {

struct Contexto;

/// Registers the account statement and the relation of expenses and income per account with
/// the main window's services: "frmconfextrato" and "frmrelacaodesluc" show their windows.
void registrarExtrato(Contexto &ctx);

} // namespace finvora
