/*
 * Drives the appointment list window from the outside: rows are stored in a test database, the
 * window is opened, its buttons, keys and mouse are worked, and the visible rows, labels, messages
 * and stored rows are compared. The fixture owns the test world, through which the window, the
 * scripted answers and the database are reached. Answers are queued before the action that asks
 * for them, and messages pile up until msg.limpar(), so a count holds from the last clearing. Day
 * counts in the expected texts are measured from a fixed today, 17/12/2026.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include "foundation/opcoes.h"
#include "mainwindow/comandosprincipal.h"
#include "mundoagenda.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

// ctx and msg are references into m, so m must stay declared first: members are initialised in the
// order of declaration. GoogleTest builds a new fixture for each test, so no test sees the m of
// another.
struct ListaCompromisso : ::testing::Test
{
    teste::MundoAgenda m;
    Contexto &ctx = m.ctx;
    teste::InteracaoRoteirizada &msg = m.msg;

    QStringList titulos(frmcompromisso *j)
    {
        // Column 2 holds the title, counting from 0. The titles come back in screen order, so a
        // comparison also checks the sorting.
        QStringList r;
        for (int i = 0; i < j->lstcompromisso->numLinhas(); ++i)
            r << j->lstcompromisso->texto(i, 2);
        return r;
    }
    void fecharDialogo()
    {
        // Does nothing without an open dialog. Events are processed after the unloading so that a
        // later m.dialogo() no longer finds the closed one.
        if (m.dialogo())
            ctx.janelas.descarregar(m.dialogo());
        teste::processar();
    }
};

// The rows are stored out of order, so the order seen comes from the list. It is that of the
// stored yyyy/MM/dd text: the empty date first, then 2026/12/16 to 2027/02/15, and zz last because
// letters sort after digits.
TEST_F(ListaCompromisso, AbreComColunasDiasEOrdemPorData)
{
    m.compromisso(u"2026/12/18"_s, u"Amanhã"_s, u"9h"_s, u"Sala"_s, u"não aparece"_s);
    m.compromisso(u"2026/12/16"_s, u"Ontem"_s);
    m.compromisso(u"2026/12/17"_s, u"Hoje"_s);
    m.compromisso(QString(), u"Sem data"_s);
    m.compromisso(u"zz"_s, u"Data estranha"_s);
    m.compromisso(u"2027/02/15"_s, u"Longe"_s);
    frmcompromisso *j = m.lista();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), u"Lista de compromissos"_s);
    EXPECT_EQ(j->lbltopo->text(), u"Exibindo todos os compromissos"_s);
    EXPECT_TRUE(j->isMaximized());
    ASSERT_EQ(j->lstcompromisso->numColunas(), 5);  // no key column: the key is the row's own
    const QStringList titulosColunas{u"Data"_s, u"Hora"_s, u"Título do compromisso"_s, u"Local do compromisso"_s,
                                     u"Estatus"_s};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(j->lstcompromisso->tituloColuna(c), titulosColunas[c]);
    EXPECT_EQ(j->lstcompromisso->larguraColunaTwips(2), 3340);
    EXPECT_EQ(j->lstcompromisso->font().pointSize(), 12);
    // The last field is the date minus today: 15/02/2027 is 14 + 31 + 15 = 60 days after
    // 17/12/2026. A missing or unreadable date gets no day count, and the unreadable one is shown
    // as stored.
    EXPECT_EQ(teste::MundoAgenda::linhas(j->lstcompromisso),
              (QStringList{u"||Sem data||"_s, u"16/12/2026||Ontem||-1 dias"_s, u"17/12/2026||Hoje||0 dias"_s,
                           u"18/12/2026|9h|Amanhã|Sala|1 dias"_s, u"15/02/2027||Longe||60 dias"_s,
                           u"zz||Data estranha||"_s}));
    EXPECT_FALSE(j->lstcompromisso->linha(0).chave.isEmpty());
    EXPECT_TRUE(msg.vistas().isEmpty());
}

TEST_F(ListaCompromisso, FiltroPorDatas)
{
    // The five dates sit inside March, on its ends and just outside them. right(5) turns
    // 2026/03/01 into the title 03/01, so the titles tell which dates passed the filter.
    for (const QString &d : {u"2026/02/28"_s, u"2026/03/01"_s, u"2026/03/15"_s, u"2026/03/31"_s, u"2026/04/01"_s})
        m.compromisso(d, d.right(5));
    frmcompromisso *j = m.lista();
    // Both ends count as inside, so equal dates find that one day. Reversed dates find nothing and
    // raise no message; the header then shows the negative distance, 1 - 31 = -30.
    struct Caso
    {
        QDate de, ate;
        QStringList titulos;
        QString topo;
    } casos[] = {
        {QDate(2026, 3, 1), QDate(2026, 3, 31), {u"03/01"_s, u"03/15"_s, u"03/31"_s},
         u"Filtrando dados entre as datas de 01/03/2026 e 31/03/2026 - 30 dias"_s},
        {QDate(2026, 3, 15), QDate(2026, 3, 15), {u"03/15"_s},
         u"Filtrando dados entre as datas de 15/03/2026 e 15/03/2026 - 0 dias"_s},
        {QDate(2026, 3, 31), QDate(2026, 3, 1), {},
         u"Filtrando dados entre as datas de 31/03/2026 e 01/03/2026 - -30 dias"_s},
    };
    for (const Caso &c : casos) {
        j->cbodata1->setData(c.de);
        j->cbodata2->setData(c.ate);
        j->cmdfiltrar->click();
        EXPECT_EQ(titulos(j), c.titulos) << c.topo.toStdString();
        EXPECT_EQ(j->lbltopo->text(), c.topo);
    }
    EXPECT_TRUE(msg.vistas().isEmpty());

    // One picker empty: the message, and the list as it was.
    j->cbodata1->setData(QDate(2026, 3, 1));
    j->cbodata2->setData(QDate(2026, 3, 31));
    j->cmdfiltrar->click();
    // One picker is emptied per turn while the other stays filled, so either one missing must be
    // enough for the refusal.
    for (CampoData *vazio : {j->cbodata1, j->cbodata2}) {
        vazio->limpar();
        j->cmdfiltrar->click();
        ASSERT_EQ(msg.vistas().size(), 1);
        EXPECT_EQ(msg.vistas()[0].texto, u"As datas devem ser preenchidas!"_s);
        EXPECT_EQ(msg.vistas()[0].titulo, u"Erro"_s);
        EXPECT_EQ(msg.vistas()[0].icone, Icone::Exclamacao);
        EXPECT_EQ(titulos(j).size(), 3);
        EXPECT_TRUE(j->lbltopo->text().endsWith(u"30 dias"_s));
        msg.limpar();
        // Refilled with its own end of the month, so that the next turn again has a single empty
        // picker.
        vazio->setData(QDate(2026, 3, vazio == j->cbodata1 ? 1 : 31));
    }
    j->cmdtudo->click();
    EXPECT_EQ(titulos(j).size(), 5);
    EXPECT_EQ(j->lbltopo->text(), u"Exibindo todos os compromissos"_s);
}

TEST_F(ListaCompromisso, RemoverPerguntaEVoltaALista)
{
    m.compromisso(u"2026/03/01"_s, u"A"_s);
    const qint64 b = m.compromisso(u"2026/03/02"_s, u"B"_s);
    m.compromisso(u"2026/05/01"_s, u"C"_s);
    frmcompromisso *j = m.lista();
    j->remover();  // nothing selected
    EXPECT_TRUE(msg.vistas().isEmpty());

    // The filter hides C, which lies in May; its return after the deletion shows that the filter
    // is gone.
    j->cbodata1->setData(QDate(2026, 3, 1));
    j->cbodata2->setData(QDate(2026, 3, 31));
    j->cmdfiltrar->click();
    teste::MundoAgenda::selecionar(j->lstcompromisso, b);
    // Queued before the call, since the question is asked and answered inside remover().
    msg.responder(Resposta::Nao);
    j->remover();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, u"Tem certeza que deseja remover o item selecionado do banco de dados?"_s);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Remover"_s);
    EXPECT_EQ(m.gravados().size(), 3);

    // The connection closed by an earlier task is opened again for the delete.
    ctx.estado->conexao->Close();
    teste::MundoAgenda::selecionar(j->lstcompromisso, b);
    msg.responder(Resposta::Sim);
    j->remover();
    EXPECT_EQ(titulos(j), (QStringList{u"A"_s, u"C"_s}));  // everything again, after a filter
    EXPECT_EQ(j->lbltopo->text(), u"Exibindo todos os compromissos"_s);

    // A delete that fails says why; the list is reloaded as usual.
    msg.limpar();
    j->lstcompromisso->selecionarLinha(0);
    m.executar(u"DROP TABLE compromisso"_s);
    msg.responder(Resposta::Sim);
    j->remover();
    // View 0 is the question and view 1 the failed deletion. The reload reads the same missing
    // table and may report again, hence a lower bound instead of an exact count.
    ASSERT_GE(msg.vistas().size(), 2);
    EXPECT_TRUE(msg.vistas()[1].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
    EXPECT_EQ(j->lstcompromisso->numLinhas(), 0);

    // Without rows nothing is asked, and edit does nothing.
    msg.limpar();
    j->remover();
    j->editar();
    EXPECT_TRUE(msg.vistas().isEmpty());
    EXPECT_EQ(m.dialogo(), nullptr);
}

TEST_F(ListaCompromisso, RemocaoDeUmaLinhaQueJaSaiu)
{
    const qint64 a = m.compromisso(u"2026/03/01"_s, u"A"_s);
    frmcompromisso *j = m.lista();
    teste::MundoAgenda::selecionar(j->lstcompromisso, a);
    // The row goes away behind the window's back, so the list still offers it. The later delete
    // can run but meets no row, and that must be reported as an error, unlike the dropped table
    // above, where the statement itself fails.
    m.executar(u"DELETE FROM compromisso"_s);
    msg.responder(Resposta::Sim);
    j->remover();
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_EQ(msg.vistas()[1].texto, u"Ocorreu o seguinte erro: o compromisso não foi encontrado"_s);
    EXPECT_EQ(j->lstcompromisso->numLinhas(), 0);
}

TEST_F(ListaCompromisso, ConsultaQueFalhaMostraOErro)
{
    frmcompromisso *j = m.lista();
    m.executar(u"DROP TABLE compromisso"_s);
    j->cmdtudo->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
    EXPECT_EQ(j->lstcompromisso->numLinhas(), 0);
}

TEST_F(ListaCompromisso, ArquivoQueNaoAbreDaUmaMensagemPorCarga)
{
    m.compromisso(u"2026/12/17"_s, u"Hoje"_s);
    frmcompromisso *j = m.lista();
    ASSERT_EQ(j->lstcompromisso->numLinhas(), 1);
    j->lstcompromisso->selecionarLinha(0);
    // Four ways to start a load. Each is run with its name in the failure trace, and one message
    // per load is the rule whichever way it began.
    const struct
    {
        const char *nome;
        std::function<void()> carga;
    } cargas[] = {
        {"editar", [&] {
             // Closed first so that editing has to open the file again.
             ctx.estado->conexao->Close();
             j->editar();
         }},
        {"tudo", [&] { j->cmdtudo->click(); }},
        {"relatorio do dia", [&] { ctx.servicos.executar(u"mnuretcompdia_Click"_s); }},
        {"relatorio geral", [&] { ctx.servicos.executar(u"mnuretcompgeral_Click"_s); }},
    };
    for (const auto &c : cargas) {
        SCOPED_TRACE(c.nome);
        msg.limpar();
        // Points the settings at a file in a folder that does not exist. They are written again on
        // every turn, so no case depends on what the one before left there.
        opcoes::EmRede.gravar(m.amb.config, u"1"_s);
        opcoes::RedeLocal.gravar(m.amb.config, m.amb.arquivo(u"nao/existe/dados.fnvdb"_s));
        c.carga();
        teste::processar();
        ASSERT_EQ(msg.vistas().size(), 1) << msg.textos().join(u'|').toStdString();
        EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro ao tentar abrir o banco de dados: "_s));
    }
}

TEST_F(ListaCompromisso, BotaoDoMeioAbreOMenu)
{
    m.compromisso(u"2026/03/01"_s, u"A"_s);
    frmcompromisso *j = m.lista();
    // visualRect() answers in viewport coordinates, which is why the mouse events go to viewport()
    // and not to the list itself.
    const QPoint p = j->lstcompromisso->visualRect(j->lstcompromisso->model()->index(0, 1)).center();
    QTest::mouseClick(j->lstcompromisso->viewport(), Qt::RightButton, {}, p);
    EXPECT_FALSE(j->mnupopup->isVisible());
    // Press and release are sent apart: the menu must be there on the press, and it is hidden
    // before the release arrives.
    QTest::mousePress(j->lstcompromisso->viewport(), Qt::MiddleButton, {}, p);
    EXPECT_TRUE(j->mnupopup->isVisible());
    j->mnupopup->hide();
    QTest::mouseRelease(j->lstcompromisso->viewport(), Qt::MiddleButton, {}, p);

    QStringList itens;
    for (QAction *a : j->mnupopup->actions())
        itens << (a->isSeparator() ? u"-"_s : a->objectName() + u" "_s + a->text() + u" "_s + a->shortcut().toString());
    EXPECT_EQ(itens, (QStringList{u"mnuadicionar Adicionar compromisso Ctrl+N"_s, u"mnueditar Editar compromisso Ctrl+E"_s,
                                  u"mnuremover Remover compromisso Ctrl+R"_s, u"-"_s,
                                  u"mnuimprimir Imprimir lista Ctrl+I"_s, u"mnuhtml Salvar em HTML Ctrl+S"_s,
                                  u"mnutxt Salvar em TXT Ctrl+T"_s}));

    // A double click edits.
    QTest::mouseDClick(j->lstcompromisso->viewport(), Qt::LeftButton, {}, p);
    ASSERT_NE(m.dialogo(), nullptr);
    EXPECT_EQ(m.dialogo()->txttitulo->text(), u"A"_s);
}

TEST_F(ListaCompromisso, TeclasAltDaListaDosSeletoresEDosBotoes)
{
    m.compromisso(u"2026/03/01"_s, u"A"_s);
    frmcompromisso *j = m.lista();
    const QList<QWidget *> controles{j->lstcompromisso, j->cbodata1->editor(), j->cbodata2->editor(), j->cmdfiltrar,
                                     j->cmdtudo};
    for (QWidget *w : controles) {
        SCOPED_TRACE(w->objectName().toStdString());
        // Selected anew for each control, because editing and removing need a row. The answer no
        // further down keeps that row for the next turn.
        j->lstcompromisso->selecionarLinha(0);
        QTest::keyClick(w, Qt::Key_A, Qt::AltModifier);
        ASSERT_NE(m.dialogo(), nullptr);
        EXPECT_EQ(m.dialogo()->windowTitle(), u"Cadastrar novo compromisso"_s);
        fecharDialogo();
        QTest::keyClick(w, Qt::Key_E, Qt::AltModifier);
        ASSERT_NE(m.dialogo(), nullptr);
        EXPECT_EQ(m.dialogo()->windowTitle(), u"Editar compromisso"_s);
        fecharDialogo();
        msg.responder(Resposta::Nao);
        QTest::keyClick(w, Qt::Key_R, Qt::AltModifier);
        ASSERT_EQ(msg.vistas().size(), 1);
        EXPECT_EQ(msg.vistas()[0].titulo, u"Remover"_s);
        msg.limpar();
        for (Qt::Key t : {Qt::Key_S, Qt::Key_T}) {
            // The save dialog is answered without a file name, so the one recorded view is the
            // dialog itself, told apart by its title.
            msg.responderArquivo(QString());
            QTest::keyClick(w, t, Qt::AltModifier);
            ASSERT_EQ(msg.vistas().size(), 1);
            EXPECT_EQ(msg.vistas()[0].titulo,
                      t == Qt::Key_S ? u"Salvar lista de compromissos em html"_s : u"Salvar lista de compromissos em txt"_s);
            msg.limpar();
        }
        const auto impressos = ctx.impressao.documentos().size();
        QTest::keyClick(w, Qt::Key_I, Qt::AltModifier);
        EXPECT_EQ(ctx.impressao.documentos().size(), impressos + 1);
        // Alt with Shift does nothing.
        QTest::keyClick(w, Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_EQ(m.dialogo(), nullptr);
    }
    EXPECT_TRUE(msg.vistas().isEmpty());
}

TEST_F(ListaCompromisso, BarraEServicoDaJanelaPrincipal)
{
    frmcompromisso *j = m.lista();
    QStringList botoes;
    for (QAction *a : j->tbrbarra->actions())
        botoes << (a->isSeparator() ? u"-"_s : a->objectName() + u" "_s + a->text() + u" | "_s + a->toolTip());
    EXPECT_EQ(botoes, (QStringList{u"novo &Novo compromisso | Cadastrar novo compromisso"_s,
                                   u"editar &Editar compromisso | Editar o compromisso selecionado"_s,
                                   u"remover &Remover | Remove o compromisso selecionado"_s, u"-"_s,
                                   u"imprimir &Imprimir lista | Imprimir a lista de compromisso"_s,
                                   u"html &Salvar em HTML | Salva a lista de compromisso em html"_s,
                                   u"txt Salvar em &TXT | Salva a lista de compromisso em txt"_s}));
    EXPECT_TRUE(j->executarChave(u"novo"_s));
    EXPECT_NE(m.dialogo(), nullptr);
    // The key fechar has no command here; the report window does answer it.
    EXPECT_FALSE(j->executarChave(u"fechar"_s));

    // Shown again from the main window's command, the window is the same one, list as it was.
    m.compromisso(u"2026/03/01"_s, u"A"_s);
    // Showing an open window does not reload it: the row stored a moment ago stays out and the
    // list remains empty.
    EXPECT_EQ(m.lista(), j);
    EXPECT_EQ(j->lstcompromisso->numLinhas(), 0);
    EXPECT_TRUE(ctx.servicos.disponivel(u"mnuretcompdia_Click"_s));
}

TEST_F(ListaCompromisso, TamanhoEConexaoFechada)
{
    const qint64 a = m.compromisso(u"zz"_s, u"Data estranha"_s, u"9h"_s);
    frmcompromisso *j = m.lista();
    j->showNormal();
    j->resize(900, 700);
    teste::processar();
    EXPECT_EQ(j->lstcompromisso->width(), 900);
    EXPECT_EQ(j->lstcompromisso->height(), 700 - ListaView::twipsParaPixels(1800));
    // QRect::bottom() is top + height - 1, so 699 is the last row of pixels in a window 700 high.
    EXPECT_EQ(j->Picture1->geometry().bottom(), 699);

    // Editing after a task that closed the connection; a stored date that is no date is kept
    // on screen and refused, never written back as no date.
    ctx.estado->conexao->Close();
    teste::MundoAgenda::selecionar(j->lstcompromisso, a);
    j->editar();
    ASSERT_NE(m.dialogo(), nullptr);
    EXPECT_EQ(m.dialogo()->txthora->text(), u"9h"_s);
    EXPECT_EQ(m.dialogo()->cbodata->texto(), u"zz"_s);
    m.dialogo()->cmdok->click();
    EXPECT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(m.gravados(), QStringList{u"zz|9h|Data estranha||"_s});
}

TEST_F(ListaCompromisso, MenusDaJanelaPrincipal)
{
    m.compromisso(u"2026/12/17"_s, u"Hoje"_s);
    tbrbarra_ButtonClick(ctx, u"comp"_s);
    frmcompromisso *j = ctx.achar<frmcompromisso>();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->lstcompromisso->numLinhas(), 1);
    ctx.janelas.descarregar(j);
    teste::processar();
    EXPECT_TRUE(executarComando(ctx, u"mnucomp"));
    EXPECT_NE(ctx.achar<frmcompromisso>(), nullptr);
    // The single row, dated today, belongs to the general, month and day reports alike, so the
    // total is 1 in the three cases and only the header tells them apart.
    struct Caso
    {
        const char16_t *item;
        QString topo;
    } casos[] = {
        {u"mnuretcompgeral", u"Mostrando todos os compromissos "_s},
        {u"mnuretcompmes", u"Mostrando todos os compromissos do mês - dezembro"_s},
        {u"mnuretcompdia", u"Mostrando todos os compromissos de hoje - quinta-feira, 17 de dezembro de 2026"_s},
    };
    for (const Caso &c : casos) {
        EXPECT_TRUE(executarComando(ctx, c.item));
        ASSERT_NE(ctx.achar<frmretcompromisso>(), nullptr);
        EXPECT_EQ(ctx.achar<frmretcompromisso>()->lbltopo->text(), c.topo);
        EXPECT_EQ(ctx.achar<frmretcompromisso>()->lblbaixo->text(), u"Total de compromissos: 1"_s);
    }
    EXPECT_TRUE(msg.vistas().isEmpty());
}

} // namespace
