/*
 * Times the report windows over one kept book, from the command or button press to the filled
 * list. Each window benchmark then runs a matching SQL read once, after its loop, and publishes it
 * as "leitura_ms", so the share spent in the database can be told from the share spent building
 * rows and widgets. A separate benchmark steps the same kind of data straight through SQLite as a
 * lower bound. Opening filter windows and draining leftover events are kept off the clock where a
 * loop needs them.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <sqlcipher/sqlite3.h>

#include "apoiobench.h"
#include "core/lado.h"
#include "core/periodo.h"
#include "foundation/contexto.h"
#include "foundation/frmrelatorio.h"
#include "gerador.h"
#include "livrobench.h"
#include "movement/frmmovimento.h"
#include "movement/relatorioperiodo.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "reports/comandosrelatorios.h"
#include "reports/frmconfrelatorio.h"
#include "reports/frmgerenciamento.h"
#include "reports/frmgeradorret.h"
#include "reports/frmrelatorioint.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include <QCheckBox>
#include "reports/linhasrelatorio.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

/// The generated book of N payables and N receivables, the report commands registered.
apoiobench::LivroBench &livro(int n)
{
    // The set-up step ties the commands to this book's context. The benchmarks below that open
    // windows by command name, such as "frmconfrelatorio/picpagar", go through that context.
    return apoiobench::livroGuardado("relatorios", n,
                                     [](apoiobench::LivroBench &l, const gerador::Resumo &) { registrarRelatorios(l.ctx); });
}

/// The bare read of a statement through the database layer, on the program's connection as the
/// report found it, in milliseconds.
double leitura(apoiobench::LivroBench &l, const QString &sql, const Valores &v = {})
{
    // The connection is obtained before the timer starts, so only opening the recordset is
    // measured. It is a single reading, not an average: 2,500,000 ns comes back as 2.5 ms.
    auto c = conexaoDoTrabalho(l.ctx);
    QElapsedTimer t;
    t.start();
    Recordset rs;
    rs.Open(sql, c, v);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    benchmark::DoNotOptimize(rs.RecordCount());
    return ms;
}

/// The filtered payables report with every filter off, from the click to the filled report
/// window; `opcao` is the sort option, `desc` the direction.
void relatorioContas(benchmark::State &estado, int opcao, bool desc)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livro(int(estado.range(0)));
    int linhas = 0;
    for (auto _ : estado) {
        // Opening the filter panel and choosing its options is preparation, so the clock runs only
        // from the click.
        estado.PauseTiming();
        l.ctx.servicos.executar(u"frmconfrelatorio/picpagar"_s);
        PainelRelatorio *p = l.ctx.achar<frmconfrelatorio>()->picpagar;
        // The same number indexes the sort buttons here and is cast to OrdemRelatorio after the
        // loop. The button order must therefore match the enum values, or the reference read would
        // sort differently from the report.
        p->optordem[size_t(opcao)]->setChecked(true);
        (desc ? p->optdesc : p->optasc)->setChecked(true);
        estado.ResumeTiming();
        p->cmdnatela->click();
        frmrelatorio *r = l.ctx.achar<frmrelatorio>();
        // The window is looked up right after the click. When there is none, the last message
        // recorded explains the failure, and leaving at once avoids using a null pointer.
        if (!r) {
            estado.SkipWithError(qPrintable(l.interacao.ultima));
            return;
        }
        linhas = r->lstpagar->numLinhas();
        // Work left in the event queue by this pass is finished here, untimed, so it does not
        // spill into the next measurement.
        estado.PauseTiming();
        apoiobench::processarEventos();
        estado.ResumeTiming();
    }
    // Rebuilds the filter the panel was given, with only order and direction set, and gets the
    // statement from the report's own SQL builder. That call also fills the bound values, so it
    // has to come before the read.
    FiltroRelatorio f;
    f.ordem = OrdemRelatorio(opcao);
    f.direcao = desc ? Direcao::Desc : Direcao::Asc;
    QVariantList valores;
    const QString sql = sqlRelatorio(f, valores);
    estado.counters["linhas"] = double(linhas);
    estado.counters["leitura_ms"] = leitura(l, sql, valores);
    apoiobench::descarregar(l);
}

void BM_RelatorioContas(benchmark::State &estado) { relatorioContas(estado, int(OrdemRelatorio::Data), false); }
// The heavier variant: sorted by amount, in descending order.
void BM_RelatorioContas_Valor(benchmark::State &estado) { relatorioContas(estado, int(OrdemRelatorio::Valor), true); }

/// The payables of this year in the report window (about a fifth of the book).
void BM_RetAnoPagar(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livro(int(estado.range(0)));
    int linhas = 0;
    for (auto _ : estado) {
        // The report function is called directly with the context, so no filter window has to be
        // opened and no pause is needed before it.
        retanopagar(l.ctx);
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
    // Compares the report with a plain read of the payables whose date matches the year's pattern.
    // The reference day is written in rather than taken from the system clock, so this read
    // selects the same rows whenever the benchmark runs. The code as second sort key fixes the
    // order of entries that share a date.
    estado.counters["leitura_ms"] =
        leitura(l, u"SELECT "_s + colunasLinhaLancamento(perfil(Lado::Pagar))
                      + u" FROM pagar WHERE data LIKE ? ORDER BY data ASC, \"código\""_s,
                  {padraoPeriodo(PeriodoCorrente::Ano, QDate(2026, 12, 17))});
    apoiobench::descarregar(l);
}

/// The payables of this year in the movement window ("Visão geral" > "Movimento anual").
void BM_MovimentoAnual(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livro(int(estado.range(0)));
    int linhas = 0;
    for (auto _ : estado) {
        movimentoPeriodo(l.ctx, Lado::Pagar, PeriodoCorrente::Ano);
        linhas = l.ctx.achar<frmmovimento>()->lstpagar->numLinhas();
        estado.PauseTiming();
        apoiobench::processarEventos();
        estado.ResumeTiming();
    }
    // Messages are counted over the whole run, so a single one in any pass is enough to mark the
    // result as failed.
    if (l.interacao.mensagens > 0)
        estado.SkipWithError(qPrintable(l.interacao.ultima));
    estado.counters["linhas"] = double(linhas);
    // Uses the SQL builder for period queries instead of a copy of the text, with the same fixed
    // day as the yearly report above.
    estado.counters["leitura_ms"] =
        leitura(l, sqlPeriodo(Lado::Pagar, Direcao::Asc), {padraoPeriodo(PeriodoCorrente::Ano, QDate(2026, 12, 17))});
    apoiobench::descarregar(l);
}

/// Every payable in the management window, with its total.
void BM_Gerenciamento(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livro(int(estado.range(0)));
    // The window is opened once and its panel reused, so the loop measures only the query and the
    // refill of the list.
    l.ctx.servicos.executar(u"frmgerenciamento/picdespesas"_s);
    PainelGerencia *p = l.ctx.achar<frmgerenciamento>()->picdespesas;
    for (auto _ : estado) {
        p->cmdconsultar->click();
        benchmark::DoNotOptimize(p->lista->numLinhas());
    }
    if (l.interacao.mensagens > 0)
        estado.SkipWithError(qPrintable(l.interacao.ultima));
    estado.counters["linhas"] = double(p->lista->numLinhas());
    // No WHERE clause, because the run covers every payable. Only four columns are read here, so
    // this figure is not comparable with the wider reads of the other benchmarks.
    estado.counters["leitura_ms"] = leitura(l, u"SELECT data, descricao, moeda, valor FROM pagar ORDER BY \"código\""_s);
    apoiobench::descarregar(l);
}

/// The integrated report with both sections, from "Visualizar na tela" to the filled window:
/// every filter off (range 0) or the entry dates of 2026 (range 1).
void BM_RelatorioIntegrado(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livro(int(estado.range(0)));
    const bool ano = estado.range(1) != 0;
    int linhas = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        l.ctx.servicos.executar(u"frmgeradorret"_s);
        frmgeradorret *d = l.ctx.achar<frmgeradorret>();
        // The loop goes over pointers so that the settings land on the window's own two tabs,
        // payables and receivables.
        for (AbaGerador *a : {&d->pagar, &d->receber}) {
            a->chksecao->setChecked(true);
            // With range 0 the date box is not touched, so the run relies on the window opening
            // with its date filter off.
            if (ano) {
                a->chkdata->setChecked(true);
                a->cbodata1->setData(QDate(2026, 1, 1));
                a->cbodata2->setData(QDate(2026, 12, 31));
            }
        }
        estado.ResumeTiming();
        d->cmdnatela->click();
        linhas = l.ctx.achar<frmrelatorioint>()->lstrelatorio->numLinhas();
        estado.PauseTiming();
        apoiobench::processarEventos();
        estado.ResumeTiming();
    }
    if (l.interacao.mensagens > 0)
        estado.SkipWithError(qPrintable(l.interacao.ultima));
    estado.counters["linhas"] = double(linhas);
    // The dates are compared as text. Year first with padded months and days keeps text order
    // equal to date order: '2026/02/10' sorts before '2026/10/02'. BETWEEN includes both end days.
    // Without the year filter, only rows with no date are left out.
    const QString where = ano ? u" WHERE data BETWEEN '2026/01/01' AND '2026/12/31'"_s : u" WHERE data IS NOT NULL"_s;
    // The report has two sections, so its reference is the sum of two reads, for instance 120 ms
    // for payables and 80 ms for receivables giving 200. The statements differ only in the table
    // and in the party column, fornecedor or cliente.
    estado.counters["leitura_ms"] =
        leitura(l, u"SELECT data, descricao, documento, fornecedor, moeda, valor, vencimento, estatus, origem FROM pagar"_s
                  + where + u" ORDER BY \"código\""_s)
        + leitura(l, u"SELECT data, descricao, documento, cliente, moeda, valor, vencimento, estatus, origem FROM receber"_s
                    + where + u" ORDER BY \"código\""_s);
    apoiobench::descarregar(l);
}

/// The floor under every report: both tables' nine report columns stepped through straight on
/// the engine, each text field touched, with no layer of ours between.
void BM_PisoSQLite(benchmark::State &estado)
{
    apoiobench::LivroBench &l = livro(int(estado.range(0)));
    auto c = l.abrirBanco();
    qint64 linhas = 0;
    for (auto _ : estado) {
        // Reset on each pass, so the counter shows the rows of one pass over both tables and not a
        // total that grows with the iterations.
        linhas = 0;
        for (const char *sql : {"SELECT data, descricao, documento, fornecedor, moeda, valor, vencimento, estatus, origem "
                                "FROM pagar WHERE data IS NOT NULL ORDER BY \"código\"",
                                "SELECT data, descricao, documento, cliente, moeda, valor, vencimento, estatus, origem "
                                "FROM receber WHERE data IS NOT NULL ORDER BY \"código\""}) {
            sqlite3_stmt *st = nullptr;
            // A failed prepare leaves the statement null, so returning here leaves nothing to
            // finalize.
            if (sqlite3_prepare_v2(c->handle(), sql, -1, &st, nullptr) != SQLITE_OK) {
                estado.SkipWithError("prepare");
                return;
            }
            size_t bytes = 0;
            while (sqlite3_step(st) == SQLITE_ROW) {
                // The limit must match the nine columns selected above, since SQLite leaves an
                // index beyond the result set undefined. The text is requested before the byte
                // count, so the count refers to the converted UTF-8 text.
                for (int i = 0; i < 9; ++i) {
                    benchmark::DoNotOptimize(sqlite3_column_text(st, i));
                    bytes += size_t(sqlite3_column_bytes(st, i));
                }
                ++linhas;
            }
            benchmark::DoNotOptimize(bytes);
            // Each statement is released before the next one is prepared, so none stays open on
            // the connection.
            sqlite3_finalize(st);
        }
    }
    estado.counters["linhas"] = double(linhas);
}

} // namespace

BENCHMARK(BM_PisoSQLite)->Arg(100000)->Unit(benchmark::kMillisecond);
// The second argument selects the filter: 0 runs with the date filter off, 1 with the entry dates
// of 2026.
BENCHMARK(BM_RelatorioIntegrado)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovimentoAnual)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gerenciamento)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelatorioContas)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelatorioContas_Valor)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetAnoPagar)->Arg(100000)->Unit(benchmark::kMillisecond);
