#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <map>
#include <vector>
#include <qpa/qwindowsysteminterface.h>

#include "accounts/comandosbanco.h"
#include "accounts/comandosextrato.h"
#include "agenda/frmcompromisso.h"
#include "agenda/frmordemserv.h"
#include "bancoteste.h"
#include "cashflow/frmconfluxo.h"
#include "cashflow/frmpormes.h"
#include "centres/comandoscentro.h"
#include "comparisons/frmcomparacao.h"
#include "entries/comandoslancamento.h"
#include "entries/frmmultiplos.h"
#include "foundation/camposregistro.h"
#include "foundation/frmcarregando.h"
#include "foundation/frmlogin.h"
#include "foundation/opcoes.h"
#include "gerador.h"
#include "mail/comandosemail.h"
#include "mainwindow/frmmenuspop.h"
#include "mainwindow/frmprincipal.h"
#include "movement/comandosmovimento.h"
#include "parties/comandospartes.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "platform/pausa.h"
#include "reports/comandosrelatorios.h"
#include "servidorsmtp.h"
#include "statistics/estatisticas.h"
#include "statistics/estforncli.h"
#include "support/ambiente.h"

// Every command that yields to the message loop while it works (every caller of Progresso and
// of Progresso::ceder), started as a user starts it on a generated book, and interrupted at its
// second yield as a user would: the window closed by the system, its button pressed again, its
// menu item chosen again, its "Cancelar" or "Sair" pressed. The user's input goes through the
// window system's queue as a real click does; every definir yields, so the runs yield often
// whatever the machine's speed. Each case is compared with the same steps taken one after the
// other, without the interruption.

// Texts read as text in a failure's report.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace finvora {
namespace {

using teste::Ambiente;
using teste::processar;

enum class Interrupcao { Fechar, BotaoDeNovo, MenuDeNovo, Sair };

struct Comando;
void PrintTo(const Comando &c, std::ostream *os);

const char *nomeDe(Interrupcao i)
{
    switch (i) {
    case Interrupcao::Fechar: return "Fechar";
    case Interrupcao::BotaoDeNovo: return "BotaoDeNovo";
    case Interrupcao::MenuDeNovo: return "MenuDeNovo";
    case Interrupcao::Sair: return "Sair";
    }
    return "";
}

struct Mundo;

/// One command of the table.
struct Comando
{
    const char *nome;
    const char *menu;   // the main window's item that opens the window or runs the work
    const char *botao;  // the button that starts the work in the window the item opened; null
                        // when the item itself runs the work (then its window is opened first)
    const char *sair;   // the window's "Cancelar" or "Sair", or null
    std::function<void(Mundo &, QWidget &)> preparar = {};  // fields a user fills before the start
    bool email = false;  // the work sends a mail
    const char *antes = nullptr;  // a button of the opened window that opens the working one
    int cedencia = 2;  // the yield the user acts at; a printout that yields once by design: 1
    // How the user starts the work when it is neither a button nor the item: a tab chosen.
    std::function<void(Mundo &, QWidget &)> comecar = {};
    bool naBarra = true;  // false for an item of the lists' pop-up menus: not chosen again by mouse
};

void PrintTo(const Comando &c, std::ostream *os) { *os << c.nome; }

// The book every world starts from: generated once, copied for each world.
const QString &livro()
{
    static QTemporaryDir dir;
    static const bool feito = [] {
        gerador::Opcoes o;
        o.lancamentos = 120;
        o.inicio = QDate(2025, 1, 1);
        o.fim = QDate(2026, 12, 31);
        return gerador::gerarLivro(dir.path(), o);
    }();
    static const QString arquivo = feito ? dir.filePath(QStringLiteral("dados.fnvdb")) : QString();
    return arquivo;
}

/// The program as a user has it: the generated book, every command registered, the main window
/// open and shown.
struct Mundo
{
    Ambiente amb;
    Contexto &ctx = amb.ctx;
    std::unique_ptr<teste::ServidorSmtp> smtp;
    QPointer<frmprincipal> principal;

