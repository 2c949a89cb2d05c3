#pragma once
#include <QApplication>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/interacao.h"

namespace finvora::apoiobench {

/// The floor of every read: a new connection with the program's key (as each window's work
/// opens one) and "SELECT * FROM pagar" through the engine's own C calls, every column of every
/// row taken as text. Returns the bytes read.
qint64 lerPiso(const QString &arquivo);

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

/// What the benchmarks keep for the whole run, to be released when the runs end (see
/// liberarGuardados). Never destroyed itself.
inline std::vector<std::function<void()>> &liberacoes()
{
    static auto *l = new std::vector<std::function<void()>>;
    return *l;
}

/// Releases, last kept first, everything the benchmarks kept for the run. The benchmark program
/// calls it after the runs and before it returns: a generated book holds database connections,
/// which must close while the database layer's own statics are still there.
inline void liberarGuardados()
{
    auto &l = liberacoes();
    while (!l.empty()) {
        const std::function<void()> liberar = std::move(l.back());
        l.pop_back();
        liberar();
    }
}

/// The objects of type T kept by key; emptied by liberarGuardados. Never destroyed itself.
template <class T, class Chave>
std::map<Chave, std::unique_ptr<T>> &guardados()
{
    static auto *mapa = [] {
        auto *m = new std::map<Chave, std::unique_ptr<T>>;
        liberacoes().push_back([m] { m->clear(); });
        return m;
    }();
    return *mapa;
}

/// One T per key (a generated book per size), made from `args` on first use and kept for the
/// whole run, until liberarGuardados.
template <class T, class Chave, class... Args>
T &guardado(const Chave &chave, Args &&...args)
{
    std::unique_ptr<T> &p = guardados<T, Chave>()[chave];
    if (!p)
        p = std::make_unique<T>(std::forward<Args>(args)...);
    return *p;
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
