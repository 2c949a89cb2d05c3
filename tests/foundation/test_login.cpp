/*
 * Tests the login window, the lock window and the password check they rely on, from the start of
 * the program to locking, unlocking and closing. A Mundo supplies the database and replaces the
 * hooks that open the main window and end the program, so each test can read which path was taken.
 * Form_Load reads the login flag and either shows the login or opens the program directly. After
 * that, an attempt ends in a message with the window still there, or in the program being opened
 * or given back. Accepted logins close the connection, so later steps must cope with finding it
 * closed.
 */
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/conectarbd.h"
#include "foundation/frmlogin.h"
#include "foundation/frmloginsoft.h"
#include "foundation/opcoes.h"
#include "foundation/verificacaologin.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"

using namespace finvora;

namespace {

// One text serves for an unknown name, a wrong password and a refused character, so the message
// does not tell which of them was wrong.
const QString Invalido = QStringLiteral("Usuário e ou senha inválido, por favor verifique os dados digitados!");
const QString EmBranco = QStringLiteral("Digite o nome de usuário e ou a senha!");
const QString SemUsuarios = QStringLiteral(
    "Não há nenhum usuário cadastrado, o software será iniciado para adicionar um usuário clique no menu principal, "
    "gerenciador de login e depois em configurar usuários.");

/// A test world with a data file and a stand-in main window behind the login's hook.
struct Mundo
{
    // The hooks keep a pointer to this object, so a Mundo has to stay where it was built while its
    // context is in use.
    Mundo()
    {
        conexao = teste::bancoNovo(amb);
        principal.setObjectName(QStringLiteral("principal"));
        // Records how the main window was asked for: with its data loaded when the login is
        // skipped, without it after a login.
        amb.ctx.estado->abrirPrincipal = [this](bool carregar) {
            principal.show();
            chamadas << (carregar ? QStringLiteral("abrir+CarregarDados") : QStringLiteral("abrir"));
        };
        // Counts the request instead of ending the process, so the test can go on and see that it
        // came exactly once.
        amb.ctx.estado->encerrar = [this] { ++encerrou; };
    }
    ~Mundo() { principal.hide(); }

    // Fetches the window without showing it and then runs Form_Load, since whether the login
    // appears at all is decided there.
    frmlogin *login()
    {
        auto *l = amb.ctx.janela<frmlogin>();
        l->Form_Load();
        return l;
    }
    // Takes the common base type, so the same steps serve the login and the lock window.
    void entrar(JanelaLogin *j, const QString &usuario, const QString &senha)
    {
        j->txtusuario->setText(usuario);
        j->txtsenha->setText(senha);
        j->cmdentrar->click();
    }

    // Declared first and so destroyed last: the main window and the connection below go before the
    // environment.
    teste::Ambiente amb;
    std::shared_ptr<Conexao> conexao;
    QWidget principal;
    QStringList chamadas;
    int encerrou = 0;
};

} // namespace

TEST(frmlogin, FlagDeLoginDecideOInicio)
{
    struct Caso { const char *nome; std::optional<QString> flag; bool pedeLogin; };
    // Only an exact "0" skips the login. "00" would also be zero as a number, yet it must ask, and
    // so must a table without its row.
    const Caso casos[] = {
        {"zero", QStringLiteral("0"), false},     {"um", QStringLiteral("1"), true},
        {"vazio", QStringLiteral(""), true},      {"outro", QStringLiteral("00"), true},
        {"sem linha", std::nullopt, true},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // A new world for each case, because the recorded calls and the loaded window would
        // otherwise carry over.
        Mundo m;
        // No value in the case means that the row itself is deleted, which is different from a row
        // with an odd value.
        if (k.flag)
            teste::definirExigirLogin(*m.conexao, *k.flag);
        else
            m.conexao->Execute(QStringLiteral("DELETE FROM login_inicia"));
        frmlogin *l = m.login();
        EXPECT_EQ(l->isVisible(), k.pedeLogin);
        EXPECT_EQ(m.chamadas, k.pedeLogin ? QStringList{} : QStringList{QStringLiteral("abrir+CarregarDados")});
        EXPECT_EQ(l->windowTitle(), QStringLiteral("Login do usuário"));
        EXPECT_TRUE(m.amb.interacao.vistas().isEmpty());
    }
}

