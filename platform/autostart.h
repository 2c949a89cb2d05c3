#pragma once
#include <QString>

namespace finvora {

/// Start with the desktop session. On Linux a value of the Windows "Run" key becomes an XDG
/// autostart entry named after the value; on Windows it is the registry value itself.
namespace Autostart {
/// The folder of the entries: $XDG_CONFIG_HOME/autostart (or ~/.config/autostart).
QString pasta();
/// Writes the entry `nome` starting `comando`; an empty command keeps the entry but hides it
/// (Hidden=true), as an emptied registry value no longer starts anything. False when it failed.
bool gravar(const QString &nome, const QString &comando);
} // namespace Autostart

} // namespace finvora
