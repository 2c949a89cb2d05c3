#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "apoiobench.h"
#include "foundation/contexto.h"
#include "gerador.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "statistics/estforncli.h"
#include "statistics/frmestforncli.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

/// A generated book of N payables and N receivables, optionally with 2,000 more clients that
/// have no entries.
struct LivroPartes
{
    LivroPartes(int n, bool semEntradas)
        : config(pasta.path() + u"/config"_s), relogio(QDate(2026, 12, 17)),
          ctx{config, interacao, shell, relogio, janelas}
    {
        gerador::Opcoes o;
        o.lancamentos = n;
        QString erro;
        if (!gerador::gerarLivro(pasta.path(), o, &erro))
            qFatal("gerador: %s", qPrintable(erro));
        if (semEntradas) {
            auto c = Conexao::abrirArquivo(pasta.path() + u"/dados.fnvdb"_s, ChaveBanco::doPrograma());
            Transacao t(*c);
            for (int i = 0; i < 2000; ++i)
                c->Execute(u"INSERT INTO cliente (nome) VALUES (?)"_s, {QStringLiteral("Cliente sem movimento %1").arg(i)});
            t.confirmar();
        }
    }
    void usar() { qputenv("FINVORA_DIR", pasta.path().toUtf8()); }

    QTemporaryDir pasta;
    ConfiguracoesQSettings config;
    apoiobench::InteracaoCalada interacao;
    ShellQt shell;
    RelogioFixo relogio;
    Janelas janelas;
    Contexto ctx;
};

/// The client statistics: from the command to the filled statistics window (the clients read
/// once, the receivables read once). Second argument 1: 2,000 more clients without entries.
void BM_EstatisticaClientes(benchmark::State &estado)
{
    if (!apoiobench::garantirAplicacao()) {
        estado.SkipWithError("needs a QApplication");
        return;
    }
    const int n = int(estado.range(0));
    const bool mais = estado.range(1) != 0;
    LivroPartes &l = apoiobench::guardado<LivroPartes>(std::pair{n, mais}, n, mais);
    l.usar();
    int linhas = 0;
    for (auto _ : estado) {
        estcliente(l.ctx);
        frmestforncli *j = l.ctx.achar<frmestforncli>();
        if (!j) {
            estado.SkipWithError(qPrintable(l.interacao.ultima));
            return;
        }
        linhas = j->lstcliente->numLinhas();
    }
    estado.counters["clientes"] = double(linhas);
    l.janelas.descarregarTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_EstatisticaClientes)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
