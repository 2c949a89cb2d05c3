#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/camposregistro.h"
#include "mail/frmconfloginemail.h"
#include "mundoemail.h"
#include "platform/listaview.h"

using namespace finvora;
using teste::achar;

namespace {

struct JanelaEmail : ::testing::Test
{
    // Must stay declared before ctx: members are initialised in declaration order, and ctx binds
    // to a part of this object.
    teste::MundoEmail m;
    Contexto &ctx = m.ctx;
};

TEST_F(JanelaEmail, SemConfiguracoesAbreComOsPadroes)
{
    // Nothing has been stored at this point, so the values checked below are the window's own
    // defaults.
    frmviaemail *j = m.relatorio();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Enviar relatório via e-mail"));
    EXPECT_TRUE(j->picret->isVisible());
    EXPECT_FALSE(j->picestatisticas->isVisible());
    for (QCheckBox *c : {j->chkpagar, j->chkreceber, j->chkbancario})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_FALSE(j->chkpordata->isChecked());
    EXPECT_FALSE(j->cboinicioret->isEnabled());
    EXPECT_FALSE(j->cbofinalret->isEnabled());
    EXPECT_TRUE(j->opttodosret->isChecked());
    EXPECT_EQ(j->txtnome->text(), QString());
    EXPECT_EQ(j->txtemail->text(), QStringLiteral("voce@exemplo.com.br"));
    EXPECT_EQ(j->txtservidor->text(), QStringLiteral("smtp.exemplo.com.br"));
    // The hidden working controls exist with the attachment's columns.
    EXPECT_FALSE(j->lstpagar->isVisibleTo(j));
    EXPECT_EQ(j->lstpagar->tituloColuna(4), QStringLiteral("Fornecedor"));
    EXPECT_EQ(j->lstreceber->tituloColuna(4), QStringLiteral("Cliente"));
    EXPECT_EQ(j->lstmovimento->numColunas(), 8);
    // isVisibleTo(j) asks whether the widget would show if the window did, so it tests the
    // widget's own hidden state rather than the window's.
    EXPECT_FALSE(j->barraprogresso->isVisibleTo(j));
    EXPECT_FALSE(j->lblmovimento->isVisibleTo(j));
    // Opening never stores anything.
    EXPECT_EQ(m.opcao(QStringLiteral("email-pagar")), QStringLiteral("<nada>"));

    // The statistics opener shows its own panel only and its own defaults.
    j = m.estatisticas();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Enviar estatísticas via e-mail"));
    EXPECT_FALSE(j->picret->isVisible());
    EXPECT_TRUE(j->picestatisticas->isVisible());
    for (QCheckBox *c : {j->chkpagarest, j->chkreceberest, j->chkbancarioest})
        EXPECT_TRUE(c->isChecked());
    EXPECT_FALSE(j->cbodata1est->isEnabled());
    EXPECT_EQ(j->txtemail2->text(), QStringLiteral("voce@exemplo.com.br"));
    // Going back to the report checks that the panels swap in both directions, not just on the
    // first change.
    j = m.relatorio();
    EXPECT_TRUE(j->picret->isVisible());
    EXPECT_FALSE(j->picestatisticas->isVisible());
}

TEST_F(JanelaEmail, CadaCliqueGuardaSuaChave)
{
    frmviaemail *j = m.relatorio();
    struct Caso
    {
        QAbstractButton *controle;
        const char *chave;
        const char *valor;
    };
    const Caso casos[] = {
        {j->chkpagar, "email-pagar", "0"},
        {j->chkreceber, "email-receber", "0"},
        {j->chkbancario, "email-bancario", "0"},
        {j->chkpordata, "email-entredatas", "1"},
        {j->optpendentesret, "email-tiporet", "Pendentes"},
        {j->optconcluidosret, "email-tiporet", "Concluidos"},
        {j->opttodosret, "email-tiporet", "Todos"},
        {j->chkpagarest, "email-pagar2", "0"},
        {j->chkreceberest, "email-receber2", "0"},
        {j->chkbancarioest, "email-bancario2", "0"},
        {j->chkpordatasest, "email-entredatas2", "1"},
    };
    for (const Caso &c : casos) {
        // The statistics panel is opened just before its first control is clicked. The pointer j
        // stays usable because the opener reuses the same window.
        if (c.controle == j->chkpagarest)
            m.estatisticas();
        c.controle->click();
        EXPECT_EQ(m.opcao(QString::fromLatin1(c.chave)), QString::fromLatin1(c.valor)) << c.chave;
    }
    // The date box enables both fields at once, and disables them again.
    EXPECT_TRUE(j->cboinicioret->isEnabled());
    EXPECT_TRUE(j->cbofinalret->isEnabled());
    EXPECT_TRUE(j->cbodata1est->isEnabled());
    // A second click takes the report's date box from "1" back to "0", while the statistics key
    // keeps the "1" stored by the loop.
    j->chkpordata->click();
    EXPECT_EQ(m.opcao(QStringLiteral("email-entredatas")), QStringLiteral("0"));
    EXPECT_FALSE(j->cboinicioret->isEnabled());
    EXPECT_FALSE(j->cbofinalret->isEnabled());
    // The report's and the statistics' choices stay apart.
    EXPECT_EQ(m.opcao(QStringLiteral("email-entredatas2")), QStringLiteral("1"));
}

TEST_F(JanelaEmail, ValoresGuardadosVoltamNaProximaAbertura)
{
    // Values are written before the window opens, because opening is when they are loaded into the
    // controls.
    m.amb.config.gravar(QStringLiteral("Configurações"), QStringLiteral("email-receber"), QStringLiteral("0"));
    m.amb.config.gravar(QStringLiteral("Configurações"), QStringLiteral("email-entredatas"), QStringLiteral("1"));
    m.amb.config.gravar(QStringLiteral("Configurações"), QStringLiteral("email-tiporet"), QStringLiteral("Concluidos"));
    m.amb.config.gravar(QStringLiteral("Configurações"), QStringLiteral("email-bancario2"), QStringLiteral("0"));
    m.amb.config.gravar(QStringLiteral("Configurações"), QStringLiteral("email-pagar"), QStringLiteral("x"));
    // The surrounding spaces show that the name comes back exactly as stored, without trimming.
    m.amb.config.gravar(QStringLiteral("Configurações"), QStringLiteral("email-nome"), QStringLiteral(" Ana "));
    frmviaemail *j = m.relatorio();
    EXPECT_TRUE(j->chkpagar->isChecked());  // not a number: the box stays as it was
    EXPECT_FALSE(j->chkreceber->isChecked());
    EXPECT_TRUE(j->chkpordata->isChecked());
    EXPECT_TRUE(j->cboinicioret->isEnabled());
    EXPECT_TRUE(j->optconcluidosret->isChecked());
    EXPECT_EQ(j->txtnome->text(), QStringLiteral(" Ana "));
    j = m.estatisticas();
    // The report's email-receber was stored as "0", yet this box stays checked because the
    // statistics panel reads email-receber2, which has no stored value.
    EXPECT_TRUE(j->chkreceberest->isChecked());
    EXPECT_FALSE(j->chkbancarioest->isChecked());
    EXPECT_FALSE(j->chkpordatasest->isChecked());
    // Unlike the check boxes, the name has one key for both panels, so the value seeded once
    // appears here too.
    EXPECT_EQ(j->txtnome2->text(), QStringLiteral(" Ana "));

    // Changed but not sent: nothing is stored, the next opening shows the stored values.
    teste::digitar(j->txtnome2, QStringLiteral("Bia"));
    j->txtservidor2->setText(QStringLiteral("outro.exemplo"));
    // Unloading and then processing events gets rid of the edited window. Without both steps the
    // next opening could show the edited fields instead of reloading the stored ones.
    ctx.janelas.descarregar(j);
    teste::processar();
    EXPECT_EQ(m.opcao(QStringLiteral("email-nome")), QStringLiteral(" Ana "));
    // The server was never stored, so the key still reads as absent and the reopened window falls
    // back to its default.
    EXPECT_EQ(m.opcao(QStringLiteral("email-servidor")), QStringLiteral("<nada>"));
    j = m.estatisticas();
    EXPECT_EQ(j->txtnome2->text(), QStringLiteral(" Ana "));
    EXPECT_EQ(j->txtservidor2->text(), QStringLiteral("smtp.exemplo.com.br"));
}

TEST_F(JanelaEmail, TipoGuardadoComparadoExatamente)
{
    for (const QString &valor : {QStringLiteral("todos"), QStringLiteral("PENDENTES"), QStringLiteral("Concluídos"),
                                 QStringLiteral("")}) {
        m.amb.config.gravar(QStringLiteral("Configurações"), QStringLiteral("email-tiporet"), valor);
        frmviaemail *j = m.relatorio();
        j->optpendentesret->setChecked(true);
        j = m.relatorio();
        EXPECT_TRUE(j->optpendentesret->isChecked()) << valor.toStdString();  // the selection stays
        ctx.janelas.descarregar(j);
        teste::processar();
        j = m.relatorio();
        EXPECT_TRUE(j->opttodosret->isChecked()) << valor.toStdString();  // a fresh window's own
        ctx.janelas.descarregar(j);
        teste::processar();
    }
}

TEST_F(JanelaEmail, AvisoCoresDoFocoELogin)
{
    frmviaemail *j = m.relatorio();
    j->cmdaviso->click();
    // An assertion rather than an expectation, since the lines below index the first message.
    ASSERT_EQ(m.amb.interacao.vistas().size(), 1);
    EXPECT_EQ(m.amb.interacao.vistas()[0].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(m.amb.interacao.vistas()[0].icone, Icone::Informacao);
    EXPECT_TRUE(m.amb.interacao.vistas()[0].texto.startsWith(
        QStringLiteral("É recomendável enviar pequenas quantidade de dados por e-mail")));

    // Focus events reach only the active window, so it is activated before the fields take focus,
    // and events are processed before a colour is read.
    j->activateWindow();
    for (QLineEdit *t : {j->txtnome, j->txtemail, j->txtservidor}) {
        t->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(t->palette().color(QPalette::Base), CamposRegistro::corFoco()) << t->objectName().toStdString();
    }
    // Moving focus away from the server field, the last one visited, shows that losing focus
    // restores white.
    j->txtnome->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(j->txtservidor->palette().color(QPalette::Base), QColor(Qt::white));

    // The login window opens from either panel, filled from the stored login; the mail window
    // keeps what it shows.
    m.amb.config.gravar(QStringLiteral("Configurações"), QStringLiteral("email-login"), QStringLiteral("ana@x"));
    m.amb.chaveiro->entradas[QStringLiteral("email-senha")] = QStringLiteral("s3gr3do");
    j->txtnome->setText(QStringLiteral("digitado"));
    // The report panel is the one showing throughout. click() needs a button to be enabled, not
    // visible, so the second button can be pressed as well.
    for (QPushButton *b : {j->cmdlogin1, j->cmdlogin2}) {
        b->click();
        auto *l = ctx.achar<frmconfloginemail>();
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->isVisible());
        EXPECT_EQ(l->windowTitle(), QStringLiteral("Configuração de dados de login - email"));
        EXPECT_EQ(l->txtnome->text(), QStringLiteral("ana@x"));
        EXPECT_EQ(l->txtsenha->text(), QStringLiteral("s3gr3do"));
        EXPECT_EQ(l->txtsenha->echoMode(), QLineEdit::Password);
        EXPECT_EQ(l->cmdsalvar->text(), QStringLiteral("Salvar dados"));
        // The login window is removed before the next pass, so the second button has to open one
        // of its own rather than be credited with the first.
        ctx.janelas.descarregar(l);
        teste::processar();
    }
    EXPECT_EQ(ctx.achar<frmviaemail>(), j);
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(j->txtnome->text(), QStringLiteral("digitado"));
    // Still only the notice from the start of the test: opening and closing the login window
    // reported nothing.
    EXPECT_TRUE(m.amb.interacao.vistas().size() == 1);
}

struct LoginEmail : JanelaEmail
{
    // Opens the login window through the report's button and fetches it from the context. The
    // result is null if no such window is registered.
    frmconfloginemail *abrir()
    {
        m.relatorio()->cmdlogin1->click();
        return ctx.achar<frmconfloginemail>();
    }
};

TEST_F(LoginEmail, SalvarGuardaASenhaSoNoChaveiro)
{
    frmconfloginemail *l = abrir();
    teste::digitar(l->txtnome, QStringLiteral("ana@exemplo"));
    teste::digitar(l->txtsenha, QStringLiteral("segredo-9"));
    l->cmdsalvar->click();
    // Saving closes the window, and its removal is complete only after pending events run, so the
    // lookup comes afterwards.
    teste::processar();
    EXPECT_EQ(ctx.achar<frmconfloginemail>(), nullptr);
    EXPECT_EQ(m.amb.chaveiro->entradas[QStringLiteral("email-senha")], QStringLiteral("segredo-9"));
    EXPECT_EQ(m.opcao(QStringLiteral("email-login")), QStringLiteral("ana@exemplo"));
    EXPECT_EQ(m.opcao(QStringLiteral("email-senha")), QStringLiteral("<nada>"));
    // Searching the whole file also catches the password stored under some other key, which the
    // key lookup above would miss.
    EXPECT_FALSE(m.arquivoConfig().contains("segredo-9"));
    EXPECT_TRUE(m.amb.interacao.vistas().isEmpty());
    // Shown again masked.
    l = abrir();
    EXPECT_EQ(l->txtsenha->text(), QStringLiteral("segredo-9"));
    EXPECT_EQ(l->txtsenha->echoMode(), QLineEdit::Password);
}

TEST_F(LoginEmail, SenhaAntigaEmClaroELidaERemovidaAoSalvar)
{
    // Seeds a password in the configuration while the keyring has none, so the window can only
    // have taken it from there.
    m.amb.config.gravar(QStringLiteral("Configurações"), QStringLiteral("email-senha"), QStringLiteral("antiga-1"));
    frmconfloginemail *l = abrir();
    EXPECT_EQ(l->txtsenha->text(), QStringLiteral("antiga-1"));
    // Saved without typing anything: the loaded value alone moves to the keyring, and the clear
    // copy disappears from the configuration.
    l->cmdsalvar->click();
    EXPECT_EQ(m.amb.chaveiro->entradas[QStringLiteral("email-senha")], QStringLiteral("antiga-1"));
    EXPECT_EQ(m.opcao(QStringLiteral("email-senha")), QStringLiteral("<nada>"));
    EXPECT_FALSE(m.arquivoConfig().contains("antiga-1"));
}

TEST_F(LoginEmail, SemChaveiroNadaEGuardadoEAJanelaFica)
{
    // Switched off before opening, so both loading and saving meet an unavailable keyring.
    m.amb.chaveiro->disponivel = false;
    frmconfloginemail *l = abrir();
    EXPECT_EQ(l->txtsenha->text(), QString());
    teste::digitar(l->txtnome, QStringLiteral("ana"));
    teste::digitar(l->txtsenha, QStringLiteral("segredo-9"));
    l->cmdsalvar->click();
    teste::processar();
    ASSERT_EQ(m.amb.interacao.vistas().size(), 1);
    const auto &v = m.amb.interacao.vistas()[0];
    EXPECT_EQ(v.texto, QStringLiteral("Não foi possível guardar a senha: nenhum chaveiro do sistema está disponível."));
    EXPECT_EQ(v.titulo, QStringLiteral("Erro"));
    EXPECT_FALSE(v.texto.contains(QStringLiteral("segredo")));
    EXPECT_EQ(ctx.achar<frmconfloginemail>(), l);
    EXPECT_TRUE(l->isVisible());
    // The login name is held back too. A failed password write stops the whole save, so no
    // half-stored pair remains.
    EXPECT_EQ(m.opcao(QStringLiteral("email-login")), QStringLiteral("<nada>"));
    EXPECT_EQ(m.opcao(QStringLiteral("email-senha")), QStringLiteral("<nada>"));
    EXPECT_FALSE(m.arquivoConfig().contains("segredo-9"));
    // Checked with empty() because indexing a missing key would insert an entry.
    EXPECT_TRUE(m.amb.chaveiro->entradas.empty());
}

// The real keyring without a session bus to reach a keyring service: unavailable, never a
// file in clear.
TEST(ChaveiroSistemaTeste, SemBarramentoDeSessaoNadaEGuardado)
{
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing. The isNull test at the end relies on this to restore the exact earlier state for
    // later tests.
    const QByteArray antes = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Set before the keyring object exists, so it has no chance to reach the real session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/finvora-bus");
    teste::Ambiente amb;
    ChaveiroSistema chaveiro;
    EXPECT_EQ(chaveiro.gravar(QStringLiteral("email-senha-teste"), QStringLiteral("segredo-9")),
              Chaveiro::Estado::Indisponivel);
    EXPECT_EQ(chaveiro.ler(QStringLiteral("email-senha-teste")).estado, Chaveiro::Estado::Indisponivel);
    if (antes.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", antes);
}

} // namespace
