/*
 * Locks the program behind a login window. Showing it hides the other visible top-level windows
 * and remembers them in m_escondidas; an accepted login brings them back, while cancelling ends
 * the program.
 */
#include "foundation/frmloginsoft.h"

#include <QApplication>
#include <QShowEvent>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/frmlogin.h"
#include "foundation/janelaprincipal.h"
#include "foundation/modfuncbasicas.h"

namespace finvora {

void BloquearSoftware(Contexto &ctx)
{
    ctx.mostrar<frmloginsoft>();
}

frmloginsoft::frmloginsoft(Contexto &ctx, QWidget *parent)
    : JanelaLogin(ctx, QStringLiteral("Software Bloqueado"),
                  QStringLiteral("> Este software foi bloqueado para libera-lô basta entrar com seu nome de "
                                 "usuário e senha."),
                  QStringLiteral("Desbloquear"), parent)
{
    setObjectName(QStringLiteral("frmloginsoft"));
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->hide();
    // The load: later showings use the connection as the program left it.
    ConectarBD(m_ctx);
}

void frmloginsoft::showEvent(QShowEvent *evento)
{
    JanelaLogin::showEvent(evento);
    // Spontaneous show events come from the window system, such as a restore after minimising, and
    // are not a new lock.
    if (!evento->spontaneous())
        esconderOutras();
}

void frmloginsoft::esconderOutras()
{
    // While locked no window of the program stays usable.
    const QList<QWidget *> janelas = QApplication::topLevelWidgets();
    for (QWidget *w : janelas) {
        // Windows already hidden are not recorded, so unlocking does not bring them up.
        if (w == this || !w->isVisible())
            continue;
        m_escondidas.append(w);
        w->hide();
    }
}

void frmloginsoft::restaurarOutras()
{
    // Taking the list out empties the member for the next lock. A QPointer turns null when its
    // window is destroyed meanwhile.
    const QList<QPointer<QWidget>> escondidas = std::exchange(m_escondidas, {});
    for (const QPointer<QWidget> &w : escondidas)
        if (w)
            w->show();
    QWidget *principal = m_ctx.servicos.principal ? m_ctx.servicos.principal->janela() : m_ctx.janelas.principal();
    if (principal) {
        if (!principal->isVisible())
            Janelas::exibir(principal);
    } else if (escondidas.isEmpty()) {
        abrirJanelaPrincipal(m_ctx, false);
    }
}

void frmloginsoft::cmdcancelar_Click()
{
    if (auto *login = m_ctx.achar<frmlogin>()) {
        // Closing frmlogin already unloads the other windows and ends the program.
        m_ctx.janelas.descarregar(login);
        return;
    }
    if (m_ctx.janelas.descarregarTodas())
        encerrarPrograma(m_ctx);
}

void frmloginsoft::semUsuarios()
{
    restaurarOutras();
    m_ctx.janelas.descarregar(this);
}

void frmloginsoft::aceito()
{
    // The others return before this one hides. It is hidden, not unloaded, so the boxes are
    // cleared for the next lock.
    restaurarOutras();
    hide();
    if (m_ctx.estado->conexao)
        m_ctx.estado->conexao->Close();
    txtusuario->clear();
    txtsenha->clear();
    txtusuario->setFocus();
}

} // namespace finvora