    explicit Mundo(bool email)
    {
        EXPECT_TRUE(QFile::copy(livro(), amb.arquivo(QStringLiteral("dados.fnvdb"))));
        opcoes::ExibirDica.gravar(amb.config, QStringLiteral("0"));
        opcoes::AlertasVencimento.gravar(amb.config, QStringLiteral("0"));
        teste::abrirBanco(ctx);
        ctx.estado->conexao->Execute(QStringLiteral("UPDATE login_inicia SET exigirlogin = '0'"));
        registrarPrincipal(ctx);
        registrarLancamentos(ctx);
        registrarBancos(ctx);
        registrarExtrato(ctx);
        registrarPartes(ctx);
        registrarComparacoes(ctx);
        registrarOrdemServico(ctx);
        registrarCompromissos(ctx);
        registrarPorMes(ctx);
        registrarFluxo(ctx);
        registrarEstatisticas(ctx);
        registrarCentros(ctx);
        registrarEstForncli(ctx);
        registrarRelatorios(ctx);
        registrarMovimento(ctx);
        registrarEmail(ctx);
        if (email) {
            teste::ServidorSmtp::Opcoes o;
            o.tls = false;
            smtp = std::make_unique<teste::ServidorSmtp>(o);
            EXPECT_TRUE(smtp->ativo()) << smtp->erro().toStdString();
        }
        ctx.janela<frmlogin>()->Form_Load();
        principal = ctx.achar<frmprincipal>();
        EXPECT_FALSE(principal.isNull());
        if (principal) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(principal));
        }
        assentar();
    }
    ~Mundo() { Pausa::definirGancho({}); }

    /// Lets every pending event, held click and put-off close run.
    static void assentar()
    {
        for (int i = 0; i < 5; ++i) {
            processar();
            QTest::qWait(1);
        }
    }

    QAction *acao(const char *nome) const
    {
        if (auto *a = principal->findChild<QAction *>(QString::fromLatin1(nome)))
            return a;
        // The lists' pop-up menus.
        for (ListaPrincipal l : {ListaPrincipal::Pagar, ListaPrincipal::Receber, ListaPrincipal::CaixaBanco})
            if (QMenu *menu = ctx.janela<frmmenuspop>()->menu(l))
                if (auto *a = menu->findChild<QAction *>(QString::fromLatin1(nome)))
                    return a;
        return nullptr;
    }
    /// The window the last command opened: the newest loaded one but the main and progress windows.
    QWidget *janelaAberta() const
    {
        const QList<QWidget *> abertas = ctx.janelas.carregadas();
        for (qsizetype i = abertas.size() - 1; i >= 0; --i) {
            QWidget *w = abertas[i];
            if (w != principal && !qobject_cast<frmcarregando *>(w) && !qobject_cast<frmlogin *>(w) && w->isVisible())
                return w;
        }
        return nullptr;
    }
};

// What the user sees, window by window: captions, texts, lists row by row; the messages shown;
// the mails the server took.
std::map<QString, QStringList> retrato(Mundo &m)
{
    std::map<QString, QStringList> r;
    for (QWidget *w : m.ctx.janelas.carregadas()) {
        if (!w->isVisible() || qobject_cast<frmcarregando *>(w))
            continue;
        QStringList &t = r[QString::fromLatin1(w->metaObject()->className())];
        t << w->windowTitle();
        for (QLabel *l : w->findChildren<QLabel *>())
            t << l->objectName() + u'=' + l->text();
        for (QLineEdit *e : w->findChildren<QLineEdit *>())
            t << e->objectName() + u'=' + e->text();
        for (QPlainTextEdit *e : w->findChildren<QPlainTextEdit *>())
            t << e->objectName() + u'=' + e->toPlainText();
        for (QTextEdit *e : w->findChildren<QTextEdit *>())
            t << e->objectName() + u'=' + e->toPlainText();
        for (ListaView *l : w->findChildren<ListaView *>()) {
            t << l->objectName() + QStringLiteral(" linhas=") + QString::number(l->numLinhas());
            for (int i = 0; i < l->numLinhas(); ++i) {
                QStringList celulas;
                for (int c = 0; c < l->numColunas(); ++c)
                    celulas << l->texto(i, c);
                t << celulas.join(u'|');
            }
        }
    }
    r[QStringLiteral("<mensagens>")] = m.amb.interacao.textos();
    if (m.smtp)
        r[QStringLiteral("<emails>")] = {QString::number(m.smtp->mensagens().size())};
    // Each world has its own folder and server.
    for (auto &[janela, textos] : r) {
        textos.replaceInStrings(m.amb.pasta(), QStringLiteral("<pasta>"));
        if (m.smtp)
            textos.replaceInStrings(m.smtp->endereco(), QStringLiteral("<servidor>"));
    }
    return r;
}

