/*
 * Resolves file locations afresh on each call, caching nothing; arquivo() and recurso() both build
 * on programa(), which may create the folder it returns.
 */
#include "platform/pastas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace finvora::Pastas {

QString programa()
{
    const QString env = qEnvironmentVariable("FINVORA_DIR");
    if (!env.isEmpty()) {
        QDir().mkpath(env);
        // A relative value is resolved against the current directory: "dados" under /home/u gives
        // /home/u/dados.
        return QDir(env).absolutePath();
    }
    const QString exe = QCoreApplication::applicationDirPath();
    const QFileInfo info(exe);
    // An executable in a read-only folder falls through to the per-user folder.
    if (!exe.isEmpty() && info.isDir() && info.isWritable())
        return exe;
    QString dados = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dados.isEmpty())
        dados = QDir::homePath() + QStringLiteral("/.local/share/Finvora");
    QDir().mkpath(dados);
    return dados;
}

QString arquivo(const QString &nome)
{
    return programa() + QLatin1Char('/') + nome;
}

QString recurso(const QString &nome)
{
    const QString exe = QCoreApplication::applicationDirPath();
    const QStringList candidatos = {
        arquivo(nome),
        exe + QLatin1Char('/') + nome,
        exe + QStringLiteral("/../share/finvora/") + nome,
#ifdef FINVORA_RECURSOS
        QStringLiteral(FINVORA_RECURSOS) + QLatin1Char('/') + nome,
#endif
    };
    for (const QString &c : candidatos)
        if (QFileInfo::exists(c))
            return QFileInfo(c).absoluteFilePath();
    // Nothing was found, so the result names a file that did not exist when checked; callers must
    // handle a failed open.
    return arquivo(nome);
}

QString executavel()
{
    return QCoreApplication::applicationFilePath();
}

} // namespace finvora::Pastas
