#include "foundation/paginas.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/bd.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace finvora {

namespace {

std::function<void(const char *)> &passoPaginas()
{
    static std::function<void(const char *)> p;
    return p;
}

void passo(const char *nome)
{
    if (passoPaginas())
        passoPaginas()(nome);
}

std::filesystem::path nativo(const QString &caminho)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(caminho.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(caminho).toStdString());
#endif
}

void remover(const QString &caminho)
{
    QFile::remove(caminho);
    QFile::remove(caminho + QStringLiteral("-journal"));
}

// The rename that puts the new file in place must last past a power cut: the folder's entry is
// written to the disk too.
void gravarPasta(const QString &caminho)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(QFileInfo(caminho).absolutePath()).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(caminho);
#endif
}

// What the copy must hold as the original does: its tables, indexes and triggers by name, and
// the rows of every table.
QStringList retrato(const std::shared_ptr<Conexao> &c)
{
    QStringList r;
    QStringList tabelas;
    {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT type, name FROM sqlite_master ORDER BY type, name"), c);
        for (; !rs.eof(); rs.MoveNext()) {
            const QString tipo = rs.texto(QStringLiteral("type")), nome = rs.texto(QStringLiteral("name"));
            r << tipo + QLatin1Char(' ') + nome;
            if (tipo == QStringLiteral("table"))
                tabelas << nome;
        }
    }
    for (const QString &t : std::as_const(tabelas)) {
        QString aspas = t;
        aspas.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        r << t + QLatin1Char('=')
                 + c->escalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(aspas)).toString();
    }
    return r;
}

// The write lock of the file at `caminho`, taken at once or not at all: while it is held nobody
// writes the old file, whose writes the rename would lose.
std::shared_ptr<Conexao> travar(const QString &caminho, const ChaveBanco &chave)
{
    try {
        auto trava = Conexao::abrirSemEspera(caminho, chave);
        trava->Execute(QStringLiteral("BEGIN IMMEDIATE"));
        return trava;
    } catch (const ErroBD &) {
        return nullptr;
    }
}

} // namespace

QString arquivoPaginasNovo(const QString &caminho)
{
    return caminho + QStringLiteral(".paginas4k");
}

QString arquivoPaginasAntigo(const QString &caminho)
{
    return caminho + QStringLiteral(".paginas1k");
}

void definirPassoPaginas(std::function<void(const char *)> p)
{
    passoPaginas() = std::move(p);
}

bool atualizarPaginas(Conexao &conexao, const ChaveBanco &chave, const std::function<void(int etapa)> &aoAvancar)
{
    int etapa = 0;
    const auto passo = [&](const char *nome) {
        ::finvora::passo(nome);
        if (aoAvancar)
            aoAvancar(++etapa);
    };
    if (!conexao.aberta())
        return false;
    const QString caminho = conexao.caminho();
    const QString novo = arquivoPaginasNovo(caminho);
    const QString antigo = arquivoPaginasAntigo(caminho);

    if (conexao.tamanhoPagina() != PaginaAntiga) {
        // A rewrite killed after its rename left the old file beside the new one.
        if (QFileInfo::exists(antigo) || QFileInfo::exists(novo)) {
            if (auto trava = travar(caminho, chave); trava && trava->tamanhoPagina() == PaginaNova) {
                remover(antigo);
                remover(novo);
            }
        }
        return false;
    }
    // Another connection of this program on the old file would go on with it after the rename.
    if (Conexao::abertasEm(caminho) > 1 || conexao.emTransacao() || !QFileInfo(caminho).isWritable())
        return false;
    auto trava = travar(caminho, chave);
    if (!trava)
        return false;
    // Another program may have rewritten the file between this connection's open and the lock.
    if (!conexao.abertaEm(caminho, chave) || trava->tamanhoPagina() != PaginaAntiga)
        return false;
    passo("trava");

    remover(novo);
    remover(antigo);
    try {
        const QStringList original = retrato(trava);
        conexao.copiarPara(novo, chave, PaginaNova);
        passo("copiado");
        {
            auto copia = Conexao::abrirArquivo(novo, chave);
            if (copia->tamanhoPagina() != PaginaNova)
                return remover(novo), false;
            // Through the program's own connection: the indexes on names use its collation.
            if (copia->escalar(QStringLiteral("PRAGMA integrity_check")).toString() != QStringLiteral("ok"))
                return remover(novo), false;
            if (retrato(copia) != original)
                return remover(novo), false;
        }
        passo("verificado");
    } catch (const ErroBD &) {
        remover(novo);
        return false;
    }

    // The old file stays under another name until the new one has opened at its path; where the
    // file system has no second names for a file, it stays at its path until the rename.
    std::error_code erro;
    std::filesystem::create_hard_link(nativo(caminho), nativo(antigo), erro);
    passo("reserva");
    std::filesystem::rename(nativo(novo), nativo(caminho), erro);
    if (erro) {
        remover(novo);
        remover(antigo);
        return false;
    }
    gravarPasta(caminho);
    passo("trocado");
    trava->RollbackTrans();
    trava->Close();
    try {
        conexao.Open(caminho, chave);
    } catch (const ErroBD &) {
        // Never seen once checked; still the old file is put back rather than leave none that opens.
        if (QFileInfo::exists(antigo)) {
            std::filesystem::rename(nativo(antigo), nativo(caminho), erro);
            gravarPasta(caminho);
        }
        conexao.Open(caminho, chave);
        return false;
    }
    passo("reaberto");
    remover(antigo);
    return true;
}

} // namespace finvora
