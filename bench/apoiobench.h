#pragma once
#include <QApplication>
#include <QString>
#include <functional>
#include <optional>

#include "platform/interacao.h"

namespace finvora::apoiobench {

/// Makes the one application object the benchmarks share, on the offscreen platform, unless one
/// exists. Says whether it is a QApplication: widgets cannot live under a QCoreApplication that a
/// benchmark without windows made first.
inline bool garantirAplicacao()
{
    if (!QCoreApplication::instance()) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "finvora_bench";
        static char *argv[] = {nome, nullptr};
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

/// Dialogs that answer nothing: a benchmark never waits on a person. Counts the messages and
/// keeps the last one, so a run that met an error can say so.
class InteracaoCalada final : public Interacao
{
public:
    Resposta mensagem(const QString &texto, const QString &, Botoes, Icone) override
    {
        ++mensagens;
        ultima = texto;
        return Resposta::Ok;
    }
    std::optional<QString> entrada(const QString &, const QString &, const QString &) override { return {}; }
    QString abrirArquivo(const QString &, const QString &, const QString &) override { return {}; }
    QString salvarArquivo(const QString &, const QString &, const QString &) override { return {}; }
    bool dialogoImpressao(QPrinter &) override { return false; }
    void visualizarImpressao(QPrinter &, const std::function<void(QPrinter *)> &) override {}

    int mensagens = 0;
    QString ultima;
};

} // namespace finvora::apoiobench
