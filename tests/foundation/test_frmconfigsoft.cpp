/*
 * Opens the settings window on a fresh test environment and checks three outcomes of using it: the
 * values in the store, the menu marks requested from a recorded main window, and the text of the
 * autostart entry. The fixture supplies the environment and the recorder; tests seed the store
 * before opening, because loading reads it and may write back to it. A control is then clicked,
 * typed into or left, and the raw store is read again. A window is reloaded only after it has been
 * closed and pending events processed, since showing it while loaded returns the same object.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "foundation/frmconfigsoft.h"
#include "foundation/opcoes.h"
#include "platform/autostart.h"
#include "platform/pastas.h"
#include "support/ambiente.h"
#include "support/principalgravada.h"

using namespace finvora;
using teste::achar;

namespace {

// Passed as the default of a read, so a key that was not written differs from one stored as an
// empty string. The empty-name cases depend on that difference.
const QString Ausente = QStringLiteral("<ausente>");

/// What the store holds, or Ausente when the key was never written.
QString gravado(teste::Ambiente &amb, const Opcao &o)
{
    // The fallback given is Ausente and not the option's own padrao; a default value therefore
    // cannot pass for one that was stored.
    return amb.config.ler(QString::fromUtf16(o.secao), QString::fromUtf16(o.chave), Ausente);
}

// Gives the whole text of the entry, or Ausente when it cannot be opened. An entry that exists but
// is empty gives an empty string, so "emptied" and "not there" stay apart.
QString entradaAutostart()
{
    QFile f(Autostart::pasta() + QStringLiteral("/Gestra.desktop"));
    if (!f.open(QIODevice::ReadOnly))
        return Ausente;
    return QString::fromUtf8(f.readAll());
}

class FrmConfigSoft : public ::testing::Test
{
protected:
    // Shows the window through the context and waits until it is active, because Qt delivers focus
    // events to a widget only in an active window, and several tests save a field by leaving it. A
    // timeout is reported but does not end the test, as EXPECT is used. Calling this while a
    // window is loaded gives that same window back.
    frmconfigsoft *abrir()
    {
        auto *j = amb.ctx.mostrar<frmconfigsoft>();
        j->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(j));
        return j;
    }
    /// Moves the focus into a control and out again, as a user tabbing through.
    static void sairDe(QWidget *controle, QWidget *proximo)
    {
        // The control must really hold the focus first, or moving on to proximo would send it no
        // focus-out event. Events are processed after both moves so that handlers have run before
        // the caller reads the store.
        controle->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        proximo->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }

    // Declared before principal, whose initialiser takes amb.ctx. Members are destroyed in reverse
    // order, so the recorder goes before the context it was given; swapping the two would break
    // both ends.
    teste::Ambiente amb;
    teste::PrincipalGravada principal{amb.ctx};
};

// With nothing stored, the controls must show the defaults while the load writes back just part of
// them. The test separates keys the load writes from keys it must leave absent, so a default that
// starts being saved on opening is noticed.
TEST_F(FrmConfigSoft, LojaVaziaMostraOsPadroesEGravaOsInterruptores)
{
    auto *j = abrir();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Configurações do software"));
    EXPECT_EQ(j->txtnome->text(), QStringLiteral("Finvora"));
    EXPECT_EQ(j->txtslogan->text(), QString::fromUtf16(opcoes::Slogan.padrao));
    EXPECT_EQ(j->cboftamanho->currentText(), QStringLiteral("10"));
    EXPECT_EQ(j->cboffonte->currentText(), QStringLiteral("Arial"));
    QStringList tamanhos;
    for (int i = 0; i < j->cboftamanho->count(); ++i)
        tamanhos << j->cboftamanho->itemText(i);
    // The full list is compared, so order counts as well as content: eight sizes from 9 to 16.
    EXPECT_EQ(tamanhos, QStringList({QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                                     QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16")}));
    QStringList fontes;
    for (int i = 0; i < j->cboffonte->count(); ++i)
        fontes << j->cboffonte->itemText(i);
    // The expected families come from the font database at run time, which keeps the test
    // independent of the fonts installed.
    EXPECT_EQ(fontes, QFontDatabase::families());

    EXPECT_TRUE(achar<QRadioButton>(*j, "optcorfonte_9")->isChecked());
    EXPECT_TRUE(achar<QRadioButton>(*j, "optcorfundo1_0")->isChecked());
    EXPECT_TRUE(achar<QRadioButton>(*j, "optcorfundo2_0")->isChecked());
    EXPECT_TRUE(j->optasc->isChecked());
    EXPECT_FALSE(j->optdesc->isChecked());
    EXPECT_TRUE(j->chkalertavenc->isChecked());
    EXPECT_TRUE(j->chkatualizar->isChecked());
    EXPECT_TRUE(j->chkdica->isChecked());
    EXPECT_FALSE(j->chkiniciar->isChecked());
    EXPECT_FALSE(j->chkrede->isChecked());
    // With the network box cleared the field still shows the local database path, but it and its
    // button are disabled.
    EXPECT_EQ(j->txtbd->text(), Pastas::arquivo(QStringLiteral("dados.fnvdb")));
    EXPECT_FALSE(j->txtbd->isEnabled());
    EXPECT_FALSE(j->cmdlocal->isEnabled());

    // Written back by the load: the switches whose boxes changed state, and the colours picked.
    EXPECT_EQ(gravado(amb, opcoes::AlertasVencimento), QStringLiteral("1"));
    EXPECT_EQ(gravado(amb, opcoes::AtualizarSaldo), QStringLiteral("1"));
    EXPECT_EQ(gravado(amb, opcoes::ExibirDica), QStringLiteral("1"));
    EXPECT_EQ(gravado(amb, opcoes::EmRede), QStringLiteral("0"));
    // While the network is off the stored location is the word SemRede, not the local path that
    // the field displays.
    EXPECT_EQ(gravado(amb, opcoes::RedeLocal), QStringLiteral("SemRede"));
    // A colour has two keys: the index of the picked button, and the colour itself as a decimal
    // number. Here 0 is black and 16777215 is 0xFFFFFF, white.
    EXPECT_EQ(gravado(amb, opcoes::Corfonte), QStringLiteral("0"));
    EXPECT_EQ(gravado(amb, opcoes::CorFundo1), QStringLiteral("16777215"));
    // Nothing else is touched, nor the autostart entry.
    EXPECT_EQ(gravado(amb, opcoes::Iniciar), Ausente);
    EXPECT_EQ(gravado(amb, opcoes::Ordem), Ausente);
    EXPECT_EQ(gravado(amb, opcoes::Nome), Ausente);
    EXPECT_EQ(gravado(amb, opcoes::TamanhoFonte), Ausente);
    EXPECT_EQ(entradaAutostart(), Ausente);
    // The whole map is compared, so an extra mark would fail too. mnuiniciar must be missing,
    // because its box stays cleared through the load.
    EXPECT_EQ(principal.menus, (std::map<QString, bool>{{QStringLiteral("mnualertavenc"), true},
                                                        {QStringLiteral("mnuatualizarsaldo"), true},
                                                        {QStringLiteral("mnudicadia"), true}}));
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

// Seeds the store with valid, odd and unusable values before opening. Valid ones must show in the
// controls, an index with no matching button must select nothing, and the window must still open.
TEST_F(FrmConfigSoft, CargaMostraOQueEstaGravado)
{
    // Stored as an empty text, which differs from not stored: the field must come up empty and not
    // with the default name.
    opcoes::Nome.gravar(amb.config, QString());
    opcoes::Ordem.gravar(amb.config, QStringLiteral("DESC"));
    opcoes::Corescolhida.gravar(amb.config, QStringLiteral("3"));
    opcoes::Corescolhida2.gravar(amb.config, QStringLiteral("15"));  // not an option: left as designed
    opcoes::Corescolhidafonte.gravar(amb.config, QStringLiteral("abc"));
    opcoes::TamanhoFonte.gravar(amb.config, QStringLiteral("14"));
    opcoes::Fontenome.gravar(amb.config, QStringLiteral("Liberation Serif"));
    opcoes::AlertasVencimento.gravar(amb.config, QStringLiteral("0"));
    // Neither "0" nor "1": the box comes up ticked, and its change of state writes the value back
    // as "1", as checked further down.
    opcoes::AtualizarSaldo.gravar(amb.config, QStringLiteral("7"));
    opcoes::EmRede.gravar(amb.config, QStringLiteral("1"));
    opcoes::RedeLocal.gravar(amb.config, QStringLiteral("/srv/rede/dados.fnvdb"));
    opcoes::Iniciar.gravar(amb.config, QStringLiteral("1"));

    auto *j = abrir();
    EXPECT_EQ(j->txtnome->text(), QString());
    EXPECT_TRUE(j->optdesc->isChecked());
    EXPECT_FALSE(j->optasc->isChecked());
    EXPECT_TRUE(achar<QRadioButton>(*j, "optcorfundo1_3")->isChecked());
    // Both groups have twelve buttons, indexes 0 to 11. Index 15 is outside that range and "abc"
    // is no index, so no button in either group may be checked.
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(j->optcorfundo2[size_t(i)]->isChecked()) << i;
        EXPECT_FALSE(j->optcorfonte[size_t(i)]->isChecked()) << i;
    }
    EXPECT_EQ(j->cboftamanho->currentText(), QStringLiteral("14"));
    EXPECT_EQ(j->cboffonte->currentText(), QStringLiteral("Liberation Serif"));
    EXPECT_FALSE(j->chkalertavenc->isChecked());
    EXPECT_TRUE(j->chkatualizar->isChecked());
    EXPECT_TRUE(j->chkrede->isChecked());
    EXPECT_EQ(j->txtbd->text(), QStringLiteral("/srv/rede/dados.fnvdb"));
    EXPECT_TRUE(j->txtbd->isEnabled());
    EXPECT_TRUE(j->cmdlocal->isEnabled());
    EXPECT_TRUE(j->chkiniciar->isChecked());

    // The load changes no stored value; the autostart entry is written again with this path.
    EXPECT_EQ(gravado(amb, opcoes::Ordem), QStringLiteral("DESC"));
    EXPECT_EQ(gravado(amb, opcoes::Corescolhida), QStringLiteral("3"));
    // Picking button 3 during the load writes its colour: 16761024 is 0xFFC0C0. The second
    // background had no button picked, so its colour key stays absent below.
    EXPECT_EQ(gravado(amb, opcoes::CorFundo1), QStringLiteral("16761024"));
    EXPECT_EQ(gravado(amb, opcoes::Corescolhida2), QStringLiteral("15"));
    EXPECT_EQ(gravado(amb, opcoes::CorFundo2), Ausente);
    EXPECT_EQ(gravado(amb, opcoes::AlertasVencimento), QStringLiteral("0"));
    EXPECT_EQ(gravado(amb, opcoes::AtualizarSaldo), QStringLiteral("1"));
    EXPECT_EQ(gravado(amb, opcoes::RedeLocal), QStringLiteral("/srv/rede/dados.fnvdb"));
    EXPECT_EQ(gravado(amb, opcoes::Iniciar), QStringLiteral("1"));
    EXPECT_TRUE(entradaAutostart().contains(Pastas::executavel()));
    EXPECT_TRUE(principal.menus[QStringLiteral("mnuiniciar")]);
    // The stored "0" leaves this box in its initial state, so no change is signalled and no mark
    // requested. count is used because indexing a map would insert the key.
    EXPECT_EQ(principal.menus.count(QStringLiteral("mnualertavenc")), 0u);
}

// One row of the table test: an action on the window, then the key and value it must leave in the
// store. The optional fields cover controls that write a second key or mark a menu.
struct CasoHandler
{
    const char *nome;
    std::function<void(frmconfigsoft &)> acao;
    const Opcao *opcao;
    QString esperado;
    // Null when the action has no second key to check; esperado2 is then ignored.
    const Opcao *opcao2 = nullptr;
    QString esperado2 = {};
    // Null skips the check of recorded calls altogether, so such a row says nothing about menus.
    // When set, marcado is the state that must have been requested.
    const char *menu = nullptr;
    bool marcado = false;
};

// Runs the rows one after another on a single window, so each starts from the state left by those
// before it. Rows that switch a box off and on again depend on that order; moving or inserting one
// can change the value expected from a later row.
TEST_F(FrmConfigSoft, CadaControleGravaSuaChaveNaHora)
{
    const auto tirarFoco = [this](QWidget *controle, const QString &texto) {
        // controle and texto are captured by value because the action runs later, in the loop,
        // when the arguments of this call no longer exist.
        return [this, controle, texto](frmconfigsoft &j) {
            (void)this;
            controle->setFocus(Qt::OtherFocusReason);
            QCoreApplication::processEvents();
            if (auto *linha = qobject_cast<QLineEdit *>(controle)) {
                // The old text is selected and deleted before typing. With an empty texto nothing
                // is typed, so without the deletion the "txtnome vazio" row would leave the former
                // name in place.
                linha->selectAll();
                QTest::keyClick(linha, Qt::Key_Backspace);
                teste::digitar(linha, texto);
            }
            sairDe(controle, j.cmdsair);
        };
    };
    auto *j = abrir();
    // The button is looked up by object name when the action runs. click() acts as a user's click
    // does: it toggles a check box and selects a radio button.
    const auto clicar = [](const char *nome) {
        return [nome](frmconfigsoft &janela) { achar<QAbstractButton>(janela, nome)->click(); };
    };
    // The starting state comes from the empty-store load: the alert, balance and tip boxes are
    // ticked, so their first click stores "0", while the autostart and network boxes are cleared,
    // so theirs stores "1".
    const CasoHandler casos[] = {
        {"txtnome", tirarFoco(j->txtnome, QStringLiteral("Padaria São João")), &opcoes::Nome,
         QStringLiteral("Padaria São João")},
        {"txtnome vazio", tirarFoco(j->txtnome, QString()), &opcoes::Nome, QString()},
        {"txtslogan", tirarFoco(j->txtslogan, QStringLiteral("Pão quente às 6h")), &opcoes::Slogan,
         QStringLiteral("Pão quente às 6h")},
        {"cboftamanho",
         [](frmconfigsoft &jj) {
             // The size is found by its text and not by a fixed position. The focus then passes
             // through the combo and out, so the value has to be stored by the time the focus has
             // left.
             jj.cboftamanho->setCurrentIndex(jj.cboftamanho->findText(QStringLiteral("12")));
             sairDe(jj.cboftamanho, jj.cmdsair);
         },
         &opcoes::TamanhoFonte, QStringLiteral("12")},
        {"cboffonte",
         [](frmconfigsoft &jj) {
             // The last entry exists on whatever machine runs the test, and matches
             // families().last() because the combo lists the families in database order.
             jj.cboffonte->setCurrentIndex(jj.cboffonte->count() - 1);
             sairDe(jj.cboffonte, jj.cmdsair);
         },
         &opcoes::Fontenome, QFontDatabase::families().last()},
        {"optcorfonte_4", clicar("optcorfonte_4"), &opcoes::Corescolhidafonte, QStringLiteral("4"), &opcoes::Corfonte,
         QString::number(0xC0C0FF)},
        {"optcorfundo1_9", clicar("optcorfundo1_9"), &opcoes::Corescolhida, QStringLiteral("9"), &opcoes::CorFundo1,
         QStringLiteral("0")},
        {"optcorfundo2_11", clicar("optcorfundo2_11"), &opcoes::Corescolhida2, QStringLiteral("11"), &opcoes::CorFundo2,
         QString::number(0x800000)},
        {"optcorfundo2_2", clicar("optcorfundo2_2"), &opcoes::Corescolhida2, QStringLiteral("2"), &opcoes::CorFundo2,
         QString::number(0xC0E0FF)},
        {"chkalertavenc", clicar("chkalertavenc"), &opcoes::AlertasVencimento, QStringLiteral("0"), nullptr, {},
         "mnualertavenc", false},
        {"chkalertavenc de novo", clicar("chkalertavenc"), &opcoes::AlertasVencimento, QStringLiteral("1"), nullptr, {},
         "mnualertavenc", true},
        {"chkatualizar", clicar("chkatualizar"), &opcoes::AtualizarSaldo, QStringLiteral("0"), nullptr, {},
         "mnuatualizarsaldo", false},
        {"chkdica", clicar("chkdica"), &opcoes::ExibirDica, QStringLiteral("0"), nullptr, {}, "mnudicadia", false},
        {"optdesc", clicar("optdesc"), &opcoes::Ordem, QStringLiteral("DESC")},
        {"optasc", clicar("optasc"), &opcoes::Ordem, QStringLiteral("ASC")},
        {"chkiniciar", clicar("chkiniciar"), &opcoes::Iniciar, QStringLiteral("1"), nullptr, {}, "mnuiniciar", true},
        {"chkiniciar desligado", clicar("chkiniciar"), &opcoes::Iniciar, QStringLiteral("0"), nullptr, {}, "mnuiniciar",
         false},
        {"chkrede", clicar("chkrede"), &opcoes::EmRede, QStringLiteral("1"), &opcoes::RedeLocal,
         Pastas::arquivo(QStringLiteral("dados.fnvdb"))},
        {"chkrede desligado", clicar("chkrede"), &opcoes::EmRede, QStringLiteral("0"), &opcoes::RedeLocal,
         QStringLiteral("SemRede")},
    };
    for (const CasoHandler &c : casos) {
        SCOPED_TRACE(c.nome);
        // Calls recorded by the load and by earlier rows are dropped, so the comparison below sees
        // just those caused by this action.
        principal.chamadas.clear();
        c.acao(*j);
        EXPECT_EQ(gravado(amb, *c.opcao), c.esperado);
        if (c.opcao2) {
            EXPECT_EQ(gravado(amb, *c.opcao2), c.esperado2);
        }
        if (c.menu) {
            // Comparing with a one-element list demands exactly one call. For the chkdica row the
            // text is "marcarMenu mnudicadia 0".
            EXPECT_EQ(principal.chamadas, QStringList(QStringLiteral("marcarMenu %1 %2")
                                                          .arg(QString::fromLatin1(c.menu))
                                                          .arg(c.marcado ? 1 : 0)));
        }
    }
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    // The autostart entry is emptied, not removed.
    EXPECT_NE(entradaAutostart(), Ausente);
    // In a desktop entry Hidden=true means the entry counts as deleted, so the file can stay on
    // disk without starting the program.
    EXPECT_TRUE(entradaAutostart().contains(QStringLiteral("Hidden=true")));
}

// Two separate rules: keys typed at the font combo must not change the chosen family, and closing
// the window must save a field that is still being edited.
TEST_F(FrmConfigSoft, ComboNaoAceitaDigitacaoEFecharGuardaOCampoEmEdicao)
{
    auto *j = abrir();
    j->cboffonte->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(j->cboffonte, QStringLiteral("Zzz"));
    EXPECT_EQ(j->cboffonte->currentText(), QStringLiteral("Arial"));

    j->txtnome->setFocus(Qt::OtherFocusReason);
    j->txtnome->selectAll();
    teste::digitar(j->txtnome, QStringLiteral("Oficina"));
    // The focus is still in the name field here, so the save cannot depend on the user having
    // moved to another control first.
    j->close();
    teste::processar();
    EXPECT_EQ(gravado(amb, opcoes::Nome), QStringLiteral("Oficina"));
}

// When the autostart entry cannot be written, the click must be undone as a whole: the box returns
// to cleared, no key is stored and no menu is marked, and the user gets one error message.
TEST_F(FrmConfigSoft, InicioAutomaticoQueFalhaNaoMudaNada)
{
    // A file where the autostart folder should be: the entry cannot be written.
    QDir().mkpath(amb.arquivo(QStringLiteral("xdg")));
    // The parent folder is created first, because opening for writing makes a file but not the
    // folders above it. Once this plain file has the folder's name, no entry can be created inside
    // it.
    QFile bloqueio(Autostart::pasta());
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();

    auto *j = abrir();
    // The load has already marked menus for the default switches; without clearing them the
    // emptiness check below would fail.
    principal.chamadas.clear();
    j->chkiniciar->click();
    EXPECT_FALSE(j->chkiniciar->isChecked());
    EXPECT_EQ(gravado(amb, opcoes::Iniciar), Ausente);
    EXPECT_TRUE(principal.chamadas.isEmpty());
    // An ASSERT, since the next lines index the first dialog and would read past the end of an
    // empty list.
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].titulo, QStringLiteral("Erro"));
    EXPECT_TRUE(amb.interacao.vistas()[0].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro: ")));
}

// Follows the network path through three ways of setting it: text already in the field when the
// box is ticked, a cancelled file dialog, and a chosen file. Answers are queued before the click
// because the dialog is answered while the click is being handled.
TEST_F(FrmConfigSoft, EscolhaDoBancoEmRede)
{
    auto *j = abrir();
    // A path typed while the box is cleared is not stored; ticking the box stores it.
    j->txtbd->setEnabled(true);
    // setText alone must not reach the store while the box is cleared, so SemRede is still there
    // until the click.
    j->txtbd->setText(QStringLiteral("/mnt/servidor/dados.fnvdb"));
    EXPECT_EQ(gravado(amb, opcoes::RedeLocal), QStringLiteral("SemRede"));
    j->chkrede->click();
    EXPECT_EQ(gravado(amb, opcoes::RedeLocal), QStringLiteral("/mnt/servidor/dados.fnvdb"));

    // Cancelled: nothing changes.
    amb.interacao.responderArquivo(QString());
    j->cmdlocal->click();
    EXPECT_EQ(j->txtbd->text(), QStringLiteral("/mnt/servidor/dados.fnvdb"));
    EXPECT_EQ(gravado(amb, opcoes::RedeLocal), QStringLiteral("/mnt/servidor/dados.fnvdb"));
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].tipo, teste::InteracaoRoteirizada::Tipo::Abrir);
    EXPECT_EQ(amb.interacao.vistas()[0].titulo, QStringLiteral("Abrir Banco de dados em rede"));
    EXPECT_EQ(amb.interacao.vistas()[0].texto, QStringLiteral("Arquivos de Banco de dados do software|*.fnvdb"));

    // Chosen: the box and the setting take the file.
    amb.interacao.responderArquivo(QStringLiteral("/mnt/outro/Finanças.fnvdb"));
    j->cmdlocal->click();
    EXPECT_EQ(j->txtbd->text(), QStringLiteral("/mnt/outro/Finanças.fnvdb"));
    EXPECT_EQ(gravado(amb, opcoes::RedeLocal), QStringLiteral("/mnt/outro/Finanças.fnvdb"));
    EXPECT_EQ(gravado(amb, opcoes::EmRede), QStringLiteral("1"));
    // Both queued answers must have been used, which proves that the second click opened a dialog
    // as well.
    EXPECT_TRUE(amb.interacao.semRespostasPendentes());
}

// Covers the order that ticking alone cannot save: the tick stores the path shown at that moment,
// and the text typed later must be stored when the window is left.
TEST_F(FrmConfigSoft, CaminhoDigitadoDepoisDeMarcarRedeEhGuardadoAoSair)
{
    auto *j = abrir();
    j->tabconfig->setCurrentIndex(2);
    // Ticked first (the box still shows the local file), then the path typed, then "Sair".
    j->chkrede->click();
    ASSERT_TRUE(j->txtbd->isEnabled());
    // The field already holds the local path; selecting it lets the typed text replace it instead
    // of being added to it.
    j->txtbd->selectAll();
    teste::digitar(j->txtbd, QStringLiteral("/mnt/servidor/Finanças/dados.fnvdb"));
    // click() does not move the focus to the button, so the typed path must be picked up by the
    // act of leaving the window.
    j->cmdsair->click();
    teste::processar();
    EXPECT_EQ(gravado(amb, opcoes::EmRede), QStringLiteral("1"));
    EXPECT_EQ(gravado(amb, opcoes::RedeLocal), QStringLiteral("/mnt/servidor/Finanças/dados.fnvdb"));

    // Cleared: "Sair" leaves the local file in the store.
    j = abrir();
    // The first half stored "1", so the reopened window comes up with the box ticked and this
    // click clears it.
    j->chkrede->click();
    j->cmdsair->click();
    teste::processar();
    EXPECT_EQ(gravado(amb, opcoes::EmRede), QStringLiteral("0"));
    EXPECT_EQ(gravado(amb, opcoes::RedeLocal), QStringLiteral("SemRede"));
}

// setChecked and toggle emit toggled but not clicked. Storing the keys and enabling the field must
// therefore hang on the change of state; a handler bound to clicked would miss both calls.
TEST_F(FrmConfigSoft, RedeSeguiQualquerMudancaDeEstadoNaoSoOClique)
{
    // An assistive tool or a shortcut changes the state without a click.
    auto *j = abrir();
    j->txtbd->setText(QStringLiteral("/mnt/servidor/dados.fnvdb"));
    j->chkrede->setChecked(true);
    EXPECT_EQ(gravado(amb, opcoes::EmRede), QStringLiteral("1"));
    EXPECT_EQ(gravado(amb, opcoes::RedeLocal), QStringLiteral("/mnt/servidor/dados.fnvdb"));
    EXPECT_TRUE(j->txtbd->isEnabled());
    EXPECT_TRUE(j->cmdlocal->isEnabled());
    j->chkrede->toggle();
    EXPECT_EQ(gravado(amb, opcoes::EmRede), QStringLiteral("0"));
    EXPECT_EQ(gravado(amb, opcoes::RedeLocal), QStringLiteral("SemRede"));
    EXPECT_FALSE(j->txtbd->isEnabled());
    EXPECT_FALSE(j->cmdlocal->isEnabled());
}

// The store is read when a window is loaded, not when it is shown again. Showing a loaded window
// gives the same object with its old state, and a new read needs the window closed and gone.
TEST_F(FrmConfigSoft, SairDescarregaEReabrirLeDeNovo)
{
    auto *j = abrir();
    // A menu toggle made while the window is loaded does not show in it...
    opcoes::AlertasVencimento.gravar(amb.config, QStringLiteral("0"));
    EXPECT_EQ(amb.ctx.mostrar<frmconfigsoft>(), j);
    EXPECT_TRUE(j->chkalertavenc->isChecked());
    j->cmdsair->click();
    // Unloading finishes in the event loop; without this step the lookup could still find the
    // closed window.
    teste::processar();
    EXPECT_EQ(amb.ctx.achar<frmconfigsoft>(), nullptr);
    // ...until it is opened anew.
    auto *nova = abrir();
    EXPECT_FALSE(nova->chkalertavenc->isChecked());
}

// Leaves the recorder out, so no main window is there to have its menu marked. The box starts
// ticked, and the click must still store "0".
TEST(FrmConfigSoftSemPrincipal, FuncionaSemJanelaPrincipal)
{
    teste::Ambiente amb;
    auto *j = amb.ctx.mostrar<frmconfigsoft>();
    j->chkalertavenc->click();
    EXPECT_EQ(opcoes::AlertasVencimento.ler(amb.config), QStringLiteral("0"));
}

} // namespace
