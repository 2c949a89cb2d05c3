#pragma once
#include <QString>

namespace finvora {

/// Where the program keeps its files.
namespace Pastas {
/// The program folder: FINVORA_DIR when set; else the executable's folder when it can be
/// written (build tree, portable install); else the per-user data folder.
QString programa();
/// A file of the program folder ("pagar.ini", "dados.fnvdb").
QString arquivo(const QString &nome);
/// A resource file shipped with the program ("dicas.txt", "fundo.gif"): the program folder
/// first, then beside the executable, then the install's share folder, then the source tree.
QString recurso(const QString &nome);
/// The running program's full path.
QString executavel();
} // namespace Pastas

} // namespace finvora
