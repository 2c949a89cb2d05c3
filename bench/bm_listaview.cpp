/*
 * Times a list widget holding generated financial entries: filling and painting it, sorting it by
 * three of its columns, and exporting it to text and HTML. Row texts are made once per size and
 * cached, then wrapped in new row objects for each fill, so the runs work on the same data. The
 * fill run shows the widget because painting is part of its cost, while the sort and export runs
 * leave it hidden. Rates are reported as rows per second.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "apoiobench.h"
#include "core/dinheiro.h"
#include "foundation/c_relatorios.h"
#include "platform/escritortexto.h"
#include "platform/listaview.h"

using namespace finvora;

namespace {

// Must equal the number of entries in the column list below and of cells in a generated row. It
// only feeds the "colunas" counter, so a mismatch would misreport the run without failing it.
constexpr int NumColunas = 12;

QList<ColunaLista> colunasDeLancamentos()
{
    // The order matters: the sort benchmarks pick columns by index, 1 being Vencimento, 4
    // Fornecedor and 5 Valor, and the generated cells follow the same order.
    return {{QStringLiteral("Data"), 1200, Qt::AlignLeft, QStringLiteral("2")},
            {QStringLiteral("Vencimento"), 1200, Qt::AlignLeft, QStringLiteral("2")},
            {QStringLiteral("Descrição"), 2400, Qt::AlignLeft, {}},
            {QStringLiteral("Documento"), 1200, Qt::AlignLeft, {}},
            {QStringLiteral("Fornecedor"), 2400, Qt::AlignLeft, {}},
            {QStringLiteral("Valor"), 1400, Qt::AlignRight, QStringLiteral("2")},
            {QStringLiteral("Pago"), 1400, Qt::AlignRight, QStringLiteral("2")},
            {QStringLiteral("Restante"), 1400, Qt::AlignRight, QStringLiteral("2")},
            {QStringLiteral("Estatus"), 1100, Qt::AlignLeft, {}},
            {QStringLiteral("Origem"), 1400, Qt::AlignLeft, {}},
            {QStringLiteral("Informações"), 2400, Qt::AlignLeft, {}},
            {QStringLiteral("Código"), 0, Qt::AlignLeft, QStringLiteral("1")}};
}

// Rows as a loader would read them, in a fixed pseudo-random order.
const std::vector<QStringList> &dados(int n)
{
    static std::vector<QStringList> cache;
    // Only one size is kept. Asking for another size clears the vector, which invalidates
    // references to the rows handed out before.
    if (int(cache.size()) == n)
        return cache;
    cache.clear();
    // The constant seed makes runs draw the same sequence, so timings compare like with like.
    // Adding or moving a draw changes the values that follow it.
    QRandomGenerator aleatorio(20261217);
    const QStringList fornecedores = {QStringLiteral("Imobiliária Sol"), QStringLiteral("Companhia de Energia"),
                                      QStringLiteral("Água & Esgoto"), QStringLiteral("Mercado Central"),
                                      QStringLiteral("Posto Ipê"), QStringLiteral("Telefonia Brasil")};
    const QDate base(2020, 1, 1);
    for (int i = 0; i < n; ++i) {
        // Offsets run from 0 to 2499 days, so entry dates go from 01/01/2020 to 04/11/2026.
        const QDate d = base.addDays(aleatorio.bounded(2500));
        // The upper bound is excluded: amounts run from 1 to 499999 cents, that is 0.01 to
        // 4999.99.
        const Dinheiro valor = Dinheiro::deCentavos(aleatorio.bounded(1, 500000));
        // Whole units from 0 to 999, drawn independently of the amount, so the remaining value can
        // be negative: 5.00 owed with 10.00 paid gives -5.00.
        const Dinheiro pago = Dinheiro::deCentavos(aleatorio.bounded(0, 1000) * 100);
        // Braces evaluate their items left to right, so the document number is drawn before the
        // supplier whatever the compiler. The other cells come from the index: i = 0 gives
        // "Concluído", "Parcela 1 de 12" and code 1, while i = 13 gives "Pendente", "Parcela 2 de
        // 12" and code 14.
        cache.push_back({d.toString(QStringLiteral("dd/MM/yyyy")),
                         d.addDays(30).toString(QStringLiteral("dd/MM/yyyy")),
                         QStringLiteral("Despesa número ") + QString::number(i),
                         QString::number(aleatorio.bounded(100000)),
                         fornecedores[int(aleatorio.bounded(fornecedores.size()))],
                         valor.formatarMoeda(), pago.formatarMoeda(), (valor - pago).formatarMoeda(),
                         (i % 3) ? QStringLiteral("Pendente") : QStringLiteral("Concluído"),
                         QStringLiteral("Banco do Povo"), QStringLiteral("Parcela %1 de 12").arg(i % 12 + 1),
                         QString::number(i + 1)});
    }
    return cache;
}

std::vector<LinhaLista> linhas(int n)
{
    std::vector<LinhaLista> r;
    r.reserve(size_t(n));
    for (const QStringList &t : dados(n))
        r.push_back(LinhaLista{t, t.last(), {}});
    return r;
}

void BM_ListaView_Preencher(benchmark::State &estado)
{
    apoiobench::garantirAplicacao();
    const int n = int(estado.range(0));
    // Builds the cache ahead of the loop, so generating the texts is not charged to the first
    // timed pass.
    dados(n);
    ListaView lista;
    lista.resize(1200, 700);
    lista.definirColunas(colunasDeLancamentos());
    // Qt ignores a repaint of a hidden widget, so the list has to be visible, and its pending show
    // events handled, before the timing starts.
    lista.show();
    QCoreApplication::processEvents();
    for (auto _ : estado) {
        // Wrapping the cached texts in row objects happens inside the timing, so the result covers
        // that step as well as the fill and the paint.
        lista.preencher(linhas(n));
        lista.viewport()->repaint();  // the rows in view are formatted and painted
        benchmark::DoNotOptimize(lista.numLinhas());
    }
    estado.SetItemsProcessed(estado.iterations() * n);
    estado.counters["colunas"] = NumColunas;
}
BENCHMARK(BM_ListaView_Preencher)->Arg(100000)->Unit(benchmark::kMillisecond);

void ordenar(benchmark::State &estado, int coluna, TipoOrdem tipo)
{
    apoiobench::garantirAplicacao();
    const int n = int(estado.range(0));
    ListaView lista;
    lista.definirColunas(colunasDeLancamentos());
    for (auto _ : estado) {
        // Without the refill, later passes would sort rows already in order and measure a
        // different case. The refill is kept off the clock.
        estado.PauseTiming();
        lista.preencher(linhas(n));  // the loader's order each time
        estado.ResumeTiming();
        lista.ordenar(coluna, Qt::AscendingOrder, tipo);
        benchmark::DoNotOptimize(lista.texto(0, coluna));
    }
    estado.SetItemsProcessed(estado.iterations() * n);
}

// By a date column.
void BM_ListaView_Ordenar(benchmark::State &estado) { ordenar(estado, 1, TipoOrdem::Data); }
BENCHMARK(BM_ListaView_Ordenar)->Arg(100000)->Unit(benchmark::kMillisecond);
// By an amount column tagged as a date column, as the main lists tag theirs.
void BM_ListaView_OrdenarDinheiro(benchmark::State &estado) { ordenar(estado, 5, TipoOrdem::Data); }
BENCHMARK(BM_ListaView_OrdenarDinheiro)->Arg(100000)->Unit(benchmark::kMillisecond);
// Only six supplier names exist, so 100,000 rows give long runs of equal keys, around 16,700 rows
// per name.
void BM_ListaView_OrdenarTexto(benchmark::State &estado) { ordenar(estado, 4, TipoOrdem::Texto); }
BENCHMARK(BM_ListaView_OrdenarTexto)->Arg(100000)->Unit(benchmark::kMillisecond);

void exportar(benchmark::State &estado, bool html)
{
    apoiobench::garantirAplicacao();
    const int n = int(estado.range(0));
    ListaView lista;
    lista.definirColunas(colunasDeLancamentos());
    // The list is filled once, before the loop, so the timing covers only the export and its file
    // handling.
    lista.preencher(linhas(n));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(html ? QStringLiteral("lista.html") : QStringLiteral("lista.txt"));
    c_relatorios relatorios;
    for (auto _ : estado) {
        // A new writer per pass targets the same path, so opening and completing the file are part
        // of the measured time.
        EscritorTexto saida(caminho);
        saida.abrir();
        if (html)
            relatorios.Exportar_listaparaHTML(lista, caminho, {}, {}, saida);
        else
            relatorios.Exportar_listaparaTXT(caminho, lista, true, saida);
        if (!saida.concluir())
            estado.SkipWithError("the file could not be written");
    }
    estado.SetItemsProcessed(estado.iterations() * n);
}

void BM_Exportar_TXT(benchmark::State &estado) { exportar(estado, false); }
BENCHMARK(BM_Exportar_TXT)->Arg(100000)->Unit(benchmark::kMillisecond);
void BM_Exportar_HTML(benchmark::State &estado) { exportar(estado, true); }
BENCHMARK(BM_Exportar_HTML)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
