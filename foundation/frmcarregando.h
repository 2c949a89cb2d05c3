#pragma once
#include <QWidget>

#include "platform/cronometro.h"

class QFrame;
class QLabel;
class QProgressBar;

namespace finvora {

struct Contexto;

/// The progress window every long loop shows while it walks its rows.
class frmcarregando final : public QWidget
{
    Q_OBJECT
public:
    explicit frmcarregando(Contexto &ctx, QWidget *parent = nullptr);

    QLabel *lbltitulo;
    QLabel *lbltexto;
    QProgressBar *progressobarra;
    QLabel *Image1;
    QFrame *Line1;

    static QString tituloPadrao();
    static QString textoPadrao();
};

/// The caller's side of the progress window: shows it, sets the texts and the bar, moves the
/// bar at most every ~50 ms (a loop of 100,000 rows spends almost nothing in the window) and
/// unloads it at the end.
///
/// The program's one rule for long work and window lifetime. Work runs on the interface thread
/// and yields to the message loop only through `Progresso` (`definirMaximo`, `definir`) or
/// `Progresso::ceder()`; nothing in the program calls processEvents itself. While a window's
/// work runs:
/// - the windows paint, the progress window moves and timers run, but the user's clicks, keys
///   and menu choices wait in the window system's queue until the work has ended, so the user
///   can neither start that work again nor re-prepare the window it fills; a second click on
///   a button runs after the first run has ended, as a new run;
/// - a window closed meanwhile (its title bar, "Sair" or "Cancelar" once their click runs, the
///   main window, an unload through the form registry) is not destroyed under the work: the
///   close is kept and carried out once the work has ended, never lost;
/// - so nothing half-done is shown, exported, sent or written: the work ends whole, then the
///   user's next action runs.
/// The progress window has no button to stop the work; work that ends early when the window it
/// fills is closed (the cash flow) asks `Pausa::fechamentoPedido` at its yields. `Pausa`
/// (platform/pausa.h) carries the rule out; a wait on something outside (the keyring, a mail
/// going out) counts as one long yield (`Pausa::Trecho`).
class Progresso
{
public:
    explicit Progresso(Contexto &ctx, const QString &titulo = {}, const QString &texto = {});
    ~Progresso();
    Progresso(const Progresso &) = delete;
    Progresso &operator=(const Progresso &) = delete;

    /// Range 0..n (a maximum of 0 is refused by the bar and ignored); yields once so the window paints.
    void definirMaximo(int n);
    /// The bar at the row's position counted from 1.
    void definir(int posicao);
    void avancar() { definir(m_valor + 1); }
    /// Unloads the window now (the destructor does it otherwise).
    void concluir();
    frmcarregando *janela() const;

    /// One yield to the message loop under the rule above, for work that shows no bar.
    static void ceder();
    /// For tests: every `definir` yields, not only one every ~50 ms.
    static void cederSempre(bool sempre);

private:
    Contexto &m_ctx;
    Cronometro m_relogio;
    int m_valor = 0;
    int m_maximo = 0;
    bool m_concluido = false;
};

/// Keeps a handler from running inside itself when it is called again while it yields (the
/// user's clicks wait for the end of the work, but a handler may also be called by code run in
/// a yield): a call made meanwhile is either dropped or run once after the current one.
class ExecucaoUnica
{
public:
    enum class Modo { Ignorar, RepetirDepois };
    explicit ExecucaoUnica(Modo modo = Modo::Ignorar) : m_modo(modo) {}
    template <class F> void executar(F &&f)
    {
        if (m_rodando) {
            m_pendente = m_modo == Modo::RepetirDepois;
            return;
        }
        m_rodando = true;
        struct Fim { bool &r; ~Fim() { r = false; } } fim{m_rodando};
        do {
            m_pendente = false;
            f();
        } while (m_pendente);
    }
    bool rodando() const { return m_rodando; }

private:
    Modo m_modo;
    bool m_rodando = false;
    bool m_pendente = false;
};

} // namespace finvora
