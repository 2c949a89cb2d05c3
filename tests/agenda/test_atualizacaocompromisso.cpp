/*
 * Checks that a data file whose appointment table has no key and a unique title is upgraded when
 * the program opens it. Both tests build such a table with compromissoAntigo, open the list
 * window, whose load triggers the upgrade, and then read the file through a connection of their
 * own. One upgrades the current file in place, the other a second file chosen through the
 * configuration.
 */
#include <gtest/gtest.h>

#include "foundation/atualizacaobanco.h"
#include "foundation/conectarbd.h"
#include "foundation/opcoes.h"
#include "mundoagenda.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

// The appointment table as earlier builds wrote it: no key, the title unique.
void compromissoAntigo(Conexao &c)
{
    c.executarScript(u"DROP TABLE compromisso;"
                     u"CREATE TABLE compromisso (data TEXT COLLATE SEMCAIXA, hora TEXT COLLATE SEMCAIXA,"
                     u" titulo TEXT COLLATE SEMCAIXA NOT NULL UNIQUE, local TEXT COLLATE SEMCAIXA,"
                     u" descricao TEXT COLLATE SEMCAIXA);"
                     u"CREATE INDEX compromisso_data ON compromisso (data);"_s);
    // Written out of date order: the keys follow the order the rows were written in.
    for (const auto &[data, titulo] : {std::pair{u"2026/12/20"_s, u"Dentista"_s}, std::pair{u"2026/12/01"_s, u"Banco"_s},
                                       std::pair{u"2026/12/10"_s, u"Escola"_s}})
        c.Execute(u"INSERT INTO compromisso (data, hora, titulo, local, descricao) VALUES (?, '9h', ?, 'x', 'y')"_s,
                  {data, titulo});
}

// Finds the upgrade step by table name rather than position, so adding or reordering steps does
// not affect the tests. A missing step throws, which GoogleTest reports as a failure.
const EtapaAtualizacao &etapaCompromisso()
{
    for (const EtapaAtualizacao &e : etapasAtualizacao())
        if (e.tabela == u"compromisso"_s)
            return e;
    throw std::runtime_error("sem etapa para compromisso");
}

TEST(AtualizacaoCompromisso, ArquivoAntigoAbreGuardaAsLinhasEAceitaTituloRepetido)
{
    teste::MundoAgenda m;
    {
        // The block ends this connection's scope before the window opens the file again.
        auto c = teste::conexaoPropria(m.amb);
        compromissoAntigo(*c);
        EXPECT_TRUE(precisaAtualizar(*c, etapaCompromisso()));
        // A restore accepts such a file.
        EXPECT_TRUE(verificarBancoDados(c->caminho()));
    }
    // The upgrade runs when a connection opens, so the ones the context already holds must go
    // first.
    fecharConexoes(m.ctx);
    frmcompromisso *l = m.lista();  // its load opens the connection, which upgrades the file
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(m.msg.vistas().isEmpty());
    auto c = teste::conexaoPropria(m.amb);
    Recordset rs;
    rs.Open(u"SELECT \"código\", titulo FROM compromisso ORDER BY \"código\""_s, c);
    QStringList linhas;
    for (; !rs.eof(); rs.MoveNext())
        linhas << rs.textoNa(0) + u" "_s + rs.textoNa(1);
    // Dentista has the latest date but was written first, so it gets key 1; numbering by date
    // would have started with Banco.
    EXPECT_EQ(linhas, (QStringList{u"1 Dentista"_s, u"2 Banco"_s, u"3 Escola"_s}));
    EXPECT_EQ(m.gravados()[0], u"2026/12/20|9h|Dentista|x|y"_s);
    // The index belonged to the old table, so it has to exist again once the table has been
    // upgraded.
    EXPECT_EQ(c->escalar(u"SELECT count(*) FROM sqlite_master WHERE name = 'compromisso_data'"_s).toInt(), 1);
    EXPECT_FALSE(precisaAtualizar(*c, etapaCompromisso()));
    EXPECT_EQ(l->lstcompromisso->numLinhas(), 3);

    // A second appointment with a title already used.
    l->adicionar();
    // Differs from the stored title only in letter case.
    m.dialogo()->txttitulo->setText(u"DENTISTA"_s);
    m.dialogo()->cmdok->click();
    EXPECT_TRUE(m.msg.vistas().isEmpty());
    EXPECT_EQ(m.gravados().size(), 4);
    EXPECT_EQ(l->lstcompromisso->numLinhas(), 4);
}

TEST(AtualizacaoCompromisso, ArquivoTrocadoDuranteOUsoEAtualizadoNaAbertura)
{
    teste::MundoAgenda m;
    // The file in use first holds one appointment and the other holds three, so the count of 3
    // below shows which one the list has read.
    m.compromisso(u"2026/12/20"_s, u"Atual"_s);
    // Another data file of an earlier build, on a share the user switches to.
    const QString outro = m.amb.arquivo(u"rede/dados.fnvdb"_s);
    ASSERT_TRUE(criarBancoDados(outro));
    {
        auto c = Conexao::abrirArquivo(outro, ChaveBanco::doPrograma());
        compromissoAntigo(*c);
    }
    // Only the setting changes; the list's next opening has to follow it to the other file and
    // upgrade that one.
    opcoes::RedeLocal.gravar(m.ctx.config, outro);
    frmcompromisso *l = m.lista();
    EXPECT_TRUE(m.msg.vistas().isEmpty());
    EXPECT_EQ(l->lstcompromisso->numLinhas(), 3);
    auto c = Conexao::abrirArquivo(outro, ChaveBanco::doPrograma());
    EXPECT_FALSE(precisaAtualizar(*c, etapaCompromisso()));
    EXPECT_EQ(c->escalar(u"SELECT max(\"código\") FROM compromisso"_s).toInt(), 3);
}

} // namespace
