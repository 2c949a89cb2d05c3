#pragma once

namespace finvora {

struct Contexto;

/// Registers the period movement commands with the main window's services: "retdiapagar" …
/// "retanoreceber" (the report window) and "mnudiapagar_Click" … "mnuanualreceber_Click" (the
/// movement window).
void registrarMovimento(Contexto &ctx);

} // namespace finvora
