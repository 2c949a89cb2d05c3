#pragma once
#include <QFileDevice>
#include <QString>

namespace finvora {

/// The system's error `codigo` (an errno value) as a Portuguese sentence; the system's own text,
/// which is in English here, is never shown.
QString descricaoErroSistema(int codigo);

/// Why an operation on `arquivo` failed, in Portuguese: from the system's error `codigo` (errno
/// read right after the failing call) when it is known, else from the file's own error kind.
QString descricaoErroArquivo(const QFileDevice &arquivo, int codigo);

} // namespace finvora
