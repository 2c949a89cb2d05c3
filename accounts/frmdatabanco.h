#pragma once
#include <QWidget>

class QLabel;
class QPushButton;

namespace finvora {

struct Contexto;
class CampoData;

/// Asks for the first and the last day of the period whose account balances are shown.
class frmdatabanco final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmdatabanco)
public:
    explicit frmdatabanco(Contexto &ctx, QWidget *parent = nullptr);

    QLabel *lbldata1, *lbldata2;
    CampoData *cbodata1;
    CampoData *cbodata2;
    QPushButton *cmdvisualizar;

private:
    void cmdvisualizar_Click();
    Contexto &m_ctx;
};

} // namespace finvora
