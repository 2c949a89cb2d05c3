#pragma once
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

#include "centres/perfilcentro.h"
#include "core/lado.h"
#include "foundation/c_relatorios.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace finvora {

struct Contexto;
class EscritorTexto;
class ListaView;

/// The window where the user keeps the centres of one side: the register tab adds, renames and
/// removes them, the "Resumo" tab sums each centre's entries. `frmcentrocusto` and
/// `frmcentrolucro` are this window told their side.
class JanelaCentro : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JanelaCentro)
public:
    ~JanelaCentro() override;

    Lado lado() const { return m_lado; }
    /// Reloads the register list (carregarpagar / carregarreceber); its first row is selected.
    void carregar();
    /// Recomputes the summary of tab 1 from the database.
    void resumo();

    /// The summary frames, as the export buttons write them.
    void escreverTXT(EscritorTexto &saida, const QString &arquivo);
    void escreverHTML(EscritorTexto &saida, const QString &arquivo);

    QTabWidget *XTab;
    QLabel *Label1;
    QLineEdit *txtnome;
    QPushButton *cmdcad;
    QLabel *Label2;
    ListaView *lstcentro;  // lstcentrocusto | lstcentrolucro
    QPushButton *cmdeditar;
    QPushButton *cmdremover;
    ListaView *lstplanos;
    QLabel *lblgeral;
    QProgressBar *barraprogresso;
    QPushButton *cmdImprimir;
    QPushButton *cmdtxt;
    QPushButton *cmdhtml;

protected:
    JanelaCentro(Contexto &ctx, Lado lado, QWidget *parent);
    void closeEvent(QCloseEvent *evento) override;

private:
    void Form_Load();
    void cmdcad_Click();
    void cmdeditar_Click();
    void cmdremover_Click();
    void XTab_Switch(int aba);
    void cmdtxt_Click();
    void cmdhtml_Click();
    void cmdImprimir_Click();
    void Form_Unload();

    /// The selected row's name, or the first row's when none is selected; empty for no row.
    QString nomeSelecionado() const;
    /// The entry dialogs (frmadicionar, frmeditar) of this side that are shown.
    QList<QWidget *> dialogosDoLado() const;
    /// Notes a rename for the shown entry dialogs whose centre it was; the close gives them the
    /// new name.
    void seguirRenomeacao(const QString &antigo, const QString &novo);

    Contexto &m_ctx;
    const Lado m_lado;
    const PerfilCentro &m_perfil;
    c_relatorios m_relatorios;
    // The entry dialogs whose centre was renamed here, with its newest name. A dialog leaves the
    // list when its centre box changes: it no longer shows the renamed centre.
    std::vector<std::pair<QPointer<QWidget>, QString>> m_renomeados;
    bool m_descarregado = false;
};

} // namespace finvora
