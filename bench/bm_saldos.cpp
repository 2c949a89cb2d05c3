#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "core/datas.h"
#include "apoiobench.h"
#include "core/dinheiro.h"
#include "foundation/saldos.h"
#include "gerador.h"
#include "platform/bd.h"

using namespace finvora;

namespace {

constexpr int Contas = 100;

/// A generated book of N entries (half payables, half receivables) spread over 100 accounts,
/// with N/5 bank movements between them. Made once per N.
struct LivroSaldos
{
    QTemporaryDir pasta;
    std::shared_ptr<Conexao> conexao;

    explicit LivroSaldos(int n)
    {
        gerador::Opcoes o;
        o.lancamentos = n / 2;
        QString erro;
        gerador::Resumo r;
        if (!gerador::gerarLivro(pasta.path(), o, &erro, &r))
            qFatal("gerador: %s", qPrintable(erro));
        conexao = Conexao::abrirArquivo(QDir(pasta.path()).filePath(QStringLiteral("dados.fnvdb")),
                                        ChaveBanco::doPrograma());
        completar(n, r);
    }

    // The book has ten accounts and N/10 movements: add the other accounts, give them most of the
    // entries, and bring the movements up to N/5.
    void completar(int n, const gerador::Resumo &r)
    {
        QStringList nomes = gerador::contas();
        Transacao t(*conexao);
        for (int i = int(nomes.size()); i < Contas; ++i) {
            const QString nome = QStringLiteral("Conta %1").arg(i + 1, 3, 10, QLatin1Char('0'));
            conexao->Execute(QStringLiteral("INSERT INTO banco (banco, saldo, informacoes) VALUES (?, ?, ?)"),
                             {nome, Dinheiro::deCentavos(100000 + i).formatar(), QStringLiteral("ag %1 ").arg(i)});
            nomes << nome;
        }
        for (const char *tabela : {"pagar", "receber"}) {
            for (int i = 0; i < Contas; ++i)
                conexao->Execute(QStringLiteral("UPDATE %1 SET origem = ? WHERE \"código\" % %2 = %3")
                                     .arg(QString::fromLatin1(tabela))
                                     .arg(Contas)
                                     .arg(i),
                                 {nomes[i]});
        }
        quint32 x = 20261217;
        const auto proximo = [&x](quint32 m) {
            x = x * 1664525u + 1013904223u;
            return (x >> 8) % m;
        };
        static const QString tipos[] = {QStringLiteral("Depósito"), QStringLiteral("Retirada"),
                                        QStringLiteral("Transferência entre contas")};
        for (int i = r.bancario; i < n / 5; ++i) {
            const quint32 tipo = proximo(3);
            const int origem = int(proximo(Contas));
            const int destino = (origem + 1 + int(proximo(Contas - 1))) % Contas;
            conexao->Execute(QStringLiteral("INSERT INTO bancario (data, movimento, origem, destino, valor, estatus,"
                                            " informacoes) VALUES (?, ?, ?, ?, ?, ?, '- ')"),
                             {dataParaGravar(QDate(2022, 1, 1).addDays(proximo(1800))), tipos[tipo], nomes[origem],
                              tipo == 2 ? nomes[destino] : QStringLiteral("-"),
                              Dinheiro::deCentavos(100 + proximo(500000)).formatarGravado(),
                              proximo(10) ? QStringLiteral("Concluído") : QStringLiteral("Pendente")});
        }
        t.confirmar();
    }
};

// Kept for the run and released when it ends, before the database layer's statics.
LivroSaldos &livro(int n)
{
    return apoiobench::guardado<LivroSaldos>(n, n);
}

/// Balances of 100 accounts over N entries and N/5 bank movements, as the accounts list asks them.
void BM_Saldos(benchmark::State &estado)
{
    // The shared application object: a plain QCoreApplication made here would stop the widget
    // benchmarks that run after this one.
    apoiobench::garantirAplicacao();
    LivroSaldos &l = livro(int(estado.range(0)));
    size_t contas = 0;
    for (auto _ : estado) {
        const auto r = calcularSaldos(l.conexao, RegraSaldo::atual());
        contas = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    estado.counters["contas"] = double(contas);
}

} // namespace

BENCHMARK(BM_Saldos)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
