#pragma once
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "core/lado.h"
#include "core/totaisestatus.h"
#include "foundation/c_relatorios.h"
#include "foundation/frmcarregando.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace finvora {

struct Contexto;
struct PerfilParte;
class EscritorTexto;
class ListaView;

/// The financial history of one party: a client's receivables or a supplier's payables, all,
/// pending or concluded, in date order with their count and sums; saved as TXT or HTML and
/// printed with the party's data and picture. `frmfincli` and `frmfinforn` are this window for
/// each side.
class HistoricoParte : public QWidget
{
    Q_OBJECT
public:
    ~HistoricoParte() override;

    /// Fills the name list (the keys in step); no name is chosen afterwards.
    Q_INVOKABLE void carregar();
    /// A name chosen in the list: that party's picture.
    void cbonome_Click();
    /// Lists the chosen party's entries under the status option.
    void cmdverificar_Click();
    void cmdtxt_Click();
    void cmdhtml_Click();
    void cmdImprimir_Click();

    /// The frames of the two files, as the exports write them.
    void escreverTXT(EscritorTexto &saida, const QString &arquivo);
    void escreverHTML(EscritorTexto &saida, const QString &arquivo);

    Lado lado() const { return m_lado; }
    /// Whether `img1` shows a picture.
    bool temFoto() const { return !m_foto.isNull(); }
    /// The list of the entries (`lstreceber` or `lstpagar`) and its totals label.
    ListaView *lista() const { return m_lista; }
    QLabel *totais() const { return m_totais; }

    QLabel *lblcliente;
    QComboBox *cbonome;
    QComboBox *cboid;
    QLabel *img1;
    QRadioButton *opttudo;
    QRadioButton *optpendente;
    QRadioButton *optconcluido;
    QPushButton *cmdverificar;
    QPushButton *cmdImprimir;
    QPushButton *cmdtxt;
    QPushButton *cmdhtml;
    QPushButton *cmdsair;
    QProgressBar *barraprogresso;

protected:
    HistoricoParte(Contexto &ctx, Lado lado, QWidget *parent);
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    /// The party of the last verification: what the outputs name and show.
    struct Verificada
    {
        QString nome;
        QString codigo;
        QPixmap foto;
    };
    void verificar();
    QString linhaParte(bool html) const;
    QString textoTotais(const TotaisEstatus &t) const;

    Contexto &m_ctx;
    const Lado m_lado;
    ListaView *m_lista;
    QLabel *m_totais;
    QPixmap m_foto;
    Verificada m_verificada;
    c_relatorios m_relatorios;
    ExecucaoUnica m_verificando;  // a click while the progress window paints is ignored
};

class frmfincli final : public HistoricoParte
{
    Q_OBJECT
public:
    explicit frmfincli(Contexto &ctx, QWidget *parent = nullptr) : HistoricoParte(ctx, Lado::Receber, parent) {}
    Q_INVOKABLE void carregarcli() { carregar(); }
};

class frmfinforn final : public HistoricoParte
{
    Q_OBJECT
public:
    explicit frmfinforn(Contexto &ctx, QWidget *parent = nullptr) : HistoricoParte(ctx, Lado::Pagar, parent) {}
    Q_INVOKABLE void carregarforn() { carregar(); }
};

/// Shows the history window of a side and fills its names, as every opener does.
HistoricoParte *abrirHistorico(Contexto &ctx, Lado lado);

} // namespace finvora