// A click as the window system delivers it: queued, run when the program takes input again.
void clicarPeloSistema(QWidget *alvo)
{
    QWidget *topo = alvo->window();
    QWindow *janela = topo->windowHandle();
    ASSERT_NE(janela, nullptr);
    const QPoint centro = alvo->rect().center();
    const QPointF local = alvo->mapTo(topo, centro);
    const QPointF global = alvo->mapToGlobal(centro);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        janela, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        janela, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

// The items from the menu bar down to `acao`: the title, the submenus, the item.
QList<QAction *> caminhoNoMenu(Mundo &m, QAction *acao)
{
    const std::function<bool(QAction *, QList<QAction *> &)> achar = [&](QAction *a, QList<QAction *> &caminho) {
        caminho << a;
        if (a == acao)
            return true;
        if (a->menu())
            for (QAction *x : a->menu()->actions())
                if (achar(x, caminho))
                    return true;
        caminho.removeLast();
        return false;
    };
    QList<QAction *> caminho;
    for (QAction *a : m.principal->menuBar()->actions())
        if (achar(a, caminho))
            break;
    return caminho;
}

void clicarEm(QWidget *w, const QPoint &centro)
{
    QWidget *topo = w->window();
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        topo->windowHandle(), w->mapTo(topo, centro), w->mapToGlobal(centro), Qt::LeftButton, Qt::LeftButton,
        QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        topo->windowHandle(), w->mapTo(topo, centro), w->mapToGlobal(centro), Qt::NoButton, Qt::LeftButton,
        QEvent::MouseButtonRelease);
}

/// A user choosing a menu item with the mouse, one click per yield: the title on the menu bar,
/// then each item in the menu that opened, as long as one opens while the work runs.
class EscolhaNoMenu
{
public:
    EscolhaNoMenu(Mundo &m, QAction *acao, bool naBarra = true) : m_mundo(m), m_caminho(caminhoNoMenu(m, acao))
    {
        EXPECT_EQ(m_caminho.isEmpty(), !naBarra);
    }
    void passo()
    {
        if (m_passo >= m_caminho.size())
            return;
        QAction *a = m_caminho[m_passo];
        if (m_passo == 0) {
            QMenuBar *barra = m_mundo.principal->menuBar();
            clicarEm(barra, barra->actionGeometry(a).center());
            ++m_passo;
            return;
        }
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu && menu->actions().contains(a)) {
            clicarEm(menu, menu->actionGeometry(a).center());
            ++m_passo;
        }
    }

private:
    Mundo &m_mundo;
    QList<QAction *> m_caminho;
    qsizetype m_passo = 0;
};

// The title bar's close, as the window system asks it.
void fecharPeloSistema(QWidget *w)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(w->window()->windowHandle());
}

void fecharMenusAbertos()
{
    while (QWidget *p = QApplication::activePopupWidget())
        p->close();
}

QPushButton *botao(QWidget *janela, const char *nome)
{
    auto *b = janela ? janela->findChild<QPushButton *>(QString::fromLatin1(nome)) : nullptr;
    EXPECT_NE(b, nullptr) << nome;
    return b;
}

class Interrompido : public ::testing::TestWithParam<std::tuple<Comando, Interrupcao>>
{
protected:
    void SetUp() override { Progresso::cederSempre(true); }
    void TearDown() override
    {
        Progresso::cederSempre(false);
        Pausa::definirGancho({});
    }

