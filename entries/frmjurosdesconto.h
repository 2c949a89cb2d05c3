#pragma once
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace finvora {

struct Contexto;
class CamposRegistro;

/// Adds a percentage of an amount to it (interest) or takes it off (discount); stores nothing.
class frmjurosdesconto final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmjurosdesconto)
public:
    explicit frmjurosdesconto(Contexto &ctx, QWidget *parent = nullptr);
    ~frmjurosdesconto() override;

    QComboBox *cboorigem;
    QLineEdit *txttotal;
    QLabel *lbltipo;
    QLineEdit *txtporcentagem;
    QPushButton *cmdcalcular;
    QLabel *lblporcentagem;
    QLineEdit *txtresultado;
    QLabel *lblnovovalor;
    QLineEdit *txtnovovalor;

private:
    void cboorigem_Click();
    void cmdcalcular_Click();
    void muitoAltos();

    Contexto &m_ctx;
    CamposRegistro *m_campos;
};

} // namespace finvora
