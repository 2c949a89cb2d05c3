#pragma once
#include <QPointer>
#include <QWidget>

#include "core/lado.h"
#include "reports/geradorintegrado.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QLabel;

namespace finvora {

struct Contexto;
class CampoData;

/// Where the item picker takes its names from; each source has a fixed statement.
enum class FonteLista { Fornecedores, Clientes, Contas, CentrosCusto, CentrosLucro };

/// The filters of one section of the integrated report (suffix "p" payables, "r" receivables).
struct AbaGerador
{
    QCheckBox *chksecao, *chkdata;
    QRadioButton *optdata, *optvenc;
    CampoData *cbodata1, *cbodata2;
    QRadioButton *opttudo, *optconcluido, *optpendente;
    QCheckBox *chkparte, *chkorigem, *chkcentro;
    QListWidget *lstparte, *lstorigem, *lstcentro;
    QPushButton *cmdparte, *cmdlimpaparte, *cmdorigem, *cmdlimpaorigem, *cmdcentro, *cmdlimpacentro;

    FiltroSecao filtro() const;
};

/// The filter dialog of the integrated report.
class frmgeradorret final : public QWidget
{
    Q_OBJECT
public:
    explicit frmgeradorret(Contexto &ctx, QWidget *parent = nullptr);

    /// The list a picker key names ("fornecedor", "cliente", "origemp", "origemr", "custo",
    /// "lucro"); null for any other key.
    QListWidget *listaDaChave(const QString &chave) const;
    /// "Visualizar na tela": fills the integrated report window with the ticked sections and
    /// closes this dialog.
    void cmdnatela_Click();

    QTabWidget *XTab1;
    AbaGerador pagar, receber;
    QPushButton *cmdnatela;

private:
    void montarAba(QWidget *aba, AbaGerador &a, Lado lado);
    void adicionar(const QString &legenda, const QString &titulo, FonteLista fonte, const QString &chave);
    Contexto &m_ctx;
};

/// The modeless picker that adds names to a list of the integrated report's filter dialog:
/// several names at a time, each at most once per list.
class frmadicionarlista final : public QWidget
{
    Q_OBJECT
public:
    explicit frmadicionarlista(Contexto &ctx, QWidget *parent = nullptr);

    /// Offers the names of a source, in table order.
    void carregar(FonteLista fonte);
    /// The list of the dialog that receives the picked names.
    void modificar(frmgeradorret *dialogo, const QString &chave);
    /// Adds the selected names to the receiving list (nothing when the dialog is gone).
    void cmdadicionar_Click();

    QLabel *lbltitulo;
    QListWidget *lstitens;
    QPushButton *cmdadicionar;
    QPushButton *cmdfechar;

private:
    Contexto &m_ctx;
    QPointer<frmgeradorret> m_dialogo;
    QString m_chave;
};

} // namespace finvora
