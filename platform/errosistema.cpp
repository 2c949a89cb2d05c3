/*
 * Turns failures into short Portuguese phrases that fit inside a longer message, as GravacaoSegura
 * puts them between brackets. An errno value goes through one table; a file's failure goes there
 * too when its errno is known, and otherwise through a second table of Qt's own error kinds.
 * Neither table keeps state, and each has a fallback text.
 */
#include "platform/errosistema.h"

#include <cerrno>

namespace finvora {

QString descricaoErroSistema(int codigo)
{
    switch (codigo) {
    case ENOENT: return QStringLiteral("o arquivo ou a pasta não existe");
    case EACCES:
    case EPERM: return QStringLiteral("permissão negada");
    case ENOSPC: return QStringLiteral("não há espaço livre no disco");
#ifdef EDQUOT
    // Not every system defines EDQUOT, so the case exists only where the header has it.
    case EDQUOT: return QStringLiteral("a cota de disco do usuário foi excedida");
#endif
    case EFBIG: return QStringLiteral("o arquivo ficou grande demais");
    case EROFS: return QStringLiteral("o disco está protegido contra gravação");
    case EISDIR: return QStringLiteral("o nome indicado é uma pasta");
    case ENOTDIR: return QStringLiteral("uma parte do caminho não é uma pasta");
    case EEXIST: return QStringLiteral("o arquivo já existe");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("o arquivo está em uso por outro programa");
    case EIO: return QStringLiteral("erro de entrada e saída no disco");
    case ENAMETOOLONG: return QStringLiteral("o nome do arquivo é longo demais");
    // EMFILE is the process's own limit and ENFILE the whole system's; the user reads one cause
    // for both.
    case EMFILE:
    case ENFILE: return QStringLiteral("há arquivos abertos demais");
    case EXDEV: return QStringLiteral("o arquivo não pode ser movido para outro disco");
    case EINVAL: return QStringLiteral("o nome do arquivo não é válido");
    case ENOMEM: return QStringLiteral("não há memória suficiente");
    // The number is kept so that an unlisted error can still be identified: EBADF, which
    // GravacaoSegura passes when no file is open, reads "erro do sistema número 9" on Linux.
    default: return QStringLiteral("erro do sistema número %1").arg(codigo);
    }
}

QString descricaoErroArquivo(const QFileDevice &arquivo, int codigo)
{
    // Zero stands for no errno known; any other value wins, as it names the cause more closely
    // than Qt's kinds do.
    if (codigo != 0)
        return descricaoErroSistema(codigo);
    switch (arquivo.error()) {
    case QFileDevice::ReadError: return QStringLiteral("erro de leitura do arquivo");
    case QFileDevice::WriteError: return QStringLiteral("erro de gravação do arquivo");
    case QFileDevice::OpenError: return QStringLiteral("o arquivo não pôde ser aberto");
    case QFileDevice::ResourceError: return QStringLiteral("faltaram recursos do sistema (disco cheio?)");
    case QFileDevice::PermissionsError: return QStringLiteral("permissão negada");
    case QFileDevice::RenameError: return QStringLiteral("o arquivo não pôde ser renomeado");
    case QFileDevice::RemoveError: return QStringLiteral("o arquivo não pôde ser removido");
    case QFileDevice::CopyError: return QStringLiteral("o arquivo não pôde ser copiado");
    default: return QStringLiteral("erro desconhecido");
    }
}

} // namespace finvora
