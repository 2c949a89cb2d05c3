#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <map>
#include <memory>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "apoiobench.h"
#include "gerador.h"
#include "livrobench.h"
#include "mainwindow/carregarcontas.h"
#include "mainwindow/consultalista.h"
#include "platform/bd.h"
#include "platform/listaview.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

/// The generated book of N entries per side.
apoiobench::LivroBench &livro(int n)
{
    apoiobench::garantirAplicacao();
    return apoiobench::livroGuardado("carregarcontas", n);
}

FiltrosLista todos()
{
    return {u"Todos os dados"_s, u"Pendentes e Concluídos"_s, u"Data Cadastro"_s, u"Todos os bancos"_s,
            u"Todos os fornecedores"_s, u"Todos os centros de custos"_s};
}

/// One month ("Apenas deste mês" on the fixed clock) and the supplier with most entries in it.
FiltrosLista umMesUmFornecedor(Contexto &ctx)
{
    FiltrosLista f = todos();
    f.periodo = u"Apenas deste mês"_s;
    ConectarBD(ctx);
    Recordset rs;
    rs.Open(u"SELECT fornecedor, COUNT(*) AS n FROM pagar WHERE data >= ? AND data < ? GROUP BY fornecedor "
            u"ORDER BY n DESC, fornecedor LIMIT 1"_s,
            ctx.estado->conexao, {ctx.relogio.hoje().toString(u"yyyy/MM/"), ctx.relogio.hoje().toString(u"yyyy/MM0")});
    f.parte = rs.eof() ? gerador::fornecedores().at(0) : rs.texto(u"fornecedor"_s);
    return f;
}

/// The payables read through the database layer as the floor reads them through the engine's
/// own calls (BM_PisoSQLite): the file opened anew, as at the start (nothing of it in the page
/// cache yet), then "SELECT * FROM pagar", every column of every row taken as text.
int leituraCrua(Contexto &ctx, qint64 *bytes = nullptr)
{
    fecharConexoes(ctx);
    ConectarBD(ctx);
    Leitor l(ctx.estado->conexao, u"SELECT * FROM pagar"_s);
    const int n = l.numColunas();
    qint64 soma = 0;
    int linhas = 0;
    while (l.proxima()) {
        for (int i = 0; i < n; ++i)
            soma += l.utf8(i).size();
        ++linhas;
    }
    benchmark::DoNotOptimize(soma);
    if (bytes)
        *bytes = soma;
    return linhas;
}

void BM_LeituraCrua(benchmark::State &state)
{
    apoiobench::LivroBench &l = livro(int(state.range(0)));
    int linhas = 0;
    for (auto _ : state)
        linhas = leituraCrua(l.ctx);
    state.counters["linhas"] = linhas;
}

/// The floor as BM_PisoSQLite takes it, best of three.
double segundosPiso(Contexto &ctx)
{
    double melhor = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        apoiobench::lerPiso(caminhoBancoDados(ctx));
        melhor = std::min(melhor, t.nsecsElapsed() / 1e9);
    }
    return melhor;
}

void carregar(benchmark::State &state, bool filtrado)
{
    apoiobench::LivroBench &l = livro(int(state.range(0)));
    const FiltrosLista filtros = filtrado ? umMesUmFornecedor(l.ctx) : todos();
    // The floor is taken first, before the list holds any row.
    const double cru = filtrado ? 0 : segundosPiso(l.ctx);
    ListaView lista;
    for (const QString &titulo : {u"ID"_s, u"Data"_s, u"Descrição / Centro de custo"_s, u"Documento"_s,
                                  u"Fornecedor"_s, u"Venc."_s, u"Total"_s, u"Pago"_s, u"Restante"_s, u"Estatus"_s,
                                  u"Conta Origem"_s, u"Informações adicionais"_s})
        lista.adicionarColuna(titulo, titulo == u"ID"_s ? 0 : 1440);
    lista.resize(1000, 600);
    lista.show();
    QLabel rotulo;
    int linhas = 0;
    double segundos = 0;
    qint64 vezes = 0;
    for (auto _ : state) {
        // Each load is the first on the file, as at the start: the floor reads it so too.
        fecharConexoes(l.ctx);
        QElapsedTimer t;
        t.start();
        linhas = CarregarContas(l.ctx, Lado::Pagar, filtros, lista, rotulo);
        segundos += t.nsecsElapsed() / 1e9;
        ++vezes;
    }
    state.counters["linhas"] = linhas;
    if (!filtrado && vezes > 0) {
        state.counters["piso_ms"] = cru * 1000;
        state.counters["carga_ms"] = segundos / double(vezes) * 1000;
        state.counters["razao"] = segundos / double(vezes) / cru;
    }
}

void BM_CarregarContasPagar(benchmark::State &state) { carregar(state, false); }
void BM_CarregarContasPagar_Filtrado(benchmark::State &state) { carregar(state, true); }

BENCHMARK(BM_LeituraCrua)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarregarContasPagar)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarregarContasPagar_Filtrado)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
