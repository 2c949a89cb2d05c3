/*
 * Checks the window that lists expenses, income and balance per registered account over a year, a
 * month, a day, a date range or all entries. Tests seed a small ledger, choose a period, press the
 * button of that view and compare its list and totals label with exact strings. The four views
 * keep separate results inside one window. Blank dates, an empty account table and a failing query
 * are covered too, where the point is which message appears and what stays on screen.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "accounts/frmrelacaodesluc.h"
#include "foundation/camposregistro.h"
#include "foundation/frmcarregando.h"
#include "mundoextrato.h"
#include "platform/listaview.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

// ctx and msg refer into m, which therefore has to be declared before them. The helpers fill in
// only the fields a test varies and leave the others to the defaults of lancamento.
struct Relacao : ::testing::Test
{
    teste::MundoExtrato m;
    Contexto &ctx = m.amb.ctx;
    teste::InteracaoRoteirizada &msg = m.amb.interacao;

    // Status and due date are parameters because the ledger needs rows that are told apart by
    // them. Designated initialisers must follow the order in which the target struct declares its
    // fields.
    void despesa(const QString &data, const QString &origem, const QString &valor,
                 const QString &estatus = u"Concluído"_s, const QString &vencimento = {})
    {
        m.lancamento({.data = data, .vencimento = vencimento, .estatus = estatus, .origem = origem, .valor = valor});
    }
    void receita(const QString &data, const QString &origem, const QString &valor)
    {
        m.lancamento({.tabela = u"receber"_s, .data = data, .origem = origem, .valor = valor});
    }

    // Two accounts and entries around March 2011 that each period takes or leaves.
    void livro()
    {
        m.conta(u"Banco A"_s);
        m.conta(u"Caixa"_s);
        // Due in 2012 but counted in March 2011: periods go by data, not by vencimento.
        despesa(u"2011/03/15"_s, u"Banco A"_s, u"100,00"_s, u"Concluído"_s, u"2012/01/01"_s);
        // The lower-case origin still counts for Banco A: 100,00 + 0,10 = 100,10.
        despesa(u"2011/03/20"_s, u"banco a"_s, u"0,10"_s);
        despesa(u"2011/07/01"_s, u"Caixa"_s, u"50,00"_s);
        despesa(u"2012/03/15"_s, u"Caixa"_s, u"7,00"_s);
        // This row and the next two must not show up in any view: one is pending, one has no
        // account and one names an account that isn't registered. With them the overall expenses
        // would exceed 162,10.
        despesa(u"2011/03/15"_s, u"Banco A"_s, u"999,00"_s, u"Pendente"_s);
        despesa(u"2011/03/15"_s, u"-"_s, u"33,00"_s);
        despesa(u"2011/03/15"_s, u"Conta Antiga"_s, u"44,00"_s);
        // The reverse of the first row: due in March 2011 but dated 2010, so only the unfiltered
        // view takes it, giving 100,10 + 5,00 = 105,10.
        despesa(u"2010/12/31"_s, u"Banco A"_s, u"5,00"_s, u"Concluído"_s, u"2011/03/15"_s);
        receita(u"2011/03/15"_s, u"Banco A"_s, u"0,20"_s);
        receita(u"2011/12/31"_s, u"CAIXA"_s, u"1.234,56"_s);
        receita(u"2011/07/01"_s, u"Caixa"_s, u"0,005"_s);  // counts as 0,01
    }

    frmrelacaodesluc *janela() { return ctx.mostrar<frmrelacaodesluc>(); }

    // Joins the cells of each row, so that a whole list is compared at once and a failure prints
    // readable rows.
    static QStringList linhas(const ListaView *l)
    {
        QStringList r;
        for (const LinhaLista &linha : l->linhas())
            r << linha.textos.join(u" | "_s);
        return r;
    }
};

TEST_F(Relacao, JanelaAbreComoDeveAbrir)
{
    frmrelacaodesluc *j = janela();
    EXPECT_EQ(j->windowTitle(), u"Relação de lucros x despesas"_s);
    ASSERT_EQ(j->XTab1->count(), 4);
    EXPECT_EQ(j->XTab1->tabText(0), u"Relação Geral"_s);
    EXPECT_EQ(j->XTab1->tabText(2), u"Por mês"_s);
    EXPECT_EQ(j->XTab1->currentIndex(), 3);
    EXPECT_TRUE(j->optgeral->isChecked());
    EXPECT_TRUE(j->optmes[0]->isChecked());
    EXPECT_EQ(j->optmes[11]->text(), u"Dezembro"_s);
    EXPECT_TRUE(j->cbodata1->texto().isEmpty());
    EXPECT_EQ(j->caldia->selectedDate(), QDate(2026, 12, 17));  // today, by the test's clock
    // One item per year from 2000 to 2500, both included, makes 501; the index is the year minus
    // 2000.
    for (QComboBox *c : {j->cboano3, j->cboano4}) {
        EXPECT_EQ(c->count(), 501);
        EXPECT_EQ(c->itemText(0), u"2000"_s);
        EXPECT_EQ(c->itemText(500), u"2500"_s);
        EXPECT_EQ(c->currentText(), u"2026"_s);
        // Typing changes nothing; the list still chooses.
        teste::digitar(c, u"2011"_s);
        QTest::keyClick(c, Qt::Key_Backspace);
        EXPECT_EQ(c->currentText(), u"2026"_s);
        c->setCurrentIndex(500);
        EXPECT_EQ(c->currentText(), u"2500"_s);
    }
    for (QLabel *l : {j->lblgeral, j->lbldia, j->lblmes, j->lblano})
        EXPECT_TRUE(l->text().isEmpty());
    EXPECT_EQ(j->lstano->tituloColuna(3), u"Saldo"_s);
}

TEST_F(Relacao, CincoTiposDePeriodo)
{
    livro();
    frmrelacaodesluc *j = janela();
    // Each lambda runs only when the loop reaches its case, on the same window. The inverted range
    // relies on optentredatas still being checked by the case before it, and the last case on the
    // dates still being filled, so reordering the cases changes what they test.
    const struct Caso
    {
        const char *nome;
        std::function<void()> preparar;
        QPushButton *botao;
        ListaView *lista;
        QLabel *totais;
        QStringList linhas;
        QString textoTotais;
    } casos[] = {
        {"por ano", [j] { j->cboano4->setCurrentIndex(j->cboano4->findText(u"2011"_s)); }, j->cmdveranual, j->lstano,
         j->lblano,
         {u"Banco A | R$ 100,10 | R$ 0,20 | R$ -99,90"_s, u"Caixa | R$ 50,00 | R$ 1.234,57 | R$ 1.184,57"_s},
         u"Total de despesas R$ 150,10 - Total de lucros R$ 1.234,77 - Saldo total R$ 1.084,67"_s},
        {"por mês",
         [j] {
             // Year and month both have to match: the 7,00 of March 2012 stays out, and Caixa is
             // listed with zeros instead of being dropped.
             j->cboano3->setCurrentIndex(j->cboano3->findText(u"2011"_s));
             // The month buttons count from 0, so index 2 is March.
             j->optmes[2]->setChecked(true);
         },
         j->cmdvermensal, j->lstmes, j->lblmes,
         {u"Banco A | R$ 100,10 | R$ 0,20 | R$ -99,90"_s, u"Caixa | R$ 0,00 | R$ 0,00 | R$ 0,00"_s},
         u"Total de despesas R$ 100,10 - Total de lucros R$ 0,20 - Saldo total R$ -99,90"_s},
        {"por dia", [j] { j->caldia->setSelectedDate(QDate(2011, 3, 15)); }, j->cmdverdiario, j->lstdia, j->lbldia,
         {u"Banco A | R$ 100,00 | R$ 0,20 | R$ -99,80"_s, u"Caixa | R$ 0,00 | R$ 0,00 | R$ 0,00"_s},
         u"Total de despesas R$ 100,00 - Total de lucros R$ 0,20 - Saldo total R$ -99,80"_s},
        {"entre datas, pontas incluídas",
         [j] {
             j->optentredatas->setChecked(true);
             // Both limits fall exactly on entries: the 0,10 of 20 March, and the 50,00 and 0,005
             // of 1 July. The half cent counts as 0,01, so the balance is 0,01 - 50,10 = -50,09.
             j->cbodata1->setData(QDate(2011, 3, 20));
             j->cbodata2->setData(QDate(2011, 7, 1));
         },
         j->cmdvergeral, j->lstgeral, j->lblgeral,
         {u"Banco A | R$ 0,10 | R$ 0,00 | R$ -0,10"_s, u"Caixa | R$ 50,00 | R$ 0,01 | R$ -49,99"_s},
         u"Total de despesas R$ 50,10 - Total de lucros R$ 0,01 - Saldo total R$ -50,09"_s},
        {"entre datas invertidas", [j] { j->cbodata1->setData(QDate(2011, 12, 31)); j->cbodata2->setData(QDate(2011, 1, 1)); },
         j->cmdvergeral, j->lstgeral, j->lblgeral,
         {u"Banco A | R$ 0,00 | R$ 0,00 | R$ 0,00"_s, u"Caixa | R$ 0,00 | R$ 0,00 | R$ 0,00"_s},
         u"Total de despesas R$ 0,00 - Total de lucros R$ 0,00 - Saldo total R$ 0,00"_s},
        {"geral, datas preenchidas ignoradas", [j] { j->optgeral->setChecked(true); }, j->cmdvergeral, j->lstgeral,
         j->lblgeral,
         {u"Banco A | R$ 105,10 | R$ 0,20 | R$ -104,90"_s, u"Caixa | R$ 57,00 | R$ 1.234,57 | R$ 1.177,57"_s},
         u"Total de despesas R$ 162,10 - Total de lucros R$ 1.234,77 - Saldo total R$ 1.072,67"_s},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        c.botao->click();
        teste::processar();
        // No case may show a message, not even the inverted range, which matches no entry and
        // lists both accounts with zeros.
        EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
        EXPECT_EQ(linhas(c.lista), c.linhas);
        EXPECT_EQ(c.totais->text(), c.textoTotais);
        EXPECT_EQ(c.lista->linhaSelecionada(), c.lista->numLinhas() - 1);
        // frmcarregando may not stay open once the result is shown.
        EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
    }
    // Each view keeps its own result.
    EXPECT_EQ(j->lblano->text(), casos[0].textoTotais);
    EXPECT_EQ(j->lblmes->text(), casos[1].textoTotais);
    EXPECT_EQ(linhas(j->lstano), casos[0].linhas);
}

TEST_F(Relacao, RotuloDeTotaisComSaldoNegativo)
{
    m.conta(u"A"_s);
    m.conta(u"B"_s);
    despesa(u"2026/05/10"_s, u"A"_s, u"100,00"_s);
    despesa(u"2026/06/10"_s, u"B"_s, u"50,00"_s);
    frmrelacaodesluc *j = janela();
    // No year is chosen here, so this relies on 2026 being preselected from the test's clock.
    j->cmdveranual->click();
    EXPECT_EQ(linhas(j->lstano), (QStringList{u"A | R$ 100,00 | R$ 0,00 | R$ -100,00"_s, u"B | R$ 50,00 | R$ 0,00 | R$ -50,00"_s}));
    // Both balances are negative, so the total is -100,00 - 50,00 = -150,00, with the sign after
    // R$.
    EXPECT_EQ(j->lblano->text(), u"Total de despesas R$ 150,00 - Total de lucros R$ 0,00 - Saldo total R$ -150,00"_s);
}

TEST_F(Relacao, MensagensDeDatasEmBrancoESemBancos)
{
    frmrelacaodesluc *j = janela();
    j->cmdveranual->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, u"Não há nenhum banco cadastrado!"_s);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Erro"_s);
    EXPECT_EQ(msg.vistas()[0].icone, Icone::Exclamacao);
    // Without accounts the label has to stay blank rather than show totals of zero.
    EXPECT_TRUE(j->lblano->text().isEmpty());

    m.conta(u"A"_s);
    // Gives the view a valid result first, so that the loop can show that a refused period leaves
    // it untouched.
    j->cmdvergeral->click();
    ASSERT_EQ(j->lstgeral->numLinhas(), 1);
    const QString antes = j->lblgeral->text();
    // A default QDate is null and leaves its selector without a date. All three combinations must
    // give the same single message.
    const struct { const char *nome; QDate inicio, fim; } casos[] = {
        {"sem as duas", {}, {}}, {"sem a inicial", {}, {2026, 1, 1}}, {"sem a final", {2026, 1, 1}, {}}};
    j->optentredatas->setChecked(true);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        msg.limpar();
        j->cbodata1->setData(c.inicio);
        j->cbodata2->setData(c.fim);
        j->cmdvergeral->click();
        ASSERT_EQ(msg.vistas().size(), 1);
        EXPECT_EQ(msg.vistas()[0].texto, u"As data inicial e a data final devem ser preenchidas!"_s);
        EXPECT_EQ(msg.vistas()[0].titulo, u"Erro"_s);
        EXPECT_EQ(msg.vistas()[0].icone, Icone::Exclamacao);
        EXPECT_EQ(j->lstgeral->numLinhas(), 1);
        EXPECT_EQ(j->lblgeral->text(), antes);
    }
}

TEST_F(Relacao, FalhaEhAvisadaEOResultadoAnteriorFica)
{
    livro();
    frmrelacaodesluc *j = janela();
    j->cmdvergeral->click();
    const QStringList antes = linhas(j->lstgeral);
    const QString totais = j->lblgeral->text();
    // Dropped only after a good run, so there is an earlier result that the failure could damage.
    teste::conexaoPropria(m.amb)->Execute(u"DROP TABLE receber"_s);
    j->cmdvergeral->click();
    teste::processar();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
    // On failure this window keeps its earlier rows and totals, whereas the statistics window
    // clears its own. The message is what tells the user that the figures weren't renewed.
    EXPECT_EQ(linhas(j->lstgeral), antes);
    EXPECT_EQ(j->lblgeral->text(), totais);
    // The error path has to close frmcarregando as well, not just the successful one.
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
}

TEST_F(Relacao, FuncionaLogoDepoisDeRemoverUmLancamento)
{
    livro();
    frmrelacaodesluc *j = janela();
    // Called with the window already open and before its first query, so the window can't rely on
    // the state it found when it was shown.
    m.fecharComoARemocao();
    j->cmdvergeral->click();
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    EXPECT_EQ(j->lstgeral->numLinhas(), 2);
    // Same totals as the unfiltered case: expenses 105,10 + 57,00 = 162,10 and income 0,20 +
    // 1.234,57 = 1.234,77, which leaves 1.072,67.
    EXPECT_EQ(j->lblgeral->text(), u"Total de despesas R$ 162,10 - Total de lucros R$ 1.234,77 - Saldo total R$ 1.072,67"_s);
}

} // namespace
