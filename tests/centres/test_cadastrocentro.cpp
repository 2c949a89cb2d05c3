/*
 * Tests adding, renaming and removing centres through the window's own box and buttons, and what
 * this does to an open entry dialog and to the main list. The fixture runs each test for both
 * sides and picks the tables, the window and the wording. Answers are queued in msg before a
 * click; afterwards msg.vistas() tells what the user was shown and SQL reads tell what was stored.
 * Where a test closes the window, processar() must run before the effects of the close are
 * checked.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "centres/comandoscentro.h"
#include "entries/comandoslancamento.h"
#include "entries/frmadicionar.h"
#include "entries/frmeditar.h"
#include "mundocentros.h"
#include "support/principalgravada.h"

using namespace finvora;

namespace {

class Cadastro : public teste::MundoCentros
{
protected:
    // The two sides differ in one word: the cost side says "selecione", the profit side "digite".
    // A rename says "digite" on both, so the add and rename messages are told apart only on the
    // cost side.
    QString duplicadoAdicionar() const
    {
        return custo() ? QStringLiteral("Já existe um centro de custo com o nome cadastrado, por favor selecione outro nome!")
                       : QStringLiteral("Já existe um centro de lucro com o nome cadastrado, por favor digite outro nome!");
    }
    QString duplicadoRenomear() const
    {
        return custo() ? QStringLiteral("Já existe um centro de custo com o nome cadastrado, por favor digite outro nome!")
                       : QStringLiteral("Já existe um centro de lucro com o nome cadastrado, por favor digite outro nome!");
    }
    // Both sides use the same dialog class, so the lookup by type cannot tell them apart; the side
    // is fixed by the argument alone.
    frmadicionar *dialogoAdicionar(Lado l)
    {
        adicionarLancamento(ctx, l);
        return ctx.achar<frmadicionar>();
    }
    // Queues no answer, so a message caused by the add is left in msg for the caller to check.
    void adicionar(JanelaCentro *j, const QString &nome)
    {
        j->txtnome->setText(nome);
        j->cmdcad->click();
    }
};

TEST_P(Cadastro, AdicionaAparadoEEmpurraParaODialogoDoLado)
{
    centro(QStringLiteral("Energia"));
    // Opened before the centre window, because the test is about an add reaching a dialog that is
    // already there.
    frmadicionar *d = dialogoAdicionar(lado());
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    JanelaCentro *j = janela();
    EXPECT_EQ(j->windowTitle(), custo() ? QStringLiteral("Centro de custo") : QStringLiteral("Centro de lucro"));
    EXPECT_NE(j->findChild<ListaView *>(custo() ? QStringLiteral("lstcentrocusto") : QStringLiteral("lstcentrolucro")), nullptr);
    adicionar(j, QStringLiteral("  Aluguel  "));
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    // The name is stored without its outer blanks, and the order by rowid puts the new centre
    // last.
    EXPECT_EQ(centrosGravados(), (QStringList{QStringLiteral("Energia"), QStringLiteral("Aluguel")}));
    EXPECT_TRUE(textos(j->lstcentro).contains(QStringLiteral("Aluguel")));
    EXPECT_EQ(j->lstcentro->linhaSelecionada(), 0);
    EXPECT_EQ(d->txtdescricao->currentText(), QStringLiteral("Aluguel"));
    // "Energia" from before and the new "Aluguel": the dialog's list is refilled, not just its
    // text.
    EXPECT_EQ(d->txtdescricao->count(), 2);
    EXPECT_TRUE(j->txtnome->text().isEmpty());

    // Blanks: the empty-name message, nothing written, the box keeps its text.
    adicionar(j, QStringLiteral("   "));
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, custo() ? QStringLiteral("O nome do centro de custo não pode estar vazio!")
                                             : QStringLiteral("O nome do centro de lucro não pode estar vazio!"));
    EXPECT_EQ(msg.vistas()[0].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(j->txtnome->text(), QStringLiteral("   "));
    EXPECT_EQ(centrosGravados().size(), 2);

    // The same name in other letters: the add's duplicate message; nothing else changes.
    msg.limpar();
    // Moves the dialog off "Aluguel" first; otherwise a refused add that still pushed its name
    // could go unnoticed.
    d->txtdescricao->setEditText(QStringLiteral("Energia"));
    adicionar(j, QStringLiteral("ALUGUEL"));
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, duplicadoAdicionar());
    EXPECT_EQ(msg.vistas()[0].icone, Icone::Exclamacao);
    EXPECT_EQ(centrosGravados().size(), 2);
    EXPECT_EQ(j->txtnome->text(), QStringLiteral("ALUGUEL"));
    EXPECT_EQ(d->txtdescricao->currentText(), QStringLiteral("Energia"));
}

TEST_P(Cadastro, ODialogoDoOutroLadoNuncaRecebeOsCentros)
{
    // The dialog of the other side knows this one centre, so a text other than "Energia" or a
    // count other than 1 would show that the add had crossed over.
    centro(QStringLiteral("Energia"), oposto(lado()));
    frmadicionar *d = dialogoAdicionar(oposto(lado()));
    ASSERT_NE(d, nullptr);
    JanelaCentro *j = janela();
    adicionar(j, QStringLiteral("Aluguel"));
    EXPECT_EQ(d->txtdescricao->currentText(), QStringLiteral("Energia"));
    EXPECT_EQ(d->txtdescricao->count(), 1);
}

TEST_P(Cadastro, RenomeiaOCentroEAsEntradasDoLadoNumaTransacao)
{
    centro(QStringLiteral("Aluguel"));
    centro(QStringLiteral("Energia"));
    // Three entries on this side and one on the other. "aluguel" has to follow the rename although
    // its case differs, while "Aluguel_" is another name and the other side's "Aluguel" is out of
    // reach.
    entrada(QStringLiteral("Aluguel"), QStringLiteral("1,00"), QStringLiteral("Pendente"));
    entrada(QStringLiteral("aluguel"), QStringLiteral("1,00"), QStringLiteral("Pendente"));
    entrada(QStringLiteral("Aluguel_"), QStringLiteral("1,00"), QStringLiteral("Pendente"));
    entrada(tabelaOutra(), QStringLiteral("Aluguel"), QStringLiteral("1,00"), QStringLiteral("Pendente"));
    JanelaCentro *j = janela();
    // The row is looked up by its text, so the test does not depend on how the list is sorted.
    const int linha = textos(j->lstcentro).indexOf(QStringLiteral("Aluguel"));
    j->lstcentro->selecionarLinha(linha);

    msg.responderEntrada(QStringLiteral("  Moradia "));
    j->cmdeditar->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, custo() ? QStringLiteral("Digite o novo nome para este centro de custo")
                                             : QStringLiteral("Digite o novo nome para este centro de lucro"));
    EXPECT_EQ(msg.vistas()[0].titulo, custo() ? QStringLiteral("Editar centro de custo") : QStringLiteral("Editar centro de lucro"));
    EXPECT_TRUE(centrosGravados().contains(QStringLiteral("Moradia")));
    EXPECT_FALSE(centrosGravados().contains(QStringLiteral("Aluguel")));
    // In order of código: the first two entries take the trimmed name, the third keeps its own.
    EXPECT_EQ(descricoes(tabela()), (QStringList{QStringLiteral("Moradia"), QStringLiteral("Moradia"), QStringLiteral("Aluguel_")}));
    EXPECT_EQ(descricoes(tabelaOutra()), QStringList{QStringLiteral("Aluguel")});
    EXPECT_TRUE(textos(j->lstcentro).contains(QStringLiteral("Moradia")));

    // A name another centre has: the rename's message, nothing changed.
    msg.limpar();
    j->lstcentro->selecionarLinha(textos(j->lstcentro).indexOf(QStringLiteral("Moradia")));
    msg.responderEntrada(QStringLiteral("ENERGIA"));
    j->cmdeditar->click();
    // The first entry is the input box, the second the refusal.
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_EQ(msg.vistas()[1].texto, duplicadoRenomear());
    EXPECT_EQ(msg.vistas()[1].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(descricoes(tabela())[0], QStringLiteral("Moradia"));
    EXPECT_TRUE(centrosGravados().contains(QStringLiteral("Moradia")));

    // The entries' update fails: the centre keeps its name too.
    msg.limpar();
    // The trigger refuses the update of the entries while the centres table stays writable, so a
    // centre renamed to "Casa" here would mean that the two writes do not stand or fall together.
    conexao->Execute(QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE ON ") + tabela()
                     + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
    j->lstcentro->selecionarLinha(textos(j->lstcentro).indexOf(QStringLiteral("Moradia")));
    msg.responderEntrada(QStringLiteral("Casa"));
    j->cmdeditar->click();
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_TRUE(msg.vistas()[1].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro: "))) << msg.vistas()[1].texto.toStdString();
    // SQLite reports RAISE(ABORT) as a constraint error, the same class as a duplicate key, so the
    // message must not take one for the other.
    EXPECT_FALSE(msg.vistas()[1].texto.contains(QStringLiteral("Já existe")));
    EXPECT_TRUE(centrosGravados().contains(QStringLiteral("Moradia")));
    EXPECT_FALSE(centrosGravados().contains(QStringLiteral("Casa")));
    EXPECT_EQ(descricoes(tabela())[0], QStringLiteral("Moradia"));

    // Cancel or blanks: nothing at all.
    for (std::optional<QString> r : {std::optional<QString>(), std::optional<QString>(QStringLiteral("   "))}) {
        msg.limpar();
        msg.responderEntrada(r);
        j->cmdeditar->click();
        EXPECT_EQ(msg.vistas().size(), 1);
        EXPECT_EQ(centrosGravados().size(), 2);
    }
}

TEST_P(Cadastro, CuringasSaoLiteraisEASelecaoDecide)
{
    // As LIKE patterns "a_b" would also match "axb", and "10%" would match "100". Each name gets a
    // centre and one entry, so a wildcard match would change two rows where one is expected.
    for (const char *n : {"a_b", "axb", "10%", "100"}) {
        centro(QString::fromLatin1(n));
        entrada(QString::fromLatin1(n), QStringLiteral("1,00"), QStringLiteral("Pendente"));
    }
    JanelaCentro *j = janela();
    // The order shown in the window, which need not be the order of insertion; its first element
    // tells which centre a rename without a selection will hit.
    const QStringList ordem = textos(j->lstcentro);
    EXPECT_EQ(j->lstcentro->linhaSelecionada(), 0);

    // No row picked: the first row is renamed.
    j->lstcentro->selecionarLinha(-1);
    msg.responderEntrada(QStringLiteral("Novo"));
    j->cmdeditar->click();
    EXPECT_EQ(msg.vistas()[0].texto.isEmpty(), false);
    // Kept in step with each rename below. Centres and entries were inserted in pairs, so one list
    // serves for both tables.
    QStringList esperado = {QStringLiteral("a_b"), QStringLiteral("axb"), QStringLiteral("10%"), QStringLiteral("100")};
    esperado[esperado.indexOf(ordem[0])] = QStringLiteral("Novo");
    EXPECT_EQ(descricoes(tabela()), esperado);
    EXPECT_EQ(centrosGravados(), esperado);

    // A picked row: that one.
    for (const char *alvo : {"a_b", "10%"}) {
        const QString nome = QString::fromLatin1(alvo);
        // This centre may already have become "Novo" as the first row. If the list starts with
        // "a_b", this pass is skipped and only "10%" is renamed.
        if (!esperado.contains(nome))
            continue;
        j->lstcentro->selecionarLinha(textos(j->lstcentro).indexOf(nome));
        msg.responderEntrada(nome + QStringLiteral("!"));
        j->cmdeditar->click();
        esperado[esperado.indexOf(nome)] = nome + QStringLiteral("!");
        EXPECT_EQ(descricoes(tabela()), esperado);
        EXPECT_EQ(centrosGravados(), esperado);
    }

    // Remove: No keeps; Yes removes only that row and leaves the entries' names.
    msg.limpar();
    j->lstcentro->selecionarLinha(textos(j->lstcentro).indexOf(QStringLiteral("axb")));
    // Only the question is shown after No, and the four centres stay.
    msg.responder(Resposta::Nao);
    j->cmdremover->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, QStringLiteral("Tem certeza que deseja remover o ") + (custo() ? QStringLiteral("centro de custo") : QStringLiteral("centro de lucro"))
                                         + QStringLiteral(" axb do banco de dados?"));
    EXPECT_EQ(msg.vistas()[0].titulo, QStringLiteral("Remover"));
    EXPECT_EQ(centrosGravados().size(), 4);
    j->lstcentro->selecionarLinha(textos(j->lstcentro).indexOf(QStringLiteral("100")));
    msg.responder(Resposta::Sim);
    j->cmdremover->click();
    // Entries hold the name of their centre as text, so the one for "100" keeps it after the
    // centre is gone, and the count of entries stays at 4.
    esperado.removeOne(QStringLiteral("100"));
    EXPECT_EQ(centrosGravados(), esperado);
    EXPECT_EQ(descricoes(tabela()).size(), 4);
    EXPECT_TRUE(descricoes(tabela()).contains(QStringLiteral("100")));
    EXPECT_FALSE(textos(j->lstcentro).contains(QStringLiteral("100")));
    EXPECT_EQ(j->lstcentro->linhaSelecionada(), 0);
}

TEST_P(Cadastro, RemocaoQueFalhaMostraOErroEListaVaziaNaoFazNada)
{
    JanelaCentro *j = janela();
    // With no rows there is nothing to act on, so neither the input box nor the question may
    // appear. No answer is queued for them.
    j->cmdeditar->click();
    j->cmdremover->click();
    EXPECT_TRUE(msg.vistas().isEmpty());
    centro(QStringLiteral("Aluguel"));
    // centro() writes straight to the table, so the open window has to load its list again to show
    // the row.
    j->carregar();
    conexao->Execute(QStringLiteral("CREATE TRIGGER recusa BEFORE DELETE ON ") + p().tabelaCentroTexto()
                     + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
    ctx.estado->conexao->Close();  // the last task closed the shared connection
    msg.responder(Resposta::Sim);
    j->cmdremover->click();
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_TRUE(msg.vistas()[1].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro ao tentar remover os dados: ")))
        << msg.vistas()[1].texto.toStdString();
    // "bloqueado" is the trigger's own text. It shows that the DELETE was reached and refused, and
    // that the error does not come from the connection closed above.
    EXPECT_TRUE(msg.vistas()[1].texto.contains(QStringLiteral("bloqueado")));
    // The centre is still listed because it was not removed.
    EXPECT_EQ(textos(j->lstcentro), QStringList{QStringLiteral("Aluguel")});
}

TEST_P(Cadastro, FecharRecarregaSoOsDialogosDoLadoOuAListaPrincipal)
{
    teste::PrincipalGravada principal(ctx);
    // The call that reloads the main list of this side, under the name by which it is recorded in
    // chamadas.
    const QString carga = custo() ? QStringLiteral("CarregarContasPagar") : QStringLiteral("CarregarContasReceber");
    centro(QStringLiteral("Aluguel"));
    centro(QStringLiteral("Energia"));

    // A dialog of this side shows a centre renamed meanwhile: it takes the new name.
    frmadicionar *d = dialogoAdicionar(lado());
    // Typed in lower case on purpose: the dialog must follow the rename even when its text differs
    // in case.
    d->txtdescricao->setEditText(QStringLiteral("aluguel"));
    JanelaCentro *j = janela();
    j->lstcentro->selecionarLinha(textos(j->lstcentro).indexOf(QStringLiteral("Aluguel")));
    msg.responderEntrada(QStringLiteral("Moradia"));
    j->cmdeditar->click();
    // Cleared after the rename, so that what is recorded from here on comes from the close.
    principal.chamadas.clear();
    j->close();
    teste::processar();
    EXPECT_EQ(d->txtdescricao->currentText(), QStringLiteral("Moradia"));
    EXPECT_EQ(d->txtdescricao->count(), 2);
    EXPECT_FALSE(principal.chamadas.contains(carga));

    // Any other text is kept.
    j = janela();
    // "Xyz" is no centre and was not renamed, so the refill at the close must leave it alone.
    d->txtdescricao->setEditText(QStringLiteral("Xyz"));
    j->close();
    teste::processar();
    EXPECT_EQ(d->txtdescricao->currentText(), QStringLiteral("Xyz"));
    EXPECT_FALSE(principal.chamadas.contains(carga));

    // Only the other side's dialog: untouched, the main list reloaded.
    d->close();
    teste::processar();
    // The other side gets a single centre, which makes the count of 1 below a sign that its dialog
    // was not filled from this side.
    centro(QStringLiteral("Outro"), oposto(lado()));
    frmadicionar *outro = dialogoAdicionar(oposto(lado()));
    outro->txtdescricao->setEditText(QStringLiteral("Xyz"));
    j = janela();
    j->close();
    teste::processar();
    EXPECT_EQ(outro->txtdescricao->currentText(), QStringLiteral("Xyz"));
    EXPECT_EQ(outro->txtdescricao->count(), 1);
    // chamadas has not been cleared since the first close and held no reload until now, so this
    // one call belongs to the close just made.
    EXPECT_EQ(principal.chamadas.count(carga), 1);

    // None: the main list reloaded.
    outro->close();
    teste::processar();
    principal.chamadas.clear();
    j = janela();
    j->close();
    teste::processar();
    // Compares the whole record: the close makes this call once and no other.
    EXPECT_EQ(principal.chamadas, QStringList{carga});
}

TEST_P(Cadastro, ODialogoSegueSoARenomeacaoDoCentroQueMostrava)
{
    centro(QStringLiteral("A"));
    centro(QStringLiteral("Outro"));
    frmadicionar *d = dialogoAdicionar(lado());
    // Selects the centre by its current name, queues the new one and presses the edit button; the
    // window must already list the old name.
    const auto renomear = [this](JanelaCentro *j, const QString &de, const QString &para) {
        j->lstcentro->selecionarLinha(textos(j->lstcentro).indexOf(de));
        msg.responderEntrada(para);
        j->cmdeditar->click();
    };
    // passos runs between opening the window and closing it, so the cases differ only in what
    // happens in that time.
    struct Caso
    {
        const char *nome;
        std::function<void(JanelaCentro *)> passos;
        QString mostrado;  // the dialog's centre after the close
    };
    // The close must not simply replace the old name by the new one. In the first two cases "A"
    // became "B", yet the dialog shows "A" again for a later reason and has to keep it. In the
    // third, one step would stop at "B" instead of "C". In the last, "Outro" becomes "Z" while the
    // dialog shows "A", so nothing in it moves.
    const Caso casos[] = {
        // "A" renamed "B", then a new "A" added: the add puts the dialog on the new "A".
        {"novo com o nome antigo",
         [&](JanelaCentro *j) {
             renomear(j, QStringLiteral("A"), QStringLiteral("B"));
             adicionar(j, QStringLiteral("A"));
         },
         QStringLiteral("A")},
        // The user picks another centre after the rename, then types the old name back.
        {"o usuario troca o centro",
         [&](JanelaCentro *j) {
             renomear(j, QStringLiteral("A"), QStringLiteral("B"));
             d->txtdescricao->setEditText(QStringLiteral("Outro"));
             d->txtdescricao->setEditText(QStringLiteral("A"));
         },
         QStringLiteral("A")},
        // Renamed twice: the dialog follows to the last name.
        {"duas renomeacoes",
         [&](JanelaCentro *j) {
             renomear(j, QStringLiteral("A"), QStringLiteral("B"));
             renomear(j, QStringLiteral("B"), QStringLiteral("C"));
         },
         QStringLiteral("C")},
        // Another centre renamed to the name the dialog shows: the dialog stays where it was.
        {"outro centro renomeado",
         [&](JanelaCentro *j) { renomear(j, QStringLiteral("Outro"), QStringLiteral("Z")); },
         QStringLiteral("A")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The dialog stays open through all cases, so the table and the dialog's text are put back
        // to the same start for each one.
        conexao->Execute(QStringLiteral("DELETE FROM ") + p().tabelaCentroTexto());
        centro(QStringLiteral("A"));
        centro(QStringLiteral("Outro"));
        d->txtdescricao->setEditText(QStringLiteral("A"));
        // Opened after the reset, so its list shows "A" and "Outro" again.
        JanelaCentro *j = janela();
        c.passos(j);
        j->close();
        teste::processar();
        EXPECT_EQ(d->txtdescricao->currentText(), c.mostrado);
    }
}

TEST_P(Cadastro, ODialogoDeEdicaoDoLadoRecebeONovoCentroEGuardaOTextoAoFechar)
{
    teste::PrincipalGravada principal(ctx);
    centro(QStringLiteral("Aluguel"));
    entrada(QStringLiteral("Aluguel"), QStringLiteral("1,00"), QStringLiteral("Pendente"));
    // The highest código is that of the entry just inserted, the only one in this new data file.
    const qint64 codigo = conexao->escalar(QStringLiteral("SELECT MAX(\"código\") FROM ") + tabela()).toLongLong();
    const ListaPrincipal l = custo() ? ListaPrincipal::Pagar : ListaPrincipal::Receber;
    // The recorded main list gets one row that holds the código and is selected, which tells
    // alterarLancamento which entry to open.
    principal.listas[l] = {{QString::number(codigo)}};
    principal.selecionada[l] = 0;
    alterarLancamento(ctx, lado());
    frmeditar *d = ctx.achar<frmeditar>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(d->txtdescricao->currentText(), QStringLiteral("Aluguel"));

    JanelaCentro *j = janela();
    adicionar(j, QStringLiteral("Luz"));
    // The edit dialog is treated like the add dialog: it moves to the new centre, and its list
    // grows to 2.
    EXPECT_EQ(d->txtdescricao->currentText(), QStringLiteral("Luz"));
    EXPECT_EQ(d->txtdescricao->count(), 2);

    // Closing keeps what the box shows; the edit dialog's own loader would have emptied it.
    d->txtdescricao->setEditText(QStringLiteral("Aluguel"));
    principal.chamadas.clear();
    j->close();
    teste::processar();
    EXPECT_EQ(d->txtdescricao->currentText(), QStringLiteral("Aluguel"));
    // An open edit dialog of this side takes the place of the main list, so the close asks for no
    // reload.
    EXPECT_TRUE(principal.chamadas.isEmpty()) << principal.chamadas.join(u'|').toStdString();
}

TEST_P(Cadastro, ComandosRegistradosEAsDuasJanelasAbertas)
{
    registrarCentros(ctx);
    for (const char *nome : {"frmcentrocusto", "frmcentrolucro"})
        EXPECT_TRUE(ctx.servicos.disponivel(QString::fromLatin1(nome))) << nome;
    // Both windows are opened by name through the registered services, not by the fixture's
    // janela().
    ctx.servicos.executar(QStringLiteral("frmcentrocusto"));
    ctx.servicos.executar(QStringLiteral("frmcentrolucro"));
    ASSERT_NE(ctx.achar<frmcentrocusto>(), nullptr);
    ASSERT_NE(ctx.achar<frmcentrolucro>(), nullptr);
    EXPECT_TRUE(ctx.achar<frmcentrocusto>()->isVisible());
    EXPECT_TRUE(ctx.achar<frmcentrolucro>()->isVisible());

    // The entry dialog's "+" opens the window of its side.
    ctx.achar<frmcentrocusto>()->close();
    ctx.achar<frmcentrolucro>()->close();
    teste::processar();
    registrarLancamentos(ctx);
    frmadicionar *d = dialogoAdicionar(lado());
    d->cmddescinc->click();
    // The two windows are different classes, and the conditional operator needs one common pointer
    // type; casting one branch to QWidget lets the other convert.
    EXPECT_NE(custo() ? static_cast<QWidget *>(ctx.achar<frmcentrocusto>()) : ctx.achar<frmcentrolucro>(), nullptr);
    EXPECT_EQ(custo() ? static_cast<QWidget *>(ctx.achar<frmcentrolucro>()) : ctx.achar<frmcentrocusto>(), nullptr);
}

// Each test runs twice, as in Lados/Cadastro.X/Custo and Lados/Cadastro.X/Lucro. The TEST_P
// further down is included as well, because gtest combines tests and values when the program
// starts, not at this line.
INSTANTIATE_TEST_SUITE_P(Lados, Cadastro, ::testing::Values(Lado::Pagar, Lado::Receber), teste::nomeLado);

} // namespace

namespace {

// Two users on one file rename the same centre: the second rename finds no centre of the name
// it showed. It says the record was changed or removed by someone else, writes nothing, and the
// list shows the centres as they are now; a removal of a centre already gone says the same.
TEST_P(Cadastro, RenomearOuRemoverCentroQueOutroUsuarioMudouAvisaERecarrega)
{
    centro(QStringLiteral("Aluguel"));
    centro(QStringLiteral("Energia"));
    entrada(QStringLiteral("Aluguel"), QStringLiteral("1,00"), QStringLiteral("Pendente"));
    JanelaCentro *j = janela();
    // A second connection to the same data file plays the other user, so its writes reach the
    // table without the window being told.
    const auto outroUsuario = teste::conexaoPropria(amb);
    const QString rotulo = p().tabelaCentroTexto();
    // The row is taken before the other user's change; the window still shows "Aluguel" there when
    // it is selected for the rename.
    const int linha = textos(j->lstcentro).indexOf(QStringLiteral("Aluguel"));
    ASSERT_GE(linha, 0);

    // The other user renames it first.
    outroUsuario->Execute(QStringLiteral("UPDATE ") + rotulo + QStringLiteral(" SET descricao = 'Moradia' WHERE descricao = 'Aluguel'"));
    // The other user's rename covers centre and entry, so no row named "Aluguel" is left for this
    // window to find.
    outroUsuario->Execute(QStringLiteral("UPDATE ") + tabela() + QStringLiteral(" SET descricao = 'Moradia' WHERE descricao = 'Aluguel'"));
    j->lstcentro->selecionarLinha(linha);
    msg.responderEntrada(QStringLiteral("Casa"));
    j->cmdeditar->click();
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_EQ(msg.vistas()[1].texto, QStringLiteral("Ocorreu o seguinte erro: ") + textoRegistroAlterado());
    EXPECT_EQ(centrosGravados(), (QStringList{QStringLiteral("Moradia"), QStringLiteral("Energia")}));
    // An update of no rows must not be taken for success: neither the centre nor the entry may end
    // up as "Casa".
    EXPECT_FALSE(descricoes(tabela()).contains(QStringLiteral("Casa")));
    EXPECT_TRUE(textos(j->lstcentro).contains(QStringLiteral("Moradia")));  // reloaded
    EXPECT_FALSE(textos(j->lstcentro).contains(QStringLiteral("Aluguel")));

    // The other user removes one the list still shows.
    msg.limpar();
    // Looked up again because the list was reloaded after the failed rename and its order may have
    // changed.
    const int energia = textos(j->lstcentro).indexOf(QStringLiteral("Energia"));
    outroUsuario->Execute(QStringLiteral("DELETE FROM ") + rotulo + QStringLiteral(" WHERE descricao = 'Energia'"));
    j->lstcentro->selecionarLinha(energia);
    msg.responder(Resposta::Sim);
    j->cmdremover->click();
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_EQ(msg.vistas()[1].texto, QStringLiteral("Ocorreu o seguinte erro ao tentar remover os dados: ") + textoRegistroAlterado());
    // The list is reloaded after the failed removal too, so "Energia" disappears although this
    // window did not delete it.
    EXPECT_EQ(textos(j->lstcentro), QStringList{QStringLiteral("Moradia")});
}

} // namespace