TEST(frmlogin, FlagIlegivelMantemOLogin)
{
    Mundo m;
    // Both the original file and its replacement hold "0", the value that skips the login. Showing
    // the login therefore proves that a flag that cannot be read counts as required.
    teste::definirExigirLogin(*m.conexao, QStringLiteral("0"));
    // Both references are dropped before the file is removed, so that neither keeps the old
    // connection alive.
    m.conexao.reset();
    m.amb.ctx.estado->conexao.reset();
    // A data file the key does not open: the connection fails, the flag cannot be read.
    QFile::remove(m.amb.arquivo(QStringLiteral("dados.fnvdb")));
    {
        // The inner block releases this connection before the login tries the same file with its
        // own key.
        auto c = Conexao::criar();
        c->Open(m.amb.arquivo(QStringLiteral("dados.fnvdb")), teste::chaveEstranha(), true);
        c->executarScript(QStringLiteral("CREATE TABLE login_inicia (exigirlogin); INSERT INTO login_inicia VALUES ('0')"));
    }
    frmlogin *l = m.login();
    EXPECT_TRUE(l->isVisible());
    EXPECT_TRUE(m.chamadas.isEmpty());
    ASSERT_EQ(m.amb.interacao.vistas().size(), 1);  // ConectarBD's own message
    // Every attempt is then refused, with the reason the file did not open, never with a
    // word against the user's name or password.
    m.entrar(l, QStringLiteral("ana"), QStringLiteral("x"));
    ASSERT_EQ(m.amb.interacao.vistas().size(), 2);
    EXPECT_TRUE(m.amb.interacao.textos().last().startsWith(
        QStringLiteral("Ocorreu o seguinte erro ao tentar abrir o banco de dados: ")));
    EXPECT_FALSE(m.amb.interacao.textos().contains(Invalido));
    EXPECT_TRUE(l->isVisible());
    EXPECT_TRUE(m.chamadas.isEmpty());
}

TEST(frmlogin, TabelaVaziaAbreOProgramaMesmoComCaixasVazias)
{
    Mundo m;
    frmlogin *l = m.login();
    // Both boxes are empty, yet the message is about missing users and not about blank fields: the
    // empty table is looked at first.
    l->cmdentrar->click();
    ASSERT_EQ(m.amb.interacao.vistas().size(), 1);
    EXPECT_EQ(m.amb.interacao.vistas()[0].texto, SemUsuarios);
    EXPECT_EQ(m.amb.interacao.vistas()[0].titulo, QStringLiteral("Login"));
    EXPECT_EQ(m.amb.interacao.vistas()[0].icone, Icone::Exclamacao);
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(m.chamadas, QStringList{QStringLiteral("abrir")});
}

TEST(frmlogin, VerificacaoRecusaOQueNaoConfere)
{
    struct Caso { QString usuario, senha, mensagem; };
    // Blank fields have a message of their own; the other cases share one. Users "ana" and "aXb"
    // exist, so the last two cases would get in if the name were compared with LIKE, where _
    // stands for one character and % for any number.
    std::vector<Caso> casos = {
        {QString(), QStringLiteral("segredo"), EmBranco},
        {QStringLiteral("ana"), QString(), EmBranco},
        {QStringLiteral("ana"), QStringLiteral("errada"), Invalido},
        {QStringLiteral("ninguem"), QStringLiteral("segredo"), Invalido},
        {QStringLiteral("a_b"), QStringLiteral("outra"), Invalido},  // "a_b" is not a pattern for "aXb"
        {QStringLiteral("an%"), QStringLiteral("segredo"), Invalido},
    };
    // Adds each refused character to the name and to the password of a valid pair. These would
    // also fail as plain mismatches; the next test stores such names and passwords to single out
    // the character check.
    for (const char16_t c : std::u16string_view(CaracteresRecusados)) {
        casos.push_back({QStringLiteral("ana") + QChar(c), QStringLiteral("segredo"), Invalido});
        casos.push_back({QStringLiteral("ana"), QStringLiteral("segredo") + QChar(c), Invalido});
    }
    Mundo m;
    teste::adicionarUsuario(*m.conexao, QStringLiteral("ana"), QStringLiteral("segredo"));
    teste::adicionarUsuario(*m.conexao, QStringLiteral("aXb"), QStringLiteral("outra"));
    frmlogin *l = m.login();
    for (const Caso &k : casos) {
        SCOPED_TRACE(QString(k.usuario + QStringLiteral(" / ") + k.senha).toStdString());
        // Leaves one message for each attempt, so index 0 is always the current case.
        m.amb.interacao.limpar();
        m.entrar(l, k.usuario, k.senha);
        ASSERT_EQ(m.amb.interacao.vistas().size(), 1);
        EXPECT_EQ(m.amb.interacao.vistas()[0].texto, k.mensagem);
        EXPECT_EQ(m.amb.interacao.vistas()[0].titulo, QStringLiteral("Login"));
        EXPECT_EQ(m.amb.interacao.vistas()[0].icone, k.mensagem == EmBranco ? Icone::Exclamacao : Icone::Critico);
        EXPECT_TRUE(l->isVisible());
        EXPECT_EQ(l->txtusuario->text(), k.usuario);  // the boxes keep their text
    }
    EXPECT_TRUE(m.chamadas.isEmpty());
}

