#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

#include "foundation/conectarbd.h"
#include "platform/bd.h"
#include "platform/leituraempartes.h"
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

/// A data file of 6,000 payables, read in parts of at least 1,000 rows, at most four.
class LeituraEmPartesTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        limites = LeituraEmPartes::definirLimites(1000, 4);
        caminho = dir.filePath(u"dados.fnvdb"_s);
        QString erro;
        ASSERT_TRUE(criarBancoDados(caminho, &erro)) << erro.toStdString();
        c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
        Transacao t(*c);
        for (int i = 0; i < 6000; ++i)
            c->Execute(u"INSERT INTO pagar (descricao, valor, estatus) VALUES (?, ?, ?)"_s,
                       {i % 7 ? u"Água"_s : u"Luz"_s, QString::number(i), i % 3 ? u"Pendente"_s : u"Concluído"_s});
        t.confirmar();
    }
    void TearDown() override { LeituraEmPartes::definirLimites(limites.first, limites.second); }

    /// The códigos each part read, part by part.
    std::vector<std::vector<qint64>> lerPartes(LeituraEmPartes &l, const std::function<void(int)> &durante = {})
    {
        std::vector<std::vector<qint64>> partes(size_t(l.partes()));
        l.ler([&](Leitor &leitor, int p) {
            std::vector<qint64> &lidos = partes[size_t(p)];
            lidos.clear();
            if (durante)
                durante(p);
            while (leitor.proxima())
                lidos.push_back(leitor.inteiro(0));
        });
        return partes;
    }
    std::vector<qint64> lerInteira(const QString &sql, const Valores &v)
    {
        std::vector<qint64> lidos;
        Leitor leitor(c, sql, v);
        while (leitor.proxima())
            lidos.push_back(leitor.inteiro(0));
        return lidos;
    }
    static std::vector<qint64> juntas(const std::vector<std::vector<qint64>> &partes)
    {
        std::vector<qint64> todas;
        for (const auto &p : partes)
            todas.insert(todas.end(), p.begin(), p.end());
        return todas;
    }

    std::pair<int, int> limites;
    QTemporaryDir dir;
    QString caminho;
    std::shared_ptr<Conexao> c;
};

const QString Sql = u"SELECT \"código\" FROM pagar WHERE estatus = ?"_s;
const QString SqlFaixa = u"SELECT \"código\" FROM pagar WHERE estatus = ? AND \"código\" >= ? AND \"código\" <= ?"_s;

} // namespace

// A scan of the whole table splits into parts of ascending, disjoint ranges that together read
// exactly the statement's rows; what may not be split reads whole, as the statement stands.
TEST_F(LeituraEmPartesTeste, PartesLeemAsLinhasDaConsultaOuElaFicaInteira)
{
    const Valores v{u"pendente"_s};  // compared under the column's rule: letter case ignored
    const std::vector<qint64> esperadas = lerInteira(Sql, v);
    ASSERT_EQ(esperadas.size(), 4000u);
    {
        LeituraEmPartes l(c, ChaveBanco::doPrograma(), u"pagar"_s, Sql, SqlFaixa, v);
        ASSERT_GE(l.partes(), 2);
        const auto partes = lerPartes(l);
        for (const auto &p : partes)
            EXPECT_FALSE(p.empty());
        EXPECT_EQ(juntas(partes), esperadas);
        EXPECT_FALSE(c->emTransacao());
    }
    struct Caso
    {
        const char *nome;
        QString sql, sqlFaixa;
        Valores valores;
        std::function<void()> antes;
    };
    const Caso inteiras[] = {
        {"pelo índice", u"SELECT \"código\" FROM pagar WHERE descricao = ?"_s,
         u"SELECT \"código\" FROM pagar WHERE descricao = ? AND \"código\" >= ? AND \"código\" <= ?"_s, {u"luz"_s}, {}},
        {"tabela pequena", Sql, SqlFaixa, v, [&] { c->Execute(u"DELETE FROM pagar WHERE \"código\" > 1500"_s); }},
    };
    for (const Caso &caso : inteiras) {
        SCOPED_TRACE(caso.nome);
        if (caso.antes)
            caso.antes();
        LeituraEmPartes l(c, ChaveBanco::doPrograma(), u"pagar"_s, caso.sql, caso.sqlFaixa, caso.valores);
        EXPECT_EQ(l.partes(), 1);
        const auto partes = lerPartes(l);
        EXPECT_EQ(juntas(partes), lerInteira(caso.sql, caso.valores));
    }
}

// Inside a transaction the rows it wrote and has not committed are read too: the read stays on
// that connection, in one part.
TEST_F(LeituraEmPartesTeste, DentroDeUmaTransacaoLeOQueElaGravou)
{
    c->BeginTrans();
    c->Execute(u"INSERT INTO pagar (descricao, estatus) VALUES ('Nova', 'Pendente')"_s);
    const qint64 nova = c->ultimoRowid();
    LeituraEmPartes l(c, ChaveBanco::doPrograma(), u"pagar"_s, Sql, SqlFaixa, {u"Pendente"_s});
    EXPECT_EQ(l.partes(), 1);
    const auto lidas = juntas(lerPartes(l));
    EXPECT_EQ(lidas.size(), 4001u);
    EXPECT_EQ(lidas.back(), nova);
    c->RollbackTrans();
}

