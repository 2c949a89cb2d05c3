#pragma once
#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace finvora {

struct Contexto;

/// The settings window: report texts, list font and colours, start-up switches and the
/// database location. Every control stores its setting the moment it changes.
class frmconfigsoft final : public QWidget
{
    Q_OBJECT
public:
    explicit frmconfigsoft(Contexto &ctx, QWidget *parent = nullptr);
    ~frmconfigsoft() override;

    /// Fills `cboffonte` with the fonts of the system, in the order the system lists them.
    void pegarfontes();

    /// The colour of option i (0 to 11) of the three colour groups.
    static QColor corDaOpcao(int indice);

    QTabWidget *tabconfig;
    // "Conf Visual"
    QLineEdit *txtnome;
    QLineEdit *txtslogan;
    QComboBox *cboftamanho;
    QComboBox *cboffonte;
    std::array<QRadioButton *, 12> optcorfonte{};
    std::array<QRadioButton *, 12> optcorfundo1{};
    std::array<QRadioButton *, 12> optcorfundo2{};
    // "Conf Personlizada"
    QCheckBox *chkalertavenc;
    QRadioButton *optasc;
    QRadioButton *optdesc;
    QCheckBox *chkatualizar;
    QCheckBox *chkiniciar;
    QCheckBox *chkdica;
    // "Conf Avançada"
    QCheckBox *chkrede;
    QLineEdit *txtbd;
    QPushButton *cmdlocal;
    QPushButton *cmdsair;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void montar();
    void Form_Load();

    void txtnome_LostFocus();
    void txtslogan_LostFocus();
    void cboftamanho_LostFocus();
    void cboffonte_LostFocus();
    void optcorfonte_Click(int indice);
    void optcorfundo1_Click(int indice);
    void optcorfundo2_Click(int indice);
    void chkalertavenc_Click();
    void chkatualizar_Click();
    void chkdica_Click();
    void chkiniciar_Click();
    void optasc_Click();
    void optdesc_Click();
    void chkrede_Click();
    void cmdlocal_Click();
    void cmdsair_Click();

    /// Runs the lost-focus handler of the control that holds `w`, if it is one of the four.
    void gravarCampo(QWidget *w);
    /// Sets a box as the load does: a change of state runs its click handler.
    void marcarNaCarga(QCheckBox *caixa, bool marcado, void (frmconfigsoft::*handler)());
    /// Selects option i of a group as the load does; an index outside 0 to 11 changes nothing.
    void selecionarNaCarga(std::array<QRadioButton *, 12> &grupo, int indice,
                           void (frmconfigsoft::*handler)(int));
    void marcarMenu(const char *item, bool marcado);

    Contexto &m_ctx;
    QString m_ultimoArquivo;  // last file chosen with cmdlocal while the window is loaded
    QMetaObject::Connection m_foco;
};

} // namespace finvora
