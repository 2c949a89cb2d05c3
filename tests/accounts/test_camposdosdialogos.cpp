/*
 * Opens the real entry and account dialogs and puts their fields through the behaviour expected of
 * their kind: focus colour, key filtering, completion, formatting on leaving and the Alt
 * shortcuts. The first test walks a table of dialogs and fields, opening the dialog anew for each
 * one. The second feeds seeded random input to the add dialog and compares what it stores with
 * what its boxes showed. Both rely on SetUp for the rows, the selections and the registered
 * commands the dialogs need.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <functional>

#include "accounts/comandosbanco.h"
#include "accounts/frmbanco.h"
#include "accounts/frmeditarbanco.h"
#include "entries/comandoslancamento.h"
#include "entries/frmadicionar.h"
#include "entries/frmeditar.h"
#include "entries/frmmultiplos.h"
#include "entries/tabelalancamento.h"
#include "fixturecontas.h"
#include "core/datas.h"
#include "core/dinheiro.h"
#include "foundation/camposregistro.h"
#include "foundation/modfuncbasicas.h"
#include "support/interacaoespia.h"
#include "support/principalgravada.h"

using namespace finvora;

// The field behaviour every record dialog shares, run field by field over the real dialogs:
// each field is listed with the kind it must behave as, so a field left out of the shared
// behaviour (or given the wrong kind) shows here.

namespace {

// Selects the checks made by conferir. Texto and Multilinha get just the common ones, and Marcar
// stops before the colour and leaving checks.
enum class Tipo { Texto, Multilinha, Dinheiro, Data, AutoCompletar, Escolha, Marcar };

struct Campo
{
    const char *nome;
    Tipo tipo;
    bool enterAvanca = true;  // the last field of the account dialog keeps Enter to itself
};

struct Dialogo
{
    const char *nome;
    // Runs the command that opens the dialog and returns its window, or null if none is open.
    std::function<QWidget *(Contexto &)> abrir;
    std::vector<Campo> campos;
};

class CamposDosDialogos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Needed before any dialog opens, since frmmultiplos is reached by its service name rather
        // than by a direct call.
        registrarBancos(ctx);
        registrarLancamentos(ctx);
        m.conta(QStringLiteral("Caixa"), QStringLiteral("100,00"));
        // The same name goes into both tables, and the description below into pcontapagar, to give
        // the completing combos something to offer.
        for (const char *t : {"fornecedor", "cliente"})
            m.conexao->Execute(QStringLiteral("INSERT INTO %1 (nome) VALUES ('Zélia Lima')").arg(QLatin1String(t)));
        m.conexao->Execute(QStringLiteral("INSERT INTO pcontapagar (descricao) VALUES ('Aluguel')"));
        Lancamento l;
        l.data = l.vencimento = QStringLiteral("2026/12/01");
        l.descricao = QStringLiteral("Aluguel");
        l.parte = QStringLiteral("Zélia Lima");
        l.valor = QStringLiteral("10,00");
        l.origem = QStringLiteral("Caixa");
        const qint64 codigo = TabelaLancamento::inserir(*m.conexao, Lado::Pagar, l);
        // The row holds nothing but the code of the entry just inserted. It and the account row
        // are selected so that the two edit commands find something to open.
        principal.listas[ListaPrincipal::Pagar] = {{QString::number(codigo)}};
        principal.selecionada[ListaPrincipal::Pagar] = 0;
        principal.listas[ListaPrincipal::CaixaBanco] = {
            {QStringLiteral("Caixa"), QStringLiteral("R$ 100,00"), QStringLiteral(" "), QStringLiteral("R$ 100,00")}};
        principal.selecionada[ListaPrincipal::CaixaBanco] = 0;
    }

    static std::vector<Dialogo> dialogos()
    {
        // Shared by the add and edit dialogs. The add dialog has the extra check box, which is
        // appended to a copy.
        const std::vector<Campo> lancamento = {
            {"cboorigem", Tipo::Escolha},       {"txtdocumento", Tipo::Texto},    {"txtdata", Tipo::Data},
            {"txtdescricao", Tipo::AutoCompletar}, {"cbotipo", Tipo::AutoCompletar}, {"cbomoeda", Tipo::Escolha},
            {"txtvalor", Tipo::Dinheiro},       {"txtvencimento", Tipo::Data},    {"txtinfo", Tipo::Multilinha},
            {"cboestatus", Tipo::Escolha},      {"TXTPAGO", Tipo::Dinheiro},
        };
        std::vector<Campo> adicionar = lancamento;
        adicionar.push_back({"chkcontinuar", Tipo::Marcar});
        return {
            {"frmadicionar",
             [](Contexto &c) -> QWidget * { adicionarLancamento(c, Lado::Pagar); return c.achar<frmadicionar>(); },
             adicionar},
            {"frmeditar",
             [](Contexto &c) -> QWidget * { alterarLancamento(c, Lado::Pagar); return c.achar<frmeditar>(); },
             lancamento},
            {"frmmultiplos",
             [](Contexto &c) -> QWidget * {
                 c.servicos.executar(QStringLiteral("multiplospagar"));
                 return c.achar<frmmultiplos>();
             },
             {{"cboorigem", Tipo::Escolha},
              {"txtdocumento", Tipo::Texto},
              {"txtdata", Tipo::Data},
              {"txtdescricao", Tipo::AutoCompletar},
              {"cbotipo", Tipo::AutoCompletar},
              {"cbomoeda", Tipo::Escolha},
              {"txtvalor", Tipo::Dinheiro},
              {"txtnparcelas", Tipo::Texto},
              {"cboestatus", Tipo::Escolha},
              {"txtinfo", Tipo::Texto}}},
            {"frmbanco", [](Contexto &c) -> QWidget * { adicionarbanco(c); return c.achar<frmbanco>(); },
             {{"txtnome", Tipo::Texto}, {"txtvalor", Tipo::Dinheiro}, {"txtinfo", Tipo::Texto, false}}},
            {"frmeditarbanco", [](Contexto &c) -> QWidget * { alterarbanco(c); return c.achar<frmeditarbanco>(); },
             {{"txtvalor", Tipo::Dinheiro}, {"txtinfo", Tipo::Texto}}},
        };
    }

    // Finds the widget that really receives the keys. A date field and an editable combo pass them
    // to an inner line edit; a combo without one, or with a read-only one, takes them itself.
    static QWidget *editorDe(QWidget *w)
    {
        if (auto *d = qobject_cast<CampoData *>(w))
            return d->editor();
        if (auto *c = qobject_cast<QComboBox *>(w); c && c->lineEdit() && !c->lineEdit()->isReadOnly())
            return c->lineEdit();
        return w;
    }
    static QString textoDe(QWidget *w)
    {
        // Asks for the composite date field first, then the plain Qt kinds. A check box has no
        // text here and gives an empty string, so comparing before and after says nothing about
        // it.
        if (auto *d = qobject_cast<CampoData *>(w))
            return d->editor()->text();
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentText();
        if (auto *l = qobject_cast<QLineEdit *>(w))
            return l->text();
        if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            return p->toPlainText();
        return {};
    }
    static QColor fundo(QWidget *w)
    {
        // The colour of a date field is the one of its inner editor, not of the outer widget.
        if (auto *d = qobject_cast<CampoData *>(w))
            w = d->editor();
        return w->palette().color(QPalette::Base);
    }

    void focar(QWidget *janela, QWidget *w)
    {
        // Focus moves only in the active window, so activation has to be processed before
        // setFocus, and the focus events after it.
        janela->activateWindow();
        teste::processar();
        w->setFocus();
        teste::processar();
    }

    /// The shared behaviour of one field, from entering it to leaving it.
    void conferir(QWidget *janela, const Campo &c)
    {
        QWidget *w = janela->findChild<QWidget *>(QString::fromLatin1(c.nome));
        ASSERT_NE(w, nullptr);
        // Only fields that can be edited belong in the table. This is why frmeditarbanco lists
        // neither its name nor its initial balance, both of them disabled.
        ASSERT_TRUE(w->isEnabled());
        QWidget *teclas = editorDe(w);
        focar(janela, w);
        // For composite fields the focus may rest on the outer widget or on the inner editor;
        // either counts.
        ASSERT_TRUE(w->hasFocus() || teclas->hasFocus());

        if (c.tipo != Tipo::Marcar) {
            EXPECT_EQ(fundo(w), CamposRegistro::corFoco()) << "focus colour";
            if (c.tipo == Tipo::Data) {
                EXPECT_FALSE(estaNoTopo(janela)) << "a date field releases the dialog from the top";
            }
        }

        // Alt with a letter the dialog does not use never types the letter.
        const QString antes = textoDe(w);
        QTest::keyClick(teclas, Qt::Key_Q, Qt::AltModifier);
        EXPECT_EQ(textoDe(w), antes) << "Alt+Q typed into the field";

        switch (c.tipo) {
        case Tipo::Dinheiro: {
            auto *le = static_cast<QLineEdit *>(w);
            le->clear();
            // Traced key by key: 1 and 2 stay, the letter and the minus are dropped, the first
            // comma stays, 3 stays, the second comma is dropped, 4 stays, and 5 would be a third
            // decimal. What is left is 12,34.
            QTest::keyClicks(le, QStringLiteral("12a-,3,45"));
            EXPECT_EQ(le->text(), QStringLiteral("12,34"));
            break;
        }
        case Tipo::Data: {
            auto *d = static_cast<CampoData *>(w);
            d->editor()->clear();
            // Day comes first, so this is 5 March. Single digits are accepted while typing and
            // become 05/03/2027 on leaving.
            QTest::keyClicks(d->editor(), QStringLiteral("5/3/2027"));
            EXPECT_EQ(d->data(), QDate(2027, 3, 5)) << "the date typed counts before leaving";
            break;
        }
        case Tipo::Escolha: {
            auto *combo = static_cast<QComboBox *>(w);
            const QString t = combo->currentText();
            QTest::keyClicks(teclas, QStringLiteral("zz"));
            EXPECT_EQ(combo->currentText(), t) << "typing into a choice combo";
            break;
        }
        case Tipo::AutoCompletar: {
            auto *combo = static_cast<QComboBox *>(w);
            // An empty list has nothing to complete, so the check is skipped rather than failed.
            if (combo->count() > 0) {
                const QString primeiro = combo->itemText(0);
                combo->setEditText(QString());
                // Typing one letter must bring up the whole first item, which assumes no earlier
                // match since it is item 0.
                QTest::keyClicks(combo->lineEdit(), primeiro.left(1));
                EXPECT_EQ(combo->currentText(), primeiro) << "completion from the list";
            }
            break;
        }
        default:
            break;
        }

        if (c.tipo == Tipo::Marcar)
            return;
        // Where Enter does not advance, Tab is used instead, because the checks below need the
        // field to have been left.
        if (c.enterAvanca) {
            QTest::keyClick(teclas, Qt::Key_Return);
            teste::processar();
            EXPECT_FALSE(w->hasFocus() || teclas->hasFocus()) << "Enter moves to the next field";
        } else {
            QTest::keyClick(teclas, Qt::Key_Tab);
            teste::processar();
        }
        // Runs after either way of leaving; a field that missed the shared behaviour would fail
        // here or at the focus colour.
        EXPECT_EQ(fundo(w), QColor(Qt::white)) << "rest colour after leaving";
        if (c.tipo == Tipo::Dinheiro) {
            EXPECT_EQ(static_cast<QLineEdit *>(w)->text(), QStringLiteral("12,34"));
        }
        if (c.tipo == Tipo::Data) {
            EXPECT_EQ(static_cast<CampoData *>(w)->texto(), QStringLiteral("05/03/2027"));
            EXPECT_TRUE(estaNoTopo(janela)) << "back on top after the date field";
        }
    }

    // Declared in order of dependence: the context belongs to m, and the recorded main window is
    // built on the context.
    teste::MundoContas m;
    Contexto &ctx = m.amb.ctx;
    teste::PrincipalGravada principal{ctx};
};

TEST_F(CamposDosDialogos, CadaCampoSegueOComportamentoDoSeuTipo)
{
    for (const Dialogo &d : dialogos()) {
        for (const Campo &c : d.campos) {
            SCOPED_TRACE(std::string(d.nome) + "." + c.nome);
            // A new window for each field, because every round ends by cancelling it. The QPointer
            // turns null if the window is destroyed, which the checks after Alt+C rely on.
            QPointer<QWidget> janela = d.abrir(ctx);
            ASSERT_TRUE(janela);
            conferir(janela, c);
            // Alt+C from the field reaches the dialog's shortcuts: it cancels and unloads.
            QWidget *w = janela->findChild<QWidget *>(QString::fromLatin1(c.nome));
            focar(janela, w);
            QTest::keyClick(editorDe(w), Qt::Key_C, Qt::AltModifier);
            // A button's own mnemonic clicks it a moment later.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !janela || !janela->isVisible(); }, 2000))
                << "Alt+C did not cancel";
            // Cancelling may only have hidden the window, so it is unloaded here to keep the next
            // round from meeting the old one.
            if (janela)
                ctx.janelas.descarregar(janela);
            teste::processar();
        }
    }
    // Neither filling in a field nor cancelling with changed contents may show a message or ask
    // anything.
    EXPECT_TRUE(m.amb.interacao.vistas().isEmpty()) << m.amb.interacao.textos().join(u'|').toStdString();
}

// Random keystrokes and pastes into the money boxes and the date fields of the add dialog, then
// a save from inside a field: nothing crashes, a box left holding an amount shows it in the form
// that reads again to itself, a date field shows a date in full or the text as typed, and every
// row stored holds exactly what the boxes showed.
TEST_F(CamposDosDialogos, TeclasAleatoriasNasCaixasDeValorEData)
{
    // The fixed seed makes every run repeat the same keys. Adding, removing or reordering a draw
    // changes all the input after it, and with it the number of rows saved.
    QRandomGenerator g(1218);
    adicionarLancamento(ctx, Lado::Pagar);
    QPointer<frmadicionar> d = ctx.achar<frmadicionar>();
    ASSERT_TRUE(d);
    d->chkcontinuar->setChecked(true);  // stays open across saves
    // Dot and comma are listed twice so that separators come up more often.
    static const QString teclas = QStringLiteral("0123456789.,.,-+ aZ/:%");
    // Includes ٣, a decimal digit in Unicode though not in ASCII, which a filter built on a
    // general digit test would let through.
    static const QString acentos = QStringLiteral("çãé€²٣");
    auto digitarAleatorio = [&](QWidget *alvo) {
        // Types 0 to 13 keys. Out of ten draws, on average one is a Backspace, one a cursor move,
        // one a character from acentos and seven come from teclas. The cursor moves make later
        // keys land inside the text, not just at its end.
        const int n = int(g.bounded(14));
        for (int i = 0; i < n; ++i) {
            const int tipo = int(g.bounded(10));
            if (tipo == 0)
                QTest::keyClick(alvo, Qt::Key_Backspace);
            else if (tipo == 1)
                QTest::keyClick(alvo, g.bounded(2) ? Qt::Key_Left : Qt::Key_End);
            else if (tipo == 2)
                QTest::sendKeyEvent(QTest::Click, alvo, Qt::Key_unknown, QString(acentos[int(g.bounded(acentos.size()))]),
                                    Qt::NoModifier);
            else
                QTest::keyClick(alvo, teclas[int(g.bounded(teclas.size()))].toLatin1());
        }
    };
    int gravadas = 0;
    for (int rodada = 0; rodada < 150; ++rodada) {
        SCOPED_TRACE(rodada);
        // Set again every round, so these two fields are filled whatever an earlier save did to
        // the dialog.
        d->txtdescricao->setEditText(QStringLiteral("Aluguel"));
        d->cbotipo->setEditText(QStringLiteral("Zélia Lima"));
        for (QLineEdit *caixa : {d->txtvalor, d->TXTPAGO}) {
            focar(d, caixa);
            // About one round in four starts from a pasted number of up to 20 digits with up to
            // three decimals, which no key filter sees and which can exceed the range of an
            // amount.
            if (g.bounded(4) == 0)
                caixa->setText(QString::number(g.generate64()) + QStringLiteral(",") + QString::number(g.bounded(1000)));
            else
                caixa->clear();
            digitarAleatorio(caixa);
            QTest::keyClick(caixa, Qt::Key_Tab);
            teste::processar();
            const QString t = caixa->text();
            // Only text that reads as an amount is checked: formatting it again must give the same
            // text. Other text is left for the save to refuse.
            if (Dinheiro::deTexto(t)) {
                EXPECT_EQ(formatarValor(t), t) << t.toStdString();
            }
        }
        for (CampoData *campo : {d->txtdata, d->txtvencimento}) {
            focar(d, campo);
            campo->editor()->clear();
            // Days run to 31 and months to 13, so impossible dates such as 31/2 or a month 13 turn
            // up. Three years in four fall in 1990 to 2049; the others are 0 to 99, to exercise
            // short years.
            if (g.bounded(3) != 0)  // mostly something that looks like a date
                QTest::keyClicks(campo->editor(), QStringLiteral("%1/%2/%3")
                                                      .arg(1 + g.bounded(31))
                                                      .arg(1 + g.bounded(13))
                                                      .arg(g.bounded(4) ? 1990 + g.bounded(60) : g.bounded(100)));
            if (g.bounded(3) == 0)
                digitarAleatorio(campo->editor());
            // Taken before Tab, because leaving the field may rewrite the text.
            const QString digitado = campo->editor()->text();
            QTest::keyClick(campo->editor(), Qt::Key_Tab);
            teste::processar();
            const QDate data = campo->data();
            if (data.isValid()) {
                EXPECT_EQ(campo->editor()->text(), dataParaMostrar(data));
                EXPECT_EQ(dataDeMostrada(campo->texto()), data);
            } else if (!digitado.trimmed().isEmpty()) {
                EXPECT_EQ(campo->editor()->text(), digitado) << "a text that is no date was replaced";
            }
        }
        // Read before saving, as a dialog that stays open may change its fields afterwards.
        const QString valor = d->txtvalor->text(), pago = d->TXTPAGO->text();
        const QDate data = d->txtdata->data(), vencimento = d->txtvencimento->data();
        const int antes = m.conexao->escalar(QStringLiteral("SELECT count(*) FROM pagar")).toInt();
        m.amb.interacao.limpar();
        focar(d, d->txtvalor);
        // Saves with the focus still inside the money box, so its text must be settled without the
        // box being left first.
        QTest::keyClick(d->txtvalor, Qt::Key_I, Qt::AltModifier);
        teste::processar();
        ASSERT_TRUE(d);
        const int depois = m.conexao->escalar(QStringLiteral("SELECT count(*) FROM pagar")).toInt();
        // Exactly one message is expected each round, whether the entry was saved or refused, so
        // the row count is what tells the two apart.
        ASSERT_EQ(m.amb.interacao.vistas().size(), 1);
        if (depois == antes)
            continue;  // refused, with its message
        ++gravadas;
        ASSERT_EQ(depois, antes + 1);
        // The highest code is the row just inserted, since the count grew by exactly one.
        const auto l = TabelaLancamento::ler(m.conexao, Lado::Pagar,
                                             m.conexao->escalar(QStringLiteral("SELECT max(\"código\") FROM pagar")).toLongLong());
        ASSERT_TRUE(l.has_value());
        // Compared as amounts rather than as text, so a difference in written form alone does not
        // fail the check.
        EXPECT_EQ(Dinheiro::deTexto(l->valor), Dinheiro::deTexto(valor)) << valor.toStdString();
        EXPECT_EQ(Dinheiro::deTexto(l->pago), Dinheiro::deTexto(pago)) << pago.toStdString();
        EXPECT_EQ(dataDeGravada(l->data), data);
        EXPECT_EQ(dataDeGravada(l->vencimento), vencimento);
        // A row must never be stored with a date that could not be read; comparing two invalid
        // dates above would pass unnoticed.
        EXPECT_TRUE(data.isValid() && vencimento.isValid());
    }
    // Refused rounds skip the row checks, so at least four saves are required for the test to mean
    // something.
    EXPECT_GT(gravadas, 3) << gravadas;
}

} // namespace
