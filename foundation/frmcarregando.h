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
/// unloads it at the end. The window may be closed meanwhile; then updates stop.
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
    /// From now on the window paints while the loop runs, but the user's clicks and keys wait
    /// until the loop ends: for a write that nothing else may touch half-way.
    void semEntradaDoUsuario() { m_semEntrada = true; }
    /// Unloads the window now (the destructor does it otherwise).
    void concluir();
    frmcarregando *janela() const;

private:
    Contexto &m_ctx;
    Cronometro m_relogio;
    int m_valor = 0;
    int m_maximo = 0;
    bool m_concluido = false;
    bool m_semEntrada = false;
};

/// Keeps a handler from running inside itself when the user clicks again while it yields:
/// a call made meanwhile is either dropped or run once after the current one.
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
