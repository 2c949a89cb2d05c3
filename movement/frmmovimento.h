#pragma once
#include <QWidget>

#include "core/lado.h"
#include "foundation/c_relatorios.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace finvora {

class EscritorTexto;
class ListaView;
struct Contexto;

/// The movement window: the payables or receivables of the current day, month or year with
/// their totals, saved as TXT or HTML or printed.
class frmmovimento final : public QWidget
{
    Q_OBJECT
public:
    explicit frmmovimento(Contexto &ctx, QWidget *parent = nullptr);
    ~frmmovimento() override;

    ListaView *lista(Lado lado) const;
    /// Empties and shows the side's list and hides and empties the other, so the exports and the
    /// printout never take a list of an earlier report.
    ListaView *mostrarLista(Lado lado);
    /// The list the exports and the printout take: lstpagar when it is visible, else lstreceber.
    ListaView *listaVisivel() const;

    void escreverTXT(EscritorTexto &saida, const QString &arquivo);
    void escreverHTML(EscritorTexto &saida, const QString &arquivo);
    c_relatorios &objrelatorios() { return m_relatorios; }

    ListaView *lstpagar;
    ListaView *lstreceber;
    QLabel *lblpagarest;
    QLabel *lblsubtitulo;
    QProgressBar *barraprogresso;
    QPushButton *cmdImprimir;
    QPushButton *cmdtxt;
    QPushButton *cmdhtml;
    QPushButton *cmdsair;

private:
    void cmdtxt_Click();
    void cmdhtml_Click();
    void cmdImprimir_Click();

    Contexto &m_ctx;
    c_relatorios m_relatorios;
};

} // namespace finvora