// No write lands between the parts: the file stays locked for writing until the last part is
// read, even after the other parts have let their own connections go, and is free again after.
TEST_F(LeituraEmPartesTeste, NenhumaGravacaoEntreAsPartes)
{
    auto outra = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
    outra->definirEspera(0);
    LeituraEmPartes l(c, ChaveBanco::doPrograma(), u"pagar"_s, Sql, SqlFaixa, {u"Pendente"_s});
    ASSERT_GE(l.partes(), 2);
    std::atomic<int> acabadas = 0;
    int recusadas = 0;
    l.ler([&](Leitor &leitor, int p) {
        if (p == 0) {
            // Part 0 is read on the calling thread: it waits here for the others to end.
            QElapsedTimer t;
            t.start();
            while (acabadas < l.partes() - 1 && t.elapsed() < 5000)
                QThread::yieldCurrentThread();
            EXPECT_EQ(acabadas, l.partes() - 1);
            try {
                outra->Execute(u"INSERT INTO pagar (descricao, estatus) VALUES ('Entre', 'Pendente')"_s);
            } catch (const ErroBD &e) {
                EXPECT_EQ(e.codigo() & 0xff, 5 /* SQLITE_BUSY */);
                ++recusadas;
            }
        }
        while (leitor.proxima()) {}
        if (p != 0)
            ++acabadas;
    });
    EXPECT_EQ(recusadas, 1);
    EXPECT_EQ(outra->Execute(u"INSERT INTO pagar (descricao, estatus) VALUES ('Depois', 'Pendente')"_s), 1);
}

// A part whose own connection cannot be had (a write is under way, the file cannot be opened
// again) is read on the connection given: nothing is missing, nothing is read twice.
TEST_F(LeituraEmPartesTeste, ParteSemConexaoPropriaLidaNaConexaoDada)
{
    const std::vector<qint64> esperadas = lerInteira(Sql, {u"Pendente"_s});
    LeituraEmPartes::definirAbertura([](const QString &, const ChaveBanco &) -> std::shared_ptr<Conexao> {
        throw ErroBD(u"O banco de dados está bloqueado."_s, 5 /* SQLITE_BUSY */);
    });
    const auto restaurar = qScopeGuard([] { LeituraEmPartes::definirAbertura({}); });
    LeituraEmPartes l(c, ChaveBanco::doPrograma(), u"pagar"_s, Sql, SqlFaixa, {u"Pendente"_s});
    ASSERT_GE(l.partes(), 2);
    EXPECT_EQ(juntas(lerPartes(l)), esperadas);
}

// A file replaced under its path since the connection opened it is read whole on that
// connection: the parts would open the other file.
TEST_F(LeituraEmPartesTeste, ArquivoTrocadoLidoInteiroNaConexaoDada)
{
    const std::vector<qint64> esperadas = lerInteira(Sql, {u"Pendente"_s});
    LeituraEmPartes l(c, ChaveBanco::doPrograma(), u"pagar"_s, Sql, SqlFaixa, {u"Pendente"_s});
    ASSERT_GE(l.partes(), 2);
    ASSERT_TRUE(QFile::rename(caminho, caminho + u".antigo"_s));
    QString erro;
    ASSERT_TRUE(criarBancoDados(caminho, &erro)) << erro.toStdString();
    const auto partes = lerPartes(l);
    EXPECT_FALSE(partes[0].empty());
    EXPECT_EQ(juntas(partes), esperadas);
}

namespace {

qint64 cacheUsado(Conexao &c)
{
    int atual = 0, pico = 0;
    sqlite3_db_status(c.handle(), SQLITE_DBSTATUS_CACHE_USED, &atual, &pico, 0);
    return atual;
}

} // namespace

// Every part reads on a connection of its own with a small page cache: the connection given
// keeps none of the pages only the read wanted, and no part holds the pages it has read.
TEST_F(LeituraEmPartesTeste, CadaParteLeNumaConexaoPropriaDeCachePequeno)
{
    std::mutex m;
    std::vector<std::shared_ptr<Conexao>> abertas;
    LeituraEmPartes::definirAbertura([&](const QString &caminho, const ChaveBanco &chave) {
        auto c = Conexao::abrirSemEspera(caminho, chave);
        const std::lock_guard<std::mutex> g(m);
        abertas.push_back(c);
        return c;
    });
    const auto restaurar = qScopeGuard([] { LeituraEmPartes::definirAbertura({}); });
    // What the whole read takes in a page cache, on a connection of its own.
    auto inteira = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
    const qint64 vazia = cacheUsado(*inteira);
    std::vector<qint64> esperadas;
    {
        Leitor leitor(inteira, Sql, {u"Pendente"_s});
        while (leitor.proxima())
            esperadas.push_back(leitor.inteiro(0));
    }
    const qint64 daLeitura = cacheUsado(*inteira) - vazia;

    c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
    LeituraEmPartes l(c, ChaveBanco::doPrograma(), u"pagar"_s, Sql, SqlFaixa, {u"Pendente"_s});
    ASSERT_GE(l.partes(), 2);
    const qint64 antes = cacheUsado(*c);
    EXPECT_EQ(juntas(lerPartes(l)), esperadas);
    EXPECT_EQ(int(abertas.size()), l.partes());
    for (const auto &a : abertas)
        EXPECT_EQ(a->escalar(u"PRAGMA cache_size"_s).toInt(), -1024);
    EXPECT_LT(cacheUsado(*c) - antes, daLeitura / 8);
}
