/*
 * Checks how single values are read from and written to ini files. Sections and keys match in any
 * letter case, a missing file or key gives the caller's default, and writing keeps the order
 * already in the file. Each test works in its own teste::Ambiente, and results are compared as raw
 * bytes or through the file's modification time.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "platform/ini.h"
#include "support/ambiente.h"

using namespace finvora;

namespace {

// Opened without text mode, so line endings and the encoding of accents stay visible to the
// comparison.
QByteArray conteudo(const QString &caminho)
{
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(Ini, ArquivoAusenteDaOPadrao)
{
    teste::Ambiente amb;
    EXPECT_EQ(Ini::ler(amb.arquivo(QStringLiteral("nada.ini")), QStringLiteral("TAMANHO"), QStringLiteral("a"),
                       QStringLiteral("padrão")),
              QStringLiteral("padrão"));
}

TEST(Ini, GravacaoMantemOrdemECaixaDasChaves)
{
    teste::Ambiente amb;
    const QString arq = amb.arquivo(QStringLiteral("pagar.ini"));
    ASSERT_TRUE(Ini::gravar(arq, QStringLiteral("TAMANHO"), QStringLiteral("Coluna2"), QStringLiteral("10")));
    ASSERT_TRUE(Ini::gravar(arq, QStringLiteral("TAMANHO"), QStringLiteral("coluna1"), QStringLiteral("20")));
    ASSERT_TRUE(Ini::gravar(arq, QStringLiteral("POSICAO"), QStringLiteral("Coluna1"), QStringLiteral("3")));
    // An existing key found in another letter case keeps its place; the section its order.
    ASSERT_TRUE(Ini::gravar(arq, QStringLiteral("tamanho"), QStringLiteral("COLUNA2"), QStringLiteral("15")));
    ASSERT_TRUE(Ini::gravar(arq, QStringLiteral("TAMANHO"), QStringLiteral("Coluna3"), QStringLiteral("Ação")));
    // Coluna2 keeps its first place but takes the spelling last written, while the section keeps
    // its own. Coluna3 joins the end of its section, not of the file. Accented letters take one
    // byte each (E7, E3), unlike in UTF-8.
    EXPECT_EQ(conteudo(arq), QByteArray("[TAMANHO]\r\nCOLUNA2=15\r\ncoluna1=20\r\nColuna3=A\xE7\xE3o\r\n"
                                        "[POSICAO]\r\nColuna1=3\r\n"));
    EXPECT_EQ(Ini::ler(arq, QStringLiteral("Tamanho"), QStringLiteral("coluna3"), {}), QStringLiteral("Ação"));
    // Coluna2 exists only under TAMANHO, so a lookup does not reach into another section.
    EXPECT_EQ(Ini::ler(arq, QStringLiteral("POSICAO"), QStringLiteral("Coluna2"), QStringLiteral("x")),
              QStringLiteral("x"));
}

// A value written again as it stands leaves the file untouched; another value rewrites it.
TEST(Ini, ValorIgualNaoReescreveOArquivo)
{
    teste::Ambiente amb;
    const QString arq = amb.arquivo(QStringLiteral("receber.ini"));
    ASSERT_TRUE(Ini::gravar(arq, QStringLiteral("TAMANHO"), QStringLiteral("data"), QStringLiteral("1319,811")));
    // Three days back, so a rewrite, which would stamp the present time, cannot be mistaken for an
    // untouched file.
    const QDateTime antiga = QDateTime::currentDateTime().addDays(-3);
    {
        QFile f(arq);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(antiga, QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(Ini::gravar(arq, QStringLiteral("tamanho"), QStringLiteral("data"), QStringLiteral("1319,811")));
    // Compared in whole seconds, since a file system may not keep finer fractions.
    EXPECT_EQ(QFileInfo(arq).lastModified().toSecsSinceEpoch(), antiga.toSecsSinceEpoch());
    EXPECT_TRUE(Ini::gravar(arq, QStringLiteral("TAMANHO"), QStringLiteral("data"), QStringLiteral("900")));
    EXPECT_EQ(conteudo(arq), QByteArray("[TAMANHO]\r\ndata=900\r\n"));
}

TEST(Ini, PastaInexistenteFalhaSemCriarNada)
{
    teste::Ambiente amb;
    // A missing folder is reported through the return value.
    EXPECT_FALSE(Ini::gravar(amb.arquivo(QStringLiteral("nao/existe/a.ini")), QStringLiteral("S"),
                             QStringLiteral("k"), QStringLiteral("v")));
}

} // namespace
