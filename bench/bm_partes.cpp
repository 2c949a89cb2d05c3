/*
 * Times three client windows over one kept book: the client list with its search, the register
 * listing, and the financial history of a single client. The runs drive the real widgets and read
 * row counts back from the lists, which become the counters. A message raised along the way marks
 * the run as failed, with the last message as the reason.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "apoiobench.h"
#include "foundation/contexto.h"
#include "foundation/frmrelatorio.h"
#include "gerador.h"
#include "livrobench.h"
#include "parties/frmfinparte.h"
#include "parties/frmlistaparte.h"
#include "parties/listagens.h"
#include "platform/bd.h"
#include "platform/listaview.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

constexpr int ClientesExtras = 10000;

/// The generated book of N entries (half payables, half receivables) with 10,000 more clients.
apoiobench::LivroBench &livro(int n)
{
    gerador::Opcoes o;
    // The option counts entries per side, so N = 100,000 gives 50,000 payables and 50,000
    // receivables.
    o.lancamentos = n / 2;
    o.clientesExtras = ClientesExtras;
    return apoiobench::livroGuardado("partes", o);
}

/// The client list: everything, then the search "ana" as typed into the search box.
void BM_ListaPartes(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livro(int(estado.range(0)));
    frmcliente *j = l.ctx.mostrar<frmcliente>();
    int todos = 0, filtrados = 0;
    for (auto _ : estado) {
        // With signals on, clearing the box would start a search of its own before the full load.
        // The box must still be emptied each pass, because setting "ana" over "ana" would emit no
        // text change and the filter would not run.
        j->txtbusca->blockSignals(true);
        j->txtbusca->clear();
        j->txtbusca->blockSignals(false);
        j->Carregartudo();
        todos = j->lstcontato->numLinhas();
        j->txtbusca->setText(u"ana"_s);  // Carregarfiltro
        filtrados = j->lstcontato->numLinhas();
    }
    if (l.interacao.mensagens > 0)
        estado.SkipWithError(qPrintable(l.interacao.ultima));
    estado.counters["todos"] = double(todos);
    estado.counters["ana"] = double(filtrados);
    apoiobench::descarregar(l);
}

/// The client register listing in the report window.
void BM_RetCliente(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livro(int(estado.range(0)));
    int linhas = 0;
    for (auto _ : estado) {
        retcliente(l.ctx);
        if (frmrelatorio *r = l.ctx.achar<frmrelatorio>())
            linhas = r->lstclientes->numLinhas();
    }
    if (l.interacao.mensagens > 0)
        estado.SkipWithError(qPrintable(l.interacao.ultima));
    estado.counters["linhas"] = double(linhas);
    apoiobench::descarregar(l);
}

/// The financial history of the client with the most receivables, all statuses: the verify
/// button until the list and its totals are filled.
void BM_FinanceiroParte(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livro(int(estado.range(0)));
    // Picks the heaviest case from the data itself, before the timing, so that it holds for other
    // book sizes too.
    const QString cliente =
        l.abrirBanco()->escalar(u"SELECT cliente FROM receber GROUP BY cliente ORDER BY COUNT(*) DESC LIMIT 1"_s).toString();
    frmfincli *j = l.ctx.mostrar<frmfincli>();
    j->carregarcli();
    const int i = j->cbonome->findText(cliente);
    // findText gives -1 when the name is not in the box, and there would then be no history to
    // measure.
    if (i < 0) {
        estado.SkipWithError("no client");
        return;
    }
    j->cbonome->setCurrentIndex(i);
    // Qt's activated signal comes only from a user's choice, so after selecting from code the
    // handler is called directly.
    j->cbonome_Click();
    int linhas = 0;
    for (auto _ : estado) {
        // The client stays selected, so each pass repeats the same query and refills the same
        // list.
        j->cmdverificar->click();
        linhas = j->lista()->numLinhas();
    }
    if (l.interacao.mensagens > 0)
        estado.SkipWithError(qPrintable(l.interacao.ultima));
    estado.counters["linhas"] = double(linhas);
    apoiobench::descarregar(l);
}

} // namespace

BENCHMARK(BM_FinanceiroParte)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaPartes)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetCliente)->Arg(100000)->Unit(benchmark::kMillisecond);
