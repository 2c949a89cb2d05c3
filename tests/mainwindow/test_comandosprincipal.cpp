/*
 * Runs the main window's commands and compares a text transcript of what happened with an expected
 * string. The fixture replaces the services of the other subsystems with recorders; a command that
 * has a set-up opens JanelaFalsa, whose panels, title and loading methods write to the same list
 * through g_registro. A test clears the state with limpar(), triggers something by name, menu
 * item, button, toolbar key or shortcut, and reads the result with colher(), which joins the
 * entries with " | ". The casos table holds the expected transcript per command, and several tests
 * share it. The last test works without the fixture, so no recorder stands behind the services
 * there.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <set>

#include "bancoteste.h"
#include "principalteste.h"
#include "foundation/frmdica.h"
#include "foundation/frmlogin.h"
#include "foundation/frmloginsoft.h"
#include "foundation/opcoes.h"
#include "foundation/preparojanela.h"
#include "mainwindow/comandosprincipal.h"
#include "mainwindow/frmprincipal.h"
#include "platform/listaview.h"
#include "support/ambiente.h"


using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

QStringList *g_registro = nullptr;

void registrar(const QString &s)
{
    if (g_registro)
        *g_registro << s;
}

/// A panel that tells when it is shown or hidden.
class Painel final : public QWidget
{
public:
    Painel(const QString &nome, QWidget *pai) : QWidget(pai) { setObjectName(nome); }
    // Stays false while JanelaFalsa builds and hides its panels, so that this initial hide()
    // leaves no entry in the transcript.
    bool gravando = false;
    // show() and hide() both arrive here, so one override catches either. The request is recorded
    // even when it changes nothing: mnuretpagar yields "ocultar picreceber" although that panel
    // was already hidden.
    void setVisible(bool visivel) override
    {
        if (gravando)
            registrar((visivel ? u"painel "_s : u"ocultar "_s) + objectName());
        QWidget::setVisible(visivel);
    }
};

} // namespace

/// A window of a later subsystem as the main window's commands see it: every panel, label,
/// combo, list, loading method and focus target they name, each telling when it is touched.
class JanelaFalsa final : public QWidget
{
    Q_OBJECT
public:
    explicit JanelaFalsa(Contexto &, QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(u"JanelaFalsa"_s);
        for (const char *nome : {"picpagar", "picreceber", "picfnvr", "picdespesas", "piclucros", "piccentrocusto",
                                 "piccentrolucro", "picprincipal"}) {
            auto *p = new Painel(QString::fromLatin1(nome), this);
            p->hide();
            m_paineis << p;
        }
        lbltipo = new QLabel(this);
        lbltipo->setObjectName(u"lbltipo"_s);
        lbltipo->hide();
        // Editable so that a year can be written into it without being in its list. A fixed combo
        // with no items would ignore setCurrentText and the transcript would show no year.
        cboano = new QComboBox(this);
        cboano->setObjectName(u"cboano"_s);
        cboano->setEditable(true);
        lstlista = new ListaView(this);
        lstlista->setObjectName(u"lstlista"_s);
        // The header at index 4, "Parte", is the one some set-ups rewrite to "Fornecedor" or
        // "Cliente". Seeing "Parte" in a transcript means that the set-up left the header alone.
        for (const char *c : {"Data", "Descrição", "Documento", "Valor", "Parte"})
            lstlista->adicionarColuna(QString::fromUtf8(c));
        // This combo and the line edit below are kept only as children with an object name. They
        // are there as focus targets, and foco() reports them by that name.
        auto *cbotipo = new QComboBox(this);
        cbotipo->setObjectName(u"cbotipo"_s);
        auto *cbodata1 = new QLineEdit(this);
        cbodata1->setObjectName(u"cbodata1"_s);
        // Recording is switched on last, after everything is built, so the transcript starts with
        // what the command does to the finished window.
        for (Painel *p : m_paineis)
            p->gravando = true;
        m_gravando = true;
    }

    // Q_INVOKABLE enters these methods in the meta-object, which lets them be called by their name
    // as text. The spelling and letter case of each name therefore matter. The moc include at the
    // end of the file supplies that meta-object.
    Q_INVOKABLE void Carregartudo() { metodo(u"Carregartudo"_s); }
    Q_INVOKABLE void carregarcli() { metodo(u"carregarcli"_s); }
    Q_INVOKABLE void carregarforn() { metodo(u"carregarforn"_s); }
    Q_INVOKABLE void centrocusto() { metodo(u"centrocusto"_s); }
    Q_INVOKABLE void centrolucro() { metodo(u"centrolucro"_s); }
    Q_INVOKABLE void carregarinicio() { metodo(u"carregarinicio"_s); }

    // focusWidget() gives the child that last asked for focus, even when the window is not the
    // active one, so the result does not depend on the window system. "-" stands for no such
    // child.
    QString foco() const { return focusWidget() ? focusWidget()->objectName() : u"-"_s; }

    QLabel *lbltipo;
    QComboBox *cboano;
    ListaView *lstlista;

protected:
    // Adds "janela" when the window goes from hidden to shown. A set-up applied again to a window
    // that is already visible adds no such entry, which SegundaAberturaRefazOPreparo relies on.
    void showEvent(QShowEvent *e) override
    {
        registrar(u"janela"_s);
        QWidget::showEvent(e);
    }
    void changeEvent(QEvent *e) override
    {
        // Qt sends this event after the new title is stored, so windowTitle() already returns the
        // new text.
        if (m_gravando && e->type() == QEvent::WindowTitleChange)
            registrar(u"titulo "_s + windowTitle());
        QWidget::changeEvent(e);
    }

private:
    // What the window holds when its loading method runs: type, year, fifth header, focus.
    void metodo(const QString &nome)
    {
        // The values are read at the moment of the call, so the entry shows whether the set-up
        // filled them in before loading. "[pagar 2026 Fornecedor -]" has type, year, header and no
        // focus. With type and year both empty, only their separating spaces remain, giving "[
        // Parte -]" with two spaces.
        registrar(u"metodo %1 [%2 %3 %4 %5]"_s.arg(nome, lbltipo->text(), cboano->currentText(),
                                                   lstlista->tituloColuna(4), foco()));
    }
    QList<Painel *> m_paineis;
    bool m_gravando = false;
};

namespace {

class ComandosPrincipal : public ::testing::Test
{
protected:
    // The order matters: the record and the options come first, then the recorders, then the
    // database, and the main window last, so that it loads with all of them in place.
    ComandosPrincipal()
    {
        g_registro = &registro;
        opcoes::ExibirDica.gravar(amb.config, u"0"_s);
        opcoes::AlertasVencimento.gravar(amb.config, u"0"_s);
        // Stored with a trailing slash, while the Site constant has none. The expected addresses
        // contain a single slash after the site, so the table also checks that the slash is not
        // doubled.
        opcoes::Site.gravar(amb.config, u"https://www.finvora.com.br/"_s);
        opcoes::ProgramaCalculadora.gravar(amb.config, u"galculator --modo basico"_s);
        // "Bloco de notas" finds an editor on PATH.
        QDir().mkpath(amb.arquivo(u"bin"_s));
        QFile editor(amb.arquivo(u"bin/mousepad"_s));
        editor.open(QIODevice::WriteOnly);
        editor.write("#!/bin/sh\n");
        editor.close();
        // A search for programs on PATH passes over a file without execute permission, so the
        // script needs it to be found.
        editor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_path = qgetenv("PATH");
        // PATH is replaced, not extended, so programs installed on the machine running the tests
        // cannot change the outcome. The old value is kept in m_path for the destructor.
        qputenv("PATH", amb.arquivo(u"bin"_s).toUtf8());

        // Ending the program becomes an entry in the record, so the test process goes on and can
        // check it.
        ctx.estado->encerrar = [this] { registro << u"encerrar"_s; };
        QObject::connect(&amb.janelas, &Janelas::criada, [this](QWidget *, const QByteArray &classe) {
            // JanelaFalsa is left out because it announces itself with "janela" when shown. For
            // other classes the namespace is cut off: "finvora::frmdica" becomes "frmdica".
            // Without a colon lastIndexOf gives -1, so mid(0) keeps the whole name.
            if (!classe.endsWith("JanelaFalsa"))
                registro << u"criada "_s + QString::fromLatin1(classe.mid(classe.lastIndexOf(':') + 1));
        });
        // Every command of the other subsystems is a recorder; those with a set-up open the
        // stand-in window through the helper the subsystems use.
        for (const QString &nome : ctx.servicos.comandos()) {
            // The recorder is registered under the subsystem the command already belongs to. The
            // names come from comandos() itself, which is why the subsystem lookup is dereferenced
            // directly.
            ctx.servicos.registrar(*ctx.servicos.subsistema(nome), nome, [this, nome] {
                // A command without a set-up leaves a single entry such as "servico estpagar".
                // With a set-up there is no "servico" entry; the window's own events tell the
                // story.
                if (!preparoDe(nome)) {
                    registro << u"servico "_s + nome;
                    return;
                }
                JanelaFalsa *j = abrirPreparada<JanelaFalsa>(ctx, nome);
                // Read after the set-up has finished, since some set-ups fill in the label without
                // calling a loading method. mnuretfxpagar, for instance, would otherwise leave no
                // trace of "pagar" in its transcript.
                if (!j->lbltipo->text().isEmpty())
                    registro << u"lbltipo "_s + j->lbltipo->text();
                if (j->foco() != u"-"_s)
                    registro << u"foco "_s + j->foco();
            });
        }
        abrirBanco(ctx);
        principal = ctx.janela<frmprincipal>();
        // Connected after the main window has loaded, so marks set during loading are not
        // recorded. From here on a change adds, for example, "marca mnudicadia 1" when switched on
        // and "marca mnudicadia 0" when switched off.
        for (QAction *a : {principal->mnualertavenc, principal->mnudicadia, principal->mnuiniciar,
                           principal->mnuexibirprincipal, principal->mnuatualizarsaldo, principal->mnulogininiciar})
            QObject::connect(a, &QAction::toggled, [this, a](bool m) {
                registro << u"marca %1 %2"_s.arg(a->objectName()).arg(m ? 1 : 0);
            });
    }
    ~ComandosPrincipal() override
    {
        // Every window goes while the record they write to still exists.
        amb.janelas.descarregarTodas();
        processar();
        // The environment belongs to the whole process, so a PATH left changed would leak into the
        // tests that run afterwards.
        qputenv("PATH", m_path);
        g_registro = nullptr;
    }

    /// What one action left: the live record, then what the shell and the dialogs saw.
    std::string colher()
    {
        // Works on a copy, so collecting does not clear anything; limpar() does that. The groups
        // have a fixed order: live entries, addresses opened, programs started, dialogs. The
        // transcript therefore does not show whether a dialog came before or after a live entry.
        QStringList r = registro;
        for (const QString &a : amb.shell.abertos)
            r << u"abrir "_s + a;
        for (const QString &a : amb.shell.iniciados)
            r << u"iniciar "_s + a;
        for (const auto &v : amb.interacao.vistas()) {
            using Tipo = InteracaoRoteirizada::Tipo;
            if (v.tipo == Tipo::Mensagem)
                r << u"mensagem %1: %2"_s.arg(v.titulo, v.texto);
            else
                r << (v.tipo == Tipo::Salvar ? u"arquivo salvar"_s : u"arquivo abrir"_s);
        }
        return r.join(u" | "_s).toStdString();
    }
    /// Unloads every window but the main one and forgets what was recorded.
    void limpar()
    {
        // The main window is kept, so its option marks and its tab survive from one action to the
        // next. The other windows go, so the next command has to open its window afresh and
        // "janela" appears again.
        for (QWidget *w : amb.janelas.carregadas())
            if (w != principal)
                amb.janelas.descarregar(w);
        // Pending events run before the lists are cleared, so entries caused by the unloading
        // disappear together with the old ones.
        processar();
        registro.clear();
        amb.shell.abertos.clear();
        amb.shell.iniciados.clear();
        amb.interacao.limpar();
    }
    // Clears first and collects last, but leaves the opened windows loaded. A test can therefore
    // examine them after this returns, until the next limpar() unloads them.
    std::string executar(const QString &nome)
    {
        limpar();
        // The answer is given after limpar() and before the command, which asks for the file while
        // it runs. An empty name leaves just "arquivo salvar" or "arquivo abrir" in the
        // transcript, with no message after it.
        if (nome == u"mnurealizarbak"_s || nome == u"mnurestbak"_s)
            amb.interacao.responderArquivo(QString());  // the user cancels the file dialog
        // A false result means that the name is not a command at all. Without this check, an
        // unknown name could pass unnoticed in rows that expect an empty transcript.
        EXPECT_TRUE(executarComando(ctx, nome)) << nome.toStdString();
        return colher();
    }
    QAction *item(const char *nome) { return achar<QAction>(*principal, nome); }

    // Must stay ahead of ctx, which binds to its member: members are initialised in the order of
    // declaration.
    Ambiente amb;
    Contexto &ctx = amb.ctx;
    QStringList registro;
    frmprincipal *principal = nullptr;
    QByteArray m_path;
};

// Pairs a command name with the transcript colher() should give for it. An empty expected text
// means that the command is recognised and leaves no entry.
struct Caso
{
    const char *comando;
    const char *esperado;
};

// Replaces "{site}" in the expected texts. It has no trailing slash because the texts supply their
// own, as in "{site}/suporte.aspx".
const QString Site = u"https://www.finvora.com.br"_s;

// What each command of the main window does, as its menu row says; "{site}" and "{bin}" stand
// for the configured site and the folder on PATH.
const Caso casos[] = {
    {"mnuclientes", "janela | metodo Carregartudo [  Parte -] | foco cbotipo"},
    {"mnufornecedores", "janela | metodo Carregartudo [  Parte -] | foco cbotipo"},
    {"mnucentrocusto", "servico frmcentrocusto"},
    {"mnucentrolucro", "servico frmcentrolucro"},
    {"mnucomp", "janela | foco cbodata1"},
    {"mnulogininiciar", "marca mnulogininiciar 1"},
    {"mnuconflogin", "criada frmgerenciarlogin"},
    {"mnucaddespesas", "servico adicionarpagar"},
    {"mnucadrececeber", "servico adicionarreceber"},
    {"mnucadbancos", "servico adicionarbanco"},
    {"mnualertavenc", "marca mnualertavenc 1"},
    {"mnudicadia", "marca mnudicadia 1"},
    {"mnuiniciar", "marca mnuiniciar 1"},
    {"mnuatualizarsaldo", "marca mnuatualizarsaldo 1"},
    {"mnuconfigsoft", "criada frmconfigsoft"},
    {"mnuvencpagar", "servico vencmespagar"},
    {"mnuvencreceber", "servico vencmesreceber"},
    {"mnudiapagar", "servico mnudiapagar_Click"},
    {"mnudiareceber", "servico mnudiareceber_Click"},
    {"mnumespagar", "servico mnumespagar_Click"},
    {"mnumesreceber", "servico mnumesreceber_Click"},
    {"mnuanualpagar", "servico mnuanualpagar_Click"},
    {"mnuanualreceber", "servico mnuanualreceber_Click"},
    {"mnugerendesp", "janela | ocultar piclucros | painel picdespesas | titulo Gerenciamento de despesas"},
    {"mnugerenlucros", "janela | ocultar picdespesas | painel piclucros | titulo Gerenciamento de receitas"},
    {"mnulucrosdesp", "servico frmrelacaodesluc"},
    {"mnucompdesp", "servico compararpagar"},
    {"mnucomprec", "servico compararreceber"},
    {"mnumetadesp", "servico projecaopagar"},
    {"mnumetarec", "servico projecaoreceber"},
    {"mnufincli", "janela | metodo carregarcli [  Parte -]"},
    {"mnufinforn", "janela | metodo carregarforn [  Parte -]"},
    {"mnuviscontmespagar", "janela | titulo Visualizando contas a pagar separadas por mês - ano de 2026"
                           " | metodo carregarinicio [pagar 2026 Fornecedor -] | lbltipo pagar"},
    {"mnuviscontmesreceber", "janela | titulo Visualizando contas a receber separadas por mês - ano de 2026"
                             " | metodo carregarinicio [receber 2026 Cliente -] | lbltipo receber"},
    {"mnuvisvencpagar", "janela | titulo Visualizando vencimentos de contas a pagar separadas por mês - ano de 2026"
                        " | metodo carregarinicio [pagar 2026 Fornecedor -] | lbltipo pagar"},
    {"mnuvisvencreceber", "janela | titulo Visualizando vencimentos de contas a receber separadas por mês - ano de "
                          "2026 | metodo carregarinicio [receber 2026 Cliente -] | lbltipo receber"},
    {"mnuretint", "servico frmgeradorret"},
    {"mnuretpagar", "janela | ocultar picreceber | painel picpagar"},
    {"mnuretreceber", "janela | ocultar picpagar | painel picreceber"},
    {"mnuretdiadesp", "servico retdiapagar"},
    {"mnuretdialucros", "servico retdiareceber"},
    {"mnuretmesdespesas", "servico retmespagar"},
    {"mnuretmeslucros", "servico retmesreceber"},
    {"mnuretanualdespesas", "servico retanopagar"},
    {"mnuretanolucros", "servico retanoreceber"},
    {"mnuextrato", "servico frmconfextrato"},
    {"mnuretfxgeral", "janela | painel picprincipal | lbltipo geral"},
    {"mnuretfxpagar", "janela | painel picprincipal | lbltipo pagar"},
    {"mnuretfxreceber", "janela | painel picprincipal | lbltipo receber"},
    {"mnuretcentrocusto", "janela | ocultar piccentrolucro | painel piccentrocusto | titulo Relatório de centro de "
                          "custo | metodo centrocusto [  Parte -]"},
    {"mnuretcentrolucro", "janela | ocultar piccentrocusto | painel piccentrolucro | titulo Relatório de centro de "
                          "lucro | metodo centrolucro [  Parte -]"},
    {"mnuretcliente", "servico retcliente"},
    {"mnuretfornecedor", "servico retfornecedor"},
    {"mnuretcompgeral", "servico mnuretcompgeral_Click"},
    {"mnuretcompmes", "servico mnuretcompmes_Click"},
    {"mnuretcompdia", "servico mnuretcompdia_Click"},
    {"mnugrapagar", "janela | ocultar picreceber | ocultar picfnvr | painel picpagar"},
    {"mnugrareceber", "janela | ocultar picpagar | ocultar picfnvr | painel picreceber"},
    {"mnugrafnvr", "janela | ocultar picpagar | ocultar picreceber | painel picfnvr"},
    {"mnugradiadesp", "servico gradiapagar"},
    {"mnugralucrosdia", "servico gradiareceber"},
    {"mnugradespmes", "servico gramespagar"},
    {"mnugralucrosmes", "servico gramesreceber"},
    {"mnugraanualdesp", "servico graanopagar"},
    {"mnugraabuallucros", "servico graanoreceber"},
    {"mnuestpagar", "servico estpagar"},
    {"mnuestreceber", "servico estreceber"},
    {"mnuestdiadesp", "servico estdiapagar"},
    {"mnuestdialucros", "servico estdiareceber"},
    {"mnuestmesdesp", "servico estmespagar"},
    {"mnuestmeslucros", "servico estmesreceber"},
    {"mnuestanualdesp", "servico estanopagar"},
    {"mnuestanuallucros", "servico estanoreceber"},
    {"mnuestcli", "servico estcliente"},
    {"mnuestforn", "servico estfornecedor"},
    {"mnuestplanopagar", "servico estplanopagar"},
    {"mnuestplanoreceber", "servico estplanoreceber"},
    {"mnuestsoftware", "criada frmestsoftware"},
    {"mnuretviaemail", "servico mnuretviaemail_Click"},
    {"mnuestviaemail", "servico mnuestviaemail_Click"},
    {"mnurealizarbak", "arquivo salvar"},
    {"mnurestbak", "arquivo abrir"},
    {"mnuordemserv", "servico frmordemserv"},
    {"mnucal", "criada frmcalendario"},
    {"mnunotepad", "iniciar {bin}/mousepad"},
    {"mnucalc", "iniciar galculator --modo basico"},
    {"mnujurosdesc", "servico frmjurosdesconto"},
    {"mnujurosparcelas", "servico frmjurosparcelado"},
    {"mnumostrardicadia", "criada frmdica"},
    {"mnusoftware", "abrir {site}/produtos/ovimax"},
    {"mnumanual", "abrir {site}/produtos/finvora/manual.aspx"},
    {"mnusuporte", "abrir {site}/suporte.aspx"},
    {"mnucontato", "abrir {site}/contato.aspx"},
    {"mnuopiniao", "abrir {site}/newsletter.aspx"},
    {"mnutavrixstudio", "abrir {site}/"},
    {"cmdmultiplosp", "servico multiplospagar"},
    {"cmdalterard", "servico alterarpagar"},
    {"cmdremoverd", "servico removerpagar"},
    {"cmdrecibod", "servico recibopagar"},
    {"cmdmultiplosr", "servico multiplosreceber"},
    {"cmdalterarr", "servico alterarreceber"},
    {"cmdremoverr", "servico removerreceber"},
    {"cmdrecibor", "servico reciboreceber"},
    {"cmdalterarb", "servico alterarbanco"},
    {"cmdremoverb", "servico removerbanco"},
    {"cmdsaldo", "servico frmsaldodia"},
    // Switching the lists on reloads them; nothing else is recorded.
    {"mnuexibirprincipal", "marca mnuexibirprincipal 1"},
    {"mnubloquearsoft", "criada frmloginsoft"},
    {"mnusair", "encerrar"},
    // Only on the lists' pop-up menus; with no row selected and nothing to print they show
    // nothing (their own tests are the pop-up menus').
    {"popbaixapagar", ""},
    {"popbaixareceber", ""},
    {"mnuimprimirdados", ""},
    {"mnuestbanco", "servico frmdatabanco"},
    {"popvistodospagar", ""},
    {"popvisdiapagar", ""},
    {"popvis7pagar", ""},
    {"mnuvis15pagar", ""},
    {"popvismespagar", ""},
    {"popvisanopagar", ""},
    {"popvistodosreceber", ""},
    {"popvisdiareceber", ""},
    {"mnuvis7receber", ""},
    {"mnuvis15receber", ""},
    {"mnuvismesreceber", ""},
    {"mnuvisanoreceber", ""},
};

// The placeholders are filled in here because the bin folder belongs to the Ambiente of the
// running test and is not known when the table is built. The texts are read as UTF-8 for their
// accented letters.
std::string esperado(const Caso &c, const Ambiente &amb)
{
    return QString::fromUtf8(c.esperado).replace(u"{site}"_s, Site).replace(u"{bin}"_s, amb.arquivo(u"bin"_s)).toStdString();
}

TEST_F(ComandosPrincipal, CadaComandoFazOQueSeuItemDiz)
{
    std::set<std::string> vistos;
    // The main window lives on from row to row, so an option switched on by one row is still on
    // for the next. Each option has one row and goes from off to on there, hence the final 1 in
    // its transcript.
    for (const Caso &c : casos) {
        vistos.insert(c.comando);
        EXPECT_EQ(executar(QString::fromLatin1(c.comando)), esperado(c, amb)) << c.comando;
    }
    // Every command of the table is covered above, and nothing else is a command.
    for (const ComandoPrincipal &c : comandosPrincipal())
        EXPECT_TRUE(vistos.count(c.nome)) << c.nome;
    EXPECT_EQ(vistos.size(), comandosPrincipal().size());
    EXPECT_FALSE(executarComando(ctx, u"mnuinexistente"_s));
}

TEST_F(ComandosPrincipal, ItensDoMenuEBotoesRodamSeusComandos)
{
    // Each menu item runs its own command when chosen. (The settings window sets the marks of
    // the options it also offers; this one matches the store already.)
    principal->mnuatualizarsaldo->setChecked(true);
    for (const ItemMenu &i : menusPrincipal()) {
        // Leaving unloads the main window and locking hides it, while this loop keeps looking up
        // actions in that window. Both commands have tests of their own.
        if (i.tipo != TipoItem::Item || QByteArray(i.controle) == "mnusair" || QByteArray(i.controle) == "mnubloquearsoft")
            continue;
        const QString nome = QString::fromLatin1(i.controle);
        // The item's control name is also its command name, so it finds the row directly. An item
        // without a row stops the test at the assertion below.
        const Caso *caso = std::find_if(std::begin(casos), std::end(casos),
                                        [&](const Caso &c) { return nome == QLatin1StringView(c.comando); });
        ASSERT_NE(caso, std::end(casos)) << i.controle;
        QAction *a = item(i.controle);
        if (a->isCheckable())
            continue;  // the options have their own tests
        limpar();
        if (nome == u"mnurealizarbak"_s || nome == u"mnurestbak"_s)
            amb.interacao.responderArquivo(QString());
        // Goes through the action's own signal instead of calling executarComando, so a missing or
        // wrong connection between item and command shows up.
        a->trigger();
        EXPECT_EQ(colher(), esperado(*caso, amb)) << i.controle;
    }
    // A tab button runs the command its row names: its own, or the menu item it repeats.
    for (const BotaoAba &b : botoesAbas()) {
        const QString comando = QString::fromLatin1(b.comando);
        // The reference comes from running the command itself, not from the table. limpar() must
        // follow, otherwise the window would still be open and the button's transcript would lack
        // "janela".
        const std::string doComando = executar(comando);
        limpar();
        achar<QPushButton>(*principal, b.botao)->click();
        EXPECT_EQ(colher(), doComando) << b.botao;
    }
}

TEST_F(ComandosPrincipal, BotoesDaAbaReceitasEDespesas)
{
    limpar();
    principal->cmdmesr->click();
    EXPECT_EQ(colher(), (u"janela | titulo Visualizando vencimentos de contas a receber separadas por mês - ano de 2026"
                        " | metodo carregarinicio [receber 2026 Cliente -] | lbltipo receber"_s).toStdString());
    limpar();
    principal->cmdhistoricoforn->click();
    EXPECT_EQ(colher(), (u"janela | metodo carregarforn [  Parte -]"_s).toStdString());
    limpar();
    // Three clicks without clearing in between: the services are recorded in the order of the
    // clicks, which a single comparison then checks.
    principal->cmdadicionard->click();
    principal->cmdprojecoesr->click();
    principal->cmdextrato->click();
    EXPECT_EQ(colher(), (u"servico adicionarpagar | servico projecaoreceber | servico frmconfextrato"_s).toStdString());
    EXPECT_EQ(principal->cmdmultiplosp->toolTip(), u"Permite efetuar uma baixa no estoque"_s);
    EXPECT_EQ(principal->cmdmultiplosr->toolTip(), u"Permite efetuar uma baixa no estoque"_s);
}

TEST_F(ComandosPrincipal, BarraDeFerramentas)
{
    // The lambda is called on the spot, so titulos is the finished list and not a function.
    const auto titulos = [this] {
        QStringList t;
        for (QAction *a : principal->tbrbarra->actions())
            t << a->text();
        return t;
    }();
    // Compares the whole list, so an extra action, even a separator with its empty text, or a
    // changed order would fail. The captions are taken literally, including "Estatisticas" without
    // an accent.
    EXPECT_EQ(titulos, (QStringList{u"Clientes"_s, u"Fornecedores"_s, u"Compromissos"_s, u"Relatório"_s,
                                    u"Gráficos"_s, u"Estatisticas"_s, u"Sobre"_s, u"Sair"_s}));

    struct Tecla
    {
        const char *acao;
        const char *esperado;
    };
    // The three buttons with an empty result run nothing themselves; their dropdown items, such as
    // tbrretpagar, do. tbrsair stays last because leaving unloads the main window, in which the
    // loop looks up each action.
    const Tecla teclas[] = {
        {"tbrclientes", "janela | metodo Carregartudo [  Parte -] | foco cbotipo"},
        {"tbrfornecedores", "janela | metodo Carregartudo [  Parte -] | foco cbotipo"},
        {"tbrcomp", "janela | foco cbodata1"},
        {"tbrsobre", "abrir {site}/"},
        {"tbrrelatorio", ""},
        {"tbrgraficos", ""},
        {"tbrestatisticas", ""},
        {"tbrretpagar", "janela | ocultar picreceber | painel picpagar"},
        {"tbrretreceber", "janela | ocultar picpagar | painel picreceber"},
        {"tbrretclientes", "servico retcliente"},
        {"tbrretfornecedores", "servico retfornecedor"},
        {"tbrgrapagar", "janela | ocultar picreceber | ocultar picfnvr | painel picpagar"},
        {"tbrgrareceber", "janela | ocultar picpagar | ocultar picfnvr | painel picreceber"},
        {"tbrestpagar", "servico estpagar"},
        {"tbrestreceber", "servico estreceber"},
        {"tbrsair", "encerrar"},
    };
    for (const Tecla &t : teclas) {
        limpar();
        achar<QAction>(*principal, t.acao)->trigger();
        EXPECT_EQ(colher(), (QString::fromUtf8(t.esperado).replace(u"{site}"_s, Site)).toStdString()) << t.acao;
    }
}

TEST_F(ComandosPrincipal, TeclaDaBarraSoComLetrasIguais)
{
    limpar();
    // Keys are compared with their letter case: "Clientes" does not match "clientes", nor "SAIR"
    // the key for leaving. An empty key matches nothing either. One collection after all five
    // calls is enough, since any match would leave an entry.
    tbrbarra_ButtonClick(ctx, u"Clientes"_s);
    tbrbarra_ButtonClick(ctx, u"SAIR"_s);
    tbrbarra_ButtonClick(ctx, QString());
    tbrbarra_ButtonMenuClick(ctx, u"RetPagar"_s);
    tbrbarra_ButtonMenuClick(ctx, u"clientes"_s);  // a button's key is not a dropdown item's
    EXPECT_EQ(colher(), (QString()).toStdString());
    // An exact key does run its command, which shows that the silence above came from the spelling
    // and not from a dead handler.
    tbrbarra_ButtonMenuClick(ctx, u"estreceber"_s);
    EXPECT_EQ(colher(), (u"servico estreceber"_s).toStdString());
}

TEST_F(ComandosPrincipal, FalhasDosComandos)
{
    // A failure that reaches a command is shown, except where the row lets it pass; the
    // toolbar lets every failure pass.
    ctx.servicos.registrar(Subsistema::Estatisticas, u"estpagar"_s, [] { throw ErroBD(u"disco cheio"_s); });
    ctx.servicos.registrar(Subsistema::Bancos, u"frmrelacaodesluc"_s, [] { throw ErroBD(u"disco cheio"_s); });
    limpar();
    executarComando(ctx, u"mnuestpagar"_s);
    EXPECT_EQ(colher(), (u"mensagem Erro: Ocorreu o seguinte erro: disco cheio"_s).toStdString());
    limpar();
    executarComando(ctx, u"mnulucrosdesp"_s);
    // The same failing service that produced a message through the menu above. The silence here
    // therefore comes from the toolbar and not from the service.
    tbrbarra_ButtonMenuClick(ctx, u"estpagar"_s);
    EXPECT_EQ(colher(), (QString()).toStdString());
}

TEST_F(ComandosPrincipal, SemSiteNemProgramaNadaAcontece)
{
    opcoes::Site.gravar(amb.config, QString());
    opcoes::ProgramaCalculadora.gravar(amb.config, QString());
    // No folder of this name is created here, so the search for an editor or a calculator finds
    // nothing.
    qputenv("PATH", amb.arquivo(u"vazio"_s).toUtf8());
    // The main window stays as it was: shown, in its state, on its tab, with no other window.
    mostrarPrincipal(ctx, false);
    principal->XTab->setCurrentIndex(abas::Receber);
    // Lets pending show and layout events finish before the geometry and state are taken, so that
    // later differences can only come from the commands.
    processar();
    const QRect geometria = principal->geometry();
    const Qt::WindowStates estado = principal->windowState();
    for (const char *c : {"mnusuporte", "mnutavrixstudio", "mnucalc", "mnunotepad"}) {
        EXPECT_EQ(executar(QString::fromLatin1(c)), (QString()).toStdString()) << c;
        processar();
        EXPECT_TRUE(principal->isVisible()) << c;
        EXPECT_EQ(principal->windowState(), estado) << c;
        EXPECT_EQ(principal->geometry(), geometria) << c;
        EXPECT_EQ(principal->XTab->currentIndex(), abas::Receber) << c;
        // Catches a window that a command opened without leaving an entry in the transcript.
        EXPECT_EQ(amb.janelas.carregadas(), QList<QWidget *>{principal}) << c;
    }

    // A program that cannot start shows nothing either.
    opcoes::ProgramaCalculadora.gravar(amb.config, u"kcalc"_s);
    amb.shell.resultado = false;
    EXPECT_EQ(executar(u"mnucalc"_s), (u"iniciar kcalc"_s).toStdString());
}

TEST_F(ComandosPrincipal, SegundaAberturaRefazOPreparo)
{
    // The due-date view open for payables, asked for receivables: caption, year, type label and
    // header are rewritten and January reloads; the window does not load again.
    limpar();
    executarComando(ctx, u"mnuvisvencpagar"_s);
    // Clears only the entries. limpar() would also unload the window, and the second request would
    // then be a first opening.
    registro.clear();
    principal->cmdmesr->click();
    // The text begins with "titulo" and not "janela", because the visible window is reused.
    // "receber" and "Cliente" inside the brackets show that the old "pagar" and "Fornecedor" were
    // rewritten before the loading method ran.
    EXPECT_EQ(colher(), (u"titulo Visualizando vencimentos de contas a receber separadas por mês - ano de 2026"
                        " | metodo carregarinicio [receber 2026 Cliente -] | lbltipo receber"_s).toStdString());

    // A window serving both directions shows only the panel of the side it was opened for.
    limpar();
    executarComando(ctx, u"mnuretpagar"_s);
    executarComando(ctx, u"mnuretreceber"_s);
    auto *j = ctx.achar<JanelaFalsa>();
    ASSERT_NE(j, nullptr);
    // isVisible() is true only if the window around the panel is visible too, so this checks what
    // the user sees and not just the panel's own flag.
    EXPECT_TRUE(achar<QWidget>(*j, "picreceber")->isVisible());
    EXPECT_FALSE(achar<QWidget>(*j, "picpagar")->isVisible());
}

TEST_F(ComandosPrincipal, ArvoreDosMenus)
{
    QStringList titulos;
    for (QAction *a : principal->menuBar()->actions())
        titulos << a->text();
    EXPECT_EQ(titulos, (QStringList{u"..:: Menu Principal"_s, u"Exibir"_s, u"Visão geral"_s, u"Relatórios"_s,
                                    u"Gráficos"_s, u"Estatísticas"_s, u"Via e-mail"_s, u"Backup"_s,
                                    u"Ferramentas"_s, u"Sobre"_s}));

    // The outline of a menu as the user sees it: caption, shortcut, check box, submenus.
    std::function<void(QMenu *, const QString &, QStringList &)> contorno = [&](QMenu *m, const QString &recuo,
                                                                               QStringList &linhas) {
        // Walks the menu in display order and calls itself for submenus, which is why contorno is
        // a std::function captured by reference. Each level adds two spaces, so "Configurar
        // usuários (Ctrl+F6)" appears indented under "Gerenciador de login".
        for (QAction *a : m->actions()) {
            if (a->isSeparator()) {
                linhas << recuo + u"-"_s;
                continue;
            }
            QString l = recuo + a->text();
            if (!a->shortcut().isEmpty())
                l += u" ("_s + a->shortcut().toString() + u")"_s;
            // "[ ]" says only that the item can be checked. Its current state is left out, so the
            // outline does not depend on the stored options.
            if (a->isCheckable())
                l += u" [ ]"_s;
            linhas << l;
            // Comes after the item's own line has been added, so a submenu's entries follow
            // directly below its caption.
            if (a->menu())
                contorno(a->menu(), recuo + u"  "_s, linhas);
        }
    };
    QStringList principalMenu, exibir, sobre;
    contorno(principal->mnuprincipal, QString(), principalMenu);
    contorno(principal->mnuexibir, QString(), exibir);
    contorno(achar<QMenu>(*principal, "mnusobre"), QString(), sobre);
    EXPECT_EQ(principalMenu.join(u'\n').toStdString(), (u"Cadastro de Clientes (Ctrl+F1)\n"
                                         "Cadastro de Fornecedores (Ctrl+F2)\n"
                                         "Centro de custo (Ctrl+F3)\n"
                                         "Centro de lucro (Ctrl+F4)\n"
                                         "Compromissos (Ctrl+F5)\n"
                                         "Gerenciador de login\n"
                                         "  Exibir menu de login ao inicar [ ]\n"
                                         "  Configurar usuários (Ctrl+F6)\n"
                                         "  Bloquear software (Ctrl+F7)\n"
                                         "-\n"
                                         "Cadastar contas a pagar (Ctrl+P)\n"
                                         "Cadastrar contas a receber (Ctrl+R)\n"
                                         "Cadastrar bancos e caixa (Ctrl+B)\n"
                                         "-\n"
                                         "Sair (Shift+Del)"_s).toStdString());
    EXPECT_EQ(exibir.join(u'\n').toStdString(), (u"Alertar sobre vencimentos [ ]\n"
                                  "Dica do dia [ ]\n"
                                  "Iniciar com o windows [ ]\n"
                                  "Dados na página principal [ ]\n"
                                  "Atualizar saldo automaticamente [ ]\n"
                                  "-\n"
                                  "Configurações (Ctrl+F8)"_s).toStdString());
    EXPECT_EQ(sobre.join(u'\n').toStdString(), (u"Mostrar dica do dia\n"
                                 "O software (F1)\n"
                                 "Manual do software (F2)\n"
                                 "-\n"
                                 "Suporte Técnico (F3)\n"
                                 "Fale Conosco (F4)\n"
                                 "Boletim Informativo (Newsletter) (F5)\n"
                                 "Visite nosso site (F6)"_s).toStdString());
    // Both "Movimento do mês" > "Receitas": the chart in one menu, the statistics in the other.
    EXPECT_EQ(executar(u"mnugralucrosmes"_s), (u"servico gramesreceber"_s).toStdString());
    EXPECT_EQ(executar(u"mnuestmeslucros"_s), (u"servico estmesreceber"_s).toStdString());
    EXPECT_EQ(achar<QMenu>(*principal, "spmov1")->title(), u"Movimento do mês"_s);
}

TEST_F(ComandosPrincipal, AtalhosChegamAosSeusComandos)
{
    // Qt matches shortcuts against the active window, so the keys would have no effect until the
    // window is shown and activated.
    Janelas::exibir(principal);
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    processar();
    struct Atalho
    {
        Qt::Key tecla;
        Qt::KeyboardModifiers mod;
        const char *esperado;
    };
    // F3 is listed both with and without Ctrl and leads to two different commands, so the
    // modifiers are checked along with the key.
    const Atalho atalhos[] = {
        {Qt::Key_P, Qt::ControlModifier, "servico adicionarpagar"},
        {Qt::Key_R, Qt::ControlModifier, "servico adicionarreceber"},
        {Qt::Key_B, Qt::ControlModifier, "servico adicionarbanco"},
        {Qt::Key_F3, Qt::ControlModifier, "servico frmcentrocusto"},
        {Qt::Key_F4, Qt::ShiftModifier, "iniciar galculator --modo basico"},
        {Qt::Key_F5, Qt::ShiftModifier, "servico frmjurosdesconto"},
        {Qt::Key_F3, Qt::NoModifier, "abrir {site}/suporte.aspx"},
        {Qt::Key_F6, Qt::NoModifier, "abrir {site}/"},
    };
    for (const Atalho &a : atalhos) {
        limpar();
        // A window opened by the previous shortcut may have taken the activation, and limpar()
        // only unloads it. The main window has to be active again before the next key.
        principal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
        // From inside the window, as from its payables list.
        QTest::keyClick(principal->lstpagar, a.tecla, a.mod);
        EXPECT_EQ(colher(), (QString::fromUtf8(a.esperado).replace(u"{site}"_s, Site)).toStdString()) << a.esperado;
    }
    // Shift+Del ends the program at once, asking nothing.
    limpar();
    QTest::keyClick(principal->lstpagar, Qt::Key_Delete, Qt::ShiftModifier);
    processar();
    EXPECT_EQ(colher(), (u"encerrar"_s).toStdString());
}

TEST_F(ComandosPrincipal, CadaAtalhoDoMenuFazOQueSeuItemFaz)
{
    // Every shortcut of the menu bar, pressed inside the window, does what choosing its item
    // does: a key that two items shared would reach neither.
    Janelas::exibir(principal);
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    int atalhos = 0;
    for (const ItemMenu &i : menusPrincipal()) {
        // A default-constructed key combination holds Key_unknown, and a combination built from
        // nothing is 0. Either one means that the item has no shortcut.
        if (i.tipo != TipoItem::Item || i.atalho.key() == Qt::Key_unknown || i.atalho.toCombined() == 0)
            continue;
        const QString nome = QString::fromLatin1(i.controle);
        if (nome == u"mnusair"_s || item(i.controle)->isCheckable())
            continue;  // ending the program has its own test; the options have theirs
        SCOPED_TRACE(i.controle);
        ++atalhos;
        // Running the command by name gives the reference the key press is compared with, so this
        // test needs no expected texts of its own.
        const std::string pelaEscolha = executar(nome);
        // Two empty transcripts would be equal even if the key reached nothing, so the reference
        // has to contain something.
        ASSERT_FALSE(pelaEscolha.empty());
        limpar();
        Janelas::exibir(principal);  // the lock hides it
        principal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
        if (nome == u"mnurealizarbak"_s || nome == u"mnurestbak"_s)
            amb.interacao.responderArquivo(QString());
        QTest::keyClick(principal->lstpagar, i.atalho.key(), i.atalho.keyboardModifiers());
        processar();
        EXPECT_EQ(colher(), pelaEscolha);
    }
    // Guards against the loop skipping nearly everything, for example if the shortcuts were lost
    // from the table, and passing without having tested them.
    EXPECT_GE(atalhos, 20);
}

TEST_F(ComandosPrincipal, AcessoriosDoPathOuConfigurados)
{
    // No calculator configured: the first one found on PATH.
    opcoes::ProgramaCalculadora.gravar(amb.config, QString());
    QFile calc(amb.arquivo(u"bin/kcalc"_s));
    ASSERT_TRUE(calc.open(QIODevice::WriteOnly));
    calc.write("#!/bin/sh\n");
    calc.close();
    calc.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A program found on PATH is started by its full path, whereas a configured one is started
    // with the text as stored, as the next check shows.
    EXPECT_EQ(executar(u"mnucalc"_s), QString(u"iniciar "_s + amb.arquivo(u"bin/kcalc"_s)).toStdString());

    // A configured editor wins over the one on PATH, with its arguments.
    opcoes::ProgramaBlocoNotas.gravar(amb.config, u"kate -n"_s);
    // mousepad is still on PATH here, so this shows that the configured command takes precedence
    // and does not merely fill a gap.
    EXPECT_EQ(executar(u"mnunotepad"_s), (u"iniciar kate -n"_s).toStdString());
}

TEST_F(ComandosPrincipal, DicaDoDiaComAChaveDesligadaTerminaDesligada)
{
    principal->mnudicadia->setChecked(false);
    executar(u"mnumostrardicadia"_s);
    auto *dica = ctx.achar<frmdica>();
    ASSERT_NE(dica, nullptr);
    // Choosing the item shows the tip although the option for showing it is off. The checks that
    // follow make sure that this viewing does not switch the option on, neither in the store nor
    // in the menu.
    EXPECT_TRUE(dica->isVisible());
    EXPECT_FALSE(dica->chkdicadia->isChecked());
    EXPECT_EQ(opcoes::ExibirDica.ler(amb.config), u"0"_s);
    processar();  // the window's own load does not close it
    EXPECT_NE(ctx.achar<frmdica>(), nullptr);
    EXPECT_FALSE(principal->mnudicadia->isChecked());

    // Switched on: shown, and the switch stays on.
    opcoes::ExibirDica.gravar(amb.config, u"1"_s);
    executar(u"mnumostrardicadia"_s);
    dica = ctx.achar<frmdica>();
    ASSERT_NE(dica, nullptr);
    EXPECT_TRUE(dica->chkdicadia->isChecked());
    EXPECT_EQ(opcoes::ExibirDica.ler(amb.config), u"1"_s);
}

TEST_F(ComandosPrincipal, BloquearEscondeAPrincipalSoComOBloqueioVisivel)
{
    // The main window has to be visible beforehand, since hiding a window that is already hidden
    // sends no Hide event for the observer to see.
    Janelas::exibir(principal);
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    limpar();
    bool bloqueioVisivelAoEsconder = false;
    int escondida = 0;
    // Looks at the state at the very moment the main window is hidden. Checking only afterwards
    // could not tell whether the lock was already on screen or left a moment with no window at
    // all.
    struct Observador : QObject
    {
        std::function<void()> f;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Hide)
                f();
            // Returning false lets the event continue to the window, so observing does not change
            // how it hides.
            return false;
        }
    } observador;
    observador.f = [&] {
        ++escondida;
        auto *b = ctx.achar<frmloginsoft>();
        bloqueioVisivelAoEsconder = b && b->isVisible();
    };
    principal->installEventFilter(&observador);
    executarComando(ctx, u"mnubloquearsoft"_s);
    principal->removeEventFilter(&observador);
    auto *bloqueio = ctx.achar<frmloginsoft>();
    ASSERT_NE(bloqueio, nullptr);
    EXPECT_TRUE(bloqueio->isVisible());
    EXPECT_FALSE(principal->isVisible());
    // Exactly one Hide event. With more than one, the flag checked below would describe only the
    // last of them.
    EXPECT_EQ(escondida, 1);
    EXPECT_TRUE(bloqueioVisivelAoEsconder);
}

TEST_F(ComandosPrincipal, SairSalvaOLayoutEEncerra)
{
    // Leaving is tried without and then with the login window loaded, since both the lock and the
    // login window must be gone afterwards.
    for (bool comLogin : {false, true}) {
        SCOPED_TRACE(comLogin);
        // The first pass unloaded the main window, so the second needs a new one. The lookup goes
        // through ctx because the old principal pointer no longer refers to a live window.
        if (!ctx.achar<frmprincipal>())
            principal = ctx.janela<frmprincipal>();
        Janelas::exibir(principal);
        // A QPointer becomes null when its object is deleted, so the destruction can be checked
        // without touching the dead window.
        QPointer<frmprincipal> p = principal;
        // Both layout files are removed first, so that finding them afterwards proves that this
        // exit wrote them.
        QFile::remove(amb.arquivo(u"pagar.ini"_s));
        QFile::remove(amb.arquivo(u"receber.ini"_s));
        limpar();
        ctx.janela<frmloginsoft>();  // the lock window may be loaded too
        if (comLogin)
            ctx.janela<frmlogin>();
        // Loading the lock and login windows added "criada" entries. They are dropped so that
        // "encerrar" can be expected as the only entry.
        registro.clear();
        executarComando(ctx, u"mnusair"_s);
        processar();
        EXPECT_EQ(registro, QStringList{u"encerrar"_s});
        EXPECT_TRUE(QFile::exists(amb.arquivo(u"pagar.ini"_s)));
        EXPECT_TRUE(QFile::exists(amb.arquivo(u"receber.ini"_s)));
        EXPECT_TRUE(p.isNull());
        EXPECT_EQ(ctx.achar<frmloginsoft>(), nullptr);
        EXPECT_EQ(ctx.achar<frmlogin>(), nullptr);
        EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    }
}

// A plain TEST with its own Ambiente, because the fixture would register a recorder for each
// service and so hide the situation checked here.
TEST(ComandosSemSubsistemas, NadaAconteceAteOSubsistemaChegar)
{
    // No later subsystem has registered anything: their commands run and do nothing, quietly.
    Ambiente amb;
    Contexto &ctx = amb.ctx;
    // Keeps the tip window from joining the list of loaded windows, which is expected to hold the
    // main window alone.
    opcoes::ExibirDica.gravar(amb.config, u"0"_s);
    abrirBanco(ctx);
    frmprincipal *p = ctx.janela<frmprincipal>();
    int servicos = 0;
    for (const ComandoPrincipal &c : comandosPrincipal()) {
        if (c.tipo != TipoAcao::Servico)
            continue;
        SCOPED_TRACE(c.nome);
        ++servicos;
        // Confirms the starting condition: if the service were available, the quiet result below
        // would say nothing about a subsystem that has not arrived.
        ASSERT_FALSE(ctx.servicos.disponivel(QString::fromUtf16(c.alvo)));
        // The command still counts as recognised. False is for unknown names, not for a service
        // that nobody provides yet.
        EXPECT_TRUE(executarComando(ctx, QString::fromLatin1(c.nome)));
        processar();
        EXPECT_EQ(amb.janelas.carregadas(), QList<QWidget *>{p});
    }
    // Makes sure that the loop met a substantial number of service commands; with none, its checks
    // would pass without testing anything.
    EXPECT_GT(servicos, 50);
    // The tab buttons take the same path as a user's click. The checks after the loop cover all of
    // the clicks together: no new window, no dialog, nothing opened or started.
    for (const BotaoAba &b : botoesAbas())
        achar<QPushButton>(*p, b.botao)->click();
    processar();
    EXPECT_EQ(amb.janelas.carregadas(), QList<QWidget *>{p});
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    EXPECT_TRUE(amb.shell.abertos.isEmpty());
    EXPECT_TRUE(amb.shell.iniciados.isEmpty());
}

} // namespace

#include "test_comandosprincipal.moc"
