#include "platform/pausa.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace finvora {

namespace {

int g_pausas = 0;  // yields (and waits) of the work now running, innermost loop only
int g_lacos = 0;   // nested loops the user works in, opened by code that still runs below them
std::vector<QPointer<QWidget>> g_pendentes;  // windows to close once the work has ended
bool g_armado = false;
std::function<void()> g_gancho;

void cumprirPendentes();

// Closes put off are carried out from the event loop once nothing of the work runs: not inside
// a yield, and not inside a loop opened by code that goes on after it returns.
void armar()
{
    if (g_pausas > 0 || g_lacos > 0 || g_pendentes.empty() || g_armado)
        return;
    g_armado = true;
    QTimer::singleShot(0, qApp, &cumprirPendentes);
}

void cumprirPendentes()
{
    g_armado = false;
    if (g_pausas > 0 || g_lacos > 0)
        return;  // armed again when they end
    const std::vector<QPointer<QWidget>> janelas = std::move(g_pendentes);
    g_pendentes.clear();
    for (const QPointer<QWidget> &j : janelas)
        if (!j.isNull())
            j->close();
}

bool adiavel(const QWidget *w)
{
    if (!w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
        return false;  // they close themselves and hold no work
    default:
        return true;
    }
}

/// Sees every close the application delivers; inside a yield it holds it back.
class FiltroFechamento final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Close && g_pausas > 0 && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            if (adiavel(w)) {
                Pausa::fecharAoFim(w);
                e->ignore();
                return true;
            }
        }
        return false;
    }
};

void instalarFiltro()
{
    static QPointer<FiltroFechamento> filtro;
    if (filtro.isNull() && qApp) {
        filtro = new FiltroFechamento(qApp);
        qApp->installEventFilter(filtro);
    }
}

} // namespace

Pausa::Trecho::Trecho()
{
    instalarFiltro();
    ++g_pausas;
}

Pausa::Trecho::~Trecho()
{
    --g_pausas;
    armar();
}

Pausa::LacoAninhado::LacoAninhado() : m_pausas(g_pausas)
{
    g_pausas = 0;
    ++g_lacos;
}

Pausa::LacoAninhado::~LacoAninhado()
{
    --g_lacos;
    g_pausas = m_pausas;
    armar();
}

void Pausa::ceder()
{
    Trecho trecho;
    if (g_gancho)
        g_gancho();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool Pausa::emCurso() { return g_pausas > 0; }

void Pausa::fecharAoFim(QWidget *janela)
{
    if (!janela)
        return;
    if (g_pausas == 0) {
        janela->close();
        return;
    }
    for (const QPointer<QWidget> &p : g_pendentes)
        if (p.data() == janela)
            return;
    g_pendentes.emplace_back(janela);
}

bool Pausa::fechamentoPedido(const QWidget *janela)
{
    for (const QPointer<QWidget> &p : g_pendentes)
        if (janela && p.data() == janela)
            return true;
    return false;
}

void Pausa::definirGancho(std::function<void()> gancho) { g_gancho = std::move(gancho); }

} // namespace finvora
