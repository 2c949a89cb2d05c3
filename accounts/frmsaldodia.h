#pragma once
#include <QWidget>

class QLabel;
class QPushButton;

namespace finvora {

struct Contexto;
class CampoData;

/// Asks for the day up to which the account balances are shown.
class frmsaldodia final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmsaldodia)
public:
    explicit frmsaldodia(Contexto &ctx, QWidget *parent = nullptr);

    QLabel *lbldata1;
    CampoData *cbodata1;
    QPushButton *cmdvisualizar;

private:
    void cmdvisualizar_Click();
    Contexto &m_ctx;
};

} // namespace finvora
