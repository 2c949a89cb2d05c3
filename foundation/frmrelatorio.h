#pragma once
#include <QWidget>

#include "foundation/c_relatorios.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace finvora {

class EscritorTexto;
class ListaView;
struct Contexto;

/// The generic report window: a report generator fills one of its four lists and its three
/// labels, and the user saves the report as TXT or HTML or prints it.
class frmrelatorio final : public QWidget
{
    Q_OBJECT
public:
    enum class Lista { Pagar, Receber, Clientes, Fornecedores };

    explicit frmrelatorio(Contexto &ctx, QWidget *parent = nullptr);
    ~frmrelatorio() override;

    /// What a generator calls before adding its rows: the caption goes back to "Relatório", the
    /// three labels are emptied, this list is emptied and shown and the other three are hidden,
    /// so the window shows, exports and prints only this report. A generator sets its own
    /// caption and labels afterwards.
    ListaView *iniciarLista(Lista qual);
    /// The window's own caption, "Relatório", in place of one an earlier report left.
    void legendaPadrao();
    ListaView *lista(Lista qual) const;
    /// The report's list: the first visible list in the order lstpagar, lstreceber, lstclientes,
    /// lstfornecedores; null when none is visible.
    ListaView *listaAtiva() const;

    /// Fits columns 0 to `ultimaColuna` of the list to the larger of caption and contents.
    void ajustarlistview(ListaView *lista, double ultimaColuna);
    /// Fits every column of the report's list; nothing when no list is visible.
    void ajusteinicial();
    /// Lays the window out for its current size.
    void AjustarTela();

    /// The frames with the table of the report's list, as the export buttons write them.
    void escreverTXT(EscritorTexto &saida, const QString &arquivo);
    void escreverHTML(EscritorTexto &saida, const QString &arquivo);
    /// The title of both frames: the caption and lbltipo, in capitals.
    QString tituloExportacao() const;

    /// This window's list exporter.
    c_relatorios &objrelatorios() { return m_relatorios; }

    ListaView *lstpagar;
    ListaView *lstreceber;
    ListaView *lstclientes;
    ListaView *lstfornecedores;
    QLabel *lbltipo;
    QLabel *lblsubtitulo;
    QLabel *lblgeral;
    QProgressBar *barraprogresso;
    QPushButton *cmdImprimir;
    QPushButton *cmdtxt;
    QPushButton *cmdhtml;
    QStatusBar *SpitFireXpSB1;

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    void cmdImprimir_Click();
    void cmdtxt_Click();
    void cmdhtml_Click();
    /// Prints the report's list.
    void imprimir();

    Contexto &m_ctx;
    c_relatorios m_relatorios;
};

} // namespace finvora
