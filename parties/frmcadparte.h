#pragma once
#include <QDialog>
#include <QPixmap>
#include <functional>

#include "core/lado.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace finvora {

struct Contexto;
struct Parte;
struct PerfilParte;
class CampoData;
class CamposRegistro;

/// The record dialog of one party, client or supplier: adds a party or rewrites one, as the
/// caption its opener gives `cmdok` says, then refreshes the windows of its side that show
/// parties and closes. `frmcadcli` and `frmcadforn` are this dialog for each side.
class DialogoParte : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogoParte)
public:
    ~DialogoParte() override;

    /// Inserts a new row from the boxes (run by `cmdok` in add mode).
    void adicionar();
    /// Rewrites the row whose key is in `lblcodigo` (run by `cmdok` in any other mode).
    void editar();
    /// Adds to the place lists every value stored in the table, after emptying them.
    Q_INVOKABLE void carregar();

    /// Empties every box, the picture and both hidden labels; the person option is selected.
    void limpar();
    /// Fills every box from a stored row, as the list window's edit command does.
    void preencher(const Parte &p);
    /// The party as the boxes hold it, in the stored forms.
    Parte parteDosCampos() const;
    /// Shows the picture in the file, or the placeholder when the file cannot be read as one.
    /// True when the picture was loaded.
    bool mostrarFoto(const QString &caminho);
    /// Whether `img1` shows a party's picture (not the placeholder).
    bool temFoto() const { return m_temFoto; }

    /// The click of `cmdok`: the name check, then the mode's save.
    void cmdok_Click();
    /// The picture picker (click of `img1`).
    void img1_Click();

    Lado lado() const { return m_lado; }
    const PerfilParte &perfil() const;

    /// What else runs after a stored save, with the other windows' refresh: like a refresh
    /// step, its failure never turns the save into a failed one.
    std::function<void()> depoisDeGravar;

    QTabWidget *XTab1;
    QLabel *img1;
    QPushButton *cmdok;
    QPushButton *cmdsair;
    QLabel *lblcodigo;
    QLabel *lbllocal;
    QLineEdit *txtnome;
    CampoData *cbonascimento;
    QRadioButton *optcpf;
    QRadioButton *optcnpj;
    QLineEdit *txtcpf;
    QLineEdit *txtinsc;
    QPlainTextEdit *txtadicionais;
    QComboBox *txtpais;
    QComboBox *txtestado;
    QComboBox *txtcidade;
    QComboBox *txtbairro;
    QLineEdit *txtendereco;
    QLineEdit *txttel;
    QLineEdit *txttel2;
    QLineEdit *txtcel;
    QLineEdit *txtemail;
    QLineEdit *txtsite;

protected:
    DialogoParte(Contexto &ctx, Lado lado, QWidget *parent);
    bool eventFilter(QObject *alvo, QEvent *evento) override;
    void reject() override;
    void closeEvent(QCloseEvent *evento) override;

private:
    /// The save of either mode: `escrita` on the program's connection; a failure is shown and
    /// the dialog stays open. After the commit, the refresh and the close.
    void gravar(const std::function<void(Parte &)> &escrita);
    /// Reloads the list window and the entry dialogs of this side that are shown.
    void atualizarJanelas(const QString &nome);
    void descarregar();

    Contexto &m_ctx;
    const Lado m_lado;
    CamposRegistro *m_campos;
    bool m_temFoto = false;
    // The birth date as stored and as shown when the boxes were filled: left untouched, the
    // stored text is written back, also when the field could not show it.
    QString m_nascimentoGravado;
    QString m_nascimentoMostrado;
};

/// The client record dialog.
class frmcadcli final : public DialogoParte
{
    Q_OBJECT
public:
    explicit frmcadcli(Contexto &ctx, QWidget *parent = nullptr) : DialogoParte(ctx, Lado::Receber, parent) {}
};

/// The supplier record dialog.
class frmcadforn final : public DialogoParte
{
    Q_OBJECT
public:
    explicit frmcadforn(Contexto &ctx, QWidget *parent = nullptr) : DialogoParte(ctx, Lado::Pagar, parent) {}
};

/// The record dialog of a side, loaded when needed and made visible.
DialogoParte *mostrarDialogoParte(Contexto &ctx, Lado lado);
/// The loaded record dialog of a side, or null.
DialogoParte *dialogoParte(Contexto &ctx, Lado lado);

} // namespace finvora
