#pragma once
#include "platform/configuracoes.h"
#include "platform/interacao.h"
#include "platform/janelas.h"
#include "platform/relogio.h"
#include "platform/shell.h"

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
};

} // namespace finvora