TEST(frmlogin, CaracterRecusadoBarraMesmoUsuarioQueExiste)
{
    // Rows written before the check (or by hand) may hold a refused character: typing exactly
    // that name and password is still refused, in the login and in the lock window.
    Mundo m;
    std::vector<std::pair<QString, QString>> usuarios;
    // Each character gives two users, one with it in the name and one with it in the password. The
    // second takes its number from the list size, 1, 3, 5 and so on, which keeps the names apart.
    for (const char16_t c : std::u16string_view(CaracteresRecusados)) {
        usuarios.push_back({QStringLiteral("u") + QChar(c) + QStringLiteral("x"), QStringLiteral("boa")});
        usuarios.push_back({QStringLiteral("v%1").arg(usuarios.size()), QStringLiteral("s") + QChar(c) + QStringLiteral("x")});
    }
    for (const auto &[nome, senha] : usuarios) {
        // Every pair is stored in the hashed form and again in the old form, since the two are
        // verified differently and both must be refused.
        teste::adicionarUsuario(*m.conexao, nome, senha);
        teste::adicionarUsuario(*m.conexao, nome + QStringLiteral("_legado"), senha, true);
    }
    for (const auto &[nome, senha] : usuarios) {
        SCOPED_TRACE(QString(nome + QStringLiteral(" / ") + senha).toStdString());
        EXPECT_EQ(verificarLogin(m.amb.ctx, nome, senha), ResultadoLogin::Invalido);
        EXPECT_EQ(verificarLogin(m.amb.ctx, nome + QStringLiteral("_legado"), senha), ResultadoLogin::Invalido);
    }
    frmlogin *l = m.login();
    // One pair goes through the window as well, to show that it follows the same check.
    m.entrar(l, usuarios[0].first, usuarios[0].second);
    EXPECT_EQ(m.amb.interacao.textos(), QStringList{Invalido});
    EXPECT_TRUE(l->isVisible());
    EXPECT_TRUE(m.chamadas.isEmpty());
    // The same names without the refused character are ordinary users.
    teste::adicionarUsuario(*m.conexao, QStringLiteral("ux"), QStringLiteral("boa"));
    // The same name and password as the first pair, less the refused character, are accepted; the
    // character alone caused the refusal.
    EXPECT_EQ(verificarLogin(m.amb.ctx, QStringLiteral("ux"), QStringLiteral("boa")), ResultadoLogin::Aceito);
}

TEST(frmlogin, AceitaNomeEmOutraCaixaEFechaAConexao)
{
    Mundo m;
    teste::adicionarUsuario(*m.conexao, QStringLiteral("a_b"), QStringLiteral("Segredo"));
    frmlogin *l = m.login();
    // Only the case of the name changes. The password is typed as stored, because a hashed one is
    // sensitive to case.
    m.entrar(l, QStringLiteral("A_B"), QStringLiteral("Segredo"));
    EXPECT_TRUE(m.amb.interacao.vistas().isEmpty());
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(m.chamadas, QStringList{QStringLiteral("abrir")});  // CarregarDados is not called on this path
    EXPECT_FALSE(m.amb.ctx.estado->conexao->aberta());
}

