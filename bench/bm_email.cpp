/*
 * Times the mail window's two products over a generated book: the statistics text and the report
 * written to a file, the latter with or without a date limit. A further benchmark reads the same
 * three tables directly and exports them, as a floor to hold the report against. The window is
 * opened once, in the book's setup, and then shared, so each benchmark looks it up and sets the
 * options it depends on.
 */
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QRadioButton>

#include "apoiobench.h"
#include "foundation/c_relatorios.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "gerador.h"
#include "livrobench.h"
#include "mail/frmviaemail.h"
#include "platform/bd.h"
#include "platform/escritortexto.h"
#include "platform/listaview.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

// The generated book of N payables and N receivables (and their bank movements), with the mail
// window loaded on it.
apoiobench::LivroBench &livro(int n)
{
    // This comes first because the setup below creates a window, and a widget cannot be built
    // before a QApplication exists.
    apoiobench::garantirAplicacao();
    return apoiobench::livroGuardado("email", n, [](apoiobench::LivroBench &l, const gerador::Resumo &) {
        l.usar();
        // Opened here, so livroGuardado finds it open: read the tables as the program has them.
        l.abrirComoOPrograma();
        frmviaemail *janela = frmviaemail::mnuretviaemail_Click(l.ctx);
        // All three parts are switched on, to match the three tables that BM_EmailRelatorio_Piso
        // reads.
        janela->incluirpagar = janela->incluirreceber = janela->incluirbancario = true;
    });
}

// The mail window of the book.
frmviaemail *janela(apoiobench::LivroBench &l) { return l.ctx.achar<frmviaemail>(); }

void BM_EmailEstatisticas(benchmark::State &state)
{
    apoiobench::LivroBench &l = livro(int(state.range(0)));
    frmviaemail *const j = janela(l);
    // Set explicitly because the window is shared and keeps whatever state it was last given.
    j->chkpordatasest->setChecked(false);
    for (auto _ : state) {
        QString corpo;
        if (!j->CarregarDadosEstatisticas(corpo))
            state.SkipWithError("falha na leitura");
        benchmark::DoNotOptimize(corpo);
    }
}
BENCHMARK(BM_EmailEstatisticas)->Arg(100000)->Unit(benchmark::kMillisecond);

void relatorio(benchmark::State &state, bool umAno)
{
    apoiobench::LivroBench &l = livro(int(state.range(0)));
    frmviaemail *const j = janela(l);
    j->opttodosret->setChecked(true);
    // The two report benchmarks differ in this box alone: both get the same dates, 1 January to 31
    // December 2025, whether or not the box is ticked.
    j->chkpordata->setChecked(umAno);
    j->cboinicioret->setData(QDate(2025, 1, 1));
    j->cbofinalret->setData(QDate(2025, 12, 31));
    const QString arquivo = l.pasta.filePath(u"anexo.txt"_s);
    qint64 linhas = 0;
    for (auto _ : state) {
        // Creating, opening and finishing the writer all count towards the time, as they do in the
        // floor benchmark, so the two figures cover the same file work.
        EscritorTexto saida(arquivo);
        saida.abrir();
        if (!j->CarregarDadosRelatorio(saida))
            state.SkipWithError("falha na leitura");
        saida.concluir();
        // The count is the sum of the window's three lists after the report, and the last pass's
        // value is the one reported.
        linhas = j->lstpagar->numLinhas() + j->lstreceber->numLinhas()
            + j->lstmovimento->numLinhas();
    }
    state.counters["linhas"] = double(linhas);
}

void BM_EmailRelatorio(benchmark::State &state) { relatorio(state, false); }
BENCHMARK(BM_EmailRelatorio)->Arg(100000)->Unit(benchmark::kMillisecond);
void BM_EmailRelatorio_UmAno(benchmark::State &state) { relatorio(state, true); }
BENCHMARK(BM_EmailRelatorio_UmAno)->Arg(100000)->Unit(benchmark::kMillisecond);

// What the unfiltered report cannot do in less: read each table once, bare, and write the same
// rows as text tables through the exporter.
void BM_EmailRelatorio_Piso(benchmark::State &state)
{
    apoiobench::LivroBench &l = livro(int(state.range(0)));
    const QString arquivo = l.pasta.filePath(u"piso.txt"_s);
    for (auto _ : state) {
        EscritorTexto saida(arquivo);
        saida.abrir();
        c_relatorios exportador;
        for (const QString &tabela : {u"pagar"_s, u"receber"_s, u"bancario"_s}) {
            Recordset rs;
            rs.Open(u"SELECT * FROM "_s + tabela, l.ctx.estado->conexao);
            std::vector<LinhaLista> linhas;
            // Room is taken for all rows at once, so that regrowing the vector does not inflate
            // the floor.
            linhas.reserve(size_t(rs.RecordCount()));
            const int n = int(rs.campos().size());
            for (; !rs.eof(); rs.MoveNext()) {
                // Texts are added in column order, the order of rs.campos(), so that text c of a
                // row falls under heading c in the exported table.
                LinhaLista linha;
                for (int c = 0; c < n; ++c)
                    linha.textos << rs.textoNa(c);
                linhas.push_back(std::move(linha));
            }
            exportador.exportarTXT(rs.campos(), linhas, true, saida);
        }
        saida.concluir();
    }
}
BENCHMARK(BM_EmailRelatorio_Piso)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
