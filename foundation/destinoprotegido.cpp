/*
 * Keeps an output file from landing on a file the program itself depends on. destinoPermitido
 * walks the list built by arquivosDoPrograma and stops at the first entry that mesmoArquivo finds
 * equal to the destination. The list is rebuilt from the current settings at each call, so a
 * change of data file counts at once.
 */
#include "foundation/destinoprotegido.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "platform/pastas.h"

namespace finvora {

namespace {

/// The path a write to `caminho` would reach: links resolved, "." and ".." gone.
QString resolvido(const QString &caminho)
{
    const QFileInfo info(caminho);
    const QString real = info.canonicalFilePath();
    if (!real.isEmpty())
        return real;
    // canonicalFilePath() is empty for a file that does not exist, so a new file takes its
    // folder's real path plus its own name; if the folder is missing too, the absolute path is
    // merely cleaned.
    const QString pasta = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((pasta.isEmpty() ? info.absolutePath() : pasta) + QLatin1Char('/') + info.fileName());
}

std::filesystem::path caminhoFs(const QString &caminho)
{
    return std::filesystem::path(caminho.toStdU16String());
}

} // namespace

QStringList arquivosDoPrograma(Contexto &ctx)
{
    QStringList lista;
    // In local mode both paths are the same and removeDuplicates drops the second; with a network
    // path, the program folder's file stays protected as well.
    for (const QString &banco : {caminhoBancoDados(ctx), Pastas::arquivo(QStringLiteral("dados.fnvdb"))}) {
        if (banco.isEmpty())
            continue;
        lista << banco << banco + QStringLiteral("-journal");
    }
    lista << ctx.config.arquivos();
    lista << Pastas::arquivo(QStringLiteral("finvora.conf")) << Pastas::recurso(QStringLiteral("finvora.conf"));
    // The main window's column layouts.
    lista << Pastas::arquivo(QStringLiteral("pagar.ini")) << Pastas::arquivo(QStringLiteral("receber.ini"));
    lista.removeAll(QString());
    lista.removeDuplicates();
    return lista;
}

bool mesmoArquivo(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    // Both there: the same file whatever the names, hard links included.
    std::error_code ec;
    // With `ec` a missing file gives false instead of an exception, and the comparison of resolved
    // paths below decides.
    if (std::filesystem::equivalent(caminhoFs(a), caminhoFs(b), ec) && !ec)
        return true;
    return resolvido(a) == resolvido(b);
}

bool destinoPermitido(Contexto &ctx, const QString &destino)
{
    for (const QString &protegido : arquivosDoPrograma(ctx)) {
        if (mesmoArquivo(destino, protegido)) {
            ctx.interacao.erro(QStringLiteral("o arquivo \"%1\" é usado pelo próprio Finvora (banco de dados ou "
                                              "configurações) e não pode ser substituído. Nada foi gravado; "
                                              "escolha outro nome de arquivo.")
                                   .arg(QDir::toNativeSeparators(destino)));
            return false;
        }
    }
    return true;
}

} // namespace finvora
