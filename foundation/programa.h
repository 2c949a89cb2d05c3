#pragma once
#include <memory>

#include "foundation/contexto.h"

class QApplication;

namespace finvora {

/// Sets the Brazilian locale for every text and loads Qt's own pt_BR translations, so that
/// standard buttons read "Sim", "Não", "Cancelar".
void configurarLocale(QApplication &app);

/// The running program: the real settings store, dialogs, shell and clock, and the registry.
class Programa
{
public:
    Programa();
    ~Programa();
    Contexto &contexto() { return *m_ctx; }
    /// Opens the first window.
    void iniciar();

private:
    ConfiguracoesQSettings m_config;
    InteracaoQt m_interacao;
    ShellQt m_shell;
    RelogioSistema m_relogio;
    Janelas m_janelas;
    std::unique_ptr<Contexto> m_ctx;
};

} // namespace finvora
