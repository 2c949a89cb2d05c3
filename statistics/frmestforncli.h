#pragma once
#include <QWidget>

#include "foundation/c_relatorios.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace finvora {

struct Contexto;
class EscritorTexto;
class ListaView;

/// The statistics of every client, supplier or centre at once: one table of pending, other and
/// all entries per row and a totals line. A filler fills it and shows it.
class frmestforncli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmestforncli)
public:
    explicit frmestforncli(Contexto &ctx, QWidget *parent = nullptr);
    ~frmestforncli() override;

    /// What a filler calls before adding its rows: this list is emptied and shown, the other
    /// two hidden, so the window shows one report.
    ListaView *iniciarLista(ListaView *lista);
    /// The report: the first visible list in the order lstcliente, lstfornecedor, lstplanos.
    ListaView *listaAtiva() const;

    /// The frames with the report's table, as the export buttons write them.
    void escreverTXT(EscritorTexto &saida, const QString &arquivo);
    void escreverHTML(EscritorTexto &saida, const QString &arquivo);
    /// The printed title of the report: one per list.
    QString tituloImpressao() const;

    ListaView *lstcliente;
    ListaView *lstfornecedor;
    ListaView *lstplanos;
    QLabel *lblgeral;
    QProgressBar *barraprogresso;
    QPushButton *cmdImprimir;
    QPushButton *cmdtxt;
    QPushButton *cmdhtml;
    QPushButton *cmdsair;

private:
    void cmdImprimir_Click();
    void cmdtxt_Click();
    void cmdhtml_Click();
    void cmdsair_Click();

    Contexto &m_ctx;
    c_relatorios m_relatorios;
};

} // namespace finvora
