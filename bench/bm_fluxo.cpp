#include <benchmark/benchmark.h>

#include <QPushButton>
#include <QFileInfo>

#include "cashflow/frmconfluxo.h"
#include "cashflow/frmfluxo.h"
#include "foundation/camposregistro.h"
#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "platform/escritortexto.h"
#include "livrobench.h"
#include "platform/listaview.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

/// The filter window opened for the combined flow over the due dates of 2025.
frmconfluxo *prepararFluxo(apoiobench::LivroBench &l)
{
    l.ctx.servicos.executar(u"frmconfluxo/geral"_s);
    frmconfluxo *f = l.ctx.achar<frmconfluxo>();
    f->cbodata1->setData(QDate(2025, 1, 1));
    f->cbodata2->setData(QDate(2025, 12, 31));
    return f;
}

apoiobench::LivroBench &livroFluxo(int n)
{
    return apoiobench::livroGuardado("fluxo", n, [](apoiobench::LivroBench &l, const gerador::Resumo &) {
        registrarFluxo(l.ctx);
    });
}

} // namespace

/// The combined cash flow of the due dates of 2025: from the click on "Visualizar" to both lists,
/// the totals and the statistics texts filled (each table read once).
void BM_FluxoCaixa(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livroFluxo(int(estado.range(0)));
    int linhas = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        frmconfluxo *f = prepararFluxo(l);
        estado.ResumeTiming();
        f->cmdnatela->click();
        estado.PauseTiming();
        frmfluxo *j = l.ctx.achar<frmfluxo>();
        linhas = j ? j->lstpagar->numLinhas() + j->lstreceber->numLinhas() : 0;
        apoiobench::processarEventos();
        estado.ResumeTiming();
    }
    if (linhas == 0 || l.interacao.mensagens > 0)
        estado.SkipWithError("the flow found nothing");
    estado.counters["linhas"] = linhas;
}
BENCHMARK(BM_FluxoCaixa)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

/// The flow of BM_FluxoCaixa (due dates of 2025, both kinds) saved as an HTML page: from the
/// chosen path to the complete file.
void BM_FluxoCaixa_HTML(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livroFluxo(int(estado.range(0)));
    prepararFluxo(l)->cmdnatela->click();
    apoiobench::processarEventos();
    frmfluxo *j = l.ctx.achar<frmfluxo>();
    if (!j) {
        estado.SkipWithError("the flow found nothing");
        return;
    }
    const QString arquivo = l.pasta.filePath(u"fluxo.html"_s);
    qint64 bytes = 0;
    for (auto _ : estado) {
        GravarExportacao(l.ctx, j, arquivo,
                         [j](EscritorTexto &s, const QString &a) { j->escreverHTML(s, a, frmfluxo::Tipo::Geral); },
                         j->barraprogresso);
        estado.PauseTiming();
        bytes = QFileInfo(arquivo).size();
        estado.ResumeTiming();
    }
    estado.counters["linhas"] = j->lstpagar->numLinhas() + j->lstreceber->numLinhas();
    estado.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_FluxoCaixa_HTML)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
