#pragma once
#include <QString>
#include <QWidget>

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

/// The cash flow over a period of due dates: the payables, the receivables or both, with the
/// period, totals and count lines and the statistics texts. Only the cash-flow generators fill
/// it; the kind it holds is read from its caption.
class frmfluxo final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmfluxo)
public:
    enum class Tipo { Pagar, Receber, Geral };

    explicit frmfluxo(Contexto &ctx, QWidget *parent = nullptr);
    ~frmfluxo() override;

    /// The kind, from the upper-cased caption; any caption but the two single kinds is combined.
    Tipo tipo() const;
    static Tipo tipoDoTitulo(const QString &titulo);
    /// The text of the statistics message: txtinfo, lblest and lblest2 on three lines.
    QString textoInformacoes() const;

    QLabel *lbldata;
    QTabWidget *XTab;
    ListaView *lstpagar;
    ListaView *lstreceber;
    QProgressBar *barraprogresso;
    QLabel *lblest;
    QPushButton *cmdImprimir;
    QPushButton *cmdhtml;
    QPushButton *cmdInfo;
    QLabel *lblest2;
    QLabel *txtinfo;    // hidden holder of the plain statistics text
    QLabel *txtinfop2;  // hidden holder of the statistics as HTML markup
    QLabel *SpitFireXpSB1;

    c_relatorios &relatorios() { return m_relatorios; }

    /// Save the window as an HTML page, one method per kind.
    void HTMLpagar();
    void HTMLreceber();
    void HTMLgeral();
    /// The page of a kind, as the three methods write it.
    void escreverHTML(EscritorTexto &saida, const QString &arquivo, Tipo tipo);

    /// The list report of the payables or the receivables.
    void ImprimirP();
    void ImprimirR();
    /// Both lists entry by entry on the printer object, inside the cash-flow page frame.
    void ImprimirG(Impressora &p, modimpressao &mod, Progresso &progresso);
    /// Fits columns 0 to `ultima` of a list to their headers and contents.
    void ajustarlistview(ListaView *lista, int ultima);

    /// The lowest position (twips) at which the printout still starts an entry on the page.
    int limitepagina = 0;

private:
    void cmdInfo_Click();
    void cmdhtml_Click();
    void cmdImprimir_Click();
    void imprimirLista(ListaView *lista);
    void imprimirEntradas(Impressora &p, modimpressao &mod, Progresso &progresso, ListaView *lista,
                          const QString &sufixo, bool novaPagina);

    Contexto &m_ctx;
    c_relatorios m_relatorios;
    Progresso *m_progresso = nullptr;  // while a list report is being prepared
};

} // namespace finvora
