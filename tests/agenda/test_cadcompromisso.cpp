/*
 * Exercises the appointment dialog through its widgets and compares the outcome with the rows
 * stored in the database. The list window opens the dialog to add or edit; the OK button writes
 * the row and closes the dialog, or shows a message and leaves it open with its texts. Closing
 * takes effect as events are processed, so tests call teste::processar() before checking that the
 * dialog is gone. Messages are collected by a scripted interaction, which also supplies the
 * answers to questions.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

#include "foundation/modfuncbasicas.h"
#include "mundoagenda.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

// The two references are bound to parts of m, so m has to stay declared before them: members are
// initialized in declaration order.
struct DialogoCompromisso : ::testing::Test
{
    teste::MundoAgenda m;
    Contexto &ctx = m.ctx;
    teste::InteracaoRoteirizada &msg = m.msg;

    // If a dialog is already open, it is switched to adding and returned with its texts kept.
    // After a successful save the pointer must not be used again; ask for the dialog anew.
    frmcadcompromisso *novo(frmcompromisso *lista)
    {
        lista->adicionar();
        return m.dialogo();
    }
};

TEST_F(DialogoCompromisso, GravaAsFormasDoRegistro)
{
    frmcompromisso *l = m.lista();
    frmcadcompromisso *d = novo(l);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), u"Cadastrar novo compromisso"_s);
    EXPECT_EQ(d->cmdok->text(), u"&Adicionar compromisso"_s);
    EXPECT_EQ(d->txthora->maxLength(), 20);
    EXPECT_EQ(d->txttitulo->maxLength(), 150);
    EXPECT_EQ(d->txtlocal->maxLength(), 150);
    EXPECT_TRUE(estaNoTopo(d));

    // Stored year first with padding, as 2025/03/05. The one-line boxes lose their outer spaces,
    // while the description keeps its spaces and line break.
    d->cbodata->setData(QDate(2025, 3, 5));
    d->txthora->setText(u" 14h30  "_s);
    d->txttitulo->setText(u"  Reunião de pais  "_s);
    d->txtlocal->setText(u" Escola "_s);
    d->txtdescricao->setPlainText(u"  levar o boletim\ne a agenda  "_s);
    d->cmdok->click();
    teste::processar();
    EXPECT_EQ(m.dialogo(), nullptr);
    EXPECT_TRUE(msg.vistas().isEmpty());
    EXPECT_EQ(m.gravados(),
              QStringList{u"2025/03/05|14h30|Reunião de pais|Escola|  levar o boletim\ne a agenda  "_s});
    ASSERT_EQ(l->lstcompromisso->numLinhas(), 1);  // the list reloaded

    // An empty form, twice: two rows of empty texts, no key in the way.
    for (int i = 0; i < 2; ++i) {
        novo(l)->cmdok->click();
        teste::processar();
    }
    // Five empty fields joined by four bars: the date box also starts empty, and an empty date is
    // accepted.
    EXPECT_EQ(m.gravados().mid(1), (QStringList{u"||||"_s, u"||||"_s}));
    EXPECT_EQ(l->lstcompromisso->numLinhas(), 3);
    EXPECT_TRUE(msg.vistas().isEmpty());
}

// February 2027 has 28 days, so the text looks like a date but names none. The message must name
// the field, nothing may be stored, and the dialog stays open for correction.
TEST_F(DialogoCompromisso, DataDigitadaQueNaoEDataERecusada)
{
    frmcadcompromisso *d = novo(m.lista());
    d->cbodata->editor()->setText(u"31/02/2027"_s);
    d->cmdok->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.contains(u"Data do compromisso"_s));
    EXPECT_TRUE(m.gravados().isEmpty());
    EXPECT_NE(m.dialogo(), nullptr);
}

// Both rows share a title, so only the key tells them apart. Editing and removing must each touch
// the selected row and leave the other as it was.
TEST_F(DialogoCompromisso, TitulosRepetidosEditarERemoverSoAEscolhida)
{
    const qint64 a = m.compromisso(u"2026/12/20"_s, u"Dentista"_s, u"9h"_s, u"Centro"_s, u"a"_s);
    const qint64 b = m.compromisso(u"2026/12/27"_s, u"Dentista"_s, u"10h"_s, u"Bairro"_s, u"b"_s);
    frmcompromisso *l = m.lista();
    teste::MundoAgenda::selecionar(l->lstcompromisso, b);
    l->editar();
    frmcadcompromisso *d = m.dialogo();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), u"Editar compromisso"_s);
    EXPECT_EQ(d->cmdok->text(), u"&Editar compromisso"_s);
    EXPECT_EQ(d->cbodata->texto(), u"27/12/2026"_s);
    EXPECT_EQ(d->txthora->text(), u"10h"_s);
    EXPECT_EQ(d->txtlocal->text(), u"Bairro"_s);
    EXPECT_EQ(d->txtdescricao->toPlainText(), u"b"_s);
    EXPECT_FALSE(d->txttitulo->isEnabled());
    // The outer spaces are trimmed on an edit too: " 11h " is stored as "11h".
    d->txthora->setText(u" 11h "_s);
    d->txttitulo->setText(u"Outro"_s);  // never written by an edit
    d->cmdok->click();
    teste::processar();
    EXPECT_EQ(m.gravados(), (QStringList{u"2026/12/20|9h|Dentista|Centro|a"_s, u"2026/12/27|11h|Dentista|Bairro|b"_s}));

    teste::MundoAgenda::selecionar(l->lstcompromisso, a);
    // The answer is queued before remover() asks its question.
    msg.responder(Resposta::Sim);
    l->remover();
    EXPECT_EQ(m.gravados(), QStringList{u"2026/12/27|11h|Dentista|Bairro|b"_s});
}

TEST_F(DialogoCompromisso, EdicaoDeUmCompromissoRemovidoNoIntervalo)
{
    const qint64 a = m.compromisso(u"2026/12/20"_s, u"Dentista"_s);
    frmcompromisso *l = m.lista();
    teste::MundoAgenda::selecionar(l->lstcompromisso, a);
    l->editar();
    // Removes the row behind the open dialog, which still holds its key. The update then finds no
    // row, and that must be reported instead of passing for a save.
    m.executar(u"DELETE FROM compromisso"_s);
    frmcadcompromisso *d = m.dialogo();
    // Away from the date picker, which releases the dialog while it has the focus.
    teste::processar();
    d->txthora->setFocus();
    teste::processar();
    d->txthora->setText(u"8h"_s);
    d->cmdok->click();
    teste::processar();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto,
              u"Ocorreu o seguinte erro ao tentar editar os dados: o compromisso não foi encontrado"_s);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Erro"_s);
    EXPECT_TRUE(m.gravados().isEmpty());
    ASSERT_EQ(m.dialogo(), d);  // still open, boxes as they were
    EXPECT_EQ(d->txthora->text(), u"8h"_s);
    EXPECT_TRUE(estaNoTopo(d));

    // The list opens the dialog on a row that has gone: edit mode, boxes kept.
    m.compromisso(u"2026/12/21"_s, u"Novo"_s);
    // Reloads so that the new row is listed and can be selected; deleting it afterwards leaves the
    // list showing a row that no longer exists.
    l->Carregartudo();
    l->lstcompromisso->selecionarLinha(0);
    m.executar(u"DELETE FROM compromisso"_s);
    l->editar();
    EXPECT_EQ(d->txthora->text(), u"8h"_s);
    EXPECT_FALSE(d->txttitulo->isEnabled());
}

// Adding while an edit is open reuses the same dialog. It must drop the key and unlock the title,
// or the save would not create a second row. The kept texts explain why the new row has the date
// and hour of the edited one.
TEST_F(DialogoCompromisso, AdicionarDepoisDeEditarLiberaOTituloESoltaAChave)
{
    const qint64 a = m.compromisso(u"2026/12/20"_s, u"Dentista"_s, u"9h"_s);
    frmcompromisso *l = m.lista();
    teste::MundoAgenda::selecionar(l->lstcompromisso, a);
    l->editar();
    l->adicionar();
    frmcadcompromisso *d = m.dialogo();
    EXPECT_EQ(d->windowTitle(), u"Cadastrar novo compromisso"_s);
    EXPECT_TRUE(d->txttitulo->isEnabled());
    EXPECT_EQ(d->txttitulo->text(), u"Dentista"_s);  // the boxes keep their texts
    EXPECT_FALSE(d->chave().has_value());
    d->txttitulo->setText(u"Retorno"_s);
    d->cmdok->click();
    EXPECT_EQ(m.gravados(), (QStringList{u"2026/12/20|9h|Dentista||"_s, u"2026/12/20|9h|Retorno||"_s}));

    // Any caption but the add caption edits; with no key handed over, nothing is found.
    l->adicionar();
    d = m.dialogo();
    // The caption decides between adding and editing, and its letter case does not matter: this
    // click still adds, bringing the rows to 3.
    d->cmdok->setText(u"&ADICIONAR compromisso"_s);
    d->cmdok->click();
    EXPECT_EQ(m.gravados().size(), 3);
    l->adicionar();
    d = m.dialogo();
    // This caption takes the edit path without a key, so the count stays at 3 and the not-found
    // message appears.
    d->cmdok->setText(u"Gravar"_s);
    d->cmdok->click();
    EXPECT_EQ(m.gravados().size(), 3);
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.endsWith(u"o compromisso não foi encontrado"_s));
}

TEST_F(DialogoCompromisso, TabelaApagadaMantemODialogo)
{
    frmcadcompromisso *d = novo(m.lista());
    teste::processar();
    // Moves the focus off the date box, which takes the dialog off the top while focused; the last
    // check needs it on top.
    d->txttitulo->setFocus();
    teste::processar();
    d->txttitulo->setText(u"Reunião"_s);
    m.executar(u"DROP TABLE compromisso"_s);
    d->cmdok->click();
    teste::processar();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro ao tentar cadastrar os dados: "_s));
    EXPECT_EQ(m.dialogo(), d);
    EXPECT_EQ(d->txttitulo->text(), u"Reunião"_s);
    EXPECT_TRUE(estaNoTopo(d));
}

TEST_F(DialogoCompromisso, TeclasAlt)
{
    frmcompromisso *l = m.lista();
    struct Caso
    {
        const char *caixa;
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        int gravados;   // rows after the key
        bool aberto;    // the dialog still open
    } casos[] = {
        {"txthora", Qt::Key_I, Qt::AltModifier, 1, false},
        {"txtdescricao", Qt::Key_I, Qt::AltModifier, 2, false},
        {"cbodata", Qt::Key_I, Qt::AltModifier, 3, false},
        {"txtlocal", Qt::Key_C, Qt::AltModifier, 3, false},
        {"txttitulo", Qt::Key_I, Qt::AltModifier | Qt::ShiftModifier, 3, true},
        {"txttitulo", Qt::Key_I, Qt::AltModifier | Qt::ControlModifier, 3, true},
        {"txthora", Qt::Key_A, Qt::AltModifier, 3, true},  // the caption's "&" adds no key
        {"txthora", Qt::Key_Return, Qt::NoModifier, 3, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.caixa) + " " + std::to_string(c.tecla));
        frmcadcompromisso *d = novo(l);
        d->activateWindow();
        // The date box is driven through its inner editor, which is the widget that receives the
        // key.
        QWidget *alvo = c.caixa == std::string("cbodata") ? static_cast<QWidget *>(d->cbodata->editor())
                                                          : teste::achar<QWidget>(*d, c.caixa);
        alvo->setFocus();
        QTest::keyClick(alvo, c.tecla, c.mods);
        teste::processar();
        EXPECT_EQ(m.gravados().size(), c.gravados);
        EXPECT_EQ(m.dialogo() != nullptr, c.aberto);
        if (m.dialogo()) {
            // A dialog left open would be reused by the next case, so it is closed here without
            // saving.
            ctx.janelas.descarregar(m.dialogo());
            teste::processar();
        }
    }
    // The window's own key-down, and Enter in the description starts a new line.
    frmcadcompromisso *d = novo(l);
    QTest::keyClick(d->txtdescricao, Qt::Key_Return);
    EXPECT_EQ(d->txtdescricao->toPlainText(), u"\n"_s);
    // Sent to the dialog itself, not to a box: the shortcut must work there too. The new line
    // typed above is discarded, so the count stays at 3.
    QTest::keyClick(d, Qt::Key_C, Qt::AltModifier);
    teste::processar();
    EXPECT_EQ(m.dialogo(), nullptr);
    EXPECT_EQ(m.gravados().size(), 3);
    EXPECT_TRUE(msg.vistas().isEmpty());
}

// Focus events are sent directly, so the result does not depend on which window is active. This
// dialog does not color the focused box, and its date editor takes the dialog off the top only
// while it has the focus.
TEST_F(DialogoCompromisso, SemCoresDeFocoEDataSoltaOTopo)
{
    frmcadcompromisso *d = novo(m.lista());
    const QColor antes = d->txthora->palette().color(QPalette::Base);
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(d->txthora, &entra);
    EXPECT_EQ(d->txthora->palette().color(QPalette::Base), antes);
    EXPECT_NE(d->txthora->palette().color(QPalette::Base), CamposRegistro::corFoco());

    QApplication::sendEvent(d->cbodata->editor(), &entra);
    EXPECT_FALSE(estaNoTopo(d));
    QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(d->cbodata->editor(), &sai);
    EXPECT_TRUE(estaNoTopo(d));
}

TEST_F(DialogoCompromisso, GravarDepoisDeFecharALista)
{
    frmcompromisso *l = m.lista();
    frmcadcompromisso *d = novo(l);
    // The list goes first, so the save has no list to reload; it must still store the row and
    // close without opening the list again.
    ctx.janelas.descarregar(l);
    teste::processar();
    ASSERT_EQ(ctx.achar<frmcompromisso>(), nullptr);
    d->txttitulo->setText(u"Sem lista"_s);
    d->cmdok->click();
    teste::processar();
    EXPECT_EQ(m.gravados(), QStringList{u"||Sem lista||"_s});
    EXPECT_EQ(ctx.achar<frmcompromisso>(), nullptr);  // not opened again
    EXPECT_EQ(m.dialogo(), nullptr);
    EXPECT_TRUE(msg.vistas().isEmpty());
}

// Leaving through cmdsair discards the new hour. The dialog opened afterwards is a new one, so it
// starts empty, unlike one switched from editing to adding while still open.
TEST_F(DialogoCompromisso, CancelarUmaEdicaoNaoGrava)
{
    const qint64 a = m.compromisso(u"2026/12/20"_s, u"Dentista"_s, u"9h"_s);
    frmcompromisso *l = m.lista();
    teste::MundoAgenda::selecionar(l->lstcompromisso, a);
    l->editar();
    m.dialogo()->txthora->setText(u"22h"_s);
    m.dialogo()->cmdsair->click();
    teste::processar();
    EXPECT_EQ(m.dialogo(), nullptr);
    EXPECT_EQ(m.gravados(), QStringList{u"2026/12/20|9h|Dentista||"_s});
    // Loaded again, the dialog starts empty with the title enabled.
    l->adicionar();
    EXPECT_TRUE(m.dialogo()->txthora->text().isEmpty());
    EXPECT_TRUE(m.dialogo()->txttitulo->isEnabled());
}

} // namespace
