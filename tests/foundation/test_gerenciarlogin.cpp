/*
 * Drives the user management window through its own widgets and checks the outcome in the window,
 * in the recorded messages and in the login table. Each test starts from a fresh environment and
 * database, puts the users it needs straight into the table before the window opens, and then
 * types, selects and clicks. Messages pile up in amb.interacao until they are cleared, so a test
 * that counts them clears them between steps. The answer to a question must be prepared before the
 * click that asks it. Stored passwords are judged through verificarLogin, not by comparing text.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "foundation/frmgerenciarlogin.h"
#include "foundation/verificacaologin.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"

using namespace finvora;

namespace {

// The tests compare these texts whole, so a change of wording in the window must be made here too.
const QString JaExiste =
    QStringLiteral("O nome de usuário digitado já existe, por favor selecione outro nome de usuário!");
const QString Vazios = QStringLiteral("O campo nome de usuário e senha não podem estar vazios!");
const QString Recusados = QStringLiteral("Os seguintes caractes não são permitidos: '=%-#;");

// gtest builds a new fixture for each TEST_F, so no user, message or window state passes from one
// test to the next.
struct Usuarios : ::testing::Test
{
    void SetUp() override { conexao = teste::bancoNovo(amb); }
    frmgerenciarlogin *abrir() { return amb.ctx.mostrar<frmgerenciarlogin>(); }
    // Reads the names in the order shown, so comparing the result with a list checks the order as
    // well as the content.
    QStringList lista(frmgerenciarlogin *j)
    {
        QStringList r;
        for (int i = 0; i < j->lstusuarios->count(); ++i)
            r << j->lstusuarios->item(i)->text();
        return r;
    }
    // The ASSERT leaves only this helper, not the test that called it; a name that is missing or
    // listed twice is reported here and the test goes on without the selection. The exact match
    // keeps "ana" from also finding "mariana".
    void selecionar(frmgerenciarlogin *j, const QString &nome)
    {
        const auto itens = j->lstusuarios->findItems(nome, Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1);
        j->lstusuarios->setCurrentItem(itens.first());
    }
    // Counts instead of asking whether the name exists, so a row written twice shows as 2 and a
    // renamed user shows as 0 under the old name.
    qint64 contar(const QString &nome)
    {
        return conexao->escalar(QStringLiteral("SELECT count(*) FROM login WHERE nome = ?"), {nome}).toLongLong();
    }
    QString senhaDe(const QString &nome)
    {
        return conexao->escalar(QStringLiteral("SELECT senha FROM login WHERE nome = ?"), {nome}).toString();
    }

    // Declared before conexao, so it is destroyed after it: the fixture lets go of its connection
    // while the environment still exists.
    teste::Ambiente amb;
    std::shared_ptr<Conexao> conexao;
};

} // namespace

TEST_F(Usuarios, AdicionaComSenhaProtegida)
{
    auto *j = abrir();
    // A new database requires login, and with no user selected there is nothing to update.
    EXPECT_TRUE(j->chkusuario->isChecked());
    EXPECT_FALSE(j->cdmatualizar->isEnabled());
    teste::digitar(j->txtusuario, QStringLiteral("José"));
    j->txtsenha->setText(QStringLiteral("minhasenha"));
    j->cmdadicionar->click();
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    EXPECT_EQ(lista(j), QStringList{QStringLiteral("José")});
    EXPECT_TRUE(j->txtusuario->text().isEmpty());
    EXPECT_TRUE(j->txtsenha->text().isEmpty());
    const QString s = senhaDe(QStringLiteral("José"));
    // Being different from the typed text is not enough: the second check also rules out the plain
    // password with something added around it, and the third asks for the recognised stored form.
    EXPECT_NE(s, QStringLiteral("minhasenha"));
    EXPECT_FALSE(s.contains(QStringLiteral("minhasenha")));
    EXPECT_TRUE(senhaEmFormaSegura(s));
    // The name is typed in lower case here, the password exactly as it was given.
    EXPECT_EQ(verificarLogin(amb.ctx, QStringLiteral("josé"), QStringLiteral("minhasenha")), ResultadoLogin::Aceito);
    // The same password twice gives two different stored forms (random salt).
    teste::digitar(j->txtusuario, QStringLiteral("Maria"));
    // Typed again because the first add emptied both boxes.
    j->txtsenha->setText(QStringLiteral("minhasenha"));
    j->cmdadicionar->click();
    EXPECT_NE(senhaDe(QStringLiteral("Maria")), s);
}

// The name comparison ignores case beyond ASCII, since Ã must equal ã, which SQLite's built-in
// NOCASE does not do. It still keeps accents apart: "JOÃO" clashes with "João", "Joao" does not.
TEST_F(Usuarios, RecusaRepetidoEmOutraCaixaMasAceitaOutroAcento)
{
    teste::adicionarUsuario(*conexao, QStringLiteral("João"), QStringLiteral("x"));
    auto *j = abrir();
    teste::digitar(j->txtusuario, QStringLiteral("JOÃO"));
    j->txtsenha->setText(QStringLiteral("y"));
    j->cmdadicionar->click();
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].texto, JaExiste);
    EXPECT_EQ(amb.interacao.vistas()[0].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(j->txtusuario->text(), QStringLiteral("JOÃO"));  // the boxes keep the text
    EXPECT_EQ(j->txtsenha->text(), QStringLiteral("y"));
    EXPECT_EQ(conexao->escalar(QStringLiteral("SELECT count(*) FROM login")).toInt(), 1);

    amb.interacao.limpar();
    // Only the name is replaced. The password box still holds "y" from the refused attempt, so
    // this add is not stopped for an empty field.
    j->txtusuario->setText(QStringLiteral("Joao"));
    j->cmdadicionar->click();
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    EXPECT_EQ(lista(j).size(), 2);
}

TEST_F(Usuarios, CaixasVaziasECaracteresRecusados)
{
    auto *j = abrir();
    struct Caso { QString usuario, senha, mensagem; };
    // Each row breaks one rule: an empty name, an empty password, then a refused character in one
    // of the two fields. "ana" can come back in several rows because none of them is ever stored.
    const Caso casos[] = {
        {QString(), QStringLiteral("x"), Vazios},
        {QStringLiteral("ana"), QString(), Vazios},
        {QStringLiteral("ana"), QStringLiteral("a*b"), Recusados},
        {QStringLiteral("ana-maria"), QStringLiteral("x"), Recusados},
        {QStringLiteral("ana"), QStringLiteral("x;"), Recusados},
    };
    for (const Caso &k : casos) {
        // Without this the count of 1 below would hold for the first case only.
        amb.interacao.limpar();
        j->txtusuario->setText(k.usuario);
        j->txtsenha->setText(k.senha);
        j->cmdadicionar->click();
        ASSERT_EQ(amb.interacao.vistas().size(), 1);
        EXPECT_EQ(amb.interacao.vistas()[0].texto, k.mensagem);
        EXPECT_EQ(amb.interacao.vistas()[0].titulo, QStringLiteral("Login"));
    }
    // Checked once after the loop: a row slipped in by one of the cases would still be here.
    EXPECT_EQ(conexao->escalar(QStringLiteral("SELECT count(*) FROM login")).toInt(), 0);
}

TEST_F(Usuarios, OutraFalhaDeGravacaoMostraOErroReal)
{
    auto *j = abrir();
    // Makes every insert fail for a reason other than a repeated name, so the window has to tell
    // the two failures apart.
    conexao->Execute(QStringLiteral("CREATE TRIGGER impede BEFORE INSERT ON login BEGIN SELECT RAISE(ABORT, 'x'); END"));
    j->txtusuario->setText(QStringLiteral("ana"));
    j->txtsenha->setText(QStringLiteral("x"));
    j->cmdadicionar->click();
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    // Only the fixed beginning is compared; what follows comes from the database error.
    EXPECT_TRUE(amb.interacao.vistas()[0].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro: ")));
    EXPECT_NE(amb.interacao.vistas()[0].texto, JaExiste);
}

// Before each action the connection is closed again, so a handler that counted on finding it open
// would fail at its own step.
TEST_F(Usuarios, CadaBotaoFuncionaDepoisDeUmComandoQueFechouAConexao)
{
    teste::adicionarUsuario(*conexao, QStringLiteral("ana"), QStringLiteral("a"));
    teste::adicionarUsuario(*conexao, QStringLiteral("bia"), QStringLiteral("b"));
    teste::adicionarUsuario(*conexao, QStringLiteral("caio"), QStringLiteral("c"));
    auto *j = abrir();
    // The window stays open while another command (removing an entry) closes the connection.
    const auto fecharComoOutroComando = [this] { amb.ctx.estado->conexao->Close(); };
    // Clears after checking, so the next step starts with no messages. On failure the texts are
    // printed, which tells which error appeared.
    const auto semErros = [this] {
        EXPECT_TRUE(amb.interacao.vistas().isEmpty()) << amb.interacao.textos().join(u'|').toStdString();
        amb.interacao.limpar();
    };

    fecharComoOutroComando();
    selecionar(j, QStringLiteral("bia"));
    EXPECT_EQ(j->txtusuario->text(), QStringLiteral("bia"));
    semErros();

    fecharComoOutroComando();
    j->txtusuario->setText(QStringLiteral("rita"));  // bia renamed
    j->txtsenha->setText(QStringLiteral("nova"));
    j->cdmatualizar->click();
    EXPECT_EQ(amb.interacao.textos(), QStringList{QStringLiteral("Dados atualizados com sucesso!")});
    amb.interacao.limpar();
    // Both counts are needed: a copy instead of a rename would also give one "rita", but would
    // leave "bia" at 1.
    EXPECT_EQ(contar(QStringLiteral("rita")), 1);
    EXPECT_EQ(contar(QStringLiteral("bia")), 0);

    fecharComoOutroComando();
    // Empties the code left by the earlier selection, so the next click is a plain add of a new
    // name.
    j->txtcodigo->clear();
    j->txtusuario->setText(QStringLiteral("davi"));
    j->txtsenha->setText(QStringLiteral("d"));
    j->cmdadicionar->click();
    semErros();
    EXPECT_EQ(contar(QStringLiteral("davi")), 1);

    fecharComoOutroComando();
    selecionar(j, QStringLiteral("caio"));
    // Closed a second time because the selection may have opened the connection again; the removal
    // itself has to meet it closed.
    fecharComoOutroComando();
    amb.interacao.responder(Resposta::Sim);
    j->cdmremover->click();
    EXPECT_EQ(amb.interacao.vistas().size(), 1);  // the question only
    amb.interacao.limpar();
    EXPECT_EQ(contar(QStringLiteral("caio")), 0);
    EXPECT_FALSE(lista(j).contains(QStringLiteral("caio")));

    // Reads the table and not the check box, so a box that changed without being saved is noticed.
    const auto flag = [this] { return conexao->escalar(QStringLiteral("SELECT exigirlogin FROM login_inicia")).toString(); };
    fecharComoOutroComando();
    j->chkusuario->click();
    semErros();
    EXPECT_FALSE(j->chkusuario->isChecked());
    EXPECT_EQ(flag(), QStringLiteral("0"));
    fecharComoOutroComando();
    j->chkusuario->click();
    EXPECT_EQ(flag(), QStringLiteral("1"));
    semErros();
}

TEST_F(Usuarios, CaixaDeLoginQueNaoGravaAvisaEVolta)
{
    auto *j = abrir();
    ASSERT_TRUE(j->chkusuario->isChecked());
    // Lets the flag be read but not written. The click has already flipped the box when the save
    // fails, so the window has to set it back.
    conexao->Execute(QStringLiteral("CREATE TRIGGER impede BEFORE UPDATE ON login_inicia BEGIN SELECT RAISE(ABORT, 'x'); END"));
    j->chkusuario->click();
    // One message exactly: setting the box back must not start another save, which would fail in
    // turn and show a second one.
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_TRUE(amb.interacao.vistas()[0].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro: ")));
    EXPECT_TRUE(j->chkusuario->isChecked());  // as the table still holds it
    EXPECT_EQ(conexao->escalar(QStringLiteral("SELECT exigirlogin FROM login_inicia")).toString(), QStringLiteral("1"));

    // A table without its row cannot hold the flag either.
    amb.interacao.limpar();
    conexao->Execute(QStringLiteral("DROP TRIGGER impede"));
    // An UPDATE on an empty table is no SQL error, it just changes nothing. The trigger is gone by
    // now, so the message has to come from noticing the missing row.
    conexao->Execute(QStringLiteral("DELETE FROM login_inicia"));
    j->chkusuario->click();
    EXPECT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_TRUE(j->chkusuario->isChecked());
}

TEST_F(Usuarios, SelecionarMostraOCodigoDoUsuarioCerto)
{
    // "mariana" contains "ana" and is stored first, so a search by part of the name would give the
    // wrong code.
    const qint64 mariana = teste::adicionarUsuario(*conexao, QStringLiteral("mariana"), QStringLiteral("x"));
    const qint64 ana = teste::adicionarUsuario(*conexao, QStringLiteral("ana"), QStringLiteral("x"));
    auto *j = abrir();
    selecionar(j, QStringLiteral("ana"));
    EXPECT_EQ(j->txtcodigo->text(), QString::number(ana));
    EXPECT_EQ(j->txtusuario->text(), QStringLiteral("ana"));
    EXPECT_TRUE(j->txtsenha->text().isEmpty());
    EXPECT_TRUE(j->cdmatualizar->isEnabled());
    selecionar(j, QStringLiteral("mariana"));
    EXPECT_EQ(j->txtcodigo->text(), QString::number(mariana));
}

TEST_F(Usuarios, AtualizaERelêALista)
{
    const qint64 ana = teste::adicionarUsuario(*conexao, QStringLiteral("ana"), QStringLiteral("velha"));
    teste::adicionarUsuario(*conexao, QStringLiteral("bia"), QStringLiteral("x"));
    auto *j = abrir();
    selecionar(j, QStringLiteral("ana"));
    // Selecting fills the name but leaves the password empty, so updating straight away is
    // refused.
    j->cdmatualizar->click();
    EXPECT_EQ(amb.interacao.textos(), QStringList{Vazios});  // empty password box

    amb.interacao.limpar();
    j->txtusuario->setText(QStringLiteral("Ana Paula"));
    j->txtsenha->setText(QStringLiteral("nova"));
    j->cdmatualizar->click();
    EXPECT_EQ(amb.interacao.textos(), QStringList{QStringLiteral("Dados atualizados com sucesso!")});
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(lista(j), (QStringList{QStringLiteral("Ana Paula"), QStringLiteral("bia")}));
    // Looked up by code: the same row must carry the new name, not a new row.
    EXPECT_EQ(conexao->escalar(QStringLiteral("SELECT nome FROM login WHERE codigo = ?"), {ana}).toString(),
              QStringLiteral("Ana Paula"));
    EXPECT_EQ(verificarLogin(amb.ctx, QStringLiteral("ana paula"), QStringLiteral("nova")), ResultadoLogin::Aceito);
    EXPECT_EQ(verificarLogin(amb.ctx, QStringLiteral("ana paula"), QStringLiteral("velha")), ResultadoLogin::Invalido);

    // Renaming onto another user's name is refused.
    amb.interacao.limpar();
    // Differs from the stored "bia" in case only, which already counts as the same name.
    j->txtusuario->setText(QStringLiteral("BIA"));
    j->txtsenha->setText(QStringLiteral("nova"));
    j->cdmatualizar->click();
    EXPECT_EQ(amb.interacao.textos(), QStringList{JaExiste});
    EXPECT_EQ(amb.interacao.vistas()[0].icone, Icone::Critico);
}

TEST_F(Usuarios, RemoveOSelecionadoPeloCodigo)
{
    teste::adicionarUsuario(*conexao, QStringLiteral("ana"), QStringLiteral("x"));
    teste::adicionarUsuario(*conexao, QStringLiteral("mariana"), QStringLiteral("x"));
    auto *j = abrir();
    selecionar(j, QStringLiteral("ana"));
    // The box holds another name: the selected user is the one removed, as the question says.
    j->txtusuario->setText(QStringLiteral("mariana"));
    // The first click is answered No and must leave the row in place.
    amb.interacao.responder(Resposta::Nao);
    j->cdmremover->click();
    EXPECT_EQ(contar(QStringLiteral("ana")), 1);
    amb.interacao.responder(Resposta::Sim);
    selecionar(j, QStringLiteral("ana"));
    j->cdmremover->click();
    // Both questions are still recorded, as nothing was cleared in between; index 1 is the one
    // answered Sim.
    ASSERT_EQ(amb.interacao.vistas().size(), 2);
    EXPECT_EQ(amb.interacao.vistas()[1].texto,
              QStringLiteral("tem certeza que deseja remover ana e todos os seus produtos do banco de dados?"));
    EXPECT_EQ(amb.interacao.vistas()[1].botoes, Botoes::SimNao);
    EXPECT_EQ(contar(QStringLiteral("ana")), 0);
    EXPECT_EQ(contar(QStringLiteral("mariana")), 1);
    EXPECT_EQ(lista(j), QStringList{QStringLiteral("mariana")});
    EXPECT_FALSE(j->cdmatualizar->isEnabled());

    // The last user stays.
    amb.interacao.limpar();
    selecionar(j, QStringLiteral("mariana"));
    j->cdmremover->click();
    // The refusal is the only text, so the question is not even asked when one user is left.
    EXPECT_EQ(amb.interacao.textos(),
              QStringList{QStringLiteral("Não é possível remover este usuário, o sistema não pode ficar sem usuários!")});
    EXPECT_EQ(contar(QStringLiteral("mariana")), 1);
}

TEST_F(Usuarios, CaixaDeLoginGravaOFlag)
{
    auto *j = abrir();
    auto flag = [this] { return conexao->escalar(QStringLiteral("SELECT exigirlogin FROM login_inicia")).toString(); };
    // Three clicks take the flag from 1 to 0, to 1 and to 0 again. It ends unlike the starting
    // value, so the window opened at the end must have read it from the table.
    j->chkusuario->click();
    EXPECT_EQ(flag(), QStringLiteral("0"));
    j->chkusuario->click();
    EXPECT_EQ(flag(), QStringLiteral("1"));
    j->chkusuario->click();
    j->cmdcancelar->click();
    // Lets a deletion left to the event loop happen before the window is looked up.
    teste::processar();
    EXPECT_EQ(amb.ctx.achar<frmgerenciarlogin>(), nullptr);
    EXPECT_FALSE(amb.ctx.mostrar<frmgerenciarlogin>()->chkusuario->isChecked());
}
