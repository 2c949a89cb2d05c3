/*
 * Times a full reload of the appointment list over a generated book. The window is shown once
 * before the loop, which keeps its creation out of the figure; each pass then calls the window's
 * own loader and reads the row count.
 */
#include <benchmark/benchmark.h>

#include "agenda/frmcompromisso.h"
#include "livrobench.h"
#include "platform/listaview.h"

using namespace finvora;

namespace {

/// The appointment list: every appointment with its days left, from the click to the filled list.
void BM_Compromissos(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    const int n = int(estado.range(0));
    gerador::Opcoes o;
    // The entries stay at a fixed 100 because only the number of appointments is meant to vary
    // with the argument.
    o.lancamentos = 100;
    o.compromissos = n;
    apoiobench::LivroBench &l = apoiobench::livroGuardado("compromissos", o);
    frmcompromisso *j = l.ctx.mostrar<frmcompromisso>();
    int linhas = 0;
    for (auto _ : estado) {
        j->Carregartudo();
        linhas = j->lstcompromisso->numLinhas();
    }
    if (l.interacao.mensagens > 0)
        estado.SkipWithError(qPrintable(l.interacao.ultima));
    estado.counters["linhas"] = double(linhas);
    apoiobench::descarregar(l);
}

} // namespace

BENCHMARK(BM_Compromissos)->Arg(10000)->Unit(benchmark::kMillisecond);
