/*
 * Registers a command to start with the session, as a registry value on Windows and as a desktop
 * entry file elsewhere.
 */
#include "platform/autostart.h"

#include <QDir>

#include "platform/gravacaosegura.h"

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace finvora::Autostart {

QString pasta()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset and an empty variable both fall back to the home folder.
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/autostart");
}

bool gravar(const QString &nome, const QString &comando)
{
#ifdef Q_OS_WIN
    QSettings run(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run"),
                  QSettings::NativeFormat);
    run.setValue(nome, comando);
    // Writes the value out now, so that status() tells whether it was stored.
    run.sync();
    return run.status() == QSettings::NoError;
#else
    if (!QDir().mkpath(pasta()))
        return false;
    QString exec = comando;
    // Backslashes go first, or those added before quotes would be doubled: a\b"c becomes a\\b\"c.
    exec.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    QString texto = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + nome + QStringLiteral("\n");
    if (comando.isEmpty())
        texto += QStringLiteral("Exec=\nHidden=true\n");
    else
        texto += QStringLiteral("Exec=\"") + exec + QStringLiteral("\"\nX-GNOME-Autostart-enabled=true\n");
    return GravacaoSegura::gravarArquivo(pasta() + QLatin1Char('/') + nome + QStringLiteral(".desktop"), texto.toUtf8());
#endif
}

} // namespace finvora::Autostart
