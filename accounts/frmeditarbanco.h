#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace finvora {

struct Contexto;
class CamposRegistro;

/// Changes an account's current balance and notes; its name and opening balance are shown only.
class frmeditarbanco final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmeditarbanco)
public:
    explicit frmeditarbanco(Contexto &ctx, QWidget *parent = nullptr);

    /// Fills the boxes for the account `bancoselecionado` with the shown balance `saldoselecionado`
    /// (from the program state); a failing read leaves the boxes as they are.
    void carregar();
    /// Alt shortcuts: C cancels, E saves.
    void atalhos(int codigoTecla);

    QLabel *lblnome, *lblvalorini, *lblvalor, *lblinfo;
    QLineEdit *txtnome;
    QLineEdit *txtvalorini;
    QLineEdit *txtvalor;
    QLineEdit *txtinfo;
    QPushButton *cmdinserir;
    QPushButton *cmdcancelar;

private:
    void Form_Load();
    void cmdinserir_Click();
    void cmdcancelar_Click();

    Contexto &m_ctx;
    CamposRegistro *m_campos;
};

} // namespace finvora
