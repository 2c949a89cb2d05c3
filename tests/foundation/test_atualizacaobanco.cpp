/*
 * Checks that a data file whose bancario table lacks the "código" key is brought up to date
 * without losing rows, and that a failed update changes nothing. Both tests first turn a new
 * database into an old one with bancarioAntigo. One then closes it and lets ConectarBD update it
 * on opening; the other calls atualizarBancoDados directly with a step made to fail.
 */
#include <gtest/gtest.h>

#include "foundation/atualizacaobanco.h"
#include "foundation/conectarbd.h"
#include "platform/bd.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"

using namespace finvora;

namespace {

// A data file as older versions wrote it: bank movements without their key.
void bancarioAntigo(Conexao &c)
{
    // SQLite drops a table's indexes with it, so the name bancario_data is free to be used again.
    c.executarScript(QStringLiteral(
        "DROP TABLE bancario;"
        "CREATE TABLE bancario (data TEXT COLLATE SEMCAIXA, movimento TEXT COLLATE SEMCAIXA,"
        " origem TEXT COLLATE SEMCAIXA, destino TEXT COLLATE SEMCAIXA, valor TEXT COLLATE SEMCAIXA,"
        " estatus TEXT COLLATE SEMCAIXA, informacoes TEXT COLLATE SEMCAIXA);"
        "CREATE INDEX bancario_data ON bancario (data);"));
    // Written out of date order: the keys follow the order the rows were written in.
    const char *linhas[][2] = {{"2026/03/01", "Depósito"}, {"2026/01/01", "Retirada"}, {"2026/02/01", "Outro"}};
    for (const auto &l : linhas)
        c.Execute(QStringLiteral("INSERT INTO bancario (data, movimento, origem, valor, estatus) VALUES (?, ?, 'Caixa', '1,00', 'Concluído')"),
                  {QString::fromUtf8(l[0]), QString::fromUtf8(l[1])});
}

// Reads the rows back in key order as "key date movement", so one comparison shows which key each
// row received.
QStringList linhas(const std::shared_ptr<Conexao> &c)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT \"código\", data, movimento FROM bancario ORDER BY \"código\""), c);
    QStringList r;
    for (; !rs.eof(); rs.MoveNext())
        r << rs.textoNa(0) + QLatin1Char(' ') + rs.textoNa(1) + QLatin1Char(' ') + rs.textoNa(2);
    return r;
}

TEST(AtualizacaoBanco, ConectarBDDaChaveAosMovimentosAntigosEmOrdem)
{
    teste::Ambiente amb;
    {
        auto c = teste::bancoNovo(amb);
        bancarioAntigo(*c);
        // Proves that the file really counts as old; otherwise the checks below could pass with no
        // update done.
        ASSERT_TRUE(precisaAtualizar(*c, etapasAtualizacao().front()));
        // Closed so that ConectarBD has to open the file afresh.
        fecharConexoes(amb.ctx);
    }
    ConectarBD(amb.ctx);
    const auto &c = amb.ctx.estado->conexao;
    ASSERT_TRUE(c && c->aberta());
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    // Keys given by date would have put January first; here the March row, written first, holds
    // key 1.
    EXPECT_EQ(linhas(c), (QStringList{QStringLiteral("1 2026/03/01 Depósito"), QStringLiteral("2 2026/01/01 Retirada"),
                                      QStringLiteral("3 2026/02/01 Outro")}));
    // The index and the program's collation came along; new rows get the next key.
    EXPECT_EQ(c->escalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'bancario_data'")).toInt(), 1);
    // Matches "Depósito" only if the column kept SEMCAIXA: SQLite's own NOCASE folds ASCII letters
    // only, so "Ó" and "ó" would differ.
    EXPECT_EQ(c->escalar(QStringLiteral("SELECT count(*) FROM bancario WHERE movimento = 'DEPÓSITO'")).toInt(), 1);
    c->Execute(QStringLiteral("INSERT INTO bancario (data) VALUES ('2026/04/01')"));
    EXPECT_EQ(c->escalar(QStringLiteral("SELECT max(\"código\") FROM bancario")).toInt(), 4);
    EXPECT_TRUE(verificarBancoDados(c->caminho()));
    // A current file is left alone.
    EXPECT_EQ(atualizarBancoDados(*c), 0);
    // Opening once more must neither repeat nor lose rows: the three old ones and the one inserted
    // above make four.
    ConectarBD(amb.ctx);
    EXPECT_EQ(linhas(amb.ctx.estado->conexao).size(), 4);
}

TEST(AtualizacaoBanco, EtapaQueFalhaDeixaATabelaComoEstava)
{
    teste::Ambiente amb;
    auto c = teste::bancoNovo(amb);
    bancarioAntigo(*c);
    // A copy of the real step in which only the indexes change, so the failure comes from an index
    // on a column that does not exist.
    EtapaAtualizacao ruim = etapasAtualizacao().front();
    ruim.indices = {QStringLiteral("CREATE INDEX bancario_x ON bancario (coluna_que_nao_existe)")};
    EXPECT_THROW(atualizarBancoDados(*c, {ruim}), ErroBD);
    // The step must still be seen as pending, so that a later opening can try it again.
    EXPECT_TRUE(precisaAtualizar(*c, ruim));
    EXPECT_EQ(c->escalar(QStringLiteral("SELECT count(*) FROM bancario")).toInt(), 3);
    // No half-built table may stay behind under the interim name.
    EXPECT_EQ(c->escalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE 'bancario_atualizada'")).toInt(), 0);
    // A restore still accepts the older file.
    EXPECT_TRUE(verificarBancoDados(c->caminho()));
}

} // namespace
