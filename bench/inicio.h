#pragma once
#include <QString>
#include <memory>

#include "foundation/contexto.h"

namespace finvora::inicio {

/// Sets a generated book up as a new user starts it: no login at start, no tip of the day.
void prepararLivro(const QString &pasta, Configuracoes &config);

/// One start of the program on the book of FINVORA_DIR, as app/main.cpp starts it: a registry
/// and a context of its own, the login window's load, then events until the main window is idle.
class Partida
{
public:
    Partida(Configuracoes &config, Interacao &interacao, Shell &shell, Relogio &relogio);
    ~Partida();  // unloads every window
    /// Runs the start; returns the rows of the payables list.
    int iniciar();
    Contexto &ctx() { return *m_ctx; }

private:
    std::unique_ptr<Janelas> m_janelas;
    std::unique_ptr<Contexto> m_ctx;
};

/// Peak and current resident size of this process, in MiB.
double picoResidenteMiB();
double residenteMiB();

} // namespace finvora::inicio