    // Opens the command's window (for a command that runs its work from the menu, runs it once
    // so its window is open) and returns that window.
    static QPointer<QWidget> abrir(Mundo &m, const Comando &c)
    {
        QAction *a = m.acao(c.menu);
        EXPECT_NE(a, nullptr) << c.menu;
        if (!a)
            return {};
        a->trigger();
        Mundo::assentar();
        QPointer<QWidget> j = m.janelaAberta();
        EXPECT_FALSE(j.isNull()) << c.menu;
        if (j && c.preparar)
            c.preparar(m, *j);
        if (j && c.email)
            preencherEmail(m, *j);
        if (j && c.antes) {
            if (QPushButton *b = botao(j, c.antes))
                QTest::mouseClick(b, Qt::LeftButton);
            Mundo::assentar();
            j = m.janelaAberta();
            EXPECT_FALSE(j.isNull()) << c.antes;
        }
        return j;
    }
    static void preencherEmail(Mundo &m, QWidget &j)
    {
        for (const char *s : {"", "2"}) {
            const QByteArray n(s);
            if (auto *e = j.findChild<QLineEdit *>(QStringLiteral("txtservidor") + QString::fromLatin1(n)))
                e->setText(m.smtp->endereco());
            if (auto *e = j.findChild<QLineEdit *>(QStringLiteral("txtnome") + QString::fromLatin1(n)))
                e->setText(QStringLiteral("Ana"));
            if (auto *e = j.findChild<QLineEdit *>(QStringLiteral("txtemail") + QString::fromLatin1(n)))
                e->setText(QStringLiteral("ana@exemplo.com.br"));
        }
    }
    // Starts the work as the user does: the window's button, or the menu item again.
    static void iniciar(Mundo &m, const Comando &c, QWidget *j)
    {
        if (c.comecar) {
            c.comecar(m, *j);
        } else if (c.botao) {
            if (QPushButton *b = botao(j, c.botao))
                QTest::mouseClick(b, Qt::LeftButton);
        } else {
            m.acao(c.menu)->trigger();
        }
    }
};

TEST_P(Interrompido, NadaQuebraNemSeMistura)
{
    const auto &[c, interrupcao] = GetParam();
    ASSERT_FALSE(livro().isEmpty());

    // The same steps one after the other: what the user must see in the end.
    std::map<QString, QStringList> esperado;
    {
        Mundo m(c.email);
        QPointer<QWidget> j = abrir(m, c);
        ASSERT_FALSE(j.isNull());
        iniciar(m, c, j);
        Mundo::assentar();
        switch (interrupcao) {
        case Interrupcao::Fechar:
            if (j)
                j->close();
            break;
        // A window that closed itself at the end of its work takes no later click.
        case Interrupcao::BotaoDeNovo:
            if (j && j->isVisible())
                QTest::mouseClick(botao(j, c.botao), Qt::LeftButton);
            break;
        case Interrupcao::MenuDeNovo: m.acao(c.menu)->trigger(); break;
        case Interrupcao::Sair:
            if (j && j->isVisible())
                QTest::mouseClick(botao(j, c.sair), Qt::LeftButton);
            break;
        }
        Mundo::assentar();
        esperado = retrato(m);
        m.amb.interacao.limpar();
    }

    Mundo m(c.email);
    QPointer<QWidget> j = abrir(m, c);
    ASSERT_FALSE(j.isNull());
    const QString classe = QString::fromLatin1(j->metaObject()->className());
    int cedencias = 0;
    bool interrompido = false;
    EscolhaNoMenu escolha(m, m.acao(c.menu), c.naBarra);
    Pausa::definirGancho([&] {
        ++cedencias;
        if (interrupcao == Interrupcao::MenuDeNovo && cedencias > c.cedencia)
            escolha.passo();
        if (cedencias != c.cedencia || interrompido)
            return;
        interrompido = true;
        switch (interrupcao) {
        case Interrupcao::Fechar: fecharPeloSistema(j); break;
        case Interrupcao::BotaoDeNovo:
            if (QPushButton *b = botao(j, c.botao))
                clicarPeloSistema(b);
            break;
        case Interrupcao::MenuDeNovo: escolha.passo(); break;
        case Interrupcao::Sair:
            if (QPushButton *b = botao(j, c.sair))
                clicarPeloSistema(b);
            break;
        }
    });
    iniciar(m, c, j);
    Pausa::definirGancho({});
    const int cedenciasDoTrabalho = cedencias;
    EXPECT_GE(cedenciasDoTrabalho, c.cedencia) << "the work must yield as often as the table says";
    EXPECT_TRUE(interrompido);
    Mundo::assentar();
    if (interrupcao == Interrupcao::MenuDeNovo) {
        // The held click opened the menu once the work had ended; the user now chooses the item.
        EXPECT_NE(QApplication::activePopupWidget(), nullptr) << "the click on the menu bar did not wait for the end of the work";
        if (QApplication::activePopupWidget()) {
            fecharMenusAbertos();
            m.acao(c.menu)->trigger();
            Mundo::assentar();
        }
    }

    const std::map<QString, QStringList> visto = retrato(m);
    if (interrupcao == Interrupcao::Fechar || interrupcao == Interrupcao::Sair) {
        EXPECT_TRUE(j.isNull() || !j->isVisible()) << "the window closed while it worked is still shown";
        // What is still shown is what the finished work shows: nothing doubled, nothing mixed.
        for (const auto &[janela, textos] : visto) {
            if (janela == classe)
                continue;
            const auto it = esperado.find(janela);
            if (it != esperado.end() && janela != QStringLiteral("<mensagens>")) {
                EXPECT_EQ(textos, it->second) << janela.toStdString();
            }
        }
    } else {
        for (const auto &[janela, textos] : esperado) {
            const auto it = visto.find(janela);
            ASSERT_NE(it, visto.end()) << janela.toStdString() << " is not shown";
            EXPECT_EQ(it->second, textos) << janela.toStdString();
        }
        EXPECT_EQ(visto.size(), esperado.size());
    }
    if (m.smtp) {
        EXPECT_LE(m.smtp->mensagens().size(), esperado[QStringLiteral("<emails>")].value(0).toInt());
    }
    EXPECT_EQ(m.ctx.achar<frmcarregando>(), nullptr) << "the progress window stays after the work";
}

