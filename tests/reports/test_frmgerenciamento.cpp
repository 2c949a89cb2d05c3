/*
 * Exercises the management window, where one of five radio options chooses the query and the
 * result appears in a list and a total on the same panel. Tests write rows, open the panel of
 * their side through its command, choose an option and an order, click cmdconsultar and read the
 * panel straight away. Unlike the report dialog, the window stays open between queries, so a
 * single panel serves a series of cases and state left by one query is part of what is checked.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "foundation/camposregistro.h"
#include "mundorelatorios.h"
#include "reports/comandosrelatorios.h"
#include "reports/frmgerenciamento.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

// Runs each TEST_P for both sides. ctx and msg refer into m and therefore have to follow it.
class Gerencia : public ::testing::TestWithParam<Lado>
{
protected:
    void SetUp() override { registrarRelatorios(ctx); }
    Lado lado() const { return GetParam(); }
    bool pagar() const { return lado() == Lado::Pagar; }
    const char *tabelaParte() const { return pagar() ? "fornecedor" : "cliente"; }
    PainelGerencia *abrir(Lado l)
    {
        // The command decides which panel shows; the window is then found through the context,
        // where both panels are reachable.
        EXPECT_TRUE(ctx.servicos.executar(l == Lado::Pagar ? u"frmgerenciamento/picdespesas"_s
                                                           : u"frmgerenciamento/piclucros"_s));
        return ctx.achar<frmgerenciamento>()->painel(l);
    }
    PainelGerencia *abrir() { return abrir(lado()); }
    void consultar(PainelGerencia *p) { p->cmdconsultar->click(); }
    static QStringList coluna(PainelGerencia *p, int c) { return teste::MundoRelatorios::coluna(p->lista, c); }

    teste::MundoRelatorios m;
    Contexto &ctx = m.amb.ctx;
    teste::InteracaoRoteirizada &msg = m.amb.interacao;
};

INSTANTIATE_TEST_SUITE_P(Lados, Gerencia, ::testing::Values(Lado::Pagar, Lado::Receber),
                         [](const auto &i) { return i.param == Lado::Pagar ? "Pagar" : "Receber"; });

TEST_P(Gerencia, AbreNoPainelPedidoComAsListasCheiasDepoisDeUmaRemocao)
{
    m.nome(tabelaParte(), "nome", u"Zé"_s);
    m.nome(tabelaParte(), "nome", u"Ana"_s);
    m.nome("banco", "banco", u"Caixa"_s);
    // Closes the connection after the names are written, so the window has to fill its choices in
    // spite of it.
    m.fecharComoARemocao();
    PainelGerencia *p = abrir();
    frmgerenciamento *j = ctx.achar<frmgerenciamento>();
    EXPECT_EQ(j->windowTitle(), pagar() ? u"Gerenciamento de despesas"_s : u"Gerenciamento de receitas"_s);
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(j->painel(oposto(lado()))->isVisible());
    EXPECT_EQ(p->objectName(), pagar() ? u"picdespesas"_s : u"piclucros"_s);
    EXPECT_EQ(p->cboparte->objectName(), pagar() ? u"cbofornecedordesp"_s : u"cboclienteslucros"_s);
    EXPECT_EQ(p->cboparte->count(), 2);
    // Ana was recorded last, so it is selected; the choice follows the order of recording.
    EXPECT_EQ(p->cboparte->currentText(), u"Ana"_s);
    EXPECT_EQ(p->cboorigem->currentText(), u"Caixa"_s);
    EXPECT_TRUE(p->opttodas->isChecked());
    EXPECT_TRUE(p->optconcluido->isChecked());
    EXPECT_TRUE(p->optasc->isChecked());
    // The wording before any query, "Valor Total:" with a colon, differs from the "Valor total"
    // that a query writes.
    EXPECT_EQ(p->lbltotal->text(), u"Valor Total: R$ 0,00"_s);
    EXPECT_EQ(p->lista->tituloColuna(1), pagar() ? u"Descrição / Planos de contas"_s : u"Descrição / Plano de contas"_s);
    // Inputs are enabled from the start, including those whose option is not selected.
    for (QWidget *w : std::initializer_list<QWidget *>{p->cboparte, p->cboorigem, p->cbodata1, p->cbodata2,
                                                       p->optpendente, p->frameestatus})
        EXPECT_TRUE(w->isEnabled());
    p->cboparte->setFocus();
    // "Zé" is an existing item, so this also shows that typing a listed name does not select it.
    teste::digitar(p->cboparte, u"Zé"_s);
    EXPECT_EQ(p->cboparte->currentText(), u"Ana"_s);
}

TEST_P(Gerencia, CincoConsultasNasDuasDirecoes)
{
    // A single party and a single account are recorded, so Ana and Caixa are selected without the
    // cases having to choose them.
    m.nome(tabelaParte(), "nome", u"Ana"_s);
    m.nome("banco", "banco", u"Caixa"_s);
    // Recorded as a, b, c, d but dated d, b, c, a, so the order of recording matches neither date
    // direction. Letter case varies in status, party and account to check that the filters ignore
    // it.
    m.lancamento(lado(), {.data = u"2024/03/05"_s, .estatus = u"Concluído"_s, .descricao = u"a"_s, .parte = u"ana"_s,
                          .origem = u"Banco"_s});
    m.lancamento(lado(), {.data = u"2024/01/10"_s, .estatus = u"Pendente"_s, .descricao = u"b"_s, .parte = u"Bia"_s,
                          .origem = u"caixa"_s});
    m.lancamento(lado(), {.data = u"2024/02/20"_s, .estatus = u"pendente"_s, .descricao = u"c"_s, .parte = u"Ana"_s,
                          .origem = u"Caixa"_s});
    m.lancamento(lado(), {.data = u"2023/12/31"_s, .estatus = u"CONCLUÍDO"_s, .descricao = u"d"_s, .parte = u"Bia"_s,
                          .origem = u"Banco"_s});
    const struct
    {
        const char *nome;
        std::function<void(PainelGerencia *)> escolher;
        QStringList asc, desc;
    } casos[] = {
        {"todas", [](PainelGerencia *p) { p->opttodas->setChecked(true); }, {u"d"_s, u"b"_s, u"c"_s, u"a"_s},
         {u"a"_s, u"c"_s, u"b"_s, u"d"_s}},
        {"parte", [](PainelGerencia *p) { p->optparte->setChecked(true); }, {u"c"_s, u"a"_s}, {u"a"_s, u"c"_s}},
        {"pendente",
         [](PainelGerencia *p) {
             p->optestatus->setChecked(true);
             p->optpendente->setChecked(true);
         },
         {u"b"_s, u"c"_s}, {u"c"_s, u"b"_s}},
        {"concluído",
         [](PainelGerencia *p) {
             p->optestatus->setChecked(true);
             p->optconcluido->setChecked(true);
         },
         {u"d"_s, u"a"_s}, {u"a"_s, u"d"_s}},
        {"conta", [](PainelGerencia *p) { p->optorigem->setChecked(true); }, {u"b"_s, u"c"_s}, {u"c"_s, u"b"_s}},
        // A range keeps the order the entries were recorded in.
        {"datas",
         [](PainelGerencia *p) {
             p->optdata->setChecked(true);
             // The limits are the dates of b and a themselves, so both ends must be included; d,
             // from the year before, is left out.
             p->cbodata1->setData(QDate(2024, 1, 10));
             p->cbodata2->setData(QDate(2024, 3, 5));
         },
         {u"a"_s, u"b"_s, u"c"_s}, {u"a"_s, u"b"_s, u"c"_s}},
    };
    PainelGerencia *p = abrir();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        c.escolher(p);
        // Set explicitly because the previous case ended in descending order.
        p->optasc->setChecked(true);
        consultar(p);
        EXPECT_EQ(coluna(p, 1), c.asc);
        p->optdesc->setChecked(true);
        consultar(p);
        EXPECT_EQ(coluna(p, 1), c.desc);
    }
    // None of the queries was empty, so no notice may have appeared along the way.
    EXPECT_TRUE(msg.vistas().isEmpty());
}

TEST_P(Gerencia, AvisosDeResultadoVazio)
{
    m.nome(tabelaParte(), "nome", u"Ana"_s);
    m.nome("banco", "banco", u"Caixa"_s);
    PainelGerencia *p = abrir();
    // The wording differs between the sides and, for expenses, between the options too. The texts
    // are compared literally, so the difference has to be kept here.
    const QString dp = pagar() ? u"Não há nenhum despesa cadastrada"_s : u"Não há nenhuma receita cadastrada"_s;
    const struct
    {
        std::function<void()> escolher;
        QString aviso;
    } casos[] = {
        {[p] { p->opttodas->setChecked(true); },
         pagar() ? u"Não há nenhuma conta cadastrada em contas a pagar!"_s
                 : u"Não há nenhuma receita cadastrada em contas a receber!"_s},
        {[p] { p->optparte->setChecked(true); },
         dp + (pagar() ? u" com o fornecedor Ana"_s : u" com o cliente Ana"_s)},
        {[p] {
             p->optestatus->setChecked(true);
             p->optpendente->setChecked(true);
         },
         (pagar() ? u"Não há nenhuma despesa cadastrada"_s : dp) + u" com o estatus Pendente"_s},
        {[p] { p->optorigem->setChecked(true); }, dp + u" na conta Caixa"_s},
        {[p] {
             p->optdata->setChecked(true);
             p->cbodata1->setData(QDate(2024, 3, 5));
             // The first date is later than the second. The range is not swapped: it finds
             // nothing, and the notice quotes the dates as given.
             p->cbodata2->setData(QDate(2024, 3, 1));
         },
         dp + u" entre a data 05/03/2024 e 01/03/2024"_s},
    };
    for (const auto &c : casos) {
        msg.limpar();
        // A marker text, so that the zero total seen below must have been written by this query.
        p->lbltotal->setText(u"x"_s);
        c.escolher();
        consultar(p);
        ASSERT_EQ(msg.vistas().size(), 1);
        EXPECT_EQ(msg.vistas()[0].texto, c.aviso);
        EXPECT_EQ(msg.vistas()[0].titulo, u"Gerenciamento"_s);
        EXPECT_EQ(msg.vistas()[0].icone, Icone::Exclamacao);
        EXPECT_EQ(p->lbltotal->text(), u"Valor total R$ 0,00"_s);
    }
}

TEST_P(Gerencia, DataVaziaSoAvisaEListaVazia)
{
    m.lancamento(lado(), {});
    PainelGerencia *p = abrir();
    // The first query fills the list and the total, giving the incomplete range below something to
    // clear or keep.
    consultar(p);
    EXPECT_EQ(p->lista->numLinhas(), 1);
    const QString total = p->lbltotal->text();
    p->optdata->setChecked(true);
    // The second date stays empty. The list is cleared, yet the total keeps the text of the
    // previous query.
    p->cbodata1->setData(QDate(2024, 3, 1));
    consultar(p);
    EXPECT_EQ(msg.textos(), QStringList{u"As datas devem ser preenchidas!"_s});
    EXPECT_EQ(msg.vistas()[0].titulo, u"info"_s);
    EXPECT_EQ(p->lista->numLinhas(), 0);
    EXPECT_EQ(p->lbltotal->text(), total);
}

TEST_P(Gerencia, TotalEmPontoFixoEValoresQueNaoSaoQuantias)
{
    // As a pattern, "a_b" would match "axb" and add its 99,00 to the total. Index 1 below is
    // "a_b", the second name recorded.
    m.nome(tabelaParte(), "nome", u"axb"_s);
    m.nome(tabelaParte(), "nome", u"a_b"_s);
    m.lancamento(lado(), {.valor = u"10,00"_s, .parte = u"a_b"_s});
    m.lancamento(lado(), {.valor = u"5,00"_s, .parte = u"a_b"_s, .moeda = u"$"_s});
    m.lancamento(lado(), {.valor = u"0,10"_s, .parte = u"a_b"_s});
    m.lancamento(lado(), {.valor = u"0,20"_s, .parte = u"a_b"_s});
    m.lancamento(lado(), {.valor = u"abc"_s, .parte = u"a_b"_s});
    m.lancamento(lado(), {.valor = QVariant(), .parte = u"a_b"_s});
    m.lancamento(lado(), {.valor = u"99,00"_s, .parte = u"axb"_s});
    PainelGerencia *p = abrir();
    p->optparte->setChecked(true);
    p->cboparte->setCurrentIndex(1);
    consultar(p);
    EXPECT_EQ(coluna(p, 2),
              (QStringList{u"R$ 10,00"_s, u"$ 5,00"_s, u"R$ 0,10"_s, u"R$ 0,20"_s, u"R$ abc"_s, u"R$ "_s}));
    EXPECT_EQ(coluna(p, 0).constFirst(), u"05/03/2024"_s);
    // 10,00 + 5,00 + 0,10 + 0,20 = 15,30. The "$" amount is added at face value, while "abc" and
    // the null amount count as zero, though both rows are listed.
    EXPECT_EQ(p->lbltotal->text(), u"Valor total R$ 15,30"_s);
}

// Chooses descending order on one panel and expects the other still to be ascending, so it needs
// both sides and takes no parameter.
TEST(GerenciaPaineis, CadaPainelComSuaDirecao)
{
    teste::MundoRelatorios m;
    Contexto &ctx = m.amb.ctx;
    registrarRelatorios(ctx);
    for (Lado l : {Lado::Pagar, Lado::Receber}) {
        m.lancamento(l, {.data = u"2024/01/01"_s, .descricao = u"velha"_s});
        m.lancamento(l, {.data = u"2024/02/01"_s, .descricao = u"nova"_s});
    }
    ctx.servicos.executar(u"frmgerenciamento/picdespesas"_s);
    frmgerenciamento *j = ctx.achar<frmgerenciamento>();
    j->picdespesas->optdesc->setChecked(true);
    j->picdespesas->cmdconsultar->click();
    EXPECT_EQ(teste::MundoRelatorios::coluna(j->picdespesas->lista, 1), (QStringList{u"nova"_s, u"velha"_s}));
    // j stays valid here because the second command switches panels in the same window.
    ctx.servicos.executar(u"frmgerenciamento/piclucros"_s);
    EXPECT_FALSE(j->picdespesas->isVisible());
    j->piclucros->cmdconsultar->click();
    EXPECT_EQ(teste::MundoRelatorios::coluna(j->piclucros->lista, 1), (QStringList{u"velha"_s, u"nova"_s}));
}

TEST_P(Gerencia, TabelaApagadaEhRelatadaSemQuebrar)
{
    m.lancamento(lado(), {});
    PainelGerencia *p = abrir();
    // A first query that works leaves one row in the list, so the empty list at the end shows that
    // the failed query cleared it.
    consultar(p);
    // The table disappears while the window is open, so the next query fails. The error must be
    // reported in one message.
    m.conexao->Execute(u"DROP TABLE "_s + perfil(lado()).tabelaTexto());
    consultar(p);
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
    EXPECT_EQ(msg.vistas()[0].titulo, u"Erro"_s);
    EXPECT_EQ(p->lista->numLinhas(), 0);
}

} // namespace
