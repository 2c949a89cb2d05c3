#pragma once
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace finvora {

struct Contexto;
class CampoData;

/// Sets up an account statement: the account and the first and last day of the period.
class frmconfextrato final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmconfextrato)
public:
    explicit frmconfextrato(Contexto &ctx, QWidget *parent = nullptr);

    QComboBox *cboorigem;
    CampoData *cbodata1;
    CampoData *cbodata2;
    QCheckBox *chkdestino;
    QPushButton *cmdvisualizar;

private:
    void carregarContas();
    void cmdvisualizar_Click();

    Contexto &m_ctx;
};

} // namespace finvora
