/*
 * Drives the pop-up menus of the main window's three lists, both by triggering their items
 * directly and by sending mouse events to the lists. The fixture swaps the registered commands for
 * recorders, so a test sees which command an item ran without opening other windows. Tables pair
 * items with their captions and with the command or period filter they stand for. Tests store
 * their entries before opening the main window, whose loading fills the lists. The menu form is
 * created on demand, so the tests that click look it up again after the click.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

#include "bancoteste.h"
#include "principalteste.h"
#include "contasteste.h"
#include "foundation/frmconfigsoft.h"
#include "foundation/opcoes.h"
#include "mainwindow/frmmenuspop.h"
#include "mainwindow/frmprincipal.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "support/ambiente.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

// Shared setup: an environment with its own settings and data, recorders in place of commands, and
// helpers that turn rows into click positions. The main window is not opened here, because some
// tests must prepare data or replace commands first.
class MenusPop : public ::testing::Test
{
protected:
    MenusPop()
    {
        // Both settings are written before any window exists, so loading the main window starts
        // from known values.
        opcoes::ExibirDica.gravar(amb.config, u"0"_s);
        opcoes::AlertasVencimento.gravar(amb.config, u"0"_s);
        // Every command of the other subsystems records its name when it runs.
        for (const QString &nome : ctx.servicos.comandos())
            ctx.servicos.registrar(*ctx.servicos.subsistema(nome), nome, [this, nome] { executados << nome; });
    }
    frmprincipal *abrir() { return p = carregarPrincipal(ctx); }
    // Tests that send mouse events use this variant, since row rectangles and hit testing need a
    // window that has been laid out.
    frmprincipal *abrirEMostrar() { return p = mostrarPrincipal(ctx); }
    // Creates the form when it is not loaded yet. Tests that must find out whether it is loaded
    // use ctx.achar instead, which can return null.
    frmmenuspop *menus() { return ctx.janela<frmmenuspop>(); }
    // Gives the row's rectangle in its first visible column. A hidden column has an empty
    // rectangle, whose centre would not lie on the row, hence the search. With all columns hidden
    // the index is invalid and the result is empty.
    static QRect retanguloLinha(ListaView *l, int linha)
    {
        int c = 0;
        while (c < l->numColunas() && l->colunaOculta(c))
            ++c;
        return l->visualRect(l->model()->index(linha, c));
    }
    static void cliqueDireito(ListaView *l, const QPoint &ponto)
    {
        // Events go to the viewport, as it receives an item view's mouse input and visualRect uses
        // its coordinates.
        QTest::mousePress(l->viewport(), Qt::RightButton, {}, ponto);
        QTest::mouseRelease(l->viewport(), Qt::RightButton, {}, ponto);
    }
    // Lists the menu's direct entries, with a dash for each separator, so one comparison covers
    // captions, order and grouping. A submenu shows up just as its title.
    static QStringList legendas(const QMenu *m)
    {
        QStringList r;
        for (const QAction *a : m->actions())
            r << (a->isSeparator() ? u"-"_s : a->text());
        return r;
    }

    Ambiente amb;
    // A reference into amb, so the order of these two members matters.
    Contexto &ctx = amb.ctx;
    // Null until abrir or abrirEMostrar has run.
    frmprincipal *p = nullptr;
    // Names of the commands run, in order. Tests clear it between steps and compare the whole
    // list, which also catches a command that runs twice.
    QStringList executados;
};

// -------------------------------------------------------------------------------------------
// Structure

TEST_F(MenusPop, JanelaOcultaComOsTresMenus)
{
    // Creates the form without the main window, so its menus must be complete on their own.
    frmmenuspop *m = menus();
    EXPECT_EQ(m->windowTitle(), u"Menus"_s);
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(m->menu(ListaPrincipal::Pagar), m->poppagar);
    EXPECT_EQ(m->menu(ListaPrincipal::Receber), m->popreceber);
    EXPECT_EQ(m->menu(ListaPrincipal::CaixaBanco), m->popcaixa);
    EXPECT_EQ(legendas(m->poppagar),
              (QStringList{u"Adicionar despesa"_s, u"Adicionar multiplas despesas"_s, u"Alterar despesa"_s,
                           u"Remover despesa"_s, u"-"_s, u"Adicionar centro de custo"_s, u"-"_s,
                           u"Recursos adicionais"_s, u"-"_s, u"Relatório"_s, u"Gráfico"_s, u"Estatística"_s, u"-"_s,
                           u"Visualizar dados"_s, u"-"_s, u"Configurações do software"_s}));
    EXPECT_EQ(legendas(m->popreceber),
              (QStringList{u"Adicionar receita"_s, u"Adicionar multiplas receitas"_s, u"Alterar receita"_s,
                           u"Remover receita"_s, u"-"_s, u"Adicionar centro de lucro"_s, u"-"_s,
                           u"Recursos Adicionais"_s, u"-"_s, u"Relatório"_s, u"Gráfico"_s, u"Estatística"_s, u"-"_s,
                           u"Personalizar"_s, u"-"_s, u"Configurações do software"_s}));
    EXPECT_EQ(legendas(m->popcaixa),
              (QStringList{u"Adicionar"_s, u"Alterar"_s, u"Remover"_s, u"-"_s, u"Imprimir dados"_s,
                           u"Extrato bancário"_s, u"-"_s, u"Estatística por período"_s, u"Saldo no dia definido"_s}));
    EXPECT_EQ(legendas(m->mnurecadr),
              (QStringList{u"Gerenciamento de receitas"_s, u"Comparativo entre meses e anos"_s, u"Projeções e Metas"_s,
                           u"Histórico de cliente"_s, u"Gerar Ordem de Serviço"_s, u"-"_s,
                           u"Visualizar contas por mês"_s, u"Visualizar vencimentos por mês"_s, u"-"_s,
                           u"Vencimento do mês"_s, u"Efetuar Baixa"_s, u"Imprimir recibo"_s}));
    // The search is recursive and so reaches items inside submenus too. Object names are printed
    // because captions such as "Do dia" occur several times.
    for (QAction *a : m->findChildren<QAction *>()) {
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
    }
}

// -------------------------------------------------------------------------------------------
// Items that run a command of another subsystem

struct ItemComando
{
    // Object name used for the lookup; captions cannot serve, as several items share one.
    const char *item;
    const char16_t *legenda;
    // The full registration key, including any part after a slash: "frmpormes/pagar" and
    // "frmpormes/receber" are two separate commands.
    const char16_t *comando;
};

// Items that act inside the main window, such as the view filters, settings and popbaixapagar, are
// absent here and have tests of their own. Two rows may name one command: both service order items
// run frmordemserv.
const ItemComando itensComando[] = {
    {"popadicionarpagar", u"Adicionar despesa", u"adicionarpagar"},
    {"popmultiplos", u"Adicionar multiplas despesas", u"multiplospagar"},
    {"popalterarpagar", u"Alterar despesa", u"alterarpagar"},
    {"popremoverpagar", u"Remover despesa", u"removerpagar"},
    {"popadcentrocusto", u"Adicionar centro de custo", u"frmcentrocusto"},
    {"mnudesppagar", u"Gerenciamento de despesas", u"frmgerenciamento/picdespesas"},
    {"mnuprojecaopagar", u"Projeções e Metas", u"projecaopagar"},
    {"mnucomparapagar", u"Comparativo entre meses e anos", u"compararpagar"},
    {"pophistoricoforn", u"Histórico por fornecedor", u"frmfinforn"},
    {"mnuordemserv1", u"Gerar Ordem de Serviço", u"frmordemserv"},
    {"mnuvermespagar", u"Visualizar contas por mês", u"frmpormes/pagar"},
    {"mnuvencpormespagar", u"Visualizar vencimento por mês", u"frmvenpormes/pagar"},
    {"popvencpagar", u"Vencimento do mês", u"vencmespagar"},
    {"mnpoprecebopagar", u"Imprimir recibo", u"recibopagar"},
    {"popretperpagar", u"Personalizado", u"frmconfrelatorio/picpagar"},
    {"popretdiapagar", u"Do dia", u"retdiapagar"},
    {"popretmespagar", u"Do mês", u"retmespagar"},
    {"popretanopagar", u"Do ano", u"retanopagar"},
    {"popretforn", u"Fornecedor", u"retfornecedor"},
    {"popretcentrocusto", u"Centro de custo", u"frmconfrelatorio2/centrocusto"},
    {"popgrapagar", u"Personalizado", u"frmconfgrafico/picpagar"},
    {"popgradiapagar", u"Do dia", u"gradiapagar"},
    {"popgramespagar", u"Do mês", u"gramespagar"},
    {"popgranopagar", u"Do ano", u"graanopagar"},
    {"popestpagar", u"Personalizado", u"estpagar"},
    {"popestdiapagar", u"Do dia", u"estdiapagar"},
    {"popestmespagar", u"Do mês", u"estmespagar"},
    {"popestanopagar", u"Do ano", u"estanopagar"},
    {"popestforn", u"Fornecedor", u"estfornecedor"},
    {"popestcentrocusto", u"Centro de custo", u"estplanopagar"},
    {"popadicionarreceber", u"Adicionar receita", u"adicionarreceber"},
    {"popmultiplosreceber", u"Adicionar multiplas receitas", u"multiplosreceber"},
    {"popalterarreceber", u"Alterar receita", u"alterarreceber"},
    {"popremoverreceber", u"Remover receita", u"removerreceber"},
    {"popadcentroluco", u"Adicionar centro de lucro", u"frmcentrolucro"},
    {"mnugenrec", u"Gerenciamento de receitas", u"frmgerenciamento/piclucros"},
    {"mnucomprec", u"Comparativo entre meses e anos", u"compararreceber"},
    {"mnumetarec", u"Projeções e Metas", u"projecaoreceber"},
    {"pophistoricocli", u"Histórico de cliente", u"frmfincli"},
    {"mnuordemserv2", u"Gerar Ordem de Serviço", u"frmordemserv"},
    {"mnuvermesrec", u"Visualizar contas por mês", u"frmpormes/receber"},
    {"mnuvenpormesrec", u"Visualizar vencimentos por mês", u"frmvenpormes/receber"},
    {"popvencmesreceber", u"Vencimento do mês", u"vencmesreceber"},
    {"popreciboreceber", u"Imprimir recibo", u"reciboreceber"},
    {"popretreceber", u"Personalizado", u"frmconfrelatorio/picreceber"},
    {"popretdiareceber", u"Do dia", u"retdiareceber"},
    {"popmes", u"Do mês", u"retmesreceber"},
    {"popanoreceber", u"Do ano", u"retanoreceber"},
    {"retcliente", u"Cliente", u"retcliente"},
    {"popretcentrolucro", u"Centro de lucro", u"frmconfrelatorio2/centrolucro"},
    {"popgraficoreceber", u"Personalizado", u"frmconfgrafico/picreceber"},
    {"popgradiareceber", u"Do dia", u"gradiareceber"},
    {"popgramesreceber", u"Do mês", u"gramesreceber"},
    {"popgraanoreceber", u"Do ano", u"graanoreceber"},
    {"popestreceber", u"Personalizado", u"estreceber"},
    {"popestdiareceber", u"Do dia", u"estdiareceber"},
    {"popestmesreceber", u"Do mês", u"estmesreceber"},
    {"popestanoreceber", u"Do ano", u"estanoreceber"},
    {"popestcliente", u"Cliente", u"estcliente"},
    {"popestcentrolucro", u"Centro de lucro", u"estplanoreceber"},
    {"popadicionarcaixa", u"Adicionar", u"adicionarbanco"},
    {"popalterarcaixa", u"Alterar", u"alterarbanco"},
    {"popremovercaixa", u"Remover", u"removerbanco"},
    {"mnuextrato", u"Extrato bancário", u"frmconfextrato"},
    {"mnuestbanco", u"Estatística por período", u"frmdatabanco"},
    {"mnusaldobanco", u"Saldo no dia definido", u"frmsaldodia"},
};

TEST_F(MenusPop, CadaItemExecutaSeuComando)
{
    // The main window is opened first, so the items run in the state in which a user would reach
    // them.
    abrir();
    frmmenuspop *m = menus();
    for (const ItemComando &c : itensComando) {
        SCOPED_TRACE(c.item);
        auto *a = achar<QAction>(*m, c.item);
        EXPECT_EQ(a->text(), QString::fromUtf16(c.legenda));
        // Guards against a misspelt key in the table, which would otherwise look like an item that
        // does nothing.
        EXPECT_TRUE(ctx.servicos.existe(QString::fromUtf16(c.comando)));
        executados.clear();
        a->trigger();
        // Exactly one entry is expected, so an item connected twice fails as well as one connected
        // to the wrong command.
        EXPECT_EQ(executados, QStringList{QString::fromUtf16(c.comando)});
    }
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST(MenusPopSemSubsistemas, ItensDeOutrosSubsistemasNadaFazemAteChegarem)
{
    // The fixture is not used, because its recorders would make the commands available.
    Ambiente amb;
    Contexto &ctx = amb.ctx;
    opcoes::ExibirDica.gravar(amb.config, u"0"_s);
    opcoes::AlertasVencimento.gravar(amb.config, u"0"_s);
    frmprincipal *p = ctx.janela<frmprincipal>();
    // Called directly, since no helper loads the window here.
    p->Form_Load();
    frmmenuspop *m = ctx.janela<frmmenuspop>();
    for (const ItemComando &c : itensComando) {
        SCOPED_TRACE(c.item);
        // The row proves something only while its command is unavailable, so the test stops as
        // soon as one is registered.
        ASSERT_FALSE(ctx.servicos.disponivel(QString::fromUtf16(c.comando)));
        achar<QAction>(*m, c.item)->trigger();
        // Lets queued events run, so that a window opened with a delay would still be counted.
        processar();
        // The main window and the menu form are the two; a higher number means that an item loaded
        // something.
        EXPECT_EQ(amb.janelas.carregadas().size(), 2);
    }
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    EXPECT_TRUE(amb.shell.abertos.isEmpty());
}

TEST_F(MenusPop, ConfiguracoesMostraAJanelaSemMudarOQueEstaAberto)
{
    abrir();
    menus()->popconfig1->trigger();
    frmconfigsoft *c = ctx.achar<frmconfigsoft>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    // The title serves as a marker: loading the form again would put its own title back. The
    // second settings item must therefore show the same object with its state untouched.
    c->setWindowTitle(u"marcada"_s);
    menus()->popconfig2->trigger();
    EXPECT_EQ(ctx.achar<frmconfigsoft>(), c);
    EXPECT_EQ(c->windowTitle(), u"marcada"_s);
}

// -------------------------------------------------------------------------------------------
// View items

struct ItemVisao
{
    const char *item;
    Lado lado;
    const char16_t *legenda;
    // Text expected in the period box and in the settings. It can differ from the caption:
    // "Somente deste mês" stands for the filter "Apenas deste mês", so the caption cannot be used
    // as the filter.
    const char16_t *filtro;
    int linhas;  // of the book below, on 17/12/2026
};

// The book has entries on 17/12, 12/12, 05/12 and 20/11 of 2026 and on 01/06/2025. Seven days back
// reaches 10/12 and finds two, fifteen reaches 02/12 and finds three, the month also finds three
// and the year four.
const ItemVisao itensVisao[] = {
    {"popvistodospagar", Lado::Pagar, u"Todos os dados (Padrão)", u"Todos os dados", 5},
    {"popvisdiapagar", Lado::Pagar, u"Apenas do dia", u"Apenas do dia", 1},
    {"popvis7pagar", Lado::Pagar, u"Ultimos 7 dias", u"Ultimos 7 dias", 2},
    {"mnuvis15pagar", Lado::Pagar, u"Ultimos 15 dias", u"Ultimos 15 dias", 3},
    {"popvismespagar", Lado::Pagar, u"Apenas deste mês", u"Apenas deste mês", 3},
    {"popvisanopagar", Lado::Pagar, u"Apenas deste ano", u"Apenas deste ano", 4},
    {"popvistodosreceber", Lado::Receber, u"Todos os dados (Padrão)", u"Todos os dados", 5},
    {"popvisdiareceber", Lado::Receber, u"Apenas do dia", u"Apenas do dia", 1},
    {"mnuvis7receber", Lado::Receber, u"Ultimos 7 dias", u"Ultimos 7 dias", 2},
    {"mnuvis15receber", Lado::Receber, u"Ultimos 15 dias", u"Ultimos 15 dias", 3},
    {"mnuvismesreceber", Lado::Receber, u"Somente deste mês", u"Apenas deste mês", 3},
    {"mnuvisanoreceber", Lado::Receber, u"Somente deste ano", u"Apenas deste ano", 4},
};

TEST_F(MenusPop, ItensDeVisaoFiltramGravamERecarregamSoAquelaLista)
{
    // Both sides get the same dates, so equal filters must give equal counts.
    for (Lado lado : {Lado::Pagar, Lado::Receber})
        for (const char16_t *data : {u"2026/12/17", u"2026/12/12", u"2026/12/05", u"2026/11/20", u"2025/06/01"}) {
            Entrada e;
            e.data = QString::fromUtf16(data);
            inserir(ctx, lado, e);
        }
    // A period that no item in the table sets, so a value written by an item cannot be confused
    // with the starting one.
    opcoes::FiltroP.gravar(amb.config, u"Mês anterior"_s);
    opcoes::FiltroR.gravar(amb.config, u"Mês anterior"_s);
    abrir();
    frmmenuspop *m = menus();
    for (const ItemVisao &v : itensVisao) {
        SCOPED_TRACE(v.item);
        const Lado outro = oposto(v.lado);
        // The other side's list and box as they were; a row added behind its back shows only on a reload.
        p->caixaFiltro(outro, PapelFiltro::Periodo)->setEditText(u"Todos os dados"_s);
        // Emptied on purpose: its stored entries would come back if the item reloaded this list as
        // well.
        p->lista(outro)->limpar();
        // The box starts with yet another period that no table row expects, so the text and row
        // count checked below must come from the item itself.
        p->caixaFiltro(v.lado, PapelFiltro::Periodo)->setEditText(u"Próximo mês"_s);
        // Changed in the box alone, not in the settings. Finding it stored afterwards shows that
        // the item saves the other filters along with the period.
        p->caixaFiltro(v.lado, PapelFiltro::Estatus)->setEditText(u"Pendentes"_s);
        const Opcao &chaveOutra = outro == Lado::Pagar ? opcoes::FiltroP : opcoes::FiltroR;
        // Written anew for each row, because by the second half of the table the other side's key
        // holds the last filter saved in the first half.
        chaveOutra.gravar(amb.config, u"Mês anterior"_s);

        auto *a = achar<QAction>(*m, v.item);
        EXPECT_EQ(a->text(), QString::fromUtf16(v.legenda));
        a->trigger();

        const QString filtro = QString::fromUtf16(v.filtro);
        // The filter can be obtained from the action itself, independently of its caption.
        EXPECT_EQ(frmmenuspop::filtroDoItem(a), filtro);
        EXPECT_EQ(p->caixaFiltro(v.lado, PapelFiltro::Periodo)->currentText(), filtro);
        EXPECT_EQ(p->lista(v.lado)->numLinhas(), v.linhas);
        const bool pagar = v.lado == Lado::Pagar;
        EXPECT_EQ((pagar ? opcoes::FiltroP : opcoes::FiltroR).ler(amb.config), filtro);
        EXPECT_EQ((pagar ? opcoes::MostrarP : opcoes::MostrarR).ler(amb.config), u"Pendentes"_s);  // all six saved
        EXPECT_EQ(chaveOutra.ler(amb.config), u"Mês anterior"_s);
        EXPECT_EQ(p->lista(outro)->numLinhas(), 0);
        EXPECT_EQ(p->caixaFiltro(outro, PapelFiltro::Periodo)->currentText(), u"Todos os dados"_s);
    }
    // View items act on the main window directly, without passing through a registered command.
    EXPECT_TRUE(executados.isEmpty());
}

// -------------------------------------------------------------------------------------------
// List events

TEST_F(MenusPop, CliqueDireitoSelecionaALinhaAntesDoMenu)
{
    // Distinct dates, 01/12 to 03/12, give the three rows a definite order.
    for (int i = 0; i < 3; ++i) {
        Entrada e;
        e.descricao = u"Conta %1"_s.arg(i);
        e.data = u"2026/12/0%1"_s.arg(i + 1);
        inserir(ctx, Lado::Pagar, e);
    }
    abrirEMostrar();
    ListaView *l = p->lstpagar;
    ASSERT_EQ(l->numLinhas(), 3);
    // Starts on another row, so the selection has to move for the check to pass.
    l->selecionarLinha(0);
    cliqueDireito(l, retanguloLinha(l, 2).center());
    frmmenuspop *m = ctx.achar<frmmenuspop>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(l->linhaSelecionada(), 2);
    EXPECT_TRUE(m->poppagar->isVisible());
    // An open pop-up grabs the mouse, so it is closed before the next click is sent to the list.
    m->poppagar->hide();

    // Below the last row: the menu still opens and the selection stays.
    const QRect ultima = retanguloLinha(l, 2);
    // Three row heights under the last row. The assertion after it makes sure the point is still
    // inside the viewport; outside it, the click would prove nothing about empty space.
    const QPoint abaixo(ultima.center().x(), ultima.bottom() + 3 * ultima.height());
    ASSERT_LT(abaixo.y(), l->viewport()->height());
    cliqueDireito(l, abaixo);
    EXPECT_EQ(l->linhaSelecionada(), 2);
    EXPECT_TRUE(m->poppagar->isVisible());
    m->poppagar->hide();

    // The other buttons pop nothing.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, retanguloLinha(l, 1).center());
    EXPECT_FALSE(m->poppagar->isVisible());
}

TEST_F(MenusPop, MenuAbreQuandoOBotaoDireitoESolto)
{
    inserir(ctx, Lado::Pagar, {});
    abrirEMostrar();
    ListaView *l = p->lstpagar;
    const QPoint ponto = retanguloLinha(l, 0).center();
    QTest::mousePress(l->viewport(), Qt::RightButton, {}, ponto);
    frmmenuspop *m = ctx.achar<frmmenuspop>();
    // Either outcome is accepted after the press: the form not loaded yet, or loaded with its menu
    // closed.
    EXPECT_TRUE(!m || !m->poppagar->isVisible());
    QTest::mouseRelease(l->viewport(), Qt::RightButton, {}, ponto);
    // Looked up again because the release may be what creates the form.
    m = ctx.achar<frmmenuspop>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->poppagar->isVisible());
    m->poppagar->hide();
}

TEST_F(MenusPop, CadaListaAbreSeuMenu)
{
    inserir(ctx, Lado::Receber, {});
    // The third list shows accounts rather than entries, so it needs a row of its own kind.
    inserirConta(ctx, u"Caixa"_s, u"1,00"_s);
    abrirEMostrar();
    p->XTab->setCurrentIndex(abas::Receber);
    // Lets the newly shown page be laid out before row positions are taken from it.
    processar();
    cliqueDireito(p->lstreceber, retanguloLinha(p->lstreceber, 0).center());
    frmmenuspop *m = ctx.achar<frmmenuspop>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->popreceber->isVisible());
    // The form is shared by the three lists, so opening one menu must leave the others closed.
    EXPECT_FALSE(m->poppagar->isVisible());
    m->popreceber->hide();

    p->XTab->setCurrentIndex(abas::CaixaBanco);
    processar();
    ASSERT_EQ(p->lstcaixabanco->numLinhas(), 1);
    cliqueDireito(p->lstcaixabanco, retanguloLinha(p->lstcaixabanco, 0).center());
    EXPECT_EQ(p->lstcaixabanco->linhaSelecionada(), 0);
    EXPECT_TRUE(m->popcaixa->isVisible());
    m->popcaixa->hide();
}

TEST_F(MenusPop, PrimeiroCliqueDireitoAbreAConexao)
{
    abrirEMostrar();
    // Closed after the window has loaded, so an open connection later on can only come from the
    // click.
    ctx.estado->conexao->Close();
    // The list is empty, which shows that neither the menu nor the connection depends on hitting a
    // row.
    cliqueDireito(p->lstpagar, QPoint(10, 10));
    ASSERT_NE(ctx.achar<frmmenuspop>(), nullptr);
    EXPECT_TRUE(ctx.estado->conexao->aberta());
    ctx.achar<frmmenuspop>()->poppagar->hide();

    // The form now exists, so the second click shows the menu without going through its loading,
    // and the connection stays closed.
    ctx.estado->conexao->Close();
    cliqueDireito(p->lstpagar, QPoint(10, 10));
    EXPECT_FALSE(ctx.estado->conexao->aberta());  // loaded once only
    ctx.achar<frmmenuspop>()->poppagar->hide();
}

TEST_F(MenusPop, BaixaPeloMenuNaLinhaDoCliqueDireito)
{
    for (const char16_t *descricao : {u"Primeira", u"Segunda"}) {
        Entrada e;
        e.descricao = QString::fromUtf16(descricao);
        inserir(ctx, Lado::Pagar, e);
    }
    abrirEMostrar();
    ListaView *l = p->lstpagar;
    // The first row is selected and the second one clicked. If the item used the earlier
    // selection, the wrong entry would be concluded.
    l->selecionarLinha(0);
    const QString outro = l->texto(0, 0);
    // Column 0 holds the entry's code. It is read before the item runs, since the list may change
    // afterwards.
    const QString codigo = l->texto(1, 0);
    cliqueDireito(l, retanguloLinha(l, 1).center());
    frmmenuspop *m = ctx.achar<frmmenuspop>();
    ASSERT_NE(m, nullptr);
    // The answer is queued beforehand because trigger runs the item to its end, confirmation
    // included, before returning.
    amb.interacao.responder(Resposta::Sim);
    m->popbaixapagar->trigger();
    m->poppagar->hide();
    // Reads the stored status from the database, so the check does not rest on what the list
    // displays.
    const auto estatus = [this](const QString &c) {
        return ctx.estado->conexao->escalar(u"SELECT estatus FROM pagar WHERE \"código\" = ?"_s, {c.toLongLong()})
            .toString();
    };
    EXPECT_EQ(estatus(codigo), u"Concluído"_s);
    EXPECT_EQ(estatus(outro), u"Pendente"_s);
}

TEST_F(MenusPop, DuploCliqueAbreAEdicaoDaSuaLista)
{
    inserir(ctx, Lado::Pagar, {});
    inserirConta(ctx, u"Caixa"_s, u"1,00"_s);
    abrirEMostrar();
    // Goes through the real event path on a row, unlike the tests that trigger actions.
    QTest::mouseDClick(p->lstpagar->viewport(), Qt::LeftButton, {}, retanguloLinha(p->lstpagar, 0).center());
    EXPECT_EQ(executados, QStringList{u"alterarpagar"_s});

    // An empty list still forwards: the command itself does nothing then.
    executados.clear();
    p->XTab->setCurrentIndex(abas::Receber);
    // The second list is reached after a tab change, so pending events are processed before the
    // viewport is used.
    processar();
    QTest::mouseDClick(p->lstreceber->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(executados, QStringList{u"alterarreceber"_s});

    executados.clear();
    p->XTab->setCurrentIndex(abas::CaixaBanco);
    processar();
    QTest::mouseDClick(p->lstcaixabanco->viewport(), Qt::LeftButton, {},
                       retanguloLinha(p->lstcaixabanco, 0).center());
    EXPECT_EQ(executados, QStringList{u"alterarbanco"_s});
}

TEST_F(MenusPop, FalhasPassamPelaGuardaDosComandosDaJanelaPrincipal)
{
    // A failure of the command an item or a double click runs is shown and stops there, as from
    // the menu bar; the chart and centre report openers let theirs pass silently.
    for (const char16_t *c : {u"estpagar", u"alterarpagar", u"frmconfgrafico/picreceber",
                              u"frmconfrelatorio2/centrocusto", u"adicionarbanco"})
        ctx.servicos.registrar(*ctx.servicos.subsistema(QString::fromUtf16(c)), QString::fromUtf16(c),
                               [] { throw ErroBD(u"disco cheio"_s); });
    // Opened after the throwing commands have replaced the recorders of the fixture.
    abrirEMostrar();
    frmmenuspop *m = menus();
    const struct
    {
        const char *item;
        // Whether the failure is reported to the user. In both cases it must not leave trigger.
        bool mostra;
    } casos[] = {{"popestpagar", true},          {"popgraficoreceber", false}, {"popretcentrocusto", false},
                 {"popadicionarcaixa", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.item);
        // Messages of the previous case are dropped, so the count below belongs to this item.
        amb.interacao.limpar();
        EXPECT_NO_THROW(achar<QAction>(*m, c.item)->trigger());
        if (c.mostra) {
            // Asserted rather than expected, because the next line reads the first element.
            ASSERT_EQ(amb.interacao.vistas().size(), 1);
            EXPECT_EQ(amb.interacao.vistas()[0].texto, u"Ocorreu o seguinte erro: disco cheio"_s);
        } else {
            EXPECT_TRUE(amb.interacao.vistas().isEmpty());
        }
    }
    amb.interacao.limpar();
    // The list has no rows, yet the double click still reaches alterarpagar, whose failure is
    // shown in the same way.
    EXPECT_NO_THROW(QTest::mouseDClick(p->lstpagar->viewport(), Qt::LeftButton, {}, QPoint(20, 20)));
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].texto, u"Ocorreu o seguinte erro: disco cheio"_s);
}

TEST_F(MenusPop, CabecalhoOrdenaAsListasDeLancamentosENaoADeContas)
{
    // Stored in neither ascending nor descending order, so a sorted result cannot come from the
    // insertion order.
    for (const char16_t *doc : {u"B ", u"C ", u"A "}) {
        Entrada e;
        e.documento = QString::fromUtf16(doc);
        inserir(ctx, Lado::Pagar, e);
    }
    inserirConta(ctx, u"Zeta"_s, u"1,00"_s);
    inserirConta(ctx, u"Alfa"_s, u"2,00"_s);
    abrirEMostrar();
    // Column 3 holds the document. It is trimmed because the stored texts end in a space and the
    // list adds another.
    const auto documentos = [this] {
        QStringList r;
        for (int i = 0; i < p->lstpagar->numLinhas(); ++i)
            r << p->lstpagar->texto(i, 3).trimmed();
        return r;
    };
    // Emits the header's signal instead of clicking, so the test does not depend on section
    // positions, and returns the direction in force afterwards.
    const auto direcaoDepoisDoClique = [](ListaView *l, int coluna) {
        emit l->header()->sectionClicked(coluna);
        return l->direcao();
    };
    // The first direction is taken as found: either one is accepted as long as the rows agree with
    // it. The second click must then reverse both the direction and the rows.
    const Qt::SortOrder primeira = direcaoDepoisDoClique(p->lstpagar, 3);
    EXPECT_EQ(documentos(), primeira == Qt::AscendingOrder ? (QStringList{u"A"_s, u"B"_s, u"C"_s})
                                                           : (QStringList{u"C"_s, u"B"_s, u"A"_s}));
    EXPECT_NE(direcaoDepoisDoClique(p->lstpagar, 3), primeira);
    EXPECT_EQ(documentos(), primeira == Qt::AscendingOrder ? (QStringList{u"C"_s, u"B"_s, u"A"_s})
                                                           : (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(p->lstpagar->colunaMarcada(), 3);

    p->XTab->setCurrentIndex(abas::CaixaBanco);
    processar();
    emit p->lstcaixabanco->header()->sectionClicked(0);
    // Zeta was stored first and stays first, although sorting by name would put Alfa above it.
    EXPECT_EQ(p->lstcaixabanco->texto(0, 0), u"Zeta"_s);
    // With no sort applied, no column is marked, which -1 reports.
    EXPECT_EQ(p->lstcaixabanco->colunaMarcada(), -1);
}

} // namespace
