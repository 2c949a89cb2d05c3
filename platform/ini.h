#pragma once
#include <QString>

namespace finvora {

/// INI files as the program has always kept them: sections and keys found ignoring letter
/// case, order kept on write, Windows-1252 text with CR LF line ends.
namespace Ini {
/// The value, or `padrao` when the file, the section or the key is missing.
QString ler(const QString &arquivo, const QString &secao, const QString &chave, const QString &padrao);
/// Writes one value, creating the file, the section or the key; false when the file cannot be written.
bool gravar(const QString &arquivo, const QString &secao, const QString &chave, const QString &valor);
} // namespace Ini

} // namespace finvora
