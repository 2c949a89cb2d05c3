#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTabWidget>

#include "apoiobench.h"
#include "centres/estplano.h"
#include "centres/frmcentrocusto.h"
#include "centres/frmconfrelatorio2.h"
#include "foundation/camposregistro.h"
#include "foundation/frmrelatorio.h"
#include "statistics/frmestforncli.h"
#include <QComboBox>
#include <QPushButton>
#include "foundation/contexto.h"
#include "gerador.h"
#include "livrobench.h"
#include "platform/bd.h"
#include "platform/listaview.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

/// The generated book of N payables and N receivables (25 cost centres).
apoiobench::LivroBench &livroCentros(int n) { return apoiobench::livroGuardado("centros", n); }

/// The cost-centre summary of N payables: from the switch to "Resumo" to the filled list and totals
/// (the centres read once, the payables read once).
void BM_ResumoCentros(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livroCentros(int(estado.range(0)));
    frmcentrocusto *j = l.ctx.mostrar<frmcentrocusto>();
    int linhas = 0;
    for (auto _ : estado) {
        j->XTab->setCurrentIndex(1);
        linhas = j->lstplanos->numLinhas();
        estado.PauseTiming();
        j->XTab->setCurrentIndex(0);
        apoiobench::processarEventos();
        estado.ResumeTiming();
    }
    if (linhas != 25 || j->lblgeral->text().isEmpty())
        estado.SkipWithError("resumo incompleto");
    estado.counters["centros"] = double(linhas);
    apoiobench::descarregar(l);
}
BENCHMARK(BM_ResumoCentros)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

/// One cost centre over the whole period of the book: from the report button to the filled report window.
void BM_RelatorioCentro(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livroCentros(int(estado.range(0)));
    const QString centro = gerador::centrosDeCusto().constFirst();
    int linhas = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        frmconfrelatorio2 *j = l.ctx.mostrar<frmconfrelatorio2>();
        j->centrocusto();
        j->cbodata1c->setData(QDate(2000, 1, 1));
        j->cbodata2c->setData(QDate(2030, 12, 31));
        j->cbocentrocusto->setCurrentIndex(j->cbocentrocusto->findText(centro));
        estado.ResumeTiming();
        j->cmdcentrocusto->click();
        frmrelatorio *r = l.ctx.achar<frmrelatorio>();
        if (!r) {
            estado.SkipWithError(qPrintable(l.interacao.ultima));
            return;
        }
        linhas = r->lstpagar->numLinhas();
        estado.PauseTiming();
        apoiobench::processarEventos();
        estado.ResumeTiming();
    }
    estado.counters["linhas"] = double(linhas);
    apoiobench::descarregar(l);
}
BENCHMARK(BM_RelatorioCentro)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

/// The cost-centre statistics of N payables, until the statistics window shows them.
void BM_EstPlano(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livroCentros(int(estado.range(0)));
    int linhas = 0;
    for (auto _ : estado) {
        estplanopagar(l.ctx);
        frmestforncli *j = l.ctx.achar<frmestforncli>();
        if (!j) {
            estado.SkipWithError(qPrintable(l.interacao.ultima));
            return;
        }
        linhas = j->lstplanos->numLinhas();
    }
    estado.counters["centros"] = double(linhas);
    apoiobench::descarregar(l);
}
BENCHMARK(BM_EstPlano)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
