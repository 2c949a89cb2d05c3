#pragma once

namespace finvora {

struct Contexto;

/// Registers the commands of the clients and suppliers with the main window's services:
/// "frmcliente", "frmfornecedor", "frmcadcli/adicionar", "frmcadforn/adicionar", "retcliente",
/// "retfornecedor", "frmfincli", "frmfinforn" and "frmboleto".
void registrarPartes(Contexto &ctx);

} // namespace finvora
