#pragma once
#include <QWidget>

#include "accounts/extrato.h"
#include "foundation/c_relatorios.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace finvora {

struct Contexto;
class EscritorTexto;
class Impressora;
class ListaView;
class modimpressao;
class Progresso;

/// The statement of one account over a period: its concluded expenses and income with a total
/// for each, saved as an HTML file and printed.
class frmextrato final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmextrato)
public:
    explicit frmextrato(Contexto &ctx, QWidget *parent = nullptr);
    ~frmextrato() override;

    /// Shows one statement in place of whatever the window held, on the "Estatísticas" tab.
    void mostrarExtrato(const Extrato &extrato);
    const Extrato &extrato() const { return m_extrato; }

    QTabWidget *XTab1;
    ListaView *lstpagar;
    ListaView *lstreceber;
    QLabel *lbldespesa;
    QLabel *lblreceita;
    QLabel *lblfiltro;
    QPushButton *cmdImprimir;
    QPushButton *cmdhtml;
    QPushButton *cmdsair;
    QProgressBar *barraprogresso;

private:
    void escreverHTML(EscritorTexto &saida, const QString &arquivo);
    void imprimirSecao(Impressora &Printer, modimpressao &mod, Progresso &progresso, Lado lado, double limite);
    void cmdhtml_Click();
    void cmdImprimir_Click();
    void cmdsair_Click();

    Contexto &m_ctx;
    Extrato m_extrato;
    c_relatorios m_relatorios;
};

} // namespace finvora
