#pragma once

namespace finvora {

struct Contexto;

/// Registers the commands of the reports and queries with the main window's services:
/// "frmconfrelatorio/picpagar", "frmconfrelatorio/picreceber", "frmgerenciamento/picdespesas"
/// "frmgerenciamento/piclucros" and "frmgeradorret".
void registrarRelatorios(Contexto &ctx);

} // namespace finvora
