#pragma once
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace finvora {

struct Contexto;

/// The label-sheet models and the measurements of the one in use (millimetres).
namespace modEtiquetas {
struct Medidas
{
    double altura, largura, margemEsquerda, margemSuperior, margemInferior, colunas;
};
struct Modelo
{
    const char16_t *nome;
    Medidas medidas;
};
/// The five models, in the order the set-up window lists them.
const Modelo (&modelos())[5];
/// The model of that exact name, or null.
const Modelo *modelo(const QString &nome);
/// The width of a Letter sheet, in millimetres.
inline constexpr double LarguraFolha = 215.9;
} // namespace modEtiquetas

/// The label-sheet set-up: a sheet model, the label size, the sheet margins, the columns, the
/// position of the first label on a partly used sheet and the preview switch; its print button
/// checks the values, hands them to the label report and closes the window.
class frmConfEtiqueta final : public QWidget
{
    Q_OBJECT
public:
    explicit frmConfEtiqueta(Contexto &ctx, QWidget *parent = nullptr);
    ~frmConfEtiqueta() override;

    /// The query whose rows become labels.
    void carregarsql(const QString &sql);
    QString sql() const { return m_sql; }
    /// Applies the model of that exact name (another name keeps the measurements) and writes
    /// the measurements into the boxes.
    void carregarEtiquetas(const QString &modelo);
    /// The print button: the checks, then the label report; the window closes.
    void cmdImprimir_Click();

    /// The clean-up a box gets when it loses the focus.
    static QString limparMilimetros(const QString &texto);
    static QString limparInteiro(const QString &texto);

    QComboBox *cmbModelo;
    QLineEdit *txtAltura;
    QLineEdit *txtLargura;
    QLineEdit *txtMSup;
    QLineEdit *txtMInf;
    QLineEdit *txtMEsq;
    QLineEdit *txtColunas;
    QLineEdit *txtLinIni;
    QLineEdit *txtColIni;
    QCheckBox *chkVisualizar;
    QPushButton *cmdImprimir;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    Contexto &m_ctx;
    QString m_sql;
    modEtiquetas::Medidas m_medidas;
};

} // namespace finvora
