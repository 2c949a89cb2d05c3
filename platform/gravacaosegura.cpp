/*
 * Replaces a file in one step: the bytes go to a temporary file in the same folder, which is
 * renamed over the target at the end. The order is `abrir`, any number of `gravar`, then
 * `concluir`. Every failure passes through `falhar`, which records the cause and removes the
 * temporary file, after which writing and finishing are refused. An object destroyed before it
 * finished also removes its temporary file. The simulated disk limit is shared by all objects in
 * the process.
 */
#include "platform/gravacaosegura.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errosistema.h"

namespace finvora {

namespace {

// Bytes the next writes may still put on "disk" before failing; negative: no limit.
std::atomic<qint64> g_limiteSimulado{-1};

QByteArray local(const QString &caminho)
{
    return QFile::encodeName(caminho);
}

} // namespace

GravacaoSegura::GravacaoSegura(QString destino) : m_destino(std::move(destino)) {}

GravacaoSegura::~GravacaoSegura()
{
    if (!m_concluido)
        cancelar();
}

QString GravacaoSegura::modeloTemporario(const QString &destino)
{
    return destino + QStringLiteral(".XXXXXX.tmp");
}

void GravacaoSegura::simularDiscoCheioApos(qint64 bytes)
{
    g_limiteSimulado = bytes;
}

bool GravacaoSegura::falhar(const QString &oQue, int codigo)
{
    // Only the first failure is recorded, as later ones would hide the cause. The text is built
    // before `cancelar`, and `codigo` is already a copy, so its close and unlink cannot change the
    // error reported.
    if (!m_falhou) {
        m_erro = oQue + m_destino + QStringLiteral(" (") + descricaoErroSistema(codigo) + QLatin1Char(')');
        m_falhou = true;
    }
    cancelar();
    return false;
}

bool GravacaoSegura::abrir()
{
    if (m_fd >= 0)
        return true;
    // A link keeps pointing where it did: the file it names is the one replaced.
    QString alvo = m_destino;
    const QFileInfo info(m_destino);
    // A link whose file does not exist is not followed; the rename then replaces the link itself.
    if (info.isSymLink() && info.exists())
        alvo = info.canonicalFilePath();
    QByteArray modelo = local(modeloTemporario(alvo));
    // The 4 is the length of ".tmp", which must stay after the six X that mkstemps replaces in
    // `modelo` itself.
    const int fd = ::mkstemps(modelo.data(), 4);
    if (fd < 0)
        return falhar(QStringLiteral("não foi possível criar o arquivo "), errno);
    m_fd = fd;
    m_temporario = QFile::decodeName(modelo);
    m_alvo = alvo;
    // The new file is readable as the one it replaces was, or as a new file of the user's.
    struct stat antes {};
    // mkstemps creates the file for its owner alone, so the mode has to be set. The umask can be
    // read only by setting it, hence the two calls: with a mask of 022, a new file gets 0644.
    mode_t modo;
    if (::stat(local(alvo).constData(), &antes) == 0) {
        modo = antes.st_mode & 07777;
    } else {
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        modo = 0666 & ~mascara;
    }
    ::fchmod(m_fd, modo);
    return true;
}

bool GravacaoSegura::gravar(QByteArrayView bytes)
{
    if (m_falhou)
        return false;
    if (m_fd < 0)
        return falhar(QStringLiteral("não foi possível gravar o arquivo "), EBADF);
    const char *p = bytes.data();
    qint64 resta = bytes.size();
    // write may take fewer bytes than asked, so the loop goes on from where it stopped. With a
    // simulated limit of 10 and 25 bytes to write, the first turn writes 10 and the second fails
    // with ENOSPC. Empty input writes nothing and succeeds.
    while (resta > 0) {
        qint64 parte = resta;
        const qint64 limite = g_limiteSimulado.load();
        if (limite >= 0) {
            if (limite == 0)
                return falhar(QStringLiteral("não foi possível gravar o arquivo "), ENOSPC);
            parte = std::min(parte, limite);
        }
        const ssize_t n = ::write(m_fd, p, size_t(parte));
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same part is tried
            // again.
            if (errno == EINTR)
                continue;
            return falhar(QStringLiteral("não foi possível gravar o arquivo "), errno);
        }
        if (n == 0)
            return falhar(QStringLiteral("não foi possível gravar o arquivo "), ENOSPC);
        if (limite >= 0)
            g_limiteSimulado = std::max<qint64>(0, g_limiteSimulado.load() - n);
        p += n;
        resta -= n;
        m_gravados += n;
    }
    return true;
}

bool GravacaoSegura::concluir()
{
    if (m_falhou)
        return false;
    if (m_fd < 0)
        return falhar(QStringLiteral("não foi possível gravar o arquivo "), EBADF);
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on a file without its contents.
    if (::fsync(m_fd) != 0)
        return falhar(QStringLiteral("não foi possível gravar o arquivo "), errno);
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        return falhar(QStringLiteral("não foi possível gravar o arquivo "), errno);
    if (st.st_size != m_gravados)
        return falhar(QStringLiteral("não foi possível gravar o arquivo "), EIO);
    const int fd = m_fd;
    // Forgotten before the close, so that `cancelar` cannot close the same number again, which by
    // then may belong to another file.
    m_fd = -1;
    if (::close(fd) != 0) {
        const int codigo = errno;
        ::unlink(local(m_temporario).constData());
        m_temporario.clear();
        return falhar(QStringLiteral("não foi possível gravar o arquivo "), codigo);
    }
    // The rename is atomic because both names are in one folder: other programs see either the old
    // file or the new one. If it fails, `falhar` removes the temporary file.
    if (::rename(local(m_temporario).constData(), local(m_alvo).constData()) != 0)
        return falhar(QStringLiteral("não foi possível substituir o arquivo "), errno);
    m_temporario.clear();
    m_concluido = true;
    // The new name itself on disk, so a power cut keeps the file just reported as saved.
    const int pasta = ::open(local(QFileInfo(m_alvo).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    // The file already has its name here, so failing to open or flush the folder does not change
    // the result.
    if (pasta >= 0) {
        ::fsync(pasta);
        ::close(pasta);
    }
    return true;
}

void GravacaoSegura::cancelar()
{
    // Each part is reset once released, so a second call, or one after a successful `concluir`,
    // does nothing.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporario.isEmpty()) {
        ::unlink(local(m_temporario).constData());
        m_temporario.clear();
    }
}

bool GravacaoSegura::gravarArquivo(const QString &destino, QByteArrayView bytes, QString *erro)
{
    GravacaoSegura g(destino);
    // The chain stops at the first step that fails, and `g` still holds that step's error for the
    // caller.
    const bool ok = g.abrir() && g.gravar(bytes) && g.concluir();
    if (!ok && erro)
        *erro = g.erro();
    return ok;
}

} // namespace finvora
