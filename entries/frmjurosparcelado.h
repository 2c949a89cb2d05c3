#pragma once
#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace finvora {

struct Contexto;
class CampoData;
class CamposRegistro;
class ListaView;

/// Splits an amount with simple interest into instalments a fixed number of days apart and
/// lists them with their due dates and values; stores nothing.
class frmjurosparcelado final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmjurosparcelado)
public:
    explicit frmjurosparcelado(Contexto &ctx, QWidget *parent = nullptr);
    ~frmjurosparcelado() override;

    QLineEdit *txtvalor;
    QLineEdit *txtparcelas;
    QLineEdit *txtdias;
    QLineEdit *txtjurosmes;
    QRadioButton *optmes;
    QRadioButton *optfixo;
    CampoData *txtdata;
    QPushButton *cmdcalcular;
    ListaView *lstmeses;
    QLineEdit *txttotaljuros;
    QLineEdit *txtvalorjuros;

private:
    void cmdcalcular_Click();
    void dataInvalida();
    void erro(const QString &texto);

    Contexto &m_ctx;
    CamposRegistro *m_campos;
};

} // namespace finvora
