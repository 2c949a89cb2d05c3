#pragma once
#include <QDialog>
#include <QStringList>
#include <functional>

#include "core/lado.h"
#include "core/lancamento.h"
#include "platform/interacao.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace finvora {

struct Contexto;
class CampoData;
class Conexao;
class CamposRegistro;

/// What the add and the edit entry dialogs share: their fields, the loaders of their lists,
/// the checks before a save, the stored forms of the row and the "+" buttons.
class DialogoLancamento : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogoLancamento)
public:
    ~DialogoLancamento() override;

    // The loaders other windows call after adding an account, a party or a centre (also by
    // name, through the meta-object system).
    Q_INVOKABLE void carregarbanco();
    Q_INVOKABLE void carregarfornecedor();
    Q_INVOKABLE void carregarcliente();
    Q_INVOKABLE void planopagar();
    Q_INVOKABLE void planoreceber();
    /// The Alt shortcuts: the key code of the letter pressed with Alt alone.
    virtual void atalhos(int codigoTecla) = 0;

    Lado lado() const { return m_lado; }

    QComboBox *cboorigem;
    QLineEdit *txtdocumento;
    CampoData *txtdata;
    QComboBox *txtdescricao;
    QLabel *lblcliforn;
    QComboBox *cbotipo;
    QComboBox *cbomoeda;
    QLineEdit *txtvalor;
    CampoData *txtvencimento;
    QPlainTextEdit *txtinfo;
    QComboBox *cboestatus;
    QPushButton *cmdinserir;
    QPushButton *cmdcancelar;
    QPushButton *cmdbancoinc;
    QPushButton *cmddescinc;
    QPushButton *cmdforncliinc;
    QLineEdit *TXTPAGO;
    QLineEdit *txtrestante;

protected:
    /// The add dialog puts each loader's first row into its combo; the edit dialog leaves it empty.
    enum class Modo { Adicionar, Editar };
    DialogoLancamento(Contexto &ctx, Modo modo, QWidget *parent);

    /// Sets the side and the insert button's text (its mnemonic stays the dialog's own shortcut).
    void definirLado(Lado lado, const QString &textoBotao);
    /// Blank required fields, then amounts that are no amounts and dates that are no dates:
    /// shows the message and says false.
    bool camposConferidos();
    /// The row as the fields hold it, in the stored forms; an empty account becomes "-" first.
    Lancamento lancamentoDosCampos();
    /// Fills every field from a stored row.
    void preencher(const Lancamento &l);
    /// "Restante": value minus paid, when both are amounts; otherwise it keeps its text.
    void recalcularRestante();
    /// A message of the dialog's own: the dialog leaves the top while it is shown.
    Resposta avisar(const QString &texto, const QString &titulo, Icone icone);
    /// "Ocorreu o seguinte erro ao tentar cadastrar os dados: " and the description.
    void erroAoCadastrar(const QString &descricao);
    /// A save: the checks of camposConferidos, then `escrita` with the row as the fields hold it,
    /// on the program's connection. A failing write (ErroBD) shows erroAoCadastrar; false then.
    bool gravarCampos(const std::function<void(Conexao &conexao, Lado lado, const Lancamento &l)> &escrita);
    /// Refreshes the main window after a stored row; a failure here never reaches the user,
    /// since the row is already stored.
    void atualizarPrincipal(bool selecionarAba, bool listas, bool filtros);
    /// Whether setting ExibirPrincipal is exactly "1".
    bool exibePrincipal() const;

    virtual void cmdcancelar_Click() = 0;
    void reject() override;  // Escape cancels, as the cancel button does
    /// Unloads the dialog through the registry, so that the next opener makes a new one.
    void descarregar();
    /// The dialog's own close step; runs once, however the dialog is unloaded.
    virtual void aoDescarregar() {}
    void closeEvent(QCloseEvent *evento) override;

    Contexto &m_ctx;
    QGridLayout *m_grade;
    CamposRegistro *m_campos;

private:
    void carregarCombo(QComboBox *combo, const QString &sql, const QString &coluna, bool compartilhado);
    void cmdbancoinc_Click();
    void cmddescinc_Click();
    void cmdforncliinc_Click();

    const Modo m_modo;
    Lado m_lado = Lado::Pagar;
    bool m_descarregado = false;
};

/// The tool tips of the fields every entry dialog has: account, document, description, party,
/// currency and value.
void dicasDoLancamento(QComboBox *cboorigem, QLineEdit *txtdocumento, QComboBox *txtdescricao, QComboBox *cbotipo,
                       QComboBox *cbomoeda, QLineEdit *txtvalor);

/// Sets a combo's text; a choice combo also selects the matching item when it has one.
void definirTextoCombo(QComboBox *combo, const QString &texto);

} // namespace finvora
