#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace finvora {

struct Contexto;

/// The user name and password boxes of the login, lock and user windows: Enter moves to the
/// next control; the focused box is light yellow, the other white, both white when focus leaves.
class RealceCaixas final : public QObject
{
    Q_OBJECT
public:
    RealceCaixas(QWidget *janela, QLineEdit *usuario, QLineEdit *senha);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QLineEdit *m_usuario;
    QLineEdit *m_senha;
};

/// Makes a box show "#" for every character typed.
void caixaDeSenha(QLineEdit *caixa);

/// What the start-up login and the lock window share: their boxes and buttons, the keys and
/// focus colours of the boxes, and the check with its messages.
class JanelaLogin : public QWidget
{
    Q_OBJECT
public:
    JanelaLogin(Contexto &ctx, const QString &titulo, const QString &explicacao, const QString &textoEntrar,
                QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLineEdit *txtusuario;
    QLabel *Label4;
    QLineEdit *txtsenha;
    QPushButton *cmdentrar;
    QPushButton *cmdcancelar;
    QLabel *Image1;
    QFrame *Line1;

protected:
    /// Runs the check; calls semUsuarios() or aceito() when the user may go in.
    void cmdentrar_Click();
    virtual void cmdcancelar_Click() = 0;
    /// The user table is empty: the program opens so that a first user can be created.
    virtual void semUsuarios() = 0;
    virtual void aceito() = 0;

    Contexto &m_ctx;
};

} // namespace finvora
