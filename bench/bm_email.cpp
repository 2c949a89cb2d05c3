#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>

#include "apoiobench.h"
#include "foundation/c_relatorios.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "gerador.h"
#include "mail/frmviaemail.h"
#include "platform/bd.h"
#include "platform/escritortexto.h"
#include "platform/listaview.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

// A generated book of N payables and N receivables (and their bank movements), with the mail
// window loaded on it.
struct LivroEmail
{
    explicit LivroEmail(int n)
        : config(pasta.path() + u"/config"_s), relogio(QDate(2026, 12, 17)),
          ctx{config, interacao, shell, relogio, janelas}
    {
        gerador::Opcoes o;
        o.lancamentos = n;
        QString erro;
        if (!gerador::gerarLivro(pasta.path(), o, &erro))
            qFatal("gerador: %s", qPrintable(erro));
        qputenv("FINVORA_DIR", pasta.path().toUtf8());
        ConectarBD(ctx);
        janela = frmviaemail::mnuretviaemail_Click(ctx);
        janela->incluirpagar = janela->incluirreceber = janela->incluirbancario = true;
    }
    ~LivroEmail() { janelas.descarregarTodas(); }

    QTemporaryDir pasta;
    ConfiguracoesQSettings config;
    apoiobench::InteracaoCalada interacao;
    ShellQt shell;
    RelogioFixo relogio;
    Janelas janelas;
    Contexto ctx;
    frmviaemail *janela = nullptr;
};

LivroEmail &livro(int n)
{
    apoiobench::garantirAplicacao();
    LivroEmail &l = apoiobench::guardado<LivroEmail>(n, n);
    qputenv("FINVORA_DIR", l.pasta.path().toUtf8());
    return l;
}

void BM_EmailEstatisticas(benchmark::State &state)
{
    LivroEmail &l = livro(int(state.range(0)));
    l.janela->chkpordatasest->setChecked(false);
    for (auto _ : state) {
        QString corpo;
        if (!l.janela->CarregarDadosEstatisticas(corpo))
            state.SkipWithError("falha na leitura");
        benchmark::DoNotOptimize(corpo);
    }
}
BENCHMARK(BM_EmailEstatisticas)->Arg(100000)->Unit(benchmark::kMillisecond);

void relatorio(benchmark::State &state, bool umAno)
{
    LivroEmail &l = livro(int(state.range(0)));
    l.janela->opttodosret->setChecked(true);
    l.janela->chkpordata->setChecked(umAno);
    l.janela->cboinicioret->setData(QDate(2025, 1, 1));
    l.janela->cbofinalret->setData(QDate(2025, 12, 31));
    const QString arquivo = l.pasta.filePath(u"anexo.txt"_s);
    qint64 linhas = 0;
    for (auto _ : state) {
        EscritorTexto saida(arquivo);
        saida.abrir();
        if (!l.janela->CarregarDadosRelatorio(saida))
            state.SkipWithError("falha na leitura");
        saida.concluir();
        linhas = l.janela->lstpagar->numLinhas() + l.janela->lstreceber->numLinhas()
            + l.janela->lstmovimento->numLinhas();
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
    LivroEmail &l = livro(int(state.range(0)));
    const QString arquivo = l.pasta.filePath(u"piso.txt"_s);
    for (auto _ : state) {
        EscritorTexto saida(arquivo);
        saida.abrir();
        c_relatorios exportador;
        for (const QString &tabela : {u"pagar"_s, u"receber"_s, u"bancario"_s}) {
            Recordset rs;
            rs.Open(u"SELECT * FROM "_s + tabela, l.ctx.estado->conexao);
            std::vector<LinhaLista> linhas;
            linhas.reserve(size_t(rs.RecordCount()));
            const int n = int(rs.campos().size());
            for (; !rs.eof(); rs.MoveNext()) {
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
