/*
 * Drives the party list window through its own widgets, against a test database, once with
 * Lado::Receber and once with Lado::Pagar. Tests that need existing rows insert them through m
 * before abrir() loads the window, then act on combos, search box, buttons or keys and compare the
 * grid cells, captions and stored rows. Answers to message boxes are queued with msg.responder()
 * before the action that asks, and what was shown is read back from msg.vistas().
 * teste::processar() runs after steps whose effect, such as closing a dialog, may arrive through
 * the event loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "mundopartes.h"
#include "parties/frmcadparte.h"
#include "parties/frmlistaparte.h"
#include "platform/listaview.h"
#include "foundation/camposregistro.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

struct ListaPartes : ::testing::TestWithParam<Lado>
{
    teste::MundoPartes m;
    // Members are initialised in declaration order, so m must stay above the references into
    // m.amb, and lado above perfil, which is looked up from it.
    Contexto &ctx = m.amb.ctx;
    teste::InteracaoRoteirizada &msg = m.amb.interacao;
    Lado lado = GetParam();
    const PerfilParte &perfil = perfilParte(lado);

    // Runs the side's list command and then looks up the window it loaded. The check is an EXPECT
    // because gtest's ASSERT macros return without a value and cannot be used in a function that
    // returns one.
    ListaParte *abrir()
    {
        ctx.servicos.executar(QString::fromLatin1(perfil.comandoLista));
        ListaParte *j = listaParteCarregada(ctx, lado);
        EXPECT_NE(j, nullptr);
        return j;
    }
    // Reads column 1 from top to bottom, so one comparison with a list checks the filter and the
    // order together.
    QStringList nomes(ListaParte *j)
    {
        QStringList r;
        for (int i = 0; i < j->lstcontato->numLinhas(); ++i)
            r << j->lstcontato->texto(i, 1);
        return r;
    }
    // Qt emits activated only for a choice made by the user, so setCurrentIndex is followed by an
    // explicit emit to reach whatever listens for that signal. A failed ASSERT leaves this helper
    // but not the test that called it.
    void escolher(QComboBox *c, const QString &texto)
    {
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // Gives the first row showing that name, or -1 when no row does, so tests can select by name
    // whatever the current order.
    int linhaDe(ListaParte *j, const QString &nome)
    {
        for (int i = 0; i < j->lstcontato->numLinhas(); ++i)
            if (j->lstcontato->texto(i, 1) == nome)
                return i;
        return -1;
    }
};

TEST_P(ListaPartes, AbreComTodosPorNomeEColunasDoDesenho)
{
    // Bruno goes in before Ana, so finding Ana in row 0 below shows that the order comes from the
    // name and not from the insertion.
    m.parte(lado, u"Bruno"_s, {u"tipo=f"_s, u"nascimento=1980/12/25"_s, u"tel=01310-100"_s});
    m.parte(lado, u"Ana"_s, {u"tipo=F"_s});
    ListaParte *j = abrir();
    EXPECT_EQ(j->windowTitle(), perfil.tituloLista.toString());
    EXPECT_EQ(j->lbltopo->text(), perfil.exibindoTodos());
    EXPECT_EQ(j->Label1->text(), perfil.rotuloFiltro.toString());
    // The focus goes to the search-field choice, seen once the window is the active one.
    QApplication::setActiveWindow(j);
    ASSERT_TRUE(QTest::qWaitForWindowActive(j));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"cbotipo"_s);
    EXPECT_TRUE(j->cbotipo->hasFocus());
    ASSERT_EQ(j->lstcontato->numColunas(), 15);
    EXPECT_TRUE(j->lstcontato->colunaOculta(0));
    EXPECT_EQ(j->lstcontato->tituloColuna(1), perfil.nomeDo());
    EXPECT_EQ(j->lstcontato->tituloColuna(14), u"Site"_s);
    EXPECT_EQ(j->lstcontato->larguraColunaTwips(1), 3340);
    EXPECT_EQ(nomes(j), (QStringList{u"Ana"_s, u"Bruno"_s}));
    EXPECT_EQ(j->lstcontato->texto(0, 2), u"Pessoa Jurídica"_s);  // "F" is not "f"
    EXPECT_EQ(j->lstcontato->texto(1, 2), u"Pessoa Física"_s);
    // The stored form is year/month/day and the cell shows day/month/year; a party without a birth
    // date gives an empty cell.
    EXPECT_EQ(j->lstcontato->texto(1, 4), u"25/12/1980"_s);
    EXPECT_EQ(j->lstcontato->texto(0, 4), QString());
    // The trailing blank belongs to the expected cell text, as does the single blank in column 3
    // for a party with no values there.
    EXPECT_EQ(j->lstcontato->texto(1, 10), u"01310-100 "_s);
    EXPECT_EQ(j->lstcontato->texto(0, 3), u" "_s);
}

TEST_P(ListaPartes, TabelaDeOrdenacao)
{
    // The values are chosen so that the sort columns give different orders. CEP reads tel (1, 2, 3
    // gives Bia, Ana, Caio), while Telefone reads tel2 (3, 2, 1 descending gives Bia, Caio, Ana).
    // Ana and Caio share Bauru to show how a tie is settled.
    m.parte(lado, u"Ana"_s, {u"cidade=Bauru"_s, u"tel=2"_s, u"cpf=9"_s, u"tel2=1"_s, u"pais=Chile"_s});
    m.parte(lado, u"Bia"_s, {u"cidade=Santos"_s, u"tel=1"_s, u"cpf=8"_s, u"tel2=3"_s, u"pais=Brasil"_s});
    m.parte(lado, u"Caio"_s, {u"cidade=Bauru"_s, u"tel=3"_s, u"cpf=7"_s, u"tel2=2"_s, u"pais=Argentina"_s});
    ListaParte *j = abrir();
    struct Caso
    {
        // In both Cidade cases Ana comes before Caio: the descending order turns the cities round,
        // but equal cities stay in ascending name order.
        QString campo, ordem;
        QStringList esperado;
    } casos[] = {
        {perfil.nomeDo(), u"Decrescente"_s, {u"Caio"_s, u"Bia"_s, u"Ana"_s}},
        {u"Cidade"_s, u"Decrescente"_s, {u"Bia"_s, u"Ana"_s, u"Caio"_s}},
        {u"Cidade"_s, u"Crescente"_s, {u"Ana"_s, u"Caio"_s, u"Bia"_s}},
        {u"CEP"_s, u"Crescente"_s, {u"Bia"_s, u"Ana"_s, u"Caio"_s}},
        {u"CPF/CNPJ"_s, u"Crescente"_s, {u"Caio"_s, u"Bia"_s, u"Ana"_s}},
        {u"Telefone"_s, u"Decrescente"_s, {u"Bia"_s, u"Caio"_s, u"Ana"_s}},
        {u"País"_s, u"Crescente"_s, {u"Caio"_s, u"Bia"_s, u"Ana"_s}},
    };
    for (const Caso &c : casos) {
        // Both combos are set in each case, so no expected list depends on the order left by the
        // case before.
        escolher(j->cbofiltro, c.campo);
        escolher(j->cboordem, c.ordem);
        EXPECT_EQ(nomes(j), c.esperado) << c.campo.toStdString() << " " << c.ordem.toStdString();
    }
    EXPECT_TRUE(msg.vistas().isEmpty());
}

TEST_P(ListaPartes, MapasDeTextoParaColuna)
{
    // The lookup result is dereferenced directly, which needs a caption the map knows. The
    // upper-case and lower-case captions here show that case is ignored.
    EXPECT_EQ(colunaOrdem(*campoOrdemParte(perfil.nomeDo().toUpper(), perfil)), "nome"_L1);
    EXPECT_EQ(colunaOrdem(*campoOrdemParte(u"PAÍS"_s, perfil)), "pais"_L1);
    EXPECT_EQ(colunaOrdem(*campoOrdemParte(u"cep"_s, perfil)), "tel"_L1);
    EXPECT_EQ(colunaOrdem(*campoOrdemParte(u"Telefone"_s, perfil)), "tel2"_L1);
    // A text outside the map yields no field at all, so it never becomes a column name. The name
    // caption of the opposite side is refused in the same way.
    EXPECT_FALSE(campoOrdemParte(u"nome; DROP TABLE x"_s, perfil));
    EXPECT_FALSE(campoOrdemParte(perfilParte(oposto(lado)).nomeDo(), perfil));
    EXPECT_EQ(colunaBusca(*campoBuscaParte(u"Data de nascimento"_s, perfil)), "nascimento"_L1);
    // CEP can be sorted by, as checked above, but it is not a field to search by.
    EXPECT_FALSE(campoBuscaParte(u"CEP"_s, perfil));
    EXPECT_TRUE(ordemDecrescente(u"DECRESCENTE"_s));
    EXPECT_FALSE(ordemDecrescente(u"Crescente"_s));
}

TEST_P(ListaPartes, BuscaPorConteudoLiteralSemDiferencaDeCaixa)
{
    // The pairs 50%/500 and a_b/axb tell a literal search from a LIKE pattern: with active
    // wildcards, "50%" would also find 500 and "a_b" would also find axb.
    for (const QString &n : {u"Mariana"_s, u"ANA"_s, u"Bia"_s, u"50%"_s, u"500"_s, u"a_b"_s, u"axb"_s})
        m.parte(lado, n);
    m.parte(lado, u"Nascida"_s, {u"nascimento=1980/03/02"_s});
    m.parte(lado, u"Outra"_s, {u"nascimento=1981/03/02"_s});
    ListaParte *j = abrir();
    struct Caso
    {
        QString campo, texto;
        QStringList esperado;
    } casos[] = {
        {perfil.nomeDo(), u"ana"_s, {u"ANA"_s, u"Mariana"_s}},
        {perfil.nomeDo(), u"50%"_s, {u"50%"_s}},
        {perfil.nomeDo(), u"a_b"_s, {u"a_b"_s}},
        {u"Data de nascimento"_s, u"1980/"_s, {u"Nascida"_s}},
    };
    for (const Caso &c : casos) {
        // The field is chosen before the text is set, and setting the text alone is enough to
        // refresh the grid. The date case searches the stored form, so "1980/" finds Nascida and
        // leaves out the 1981 row.
        escolher(j->cbotipo, c.campo);
        j->txtbusca->setText(c.texto);
        EXPECT_EQ(nomes(j), c.esperado) << c.texto.toStdString();
    }
    escolher(j->cbotipo, perfil.nomeDo());
    // The trailing blank is ignored by the search but kept in the caption above the grid.
    j->txtbusca->setText(u"ana "_s);
    EXPECT_EQ(nomes(j), (QStringList{u"ANA"_s, u"Mariana"_s}));
    EXPECT_EQ(j->lbltopo->text(), u"Filtrando dados por "_s + perfil.nomeDo() + u" - ana "_s);
    // Blanks alone count as no filter, so all 7 + 2 = 9 rows return with the caption for the full
    // list.
    j->txtbusca->setText(u"   "_s);
    EXPECT_EQ(j->lstcontato->numLinhas(), 9);
    EXPECT_EQ(j->lbltopo->text(), perfil.exibindoTodos());
}

TEST_P(ListaPartes, MostrarTudoGuardaOTextoEAOrdemFiltraDeNovo)
{
    m.parte(lado, u"Ana"_s);
    m.parte(lado, u"Bia"_s);
    ListaParte *j = abrir();
    j->txtbusca->setText(u"bi"_s);
    EXPECT_EQ(nomes(j), QStringList{u"Bia"_s});
    // The button shows both rows without clearing the search box. The text left there is applied
    // again as soon as an order is chosen, which brings the list back to Bia alone.
    j->cmdtudo->click();
    EXPECT_EQ(nomes(j).size(), 2);
    EXPECT_EQ(j->txtbusca->text(), u"bi"_s);
    EXPECT_EQ(j->lbltopo->text(), perfil.exibindoTodos());
    escolher(j->cboordem, u"Decrescente"_s);
    EXPECT_EQ(nomes(j), QStringList{u"Bia"_s});
}

TEST_P(ListaPartes, CombosNaoAceitamDigitacao)
{
    ListaParte *j = abrir();
    for (QComboBox *c : {j->cbofiltro, j->cboordem, j->cbotipo}) {
        const QString antes = c->currentText();
        // A Qt combo box that cannot be edited still jumps to an item starting with the typed
        // letters, so this covers the keyboard search as well as typing into the box.
        QTest::keyClicks(c, QStringLiteral("est"));
        EXPECT_EQ(c->currentText(), antes);
    }
}

TEST_P(ListaPartes, RemoverPedeConfirmacaoERecarregaTudo)
{
    m.parte(lado, u"Ana"_s);
    m.parte(lado, u"Bia"_s);
    m.parte(lado, u"Caio"_s);
    ListaParte *j = abrir();
    j->remover();  // nothing selected: nothing asked
    EXPECT_TRUE(msg.vistas().isEmpty());

    // All three names contain "a", so the filter hides no row. It does change the caption, which
    // lets the check after the removal show that the list went back to unfiltered.
    j->txtbusca->setText(u"a"_s);
    j->lstcontato->selecionarLinha(linhaDe(j, u"Bia"_s));
    msg.responder(Resposta::Nao);
    j->remover();
    EXPECT_EQ(m.contar(lado), 3);

    // The connection closed by an earlier task is opened again for the delete.
    ctx.estado->conexao->Close();
    j->lstcontato->selecionarLinha(linhaDe(j, u"Bia"_s));
    msg.responder(Resposta::Sim);
    j->remover();
    EXPECT_EQ(m.contar(lado), 2);
    EXPECT_EQ(nomes(j), (QStringList{u"Ana"_s, u"Caio"_s}));
    EXPECT_EQ(j->lbltopo->text(), perfil.exibindoTodos());
    // One question was answered No and one Yes; the successful removal adds no message of its own.
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_EQ(msg.vistas()[0].texto, u"Tem certeza que deseja remover o item selecionado do banco de dados?"_s);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Remover"_s);

    // A row removed meanwhile is reported.
    j->lstcontato->selecionarLinha(0);
    // The row is deleted over the test's own connection, so the grid still shows Ana, first by
    // name, when remover() runs.
    m.propria->Execute(u"DELETE FROM "_s + m.tabela(lado) + u" WHERE nome = 'Ana'"_s);
    msg.limpar();
    msg.responder(Resposta::Sim);
    j->remover();
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_EQ(msg.vistas()[1].texto,
              u"Ocorreu o seguinte erro ao tentar remover os dados: o cadastro não foi encontrado"_s);
    // The list is loaded again even though the removal failed, so the stale row is gone.
    EXPECT_EQ(nomes(j), QStringList{u"Caio"_s});
}

TEST_P(ListaPartes, EditarLimpaODialogoAntesDePreencher)
{
    const QString foto = m.amb.arquivo(u"a.bmp"_s);
    // The file has to be a picture that can be decoded, because temFoto() is expected to be true
    // for A.
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(foto, "BMP"));
    m.parte(lado, u"A"_s, {u"cpf=111"_s, u"local="_s + foto, u"nascimento=1980/12/25"_s, u"tipo=F"_s,
                           u"email=a@x"_s, u"cidade=Santos"_s});
    // B with NULLs everywhere but the name.
    m.parte(lado, u"B"_s);
    ListaParte *j = abrir();
    j->lstcontato->selecionarLinha(linhaDe(j, u"A"_s));
    QTest::keyClick(j->txtbusca, Qt::Key_E, Qt::AltModifier);
    DialogoParte *d = dialogoParte(ctx, lado);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), perfil.editarTexto());
    EXPECT_EQ(d->cmdok->text(), perfil.editarTexto());
    EXPECT_EQ(d->txtcpf->text(), u"111"_s);
    EXPECT_EQ(d->cbonascimento->texto(), u"25/12/1980"_s);
    EXPECT_TRUE(d->optcpf->isChecked());  // "F" in lower case is "f"
    EXPECT_TRUE(d->temFoto());
    EXPECT_EQ(d->txtcidade->currentText(), u"Santos"_s);

    // The dialog is still open with A's data and the same object is filled again, so a value that
    // B lacks would show A's if the fields were not cleared first.
    j->lstcontato->selecionarLinha(linhaDe(j, u"B"_s));
    j->editar();
    EXPECT_EQ(d->txtnome->text(), u"B"_s);
    EXPECT_EQ(d->txtcpf->text(), QString());
    EXPECT_EQ(d->cbonascimento->texto(), QString());
    EXPECT_EQ(d->txtemail->text(), QString());
    EXPECT_EQ(d->txtcidade->currentText(), QString());
    EXPECT_EQ(d->lbllocal->text(), QString());
    EXPECT_FALSE(d->temFoto());
    EXPECT_TRUE(d->optcnpj->isChecked());
    // Saving B untouched shows that nothing of A leaked into its row. The missing tipo is shown as
    // optcnpj and is therefore written as "j".
    d->cmdok->click();
    teste::processar();
    const auto partes = m.partes(lado);
    EXPECT_EQ(partes[0].cpf, u"111"_s);
    EXPECT_EQ(partes[0].local, foto);
    EXPECT_EQ(partes[1].cpf, QString());
    EXPECT_EQ(partes[1].tipo, u"j"_s);
}

TEST_P(ListaPartes, EditarSemSelecaoOuDeLinhaRemovida)
{
    m.parte(lado, u"A"_s, {u"local=/nao/existe.jpg"_s});
    ListaParte *j = abrir();
    // With no row selected nothing opens. Below, a photo path whose file does not exist still
    // opens the dialog, with no picture.
    j->editar();
    EXPECT_EQ(dialogoParte(ctx, lado), nullptr);
    j->lstcontato->selecionarLinha(0);
    j->editar();
    DialogoParte *d = dialogoParte(ctx, lado);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->temFoto());
    EXPECT_EQ(d->lbllocal->text(), u"/nao/existe.jpg"_s);  // kept
    d->close();
    teste::processar();

    m.propria->Execute(u"DELETE FROM "_s + m.tabela(lado));
    // The grid still has its selected row, but the edit looks the record up in the database again,
    // so it ends in a message and no dialog.
    j->editar();
    EXPECT_EQ(dialogoParte(ctx, lado), nullptr);
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto,
              u"O item selecionado não foi encontrado no banco de dados, ele pode ter sido removido."_s);
}

TEST_P(ListaPartes, AtalhosComAltSozinho)
{
    m.parte(lado, u"Ana"_s);
    ListaParte *j = abrir();
    // Without Alt the letter is plain input to the search box. The shortcuts that follow are sent
    // to three different child widgets, so they must work wherever the focus is.
    QTest::keyClick(j->txtbusca, Qt::Key_E);
    EXPECT_EQ(j->txtbusca->text(), u"e"_s);
    EXPECT_EQ(dialogoParte(ctx, lado), nullptr);
    j->txtbusca->clear();
    QTest::keyClick(j->cbofiltro, Qt::Key_A, Qt::AltModifier);
    DialogoParte *d = dialogoParte(ctx, lado);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), u"Cadastrar novo "_s + perfil.palavra);
    EXPECT_EQ(d->cmdok->text(), perfil.adicionarTexto());
    d->close();
    teste::processar();
    j->lstcontato->selecionarLinha(0);
    msg.responder(Resposta::Nao);
    QTest::keyClick(j->cmdtudo, Qt::Key_R, Qt::AltModifier);
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Remover"_s);
    // Answering No left Ana in place, so Alt+E alone would have something to edit; Ctrl held
    // together with Alt must stop the shortcut.
    QTest::keyClick(j->txtbusca, Qt::Key_E, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(dialogoParte(ctx, lado), nullptr);
}

TEST_P(ListaPartes, SalvarNoDialogoRecarregaAListaVisivel)
{
    ListaParte *j = abrir();
    // The list starts empty and is not reloaded by the test, so the new row can only appear
    // through the dialog's own notice after saving.
    j->adicionar();
    DialogoParte *d = dialogoParte(ctx, lado);
    d->txtnome->setText(u"Nova"_s);
    d->cmdok->click();
    teste::processar();
    EXPECT_EQ(nomes(j), QStringList{u"Nova"_s});
}

// Each TEST_P above runs twice, once per side, with nomeLado supplying the suffix of the test
// name.
INSTANTIATE_TEST_SUITE_P(Lados, ListaPartes, ::testing::Values(Lado::Receber, Lado::Pagar), teste::nomeLado);

} // namespace
