/*
 * Times the statistics, monthly and chart windows over one generated book. Commands are run by
 * name through the context's services, which is why the book's setup registers them; the window is
 * then looked up by type and read. The total or row count it shows becomes the benchmark's label,
 * so the output tells what was computed as well as how long it took.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include "apoiobench.h"
#include "cashflow/frmpormes.h"
#include "foundation/contexto.h"
#include "gerador.h"
#include "livrobench.h"
#include "platform/listaview.h"
#include "statistics/estatisticas.h"
#include "statistics/frmconfgrafico.h"
#include "statistics/frmestatisticas.h"
#include "statistics/frmgrafico.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

/// The generator's book of N payables and N receivables, with the statistics and monthly
/// commands registered.
apoiobench::LivroBench &livro(int n)
{
    return apoiobench::livroGuardado("estatisticas", n, [](apoiobench::LivroBench &l, const gerador::Resumo &) {
        registrarEstatisticas(l.ctx);
        registrarPorMes(l.ctx);
    });
}

/// One statistics command from the click to its filled window.
void rodarEstatistica(benchmark::State &estado, const QString &comando)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livro(int(estado.range(0)));
    QString total;
    for (auto _ : estado) {
        l.ctx.servicos.executar(comando);
        // The window is looked up again after every command, so no pointer is carried over from a
        // pass whose window may since have been replaced.
        frmestatisticas *j = l.ctx.achar<frmestatisticas>();
        if (!j || l.interacao.mensagens) {
            estado.SkipWithError(qPrintable(l.interacao.ultima));
            // SkipWithError only marks the run as failed; the return is what leaves the loop and
            // keeps a null j from being used below.
            return;
        }
        // The text is copied out because j ends with the pass, while the label is set after the
        // loop.
        total = j->pares.lbltotalcad->text();
    }
    estado.SetLabel(total.toStdString());
}

/// Every payable.
void BM_EstatisticaTabela(benchmark::State &estado)
{
    rodarEstatistica(estado, u"estpagar"_s);
}

/// The receivables registered this year.
void BM_EstatisticaAno(benchmark::State &estado)
{
    rodarEstatistica(estado, u"estanoreceber"_s);
}

/// A month tab of the due-date monthly view of payables, its reconnection included.
void BM_PorMes(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livro(int(estado.range(0)));
    // The window is opened once, before the loop, so the figure covers the tab changes alone.
    l.ctx.servicos.executar(u"frmvenpormes/pagar"_s);
    frmvenpormes *j = l.ctx.achar<frmvenpormes>();
    if (!j) {
        estado.SkipWithError("no window");
        return;
    }
    int aba = 0;
    for (auto _ : estado) {
        // Setting a tab to the index it already has signals no change and would load nothing, so
        // the index must differ from pass to pass: 0 gives 2, then 3, then 2 again.
        aba = aba == 2 ? 3 : 2;  // March and April, switched in turn
        j->meses->setCurrentIndex(aba);
    }
    // The rows counted are those of the last tab selected, so the label can show either month,
    // depending on the number of passes.
    estado.SetLabel(std::to_string(j->lstlista->numLinhas()) + " rows");
}

/// The chart of the payables registered this year.
void BM_GraficoAno(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livro(int(estado.range(0)));
    QString total;
    for (auto _ : estado) {
        l.ctx.servicos.executar(u"graanopagar"_s);
        frmgrafico *j = l.ctx.achar<frmgrafico>();
        // The null test comes first, and the message count is not reset in this loop, so a single
        // message in any pass ends the run.
        if (!j || l.interacao.mensagens) {
            estado.SkipWithError(qPrintable(l.interacao.ultima));
            return;
        }
        total = j->pares.lbltotalcad->text();
    }
    estado.SetLabel(total.toStdString());
}

/// A custom chart with nothing ticked: the filter window opened and its draw button pressed.
void rodarPersonalizado(benchmark::State &estado, const QString &abrir, QPushButton *frmconfgrafico::Painel::*botao,
                        frmconfgrafico::Painel frmconfgrafico::*painel)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livro(int(estado.range(0)));
    QString total;
    for (auto _ : estado) {
        l.ctx.servicos.executar(abrir);
        // The caller has no window to point into yet, so the panel and the button arrive as
        // pointers to members and are resolved on f. With pagar and desenhar, the click below
        // lands on f->pagar.desenhar.
        frmconfgrafico *f = l.ctx.achar<frmconfgrafico>();
        if (!f) {
            estado.SkipWithError("no filter window");
            return;
        }
        ((f->*painel).*botao)->click();
        frmgrafico *j = l.ctx.achar<frmgrafico>();
        if (!j || l.interacao.mensagens) {
            estado.SkipWithError(qPrintable(l.interacao.ultima));
            return;
        }
        total = j->pares.lbltotalcad->text();
        // No event loop runs between passes, so objects waiting for deferred deletion would pile
        // up. They are cleared with the clock stopped, which keeps that work out of the figure.
        estado.PauseTiming();
        apoiobench::apagarAdiados();
        estado.ResumeTiming();
    }
    estado.SetLabel(total.toStdString());
}

void BM_GraficoPersonalizado(benchmark::State &estado)
{
    rodarPersonalizado(estado, u"frmconfgrafico/picpagar"_s, &frmconfgrafico::Painel::desenhar, &frmconfgrafico::pagar);
}

void BM_GraficoDespesasReceitas(benchmark::State &estado)
{
    rodarPersonalizado(estado, u"frmconfgrafico/picfnvr"_s, &frmconfgrafico::Painel::desenhar, &frmconfgrafico::fnvr);
}

} // namespace

// Benchmarks run in the order registered here, and the first one to run also builds the shared
// book, before its timed loop starts.
BENCHMARK(BM_GraficoAno)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraficoPersonalizado)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraficoDespesasReceitas)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstatisticaTabela)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstatisticaAno)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PorMes)->Arg(100000)->Unit(benchmark::kMillisecond);
