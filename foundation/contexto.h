#pragma once
#include <memory>

#include "foundation/estadoprograma.h"
#include "platform/chaveiro.h"
#include "platform/configuracoes.h"
#include "platform/impressora.h"
#include "platform/interacao.h"
#include "platform/janelas.h"
#include "platform/relogio.h"
#include "platform/shell.h"
#include "foundation/servicos.h"

namespace finvora {

/// What every window and procedure works with: the settings store, the user-facing seams, the
/// clock and the form registry. The program builds one from the real parts; tests from scripted ones.
struct Contexto
{
    Configuracoes &config;
    Interacao &interacao;
    Shell &shell;
    Relogio &relogio;
    Janelas &janelas;
    /// Commands of the other subsystems by name, and the way back to the main window.
    Servicos servicos{};
    /// The shared connection, recordsets and program-wide variables.
    std::shared_ptr<EstadoPrograma> estado = std::make_shared<EstadoPrograma>();

    /// The loaded window of type T, created (with this context) when it is not loaded.
    template <class T> T *janela() { return janelas.obter<T>([this] { return new T(*this); }); }
    /// Loads the window when needed and makes it visible.
    template <class T> T *mostrar()
    {
        T *j = janela<T>();
        Janelas::exibir(j);
        return j;
    }
    /// The loaded window of type T, or null.
    template <class T> T *achar() const { return janelas.achar<T>(); }

    /// The system keyring (the mail password). Without one set, nothing is ever kept.
    std::shared_ptr<Chaveiro> chaveiro = std::make_shared<ChaveiroAusente>();

    /// Where printouts go: the default printer; tests send them to a recorder or a PDF file.
    DestinoImpressao impressao{};
};

} // namespace finvora
