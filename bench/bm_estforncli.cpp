#include <benchmark/benchmark.h>

#include <QApplication>

#include "apoiobench.h"
#include "foundation/contexto.h"
#include "gerador.h"
#include "livrobench.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "statistics/estforncli.h"
#include "statistics/frmestforncli.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

/// The generated book of N payables and N receivables, optionally with 2,000 more clients that
/// have no entries.
apoiobench::LivroBench &livro(int n, bool semEntradas)
{
    if (!semEntradas)
        return apoiobench::livroGuardado("estforncli", n);
    return apoiobench::livroGuardado("estforncli/sem entradas", n, [](apoiobench::LivroBench &l, const gerador::Resumo &) {
        auto c = l.abrirBanco();
        Transacao t(*c);
        for (int i = 0; i < 2000; ++i)
            c->Execute(u"INSERT INTO cliente (nome) VALUES (?)"_s, {QStringLiteral("Cliente sem movimento %1").arg(i)});
        t.confirmar();
    });
}

/// The client statistics: from the command to the filled statistics window (the clients read
/// once, the receivables read once). Second argument 1: 2,000 more clients without entries.
void BM_EstatisticaClientes(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    const int n = int(estado.range(0));
    const bool mais = estado.range(1) != 0;
    apoiobench::LivroBench &l = livro(n, mais);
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
    apoiobench::apagarAdiados();
}
BENCHMARK(BM_EstatisticaClientes)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
