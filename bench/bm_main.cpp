#include <benchmark/benchmark.h>

#include "apoiobench.h"

// The benchmark program: the runs, then the books and connections the benchmarks kept released
// while the database layer is still whole, so the program ends cleanly (exit code 0).
int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    finvora::apoiobench::liberarGuardados();
    benchmark::Shutdown();
    return 0;
}
