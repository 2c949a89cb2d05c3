/*
 * Writes generated books into temporary folders and brings them to the state a benchmark starts
 * from. The constructor makes the book and hands it to the preparation; livroGuardado keeps it for
 * later calls, points FINVORA_DIR at it and, unless told to leave it closed, opens it through ctx.
 * Two helpers unload windows and drain pending events, and espalharContas enlarges the data with a
 * repeatable pseudo-random sequence.
 */
#include "livrobench.h"

#include <QCoreApplication>
#include <atomic>
#include <map>
#include <utility>

#include "core/datas.h"
#include "core/dinheiro.h"
#include "foundation/conectarbd.h"
#include "platform/bd.h"
#include "platform/leituraempartes.h"

using namespace Qt::StringLiterals;

namespace finvora::apoiobench {

// pasta is declared before config, so its path exists when config is built from it; ctx is
// declared last because it takes the members before it.
LivroBench::LivroBench(const gerador::Opcoes &opcoes, const Preparo &preparar)
    : config(pasta.path() + u"/config"_s), relogio(QDate(2026, 12, 17)),
      ctx{config, interacao, shell, relogio, janelas}
{
    QString erro;
    gerador::Resumo r;
    if (!gerador::gerarLivro(pasta.path(), opcoes, &erro, &r))
        qFatal("gerador: %s", qPrintable(erro));
    // The book is complete here, but the constructor has not pointed FINVORA_DIR at it: a
    // preparation that depends on the variable calls usar() first.
    if (preparar)
        preparar(*this, r);
}

void LivroBench::usar() { qputenv("FINVORA_DIR", pasta.path().toUtf8()); }

std::shared_ptr<Conexao> LivroBench::abrirBanco() const
{
    return Conexao::abrirArquivo(pasta.path() + u"/dados.fnvdb"_s, ChaveBanco::doPrograma());
}

void LivroBench::abrirComoOPrograma()
{
    ConectarBD(ctx);
    aberto = true;
    std::atomic<qint64> bytes = 0;
    // Fetches each column as text so that whole rows are read, not just stepped over. The sum
    // stays local and reaches the shared atomic once per call.
    const auto ler = [&bytes](Leitor &leitor, int) {
        qint64 n = 0;
        while (leitor.proxima())
            for (int i = 0; i < leitor.numColunas(); ++i)
                n += leitor.utf8(i).size();
        bytes += n;
    };
    // The entry lists read their tables in parts, all but the first on connections of their own:
    // the shared connection keeps few of their pages. The accounts tab reads through it.
    for (const QString &tabela : {u"pagar"_s, u"receber"_s}) {
        const QString sql = u"SELECT * FROM "_s + tabela;
        LeituraEmPartes(ctx.estado->conexao, ChaveBanco::doPrograma(), tabela, sql,
                        sql + u" WHERE rowid >= ? AND rowid <= ?"_s, {})
            .ler(ler);
    }
    Leitor bancario(ctx.estado->conexao, u"SELECT * FROM bancario"_s);
    ler(bancario, 0);
    benchmark::DoNotOptimize(bytes.load());
}

LivroBench &livroGuardado(const std::string &nome, const gerador::Opcoes &opcoes, const LivroBench::Preparo &preparar)
{
    // The key is the name and the entry count only: options that differ in anything else need a
    // name of their own.
    LivroBench &l = guardado<LivroBench>(std::pair{nome, opcoes.lancamentos}, opcoes, preparar);
    // Repeated for a kept book too, since another book may have become the program's folder in
    // between.
    l.usar();
    // FINVORA_BENCH_FRIO leaves the file closed: the first run of a window then reads it as the
    // first window after the start would (run with one iteration to time just that).
    // A preparation may have opened the file itself: the tables are read once all the same.
    const bool aberto = l.aberto && l.ctx.estado->conexao && l.ctx.estado->conexao->aberta();
    if (!qEnvironmentVariableIsSet("FINVORA_BENCH_FRIO") && !aberto)
        l.abrirComoOPrograma();
    return l;
}

LivroBench &livroGuardado(const std::string &nome, int lancamentos, const LivroBench::Preparo &preparar)
{
    gerador::Opcoes o;
    o.lancamentos = lancamentos;
    return livroGuardado(nome, o, preparar);
}

bool aplicacaoComJanelas(benchmark::State &estado)
{
    if (garantirAplicacao())
        return true;
    estado.SkipWithError("needs a QApplication");
    return false;
}

void apagarAdiados() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void processarEventos()
{
    // Qt's processEvents leaves deferred deletions waiting, so they are sent by hand: first those
    // already posted, then those the events themselves posted.
    apagarAdiados();
    QCoreApplication::processEvents();
    apagarAdiados();
}

void descarregar(LivroBench &livro)
{
    livro.janelas.descarregarTodas();
    processarEventos();
}

void espalharContas(Conexao &c, int contas, int n, const gerador::Resumo &resumo)
{
    QStringList nomes = gerador::contas();
    Transacao t(c);
    for (int i = int(nomes.size()); i < contas; ++i) {
        // Numbering goes on from the generator's accounts: with 7 of them, the first new one is
        // "Conta 008".
        const QString nome = u"Conta %1"_s.arg(i + 1, 3, 10, QLatin1Char('0'));
        c.Execute(u"INSERT INTO banco (banco, saldo, informacoes) VALUES (?, ?, ?)"_s,
                  {nome, Dinheiro::deCentavos(100000 + i).formatar(), u"ag %1 "_s.arg(i)});
        nomes << nome;
    }
    for (const QString &tabela : {u"pagar"_s, u"receber"_s})
        for (int i = 0; i < contas; ++i)
            c.Execute(u"UPDATE %1 SET origem = ? WHERE \"código\" % %2 = %3"_s.arg(tabela).arg(contas).arg(i),
                      {nomes[i]});
    quint32 x = 20261217;
    const auto proximo = [&x](quint32 m) {
        // Unsigned overflow wraps by design. The low 8 bits, the least random of such a generator,
        // are dropped before the remainder is taken.
        x = x * 1664525u + 1013904223u;
        return (x >> 8) % m;
    };
    static const QString tipos[] = {u"Depósito"_s, u"Retirada"_s, u"Transferência entre contas"_s};
    for (int i = resumo.bancario; i < n / 5; ++i) {
        const quint32 tipo = proximo(3);
        const int origem = int(proximo(quint32(contas)));
        // The added step runs from 1 to contas - 1, so a transfer never returns to its origin:
        // with 5 accounts, origin 3 and draw 2 give (3 + 1 + 2) % 5 = 1. At least two accounts are
        // needed.
        const int destino = (origem + 1 + int(proximo(quint32(contas - 1)))) % contas;
        c.Execute(u"INSERT INTO bancario (data, movimento, origem, destino, valor, estatus, informacoes)"
                  u" VALUES (?, ?, ?, ?, ?, ?, '- ')"_s,
                  {dataParaGravar(QDate(2022, 1, 1).addDays(proximo(1800))), tipos[tipo], nomes[origem],
                   tipo == 2 ? nomes[destino] : u"-"_s, Dinheiro::deCentavos(100 + proximo(500000)).formatarGravado(),
                   proximo(10) ? u"Concluído"_s : u"Pendente"_s});
    }
    t.confirmar();
}

} // namespace finvora::apoiobench
