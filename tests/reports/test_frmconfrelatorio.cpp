/*
 * Drives the report settings dialog from its opening command to the finished report, on both sides
 * of the accounts. A typical test writes rows, opens the panel of its side, sets filters or an
 * order, clicks cmdnatela and reads the list of the report window. One test skips the windows and
 * passes filters directly to consultarRelatorio, checking combinations against rows chosen in
 * plain C++. The others cover messages, a closed connection, totals, column widths, printing and
 * text export. A report that opens closes the dialog, so tests that run several reports open it
 * again each time.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <bit>
#include <functional>

#include "core/cp1252.h"
#include "foundation/camposregistro.h"
#include "foundation/frmcarregando.h"
#include "mundorelatorios.h"
#include "reports/comandosrelatorios.h"
#include "reports/frmconfrelatorio.h"
#include "reports/relatoriocontas.h"
#include "support/golden.h"

using namespace finvora;
using namespace Qt::StringLiterals;
using Entrada = teste::MundoRelatorios::Entrada;

namespace {

// Used as an entry's additional information, to make the last column need more than its design
// width.
const QString NotaLonga = QStringLiteral("Uma nota comprida, bem mais larga do que a coluna do desenho");

// Runs each TEST_P once per side. The helpers turn the parameter into the table, command, panel
// and list of that side, so a test body is written once.
class Relatorio : public ::testing::TestWithParam<Lado>
{
protected:
    // abrir() works through the service commands, so they have to be registered before any test
    // body runs.
    void SetUp() override { registrarRelatorios(ctx); }

    Lado lado() const { return GetParam(); }
    bool pagar() const { return lado() == Lado::Pagar; }
    const char *tabelaParte() const { return pagar() ? "fornecedor" : "cliente"; }
    static QString comando(Lado l)
    {
        return l == Lado::Pagar ? u"frmconfrelatorio/picpagar"_s : u"frmconfrelatorio/picreceber"_s;
    }

    frmconfrelatorio *abrir(Lado l)
    {
        // An EXPECT is used because the ASSERT macros return without a value and so cannot stand
        // in a function that returns a pointer.
        EXPECT_TRUE(ctx.servicos.executar(comando(l)));
        return ctx.achar<frmconfrelatorio>();
    }
    PainelRelatorio *painel() { return abrir(lado())->painel(lado()); }
    qint64 entrada(const Entrada &e) { return m.lancamento(lado(), e); }
    ListaView *lista() { return pagar() ? m.relatorio()->lstpagar : m.relatorio()->lstreceber; }
    // Column 1 is the description. Without a report window the result is an empty list, so a test
    // that expected rows fails on the comparison instead of following a null pointer. The report's
    // texts after the first column end in a space, hence expectations such as "B ".
    QStringList descricoes() { return m.relatorio() ? teste::MundoRelatorios::coluna(lista(), 1) : QStringList(); }

    teste::MundoRelatorios m;
    // These references point into m, so m has to be declared first.
    Contexto &ctx = m.amb.ctx;
    teste::InteracaoRoteirizada &msg = m.amb.interacao;
};

// The generator gives readable suffixes, Pagar and Receber, in place of parameter indexes.
INSTANTIATE_TEST_SUITE_P(Lados, Relatorio, ::testing::Values(Lado::Pagar, Lado::Receber),
                         [](const auto &i) { return i.param == Lado::Pagar ? "Pagar" : "Receber"; });

TEST_P(Relatorio, JanelaAbreNoPainelPedidoComOsEstadosIniciais)
{
    frmconfrelatorio *j = abrir(lado());
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), u"Configurar relatório"_s);
    PainelRelatorio *p = j->painel(lado());
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(j->painel(oposto(lado()))->isVisible());
    const QString s = pagar() ? u"p"_s : u"r"_s;
    EXPECT_EQ(p->objectName(), pagar() ? u"picpagar"_s : u"picreceber"_s);
    EXPECT_EQ(p->chkdata->objectName(), u"chkdata"_s + s);
    EXPECT_EQ(p->cboparte->objectName(), pagar() ? u"cbofornecedorp"_s : u"cboclir"_s);
    EXPECT_EQ(p->cmdnatela->objectName(), u"cmdnatela"_s + s);
    EXPECT_NE(p->findChild<QLabel *>(), nullptr);
    QStringList rotulos;
    for (QLabel *l : p->findChildren<QLabel *>())
        rotulos << l->text();
    EXPECT_TRUE(rotulos.contains(pagar() ? u"Relatório de Contas a pagar"_s : u"Relatório de Contas a receber"_s));
    EXPECT_TRUE(rotulos.contains(u"Mostrar apenas dados entre:"_s));
    EXPECT_TRUE(rotulos.contains(u"Baseado em:"_s));
    EXPECT_EQ(p->chkparte->text(), pagar() ? u"Filtrar dados por fornecedor"_s : u"Filtrar dados por Cliente"_s);
    EXPECT_EQ(p->chkdescricao->text(), u"Filtrar dados por descrição / Plano de contas"_s);
    EXPECT_EQ(p->optordem[4]->text(), pagar() ? u"Fornecedor"_s : u"Cliente"_s);
    EXPECT_EQ(p->optordem[0]->text(), u"Data (padrão)"_s);
    for (QCheckBox *c : {p->chkdata, p->chkestatus, p->chkparte, p->chkorigem, p->chkdescricao})
        EXPECT_FALSE(c->isChecked());
    // With no filter ticked, the inputs that belong to the filters start disabled.
    for (QWidget *w : std::initializer_list<QWidget *>{p->cbodata1, p->cbodata2, p->frameestatus, p->optpendente,
                                                       p->optconcluido, p->cboparte, p->cboorigem, p->cbodescricao})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(p->optdatacad->isChecked());
    // Concluído is preselected although its frame is disabled, so ticking chkestatus alone already
    // filters by Concluído. Later tests depend on this.
    EXPECT_TRUE(p->optconcluido->isChecked());
    EXPECT_TRUE(p->optordem[0]->isChecked());
    EXPECT_TRUE(p->optasc->isChecked());
    EXPECT_TRUE(p->cbodata1->texto().isEmpty());
    EXPECT_EQ(p->cbodescricao->currentText(), u"Digite a descricão ou selecione um plano de conta"_s);
    EXPECT_TRUE(p->cmdnatela->isEnabled());
    EXPECT_EQ(p->cmdcancelar->text(), u"Cancelar"_s);
}

TEST_P(Relatorio, EscolhasMostramONomeDaUltimaLinhaDaTabela)
{
    // Covers an empty table, a single row, and enough rows to tell the last one from the first.
    for (int n : {0, 1, 3}) {
        SCOPED_TRACE(n);
        // Names from the previous round would otherwise add to this round's counts.
        m.conexao->Execute(u"DELETE FROM fornecedor"_s);
        m.conexao->Execute(u"DELETE FROM cliente"_s);
        m.conexao->Execute(u"DELETE FROM banco"_s);
        m.conexao->Execute(pagar() ? u"DELETE FROM pcontapagar"_s : u"DELETE FROM pcontareceber"_s);
        QStringList nomes;
        for (int i = 0; i < n; ++i) {
            // The names are not in alphabetical order. With three of them the choice must show
            // Márcio, the last recorded, whereas a sorted list would end in Zélia.
            nomes << QStringList{u"Zélia"_s, u"Ana"_s, u"Márcio"_s}[i];
            m.nome(tabelaParte(), "nome", nomes.last());
            m.nome("banco", "banco", u"Conta "_s + nomes.last());
            m.nome(pagar() ? "pcontapagar" : "pcontareceber", "descricao", u"Centro "_s + nomes.last());
        }
        PainelRelatorio *p = painel();
        QStringList itens;
        for (int i = 0; i < p->cboparte->count(); ++i)
            itens << p->cboparte->itemText(i);
        EXPECT_EQ(itens, nomes);
        EXPECT_EQ(p->cboparte->currentText(), n ? nomes.last() : QString());
        EXPECT_EQ(p->cboorigem->count(), n);
        EXPECT_EQ(p->cboorigem->currentText(), n ? u"Conta "_s + nomes.last() : QString());
        EXPECT_EQ(p->cbodescricao->count(), n);
        // The description box keeps its hint text however many centres were loaded, unlike the
        // other two choices, which select the last name.
        EXPECT_EQ(p->cbodescricao->currentText(), frmconfrelatorio::textoDescricaoPadrao());
        // The next round needs a new dialog that loads its own rows.
        ctx.janelas.descarregar(ctx.achar<frmconfrelatorio>());
        teste::processar();
    }
}

TEST_P(Relatorio, MarcarHabilitaEDesmarcarConservaOsValores)
{
    m.nome(tabelaParte(), "nome", u"Um"_s);
    m.nome(tabelaParte(), "nome", u"Dois"_s);
    PainelRelatorio *p = painel();
    // Pairs each tick box with the inputs it controls, so the same table serves the enabling pass
    // and the disabling pass.
    const struct
    {
        QCheckBox *caixa;
        std::vector<QWidget *> entradas;
    } casos[] = {
        {p->chkdata, {p->cbodata1, p->cbodata2}},
        {p->chkestatus, {p->frameestatus, p->optpendente, p->optconcluido}},
        {p->chkparte, {p->cboparte}},
        {p->chkorigem, {p->cboorigem}},
        {p->chkdescricao, {p->cbodescricao}},
    };
    for (const auto &c : casos) {
        // click() toggles the box, so this pass ticks each one and the second pass unticks it.
        c.caixa->click();
        for (QWidget *w : c.entradas)
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
    // These values differ from the initial ones: the date was empty, Concluído was selected and
    // the party showed "Dois", the last row. A reset on unticking would therefore be noticed.
    p->cbodata1->setData(QDate(2024, 3, 1));
    p->optpendente->setChecked(true);
    p->cboparte->setCurrentIndex(0);
    p->cbodescricao->setEditText(u"luz"_s);
    for (const auto &c : casos) {
        c.caixa->click();
        for (QWidget *w : c.entradas)
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    EXPECT_EQ(p->cbodata1->texto(), u"01/03/2024"_s);
    EXPECT_TRUE(p->optpendente->isChecked());
    EXPECT_EQ(p->cboparte->currentText(), u"Um"_s);
    EXPECT_EQ(p->cbodescricao->currentText(), u"luz"_s);
}

TEST_P(Relatorio, EscolhasRecusamDigitacaoADescricaoAceita)
{
    m.nome(tabelaParte(), "nome", u"Zé"_s);
    m.nome("banco", "banco", u"Caixa"_s);
    PainelRelatorio *p = painel();
    // The boxes must be enabled first, or the keys would be refused merely because the inputs are
    // disabled.
    for (QCheckBox *c : {p->chkparte, p->chkorigem, p->chkdescricao})
        c->setChecked(true);
    for (QComboBox *c : {p->cboparte, p->cboorigem}) {
        const QString antes = c->currentText();
        c->setFocus();
        teste::digitar(c, u"Ana"_s);
        // Backspace checks that the shown name cannot be erased either, not just that letters are
        // ignored.
        QTest::keyClick(c, Qt::Key_Backspace);
        EXPECT_EQ(c->currentText(), antes);
    }
    // Without this the typed text would be mixed with the hint text the box starts with.
    p->cbodescricao->lineEdit()->clear();
    teste::digitar(p->cbodescricao->lineEdit(), u"%água%"_s);
    EXPECT_EQ(p->cbodescricao->currentText(), u"%água%"_s);
}

// Opens one side and then the other without closing the dialog in between, so it needs both sides
// and takes no parameter.
TEST(RelatorioPaineis, ReceberComAJanelaAbertaMostraSoOPainelDeReceber)
{
    teste::MundoRelatorios m;
    registrarRelatorios(m.amb.ctx);
    m.amb.ctx.servicos.executar(u"frmconfrelatorio/picpagar"_s);
    m.amb.ctx.servicos.executar(u"frmconfrelatorio/picreceber"_s);
    frmconfrelatorio *j = m.amb.ctx.achar<frmconfrelatorio>();
    ASSERT_NE(j, nullptr);
    EXPECT_TRUE(j->picreceber->isVisible());
    EXPECT_FALSE(j->picpagar->isVisible());
}

TEST_P(Relatorio, CarregaAsListasDepoisDeUmaRemocaoFecharAConexao)
{
    m.nome(tabelaParte(), "nome", u"Ana"_s);
    m.nome(pagar() ? "pcontapagar" : "pcontareceber", "descricao", u"Luz"_s);
    // The names are written first because the connection is closed from here on; the dialog has to
    // load its lists in spite of that.
    m.fecharComoARemocao();
    PainelRelatorio *p = painel();
    EXPECT_EQ(p->cboparte->currentText(), u"Ana"_s);
    EXPECT_EQ(p->cbodescricao->count(), 1);
}

// Entry and due dates around March 2024; each row's description names it.
TEST_P(Relatorio, IntervaloInclusivoNaColunaEscolhida)
{
    // Entry and due dates are arranged so that the two columns never agree: for March, the entry
    // dates select B and C while the due dates select A and D. B and C sit exactly on the first
    // and last day, as do A and D by due date, so leaving out either limit loses a row.
    entrada({.data = u"2024/02/29"_s, .vencimento = u"2024/03/01"_s, .descricao = u"A"_s});
    entrada({.data = u"2024/03/01"_s, .vencimento = u"2024/04/01"_s, .descricao = u"B"_s});
    entrada({.data = u"2024/03/31"_s, .vencimento = u"2024/02/29"_s, .descricao = u"C"_s});
    entrada({.data = u"2024/04/01"_s, .vencimento = u"2024/03/31"_s, .descricao = u"D"_s});
    const struct
    {
        bool vencimento;
        QDate de, ate;
        QStringList linhas;
        // The period is the difference between the dates, not the number of days covered: 01/03 to
        // 31/03 gives 30, and a single day gives 0.
        QString subtitulo;
    } casos[] = {
        {false, {2024, 3, 1}, {2024, 3, 31}, {u"B "_s, u"C "_s},
         u"Relatório gerado entre as datas de 01/03/2024 e 31/03/2024 - Período de 30 dias."_s},
        {true, {2024, 3, 1}, {2024, 3, 31}, {u"A "_s, u"D "_s},
         u"Relatório gerado entre os vencimentos de 01/03/2024 e 31/03/2024 - Período de 30 dias."_s},
        {false, {2024, 2, 29}, {2024, 2, 29}, {u"A "_s},
         u"Relatório gerado entre as datas de 29/02/2024 e 29/02/2024 - Período de 0 dias."_s},
        {true, {2024, 4, 1}, {2024, 4, 1}, {u"B "_s},
         u"Relatório gerado entre os vencimentos de 01/04/2024 e 01/04/2024 - Período de 0 dias."_s},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.subtitulo.toStdString());
        PainelRelatorio *p = painel();
        p->chkdata->setChecked(true);
        p->cbodata1->setData(c.de);
        p->cbodata2->setData(c.ate);
        (c.vencimento ? p->optvenccad : p->optdatacad)->setChecked(true);
        p->cmdnatela->click();
        teste::processar();
        EXPECT_EQ(descricoes(), c.linhas);
        EXPECT_EQ(m.relatorio()->lblsubtitulo->text(), c.subtitulo);
        // Only the start of the summary is compared: the row count and the two limits. The totals
        // after the line break have their own test.
        EXPECT_TRUE(m.relatorio()->lblgeral->text().startsWith(
            u"Total de cadastros no período: %1 (entre %2 e %3)\r\n"_s.arg(c.linhas.size())
                .arg(c.de.toString(u"dd/MM/yyyy"_s), c.ate.toString(u"dd/MM/yyyy"_s))));
    }
}

TEST_P(Relatorio, FiltrosPorIgualdadeEDescricaoComoPadrao)
{
    // Read as a pattern, "a_b%" would also match "axb". Both names are recorded so that the party
    // filter has to show it compares by equality.
    m.nome(tabelaParte(), "nome", u"axb"_s);
    m.nome(tabelaParte(), "nome", u"a_b%"_s);
    m.nome("banco", "banco", u"Caixa"_s);
    m.nome("banco", "banco", u"Banco"_s);
    // Letter case varies on purpose, including the accented Í of CONCLUÍDO, since the filters must
    // ignore it. "Caixa 2" and "luzes" are there to be refused when the whole text has to match.
    entrada({.estatus = u"CONCLUÍDO"_s, .descricao = u"Conta de LUZ"_s, .parte = u"a_b%"_s, .origem = u"Banco"_s});
    entrada({.estatus = u"Pendente"_s, .descricao = u"luz"_s, .parte = u"axb"_s, .origem = u"Caixa"_s});
    entrada({.estatus = u"Concluído"_s, .descricao = u"LUZ"_s, .parte = u"axb"_s, .origem = u"caixa"_s});
    entrada({.estatus = u"pendente"_s, .descricao = u"luzes"_s, .parte = u"AXB"_s, .origem = u"Caixa 2"_s});
    // Rows whose filtered columns hold nothing never show.
    entrada({.descricao = QVariant()});
    entrada({.estatus = QVariant(), .descricao = u"sem estatus"_s});
    entrada({.descricao = u"sem parte"_s, .parte = QVariant()});
    entrada({.descricao = u"sem conta"_s, .origem = QVariant()});
    m.nome(pagar() ? "pcontapagar" : "pcontareceber", "descricao", u"luz"_s);
    m.nome(pagar() ? "pcontapagar" : "pcontareceber", "descricao", u"l_z"_s);
    // This estatus is neither Pendente nor Concluído, so the row appears without a status filter
    // and in neither of the status cases.
    entrada({.estatus = u"Outro"_s, .descricao = u"l_z"_s, .parte = u"zzz"_s, .origem = u"zzz"_s});

    const struct
    {
        const char *nome;
        // Each function only switches filters on and never off, so every case must start from a
        // dialog without filters.
        std::function<void(PainelRelatorio *)> filtrar;
        QStringList linhas;
    } casos[] = {
        {"nenhum", [](PainelRelatorio *) {}, {u"Conta de LUZ "_s, u"luz "_s, u"LUZ "_s, u"luzes "_s, u"l_z "_s}},
        {"concluído",
         [](PainelRelatorio *p) { p->chkestatus->setChecked(true); },
         {u"Conta de LUZ "_s, u"LUZ "_s}},
        {"pendente",
         [](PainelRelatorio *p) {
             p->chkestatus->setChecked(true);
             p->optpendente->setChecked(true);
         },
         {u"luz "_s, u"luzes "_s}},
        {"parte com curingas",
         [](PainelRelatorio *p) {
             p->chkparte->setChecked(true);
             // Index 1 is "a_b%", the second name recorded; index 0 in the next case is "axb",
             // which also finds "AXB".
             p->cboparte->setCurrentIndex(1);
         },
         {u"Conta de LUZ "_s}},
        {"parte sem caixa",
         [](PainelRelatorio *p) {
             p->chkparte->setChecked(true);
             p->cboparte->setCurrentIndex(0);
         },
         {u"luz "_s, u"LUZ "_s, u"luzes "_s}},
        {"conta",
         [](PainelRelatorio *p) {
             p->chkorigem->setChecked(true);
             p->cboorigem->setCurrentIndex(0);
         },
         {u"luz "_s, u"LUZ "_s}},
        {"descrição com curingas",
         [](PainelRelatorio *p) {
             p->chkdescricao->setChecked(true);
             p->cbodescricao->setEditText(u"%luz%"_s);
         },
         {u"Conta de LUZ "_s, u"luz "_s, u"LUZ "_s, u"luzes "_s}},
        {"descrição inteira",
         [](PainelRelatorio *p) {
             p->chkdescricao->setChecked(true);
             // Without a wildcard the pattern has to cover the whole description, so "luzes" and
             // "Conta de LUZ" drop out.
             p->cbodescricao->setEditText(u"luz"_s);
         },
         {u"luz "_s, u"LUZ "_s}},
        // A centre picked from the list is that centre: its "_" is no wildcard.
        {"centro da lista",
         [](PainelRelatorio *p) {
             p->chkdescricao->setChecked(true);
             // Selecting by index is what makes this a pick from the list. The same text used as a
             // pattern would bring in "luz" and "LUZ" too.
             p->cbodescricao->setCurrentIndex(p->cbodescricao->findText(u"l_z"_s));
         },
         {u"l_z "_s}},
        {"curinga digitado",
         [](PainelRelatorio *p) {
             p->chkdescricao->setChecked(true);
             // "Conta de LUZ" is left out because the pattern is anchored at the start.
             p->cbodescricao->setEditText(u"l%"_s);
         },
         {u"luz "_s, u"LUZ "_s, u"luzes "_s, u"l_z "_s}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        PainelRelatorio *p = painel();
        c.filtrar(p);
        p->cmdnatela->click();
        teste::processar();
        EXPECT_EQ(descricoes(), c.linhas);
        // A successful report has already closed the dialog. If it is still there, it is unloaded
        // so its filters do not leak into the next case.
        if (frmconfrelatorio *j = ctx.achar<frmconfrelatorio>())
            ctx.janelas.descarregar(j);
        teste::processar();
    }
}

TEST_P(Relatorio, CadaCombinacaoDeFiltrosDaAsLinhasQueAtendemATodos)
{
    // Rows with every combination of the filters' values; each combination of filters is
    // checked against the rows picked here by the same rules.
    struct Linha
    {
        int dia;
        QString estatus, parte, origem, descricao;
    };
    const QStringList estatus{u"Pendente"_s, u"Concluído"_s};
    const QStringList partes{u"Ana"_s, u"Bia"_s, u"Cris"_s};
    const QStringList contas{u"Caixa"_s, u"Banco"_s, u"Cofre"_s, u"Carteira"_s, u"Poupança"_s};
    std::vector<Linha> linhas;
    for (int i = 0; i < 120; ++i) {
        // The indexes advance at different rates, so the first 60 rows hold each combination of 2
        // statuses, 3 parties, 5 accounts and 2 descriptions once. Row 17, for example, is day 3
        // (119 % 9 = 2, plus 1), Concluído, Cris, Cofre, "Aluguel 17".
        const Linha l{1 + (i * 7) % 9, estatus[i % 2], partes[(i / 2) % 3], contas[(i / 6) % 5],
                      ((i / 30) % 2 ? u"Conta de luz "_s : u"Aluguel "_s) + QString::number(i)};
        const QString dia = u"2024/03/%1"_s.arg(l.dia, 2, 10, QLatin1Char('0'));
        // Both dates are the same day, so the expected rows do not depend on which date column is
        // filtered. The document number carries the row index, by which results are matched later.
        entrada({.data = dia, .vencimento = dia, .estatus = l.estatus, .descricao = l.descricao, .parte = l.parte,
                 .origem = l.origem, .documento = QString::number(i)});
        linhas.push_back(l);
    }
    // Each bit switches one filter on: 1 dates, 2 status, 4 party, 8 account, 16 description. Mask
    // 0, with no filter, is left out.
    for (int mascara = 1; mascara < 32; ++mascara) {
        FiltroRelatorio f;
        f.lado = lado();
        // The date column follows the description bit instead of having its own, which exercises
        // both columns without doubling the masks.
        f.porVencimento = mascara & 16;
        if (mascara & 1)
            f.datas = std::pair{QDate(2024, 3, 3), QDate(2024, 3, 7)};
        if (mascara & 2)
            f.estatus = u"Concluído"_s;
        if (mascara & 4)
            f.parte = u"Bia"_s;
        if (mascara & 8)
            f.origem = u"Banco"_s;
        if (mascara & 16)
            f.descricao = u"%luz%"_s;
        QStringList esperados;
        for (size_t i = 0; i < linhas.size(); ++i) {
            const Linha &l = linhas[i];
            // An absent filter accepts any row. With mask 31 only row 39 remains: row 99 has the
            // same status, party, account and kind of description, but falls on day 1, outside 3
            // to 7.
            if ((!f.datas || (l.dia >= 3 && l.dia <= 7)) && (!f.estatus || l.estatus == *f.estatus)
                && (!f.parte || l.parte == *f.parte) && (!f.origem || l.origem == *f.origem)
                && (!f.descricao || l.descricao.contains(u"luz"_s)))
                esperados << QString::number(i);
        }
        const RelatorioContas r = consultarRelatorio(m.conexao, f);
        QStringList obtidos;
        QByteArrayView campos[10];
        for (int i = 0; i < r.numLinhas(); ++i) {
            r.linhas->campos(i, campos);
            // The views do not own their bytes, so the text is copied into a QString before the
            // next row is read.
            obtidos << QString::fromUtf8(campos[2]);  // documento
        }
        // Compared as numbers, since as text "10" would come before "9" and not match the expected
        // order.
        std::sort(obtidos.begin(), obtidos.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        EXPECT_EQ(obtidos, esperados) << "filtros " << mascara;
        // Two empty lists would compare equal and prove nothing. Each pair of filters is therefore
        // required to find something; larger combinations are allowed to be empty.
        if (std::popcount(unsigned(mascara)) == 2) {
            EXPECT_FALSE(esperados.isEmpty()) << "filtros " << mascara;  // every pair finds rows
        }
    }
}

TEST_P(Relatorio, UmaDataSoMostraSoAMensagem)
{
    // A row exists, so the missing report can only come from the incomplete range and not from an
    // empty result.
    entrada({});
    PainelRelatorio *p = painel();
    p->chkdata->setChecked(true);
    p->cbodata2->setData(QDate(2024, 3, 5));
    p->cmdnatela->click();
    EXPECT_EQ(msg.textos(), QStringList{u"Selecione as que deseja filtrar(data de inicio e data final)."_s});
    EXPECT_EQ(msg.vistas().constLast().titulo, u"Erro"_s);
    EXPECT_EQ(msg.vistas().constLast().icone, Icone::Exclamacao);
    EXPECT_EQ(m.relatorio(), nullptr);
    EXPECT_TRUE(p->isVisible());
}

TEST_P(Relatorio, SemLinhasOuComErroAJanelaNaoAbreEODialogoFica)
{
    entrada({.estatus = u"Pendente"_s});
    PainelRelatorio *p = painel();
    // The only row is Pendente and the preselected status is Concluído, so the query succeeds with
    // no rows.
    p->chkestatus->setChecked(true);  // "Apenas Concluído"
    p->cmdnatela->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, u"A pesquisa não retornou resultados"_s);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Info"_s);
    EXPECT_EQ(msg.vistas()[0].icone, Icone::Informacao);
    EXPECT_EQ(m.relatorio(), nullptr);

    // Clears the earlier message so that the next one is again at index 0 and the count is 1.
    msg.limpar();
    // Dropping the table while the dialog is open makes the second click fail inside the query.
    m.conexao->Execute(u"DROP TABLE "_s + perfil(lado()).tabelaTexto());
    p->cmdnatela->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s)) << msg.vistas()[0].texto.toStdString();
    EXPECT_EQ(msg.vistas()[0].titulo, u"Erro"_s);
    EXPECT_EQ(m.relatorio(), nullptr);
    EXPECT_TRUE(p->isVisible());
    // The progress window must not be left behind when the query fails.
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
}

TEST_P(Relatorio, UmaRemocaoComODialogoAbertoNaoImpedeORelatorio)
{
    entrada({});
    PainelRelatorio *p = painel();
    // Here the lists are already loaded when the connection closes, so it is the report query that
    // must cope, not the opening of the dialog.
    m.fecharComoARemocao();
    p->cmdnatela->click();
    teste::processar();
    EXPECT_EQ(descricoes(), QStringList{u"Teste "_s});
    EXPECT_EQ(ctx.achar<frmconfrelatorio>(), nullptr);
}

TEST_P(Relatorio, LinhasTotaisEFraseSemData)
{
    // The four amounts give 10,00 + 5,50 + 2,25 = 17,75: "abc" counts as zero and the "$" amount
    // is added without conversion. Only the exact text "Pendente" goes to the pending total; the
    // lowercase one falls in the other, 5,50 + 2,25 = 7,75.
    entrada({.estatus = u"Pendente"_s, .valor = u"10,00"_s});
    entrada({.estatus = u"Concluído"_s, .valor = u"5,50"_s, .moeda = u"$"_s});
    entrada({.estatus = u"pendente"_s, .valor = u"2,25"_s});
    entrada({.estatus = u"Concluído"_s, .valor = u"abc"_s, .informacoes = NotaLonga});
    bool progresso = false;
    // The progress window is gone by the time the report can be inspected, so its creation has to
    // be caught by the signal.
    QObject::connect(&ctx.janelas, &Janelas::criada, [&](QWidget *, const QByteArray &nome) {
        progresso = progresso || nome.endsWith("frmcarregando");
    });
    // Opens the report window beforehand under another title, to check that the new report sets
    // its own.
    ctx.mostrar<frmrelatorio>()->setWindowTitle(u"Relatório de movimento do dia (despesas)"_s);
    painel()->cmdnatela->click();
    teste::processar();
    frmrelatorio *r = m.relatorio();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(progresso);
    EXPECT_EQ(r->windowTitle(), u"Relatório"_s);
    EXPECT_EQ(r->lbltipo->text(), pagar() ? u"CONTAS A PAGAR"_s : u"CONTAS A RECEBER"_s);
    EXPECT_EQ(r->lblsubtitulo->text(), QString(22, u' ') + u"Obs. Este relatório não foi filtrado por data."_s);
    // Without a date filter the limits are empty, which leaves "entre  e " with nothing between
    // the words.
    EXPECT_EQ(r->lblgeral->text(),
              pagar() ? u"Total de cadastros no período: 4 (entre  e )\r\nTotal de despesas: R$ 17,75 - Total pago: "
                        u"R$ 7,75 - Total pendente: R$ 10,00"_s
                      : u"Total de cadastros no período: 4 (entre  e )\r\nTotal de receitas: R$ 17,75 - Total "
                        u"recebido: R$ 7,75 - Total pendente: R$ 10,00"_s);
    // Each text after the date ends in a space. The currency comes from the row itself, and an
    // amount that is not a number is shown as recorded.
    EXPECT_EQ(teste::MundoRelatorios::linhas(lista()),
              (QStringList{u"05/03/2024|Teste |1 |Parte |10/03/2024 |R$ 10,00 |Pendente |Caixa |nota "_s,
                           u"05/03/2024|Teste |1 |Parte |10/03/2024 |$ 5,50 |Concluído |Caixa |nota "_s,
                           u"05/03/2024|Teste |1 |Parte |10/03/2024 |R$ 2,25 |pendente |Caixa |nota "_s,
                           u"05/03/2024|Teste |1 |Parte |10/03/2024 |R$ abc |Concluído |Caixa |"_s + NotaLonga
                               + u" "_s}));
    EXPECT_TRUE(lista()->isVisible());
    // Every column is fitted to the wider of its caption and its texts: the long note shows
    // whole, and a column of short texts is narrower than its design width.
    const QFontMetrics fm(lista()->font());
    for (int c = 0; c <= 8; ++c) {
        SCOPED_TRACE(c);
        const int largura = lista()->header()->sectionSize(c);
        // The width reported in twips must agree with the pixel width the header really uses.
        EXPECT_EQ(lista()->larguraColunaTwips(c), ListaView::pixelsParaTwips(largura));
        int maior = fm.horizontalAdvance(lista()->tituloColuna(c));
        for (int r = 0; r < lista()->numLinhas(); ++r)
            maior = std::max(maior, fm.horizontalAdvance(lista()->texto(r, c)));
        // Strictly greater, because a column exactly as wide as its text would leave no margin
        // around it.
        EXPECT_GT(largura, maior);
    }
    EXPECT_GT(lista()->larguraColunaTwips(8), 1440);
    EXPECT_LT(lista()->larguraColunaTwips(2), 1440);  // "1 "
    EXPECT_LT(lista()->larguraColunaTwips(7), 1440);  // "Caixa "
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
}

TEST_P(Relatorio, OrdemPorValorEPorTextoNasDuasDirecoes)
{
    // The amounts sort differently as numbers (3, 20, 100) and as text (100, 20, 3). "abc" stays
    // last in both directions. The capital C would come first if descriptions were compared by
    // character code.
    entrada({.vencimento = u"2024/03/10"_s, .valor = u"100,00"_s, .descricao = u"b"_s});
    entrada({.vencimento = u"2024/01/01"_s, .valor = u"abc"_s, .descricao = u"a"_s});
    entrada({.vencimento = u"2024/12/01"_s, .valor = u"20,00"_s, .descricao = u"C"_s});
    entrada({.vencimento = u"2024/02/01"_s, .valor = u"3,00"_s, .descricao = u"d"_s});
    const struct
    {
        // Index into optordem: 6 orders by amount, 1 by description, 3 by due date and 0 by entry
        // date.
        int opcao;
        bool desc;
        QStringList linhas;
    } casos[] = {
        {6, false, {u"d "_s, u"C "_s, u"b "_s, u"a "_s}},
        {6, true, {u"b "_s, u"C "_s, u"d "_s, u"a "_s}},
        {1, false, {u"a "_s, u"b "_s, u"C "_s, u"d "_s}},
        {1, true, {u"d "_s, u"C "_s, u"b "_s, u"a "_s}},
        {3, false, {u"a "_s, u"d "_s, u"b "_s, u"C "_s}},
        {3, true, {u"C "_s, u"b "_s, u"d "_s, u"a "_s}},
        // One entry date for all: the order they were recorded in, both ways.
        {0, false, {u"b "_s, u"a "_s, u"C "_s, u"d "_s}},
        {0, true, {u"b "_s, u"a "_s, u"C "_s, u"d "_s}},
    };
    for (const auto &c : casos) {
        // Puts both fields in one number for the failure message: 61 is option 6 descending.
        SCOPED_TRACE(c.opcao * 10 + c.desc);
        PainelRelatorio *p = painel();
        p->optordem[size_t(c.opcao)]->setChecked(true);
        (c.desc ? p->optdesc : p->optasc)->setChecked(true);
        p->cmdnatela->click();
        teste::processar();
        EXPECT_EQ(descricoes(), c.linhas);
    }
}

TEST_P(Relatorio, ImpressaoTemAsNoveColunas)
{
    entrada({});
    painel()->cmdnatela->click();
    teste::processar();
    // Printing goes to a recorder from here on, so the click below yields a list of operations to
    // inspect.
    ctx.impressao = DestinoImpressao::gravador();
    m.relatorio()->cmdImprimir->click();
    ASSERT_EQ(ctx.impressao.documentos().size(), 1);
    QStringList textos;
    for (const OperacaoImpressa &o : ctx.impressao.documentos()[0])
        textos << o.texto;
    // Checks presence only, not position. The last text comes from the row, so a page with
    // captions alone would fail.
    for (const QString &t : {u"Data"_s, u"Descrição"_s, u"Doc."_s, pagar() ? u"Fornecedor"_s : u"Cliente"_s,
                             pagar() ? u"Venc."_s : u"Vencimento"_s, u"Valor"_s, u"Estatus"_s, u"Origem"_s,
                             u"Informações adicionais"_s, u"nota "_s})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
}

TEST(RelatorioPaineis, ReceberDepoisDePagarExportaSoReceber)
{
    teste::MundoRelatorios m;
    Contexto &ctx = m.amb.ctx;
    registrarRelatorios(ctx);
    m.lancamento(Lado::Pagar, {.descricao = u"Despesa X"_s});
    m.lancamento(Lado::Receber, {.descricao = u"Receita Y"_s});
    ctx.servicos.executar(u"frmconfrelatorio/picpagar"_s);
    ctx.achar<frmconfrelatorio>()->picpagar->cmdnatela->click();
    teste::processar();
    ctx.servicos.executar(u"frmconfrelatorio/picreceber"_s);
    // The dialog is looked up again because the first report closed the earlier one.
    ctx.achar<frmconfrelatorio>()->picreceber->cmdnatela->click();
    teste::processar();
    frmrelatorio *r = m.relatorio();
    EXPECT_FALSE(r->lstpagar->isVisible());
    // Both lists belong to the same report window, so the rows of the first report must be gone,
    // not just hidden.
    EXPECT_EQ(r->lstpagar->numLinhas(), 0);
    const QString caminho = m.amb.arquivo(u"r.txt"_s);
    // The answers are queued before the click, since the export asks for them while it runs.
    m.amb.interacao.responderArquivo(caminho);
    m.amb.interacao.responder(Resposta::Nao);
    r->cmdtxt->click();
    // The file is written in code page 1252 and is decoded before the comparison.
    const QString txt = deCp1252(teste::lerArquivo(caminho));
    EXPECT_TRUE(txt.contains(u"Receita Y"_s));
    EXPECT_FALSE(txt.contains(u"Despesa X"_s));
    EXPECT_TRUE(txt.contains(u"CONTAS A RECEBER"_s));
}

} // namespace
