/*
 * Builds two small windows used around the sending of a mail. The login window loads the stored
 * user name and password and saves both with its button. The waiting window has no logic of its
 * own: frmviaemail sets its title and text, shows it, and unloads it when the result arrives.
 */
#include "mail/frmconfloginemail.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/modfuncbasicas.h"
#include "mail/opcoesemail.h"
#include "mail/senhaemail.h"

namespace finvora {

using construcao::rotulo;

frmconfloginemail::frmconfloginemail(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmconfloginemail"));
    setWindowTitle(QStringLiteral("Configuração de dados de login - email"));

    txtnome = construcao::novo<QLineEdit>(this, "txtnome");
    txtsenha = construcao::novo<QLineEdit>(this, "txtsenha");
    txtsenha->setEchoMode(QLineEdit::Password);
    cmdsalvar = construcao::botao(this, "cmdsalvar", QStringLiteral("Salvar dados"));

    auto *g = new QGridLayout(this);
    g->addWidget(rotulo(this, QStringLiteral("Nome de usuário:"), txtnome, "lblnome"), 0, 0);
    g->addWidget(txtnome, 0, 1);
    g->addWidget(rotulo(this, QStringLiteral("Senha:"), txtsenha, "lblsenha"), 1, 0);
    g->addWidget(txtsenha, 1, 1);
    g->addWidget(cmdsalvar, 2, 0, 1, 2);
    connect(cmdsalvar, &QPushButton::clicked, this, &frmconfloginemail::cmdsalvar_Click);

    txtnome->setText(opcoes::EmailLogin.ler(ctx.config));
    // Only the text is taken here; a missing keyring is reported when the user saves, not on
    // opening.
    txtsenha->setText(lerSenhaEmail(ctx).senha);
    SempreNoTopo(ctx, QStringLiteral("ativo"), this);
}

// Saves the password first and the user name after it. If the keyring refuses, the method returns
// before the name is stored and the window stays open, so a new name is not paired with the old
// password.
void frmconfloginemail::cmdsalvar_Click()
{
    // The password goes to the system keyring or nowhere: never into the settings file.
    if (!gravarSenhaEmail(m_ctx, txtsenha->text())) {
        m_ctx.interacao.mensagem(
            QStringLiteral("Não foi possível guardar a senha: nenhum chaveiro do sistema está disponível."),
            QStringLiteral("Erro"), Botoes::Ok, Icone::Critico);
        return;
    }
    opcoes::EmailLogin.gravar(m_ctx.config, txtnome->text());
    m_ctx.janelas.descarregar(this);
}

frmenviando::frmenviando(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmenviando"));
    setWindowTitle(QStringLiteral("Enviando ..."));
    lbltexto = construcao::novo<QLabel>(this, "lbltexto");
    // A default text, which `frmviaemail::enviar` replaces before it shows the window.
    lbltexto->setText(QStringLiteral("Por favor, aguarde enquanto seu e-mail é enviado para a nossa central de "
                                     "atendimento ao usuário."));
    lbltexto->setFont(QFont(QStringLiteral("Verdana")));
    // Without wrapping, the long sentence would stay on one line and stretch the window.
    lbltexto->setWordWrap(true);
    auto *v = new QVBoxLayout(this);
    v->addWidget(lbltexto);
    SempreNoTopo(ctx, QStringLiteral("ativo"), this);
}

} // namespace finvora
