/*
 * Times the comparison window, by year and by month, and the monthly goal check, all over a
 * generated book that is shared by size. Each benchmark opens its window with a command function
 * and fills in the choices once, so the timed loop holds nothing but button clicks. Errors surface
 * as messages counted by the book's silent interaction object, which are looked at after the loop.
 */
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "apoiobench.h"
#include "comparisons/frmcomparacao.h"
#include "comparisons/frmprojecao.h"
#include "foundation/contexto.h"
#include "gerador.h"
#include "livrobench.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

/// The generated book of N payables and N receivables, the comparison commands registered.
apoiobench::LivroBench &livro(int n)
{
    return apoiobench::livroGuardado("comparacao", n,
                                     [](apoiobench::LivroBench &l, const gerador::Resumo &) { registrarComparacoes(l.ctx); });
}

// The text must match an entry exactly, accents included: findText gives -1 for a text the box
// lacks, and setCurrentIndex(-1) leaves nothing selected.
void escolher(QComboBox *c, const QString &t) { c->setCurrentIndex(c->findText(t)); }

/// From the click on COMPARAR to both periods' figures and the differences written.
void compararPeriodos(benchmark::State &estado, bool porAno)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    const int n = int(estado.range(0));
    apoiobench::LivroBench &l = livro(n);
    compararpagar(l.ctx);
    frmcomparadesp *j = l.ctx.achar<frmcomparadesp>();
    escolher(j->cboano1, u"2024"_s);
    escolher(j->cboano2, u"2025"_s);
    escolher(j->cbomes1, u"Março"_s);
    escolher(j->cboanomes1, u"2024"_s);
    escolher(j->cbomes2, u"Março"_s);
    escolher(j->cboanomes2, u"2025"_s);
    // The button and the result box go in pairs picked by the same flag: cmdok writes to
    // txtresultado, cmdmes to txtresultado2. Changing one choice without the other would check a
    // box that the timed click never fills.
    QPushButton *botao = porAno ? j->cmdok : j->cmdmes;
    for (auto _ : estado)
        botao->click();
    // A click returns nothing, so a counted message is the sign that a pass met an error.
    if (l.interacao.mensagens > 0)
        estado.SkipWithError(qPrintable(l.interacao.ultima));
    const QPlainTextEdit *t = porAno ? j->txtresultado : j->txtresultado2;
    // A value of 1 exposes a run whose clicks wrote no result and whose time therefore means
    // nothing.
    estado.counters["vazio"] = t->toPlainText().isEmpty() ? 1 : 0;
    // The book outlives this function, so the window is unloaded here and does not stay behind for
    // the next benchmark on the same book.
    l.janelas.descarregarTodas();
    apoiobench::apagarAdiados();
}

void BM_Comparacao_Anos(benchmark::State &estado) { compararPeriodos(estado, true); }
void BM_Comparacao_Meses(benchmark::State &estado) { compararPeriodos(estado, false); }

/// One month's goal check, from the click on VERIFICAR to both results written.
void BM_Projecao(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    const int n = int(estado.range(0));
    apoiobench::LivroBench &l = livro(n);
    projecaopagar(l.ctx);
    frmprojecao *j = l.ctx.achar<frmprojecao>();
    escolher(j->cbomesdesp, u"Março"_s);
    escolher(j->cboanodesp, u"2025"_s);
    j->txtvalordesp->setText(u"10.000,00"_s);
    for (auto _ : estado)
        j->cmddesp->click();
    if (l.interacao.mensagens > 0)
        estado.SkipWithError(qPrintable(l.interacao.ultima));
    estado.counters["vazio"] = j->txtresultadodesp->toPlainText().isEmpty() ? 1 : 0;
    l.janelas.descarregarTodas();
    apoiobench::apagarAdiados();
}

} // namespace

BENCHMARK(BM_Projecao)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Comparacao_Anos)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Comparacao_Meses)->Arg(100000)->Unit(benchmark::kMillisecond);
