/*
 * Reads and writes whole files for tests, and checks produced bytes against a stored copy. The
 * comparison works out the folder from the test's source path, then either rewrites the stored
 * copy or reads it back through lerArquivo and compares.
 */
#include "golden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace finvora::teste {

QByteArray lerArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void gravarArquivo(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size()) << caminho.toStdString();
}

void compararGolden(const QByteArray &obtido, const QString &nome, const char *fonteDoTeste)
{
    QFileInfo fonte(QString::fromLocal8Bit(fonteDoTeste));
    // A relative source path is resolved against the build folder, so the directory the test runs
    // in does not matter.
    if (fonte.isRelative())
        fonte.setFile(QDir(QStringLiteral(FINVORA_PASTA_COMPILACAO)), fonte.filePath());
    const QDir pasta(fonte.absolutePath() + QStringLiteral("/dados"));
    const QString caminho = pasta.filePath(nome);
    if (qEnvironmentVariable("FINVORA_ATUALIZAR_GOLDEN") == QStringLiteral("1")) {
        pasta.mkpath(QStringLiteral("."));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
        f.write(obtido);
        return;
    }
    const QByteArray esperado = lerArquivo(caminho);
    // An unreadable file and an empty one look alike here, so an empty golden file counts as
    // missing.
    ASSERT_FALSE(esperado.isEmpty()) << "golden file missing: " << caminho.toStdString()
                                     << " (run with FINVORA_ATUALIZAR_GOLDEN=1 to write it)";
    EXPECT_EQ(obtido.toStdString(), esperado.toStdString()) << "differs from " << caminho.toStdString();
}

} // namespace finvora::teste
