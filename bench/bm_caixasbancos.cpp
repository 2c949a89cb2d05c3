#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "core/datas.h"
#include "core/dinheiro.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "apoiobench.h"
#include "gerador.h"
#include "mainwindow/caixasbancos.h"
#include "platform/bd.h"
#include "platform/listaview.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

constexpr int Contas = 100;

using apoiobench::InteracaoCalada;

/// A generated book of N entries (half payables, half receivables) over 100 accounts, with
/// N/5 bank movements between them, and a context on it. Made once per N.
struct LivroContas
{
    explicit LivroContas(int n)
        : config(pasta.path() + u"/config"_s), relogio(QDate(2026, 12, 17)),
          ctx{config, interacao, shell, relogio, janelas}
    {
        gerador::Opcoes o;
        o.lancamentos = n / 2;
        QString erro;
        gerador::Resumo r;
        if (!gerador::gerarLivro(pasta.path(), o, &erro, &r))
            qFatal("gerador: %s", qPrintable(erro));
        usar();
        ConectarBD(ctx);
        completar(n, r);
    }
    void usar() { qputenv("FINVORA_DIR", pasta.path().toUtf8()); }

    // The book has ten accounts: add the other ninety, spread the entries over all of them and
    // bring the movements up to N/5.
    void completar(int n, const gerador::Resumo &r)
    {
        Conexao &c = *ctx.estado->conexao;
        QStringList nomes = gerador::contas();
        Transacao t(c);
        for (int i = int(nomes.size()); i < Contas; ++i) {
            const QString nome = u"Conta %1"_s.arg(i + 1, 3, 10, QLatin1Char('0'));
            c.Execute(u"INSERT INTO banco (banco, saldo, informacoes) VALUES (?, ?, ?)"_s,
                      {nome, Dinheiro::deCentavos(100000 + i).formatar(), u"ag %1 "_s.arg(i)});
            nomes << nome;
        }
        for (const QString &tabela : {u"pagar"_s, u"receber"_s})
            for (int i = 0; i < Contas; ++i)
                c.Execute(u"UPDATE %1 SET origem = ? WHERE \"código\" % %2 = %3"_s.arg(tabela).arg(Contas).arg(i),
                          {nomes[i]});
        quint32 x = 20261217;
        const auto proximo = [&x](quint32 m) {
            x = x * 1664525u + 1013904223u;
            return (x >> 8) % m;
        };
        static const QString tipos[] = {u"Depósito"_s, u"Retirada"_s, u"Transferência entre contas"_s};
        for (int i = r.bancario; i < n / 5; ++i) {
            const quint32 tipo = proximo(3);
            const int origem = int(proximo(Contas));
            const int destino = (origem + 1 + int(proximo(Contas - 1))) % Contas;
            c.Execute(u"INSERT INTO bancario (data, movimento, origem, destino, valor, estatus, informacoes)"
                      u" VALUES (?, ?, ?, ?, ?, ?, '- ')"_s,
                      {dataParaGravar(QDate(2022, 1, 1).addDays(proximo(1800))), tipos[tipo], nomes[origem],
                       tipo == 2 ? nomes[destino] : u"-"_s, Dinheiro::deCentavos(100 + proximo(500000)).formatarGravado(),
                       proximo(10) ? u"Concluído"_s : u"Pendente"_s});
        }
        t.confirmar();
    }

    QTemporaryDir pasta;
    ConfiguracoesQSettings config;
    InteracaoCalada interacao;
    ShellQt shell;
    RelogioFixo relogio;
    Janelas janelas;
    Contexto ctx;
};

/// The accounts list over a generated book: every account with its current balance, as the
/// accounts tab shows it (connection renewed, progress window, one fill of the list).
void BM_CarregarCaixasBancos(benchmark::State &estado)
{
    if (!apoiobench::garantirAplicacao()) {
        estado.SkipWithError("the list needs a QApplication: run this benchmark on its own (--benchmark_filter)");
        return;
    }
    // Kept for the run and released when it ends, before the database layer's statics.
    LivroContas &l = apoiobench::guardado<LivroContas>(int(estado.range(0)), int(estado.range(0)));
    l.usar();

    ListaView lista;
    lista.definirColunas({{u"Banco/Caixa"_s, 2640, Qt::AlignLeft, {}}, {u"Saldo(atual)"_s, 1840, Qt::AlignLeft, {}},
                          {u"Informações"_s, 2640, Qt::AlignLeft, {}}, {u"Saldo(Inicial)"_s, 1840, Qt::AlignLeft, {}}});
    int linhas = 0;
    for (auto _ : estado)
        linhas = CarregarCaixasBancos(l.ctx, lista);
    estado.counters["contas"] = linhas;
}

} // namespace

BENCHMARK(BM_CarregarCaixasBancos)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
