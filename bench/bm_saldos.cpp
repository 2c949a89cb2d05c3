#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "core/datas.h"
#include "apoiobench.h"
#include "core/dinheiro.h"
#include "foundation/saldos.h"
#include "gerador.h"
#include "livrobench.h"
#include "platform/bd.h"

using namespace finvora;

namespace {

constexpr int Contas = 100;

/// A generated book of N entries (half payables, half receivables) spread over 100 accounts,
/// with N/5 bank movements between them. Made once per N.
struct LivroSaldos
{
    QTemporaryDir pasta;
    std::shared_ptr<Conexao> conexao;

    explicit LivroSaldos(int n)
    {
        gerador::Opcoes o;
        o.lancamentos = n / 2;
        QString erro;
        gerador::Resumo r;
        if (!gerador::gerarLivro(pasta.path(), o, &erro, &r))
            qFatal("gerador: %s", qPrintable(erro));
        conexao = Conexao::abrirArquivo(QDir(pasta.path()).filePath(QStringLiteral("dados.fnvdb")),
                                        ChaveBanco::doPrograma());
        apoiobench::espalharContas(*conexao, Contas, n, r);
    }
};

// Kept for the run and released when it ends, before the database layer's statics.
LivroSaldos &livro(int n)
{
    return apoiobench::guardado<LivroSaldos>(n, n);
}

/// Balances of 100 accounts over N entries and N/5 bank movements, as the accounts list asks them.
void BM_Saldos(benchmark::State &estado)
{
    // The shared application object: a plain QCoreApplication made here would stop the widget
    // benchmarks that run after this one.
    apoiobench::garantirAplicacao();
    LivroSaldos &l = livro(int(estado.range(0)));
    size_t contas = 0;
    for (auto _ : estado) {
        const auto r = calcularSaldos(l.conexao, RegraSaldo::atual());
        contas = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    estado.counters["contas"] = double(contas);
}

} // namespace

BENCHMARK(BM_Saldos)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
