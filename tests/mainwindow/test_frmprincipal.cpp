/*
 * Exercises the main window of an accounts program through its public widgets and menus, against a
 * real database and settings prepared in a test environment. Each test seeds entries with inserir
 * and options with gravar before opening the window, because loading reads both. Choices, tab
 * switches, activations and closing are then driven, and the results are checked in the list rows,
 * the total labels, the stored options and the column layout files. The payables list is filled on
 * opening, while the receivables list waits until its tab is shown, so tests on that side switch
 * tabs first. Work that the window defers needs a call to processar before it is checked.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <cstddef>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTest>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include "bancoteste.h"
#include "principalteste.h"
#include "foundation/conectarbd.h"
#include "foundation/frmcalendario.h"
#include "foundation/frmcarregando.h"
#include "foundation/frmlogin.h"
#include "foundation/opcoes.h"
#include "mainwindow/carregarcontas.h"
#include "mainwindow/frmprincipal.h"
#include "mainwindow/persistenciafiltros.h"
#include "platform/bd.h"
#include "platform/ini.h"
#include "platform/leituraempartes.h"
#include "platform/listaview.h"
#include "support/ambiente.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

// Googletest builds a new fixture for each test, so database, settings and counters start afresh
// every time. The window's two outward effects, ending the program and the due-date check, are
// replaced by counters.
class FrmPrincipal : public ::testing::Test
{
protected:
    FrmPrincipal()
    {
        opcoes::ExibirDica.gravar(amb.config, u"0"_s);  // no tip window in the way
        // Closing the main window calls this hook. Counting the calls lets a test go on after the
        // window has closed.
        ctx.estado->encerrar = [this] { ++encerramentos; };
        // Must be registered before the window opens, since the due-date check runs during
        // loading.
        ctx.servicos.registrar(Subsistema::Lancamentos, u"VerificarVencimentos"_s, [this] { ++alertas; });
    }

    frmprincipal *abrir() { return carregarPrincipal(ctx); }
    frmprincipal *abrirEMostrar() { return mostrarPrincipal(ctx, true); }
    /// A user's choice of an item in a filter box.
    static void escolher(QComboBox *caixa, const QString &item)
    {
        // findText gives -1 for an absent item. The ASSERT then leaves this helper but not the
        // calling test, which goes on with the choice not made.
        const int i = caixa->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        caixa->setCurrentIndex(i);
        // Qt sends activated for a choice made by the user, not for setCurrentIndex, so it is
        // emitted by hand; without it a handler bound to that signal would not run.
        emit caixa->activated(i);
    }
    QString iniPagar() const { return amb.arquivo(u"pagar.ini"_s); }
    QString iniReceber() const { return amb.arquivo(u"receber.ini"_s); }

    // Must stay declared before ctx, which is a reference into it: members are initialised in
    // declaration order.
    Ambiente amb;
    Contexto &ctx = amb.ctx;
    int encerramentos = 0;
    int alertas = 0;
};

TEST_F(FrmPrincipal, CargaComConfiguracoesPadrao)
{
    // The untouched Entrada is a pending 1.000,00 due on 01/12/2026. With the completed 250,50 the
    // payables come to 1.000,00 + 250,50 = 1.250,50, of which 250,50 is paid and 1.000,00 pending.
    Entrada e;
    inserir(ctx, Lado::Pagar, e);
    e.valor = u"250,50"_s;
    e.pago = u"250,50"_s;
    e.estatus = u"Concluído"_s;
    inserir(ctx, Lado::Pagar, e);
    e.parte = u"Cliente A"_s;
    inserir(ctx, Lado::Receber, e);

    frmprincipal *p = abrir();
    EXPECT_EQ(p->lstpagar->numLinhas(), 2);
    // The receivables list, out of sight, is read when its tab is first shown; the same rows
    // as a load of its own under the same filters.
    EXPECT_EQ(p->lstreceber->numLinhas(), 0);
    p->XTab->setCurrentIndex(abas::Receber);
    EXPECT_EQ(p->lstreceber->numLinhas(), 1);
    {
        // An independent load into a list of its own, with the window's columns and filters, gives
        // the reference for rows, keys and label.
        ListaView outra;
        outra.definirColunas(p->lstreceber->colunas());
        QLabel rotulo;
        CarregarContas(ctx, Lado::Receber, p->filtrosAtuais(Lado::Receber), outra, rotulo);
        ASSERT_EQ(outra.numLinhas(), p->lstreceber->numLinhas());
        // The list makes the cells it shows when they are asked for: they read as whole rows do.
        const QAbstractItemModel *m = p->lstreceber->model();
        for (int r = 0; r < outra.numLinhas(); ++r) {
            QStringList celulas;
            for (int c = 0; c < outra.linha(r).textos.size(); ++c)
                celulas << m->data(m->index(r, c), Qt::DisplayRole).toString();
            EXPECT_EQ(celulas, outra.linha(r).textos);
            EXPECT_EQ(m->data(m->index(r, 0), ModeloLista::ChaveRole).toString(), outra.linha(r).chave);
        }
        // Whole rows of the window's list are read only after the cell-by-cell pass, so that pass
        // meets cells no earlier linha call on this list could have prepared.
        for (int r = 0; r < outra.numLinhas(); ++r)
            EXPECT_EQ(outra.linha(r).textos, p->lstreceber->linha(r).textos);
        EXPECT_EQ(rotulo.text(), p->lblreceberest->text());
    }
    p->XTab->setCurrentIndex(abas::Pagar);
    EXPECT_EQ(p->lstcaixabanco->numLinhas(), 0);
    EXPECT_EQ(p->lblpagarest->text(),
              u"2 cadastros  -  Total de despesas: R$ 1.250,50  -  Total pago: R$ 250,50  -  Total pendente: R$ 1.000,00"_s);
    // One completed entry, paid in full: total and received are both 250,50 and nothing is
    // pending.
    EXPECT_EQ(p->lblreceberest->text(),
              u"1 cadastrados  -  Total de lucros: R$ 250,50  -  Total recebido: R$ 250,50  -  Total pendente: R$ 0,00"_s);
    EXPECT_EQ(p->lstpagar->texto(0, 1), u"01/12/2026"_s);
    EXPECT_EQ(p->lstpagar->texto(0, 6), u"R$ 1.000,00"_s);

    EXPECT_EQ(p->cbofiltrop->currentText(), u"Todos os dados"_s);
    EXPECT_EQ(p->cbotipop->currentText(), u"Pendentes e Concluídos"_s);
    EXPECT_EQ(p->cbobaseadoP->currentText(), u"Data Cadastro"_s);
    EXPECT_EQ(p->cbobancop->currentText(), u"Todos os bancos"_s);
    EXPECT_EQ(p->cbofornecedor->currentText(), u"Todos os fornecedores"_s);
    EXPECT_EQ(p->cbocentrocusto->currentText(), u"Todos os centros de custos"_s);
    EXPECT_EQ(p->cbocliente->currentText(), u"Todos os clientes"_s);
    EXPECT_EQ(p->cbocentrolucro->currentText(), u"Todos os centros de lucros"_s);
    EXPECT_EQ(p->cbofornecedor->itemText(1), u"Imobiliária Sol"_s);  // filled by dadospagar

    EXPECT_TRUE(p->mnuatualizarsaldo->isChecked());
    EXPECT_TRUE(p->mnuexibirprincipal->isChecked());
    EXPECT_TRUE(p->mnualertavenc->isChecked());
    EXPECT_TRUE(p->mnulogininiciar->isChecked());  // the new file asks for the login
    // The due-date check ran exactly once, although two tab switches followed the load.
    EXPECT_EQ(alertas, 1);
    EXPECT_FALSE(p->capaVisivel());
    EXPECT_EQ(p->XTab->currentIndex(), 0);
    // The date is a fixed text, so the window has to take today from the test environment and not
    // from the machine's clock. Tests on periods such as the current month lean on the same day.
    EXPECT_EQ(p->lblstatus->text(), u"Seja bem vindo ao software   -   quinta-feira, 17 de dezembro de 2026"_s);
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    EXPECT_EQ(ctx.servicos.principal, p);
}

// Long lists are read in parts side by side, also after every connection was closed (as a
// backup closes them): the window's lists hold the rows and totals of a load in one part.
TEST_F(FrmPrincipal, ListasLidasEmPartesComoNumaLeituraSo)
{
    // The rows go in through the connection directly, before any window exists, so the connection
    // has to be opened here first.
    ConectarBD(ctx);
    {
        Conexao &c = *ctx.estado->conexao;
        // One transaction covers all 6000 inserts, which keeps them fast. It has to be confirmed
        // before the window loads, as other connections do not see uncommitted rows.
        Transacao t(c);
        // The remainders create many ties: 3000 rows share 300 entry dates, ten rows each, and 97
        // due dates. Joining parts in the wrong order would therefore show up in the comparison.
        // Amounts vary by row, for example i = 1234 gives "1234,34", and every fourth row is
        // completed, 750 in all.
        for (int i = 0; i < 3000; ++i)
            for (const char *tabela : {"pagar", "receber"})
                c.Execute(u"INSERT INTO %1 (data, vencimento, descricao, valor, pago, moeda, estatus) "
                          u"VALUES (?, ?, ?, ?, '0,00', 'R$', ?)"_s.arg(QLatin1StringView(tabela)),
                          {QDate(2026, 1, 1).addDays(i % 300).toString(u"yyyy/MM/dd"_s),
                           QDate(2026, 1, 1).addDays(i % 97).toString(u"yyyy/MM/dd"_s), u"Conta %1"_s.arg(i % 13),
                           u"%1,%2"_s.arg(i).arg(i % 100, 2, 10, QLatin1Char('0')),
                           i % 4 ? u"Pendente"_s : u"Concluído"_s});
        t.confirmar();
    }
    // Loads the same side again with limits that keep it in one part, then puts back the limits
    // that were in force, so the window's next load is still split. Returns row texts and label
    // text together, so one comparison covers both.
    const auto umaLeitura = [&](Lado lado, const frmprincipal &p) {
        const auto limites = LeituraEmPartes::definirLimites(1 << 30, 1);
        ListaView lista;
        lista.definirColunas(p.lista(lado)->colunas());
        QLabel rotulo;
        CarregarContas(ctx, lado, p.filtrosAtuais(lado), lista, rotulo);
        LeituraEmPartes::definirLimites(limites.first, limites.second);
        std::vector<QStringList> linhas;
        for (int r = 0; r < lista.numLinhas(); ++r)
            linhas.push_back(lista.linha(r).textos);
        return std::pair{linhas, rotulo.text()};
    };
    // Takes the same pair of rows and label from the window's own widgets, in the shape umaLeitura
    // returns.
    const auto daJanela = [](const ListaView &lista, const QLabel &rotulo) {
        std::vector<QStringList> linhas;
        for (int r = 0; r < lista.numLinhas(); ++r)
            linhas.push_back(lista.linha(r).textos);
        return std::pair{linhas, rotulo.text()};
    };
    // Low limits force the 3000 rows to be split. definirLimites hands back the previous pair, and
    // since the limits are shared by the whole process, the guard restores them even when an
    // ASSERT leaves the test early.
    const auto limites = LeituraEmPartes::definirLimites(500, 4);
    const auto restaurar = qScopeGuard([&] { LeituraEmPartes::definirLimites(limites.first, limites.second); });
    frmprincipal *p = abrir();
    ASSERT_EQ(p->lstpagar->numLinhas(), 3000);
    EXPECT_EQ(daJanela(*p->lstpagar, *p->lblpagarest), umaLeitura(Lado::Pagar, *p));
    Conexao::fecharTodas();
    p->XTab->setCurrentIndex(abas::Receber);  // read when first shown, the connection closed
    ASSERT_EQ(p->lstreceber->numLinhas(), 3000);
    EXPECT_EQ(daJanela(*p->lstreceber, *p->lblreceberest), umaLeitura(Lado::Receber, *p));
    Conexao::fecharTodas();
    escolher(p->cbotipop, u"Pendentes"_s);
    // Of 3000 rows, those with i % 4 == 0 are completed, 750 of them, which leaves 2250 pending.
    ASSERT_EQ(p->lstpagar->numLinhas(), 2250);
    EXPECT_EQ(daJanela(*p->lstpagar, *p->lblpagarest), umaLeitura(Lado::Pagar, *p));
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_F(FrmPrincipal, BoasVindasFicamQuandoOPonteiroCruzaUmMenu)
{
    frmprincipal *p = mostrarPrincipal(ctx, false);
    const QString boasVindas = u"Seja bem vindo ao software   -   quinta-feira, 17 de dezembro de 2026"_s;
    // What a menu item sends as the pointer enters and leaves it: its tip, then an empty one.
    for (const QString &dica : {u"Cadastro de Clientes"_s, QString()}) {
        // QMainWindow's own handling of this event shows the tip as a temporary status bar
        // message, which hides ordinary widgets placed there. The label staying visible with its
        // text after both events shows that the window does not let that happen.
        QStatusTipEvent evento(dica);
        QCoreApplication::sendEvent(p, &evento);
        processar();
        auto *linha = p->statusbar->findChild<QLabel *>(u"lblstatus"_s);
        ASSERT_NE(linha, nullptr);
        EXPECT_TRUE(linha->isVisible());
        EXPECT_EQ(linha->text(), boasVindas);
    }
}

TEST_F(FrmPrincipal, PagoVazioLeComoZero)
{
    // An instalment, or an entry saved with the paid box untouched, stores an empty `pago`.
    Entrada e;
    // Three stored forms of the paid amount are covered: an empty string, a partial 50,00 and a
    // null string, the last one on a completed receivable.
    e.valor = u"300,00"_s;
    e.pago = u""_s;
    const qint64 codigo = inserir(ctx, Lado::Pagar, e);
    e.pago = u"50,00"_s;
    inserir(ctx, Lado::Pagar, e);
    e.pago = QString();
    e.estatus = u"Concluído"_s;
    inserir(ctx, Lado::Receber, e);

    frmprincipal *p = abrir();
    ASSERT_EQ(p->lstpagar->numLinhas(), 2);
    EXPECT_EQ(p->lstpagar->texto(0, 7), u"R$ 0,00"_s);
    EXPECT_EQ(p->lstpagar->texto(0, 8), u"R$ 300,00"_s);
    // Total 300 + 300 = 600. Pending is 300 + (300 - 50) = 550, so the partial payment lowers what
    // is pending, yet it does not enter the paid total while the entry is not completed.
    EXPECT_EQ(p->lblpagarest->text(),
              u"2 cadastros  -  Total de despesas: R$ 600,00  -  Total pago: R$ 0,00  -  Total pendente: R$ 550,00"_s);
    p->XTab->setCurrentIndex(abas::Receber);  // the receivables list is read when first shown
    EXPECT_EQ(p->lstreceber->texto(0, 7), u"R$ 0,00"_s);
    // A completed entry counts nothing as pending, even though its paid amount reads as zero.
    EXPECT_EQ(p->lblreceberest->text(),
              u"1 cadastrados  -  Total de lucros: R$ 300,00  -  Total recebido: R$ 0,00  -  Total pendente: R$ 0,00"_s);
    // What is stored stays as it was.
    EXPECT_EQ(ctx.estado->conexao->escalar(u"SELECT pago FROM pagar WHERE \"código\" = ?"_s, {codigo}).toString(),
              QString());
}

TEST_F(FrmPrincipal, ListasDesligadasNaoConsultamMasMostramOsFiltros)
{
    inserir(ctx, Lado::Pagar, {});
    opcoes::ExibirPrincipal.gravar(amb.config, u"0"_s);
    opcoes::AlertasVencimento.gravar(amb.config, u"0"_s);
    opcoes::Fornecedor.gravar(amb.config, u"Imobiliária Sol"_s);
    frmprincipal *p = abrir();
    EXPECT_TRUE(p->capaVisivel());
    EXPECT_FALSE(p->mnuexibirprincipal->isChecked());
    EXPECT_FALSE(p->mnualertavenc->isChecked());
    EXPECT_EQ(alertas, 0);
    EXPECT_EQ(p->lstpagar->numLinhas(), 0);
    EXPECT_EQ(p->lblpagarest->text(), perfilPrincipal(Lado::Pagar).textoInicial.toString());
    // The statement text kept in the shared state is still empty, which shows that no payables
    // query was even built.
    EXPECT_TRUE(ctx.estado->sqlpagar.isEmpty());
    EXPECT_EQ(p->cbofornecedor->currentText(), u"Imobiliária Sol"_s);
}

TEST_F(FrmPrincipal, RotuloVazioSemLinhas)
{
    frmprincipal *p = abrir();
    p->XTab->setCurrentIndex(abas::Receber);  // its list is read when the tab is first shown
    // With no rows the totals read a bare 0, not the "R$ 0,00" used once there are entries.
    EXPECT_EQ(p->lblpagarest->text(), u"0 cadastros  -  Total de despesas: 0  -  Total pago: 0  -  Total pendente: 0"_s);
    EXPECT_EQ(p->lblreceberest->text(),
              u"0 cadastrados  -  Total de lucros: 0  -  Total recebido: 0  -  Total pendente: 0"_s);
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
}

TEST_F(FrmPrincipal, EscolhaRecarregaEGuardaOsSeisFiltros)
{
    // With today at 17 December 2026, the entry of 5 December falls in the current month and the
    // one of 5 October does not, so the choice cuts two rows to one.
    Entrada e;
    e.data = u"2026/12/05"_s;
    inserir(ctx, Lado::Pagar, e);
    e.data = u"2026/10/05"_s;
    inserir(ctx, Lado::Pagar, e);
    opcoes::FiltroR.gravar(amb.config, u"Apenas do dia"_s);

    frmprincipal *p = abrir();
    ASSERT_EQ(p->lstpagar->numLinhas(), 2);
    escolher(p->cbofiltrop, u"Apenas deste mês"_s);
    EXPECT_EQ(p->lstpagar->numLinhas(), 1);
    EXPECT_EQ(opcoes::FiltroP.ler(amb.config), u"Apenas deste mês"_s);
    // One box was changed, yet the other filters of that side are stored as well, with the texts
    // they were showing.
    const FiltrosLista salvos = lerFiltros(amb.config, Lado::Pagar);
    EXPECT_EQ(salvos.estatus, u"Pendentes e Concluídos"_s);
    EXPECT_EQ(salvos.parte, u"Todos os fornecedores"_s);
    EXPECT_EQ(opcoes::FiltroR.ler(amb.config), u"Apenas do dia"_s);  // the other side untouched
    // The "(nunca)" fallback tells a key that was never written from one written with its default
    // text. The receivables keys must not appear when a payables filter changes.
    EXPECT_EQ(amb.config.ler(u"Configurações"_s, u"MostrarR"_s, u"(nunca)"_s), u"(nunca)"_s);

    // The next start shows the same choice and the same rows.
    amb.janelas.descarregar(p);
    // The unloaded window goes away while events are processed; until then achar could still find
    // it, and the next opening would not be a real restart.
    processar();
    ASSERT_EQ(ctx.achar<frmprincipal>(), nullptr);
    frmprincipal *q = abrir();
    EXPECT_EQ(q->cbofiltrop->currentText(), u"Apenas deste mês"_s);
    EXPECT_EQ(q->lstpagar->numLinhas(), 1);
    EXPECT_EQ(q->cbofiltror->currentText(), u"Apenas do dia"_s);
}

TEST_F(FrmPrincipal, DigitarNaCaixaNaoMudaNada)
{
    // The window is shown because focus and key events need a visible widget.
    frmprincipal *p = abrirEMostrar();
    for (QComboBox *caixa : {p->cbofiltrop, p->cbofornecedor, p->cbobaseadoR, p->cbocentrolucro}) {
        const QString antes = caixa->currentText();
        caixa->setFocus();
        digitar(caixa, u"xé"_s);
        QTest::keyClick(caixa, Qt::Key_Backspace);
        // Return is the risky key: an editable QComboBox by default adds the typed text as a new
        // item when it is pressed.
        QTest::keyClick(caixa, Qt::Key_Return);
        EXPECT_EQ(caixa->currentText(), antes) << caixa->objectName().toStdString();
        EXPECT_EQ(caixa->findText(u"xé"_s), -1);
    }
    EXPECT_EQ(amb.config.ler(u"Configurações"_s, u"FiltroP"_s, u"(nunca)"_s), u"(nunca)"_s);
    escolher(p->cbofiltrop, u"Próximo mês"_s);
    EXPECT_EQ(p->cbofiltrop->currentText(), u"Próximo mês"_s);
}

TEST_F(FrmPrincipal, FornecedorComCuringasNaTela)
{
    Entrada e;
    e.parte = u"Loja 100%_A"_s;
    inserir(ctx, Lado::Pagar, e);
    // In SQL LIKE, "Loja 100%_A" also matches "Loja 100% XA": % takes the space and _ takes the X.
    // One row after the choice proves that the name is compared literally.
    e.parte = u"Loja 100% XA"_s;
    inserir(ctx, Lado::Pagar, e);
    frmprincipal *p = abrir();
    ASSERT_EQ(p->lstpagar->numLinhas(), 2);
    escolher(p->cbofornecedor, u"Loja 100%_A"_s);
    ASSERT_EQ(p->lstpagar->numLinhas(), 1);
    EXPECT_EQ(p->lstpagar->texto(0, 4), u"Loja 100%_A"_s);
    EXPECT_EQ(opcoes::Fornecedor.ler(amb.config), u"Loja 100%_A"_s);
}

TEST_F(FrmPrincipal, PeriodoDesconhecidoMostraTudo)
{
    inserir(ctx, Lado::Receber, {});
    // A stored period the program does not know is shown as it stands and sets no restriction, so
    // the entry is still listed.
    opcoes::FiltroR.gravar(amb.config, u"Semana que vem"_s);
    frmprincipal *p = abrir();
    p->XTab->setCurrentIndex(abas::Receber);
    EXPECT_EQ(p->cbofiltror->currentText(), u"Semana que vem"_s);
    EXPECT_EQ(p->lstreceber->numLinhas(), 1);
}

TEST_F(FrmPrincipal, ValoresDasCaixasVemDasEntradas)
{
    Entrada e;
    e.parte = u"Beta"_s;
    e.origem = u"-"_s;
    inserir(ctx, Lado::Pagar, e);
    // A stored supplier that no entry uses any more is displayed and still filters, giving zero
    // rows, but it is not added to the items on offer.
    opcoes::Fornecedor.gravar(amb.config, u"Gama Removido"_s);
    frmprincipal *p = abrir();
    EXPECT_EQ(p->cbofornecedor->currentText(), u"Gama Removido"_s);
    EXPECT_EQ(p->cbofornecedor->findText(u"Gama Removido"_s), -1);
    EXPECT_EQ(p->lstpagar->numLinhas(), 0);
    EXPECT_EQ(p->cbobancop->itemText(0), u"Todos os bancos"_s);
    EXPECT_EQ(p->cbobancop->itemText(1), u"-"_s);

    e.parte = u"Alfa"_s;
    inserir(ctx, Lado::Pagar, e);
    // Refills the payables boxes without touching the chosen text. The items come out sorted after
    // the "all" entry, Alfa before Beta although Beta was inserted first.
    p->dadospagar();
    EXPECT_EQ(p->cbofornecedor->count(), 3);
    EXPECT_EQ(p->cbofornecedor->itemText(0), u"Todos os fornecedores"_s);
    EXPECT_EQ(p->cbofornecedor->itemText(1), u"Alfa"_s);
    EXPECT_EQ(p->cbofornecedor->itemText(2), u"Beta"_s);
    EXPECT_EQ(p->cbofornecedor->currentText(), u"Gama Removido"_s);
    EXPECT_EQ(p->cbocliente->count(), 1);  // the receivables boxes are another table's

    escolher(p->cbofornecedor, u"Todos os fornecedores"_s);
    EXPECT_EQ(p->lstpagar->numLinhas(), 2);
}

TEST_F(FrmPrincipal, CargaPedidaDuranteOutraRodaUmaVezDepois)
{
    Entrada e;
    for (int i = 0; i < 3; ++i)
        inserir(ctx, Lado::Pagar, e);
    e.data = u"2026/12/17"_s;
    inserir(ctx, Lado::Pagar, e);
    // The lists start switched off so that opening loads nothing, and the progress windows counted
    // below belong to the loads requested here.
    opcoes::ExibirPrincipal.gravar(amb.config, u"0"_s);
    frmprincipal *p = abrir();

    int progressos = 0;
    int aninhadas = 0;
    QPointer<QWidget> anterior;
    // Each load creates one progress window, so counting those counts the loads.
    QObject::connect(&amb.janelas, &Janelas::criada, [&](QWidget *janela, const QByteArray &nome) {
        if (nome.endsWith("frmcarregando")) {
            ++progressos;
            // QPointer turns null once the window is destroyed, and the check against carregadas
            // also rules out one that is unloaded but not yet deleted.
            if (anterior && amb.janelas.carregadas().contains(anterior.data()))
                ++aninhadas;  // a second load started while the first one was still running
            anterior = janela;
        }
    });
    // While the first load yields, the user picks another period and two more loads are asked for.
    bool disparado = false;
    QObject::connect(&amb.janelas, &Janelas::criada, p, [&](QWidget *, const QByteArray &) {
        // Without this guard the follow-up load's own progress window would schedule more
        // requests.
        if (disparado)
            return;
        disparado = true;
        // A zero timer fires when the running load next processes events, which places both
        // requests in the middle of it.
        QTimer::singleShot(0, p, [&] {
            p->cbofiltrop->setEditText(u"Apenas do dia"_s);
            p->CarregarContasPagar();
            p->CarregarContasPagar();
        });
    });
    p->CarregarContasPagar();
    processar();
    EXPECT_TRUE(disparado);
    EXPECT_EQ(aninhadas, 0);
    // The first load plus a single follow-up: the two requests made meanwhile merge into one. It
    // reads the filters afresh, so "Apenas do dia" leaves just the entry of 2026/12/17 out of
    // four.
    EXPECT_EQ(progressos, 2);
    EXPECT_EQ(p->lstpagar->numLinhas(), 1);
    EXPECT_TRUE(p->lblpagarest->text().startsWith(u"1 cadastros"_s));
}

TEST_F(FrmPrincipal, PrimeiraAtivacaoGravaOsArquivosDeColunas)
{
    ASSERT_FALSE(QFile::exists(iniPagar()));
    frmprincipal *p = abrirEMostrar();
    EXPECT_EQ(p->ativacoes(), 1);
    EXPECT_TRUE(QFile::exists(iniPagar()));
    EXPECT_TRUE(QFile::exists(iniReceber()));
    // No width was changed, so the files receive the default widths, in twips.
    EXPECT_EQ(Ini::ler(iniReceber(), u"TAMANHO"_s, u"cliente"_s, {}), u"2340"_s);
    EXPECT_EQ(Ini::ler(iniPagar(), u"TAMANHO"_s, u"estatus"_s, {}), u"1320"_s);  // the default of column 8
}

TEST_F(FrmPrincipal, CaixaDeMensagemNaoReativa)
{
    frmprincipal *p = abrirEMostrar();
    ASSERT_EQ(p->ativacoes(), 1);
    auto *caixa = new QMessageBox(QMessageBox::Information, u"Info"_s, u"Teste"_s, QMessageBox::Ok, p);
    // The box deletes itself on close, so the pointer must not be used after the close call below.
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    caixa->show();
    caixa->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(caixa));
    caixa->close();
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    // Lets any activation work still queued run, so that a wrongly counted one would be seen by
    // the check.
    processar();
    EXPECT_EQ(p->ativacoes(), 1);

    // Coming back from another window of the program does count.
    frmcalendario *outra = ctx.mostrar<frmcalendario>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(outra));
    amb.janelas.descarregar(outra);
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    processar();
    EXPECT_EQ(p->ativacoes(), 2);
}

TEST_F(FrmPrincipal, AtivacaoReleOLoginEAsColunas)
{
    frmprincipal *p = abrir();
    EXPECT_TRUE(p->mnulogininiciar->isChecked());
    // Changed behind the window's back; the menu tick can follow only if activation reads the
    // table again.
    ctx.estado->conexao->Execute(u"UPDATE login_inicia SET exigirlogin = '0'"_s);
    p->lstpagar->definirLarguraColunaTwips(2, 3000);
    p->Form_Activate();
    EXPECT_FALSE(p->mnulogininiciar->isChecked());
    EXPECT_EQ(Ini::ler(iniPagar(), u"TAMANHO"_s, u"descricao"_s, {}), u"3000"_s);
}

TEST_F(FrmPrincipal, AtivacaoComBancoInacessivelAvisaUmaVez)
{
    frmprincipal *p = abrir();
    const int antes = int(amb.interacao.vistas().size());
    // The folder does not exist, so opening the database fails. The answer is queued beforehand,
    // ready for the message the failure brings up.
    opcoes::RedeLocal.gravar(amb.config, amb.arquivo(u"nao/existe/dados.fnvdb"_s));
    amb.interacao.responder(Resposta::Ok);
    p->mnulogininiciar->setChecked(true);
    p->Form_Activate();
    ASSERT_EQ(amb.interacao.vistas().size(), antes + 1);
    EXPECT_TRUE(amb.interacao.vistas().last().texto.startsWith(
        u"Ocorreu o seguinte erro ao tentar abrir o banco de dados: "_s));
    EXPECT_TRUE(p->mnulogininiciar->isChecked());  // nothing read, nothing changed
    // The column files are written even though the database could not be read.
    EXPECT_TRUE(QFile::exists(iniPagar()));
}

TEST_F(FrmPrincipal, TrocaDeAbaRecarregaAsEscolhasEGravaColunas)
{
    frmprincipal *p = abrir();
    // Inserted after the window loaded, so it can appear in the client box only if the tab switch
    // refills it.
    inserir(ctx, Lado::Receber, Entrada{.parte = u"Novo Cliente"_s});
    p->XTab->setCurrentIndex(abas::Receber);
    EXPECT_EQ(p->cbocliente->findText(u"Novo Cliente"_s), 1);
    // The receivables list waited for its tab: read now, it holds the new entry.
    EXPECT_EQ(p->lstreceber->numLinhas(), 1);
    // The switch to the receivables tab did not write the payables layout; the move to the cash
    // tab does.
    ASSERT_FALSE(QFile::exists(iniPagar()));
    p->XTab->setCurrentIndex(abas::CaixaBanco);
    EXPECT_TRUE(QFile::exists(iniPagar()));
    // Later switches reload the choices only, never the lists.
    inserir(ctx, Lado::Receber, Entrada{.parte = u"Outro Cliente"_s});
    p->XTab->setCurrentIndex(abas::Receber);
    // Index 2 follows from the order: the "all" item, Novo Cliente, Outro Cliente. The list keeps
    // one row although two entries are now stored.
    EXPECT_EQ(p->cbocliente->findText(u"Outro Cliente"_s), 2);
    EXPECT_EQ(p->lstreceber->numLinhas(), 1);
}

TEST_F(FrmPrincipal, FecharGravaAsColunasEEncerra)
{
    frmprincipal *p = abrir();
    // One window loaded but never shown and one visible: closing the main window has to unload
    // both kinds.
    ctx.janela<frmlogin>();
    ctx.mostrar<frmcalendario>();
    p->lstreceber->definirPosicaoColuna(3, 0);
    p->lstpagar->definirLarguraColunaTwips(4, 4500);
    p->close();
    processar();
    EXPECT_EQ(encerramentos, 1);
    EXPECT_TRUE(amb.janelas.carregadas().isEmpty());
    EXPECT_EQ(Ini::ler(iniPagar(), u"TAMANHO"_s, u"fornecedor"_s, {}), u"4500"_s);
    // The file counts from 1 and the list from 0, so column 3 is stored as posicao4 and position 0
    // as "1".
    EXPECT_EQ(Ini::ler(iniReceber(), u"POSICAO"_s, u"posicao4"_s, {}), u"1"_s);

    // The next start shows the same layout.
    frmprincipal *q = abrir();
    EXPECT_EQ(q->lstreceber->posicaoColuna(3), 0);
    EXPECT_EQ(q->lstpagar->larguraColunaTwips(4), 4500);
    EXPECT_EQ(ctx.servicos.principal, q);
}

TEST_F(FrmPrincipal, FimDaSessaoDoDesktopGravaAsColunas)
{
    frmprincipal *p = abrir();
    p->lstpagar->definirLarguraColunaTwips(4, 4500);
    p->lstreceber->definirPosicaoColuna(3, 0);
    // Logging off: the session manager asks the program to keep its data; no window closes.
    const QMetaObject &mo = QGuiApplication::staticMetaObject;
    // The signal is raised through the meta-object because a program cannot construct a
    // QSessionManager itself. The index found is absolute, while activate expects one relative to
    // the class, hence the methodOffset subtracted below.
    const int sinal = mo.indexOfSignal("commitDataRequest(QSessionManager&)");
    ASSERT_GE(sinal, 0);
    alignas(std::max_align_t) char gerente[256] = {};  // the program does not look at it
    // Slot 0 is the place for a return value, unused here; the signal's arguments follow from slot
    // 1.
    void *argumentos[] = {nullptr, gerente};
    QMetaObject::activate(qApp, &mo, sinal - mo.methodOffset(), argumentos);
    EXPECT_EQ(Ini::ler(iniPagar(), u"TAMANHO"_s, u"fornecedor"_s, {}), u"4500"_s);
    EXPECT_EQ(Ini::ler(iniReceber(), u"POSICAO"_s, u"posicao4"_s, {}), u"1"_s);
    // Saving the layout must not end the program, since the session may still be kept open.
    EXPECT_EQ(encerramentos, 0);
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_F(FrmPrincipal, ProgramaQueTerminaSemFecharAJanelaGravaAsColunas)
{
    // The session may also end the program straight away: its event loop quits with the main
    // window still open.
    frmprincipal *p = abrir();
    p->lstpagar->definirLarguraColunaTwips(4, 3900);
    // quit has no effect before the event loop runs, so the timer calls it from inside exec. No
    // close event reaches the window, which means the layout has to be saved on the way out of the
    // loop.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_EQ(Ini::ler(iniPagar(), u"TAMANHO"_s, u"fornecedor"_s, {}), u"3900"_s);
}

TEST_F(FrmPrincipal, LoginSemExigenciaAbreAJanelaPrincipal)
{
    inserir(ctx, Lado::Pagar, {});
    ctx.estado->conexao->Execute(u"UPDATE login_inicia SET exigirlogin = '0'"_s);
    opcoes::FiltroP.gravar(amb.config, u"Apenas deste ano"_s);
    // The login form opens the main window when no login is required, so that window must be
    // registered before Form_Load runs.
    registrarPrincipal(ctx);
    ctx.janela<frmlogin>()->Form_Load();
    processar();
    frmprincipal *p = ctx.achar<frmprincipal>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    // Visible alone is not enough: the window must also have finished loading, with the stored
    // period and the entry in place.
    EXPECT_TRUE(p->carregada());
    EXPECT_EQ(p->cbofiltrop->currentText(), u"Apenas deste ano"_s);
    EXPECT_EQ(p->lstpagar->numLinhas(), 1);
}

} // namespace
