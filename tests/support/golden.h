#pragma once
#include <QByteArray>
#include <QString>

namespace finvora::teste {

/// Compares bytes with a golden file in the `dados` folder beside the test source
/// (pass __FILE__). With FINVORA_ATUALIZAR_GOLDEN=1 in the environment the golden file is
/// written from the bytes instead, and the comparison passes.
void compararGolden(const QByteArray &obtido, const QString &nome, const char *fonteDoTeste);

/// The whole contents of a file (empty when it cannot be read).
QByteArray lerArquivo(const QString &caminho);
/// Writes `bytes` as the whole contents of a file; a test fails when it cannot.
void gravarArquivo(const QString &caminho, const QByteArray &bytes);

} // namespace finvora::teste