// The period boxes of a window: from the first day of the book to its last.
void preencherDatas(QWidget &j)
{
    for (CampoData *d : j.findChildren<CampoData *>()) {
        if (d->objectName().contains(u'1'))
            d->setTexto(QStringLiteral("01/01/2025"));
        else if (d->objectName().contains(u'2'))
            d->setTexto(QStringLiteral("31/12/2026"));
    }
}

void escolherPrimeiro(QWidget &j, const char *combo)
{
    if (auto *c = j.findChild<QComboBox *>(QString::fromLatin1(combo)); c && c->count() > 0)
        c->setCurrentIndex(c->count() > 1 ? 1 : 0);
}

void abaDe(QWidget &j, int aba)
{
    if (auto *abas = j.findChild<QTabWidget *>())
        abas->setCurrentIndex(aba);
}

const Comando comandos[] = {
    {"RelatorioContasPagar", "mnuretpagar", "cmdnatelap", "cmdcancelarp"},
    {"RelatorioContasReceber", "mnuretreceber", "cmdnatelar", "cmdcancelarr"},
    {"MovimentoAnualPagar", "mnuanualpagar", nullptr, "cmdsair"},
    {"MovimentoAnualReceber", "mnuanualreceber", nullptr, "cmdsair"},
    {"RelatorioAnualDespesas", "mnuretanualdespesas", nullptr, nullptr},
    {"ComparacaoDespesas", "mnucompdesp", "cmdok", "cmdsairano"},
    {"ComparacaoReceitasMeses", "mnucomprec", "cmdmes", "cmdsairmes",
     [](Mundo &, QWidget &j) {
         if (auto *abas = j.findChild<QTabWidget *>())
             abas->setCurrentIndex(1);
     }},
    {"FluxoDeCaixaGeral", "mnuretfxgeral", "cmdnatela", nullptr},
    {"FinanceiroDoCliente", "mnufincli", "cmdverificar", "cmdsair",
     [](Mundo &, QWidget &j) { escolherPrimeiro(j, "cbonome"); }},
    {"CentroDeCusto", "mnuretcentrocusto", "cmdcentrocusto", "cmdcancela1",
     [](Mundo &, QWidget &j) {
         preencherDatas(j);
         escolherPrimeiro(j, "cbocentrocusto");
     }},
    {"CentroDeLucro", "mnuretcentrolucro", "cmdcentrolucro", "cmdcancela2",
     [](Mundo &, QWidget &j) {
         preencherDatas(j);
         escolherPrimeiro(j, "cbocentrolucro");
     }},
    {"RelacaoLucrosDespesasAno", "mnulucrosdesp", "cmdveranual", nullptr,
     [](Mundo &, QWidget &j) {
         if (auto *abas = j.findChild<QTabWidget *>())
             abas->setCurrentIndex(abas->count() - 1);
         escolherPrimeiro(j, "cboano4");
     }},
    {"EmailRelatorio", "mnuretviaemail", "cmdenviarret", nullptr, {}, true},
    {"EmailEstatisticas", "mnuestviaemail", "cmdenviar2", nullptr, {}, true},
    {"ImpressaoMovimentoAnual", "mnuanualpagar", "cmdImprimir", "cmdsair"},
    {"ImpressaoFluxoDeCaixa", "mnuretfxgeral", "cmdImprimir", nullptr, {}, false, "cmdnatela"},
    {"ImpressaoRelatorioIntegrado", "mnuretint", "cmdImprimir", nullptr, [](Mundo &, QWidget &j) { preencherDatas(j); },
     false, "cmdnatela", 1},
    {"EstatisticasPagar", "mnuestpagar", nullptr, nullptr},
    {"EstatisticasClientes", "mnuestcli", nullptr, nullptr},
    {"EstatisticasCentroDeCusto", "mnuestplanopagar", nullptr, nullptr},
    {"SaldosDosBancosNoPeriodo", "mnuestbanco", "cmdvisualizar", nullptr, [](Mundo &, QWidget &j) { preencherDatas(j); }, false, nullptr, 2, {}, false},
    {"ResumoDosCentrosDeCusto", "mnucentrocusto", nullptr, nullptr, {}, false, nullptr, 2,
     [](Mundo &, QWidget &j) { abaDe(j, 1); }},
    {"ResumoDosCentrosDeLucro", "mnucentrolucro", nullptr, nullptr, {}, false, nullptr, 2,
     [](Mundo &, QWidget &j) { abaDe(j, 1); }},
    {"RelacaoLucrosDespesasGeral", "mnulucrosdesp", "cmdvergeral", nullptr, [](Mundo &, QWidget &j) { abaDe(j, 0); }},
    {"RelacaoLucrosDespesasDia", "mnulucrosdesp", "cmdverdiario", nullptr, [](Mundo &, QWidget &j) { abaDe(j, 1); }},
    {"RelacaoLucrosDespesasMes", "mnulucrosdesp", "cmdvermensal", nullptr,
     [](Mundo &, QWidget &j) {
         abaDe(j, 2);
         if (auto *ano = j.findChild<QComboBox *>(QStringLiteral("cboano3")))
             ano->setCurrentIndex(ano->findText(QStringLiteral("2025")));
     }},
};