TEST(frmlogin, SenhaHashDiferenciaCaixaELinhaAntigaEhReescrita)
{
    Mundo m;
    teste::adicionarUsuario(*m.conexao, QStringLiteral("ana"), QStringLiteral("Segredo"));
    // Keeps the code so that the row can be read back after the login rewrites it.
    const qint64 velho = teste::adicionarUsuario(*m.conexao, QStringLiteral("bia"), QStringLiteral("Antiga"), true);
    EXPECT_EQ(verificarLogin(m.amb.ctx, QStringLiteral("ana"), QStringLiteral("segredo")), ResultadoLogin::Invalido);
    // A row from before hashing verifies as the database compared text, then is hashed.
    EXPECT_EQ(verificarLogin(m.amb.ctx, QStringLiteral("bia"), QStringLiteral("ANTIGA")), ResultadoLogin::Aceito);
    const QString armazenada =
        m.conexao->escalar(QStringLiteral("SELECT senha FROM login WHERE codigo = ?"), {velho}).toString();
    EXPECT_TRUE(senhaEmFormaSegura(armazenada));
    // Compared without regard to case, because the typed "ANTIGA" must not remain in the row any
    // more than the stored "Antiga".
    EXPECT_FALSE(armazenada.contains(QStringLiteral("Antiga"), Qt::CaseInsensitive));
    // Hashes are sensitive to case, so this second acceptance shows that the hash was made from
    // the password as typed, not from the old spelling.
    EXPECT_EQ(verificarLogin(m.amb.ctx, QStringLiteral("bia"), QStringLiteral("ANTIGA")), ResultadoLogin::Aceito);
    EXPECT_EQ(verificarLogin(m.amb.ctx, QStringLiteral("bia"), QStringLiteral("outra")), ResultadoLogin::Invalido);
}

TEST(frmlogin, CancelarDescarregaTudoEEncerra)
{
    Mundo m;
    teste::adicionarUsuario(*m.conexao, QStringLiteral("ana"), QStringLiteral("segredo"));
    frmlogin *l = m.login();
    // Loads the lock window without locking, to see that cancelling the login takes down windows
    // other than its own.
    auto *bloqueio = m.amb.ctx.janela<frmloginsoft>();
    // A QPointer turns null when its object is destroyed, so it can be checked safely after the
    // events have run.
    QPointer<QWidget> vivo = bloqueio;
    l->cmdcancelar->click();
    teste::processar();
    EXPECT_TRUE(vivo.isNull());
    EXPECT_EQ(m.amb.ctx.achar<frmlogin>(), nullptr);
    EXPECT_EQ(m.encerrou, 1);
}

