#include <benchmark/benchmark.h>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "apoiobench.h"
#include "foundation/conectarbd.h"
#include "gerador.h"
#include "inicio.h"
#include "mainwindow/frmprincipal.h"
#include "platform/bd.h"
#include "platform/configuracoes.h"
#include "platform/relogio.h"
#include "platform/shell.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

/// A generated book set up as a new user starts it (no login, no tip of the day), made once per
/// size. With FINVORA_BENCH_LIVROS set, a copy of the book "$FINVORA_BENCH_LIVROS/N/dados.fnvdb"
/// (made by finvora_gerar N) is used when there is one: a book of a million entries takes
/// minutes to write.
struct LivroInicio
{
    explicit LivroInicio(int n) : config(pasta.path() + u"/config"_s), relogio(QDate(2026, 12, 17))
    {
        const QString pronto = qEnvironmentVariable("FINVORA_BENCH_LIVROS") + u"/%1/dados.fnvdb"_s.arg(n);
        if (qEnvironmentVariableIsSet("FINVORA_BENCH_LIVROS") && QFileInfo::exists(pronto)) {
            if (!QFile::copy(pronto, arquivo()))
                qFatal("não foi possível copiar %s", qPrintable(pronto));
        } else {
            gerador::Opcoes o;
            o.lancamentos = n;
            QString erro;
            if (!gerador::gerarLivro(pasta.path(), o, &erro))
                qFatal("gerador: %s", qPrintable(erro));
        }
        inicio::prepararLivro(pasta.path(), config);
    }
    void usar() { qputenv("FINVORA_DIR", pasta.path().toUtf8()); }
    QString arquivo() const { return pasta.path() + u"/dados.fnvdb"_s; }

    QTemporaryDir pasta;
    ConfiguracoesQSettings config;
    apoiobench::InteracaoCalada interacao;
    ShellQt shell;
    RelogioFixo relogio;
};

LivroInicio &livro(int n)
{
    apoiobench::garantirAplicacao();
    LivroInicio &l = apoiobench::guardado<LivroInicio>(n, n);
    l.usar();
    return l;
}

/// The start of the program, from the login window's load to an idle main window: the visible
/// list, the six filter boxes, the due alert and every list the start fills.
void BM_Inicio(benchmark::State &state)
{
    LivroInicio &l = livro(int(state.range(0)));
    int linhas = 0;
    for (auto _ : state) {
        inicio::Partida p(l.config, l.interacao, l.shell, l.relogio);
        QElapsedTimer t;
        t.start();
        linhas = p.iniciar();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["linhas"] = linhas;
    state.counters["mensagens"] = l.interacao.mensagens;
}

void BM_PisoSQLite(benchmark::State &state)
{
    LivroInicio &l = livro(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = apoiobench::lerPiso(l.arquivo());
    state.counters["bytes"] = double(bytes);
}

/// 100,000 names of people and places with accents and mixed letter case, in a file of their own.
struct Nomes
{
    explicit Nomes(int n)
    {
        c = Conexao::criar();
        c->Open(pasta.path() + u"/nomes.fnvdb"_s, ChaveBanco::doPrograma(), true);
        c->executarScript(u"CREATE TABLE nomes (nome TEXT)"_s);
        static const char16_t *primeiros[] = {u"João", u"José", u"Conceição", u"Álvaro", u"Inês", u"Célia", u"Tânia",
                                              u"André", u"Débora", u"Márcio", u"Lúcia", u"Otávio", u"Irene", u"Ângela",
                                              u"Sérgio", u"Vitória"};
        static const char16_t *ultimos[] = {u"Gonçalves", u"Simões", u"Magalhães", u"Assunção", u"Brandão",
                                            u"Guimarães", u"Conceição", u"Araújo", u"Estêvão", u"Falcão", u"Lopes",
                                            u"Peçanha", u"Romão", u"Sá", u"Tavares", u"Antônio"};
        quint32 x = 12345;
        const auto proximo = [&x](quint32 m) {
            x = x * 1664525u + 1013904223u;
            return (x >> 8) % m;
        };
        Transacao t(*c);
        for (int i = 0; i < n; ++i) {
            QString nome = QString::fromUtf16(primeiros[proximo(16)]) + u' ' + QString::fromUtf16(ultimos[proximo(16)])
                           + u' ' + QString::fromUtf16(ultimos[proximo(16)]) + u" %1"_s.arg(proximo(1000));
            if (proximo(4) == 0)
                nome = nome.toUpper();
            c->Execute(u"INSERT INTO nomes (nome) VALUES (?)"_s, {nome});
        }
        t.confirmar();
    }
    QTemporaryDir pasta;
    std::shared_ptr<Conexao> c;
};

int ordenar(Conexao &c, const char *colacao)
{
    const QByteArray sql = QByteArray("SELECT nome FROM nomes ORDER BY nome COLLATE ") + colacao;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(c.handle(), sql.constData(), -1, &st, nullptr);
    int linhas = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        benchmark::DoNotOptimize(sqlite3_column_text(st, 0));
        ++linhas;
    }
    sqlite3_finalize(st);
    return linhas;
}

void colacao(benchmark::State &state, const char *nome)
{
    Nomes &n = apoiobench::guardado<Nomes>(int(state.range(0)), int(state.range(0)));
    double binaria = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        ordenar(*n.c, "BINARY");
        binaria = std::min(binaria, t.nsecsElapsed() / 1e6);
    }
    double soma = 0;
    qint64 vezes = 0;
    int linhas = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        linhas = ordenar(*n.c, nome);
        soma += t.nsecsElapsed() / 1e6;
        ++vezes;
    }
    state.counters["linhas"] = linhas;
    state.counters["binaria_ms"] = binaria;
    if (vezes)
        state.counters["razao"] = soma / double(vezes) / binaria;
}

/// ORDER BY of accented names under the program's collation, against the same under BINARY.
void BM_Colacao(benchmark::State &state) { colacao(state, "SEMCAIXA"); }

/// The six filter boxes of the main window refilled (centres, parties and accounts of both sides).
void BM_FiltrosPrincipal(benchmark::State &state)
{
    LivroInicio &l = livro(int(state.range(0)));
    inicio::Partida p(l.config, l.interacao, l.shell, l.relogio);
    p.iniciar();
    frmprincipal *f = p.ctx().achar<frmprincipal>();
    if (!f) {
        state.SkipWithError("a janela principal não abriu");
        return;
    }
    for (auto _ : state) {
        f->dadospagar();
        f->dadosreceber();
    }
    state.counters["itens"] = f->cbofornecedor->count() + f->cbocliente->count();
}

} // namespace

BENCHMARK(BM_Inicio)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_PisoSQLite)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Colacao)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiltrosPrincipal)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