// Every command with every interruption its window allows.
std::vector<std::tuple<Comando, Interrupcao>> casos()
{
    std::vector<std::tuple<Comando, Interrupcao>> r;
    for (const Comando &c : comandos)
        for (Interrupcao i : {Interrupcao::Fechar, Interrupcao::BotaoDeNovo, Interrupcao::MenuDeNovo, Interrupcao::Sair})
            if ((i != Interrupcao::BotaoDeNovo || (c.botao && !c.comecar)) && (i != Interrupcao::Sair || c.sair)
                && (i != Interrupcao::MenuDeNovo || c.naBarra))
                r.emplace_back(c, i);
    return r;
}

INSTANTIATE_TEST_SUITE_P(Comandos, Interrompido, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<std::tuple<Comando, Interrupcao>> &i) {
                             return std::string(std::get<0>(i.param).nome) + "_" + nomeDe(std::get<1>(i.param));
                         });

// The instalment writer, interrupted while it writes a series: closed by the system, or its
// insert button pressed again. The series is written once, whole: the tables hold exactly the rows
// one run writes, and the user sees what that run shows.
class ParcelasInterrompidas : public ::testing::TestWithParam<std::tuple<Lado, Interrupcao>>
{
protected:
    void SetUp() override { Progresso::cederSempre(true); }
    void TearDown() override
    {
        Progresso::cederSempre(false);
        Pausa::definirGancho({});
    }