TEST(frmlogin, EnterPassaAoProximoEAmareloMostraOFoco)
{
    Mundo m;
    teste::adicionarUsuario(*m.conexao, QStringLiteral("ana"), QStringLiteral("segredo"));
    frmlogin *l = m.login();
    // Keyboard focus needs an active window, and the events must run before the focus and the
    // colours that follow it can be checked.
    l->activateWindow();
    l->txtusuario->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(l->txtusuario->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    // Return in the name box must move on to the password; the yellow background goes with the
    // focus and the box left behind turns white again.
    QTest::keyClick(l->txtusuario, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(l->txtsenha->hasFocus());
    EXPECT_EQ(l->txtsenha->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(l->txtusuario->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(l->txtsenha->echoMode(), QLineEdit::Password);
}

// ---------------------------------------------------------------------------------------------

TEST(frmloginsoft, BloqueioEscondeTodasAsJanelasEDesbloqueioAsTraz)
{
    Mundo m;
    teste::adicionarUsuario(*m.conexao, QStringLiteral("ana"), QStringLiteral("segredo"));
    m.principal.show();
    // A window created outside the context: the lock has to hide it too, not just those the
    // context knows.
    QWidget outra;
    outra.setObjectName(QStringLiteral("outra"));
    outra.show();

    BloquearSoftware(m.amb.ctx);
    auto *b = m.amb.ctx.achar<frmloginsoft>();
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(m.principal.isVisible());
    EXPECT_FALSE(outra.isVisible());
    // Goes through every top-level window of the application, so one that was forgotten is
    // reported by its name.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_TRUE(w == b || !w->isVisible()) << w->objectName().toStdString();

    // A failed attempt must not bring any window back.
    m.entrar(b, QStringLiteral("ana"), QStringLiteral("errada"));
    EXPECT_EQ(m.amb.interacao.textos(), QStringList{Invalido});
    EXPECT_FALSE(m.principal.isVisible());
    EXPECT_FALSE(outra.isVisible());

    m.entrar(b, QStringLiteral("ANA"), QStringLiteral("segredo"));
    EXPECT_TRUE(m.principal.isVisible());
    EXPECT_TRUE(outra.isVisible());
    EXPECT_FALSE(b->isVisible());
    // Emptied on unlocking, so the next person to see the lock does not find the name and password
    // filled in.
    EXPECT_TRUE(b->txtusuario->text().isEmpty());
    EXPECT_TRUE(b->txtsenha->text().isEmpty());
    EXPECT_FALSE(m.amb.ctx.estado->conexao->aberta());

    // The second lock finds the window loaded: it does not connect again at load.
    ConectarBD(m.amb.ctx);
    // Holding the pointer lets the test compare objects: a new connection made by the second lock
    // would be a different one.
    const auto conexao = m.amb.ctx.estado->conexao;
    BloquearSoftware(m.amb.ctx);
    EXPECT_EQ(m.amb.ctx.achar<frmloginsoft>(), b);
    EXPECT_EQ(m.amb.ctx.estado->conexao, conexao);
    EXPECT_TRUE(b->txtusuario->text().isEmpty());
    EXPECT_FALSE(outra.isVisible());
    m.entrar(b, QStringLiteral("ana"), QStringLiteral("segredo"));
    EXPECT_TRUE(outra.isVisible());
}

TEST(frmloginsoft, TabelaEsvaziadaDuranteOBloqueioDevolveOPrograma)
{
    Mundo m;
    teste::adicionarUsuario(*m.conexao, QStringLiteral("ana"), QStringLiteral("segredo"));
    m.principal.show();
    BloquearSoftware(m.amb.ctx);
    // Removes the last user while the program is locked. With nobody left who could unlock it, the
    // click has to give the program back.
    m.amb.ctx.estado->conexao->Execute(QStringLiteral("DELETE FROM login"));
    auto *b = m.amb.ctx.achar<frmloginsoft>();
    b->cmdentrar->click();
    EXPECT_EQ(m.amb.interacao.textos(), QStringList{SemUsuarios});
    EXPECT_TRUE(m.principal.isVisible());
    teste::processar();
    // Here the lock window is unloaded, while after an ordinary unlock it stays loaded and hidden
    // for the next lock.
    EXPECT_EQ(m.amb.ctx.achar<frmloginsoft>(), nullptr);
}

TEST(frmloginsoft, CancelarEncerraPeloLogin)
{
    Mundo m;
    teste::adicionarUsuario(*m.conexao, QStringLiteral("ana"), QStringLiteral("segredo"));
    frmlogin *l = m.login();
    // After this the login window is hidden but still loaded, and cancelling the lock must take it
    // down as well.
    m.entrar(l, QStringLiteral("ana"), QStringLiteral("segredo"));
    BloquearSoftware(m.amb.ctx);
    m.amb.ctx.achar<frmloginsoft>()->cmdcancelar->click();
    teste::processar();
    EXPECT_EQ(m.amb.ctx.achar<frmlogin>(), nullptr);
    EXPECT_EQ(m.amb.ctx.achar<frmloginsoft>(), nullptr);
    // Exactly one request to end, although two windows are being closed.
    EXPECT_EQ(m.encerrou, 1);
}

TEST(frmloginsoft, DesbloqueiaDepoisDeUmComandoQueFechouAConexao)
{
    Mundo m;
    teste::adicionarUsuario(*m.conexao, QStringLiteral("ana"), QStringLiteral("segredo"));
    m.principal.show();
    BloquearSoftware(m.amb.ctx);
    auto *b = m.amb.ctx.achar<frmloginsoft>();
    m.entrar(b, QStringLiteral("ana"), QStringLiteral("segredo"));
    ASSERT_TRUE(m.principal.isVisible());
    // The unlock closed the connection, and so does the last command (removing an entry):
    // the second lock finds it closed.
    m.amb.ctx.estado->conexao->Close();
    BloquearSoftware(m.amb.ctx);
    m.entrar(b, QStringLiteral("ana"), QStringLiteral("segredo"));
    // A connection found closed must be opened again without a message; the texts are printed if
    // one appears.
    EXPECT_TRUE(m.amb.interacao.textos().isEmpty()) << m.amb.interacao.textos().join(u'|').toStdString();
    EXPECT_TRUE(m.principal.isVisible());
    EXPECT_FALSE(b->isVisible());
}

TEST(frmlogin, DepoisDaVoltaAoArquivoLocalOLoginUsaOArquivoLocal)
{
    // The file beside the program holds no user; the network path cannot be opened.
    Mundo m;
    opcoes::EmRede.gravar(m.amb.config, QStringLiteral("1"));
    // The path lies in a folder that is not there, so opening it fails and the program has to fall
    // back to the local file.
    opcoes::RedeLocal.gravar(m.amb.config, m.amb.arquivo(QStringLiteral("rede/ausente/dados.fnvdb")));
    frmlogin *l = m.login();
    ASSERT_EQ(m.amb.interacao.vistas().size(), 1);
    // Only the end of the message is fixed; the part before it is left out of the comparison.
    EXPECT_TRUE(m.amb.interacao.vistas()[0].texto.endsWith(
        QStringLiteral(" o banco de dados foi definido como local, reinicie o software.")));
    EXPECT_TRUE(l->isVisible());
    m.amb.interacao.limpar();
    // The local file opens but has no users, so the answer is the one for an empty table and not
    // another connection error.
    l->cmdentrar->click();
    EXPECT_EQ(m.amb.interacao.textos(), QStringList{SemUsuarios});
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(m.chamadas, QStringList{QStringLiteral("abrir")});

    // With a user in the local file, that user's password lets in after the fallback.
    Mundo n;
    teste::adicionarUsuario(*n.conexao, QStringLiteral("ana"), QStringLiteral("segredo"));
    opcoes::RedeLocal.gravar(n.amb.config, n.amb.arquivo(QStringLiteral("rede/ausente/dados.fnvdb")));
    frmlogin *l2 = n.login();
    n.amb.interacao.limpar();
    n.entrar(l2, QStringLiteral("ana"), QStringLiteral("segredo"));
    EXPECT_TRUE(n.amb.interacao.textos().isEmpty()) << n.amb.interacao.textos().join(u'|').toStdString();
    EXPECT_EQ(n.chamadas, QStringList{QStringLiteral("abrir")});
}

TEST(frmlogin, SenhaAntigaQueComecaComoUmHashEhSenhaDigitada)
{
    Mundo m;
    // Old passwords stored as typed that happen to begin like an Argon2 hash. Taken for hashes
    // they could never be verified, and their owners would be locked out.
    for (const QString &antiga : {QStringLiteral("$argon2"), QStringLiteral("$argon2id"),
                                  QStringLiteral("$argon2i$abc")}) {
        SCOPED_TRACE(antiga.toStdString());
        EXPECT_FALSE(senhaEmFormaSegura(antiga));
        // Empties the table so that the name "bia" can be used again for each password.
        m.conexao->Execute(QStringLiteral("DELETE FROM login"));
        const qint64 c = teste::adicionarUsuario(*m.conexao, QStringLiteral("bia"), antiga, true);
        // Accepted as plain text, and rewritten as a hash by the same call.
        EXPECT_EQ(verificarLogin(m.amb.ctx, QStringLiteral("bia"), antiga), ResultadoLogin::Aceito);
        const QString nova =
            m.conexao->escalar(QStringLiteral("SELECT senha FROM login WHERE codigo = ?"), {c}).toString();
        // The version field after the algorithm name tells a real hash from the three samples,
        // none of which has it.
        EXPECT_TRUE(nova.startsWith(QStringLiteral("$argon2id$v=")));
        // The second login goes through the new hash, so it shows that the rewritten value belongs
        // to the same password.
        EXPECT_EQ(verificarLogin(m.amb.ctx, QStringLiteral("bia"), antiga), ResultadoLogin::Aceito);
    }
    // The opposite check: a value made by the program's own function must be recognised, or the
    // refusals above would prove little.
    EXPECT_TRUE(senhaEmFormaSegura(gerarSenhaArmazenada(QStringLiteral("x"))));
}
