/*
 * Checks the listing of all clients or all suppliers in the shared report window: order, column
 * contents, headings, totals, and what happens with an empty table, a closed connection or a
 * failing query. Each parameterised test inserts parties, runs the listing service for its side
 * and reads the window's list for that side. The window is reused between listings, so one test
 * runs both sides in a row to see that no old totals remain.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "foundation/frmrelatorio.h"
#include "mundopartes.h"
#include "parties/listagens.h"
#include "platform/listaview.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

struct Listagens : ::testing::TestWithParam<Lado>
{
    teste::MundoPartes m;
    Contexto &ctx = m.amb.ctx;
    teste::InteracaoRoteirizada &msg = m.amb.interacao;
    Lado lado = GetParam();
    // Initialised from lado, so it must stay declared after it.
    const PerfilParte &perfil = perfilParte(lado);
    bool clientes = lado == Lado::Receber;

    void listar() { ctx.servicos.executar(clientes ? u"retcliente"_s : u"retfornecedor"_s); }
    ListaView *lista(frmrelatorio *r) { return clientes ? r->lstclientes : r->lstfornecedores; }
};

TEST_P(Listagens, ListaTodosPorNomeComOsRotulos)
{
    // Parties go in from Dora back to Ana, so the alphabetical result cannot come from insertion
    // order. Only a lower case f counts as "Pessoa Física": the capital F of Caio, the j of Bia
    // and the empty type of Ana all read as "Pessoa Jurídica".
    m.parte(lado, u"Dora"_s, {u"tipo=f"_s, u"nascimento=1980/12/25"_s, u"tel=01310-100"_s, u"tel2=3333"_s,
                              u"site=www.d.com"_s});
    m.parte(lado, u"Caio"_s, {u"tipo=F"_s, u"nascimento="_s});
    m.parte(lado, u"Bia"_s, {u"tipo=j"_s});
    m.parte(lado, u"Ana"_s, {u"tipo="_s});
    listar();
    listar();  // a second run lists once
    frmrelatorio *r = ctx.achar<frmrelatorio>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), u"Relatório de "_s + perfil.plural);
    EXPECT_EQ(r->lbltipo->text(), perfil.plural.toString().toUpper());
    EXPECT_EQ(r->lblsubtitulo->text(), u"........................."_s);
    EXPECT_EQ(r->lblgeral->text(), u"Total de "_s + perfil.plural + u" cadastrados: 4 "_s + perfil.plural
                                       + u" cadastrados no banco de dados"_s);
    ListaView *l = lista(r);
    EXPECT_EQ(r->listaAtiva(), l);
    ASSERT_EQ(l->numLinhas(), 4);
    QStringList nomes, tipos;
    for (int i = 0; i < 4; ++i) {
        nomes << l->texto(i, 1);
        tipos << l->texto(i, 2);
    }
    EXPECT_EQ(nomes, (QStringList{u"Ana"_s, u"Bia"_s, u"Caio"_s, u"Dora"_s}));
    EXPECT_EQ(tipos, (QStringList{u"Pessoa Jurídica"_s, u"Pessoa Jurídica"_s, u"Pessoa Jurídica"_s,
                                  u"Pessoa Física"_s}));
    // Stored dates are year first and shown day first; an empty one stays blank.
    EXPECT_EQ(l->texto(3, 4), u"25/12/1980"_s);
    EXPECT_EQ(l->texto(2, 4), QString());
    // The field tel fills the postal code column and tel2 the telephone column, so the names of
    // the stored fields do not match the headings.
    EXPECT_EQ(l->texto(3, 10), u"01310-100"_s);
    EXPECT_EQ(l->texto(3, 11), u"3333"_s);
    EXPECT_EQ(l->texto(3, 14), u"www.d.com"_s);
    EXPECT_TRUE(msg.vistas().isEmpty());
}

TEST_P(Listagens, RegistroVazio)
{
    listar();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].icone, Icone::Exclamacao);
    frmrelatorio *r = ctx.achar<frmrelatorio>();
    // The two sides differ on an empty table: for clients there is only the message and no window,
    // while for suppliers the window opens as well, with its title set and an empty list.
    if (clientes) {
        EXPECT_EQ(msg.vistas()[0].texto, u"Nenhum cliente cadastrado!"_s);
        EXPECT_EQ(msg.vistas()[0].titulo, u"Info"_s);
        EXPECT_EQ(r, nullptr);
    } else {
        EXPECT_EQ(msg.vistas()[0].texto,
                  u"Não há nenhum fornecedor cadastrado no banco de dados! para cadastrar um fornecedor clique no "
                  u"menu principal e depois em cadastro de fornecedor."_s);
        EXPECT_EQ(msg.vistas()[0].titulo, u"Fornecedor"_s);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->isVisible());
        EXPECT_EQ(r->windowTitle(), u"Relatório de fornecedores"_s);
        EXPECT_EQ(r->listaAtiva(), r->lstfornecedores);
        EXPECT_EQ(r->lstfornecedores->numLinhas(), 0);
    }
}

TEST(ListagemVazia, NaoMostraOsTotaisDoRelatorioAnterior)
{
    teste::MundoPartes m;
    Contexto &ctx = m.amb.ctx;
    m.parte(Lado::Receber, u"Ana"_s);
    ctx.servicos.executar(u"retcliente"_s);
    frmrelatorio *r = ctx.achar<frmrelatorio>();
    ASSERT_NE(r, nullptr);
    ASSERT_FALSE(r->lblgeral->text().isEmpty());
    ctx.servicos.executar(u"retfornecedor"_s);  // no supplier: the window shows an empty listing
    // The same window must serve both listings, or the check for leftover totals below would prove
    // nothing.
    ASSERT_EQ(ctx.achar<frmrelatorio>(), r);
    EXPECT_EQ(r->listaAtiva(), r->lstfornecedores);
    EXPECT_EQ(r->lbltipo->text(), u"FORNECEDORES"_s);
    EXPECT_EQ(r->lblsubtitulo->text(), u"........................."_s);
    EXPECT_EQ(r->lblgeral->text(), QString());
}

TEST_P(Listagens, AbreAConexaoFechadaEMostraUmaConsultaFalha)
{
    m.parte(lado, u"Ana"_s);
    // The listing has to reopen the program's connection by itself; one row in the list shows that
    // it did.
    ctx.estado->conexao->Close();
    listar();
    ASSERT_NE(ctx.achar<frmrelatorio>(), nullptr);
    EXPECT_EQ(lista(ctx.achar<frmrelatorio>())->numLinhas(), 1);

    m.propria->Execute(u"DROP TABLE "_s + m.tabela(lado));
    // Clears earlier messages so that the count of one belongs to the failed query alone.
    msg.limpar();
    listar();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
}

TEST_P(Listagens, AImpressaoTrazAsQuinzeColunas)
{
    m.parte(lado, u"Ana"_s, {u"site=www.ana.com"_s, u"email=a@b.c"_s});
    listar();
    frmrelatorio *r = ctx.achar<frmrelatorio>();
    ASSERT_NE(r, nullptr);
    r->cmdImprimir->click();
    const auto docs = ctx.impressao.documentos();
    ASSERT_EQ(docs.size(), 1);
    QStringList textos;
    for (const OperacaoImpressa &o : docs[0])
        textos << o.texto;
    // The first fifteen texts are the column headings, two of which depend on the side; the last
    // two are cell values, showing that the rightmost columns are printed with their data.
    for (const QString &t : {u"ID"_s, perfil.nomeDo(), perfil.tipoDe(), u"CPF/CNPJ"_s, u"Nascimento"_s, u"País"_s,
                             u"Estado"_s, u"Cidade"_s, u"Bairro"_s, u"Endereço"_s, u"CEP"_s, u"Telefone"_s,
                             u"Celular/Nextel"_s, u"E-mail"_s, u"Site"_s, u"www.ana.com"_s, u"a@b.c"_s})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
}

// Runs every parameterised test above once for clients and once for suppliers, with the side in
// the test's name.
INSTANTIATE_TEST_SUITE_P(Lados, Listagens, ::testing::Values(Lado::Receber, Lado::Pagar), teste::nomeLado);

} // namespace
