/*
 * Times turning formatted amounts back into money values and adding them up; the texts are built
 * beforehand, outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <QString>
#include <vector>

#include "core/dinheiro.h"

using finvora::Dinheiro;

// Reading and summing stored amounts is the inner loop of every list load.
static void BM_Dinheiro_SomarTextos(benchmark::State &estado)
{
    std::vector<QString> textos;
    // The amounts vary but stay below 1000000 cents: i = 7300 gives 1000100, which wraps to 100.
    for (int i = 0; i < estado.range(0); ++i)
        textos.push_back(Dinheiro::deCentavos(i * 137 % 1000000).formatar());
    for (auto _ : estado) {
        Dinheiro total;
        for (const QString &t : textos)
            total += Dinheiro::deTextoOuZero(t);
        benchmark::DoNotOptimize(total);
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_Dinheiro_SomarTextos)->Arg(100000)->Unit(benchmark::kMillisecond);
