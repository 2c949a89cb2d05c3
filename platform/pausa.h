#pragma once
#include <functional>

class QWidget;

namespace finvora {

/// What the program does while its own work yields to the message loop: the mechanism behind
/// the rule written at `Progresso` (foundation/frmcarregando.h). Inside a yield the windows
/// paint and timers run, but the user's clicks and keys stay in the window system's queue until
/// the work has ended, and a window closed meanwhile (its title bar, the system, the form
/// registry) is closed once the work has ended instead of under it.
class Pausa final
{
public:
    /// One yield of the work to the message loop, under the rule.
    static void ceder();
    /// True while code runs from inside a yield (or a wait) of the work.
    static bool emCurso();
    /// Closes a window: at once, or, asked from inside a yield, once the work has ended.
    static void fecharAoFim(QWidget *janela);
    /// True when a close of `janela` waits for the end of the work: work that may stop early
    /// ends its walk there.
    static bool fechamentoPedido(const QWidget *janela);

    /// Marks a wait of the work on something outside (an event loop that waits for an answer):
    /// it counts as one long yield.
    class Trecho
    {
    public:
        Trecho();
        ~Trecho();
        Trecho(const Trecho &) = delete;
        Trecho &operator=(const Trecho &) = delete;
    };

    /// Marks a nested message loop the user works in (a message box, a file or print dialog, a
    /// print preview): the user acts on its window as usual, and closes put off by a yield wait
    /// until it has returned, since the code that opened it still runs below it.
    class LacoAninhado
    {
    public:
        LacoAninhado();
        ~LacoAninhado();
        LacoAninhado(const LacoAninhado &) = delete;
        LacoAninhado &operator=(const LacoAninhado &) = delete;

    private:
        int m_pausas;
    };

    /// For tests: called at the start of every yield, inside it (a test does there what a user
    /// does while the program works). Empty to remove.
    static void definirGancho(std::function<void()> gancho);
};

} // namespace finvora
