/*
 * Tests the party registration dialog from opening to storing, once with Lado::Receber and once
 * with Lado::Pagar. Most tests open it with the side's add command, fill widgets directly, click
 * cmdok and let teste::processar() run pending events before reading the table through m. The
 * caption of cmdok selects insert or update, and lblcodigo holds the code of the row to update, so
 * tests of editing set both by hand. Others cover the photo, the focus colours, the refresh of
 * other open windows and the ways of closing the dialog.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "entries/frmadicionar.h"
#include "entries/frmeditar.h"
#include "entries/frmmultiplos.h"
#include "foundation/camposregistro.h"
#include "foundation/frmlogin.h"
#include "mainwindow/comandosprincipal.h"
#include "mundopartes.h"
#include "parties/frmcadparte.h"
#include "parties/frmlistaparte.h"
#include "platform/listaview.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

struct Registro : ::testing::TestWithParam<Lado>
{
    teste::MundoPartes m;
    // The references point into m and perfil is looked up from lado, so the declaration order of
    // these members has to be kept.
    Contexto &ctx = m.amb.ctx;
    teste::InteracaoRoteirizada &msg = m.amb.interacao;
    Lado lado = GetParam();
    const PerfilParte &perfil = perfilParte(lado);

    // Opens the dialog by the command of the current side and returns the loaded instance. A
    // failed lookup is recorded with EXPECT, since ASSERT cannot be used in a function that
    // returns a value.
    DialogoParte *abrirPelaEntrada()
    {
        ctx.servicos.executar(lado == Lado::Receber ? u"frmcadcli/adicionar"_s : u"frmcadforn/adicionar"_s);
        DialogoParte *d = dialogoParte(ctx, lado);
        EXPECT_NE(d, nullptr);
        return d;
    }
    // Writes an 8 by 8 picture in BMP format, whatever extension the name has, and returns its
    // full path in the test environment.
    QString imagem(const QString &nome)
    {
        QImage i(8, 8, QImage::Format_RGB32);
        i.fill(Qt::red);
        const QString caminho = m.amb.arquivo(nome);
        EXPECT_TRUE(i.save(caminho, "BMP"));
        return caminho;
    }
};

TEST_P(Registro, SoONomeGravaOsDemaisVaziosETipoPessoaFisica)
{
    DialogoParte *d = abrirPelaEntrada();
    EXPECT_EQ(d->windowTitle(), perfil.adicionarTexto());
    EXPECT_EQ(d->cmdok->text(), perfil.adicionarTexto());
    EXPECT_TRUE(d->optcpf->isChecked());
    // The surrounding blanks check that the name is trimmed before it is stored.
    d->txtnome->setText(u"  Ana  "_s);
    d->cmdok->click();
    teste::processar();
    const auto partes = m.partes(lado);
    ASSERT_EQ(partes.size(), 1u);
    const Parte &p = partes[0];
    EXPECT_EQ(p.nome, u"Ana"_s);
    EXPECT_EQ(p.tipo, u"f"_s);
    const QStringList v = p.valores();
    // Index 0 is the name and index 16 the tipo, both checked above, which leaves 1 to 15. A null
    // QString equals an empty one in this comparison, so NULL columns need the separate SQL query
    // below.
    for (int i = 1; i < 16; ++i)
        EXPECT_EQ(v[i], QString()) << Parte::colunas()[i].toStdString();
    // Every written column holds text, never NULL.
    EXPECT_EQ(m.propria->escalar(u"SELECT COUNT(*) FROM "_s + m.tabela(lado) + u" WHERE cpf IS NULL OR local IS NULL"_s).toInt(), 0);
    EXPECT_EQ(dialogoParte(ctx, lado), nullptr);  // closed
}

TEST_P(Registro, TodosOsCamposNasFormasGuardadas)
{
    DialogoParte *d = abrirPelaEntrada();
    const QString foto = imagem(u"FOTO.BMP"_s);
    // The one-line fields are given blanks at both ends, which must be gone once stored.
    d->txtnome->setText(u" Ana Souza "_s);
    d->txtcpf->setText(u" 123 "_s);
    d->cbonascimento->setTexto(u"25/12/1980"_s);
    d->txtpais->setEditText(u" Brasil "_s);
    d->txtestado->setEditText(u" SP "_s);
    d->txtcidade->setEditText(u" São Paulo "_s);
    d->txtbairro->setEditText(u" Sé "_s);
    d->txtendereco->setText(u" Rua A, 1 "_s);
    d->txttel->setText(u" 01310-100 "_s);
    d->txttel2->setText(u" 3333-4444 "_s);
    d->txtcel->setText(u" 9999-0000 "_s);
    d->txtsite->setText(u" www.x.com "_s);
    d->txtemail->setText(u" a@b.c "_s);
    d->txtinsc->setText(u" 55 "_s);
    // The notes are the exception to trimming: their outer blanks and the line break have to reach
    // the table unchanged.
    d->txtadicionais->setPlainText(u"  linha 1\nlinha 2  "_s);
    d->optcnpj->setChecked(true);
    // The path has to be queued before img1_Click() runs, because the handler asks for a file and
    // takes this answer.
    msg.responderArquivo(foto);
    d->img1_Click();
    EXPECT_TRUE(d->temFoto());
    EXPECT_EQ(d->lbllocal->text(), foto);
    d->cmdok->click();
    teste::processar();
    const auto partes = m.partes(lado);
    ASSERT_EQ(partes.size(), 1u);
    // The list follows the order of Parte::valores(): the date is turned into 1980/12/25, the
    // photo is stored as its path, and the last entry is "j" because optcnpj was checked.
    EXPECT_EQ(partes[0].valores(),
              (QStringList{u"Ana Souza"_s, u"123"_s, u"1980/12/25"_s, u"Brasil"_s, u"SP"_s, u"São Paulo"_s, u"Sé"_s,
                           u"Rua A, 1"_s, u"01310-100"_s, u"3333-4444"_s, u"9999-0000"_s, u"www.x.com"_s, u"a@b.c"_s,
                           u"55"_s, foto, u"  linha 1\nlinha 2  "_s, u"j"_s}));
}

TEST_P(Registro, NomeEmBrancoMostraAMensagemENaoGrava)
{
    DialogoParte *d = abrirPelaEntrada();
    // A name of blanks alone counts as empty. The refusal leaves the same dialog open with the
    // other input intact, so the user can correct it and save again.
    d->txtnome->setText(u"    "_s);
    d->txtcpf->setText(u"1"_s);
    d->cmdok->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, perfil.mensagemNomeVazio.toString());
    EXPECT_EQ(msg.vistas()[0].titulo, u"Erro"_s);
    EXPECT_EQ(m.contar(lado), 0);
    EXPECT_EQ(dialogoParte(ctx, lado), d);
    EXPECT_EQ(d->txtcpf->text(), u"1"_s);
}

TEST_P(Registro, DataDeNascimentoQueNaoEhDataEhRecusada)
{
    DialogoParte *d = abrirPelaEntrada();
    d->txtnome->setText(u"Ana"_s);
    // The text is typed into the focused editor instead of being set from code, so the date box is
    // in the state a user would leave it in.
    d->activateWindow();
    d->cbonascimento->editor()->setFocus();
    teste::digitar(d->cbonascimento->editor(), u"31/02/1980"_s);
    // click() does not move the focus, so the date box has not lost it when the save begins. The
    // impossible 31 February must still be noticed and named in the message.
    d->cmdok->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto,
              Interacao::listaDeCampos(u"Os seguintes dados são inválidos: "_s, {u"Data de nascimento"_s}));
    EXPECT_EQ(m.contar(lado), 0);
    EXPECT_EQ(dialogoParte(ctx, lado), d);
    // A date typed and not yet confirmed by leaving the field is the one stored.
    d->cbonascimento->editor()->clear();
    teste::digitar(d->cbonascimento->editor(), u"25/12/1980"_s);
    d->cmdok->click();
    teste::processar();
    ASSERT_EQ(m.contar(lado), 1);
    EXPECT_EQ(m.partes(lado)[0].nascimento, u"1980/12/25"_s);
}

TEST_P(Registro, OModoVemDaLegendaDoBotaoSemDiferencaDeCaixa)
{
    const qint64 a = m.parte(lado, u"Antigo"_s);
    const qint64 b = m.parte(lado, u"Outro"_s);
    const QString palavra = perfil.palavra.toString();
    // lblcodigo holds the code of an existing row in both rounds, yet a new row is inserted each
    // time: the caption decides, in normal or upper case, and the code is ignored when adding.
    for (const QString &legenda : QStringList{u"Adicionar "_s + palavra, QString(u"Adicionar "_s + palavra).toUpper()}) {
        DialogoParte *d = abrirPelaEntrada();
        d->cmdok->setText(legenda);
        d->lblcodigo->setText(QString::number(a));
        d->txtnome->setText(u"Novo"_s);
        d->cmdok->click();
        teste::processar();
    }
    // The two original rows plus one insert for each of the two captions.
    EXPECT_EQ(m.contar(lado), 4);

    DialogoParte *d = abrirPelaEntrada();
    // With the edit caption the same code now picks the row to update. The count stays at 4 and
    // the neighbouring row keeps its name.
    d->cmdok->setText(perfil.editarTexto());
    d->lblcodigo->setText(QString::number(a));
    d->txtnome->setText(u"Renomeado"_s);
    d->cmdok->click();
    teste::processar();
    EXPECT_EQ(m.contar(lado), 4);
    EXPECT_EQ(m.campo(lado, a, u"nome"_s), u"Renomeado"_s);
    EXPECT_EQ(m.campo(lado, b, u"nome"_s), u"Outro"_s);
}

TEST_P(Registro, EdicaoDeUmCadastroRemovidoNaoGravaNadaEFicaAberto)
{
    const qint64 a = m.parte(lado, u"Antigo"_s);
    DialogoParte *d = abrirPelaEntrada();
    d->cmdok->setText(perfil.editarTexto());
    d->lblcodigo->setText(QString::number(a));
    // The row disappears after the dialog has taken its code, so the update finds nothing to
    // change. That must be reported as an error and not turned into an insert.
    m.propria->Execute(u"DELETE FROM "_s + m.tabela(lado));
    d->txtnome->setText(u"Novo"_s);
    d->cmdok->click();
    teste::processar();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, u"Ocorreu o seguinte erro ao tentar cadastrar os dados: "_s + textoRegistroAlterado());
    EXPECT_EQ(m.contar(lado), 0);
    EXPECT_EQ(dialogoParte(ctx, lado), d);
}

TEST_P(Registro, AtualizaSoOsDialogosDoSeuLadoEAListaDepoisDeGravar)
{
    m.parte(lado, u"Zeca"_s);
    m.parte(oposto(lado), u"Do outro lado"_s);
    // A same-side add dialog, an other-side edit dialog and the list window, all shown.
    auto *add = ctx.mostrar<frmadicionar>();
    add->prepararLado(lado);
    // Both boxes are emptied so that any refill is visible: the same side must come back with two
    // names, the other side must stay at zero.
    add->cbotipo->clear();
    auto *edit = ctx.mostrar<frmeditar>();
    edit->carregarLancamento(oposto(lado), u"1"_s, Lancamento{});
    edit->cbotipo->clear();
    edit->cbotipo->setEditText(u"intocado"_s);
    ctx.servicos.executar(QString::fromLatin1(perfil.comandoLista));
    ListaParte *lista = listaParteCarregada(ctx, lado);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->lstcontato->numLinhas(), 1);

    DialogoParte *d = abrirPelaEntrada();
    d->txtnome->setText(u"  Ana  "_s);
    d->cmdok->click();
    teste::processar();
    EXPECT_EQ(add->cbotipo->count(), 2);
    // The add-entry dialog also selects the new party, under its trimmed name.
    EXPECT_EQ(add->cbotipo->currentText(), u"Ana"_s);
    EXPECT_EQ(edit->cbotipo->count(), 0);
    EXPECT_EQ(edit->cbotipo->currentText(), u"intocado"_s);
    // The list window goes from one row to two without being reloaded by the test.
    EXPECT_EQ(lista->lstcontato->numLinhas(), 2);
}

TEST_P(Registro, OParceladoGuardaOTextoDaSuaCaixa)
{
    m.parte(lado, u"Bia"_s);
    auto *mult = ctx.mostrar<frmmultiplos>();
    mult->prepararLado(lado);
    auto *combo = mult->findChild<QComboBox *>(u"cbotipo"_s);
    ASSERT_NE(combo, nullptr);
    // The box starts with Bia alone and selected. After the save it holds both names but still
    // shows Bia, unlike the add-entry dialog, which moves to the new party.
    combo->clear();
    combo->addItem(u"Bia"_s);
    combo->setCurrentIndex(0);
    DialogoParte *d = abrirPelaEntrada();
    d->txtnome->setText(u"Ana"_s);
    d->cmdok->click();
    teste::processar();
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), u"Bia"_s);
}

TEST_P(Registro, UmaFalhaDepoisDoCommitNaoEhUmaGravacaoFalha)
{
    DialogoParte *d = abrirPelaEntrada();
    // The hook throws after the row is committed. Reporting that as a failed save would invite the
    // user to store the party twice, so the dialog closes without a message and the row stays.
    d->depoisDeGravar = [] { throw std::runtime_error("falha ao recarregar"); };
    d->txtnome->setText(u"Ana"_s);
    d->cmdok->click();
    teste::processar();
    EXPECT_EQ(m.contar(lado), 1);
    EXPECT_TRUE(msg.vistas().isEmpty());
    EXPECT_EQ(dialogoParte(ctx, lado), nullptr);
}

TEST_P(Registro, ListasDeLugaresSemRepeticaoAoRecarregar)
{
    m.parte(lado, u"A"_s, {u"estado=SP"_s, u"cidade=Santos"_s});
    m.parte(lado, u"B"_s, {u"estado=SP"_s, u"cidade=Campinas"_s});
    DialogoParte *d = abrirPelaEntrada();
    d->txtestado->setEditText(u"digitado"_s);
    // Loading twice more shows that the lists are rebuilt and not appended to. SP is stored in two
    // rows but listed once, the two cities stay two, and the text typed by the user survives.
    d->carregar();
    d->carregar();
    EXPECT_EQ(d->txtestado->count(), 1);
    EXPECT_EQ(d->txtcidade->count(), 2);
    EXPECT_EQ(d->txtestado->currentText(), u"digitado"_s);
}

TEST_P(Registro, FotoQueNaoEhImagemNaoMudaNada)
{
    DialogoParte *d = abrirPelaEntrada();
    const QString foto = imagem(u"a.bmp"_s);
    msg.responderArquivo(foto);
    d->img1_Click();
    // The file has a picture's extension but plain text inside, so the refusal has to come from
    // trying to decode it.
    const QString texto = m.amb.arquivo(u"nao.jpg"_s);
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto nao eh uma imagem");
    f.close();
    msg.responderArquivo(texto);
    d->img1_Click();
    ASSERT_EQ(msg.vistas().size(), 3);
    EXPECT_EQ(msg.vistas().last().texto, u"O arquivo escolhido não pode ser aberto como imagem."_s);
    // The earlier photo and its path stay in place after the refusal, and again after the
    // cancelled choice below.
    EXPECT_EQ(d->lbllocal->text(), foto);
    EXPECT_TRUE(d->temFoto());
    msg.responderArquivo(QString());  // cancelled
    d->img1_Click();
    EXPECT_EQ(d->lbllocal->text(), foto);
}

TEST_P(Registro, SoCoresDeFocoSemEnterNemAtalhos)
{
    DialogoParte *d = abrirPelaEntrada();
    QApplication::setActiveWindow(d);
    // A widget has the keyboard focus only in an active window, so the focus and colour checks
    // would fail if this wait were left out.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    d->txtnome->setFocus();
    teste::processar();
    EXPECT_EQ(d->txtnome->palette().color(QPalette::Base), CamposRegistro::corFoco());
    // With a name that could be stored, Enter neither stores it nor moves to the next field.
    QTest::keyClicks(d->txtnome, u"Ana"_s);
    QTest::keyClick(d->txtnome, Qt::Key_Return);
    teste::processar();
    EXPECT_TRUE(d->txtnome->hasFocus());
    EXPECT_EQ(d->txtnome->text(), u"Ana"_s);
    EXPECT_EQ(m.contar(lado), 0);
    EXPECT_TRUE(d->isVisible());
    // No Alt+letter answers, those of the buttons' words among them, and none types its letter.
    for (const Qt::Key k : {Qt::Key_A, Qt::Key_S, Qt::Key_C, Qt::Key_E}) {
        // Names the key in the failure output, since the four keys share the same checks.
        SCOPED_TRACE(QKeySequence(k).toString().toStdString());
        QTest::keyClick(d->txtnome, k, Qt::AltModifier);
        teste::processar();
        EXPECT_EQ(d->txtnome->text().toStdString(), "Ana");
        EXPECT_EQ(m.contar(lado), 0);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->txtnome->hasFocus());
    }
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    // Moving to another field takes the focus away from the name, which must then return to white.
    d->txtcpf->setFocus();
    teste::processar();
    EXPECT_EQ(d->txtnome->palette().color(QPalette::Base), QColor(Qt::white));
    // The button still stores what was typed.
    d->cmdok->click();
    teste::processar();
    EXPECT_EQ(m.contar(lado), 1);
}

TEST_P(Registro, CadaSaidaTiraAJanelaDaTelaEGravaUmaVez)
{
    const qint64 existente = m.parte(lado, u"Antigo"_s);
    // One way of opening and leaving the dialog. The table is not reset between cases, so linhas
    // is a running total and the order of the entries matters: 1 row at first, 2 after "gravar", 3
    // after "gravar pelo +", and still 3 after editing.
    struct Caso
    {
        const char *nome;
        bool editar;     // opened by the list window's edit command
        bool pelaEntrada;  // opened by the "+" beside the party box of the add-entry dialog
        std::function<void(DialogoParte *)> sair;
        int linhas;  // rows of the table afterwards
    };
    const Caso casos[] = {
        {"Cancelar", false, false, [](DialogoParte *d) { d->cmdsair->click(); }, 1},
        {"Escape", false, false, [](DialogoParte *d) { QTest::keyClick(d->txtnome, Qt::Key_Escape); }, 1},
        {"moldura", false, false, [](DialogoParte *d) { d->close(); }, 1},
        {"gravar", false, false, [](DialogoParte *d) { d->cmdok->click(); }, 2},
        {"gravar pelo +", false, true, [](DialogoParte *d) { d->cmdok->click(); }, 3},
        {"Cancelar pelo +", false, true, [](DialogoParte *d) { d->cmdsair->click(); }, 3},
        {"editar", true, false, [](DialogoParte *d) { d->cmdok->click(); }, 3},
        {"Escape editando", true, false, [](DialogoParte *d) { QTest::keyClick(d->txtnome, Qt::Key_Escape); }, 3},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        DialogoParte *d = nullptr;
        if (c.editar) {
            // The edit state is set up by hand, with the caption and the code of the row that
            // existed at the start, so saving updates that row and adds none.
            d = mostrarDialogoParte(ctx, lado);
            d->cmdok->setText(perfil.editarTexto());
            d->lblcodigo->setText(QString::number(existente));
        } else if (c.pelaEntrada) {
            auto *add = ctx.mostrar<frmadicionar>();
            add->prepararLado(lado);
            add->cmdforncliinc->click();
            d = dialogoParte(ctx, lado);
        } else {
            d = abrirPelaEntrada();
        }
        ASSERT_NE(d, nullptr);
        // QPointer turns null when the dialog is destroyed, which makes it possible to ask about
        // the object after it may be gone.
        QPointer<DialogoParte> vivo = d;
        d->activateWindow();
        teste::processar();
        ASSERT_TRUE(d->isVisible());
        d->txtnome->setText(u"Companhia de Luz"_s);
        c.sair(d);
        // Right after leaving, the dialog may be only hidden and waiting to be deleted. Once the
        // pending events have run it must be destroyed and no longer registered.
        EXPECT_TRUE(vivo.isNull() || !vivo->isVisible());
        teste::processar();
        EXPECT_TRUE(vivo.isNull());
        EXPECT_EQ(dialogoParte(ctx, lado), nullptr);
        EXPECT_EQ(m.contar(lado), c.linhas);
        // The add-entry dialog of the "+" cases is unloaded here so that the next case starts
        // without it.
        if (auto *add = ctx.achar<frmadicionar>())
            ctx.janelas.descarregar(add);
        teste::processar();
    }
    // The saving cases all use the same name, so this shows that the edit reached the original
    // row. It also shows that a repeated name is accepted.
    EXPECT_EQ(m.campo(lado, existente, u"nome"_s), u"Companhia de Luz"_s);
    EXPECT_TRUE(msg.vistas().isEmpty());
}

TEST_P(Registro, SairComODialogoAbertoEncerraOProgramaSemJanelaNaTela)
{
    bool encerrado = false;
    // Quitting is replaced by a flag, so the test process keeps running and can look at the
    // windows afterwards.
    ctx.estado->encerrar = [&encerrado] { encerrado = true; };
    ctx.janela<frmlogin>();  // hidden behind the main window, as after the login
    DialogoParte *d = abrirPelaEntrada();
    // Unsaved input is left in the dialog on purpose: quitting must close it without storing a
    // row, as the final count shows.
    d->txtnome->setText(u"Companhia de Luz"_s);
    teste::processar();
    mnusair_Click(ctx);
    teste::processar();
    EXPECT_TRUE(encerrado);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    // Hidden windows count too, so the login window must have been unloaded along with the visible
    // ones.
    EXPECT_TRUE(ctx.janelas.carregadas().isEmpty());
    EXPECT_EQ(m.contar(lado), 0);
}

TEST_P(Registro, DataDeNascimentoIlegivelGuardadaSobreviveAEdicao)
{
    // A birth date written in another form than the program's is not shown; left untouched
    // it is written back as it was, and a date typed over it replaces it.
    const qint64 a = m.parte(lado, u"Ana"_s, {u"nascimento=1980-12-25"_s});
    const qint64 b = m.parte(lado, u"Bia"_s, {u"nascimento=1980-12-25"_s});
    const qint64 c = m.parte(lado, u"Cris"_s, {u"nascimento=1975/01/31"_s});
    // Opens, clears and fills the dialog from the stored row, then saves. The index codigo - a
    // needs the three codes to be consecutive and partes() to return them in that order: a gives
    // 0, b gives 1, c gives 2. A null data leaves the date box untouched.
    auto editar = [&](qint64 codigo, const QString &nome, const QString &data) {
        DialogoParte *d = mostrarDialogoParte(ctx, lado);
        d->limpar();
        d->cmdok->setText(perfil.editarTexto());
        d->preencher(m.partes(lado)[size_t(codigo - a)]);
        d->txtnome->setText(nome);
        if (!data.isNull())
            d->cbonascimento->setTexto(data);
        d->cmdok->click();
        teste::processar();
    };
    editar(a, u"Ana Souza"_s, QString());
    editar(b, u"Bia"_s, u"02/03/1990"_s);
    editar(c, u"Cris"_s, u""_s);
    EXPECT_EQ(m.campo(lado, a, u"nome"_s), u"Ana Souza"_s);
    // The name was changed while the date with dashes came through as it was. For b, the typed
    // 02/03/1990 replaced it and was stored in the program's form, 1990/03/02.
    EXPECT_EQ(m.campo(lado, a, u"nascimento"_s), u"1980-12-25"_s);
    EXPECT_EQ(m.campo(lado, b, u"nascimento"_s), u"1990/03/02"_s);
    EXPECT_EQ(m.campo(lado, c, u"nascimento"_s), u""_s);
    EXPECT_TRUE(msg.vistas().isEmpty());
}

// Runs each test above once per side, named by nomeLado.
INSTANTIATE_TEST_SUITE_P(Lados, Registro, ::testing::Values(Lado::Receber, Lado::Pagar), teste::nomeLado);

} // namespace
