#pragma once
#include <QWidget>

class QLabel;
class QTabWidget;

namespace finvora {

struct Contexto;
class ListaView;

/// Tells the user at start-up which payables and receivables fall due today.
class frmalerta final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmalerta)
public:
    explicit frmalerta(Contexto &ctx, QWidget *parent = nullptr);
    ~frmalerta() override;

    /// Lists the entries of both tables due today and shows the window, or unloads it when
    /// nothing falls due. A query that fails is reported and the window unloaded.
    void VerificarVencimentos();

    QLabel *Label1;
    QTabWidget *XTab1;
    ListaView *lstpagar;
    ListaView *lstreceber;

private:
    Contexto &m_ctx;
};

} // namespace finvora
