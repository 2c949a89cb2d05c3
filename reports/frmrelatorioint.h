#pragma once
#include <QWidget>

#include "foundation/c_relatorios.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;

namespace finvora {

class EscritorTexto;
class ListaView;
struct Contexto;

/// The integrated report: payables, receivables and bank rows in one list, the filters of each
/// section and the totals, saved as TXT or HTML or printed.
class frmrelatorioint final : public QWidget
{
    Q_OBJECT
public:
    explicit frmrelatorioint(Contexto &ctx, QWidget *parent = nullptr);
    ~frmrelatorioint() override;

    /// Empties the list and the four text boxes, so the window shows only the next report.
    void limpar();
    /// Appends text to a box (the boxes keep CR LF between their lines).
    static void acrescentar(QPlainTextEdit *caixa, const QString &texto);
    /// A box's text with CR LF between its lines.
    static QString textoCaixa(const QPlainTextEdit *caixa);

    void escreverTXT(EscritorTexto &saida, const QString &arquivo);
    void escreverHTML(EscritorTexto &saida, const QString &arquivo);
    c_relatorios &objrelatorios() { return m_relatorios; }

    QPushButton *cmdImprimir;
    QPushButton *cmdtxt;
    QPushButton *cmdhtml;
    QLabel *lbltipo;
    QTabWidget *XTab1;
    ListaView *lstrelatorio;
    QPlainTextEdit *txtpagar;
    QPlainTextEdit *txtreceber;
    QPlainTextEdit *txtbancario;
    QPlainTextEdit *txtfinanceiro;
    QProgressBar *barraprogresso;
    QStatusBar *SpitFireXpSB1;

private:
    void cmdtxt_Click();
    void cmdhtml_Click();
    void cmdImprimir_Click();
    QString titulo() const;

    Contexto &m_ctx;
    c_relatorios m_relatorios;
};

} // namespace finvora
