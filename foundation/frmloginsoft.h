#pragma once
#include <QList>
#include <QPointer>

#include "foundation/janelalogin.h"

namespace finvora {

/// The lock window: while it shows, every other window of the program is hidden; the same
/// check as the start-up login brings them back.
class frmloginsoft final : public JanelaLogin
{
    Q_OBJECT
public:
    explicit frmloginsoft(Contexto &ctx, QWidget *parent = nullptr);
    QLabel *Label5;

    /// Whether the program is locked (the window shows and holds the hidden windows).
    bool bloqueado() const { return isVisible(); }

protected:
    void cmdcancelar_Click() override;
    void semUsuarios() override;
    void aceito() override;
    void showEvent(QShowEvent *evento) override;

private:
    void esconderOutras();
    void restaurarOutras();
    QList<QPointer<QWidget>> m_escondidas;
};

/// "Bloquear software": hides every window of the program and shows the lock window.
void BloquearSoftware(Contexto &ctx);

} // namespace finvora
