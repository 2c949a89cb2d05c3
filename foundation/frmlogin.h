#pragma once
#include "foundation/janelalogin.h"

class QCloseEvent;

namespace finvora {

/// The first window of the program: opens the database and asks for a user name and password
/// when the data file says the login is required. Unloading it ends the program.
class frmlogin final : public JanelaLogin
{
    Q_OBJECT
public:
    explicit frmlogin(Contexto &ctx, QWidget *parent = nullptr);
    /// The window's load: connects, then either opens the main window or shows itself.
    void Form_Load();

protected:
    void cmdcancelar_Click() override;
    void semUsuarios() override;
    void aceito() override;
    void closeEvent(QCloseEvent *evento) override;
};

/// Shows the main window through the hook the main window's module sets (nothing while unset).
void abrirJanelaPrincipal(Contexto &ctx, bool carregarDados);

/// Ends the program (the hook of the program-wide state, or the application's quit).
void encerrarPrograma(Contexto &ctx);

} // namespace finvora
