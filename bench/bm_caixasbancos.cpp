#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <map>
#include <memory>

#include "core/datas.h"
#include "core/dinheiro.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "apoiobench.h"
#include "gerador.h"
#include "livrobench.h"
#include "mainwindow/caixasbancos.h"
#include "platform/bd.h"
#include "platform/listaview.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

constexpr int Contas = 100;

/// A generated book of N entries (half payables, half receivables) over 100 accounts, with
/// N/5 bank movements between them. Made once per N.
apoiobench::LivroBench &livro(int n)
{
    gerador::Opcoes o;
    o.lancamentos = n / 2;
    return apoiobench::livroGuardado("caixasbancos", o, [n](apoiobench::LivroBench &l, const gerador::Resumo &r) {
        l.usar();
        ConectarBD(l.ctx);
        apoiobench::espalharContas(*l.ctx.estado->conexao, Contas, n, r);
    });
}

/// The accounts list over a generated book: every account with its current balance, as the
/// accounts tab shows it (connection renewed, progress window, one fill of the list).
void BM_CarregarCaixasBancos(benchmark::State &estado)
{
    if (!apoiobench::garantirAplicacao()) {
        estado.SkipWithError("the list needs a QApplication: run this benchmark on its own (--benchmark_filter)");
        return;
    }
    // Kept for the run and released when it ends, before the database layer's statics.
    apoiobench::LivroBench &l = livro(int(estado.range(0)));

    ListaView lista;
    lista.definirColunas({{u"Banco/Caixa"_s, 2640, Qt::AlignLeft, {}}, {u"Saldo(atual)"_s, 1840, Qt::AlignLeft, {}},
                          {u"Informações"_s, 2640, Qt::AlignLeft, {}}, {u"Saldo(Inicial)"_s, 1840, Qt::AlignLeft, {}}});
    int linhas = 0;
    for (auto _ : estado)
        linhas = CarregarCaixasBancos(l.ctx, lista);
    estado.counters["contas"] = linhas;
}

} // namespace

BENCHMARK(BM_CarregarCaixasBancos)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
