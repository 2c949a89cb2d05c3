/*
 * Checks the money box rules of CamposRegistro as plain functions over tables of cases, then the
 * same rules and the focus, shortcut, combo and date behaviour with real key events on a Dialogo.
 * The Ambiente is built before the Dialogo that uses its context, so the window goes first when a
 * test ends. Much of the work under test happens on focus changes: the tests move the focus, call
 * teste::processar() to let pending events run, and then look at text, colour or topmost state.
 * What the callbacks report lands in atalhos and saidasValor.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "foundation/camposregistro.h"
#include "foundation/modfuncbasicas.h"
#include "support/ambiente.h"

using namespace finvora;

namespace {

TEST(CaixaDinheiro, FiltroDeTeclas)
{
    // pos is the caret before the key goes in. In "12,34" a '5' at 2 gives "125,34" and is taken,
    // while at 3 it would be a third decimal.
    struct { const char16_t *texto; int pos; char16_t c; bool aceito; } casos[] = {
        {u"12,3", 4, u'4', true},    // one more decimal
        {u"12,34", 5, u'5', false},  // two decimals: nothing more behind the comma
        {u"12,34", 2, u'5', true},   // before the comma digits still go in
        {u"12,34", 3, u'5', false},  // just after the comma counts as behind it
        {u"12", 2, u',', true},
        {u"12,", 3, u',', false},    // a second comma
        {u"12,3", 4, u'.', true},    // "." anywhere while fewer than two decimals
        {u"12", 2, u'-', false},
        {u"12", 2, u'a', false},
        {u"12", 2, u' ', false},
        {u"12,34", 5, QChar(8).unicode(), true},  // backspace always
        {u"", 0, u'7', true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CamposRegistro::aceitaNoDinheiro(QString::fromUtf16(c.texto), c.pos, QChar(c.c)), c.aceito)
            << QString::fromUtf16(c.texto).toStdString() << " pos " << c.pos << " '" << char(c.c) << "'";
}

TEST(CaixaDinheiro, FormaAoSair)
{
    // Missing decimals are filled in, thousands get a dot and a third decimal is rounded. Text
    // that is no number comes back untouched, not as zero.
    struct { const char16_t *entrada; const char16_t *saida; } casos[] = {
        {u"", u"0,00"}, {u",", u"0,00"}, {u".", u"0,00"}, {u",5", u"0,50"}, {u"1234", u"1.234,00"},
        {u"1.234,5", u"1.234,50"}, {u"abc", u"abc"}, {u"12,345", u"12,35"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CamposRegistro::textoAoSairDoDinheiro(QString::fromUtf16(c.entrada)), QString::fromUtf16(c.saida))
            << QString::fromUtf16(c.entrada).toStdString();
}

/// A small record dialog with one field of each kind.
struct Dialogo
{
    explicit Dialogo(Contexto &ctx) : janela(new QWidget(nullptr, Qt::Window))
    {
        auto *l = new QVBoxLayout(janela);
        // Adding a field to the layout makes janela its parent, which is why the destructor
        // deletes only the window. The Enter test expects valor to follow texto.
        for (QWidget *w : std::initializer_list<QWidget *>{texto, valor, data, combo, escolha, info, marcar, inserir})
            l->addWidget(w);
        // Two items begin with "Aluguel", so completing "alu" has to pick the first of them.
        combo->addItems({QStringLiteral("Aluguel"), QStringLiteral("Água"), QStringLiteral("Aluguel de carro")});
        escolha->addItems({QStringLiteral("Pendente"), QStringLiteral("Concluído")});
        inserir->setText(QStringLiteral("&Inserir despesa"));
        // The callbacks capture this, so a Dialogo must stay where it was built; a copy would also
        // delete janela twice.
        campos = new CamposRegistro(ctx, janela, [this](int tecla) { atalhos << tecla; });
        campos->caixaTexto(texto);
        campos->caixaDinheiro(valor, [this] { ++saidasValor; });
        campos->campoData(data);
        campos->comboAutoCompletar(combo);
        campos->comboEscolha(escolha);
        campos->caixaTexto(info);
        campos->caixaMarcar(marcar);
        // Gives the date test its starting state, a topmost window.
        SempreNoTopo(ctx, QStringLiteral("ativo"), janela);
        janela->show();
        // Qt gives the keyboard focus only to widgets of the active window, so hasFocus() would
        // stay false without this.
        janela->activateWindow();
    }
    ~Dialogo() { delete janela; }
    QWidget *janela;
    QLineEdit *texto = new QLineEdit;
    QLineEdit *valor = new QLineEdit;
    CampoData *data = new CampoData;
    QComboBox *combo = new QComboBox;
    QComboBox *escolha = new QComboBox;
    QPlainTextEdit *info = new QPlainTextEdit;
    QCheckBox *marcar = new QCheckBox;
    QPushButton *inserir = new QPushButton;
    CamposRegistro *campos;
    // Key codes the shortcut callback received, in order of arrival.
    QList<int> atalhos;
    int saidasValor = 0;
};

// Base is the palette role that text fields paint behind their text.
QColor fundo(QWidget *w) { return w->palette().color(QPalette::Base); }

TEST(CamposRegistro, FocoAmareloEEnterVaiAoProximo)
{
    teste::Ambiente amb;
    Dialogo d(amb.ctx);
    d.texto->setFocus();
    teste::processar();
    EXPECT_EQ(fundo(d.texto), CamposRegistro::corFoco());
    // The focus and the colour move together: the field left turns white again as the next one
    // takes corFoco().
    QTest::keyClick(d.texto, Qt::Key_Return);
    teste::processar();
    EXPECT_TRUE(d.valor->hasFocus());
    EXPECT_EQ(fundo(d.texto), QColor(Qt::white));
    EXPECT_EQ(fundo(d.valor), CamposRegistro::corFoco());
}

TEST(CamposRegistro, CaixaDinheiroFormataAoEntrarESair)
{
    teste::Ambiente amb;
    Dialogo d(amb.ctx);
    d.valor->setText(QStringLiteral("1234"));
    d.valor->setFocus();
    teste::processar();
    EXPECT_EQ(d.valor->text(), QStringLiteral("1.234,00"));
    d.valor->clear();
    // The final 5 is dropped as well, since "12,34" already has its two decimals.
    QTest::keyClicks(d.valor, QStringLiteral("12a-,3,45"));  // letters, minus, the second comma refused
    EXPECT_EQ(d.valor->text(), QStringLiteral("12,34"));
    d.texto->setFocus();
    teste::processar();
    EXPECT_EQ(d.valor->text(), QStringLiteral("12,34"));
    // Only leaving the box counts; entering it and typing in it have not raised the number.
    EXPECT_EQ(d.saidasValor, 1);
    d.valor->setFocus();
    // Emptied once the box has the focus, so it is the leaving that must put "0,00" there.
    d.valor->clear();
    d.texto->setFocus();
    teste::processar();
    EXPECT_EQ(d.valor->text(), QStringLiteral("0,00"));
}

TEST(CamposRegistro, ColadoQueNaoEhNumeroFicaComoEsta)
{
    teste::Ambiente amb;
    Dialogo d(amb.ctx);
    d.valor->setFocus();
    d.valor->setText(QStringLiteral("dez reais"));  // as a paste: not filtered
    // The "abc" row of FormaAoSair again, this time through real focus events.
    d.texto->setFocus();
    teste::processar();
    EXPECT_EQ(d.valor->text(), QStringLiteral("dez reais"));
}

// A paste is taken only when the money box would have let it be typed, and then whole.
TEST(CamposRegistro, ColarNaCaixaDeDinheiroSoOQueSeDigitaria)
{
    teste::Ambiente amb;
    Dialogo d(amb.ctx);
    // antes is the text with the caret at its end, colado the clipboard and depois the result of
    // Ctrl+V. Typed key by key, "12,345" would get as far as "12,34"; pasted, none of it goes in.
    struct { const char16_t *antes, *colado, *depois; } casos[] = {
        {u"", u"12,345", u""},           // never rounded to "12,35"
        {u"", u"-0,01", u""},            // never a negative amount
        {u"", u"R$ 10,00", u""},
        {u"", u"dez reais", u""},
        {u"7", u"1,5", u"71,5"},
        {u"", u"12,34", u"12,34"},
        {u"", u" 1.234,50\r\n", u"1.234,50"},  // blanks around a copied cell
        {u"12,3", u"4", u"12,34"},
        {u"12,34", u"5", u"12,34"},
        {u"1,5", u",", u"1,5"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.colado).toStdString());
        // Focus first, text second: entering the box would turn "7" into "7,00" and spoil the
        // starting text.
        d.valor->setFocus();
        teste::processar();
        d.valor->setText(QString::fromUtf16(c.antes));
        d.valor->end(false);
        QApplication::clipboard()->setText(QString::fromUtf16(c.colado));
        QTest::keyClick(d.valor, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.valor->text(), QString::fromUtf16(c.depois));
    }
    // Over a selection, as typing over it would.
    d.valor->setText(QStringLiteral("99,99"));
    // The selected text must not count against the paste, or the two decimals of "99,99" would
    // leave no room for "5,25".
    d.valor->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("5,25"));
    // Shift+Insert is the other paste key and has to obey the same rules as Ctrl+V.
    QTest::keyClick(d.valor, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(d.valor->text(), QStringLiteral("5,25"));
    // Text boxes paste as they always did.
    QApplication::clipboard()->setText(QStringLiteral("-0,01"));
    d.texto->setFocus();
    QTest::keyClick(d.texto, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d.texto->text(), QStringLiteral("-0,01"));
}

TEST(CamposRegistro, ComboDeEscolhaRecusaDigitacao)
{
    teste::Ambiente amb;
    Dialogo d(amb.ctx);
    d.escolha->setFocus();
    // By itself a QComboBox would search its list for the letter and jump to "Concluído". The
    // arrow keys must still work.
    QTest::keyClicks(d.escolha, QStringLiteral("c"));
    EXPECT_EQ(d.escolha->currentText(), QStringLiteral("Pendente"));
    QTest::keyClick(d.escolha, Qt::Key_Down);
    EXPECT_EQ(d.escolha->currentText(), QStringLiteral("Concluído"));
}

TEST(CamposRegistro, AutoCompletarPeloPrimeiroDaLista)
{
    teste::Ambiente amb;
    Dialogo d(amb.ctx);
    // Starts with no item chosen, so the text comes from the keys alone.
    d.combo->setCurrentIndex(-1);
    d.combo->setFocus();
    QTest::keyClicks(d.combo->lineEdit(), QStringLiteral("alu"));
    EXPECT_EQ(d.combo->currentText(), QStringLiteral("Aluguel"));
    // One Backspace takes the whole completed tail, and completion does not start again. The
    // capital in "Alu" comes from the list item.
    QTest::keyClick(d.combo->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(d.combo->currentText(), QStringLiteral("Alu"));
}

TEST(CamposRegistro, AtalhosSoComAltSozinho)
{
    teste::Ambiente amb;
    Dialogo d(amb.ctx);
    d.marcar->setFocus();
    QTest::keyClick(d.marcar, Qt::Key_I, Qt::AltModifier);
    QTest::keyClick(d.marcar, Qt::Key_I, Qt::AltModifier | Qt::ShiftModifier);
    d.texto->setFocus();
    QTest::keyClick(d.texto, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(d.atalhos, (QList<int>{73, 67}));
}

TEST(CamposRegistro, CampoDataSoltaOTopoEnquantoEmUso)
{
    teste::Ambiente amb;
    Dialogo d(amb.ctx);
    EXPECT_TRUE(estaNoTopo(d.janela));
    // Taking the focus is enough to drop the topmost state; the calendar has not been opened yet.
    d.data->setFocus();
    teste::processar();
    EXPECT_FALSE(estaNoTopo(d.janela));
    d.data->editor()->setText(QStringLiteral("31/02/2024"));
    d.texto->setFocus();
    teste::processar();
    EXPECT_TRUE(estaNoTopo(d.janela));
    // No such day: it stays on screen as typed, reads as no date, and is never replaced.
    EXPECT_EQ(d.data->texto(), QStringLiteral("31/02/2024"));
    EXPECT_EQ(d.data->editor()->text(), QStringLiteral("31/02/2024"));
    EXPECT_FALSE(d.data->data().isValid());
    EXPECT_TRUE(d.data->ilegivel());
    d.data->setTexto(QStringLiteral("29/02/2024"));
    EXPECT_EQ(d.data->data(), QDate(2024, 2, 29));
    d.data->abrirCalendario();
    d.data->calendario()->setSelectedDate(QDate(2024, 3, 5));
    // Selecting a date by code does not emit clicked(), so the signal is sent by hand, as a mouse
    // click would do.
    emit d.data->calendario()->clicked(QDate(2024, 3, 5));
    EXPECT_EQ(d.data->texto(), QStringLiteral("05/03/2024"));
}

TEST(CamposRegistro, CampoDataValeOQueMostra)
{
    // The field's value is what it shows, whether the focus has left it or not: a button pressed
    // with Alt, Enter or a screen reader reads the date just typed.
    teste::Ambiente amb;
    Dialogo d(amb.ctx);
    d.data->setData(QDate(2024, 1, 10));
    QList<QDate> avisos;
    // Every notice is kept, so a repeated or premature one would show in the comparison below.
    QObject::connect(d.data, &CampoData::dataAlterada, d.janela, [&](const QDate &x) { avisos << x; });
    d.data->setFocus();
    teste::processar();
    d.data->editor()->clear();
    QTest::keyClicks(d.data->editor(), QStringLiteral("7/3/2027"));
    EXPECT_TRUE(d.data->editor()->hasFocus());
    // Read while the focus is still in the editor; texto() already pads day and month to two
    // digits.
    EXPECT_EQ(d.data->data(), QDate(2027, 3, 7));
    EXPECT_EQ(d.data->texto(), QStringLiteral("07/03/2027"));
    EXPECT_FALSE(d.data->vazio());
    d.texto->setFocus();
    teste::processar();
    EXPECT_EQ(d.data->editor()->text(), QStringLiteral("07/03/2027"));  // shown in full once left
    // Eight keys after a clear() give a single notice, and half-typed dates such as "7/3/2" give
    // none.
    EXPECT_EQ(avisos, QList<QDate>{QDate(2027, 3, 7)});
    // Blanks count as empty, not as unreadable, unlike "31/02/2024" in the test above.
    d.data->editor()->setText(QStringLiteral("   "));
    EXPECT_TRUE(d.data->vazio());
    EXPECT_FALSE(d.data->ilegivel());
    EXPECT_EQ(d.data->texto(), QString());
}

} // namespace
