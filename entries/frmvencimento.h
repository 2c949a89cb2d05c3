#pragma once
#include <QWidget>

#include "core/lado.h"

class QLabel;
class QTabWidget;

namespace finvora {

struct Contexto;
class ListaView;

/// The payables or the receivables due this month, and on a second tab those due today.
class frmvencimento final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmvencimento)
public:
    explicit frmvencimento(Contexto &ctx, QWidget *parent = nullptr);
    ~frmvencimento() override;

    /// Headings for the side, then both lists refilled from its table (what vencmespagar and
    /// vencmesreceber do). A query that fails is reported and leaves the lists empty.
    void carregar(Lado lado);

    QTabWidget *XTab1;
    QLabel *lblmes;
    ListaView *lstmes;
    QLabel *lbldia;
    ListaView *lstdia;

private:
    Contexto &m_ctx;
};

} // namespace finvora
