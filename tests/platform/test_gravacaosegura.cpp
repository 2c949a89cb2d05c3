#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "platform/escritortexto.h"
#include "platform/gravacaosegura.h"
#include "platform/ini.h"
#include "support/discocheio.h"
#include "support/golden.h"

using namespace finvora;

namespace {

/// A few hundred bytes: small enough to stay in a buffer until the final flush.
bool exportarPequeno(const QString &caminho, QString *erro)
{
    EscritorTexto e(caminho);
    if (!e.abrir()) {
        *erro = e.erro();
        return false;
    }
    for (int i = 0; i < 20; ++i)
        e.linha(QStringLiteral("linha %1 de uma exportação curta").arg(i));
    const bool ok = e.concluir();
    *erro = e.erro();
    return ok;
}

bool gravarIni(const QString &caminho, QString *)
{
    return Ini::gravar(caminho, QStringLiteral("TAMANHO"), QStringLiteral("Coluna9"), QString(300, QLatin1Char('9')));
}

struct Escrita
{
    const char *nome;
    std::function<bool(const QString &, QString *)> escrever;
};

const Escrita escritas[] = {{"exportação", exportarPequeno}, {"layout de colunas", gravarIni}};

/// The folder holds exactly `nomes`: no temporary file is left beside them.
void soSobram(const QString &pasta, const QStringList &nomes)
{
    QStringList achados = QDir(pasta).entryList(QDir::Files | QDir::Hidden);
    achados.sort();
    QStringList esperados = nomes;
    esperados.sort();
    EXPECT_EQ(achados, esperados);
}

/// A tmpfs of `kib` KiB mounted for the test's life; not mounted where the system refuses.
class DiscoPequeno
{
public:
    explicit DiscoPequeno(int kib)
    {
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                        QStringLiteral("size=%1k").arg(kib), QStringLiteral("tmpfs"),
                                                        m_dir.path()}) == 0)
            m_montado = true;
    }
    ~DiscoPequeno()
    {
        if (m_montado)
            QProcess::execute(QStringLiteral("umount"), {m_dir.path()});
    }
    bool montado() const { return m_montado; }
    QString arquivo(const QString &nome) const { return m_dir.filePath(nome); }
    QString pasta() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_montado = false;
};

} // namespace

// A write that fails only when the last bytes reach the disk (what a full disk does to a small
// file) is a failure: the earlier file stays whole and no file is left behind.
TEST(GravacaoSegura, FalhaNaDescargaFinalNaoContaComoGravada)
{
    for (const Escrita &escrita : escritas) {
        for (const bool simulada : {false, true}) {
            SCOPED_TRACE(std::string(escrita.nome) + (simulada ? " (falha simulada)" : " (limite do sistema)"));
            QTemporaryDir dir;
            const QString existente = dir.filePath(QStringLiteral("existente.ini"));
            const QByteArray anterior = "[TAMANHO]\r\nColuna1=10\r\n";
            teste::gravarArquivo(existente, anterior);
            const QString novo = dir.filePath(QStringLiteral("novo.txt"));
            for (const QString &alvo : {existente, novo}) {
                QString erro;
                bool ok = true;
                if (simulada) {
                    GravacaoSegura::simularDiscoCheioApos(16);
                    ok = escrita.escrever(alvo, &erro);
                    GravacaoSegura::simularDiscoCheioApos(-1);
                } else {
                    teste::DiscoCheio cheio(16);
                    ok = escrita.escrever(alvo, &erro);
                }
                EXPECT_FALSE(ok) << alvo.toStdString();
                if (std::string(escrita.nome) == "exportação") {
                    EXPECT_TRUE(erro.startsWith(QStringLiteral("não foi possível gravar o arquivo ") + alvo))
                        << erro.toStdString();
                }
            }
            EXPECT_EQ(teste::lerArquivo(existente), anterior);
            EXPECT_FALSE(QFileInfo::exists(novo));
            soSobram(dir.path(), {QStringLiteral("existente.ini")});
        }
    }
}

TEST(GravacaoSegura, GravaTudoComAsPermissoesDoAnterior)
{
    QTemporaryDir dir;
    const QString alvo = dir.filePath(QStringLiteral("a.txt"));
    teste::gravarArquivo(alvo, "antigo");
    ASSERT_TRUE(QFile::setPermissions(alvo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QString erro;
    ASSERT_TRUE(GravacaoSegura::gravarArquivo(alvo, "novo conteúdo", &erro)) << erro.toStdString();
    EXPECT_EQ(teste::lerArquivo(alvo), QByteArray("novo conteúdo"));
    EXPECT_EQ(QFile::permissions(alvo) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // Through a link, the file it names is replaced and the link stays.
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(alvo, link));
    ASSERT_TRUE(GravacaoSegura::gravarArquivo(link, "pelo link", &erro)) << erro.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(teste::lerArquivo(alvo), QByteArray("pelo link"));
    soSobram(dir.path(), {QStringLiteral("a.txt"), QStringLiteral("link.txt")});
}

// On a real small disk that fills up, exports and settings files fail and keep the earlier file.
TEST(GravacaoSegura, DiscoPequenoCheio)
{
    DiscoPequeno disco(64);
    if (!disco.montado())
        GTEST_SKIP() << "montar um tmpfs não é permitido aqui";
    const QString existente = disco.arquivo(QStringLiteral("pagar.ini"));
    const QByteArray anterior = "[TAMANHO]\r\nColuna1=10\r\n";
    teste::gravarArquivo(existente, anterior);
    // Fill the disk up to a few bytes.
    {
        QFile enchimento(disco.arquivo(QStringLiteral("enchimento")));
        ASSERT_TRUE(enchimento.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray bloco(512, 'x');
        while (enchimento.write(bloco) == bloco.size()) {}
    }
    for (const Escrita &escrita : escritas) {
        SCOPED_TRACE(escrita.nome);
        for (const QString &alvo : {existente, disco.arquivo(QStringLiteral("novo.txt"))}) {
            QString erro;
            EXPECT_FALSE(escrita.escrever(alvo, &erro)) << alvo.toStdString();
        }
        EXPECT_EQ(teste::lerArquivo(existente), anterior);
        soSobram(disco.pasta(), {QStringLiteral("pagar.ini"), QStringLiteral("enchimento")});
    }
}
