#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <optional>

class QFrame;

namespace finvora {

struct Contexto;

/// The users who may pass the login and the lock, and the switch that asks the login at start.
class frmgerenciarlogin final : public QWidget
{
    Q_OBJECT
public:
    explicit frmgerenciarlogin(Contexto &ctx, QWidget *parent = nullptr);

    QLabel *Label1;
    QListWidget *lstusuarios;
    QLabel *Label2;
    QLabel *Label3;
    QLineEdit *txtcodigo;
    QLabel *Label4;
    QLineEdit *txtusuario;
    QLabel *Label5;
    QLineEdit *txtsenha;
    QCheckBox *chkusuario;
    QPushButton *cmdadicionar;
    QPushButton *cdmatualizar;
    QPushButton *cdmremover;
    QPushButton *cmdcancelar;
    QFrame *Line1;
    QFrame *Line2;

private:
    void Form_Load();
    void lstusuarios_Click();
    void cmdadicionar_Click();
    void cdmatualizar_Click();
    void cdmremover_Click();
    void chkusuario_Click(bool marcado);
    void cmdcancelar_Click();

    /// Refills the list from the table; selects the user with that key when given.
    void carregarUsuarios(std::optional<qint64> selecionar = std::nullopt);
    /// The messages of add and update for empty boxes and refused characters; false to stop.
    bool caixasValidas();
    void erroGravacao(const class ErroBD &e, bool critico);
    /// ConectarBD, then the connection when it opened (else ConectarBD has told the user).
    std::shared_ptr<class Conexao> conectar();

    Contexto &m_ctx;
    std::optional<qint64> m_selecionado;  // `codigo` of the user shown in the boxes
};

} // namespace finvora
