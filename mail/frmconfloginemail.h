#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace finvora {

struct Contexto;

/// The login of the mail server: user name and password. Modeless, kept on top.
class frmconfloginemail final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmconfloginemail)
public:
    explicit frmconfloginemail(Contexto &ctx, QWidget *parent = nullptr);

    QLineEdit *txtnome;
    QLineEdit *txtsenha;
    QPushButton *cmdsalvar;

private:
    void cmdsalvar_Click();
    Contexto &m_ctx;
};

/// The small window shown while a mail goes out. Kept on top.
class frmenviando final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmenviando)
public:
    explicit frmenviando(Contexto &ctx, QWidget *parent = nullptr);

    QLabel *lbltexto;
};

} // namespace finvora
