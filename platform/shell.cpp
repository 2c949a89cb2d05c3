/*
 * Opens addresses and existing local files with the desktop's associated program, and launches
 * other programs detached.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace finvora {

bool ShellQt::abrir(const QString &caminhoOuEndereco)
{
    if (caminhoOuEndereco.isEmpty())
        return false;
    const bool endereco = caminhoOuEndereco.contains(QStringLiteral("://"))
        || caminhoOuEndereco.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)
        || caminhoOuEndereco.startsWith(QStringLiteral("www."), Qt::CaseInsensitive);
    if (endereco) {
        QUrl url = QUrl::fromUserInput(caminhoOuEndereco);
        return url.isValid() && QDesktopServices::openUrl(url);
    }
    if (!QFileInfo::exists(caminhoOuEndereco))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(caminhoOuEndereco));
}

bool ShellQt::iniciar(const QString &programa, const QStringList &argumentos)
{
    return QProcess::startDetached(programa, argumentos);
}

} // namespace finvora
