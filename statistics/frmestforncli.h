#pragma once
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace finvora {

struct Contexto;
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

    ListaView *lstcliente;
    ListaView *lstfornecedor;
    ListaView *lstplanos;
    QLabel *lblgeral;
    QProgressBar *barraprogresso;
    QPushButton *cmdsair;

private:
    void cmdsair_Click();

    Contexto &m_ctx;
};

} // namespace finvora