    // Opens the writer for the side and fills a series of twelve monthly instalments.
    static QPointer<frmmultiplos> abrir(Mundo &m, Lado lado)
    {
        m.ctx.servicos.executar(lado == Lado::Pagar ? QStringLiteral("multiplospagar")
                                                    : QStringLiteral("multiplosreceber"));
        Mundo::assentar();
        QPointer<frmmultiplos> d = m.ctx.achar<frmmultiplos>();
        EXPECT_FALSE(d.isNull());
        if (d) {
            d->txtdescricao->setEditText(QStringLiteral("Aluguel"));
            d->cbotipo->setEditText(QStringLiteral("Zélia Lima"));
            d->txtvalor->setText(QStringLiteral("1.000,00"));
            d->txtnparcelas->setText(QStringLiteral("12"));
        }
        return d;
    }
    // Every row of both tables, field by field.
    static QStringList linhas(Mundo &m)
    {
        QStringList r;
        for (const char *tabela : {"pagar", "receber"}) {
            Recordset rs;
            rs.Open(QStringLiteral("SELECT * FROM ") + QLatin1StringView(tabela) + QStringLiteral(" ORDER BY \"código\""),
                    m.ctx.estado->conexao);
            for (; !rs.eof(); rs.MoveNext()) {
                QStringList campos{QString::fromLatin1(tabela)};
                for (int i = 0; i < rs.campos().size(); ++i)
                    campos << rs.campoNa(i).toString();
                r << campos.join(u'|');
            }
        }
        return r;
    }
};

TEST_P(ParcelasInterrompidas, GravaASerieUmaVez)
{
    const auto &[lado, interrupcao] = GetParam();
    ASSERT_FALSE(livro().isEmpty());

    std::map<QString, QStringList> esperado;
    QStringList linhasEsperadas;
    qsizetype antes = 0;
    {
        Mundo m(false);
        antes = linhas(m).size();
        QPointer<frmmultiplos> d = abrir(m, lado);
        ASSERT_FALSE(d.isNull());
        QTest::mouseClick(d->cmdinserir, Qt::LeftButton);
        Mundo::assentar();
        ASSERT_TRUE(d.isNull() || !d->isVisible()) << "the writer stays after a whole run";
        esperado = retrato(m);
        linhasEsperadas = linhas(m);
    }
    ASSERT_EQ(linhasEsperadas.size(), antes + 12);

    Mundo m(false);
    QPointer<frmmultiplos> d = abrir(m, lado);
    ASSERT_FALSE(d.isNull());
    int cedencias = 0;
    bool interrompido = false;
    Pausa::definirGancho([&] {
        if (++cedencias != 2 || interrompido || !d)
            return;
        interrompido = true;
        if (interrupcao == Interrupcao::Fechar)
            fecharPeloSistema(d);
        else
            clicarPeloSistema(d->cmdinserir);
    });
    QTest::mouseClick(d->cmdinserir, Qt::LeftButton);
    Pausa::definirGancho({});
    EXPECT_GE(cedencias, 2);
    EXPECT_TRUE(interrompido);
    Mundo::assentar();

    EXPECT_EQ(linhas(m), linhasEsperadas) << "the series is not stored exactly once";
    EXPECT_TRUE(d.isNull() || !d->isVisible()) << "the writer is still shown after its run";
    EXPECT_EQ(retrato(m), esperado);
    EXPECT_EQ(m.ctx.achar<frmcarregando>(), nullptr) << "the progress window stays after the work";

    // The program is still usable: the writer opens again and writes a new series.
    d = abrir(m, lado);
    ASSERT_FALSE(d.isNull());
    QTest::mouseClick(d->cmdinserir, Qt::LeftButton);
    Mundo::assentar();
    EXPECT_EQ(linhas(m).size(), antes + 24);
}

