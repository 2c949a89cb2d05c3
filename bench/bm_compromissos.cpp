#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "agenda/frmcompromisso.h"
#include "apoiobench.h"
#include "foundation/contexto.h"
#include "gerador.h"
#include "platform/listaview.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

using apoiobench::InteracaoCalada;

/// A generated book with N appointments (and a small book of entries), and a context on it.
struct LivroAgenda
{
    explicit LivroAgenda(int n)
        : config(pasta.path() + u"/config"_s), relogio(QDate(2026, 12, 17)),
          ctx{config, interacao, shell, relogio, janelas}
    {
        gerador::Opcoes o;
        o.lancamentos = 100;
        o.compromissos = n;
        QString erro;
        if (!gerador::gerarLivro(pasta.path(), o, &erro))
            qFatal("gerador: %s", qPrintable(erro));
    }
    void usar() { qputenv("FINVORA_DIR", pasta.path().toUtf8()); }

    QTemporaryDir pasta;
    ConfiguracoesQSettings config;
    InteracaoCalada interacao;
    ShellQt shell;
    RelogioFixo relogio;
    Janelas janelas;
    Contexto ctx;
};

/// The appointment list: every appointment with its days left, from the click to the filled list.
void BM_Compromissos(benchmark::State &estado)
{
    if (!apoiobench::garantirAplicacao()) {
        estado.SkipWithError("needs a QApplication");
        return;
    }
    const int n = int(estado.range(0));
    LivroAgenda &l = apoiobench::guardado<LivroAgenda>(n, n);
    l.usar();
    frmcompromisso *j = l.ctx.mostrar<frmcompromisso>();
    int linhas = 0;
    for (auto _ : estado) {
        j->Carregartudo();
        linhas = j->lstcompromisso->numLinhas();
    }
    if (l.interacao.mensagens > 0)
        estado.SkipWithError(qPrintable(l.interacao.ultima));
    estado.counters["linhas"] = double(linhas);
    l.janelas.descarregarTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

BENCHMARK(BM_Compromissos)->Arg(10000)->Unit(benchmark::kMillisecond);
