#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace finvora {

struct Contexto;
class CamposRegistro;

/// Adds a cash box or bank account: its name, opening balance and notes.
class frmbanco final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmbanco)
public:
    explicit frmbanco(Contexto &ctx, QWidget *parent = nullptr);

    /// Alt shortcuts: C cancels, I saves.
    void atalhos(int codigoTecla);

    QLabel *lblnome, *lblvalor, *lblinfo;
    QLineEdit *txtnome;
    QLineEdit *txtvalor;
    QLineEdit *txtinfo;
    QPushButton *cmdinserir;
    QPushButton *cmdcancelar;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void Form_Load();
    void cmdinserir_Click();
    void cmdcancelar_Click();
    void atualizarDialogosDeLancamento(const QString &nome);

    Contexto &m_ctx;
    CamposRegistro *m_campos;
};

} // namespace finvora