INSTANTIATE_TEST_SUITE_P(Lados, ParcelasInterrompidas,
                         ::testing::Combine(::testing::Values(Lado::Pagar, Lado::Receber),
                                            ::testing::Values(Interrupcao::Fechar, Interrupcao::BotaoDeNovo)),
                         [](const ::testing::TestParamInfo<std::tuple<Lado, Interrupcao>> &i) {
                             return std::string(std::get<0>(i.param) == Lado::Pagar ? "Pagar" : "Receber") + "_"
                                 + nomeDe(std::get<1>(i.param));
                         });

// The main window's reload of its list (a view chosen on the list's pop-up menu), interrupted by
// the end of the program: "Sair" chosen on its menu, or the window closed by the system. The
// reload ends whole first (the list is the one an uninterrupted reload shows), then the program
// ends once.
class ListaInterrompida : public ::testing::TestWithParam<Interrupcao>
{
protected:
    void SetUp() override { Progresso::cederSempre(true); }
    void TearDown() override
    {
        Progresso::cederSempre(false);
        Pausa::definirGancho({});
    }
    static QStringList lista(Mundo &m)
    {
        QStringList r;
        ListaView *l = m.principal ? m.principal->lstpagar : nullptr;
        if (!l)
            return r;
        for (int i = 0; i < l->numLinhas(); ++i) {
            QStringList celulas;
            for (int c = 0; c < l->numColunas(); ++c)
                celulas << l->texto(i, c);
            r << celulas.join(u'|');
        }
        return r;
    }
};

TEST_P(ListaInterrompida, RecarregaInteiraEEncerraUmaVez)
{
    const Interrupcao interrupcao = GetParam();
    ASSERT_FALSE(livro().isEmpty());
    const char *visao = "popvistodospagar";

    QStringList esperada;
    {
        Mundo m(false);
        m.acao(visao)->trigger();
        Mundo::assentar();
        esperada = lista(m);
    }
    ASSERT_FALSE(esperada.isEmpty());

    Mundo m(false);
    int encerramentos = 0;
    m.ctx.estado->encerrar = [&] { ++encerramentos; };
    // A list that is not the reloaded one at first: the reload must fill it again.
    m.acao("popvisdiapagar")->trigger();
    Mundo::assentar();
    ASSERT_NE(lista(m), esperada);
    int cedencias = 0;
    bool interrompido = false;
    EscolhaNoMenu sair(m, m.acao("mnusair"));
    Pausa::definirGancho([&] {
        ++cedencias;
        if (interrupcao == Interrupcao::Sair && cedencias > 2)
            sair.passo();
        if (cedencias != 2 || interrompido)
            return;
        interrompido = true;
        if (interrupcao == Interrupcao::Sair)
            sair.passo();
        else
            fecharPeloSistema(m.principal);
    });
    m.acao(visao)->trigger();
    Pausa::definirGancho({});
    EXPECT_GE(cedencias, 2);
    EXPECT_TRUE(interrompido);
    EXPECT_EQ(encerramentos, 0) << "the program ended under the reload";
    if (interrupcao == Interrupcao::Sair) {
        // The reload has ended whole; the held click has opened the menu, the user chooses "Sair".
        EXPECT_EQ(lista(m), esperada);
        Mundo::assentar();
        EXPECT_FALSE(m.principal.isNull() || !m.principal->isVisible()) << "the main window closed before its Sair was chosen";
        EXPECT_EQ(lista(m), esperada);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the click on the menu bar did not wait for the end of the reload";
        sair.passo();
    }
    Mundo::assentar();
    EXPECT_TRUE(m.principal.isNull() || !m.principal->isVisible()) << "the main window stays after it was closed";
    EXPECT_EQ(encerramentos, 1);
    EXPECT_EQ(m.ctx.achar<frmcarregando>(), nullptr) << "the progress window stays after the work";
}

INSTANTIATE_TEST_SUITE_P(Principal, ListaInterrompida, ::testing::Values(Interrupcao::Sair, Interrupcao::Fechar),
                         [](const ::testing::TestParamInfo<Interrupcao> &i) { return std::string(nomeDe(i.param)); });

} // namespace
} // namespace finvora
