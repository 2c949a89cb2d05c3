/*
 * Checks the charts in two groups: fixed periods started by a command, and custom charts drawn
 * from the panels of the filter window. Both end in the same chart window, whose three bars,
 * labels and title are compared with the rows written. The tests also follow that window into
 * print and PDF, and build the filter query on its own to compare its SQL and bound values. Since
 * windows are reused, several tests run one chart after another to see that nothing of the first
 * remains. Printing goes to a recorder unless a test puts another destination in its place.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/datas.h"
#include "foundation/camposregistro.h"
#include "foundation/frmcarregando.h"
#include "mundoestatisticas.h"
#include "platform/grafico.h"
#include "statistics/consultagrafico.h"
#include "statistics/estatisticas.h"
#include "statistics/frmconfgrafico.h"
#include "statistics/frmgrafico.h"
#include "support/pdf.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

// The helpers look windows up after running a command and return null when none is open.
struct Graficos : ::testing::Test
{
    MundoEstatisticas m;
    Contexto &ctx = m.ctx;

    void SetUp() override
    {
        registrarEstatisticas(ctx);
        // Printed pages are kept in memory as a list of operations, which lets the tests read
        // texts and positions back.
        ctx.impressao = DestinoImpressao::gravador();
        // These tables feed the combos of the filter window. Emptied here, they hold just the
        // names a test inserts, so counts and last entries are known.
        for (const char *t : {"banco", "fornecedor", "cliente", "pcontapagar", "pcontareceber"})
            m.conexao->Execute(u"DELETE FROM "_s + QString::fromLatin1(t));
    }
    frmgrafico *rodar(const char *comando)
    {
        EXPECT_TRUE(ctx.servicos.executar(QString::fromLatin1(comando)));
        return ctx.achar<frmgrafico>();
    }
    // Chart rows are numbered from 1. In the period charts they are total, pending and concluded;
    // in expenses against receipts they are total, expenses and receipts.
    static std::array<double, 3> linhas(frmgrafico &j)
    {
        return {j.mgrafico->valor(1), j.mgrafico->valor(2), j.mgrafico->valor(3)};
    }
    static QStringList rotulos(frmgrafico &j)
    {
        return {j.mgrafico->rotulo(1), j.mgrafico->rotulo(2), j.mgrafico->rotulo(3)};
    }
    // The part of the command after the slash names the panel to show, and the filter window
    // itself is returned.
    frmconfgrafico *filtro(const char *comando)
    {
        EXPECT_TRUE(ctx.servicos.executar(QString::fromLatin1(comando)));
        return ctx.achar<frmconfgrafico>();
    }
};

// Captions of the receipts, in the order read by legendasDe(); the contas a receber panel uses
// them as well as the periods.
const QStringList receitasPeriodo{u"Total de receitas cadastradas:"_s, u"Total de receitas:"_s,
                                  u"Total de receitas recebidas:"_s, u"Qtd de receitas recebidas cadastradas:"_s,
                                  u"Total de receitas pendentes:"_s, u"Qtd de receitas pendentes cadastradas:"_s};
// Captions of the expenses. The charts write "Qtd" where the whole-table statistics write
// "Quantidade".
const QStringList despesasGrafico{u"Total de despesas cadastradas:"_s, u"Total de despesas:"_s,
                                  u"Total de despesas pagas:"_s, u"Qtd de despesas pagas cadastradas:"_s,
                                  u"Total de despesas pendentes:"_s, u"Qtd de despesas pendentes cadastradas:"_s};

// Today is 1 March 2026, so the day and the month find one pending row. The year finds three: one
// pending, one concluded, and "Transferido", which counts in the total alone.
TEST_F(Graficos, PeriodosDesenhamContagensEFiguras)
{
    for (const char *t : {"pagar", "receber"}) {
        const QString tabela = QString::fromLatin1(t);
        m.lancamento(tabela, u"Pendente"_s, u"10,00"_s, u"2026/03/01"_s);
        m.lancamento(tabela, u"CONCLUÍDO"_s, u"2,50"_s, u"2026/02/28"_s);
        m.lancamento(tabela, u"Transferido"_s, u"1,00"_s, u"2026/01/15"_s);
        // Dated one day before the current year: it would turn the annual total of 3 into 4.
        m.lancamento(tabela, u"pendente"_s, u"1,00"_s, u"2025/12/31"_s);
    }
    struct Caso
    {
        const char *comando;
        const char16_t *titulo, *tituloGrafico;
        std::array<double, 3> linhas;
        bool receitas;
    };
    // The annual expenses come twice, the second time after receipts, to show that captions and
    // titles change back. That last case also leaves the figures checked after the loop.
    const Caso casos[] = {
        {"gradiapagar", u"Gráfico de movimento do dia (despesas)", u"Movimento do dia (despesas)", {1, 1, 0}, false},
        {"gramespagar", u"Gráfico de movimento do mês (despesas)", u"Movimento do mês (despesas)", {1, 1, 0}, false},
        {"graanopagar", u"Gráfico de movimento anual (despesas)", u"Movimento anual (despesas)", {3, 1, 1}, false},
        {"gradiareceber", u"Gráfico de movimento do dia (lucros)", u"Movimento do dia (lucros)", {1, 1, 0}, true},
        {"gramesreceber", u"Gráfico de movimento do mês (lucros)", u"Movimento do mês (lucros)", {1, 1, 0}, true},
        {"graanoreceber", u"Gráfico de movimento do ano (lucros)", u"Movimento do ano (lucros)", {3, 1, 1}, true},
        {"graanopagar", u"Gráfico de movimento anual (despesas)", u"Movimento anual (despesas)", {3, 1, 1}, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.comando);
        // Each command must manage to open the connection again by itself.
        ctx.estado->conexao->Close();
        frmgrafico *j = rodar(c.comando);
        ASSERT_TRUE(j);
        EXPECT_EQ(j->windowTitle(), QString::fromUtf16(c.titulo));
        EXPECT_EQ(j->mgrafico->titulo(), QString::fromUtf16(c.tituloGrafico));
        EXPECT_EQ(linhas(*j), c.linhas);
        EXPECT_EQ(rotulos(*j), (QStringList{u"Total"_s, u"Pendentes"_s, u"Concluídos"_s}));
        EXPECT_EQ(legendasDe(*j), c.receitas ? receitasPeriodo : despesasGrafico);
    }
    frmgrafico *j = ctx.achar<frmgrafico>();
    // Annual expenses: 10,00 + 2,50 + 1,00 = 13,50 over 3 rows, of which 2,50 is concluded and
    // 10,00 pending.
    EXPECT_EQ(valoresDe(*j), (QStringList{u"3 cadastros"_s, u"R$ 13,50"_s, u"R$ 2,50"_s, u"1 cadastros"_s,
                                          u"R$ 10,00"_s, u"1 cadastros"_s}));
    EXPECT_TRUE(m.msg.vistas().isEmpty());
}

// The first chart has a bar of 1. The empty month that follows must bring bars and figures back to
// zero under its own title, so the receipts do not show as expenses.
TEST_F(Graficos, PeriodoVazioMostraAMensagemSobreOProjeto)
{
    m.lancamento(u"receber"_s, u"Pendente"_s, u"10,00"_s);
    frmgrafico *j = rodar("gradiareceber");
    // Confirms that there is something to clear before the empty run.
    EXPECT_EQ(linhas(*j)[0], 1);
    rodar("gramespagar");
    ASSERT_EQ(m.msg.vistas().size(), 1);
    EXPECT_EQ(m.msg.vistas()[0].texto, u"Não há dados cadastrados este mês!"_s);
    EXPECT_EQ(m.msg.vistas()[0].titulo, u"Info"_s);
    EXPECT_EQ(m.msg.vistas()[0].icone, Icone::Exclamacao);
    EXPECT_EQ(j->windowTitle(), u"Gráfico de movimento do mês (despesas)"_s);
    EXPECT_EQ(legendasDe(*j), despesasGrafico);
    EXPECT_EQ(valoresDe(*j), QStringList(6, u"0"_s));
    EXPECT_EQ(linhas(*j), (std::array<double, 3>{0, 0, 0}));
}

TEST_F(Graficos, ImpressaoDoGraficoComSuasFiguras)
{
    // The footer prints the moment of printing, so the clock is set to a known time.
    m.amb.relogio.definir(QDateTime(QDate(2026, 3, 1), QTime(14, 5, 9)));
    m.lancamento(u"pagar"_s, u"Pendente"_s, u"1.234,56"_s);
    // Placed there to be found again at the end: printing the chart must not pass through the
    // user's clipboard.
    QApplication::clipboard()->setText(u"o que o usuário copiou"_s);
    frmgrafico *j = rodar("gradiapagar");
    j->cmdImprimir->click();
    EXPECT_TRUE(m.msg.vistas().isEmpty());
    ASSERT_EQ(ctx.impressao.documentos().size(), 1);
    // Held as a separate value, so the operations can be walked several times below.
    const DocumentoImpresso doc = ctx.impressao.documentos()[0];
    ASSERT_EQ(doc[0].tipo, OperacaoImpressa::Tipo::Figura);
    EXPECT_EQ(doc[0].x, 1);
    EXPECT_EQ(doc[0].y, 1);
    // The picture starts at 1 and is 7215 high, so it ends at 7216, the limit the first text line
    // must lie beyond.
    EXPECT_EQ(doc[0].largura, 7935);
    EXPECT_EQ(doc[0].altura, 7215);
    QStringList linhasImpressas;
    DocumentoImpresso textos;
    for (const OperacaoImpressa &o : doc)
        if (o.tipo == OperacaoImpressa::Tipo::Texto)
            textos << o;
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_GT(textos[0].y, 7216);
    for (const OperacaoImpressa &o : textos)
        linhasImpressas << o.texto;
    // The rule is 77 dashes wide and appears three times: around the heading and before the
    // footer.
    const QString regra(77, u'-');
    // Each pair is printed as caption, space and value, in the order shown on screen.
    EXPECT_EQ(linhasImpressas,
              (QStringList{regra, u" Estatísticas"_s, regra,
                           u" Total de despesas cadastradas: 1 cadastros"_s, u" Total de despesas: R$ 1.234,56"_s,
                           u" Total de despesas pagas: R$ 0,00"_s, u" Qtd de despesas pagas cadastradas: 0 cadastros"_s,
                           u" Total de despesas pendentes: R$ 1.234,56"_s,
                           u" Qtd de despesas pendentes cadastradas: 1 cadastros"_s, regra,
                           u" Gerado domingo, 1 de março de 2026 às 14:05:09"_s, u" Finvora"_s,
                           u" Copyright © Finvora. Todos os direitos reservados."_s}));
    EXPECT_EQ(doc.last().tipo, OperacaoImpressa::Tipo::FimDocumento);
    EXPECT_EQ(QApplication::clipboard()->text(), u"o que o usuário copiou"_s);

    // No printer: one message, nothing sent, the window as it was.
    ctx.impressao.simularImpressora(false);
    j->cmdImprimir->click();
    EXPECT_EQ(ctx.impressao.documentos().size(), 1);
    ASSERT_EQ(m.msg.vistas().size(), 1);
    EXPECT_EQ(m.msg.vistas()[0].texto, Interacao::textoErroImpressao());
    EXPECT_EQ(m.msg.vistas()[0].titulo, u"Erro"_s);
    // A failed print must leave the figures in the window.
    EXPECT_EQ(achar<QLabel>(*j, "lbltotal")->text(), u"R$ 1.234,56"_s);
}

// The same print path with a real PDF as its destination, read back as text page by page.
TEST_F(Graficos, ImpressaoEmPdfPintaOGraficoEOTexto)
{
    m.lancamento(u"receber"_s, u"Pendente"_s, u"12,00"_s);
    frmgrafico *j = rodar("gradiareceber");
    const QString pdf = m.amb.arquivo(u"grafico.pdf"_s);
    // Replaced after the chart is drawn and before the click, which is when the destination is
    // needed.
    ctx.impressao = DestinoImpressao::pdf(pdf);
    j->cmdImprimir->click();
    EXPECT_TRUE(m.msg.vistas().isEmpty());
    const QStringList paginas = paginasDoPdf(pdf);
    ASSERT_EQ(paginas.size(), 1);
    // The chart's own texts come from the painted picture, the figures from the lines below it.
    EXPECT_TRUE(paginas[0].contains(u"Movimento do dia (lucros)"_s));
    EXPECT_TRUE(paginas[0].contains(u"Total de receitas pendentes: R$ 12,00"_s));
}

// Expenses against receipts uses four of the six pairs, and the hidden two must stay off the
// paper. The period chart that follows must bring them back.
TEST_F(Graficos, DespesasReceitasImprimeSoOsParesVisiveisEDepoisVoltaAoProjeto)
{
    m.lancamento(u"pagar"_s, u"Pendente"_s, u"150,50"_s);
    frmconfgrafico *f = filtro("frmconfgrafico/picfnvr");
    ASSERT_TRUE(f);
    f->fnvr.desenhar->click();
    teste::processar();
    EXPECT_EQ(ctx.achar<frmconfgrafico>(), nullptr);
    frmgrafico *j = ctx.achar<frmgrafico>();
    ASSERT_TRUE(j);
    j->cmdImprimir->click();
    ASSERT_EQ(ctx.impressao.documentos().size(), 1);
    QStringList pares;
    // Keeps the figure lines alone by how they begin; headings, rules and footer start
    // differently.
    for (const OperacaoImpressa &o : ctx.impressao.documentos()[0])
        if (o.texto.startsWith(u" Total") || o.texto.startsWith(u" Diferença"))
            pares << o.texto;
    // The difference is receipts minus expenses: 0,00 - 150,50. In this chart the sign stands
    // before the "R$".
    EXPECT_EQ(pares, (QStringList{u" Total Geral R$ 150,50"_s, u" Total de receitas R$ 0,00"_s,
                                  u" Total de despesas R$ 150,50"_s,
                                  u" Diferença entre despesas x receitas -R$ 150,50"_s}));

    // A period chart next shows the six pairs and the design row labels again.
    m.lancamento(u"pagar"_s, u"Pendente"_s, u"1,00"_s);
    // Run in the same window, where two pairs are hidden and the rows are labelled "Despesas" and
    // "Receitas" from the chart before.
    rodar("gradiapagar");
    EXPECT_EQ(legendasDe(*j), despesasGrafico);
    EXPECT_FALSE(achar<QLabel>(*j, "lbl5")->isHidden());
    EXPECT_FALSE(achar<QLabel>(*j, "lblqtdpen")->isHidden());
    EXPECT_EQ(rotulos(*j), (QStringList{u"Total"_s, u"Pendentes"_s, u"Concluídos"_s}));
}

// Three balances: expenses alone, both sides, and nothing at all. The last draws a chart of zeros
// without a message, unlike an empty period.
TEST_F(Graficos, DespesasContraReceitas)
{
    struct Caso
    {
        QStringList despesas, receitas;
        QStringList textos;
        std::array<double, 3> linhas;
    };
    // The bars hold whole reais with the cents cut off, not rounded: 351,25 gives 351 and 200,75
    // gives 200. The texts list receipts before expenses, while the bars list expenses before
    // receipts.
    const Caso casos[] = {
        {{u"150,50"_s}, {}, {u"R$ 150,50"_s, u"R$ 0,00"_s, u"R$ 150,50"_s, u"-R$ 150,50"_s}, {150, 150, 0}},
        {{u"150,50"_s},
         {u"200,75"_s},
         {u"R$ 351,25"_s, u"R$ 200,75"_s, u"R$ 150,50"_s, u"R$ 50,25"_s},
         {351, 150, 200}},
        {{}, {}, {u"R$ 0,00"_s, u"R$ 0,00"_s, u"R$ 0,00"_s, u"R$ 0,00"_s}, {0, 0, 0}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.textos.join(u'|').toStdString());
        // The cases share one data file, so both tables are emptied before each.
        m.conexao->Execute(u"DELETE FROM pagar"_s);
        m.conexao->Execute(u"DELETE FROM receber"_s);
        for (const QString &v : c.despesas)
            m.lancamento(u"pagar"_s, u"Pendente"_s, v);
        for (const QString &v : c.receitas)
            m.lancamento(u"receber"_s, u"Concluído"_s, v);
        frmconfgrafico *f = filtro("frmconfgrafico/picfnvr");
        f->fnvr.desenhar->click();
        teste::processar();
        frmgrafico *j = ctx.achar<frmgrafico>();
        ASSERT_TRUE(j);
        EXPECT_EQ(j->windowTitle(), u"Gráfico de despesas x receitas(personalizado)"_s);
        EXPECT_EQ(j->mgrafico->titulo(), u"Gráfico de despesas x receitas"_s);
        EXPECT_EQ(textos(*j, {"lbltotalcad", "lbltotal", "lbltotalpg", "lblqtdpg"}), c.textos);
        EXPECT_EQ(textos(*j, {"lbl1", "lbl2", "lbl3", "lbl4"}),
                  (QStringList{u"Total Geral"_s, u"Total de receitas"_s, u"Total de despesas"_s,
                               u"Diferença entre despesas x receitas"_s}));
        // The two pairs this chart has no figures for are hidden, not left blank.
        for (const char *oculto : {"lbl5", "lbl6", "lbltotalpen", "lblqtdpen"})
            EXPECT_TRUE(achar<QLabel>(*j, oculto)->isHidden()) << oculto;
        EXPECT_EQ(linhas(*j), c.linhas);
        EXPECT_EQ(rotulos(*j), (QStringList{u"Total"_s, u"Despesas"_s, u"Receitas"_s}));
    }
    EXPECT_TRUE(m.msg.vistas().isEmpty());
}

// Builds the query without running it. A filter that is not ticked still adds IS NOT NULL on its
// column, so rows with NULL there are left out, and the text in its combo is ignored.
TEST_F(Graficos, ConsultaDosFiltros)
{
    FiltrosGrafico f;
    // The last value chooses the comparison once the filter is ticked: true asks for equality,
    // false for text contained in the column.
    f.combos = {{u"fornecedor"_s, false, u"X"_s, true}, {u"descricao"_s, false, u"Y"_s, false}};
    ConsultaGrafico c = montarConsultaGrafico(u"pagar"_s, f);
    EXPECT_EQ(c.sql, u"SELECT estatus, valor FROM pagar WHERE estatus IS NOT NULL AND fornecedor IS NOT NULL"
                     " AND descricao IS NOT NULL"_s);
    EXPECT_TRUE(c.valores.isEmpty());

    f.porData = true;
    f.inicio = u"2026/01/01"_s;
    f.fim = u"2026/01/31"_s;
    // With the status filter on and apenasPendente still false, the status asked for is
    // "Concluído".
    f.porEstatus = true;
    f.combos[0].marcado = true;
    f.combos[0].texto = u"Papelaria"_s;
    f.combos[1].marcado = true;
    f.combos[1].texto = u"50%_x\\"_s;
    c = montarConsultaGrafico(u"pagar"_s, f);
    EXPECT_EQ(c.sql, u"SELECT estatus, valor FROM pagar WHERE data BETWEEN ? AND ? AND estatus = ?"
                     " AND fornecedor = ? AND descricao LIKE ? ESCAPE '\\'"_s);
    // Values stand in the order of the question marks: both dates, the status, then the combos in
    // their own order.
    EXPECT_EQ(c.valores, (Valores{u"2026/01/01"_s, u"2026/01/31"_s, u"Concluído"_s, u"Papelaria"_s,
                                  u"%50\\%\\_x\\\\%"_s}));
    // Changes the bound status alone; index 2 comes right after the two dates.
    f.apenasPendente = true;
    EXPECT_EQ(montarConsultaGrafico(u"pagar"_s, f).valores[2], u"Pendente"_s);
}

// From a ticked filter to the drawn chart, then a search that finds nothing. The amounts double
// from row to row, so a sum shows which rows were taken.
TEST_F(Graficos, FiltrosDeUmPainelDePontaAPonta)
{
    m.conexao->Execute(u"INSERT INTO fornecedor (nome) VALUES ('Papelaria'), ('Papelaria Central')"_s);
    m.lancamento(u"pagar"_s, u"Pendente"_s, u"10,00"_s, u"2026/02/10"_s, {}, u"Papelaria"_s);
    m.lancamento(u"pagar"_s, u"concluído"_s, u"20,00"_s, u"2026/02/11"_s, {}, u"Papelaria"_s);
    m.lancamento(u"pagar"_s, u"Pendente"_s, u"40,00"_s, u"2026/02/12"_s, {}, u"Papelaria Central"_s);
    // NULL status: left out although the supplier matches, because the status filter is not ticked
    // and asks for IS NOT NULL. With it the sum would be 110,00.
    m.lancamento(u"pagar"_s, QVariant(), u"80,00"_s, u"2026/02/13"_s, {}, u"Papelaria"_s);

    frmconfgrafico *f = filtro("frmconfgrafico/picpagar");
    ASSERT_TRUE(f);
    auto *cbo = achar<QComboBox>(*f, "cbofornecedorp");
    EXPECT_EQ(cbo->currentText(), u"Papelaria Central"_s);  // the last name read
    achar<QCheckBox>(*f, "chkfornecedorp")->click();
    // The first entry is "Papelaria". Being a name from the list, it is compared for equality, so
    // the 40,00 of "Papelaria Central" stays out.
    cbo->setCurrentIndex(0);
    f->pagar.desenhar->click();
    teste::processar();
    EXPECT_EQ(ctx.achar<frmconfgrafico>(), nullptr);
    frmgrafico *j = ctx.achar<frmgrafico>();
    ASSERT_TRUE(j);
    EXPECT_EQ(j->windowTitle(), u"Gráfico de contas a pagar(personalizado)"_s);
    EXPECT_EQ(j->mgrafico->titulo(), u"Gráfico de contas a pagar - despesas"_s);
    // 10,00 pending + 20,00 concluded = 30,00. The status "concluído" in lower case counts as
    // concluded.
    EXPECT_EQ(valoresDe(*j), (QStringList{u"2 cadastros"_s, u"R$ 30,00"_s, u"R$ 20,00"_s, u"1 cadastros"_s,
                                          u"R$ 10,00"_s, u"1 cadastros"_s}));
    EXPECT_EQ(linhas(*j), (std::array<double, 3>{2, 1, 1}));
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);

    // Start after end: nothing found, the filter window stays, the chart as it was.
    f = filtro("frmconfgrafico/picpagar");
    // A range from 20 to 1 February contains no date, so the query succeeds and returns no row.
    f->pagar.chkdata->click();
    f->pagar.data1->setData(QDate(2026, 2, 20));
    f->pagar.data2->setData(QDate(2026, 2, 1));
    // A marker title: if the empty search touched the chart window, this text would be gone.
    j->setWindowTitle(u"antes"_s);
    f->pagar.desenhar->click();
    ASSERT_EQ(m.msg.vistas().size(), 1);
    EXPECT_EQ(m.msg.vistas()[0].texto, u"A pesquisa não retonou resultados"_s);
    EXPECT_EQ(m.msg.vistas()[0].icone, Icone::Informacao);
    // The filter window stays open with its choices, so the user can correct them.
    EXPECT_EQ(ctx.achar<frmconfgrafico>(), f);
    EXPECT_EQ(j->windowTitle(), u"antes"_s);
}

// "pendente" and "PENDENTE" match the ticked status, 1,00 + 2,00 = 3,00, but "Pendente parcial"
// does not, since the status is compared whole. Either mistake would change the sum.
TEST_F(Graficos, EstatusMarcadoIgnoraCaixaMasNaoContem)
{
    m.lancamento(u"receber"_s, u"pendente"_s, u"1,00"_s);
    m.lancamento(u"receber"_s, u"PENDENTE"_s, u"2,00"_s);
    m.lancamento(u"receber"_s, u"Pendente parcial"_s, u"4,00"_s);
    m.lancamento(u"receber"_s, u"Concluído"_s, u"8,00"_s);
    frmconfgrafico *f = filtro("frmconfgrafico/picreceber");
    f->receber.chkestatus->click();
    f->receber.optpendente->click();
    f->receber.desenhar->click();
    teste::processar();
    frmgrafico *j = ctx.achar<frmgrafico>();
    ASSERT_TRUE(j);
    EXPECT_EQ(legendasDe(*j), receitasPeriodo);
    EXPECT_EQ(valoresDe(*j), (QStringList{u"2 cadastros"_s, u"R$ 3,00"_s, u"R$ 0,00"_s, u"0 cadastros"_s,
                                          u"R$ 3,00"_s, u"2 cadastros"_s}));
}

// A ticked date filter with just the start date filled in must be refused on each panel before
// anything is queried.
TEST_F(Graficos, DataFaltandoEmCadaPainel)
{
    m.lancamento(u"pagar"_s, u"Pendente"_s, u"1,00"_s);
    // The panel is reached through a pointer to member, so one loop serves all four. The flag
    // tells whether the chart window opens despite the refusal.
    struct Caso
    {
        const char *painel;
        frmconfgrafico::Painel frmconfgrafico::*membro;
        bool mostraGrafico;
    };
    const Caso casos[] = {{"picpagar", &frmconfgrafico::pagar, false},
                          {"picreceber", &frmconfgrafico::receber, false},
                          {"picmovimento", &frmconfgrafico::movimento, false},
                          {"picfnvr", &frmconfgrafico::fnvr, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.painel);
        m.msg.limpar();
        // A chart left by the case before would make the check for an open chart window
        // meaningless.
        if (auto *g = ctx.achar<frmgrafico>())
            ctx.janelas.descarregar(g);
        teste::processar();
        auto *f = ctx.mostrar<frmconfgrafico>();
        f->mostrarPainel(f->findChild<QWidget *>(QString::fromLatin1(c.painel)));
        frmconfgrafico::Painel &p = f->*c.membro;
        p.chkdata->click();
        p.data1->setData(QDate(2026, 1, 1));
        // The connection closed: anything queried would reopen it.
        ctx.estado->conexao->Close();
        p.desenhar->click();
        ASSERT_EQ(m.msg.vistas().size(), 1);
        EXPECT_EQ(m.msg.vistas()[0].texto, u"Selecione as que deseja filtrar(data de inicio e data final)."_s);
        EXPECT_EQ(m.msg.vistas()[0].titulo, u"Erro"_s);
        // Still closed after the click: the dates were checked without reading the data.
        EXPECT_FALSE(ctx.estado->conexao->aberta());
        EXPECT_EQ(ctx.achar<frmconfgrafico>(), f);
        frmgrafico *g = ctx.achar<frmgrafico>();
        // Just the expenses and receipts panel has its chart window open and titled by the time
        // the dates are refused.
        EXPECT_EQ(g != nullptr, c.mostraGrafico);
        if (g)
            EXPECT_EQ(g->windowTitle(), u"Gráfico de despesas x receitas(personalizado)"_s);
    }
}

// Bank movements filtered by typed text, with a NULL status among the rows.
TEST_F(Graficos, MovimentoBancarioEEstatusNulo)
{
    m.conexao->Execute(u"INSERT INTO banco (banco, saldo, informacoes) VALUES ('Caixa', '0,00', ' '),"
                       " ('Banco', '0,00', ' ')"_s);
    m.movimento(u"Concluído"_s, u"5,00"_s, u"2026/03/01"_s, u"Caixa"_s, u"Banco"_s);
    m.movimento(u"Pendente"_s, u"7,00"_s, u"2026/03/01"_s, u"Caixa 2"_s, u"Banco"_s);
    // Takes the default origin "Caixa", which contains "aixa", so the NULL status alone keeps this
    // row out and the count at 2.
    m.movimento(QVariant(), u"9,00"_s);
    // The bank panel is opened by a function of its own, not by one of the frmconfgrafico
    // commands.
    abrirGraficoBancario(ctx);
    auto *f = ctx.achar<frmconfgrafico>();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->movimento.pic->isHidden());
    EXPECT_TRUE(f->pagar.pic->isHidden());
    // Typed text that names no account is contained: "aixa" keeps "Caixa" and "Caixa 2".
    f->movimento.combos[0].marcar->click();
    f->movimento.combos[0].combo->setEditText(u"aixa"_s);
    f->movimento.desenhar->click();
    teste::processar();
    frmgrafico *j = ctx.achar<frmgrafico>();
    ASSERT_TRUE(j);
    EXPECT_EQ(j->windowTitle(), u"Gráfico de movimento bancário(personalizado)"_s);
    EXPECT_EQ(legendasDe(*j)[3], u"Qtd de concluidos cadastradas:"_s);
    EXPECT_EQ(valoresDe(*j)[0], u"2 cadastros"_s);

    f = ctx.mostrar<frmconfgrafico>();
    f->mostrarPainel(f->movimento.pic);
    f->movimento.combos[0].marcar->click();
    // No row has this origin, so the search ends with a message. It is the one message of the
    // whole test, which shows that the first search gave none.
    f->movimento.combos[0].combo->setEditText(u"Inexistente"_s);
    f->movimento.desenhar->click();
    EXPECT_EQ(m.msg.textos(), QStringList{u"A pesquisa não retornou resultados"_s});
}

// A text that names an entry of the list is compared for equality, any other text by content.
// "Caixa" would otherwise also collect "Caixa 2" and "Caixa Econômica".
TEST_F(Graficos, NomeDaListaPorIgualdadeSoOutroTextoPorConteudo)
{
    for (const char *nome : {"Caixa", "Caixa 2", "Caixa Econômica", "Banco"})
        m.conexao->Execute(u"INSERT INTO banco (banco, saldo, informacoes) VALUES (?, '0,00', ' ')"_s,
                           {QString::fromUtf8(nome)});
    // One name begins with the other, so choosing "Luz" must leave out "Luz e água".
    m.conexao->Execute(u"INSERT INTO pcontapagar (descricao) VALUES ('Luz'), ('Luz e água')"_s);
    // Amounts in powers of two: each sum tells which rows counted.
    m.movimento(u"Pendente"_s, u"1,00"_s, u"2026/03/01"_s, u"Caixa"_s, u"Banco"_s);
    m.movimento(u"Pendente"_s, u"2,00"_s, u"2026/03/01"_s, u"Caixa 2"_s, u"Banco"_s);
    m.movimento(u"Pendente"_s, u"4,00"_s, u"2026/03/01"_s, u"Caixa Econômica"_s, u"Banco"_s);
    // From here "Caixa" is the destination instead of the origin, so a filter on the wrong column
    // gives a different sum.
    m.movimento(u"Pendente"_s, u"8,00"_s, u"2026/03/01"_s, u"Banco"_s, u"Caixa"_s);
    m.movimento(u"Pendente"_s, u"16,00"_s, u"2026/03/01"_s, u"Banco"_s, u"Caixa 2"_s);
    m.lancamento(u"pagar"_s, u"Pendente"_s, u"1,00"_s, u"2026/03/01"_s, {}, u"P"_s, u"Caixa"_s, u"Luz"_s);
    m.lancamento(u"pagar"_s, u"Pendente"_s, u"2,00"_s, u"2026/03/01"_s, {}, u"P"_s, u"Caixa 2"_s, u"Luz e água"_s);
    m.lancamento(u"pagar"_s, u"Pendente"_s, u"4,00"_s, u"2026/03/01"_s, {}, u"P"_s, u"Caixa Econômica"_s, u"Luz"_s);
    // Account and description hold the two LIKE wildcards. This is the one payable with "_" in its
    // account or "%" in its description.
    m.lancamento(u"pagar"_s, u"Pendente"_s, u"8,00"_s, u"2026/03/01"_s, {}, u"P"_s, u"Cofre_1"_s, u"50%"_s);

    struct Caso
    {
        const char *nome;
        const char *comando;  // null: the bank movements' pop-up
        frmconfgrafico::Painel frmconfgrafico::*painel;
        int combo;
        QString texto;
        bool escolher;  // picked from the list, else typed
        int rotulo;     // the value label that holds the sum
        QString soma;
    };
    // Worked sums: origin "aixa" takes 1 + 2 + 4 = 7, destination "Caix" takes 8 + 16 = 24, centre
    // "Luz" takes 1 + 4 = 5 and "uz" takes 1 + 2 + 4 = 7. Typing "caixa" in full still names the
    // account, so it gives 1 and not 7. A lone "_" or "%" is literal and finds the row of 8.
    const Caso casos[] = {
        {"origem escolhida", nullptr, &frmconfgrafico::movimento, 0, u"Caixa"_s, true, 1, u"R$ 1,00"_s},
        {"origem digitada inteira", nullptr, &frmconfgrafico::movimento, 0, u"caixa"_s, false, 1, u"R$ 1,00"_s},
        {"origem digitada em parte", nullptr, &frmconfgrafico::movimento, 0, u"aixa"_s, false, 1, u"R$ 7,00"_s},
        {"destino escolhido", nullptr, &frmconfgrafico::movimento, 1, u"Caixa"_s, true, 1, u"R$ 8,00"_s},
        {"destino digitado em parte", nullptr, &frmconfgrafico::movimento, 1, u"Caix"_s, false, 1, u"R$ 24,00"_s},
        {"conta escolhida", "frmconfgrafico/picfnvr", &frmconfgrafico::fnvr, 0, u"Caixa"_s, true, 2, u"R$ 1,00"_s},
        {"conta com curinga", "frmconfgrafico/picfnvr", &frmconfgrafico::fnvr, 0, u"_"_s, false, 2, u"R$ 8,00"_s},
        {"centro escolhido", "frmconfgrafico/picpagar", &frmconfgrafico::pagar, 2, u"Luz"_s, true, 1, u"R$ 5,00"_s},
        {"centro digitado em parte", "frmconfgrafico/picpagar", &frmconfgrafico::pagar, 2, u"uz"_s, false, 1,
         u"R$ 7,00"_s},
        {"centro com curinga", "frmconfgrafico/picpagar", &frmconfgrafico::pagar, 2, u"%"_s, false, 1, u"R$ 8,00"_s},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        m.msg.limpar();
        if (c.comando)
            ASSERT_TRUE(ctx.servicos.executar(QString::fromLatin1(c.comando)));
        else
            abrirGraficoBancario(ctx);
        frmconfgrafico *f = ctx.achar<frmconfgrafico>();
        ASSERT_TRUE(f);
        frmconfgrafico::Painel &p = f->*c.painel;
        QComboBox *combo = p.combos[c.combo].combo;
        p.combos[c.combo].marcar->click();
        if (c.escolher) {
            // Picked by its exact entry; a missing entry stops the test here instead of filtering
            // by some other text.
            const int i = combo->findText(c.texto);
            ASSERT_GE(i, 0);
            combo->setCurrentIndex(i);
        } else {
            combo->setEditText(c.texto);
        }
        p.desenhar->click();
        teste::processar();
        EXPECT_TRUE(m.msg.vistas().isEmpty());
        frmgrafico *j = ctx.achar<frmgrafico>();
        ASSERT_TRUE(j);
        // Index 1 is the total of the filtered rows. In expenses against receipts the expenses
        // stand at index 2.
        EXPECT_EQ(valoresDe(*j)[c.rotulo], c.soma);
        // Both windows are removed, so the next case starts with nothing ticked and no text left
        // over.
        ctx.janelas.descarregar(j);
        if (frmconfgrafico *resto = ctx.achar<frmconfgrafico>())
            ctx.janelas.descarregar(resto);
        teste::processar();
    }
}

// The destination has to come first both on screen and in the tab order, although it is the second
// combo of the panel.
TEST_F(Graficos, PainelBancarioMostraODestinoAcimaDaOrigem)
{
    abrirGraficoBancario(ctx);
    frmconfgrafico *f = ctx.achar<frmconfgrafico>();
    ASSERT_TRUE(f);
    // Positions are compared, so the window has to be shown and laid out first.
    f->show();
    teste::processar();
    auto *destino = achar<QCheckBox>(*f, "chkdestinob");
    auto *origem = achar<QCheckBox>(*f, "chkorigemb");
    auto *cbodestino = achar<QComboBox>(*f, "cbodestinob");
    auto *cboorigem = achar<QComboBox>(*f, "cboorigemb");
    // Adding 1 lets the bottom edge of the check box lie on the top edge of its combo, but no
    // lower.
    EXPECT_LT(destino->geometry().bottom(), cbodestino->geometry().top() + 1);
    EXPECT_LT(cbodestino->geometry().bottom(), origem->geometry().top());
    EXPECT_LT(origem->geometry().bottom(), cboorigem->geometry().top() + 1);
    EXPECT_LT(cboorigem->geometry().bottom(), f->movimento.desenhar->geometry().top());
    // Tab goes down the panel as it shows.
    QList<QWidget *> cadeia;
    // Follows the focus chain from the last status option to the draw button and keeps just the
    // four widgets of interest, so others in between do not matter.
    for (QWidget *w = f->movimento.optconcluido->nextInFocusChain(); w && w != f->movimento.desenhar;
         w = w->nextInFocusChain()) {
        if (w == destino || w == cbodestino || w == origem || w == cboorigem)
            cadeia << w;
    }
    EXPECT_EQ(cadeia, (QList<QWidget *>{destino, cbodestino, origem, cboorigem}));
}

// Follows the filter window from opening to cancel: what the lists hold, what is enabled, where
// typing is accepted, and what remains when another panel is shown.
TEST_F(Graficos, JanelaDeFiltros)
{
    for (const char *nome : {"Conta A", "Conta B"})
        m.conexao->Execute(u"INSERT INTO banco (banco, saldo, informacoes) VALUES (?, '0,00', ' ')"_s,
                           {QString::fromLatin1(nome)});
    m.conexao->Execute(u"INSERT INTO cliente (nome) VALUES ('Cli 1'), ('Cli 2')"_s);
    // Stored with "Luz" before "Água", so an alphabetical list would show them the other way
    // round.
    m.conexao->Execute(u"INSERT INTO pcontapagar (descricao) VALUES ('Luz'), ('Água')"_s);
    frmconfgrafico *f = filtro("frmconfgrafico/picpagar");
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->pagar.pic->isHidden());
    for (QWidget *w : {f->receber.pic, f->movimento.pic, f->fnvr.pic})
        EXPECT_TRUE(w->isHidden());

    // Lists in database order; account and party combos on their last name, centres on the prompt.
    for (const char *nome : {"cboorigemp", "cboorigemb", "cbodestinob", "cboorigemr", "cbocontadr"}) {
        auto *c = achar<QComboBox>(*f, nome);
        EXPECT_EQ(c->count(), 2) << nome;
        EXPECT_EQ(c->itemText(0), u"Conta A"_s) << nome;
        EXPECT_EQ(c->currentText(), u"Conta B"_s) << nome;
    }
    EXPECT_EQ(achar<QComboBox>(*f, "cboclir")->currentText(), u"Cli 2"_s);
    // The supplier table was emptied in SetUp() and not refilled, so this list has no entry.
    EXPECT_EQ(achar<QComboBox>(*f, "cbofornecedorp")->count(), 0);
    auto *desc = achar<QComboBox>(*f, "cbodescricaop");
    EXPECT_EQ(desc->count(), 2);
    EXPECT_EQ(desc->itemText(1), u"Água"_s);
    // The prompt is text in an editable combo, not an entry, which is why the count is still 2.
    EXPECT_EQ(desc->currentText(), u"Digite a descricão ou selecione plano de conta"_s);
    EXPECT_EQ(achar<QComboBox>(*f, "cbodescricaor")->currentText(),
              u"Digite a descricão ou selecione um plano de conta"_s);

    // Enabled exactly while ticked; unticking keeps the choice.
    auto *chk = achar<QCheckBox>(*f, "chkestatusp");
    auto *frame = achar<QGroupBox>(*f, "frameestatusp");
    EXPECT_FALSE(frame->isEnabled());
    chk->click();
    EXPECT_TRUE(frame->isEnabled());
    // Ticking the filter enables the two options but chooses neither.
    EXPECT_FALSE(f->pagar.optpendente->isChecked());
    EXPECT_FALSE(f->pagar.optconcluido->isChecked());
    f->pagar.optpendente->click();
    chk->click();
    EXPECT_FALSE(frame->isEnabled());
    chk->click();
    EXPECT_TRUE(f->pagar.optpendente->isChecked());
    EXPECT_FALSE(f->pagar.data1->isEnabled());
    f->pagar.chkdata->click();
    EXPECT_TRUE(f->pagar.data1->isEnabled());
    // An enabled date field starts empty, with no date filled in beforehand.
    EXPECT_TRUE(f->pagar.data1->texto().isEmpty());

    // Typing refused in the list-only combos, accepted in the others.
    f->show();
    auto *origem = achar<QComboBox>(*f, "cboorigemp");
    achar<QCheckBox>(*f, "chkorigemp")->click();
    origem->setFocus();
    // A plain QComboBox would search its entries for this letter and move from "Conta B" to "Conta
    // A"; here the choice must not change.
    QTest::keyClick(origem, Qt::Key_C);
    EXPECT_EQ(origem->currentText(), u"Conta B"_s);
    achar<QCheckBox>(*f, "chkdescricaop")->click();
    // Removes the prompt, which would otherwise remain in front of the typed text.
    desc->lineEdit()->clear();
    QTest::keyClicks(desc->lineEdit(), u"Luz"_s);
    EXPECT_EQ(desc->currentText(), u"Luz"_s);

    // A second opener shows only its own panel.
    filtro("frmconfgrafico/picreceber");
    EXPECT_TRUE(f->pagar.pic->isHidden());
    EXPECT_FALSE(f->receber.pic->isHidden());
    EXPECT_TRUE(f->pagar.optpendente->isChecked());  // the same window, its choices kept
    f->receber.cancelar->click();
    teste::processar();
    EXPECT_EQ(ctx.achar<frmconfgrafico>(), nullptr);
}

// Three readings of a missing table: the annual chart, the receipts panel and the expenses against
// receipts panel. Each must report one error, and the filter window must survive the first failure
// so that its other panel can be used.
TEST_F(Graficos, ConsultaQueFalhaEhUmErro)
{
    m.conexao->Execute(u"DROP TABLE receber"_s);
    rodar("graanoreceber");
    frmconfgrafico *f = filtro("frmconfgrafico/picreceber");
    f->receber.desenhar->click();
    f->fnvr.desenhar->click();
    const QStringList t = m.msg.textos();
    ASSERT_EQ(t.size(), 3);
    for (const QString &s : t)
        EXPECT_TRUE(s.startsWith(u"Ocorreu o seguinte erro: "_s)) << s.toStdString();
}

// The bank movements are absent from the list because abrirGraficoBancario() opens them without a
// command.
TEST_F(Graficos, ComandosDisponiveis)
{
    for (const char *nome : {"gradiapagar", "gramespagar", "graanopagar", "gradiareceber", "gramesreceber",
                             "graanoreceber", "frmconfgrafico/picpagar", "frmconfgrafico/picreceber",
                             "frmconfgrafico/picfnvr"})
        EXPECT_TRUE(ctx.servicos.disponivel(QString::fromLatin1(nome))) << nome;
}

} // namespace
