#pragma once
#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace finvora {

struct Contexto;
class CampoData;
class CamposRegistro;

/// The appointment dialog: stores a new appointment or rewrites the date, time, place and
/// description of the one the list chose. Not modal, kept above the other windows; its mode is
/// the confirm button's caption, and an edit acts on the key the list handed over.
class frmcadcompromisso final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmcadcompromisso)
public:
    explicit frmcadcompromisso(Contexto &ctx, QWidget *parent = nullptr);
    ~frmcadcompromisso() override;

    /// Stores a new appointment from the boxes.
    void adicionar();
    /// Rewrites the appointment of the key handed over; exactly one row, never its title.
    void editar();
    /// Alt+I confirms, Alt+C cancels; any other code does nothing.
    void atalhos(int tecla);

    /// The captions the opener gives: the window's and the confirm button's. The button's "&"
    /// makes no shortcut of its own: the dialog's keys are only those of `atalhos`.
    void definirLegendas(const QString &titulo, const QString &confirmar);
    /// The appointment an edit rewrites; none in add mode.
    void definirChave(std::optional<qint64> codigo) { m_codigo = codigo; }
    std::optional<qint64> chave() const { return m_codigo; }

    CampoData *cbodata;
    QLineEdit *txthora;
    QLineEdit *txttitulo;
    QLineEdit *txtlocal;
    QPlainTextEdit *txtdescricao;
    QPushButton *cmdok;
    QPushButton *cmdsair;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void cmdok_Click();
    void cmdsair_Click();
    /// Saves through `gravar`; on a failure the dialog shows `operacao`'s message and stays open.
    void salvar(const QString &operacao, const std::function<void()> &gravar);

    Contexto &m_ctx;
    CamposRegistro *m_campos;
    std::optional<qint64> m_codigo;
};

} // namespace finvora
