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
class ListaView;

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

private:
    void cmdInfo_Click();

    Contexto &m_ctx;
    c_relatorios m_relatorios;
};

} // namespace finvora
