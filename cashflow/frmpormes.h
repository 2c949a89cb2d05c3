#pragma once
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTabBar;

namespace finvora {

struct Contexto;
class CamposRegistro;
class ListaView;

/// The payables or the receivables of one year, one month at a time, filed under the month of a
/// date column, with a totals line. The two windows differ only in that column and their texts.
class JanelaPorMes : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JanelaPorMes)
public:
    /// What sets one window apart from the other.
    struct Forma
    {
        const char *nomeClasse;
        QString tituloProjeto;  // design caption
        QString colunaData;     // "data" | "vencimento": a constant, safe in SQL text
        QString tituloPagar;    // caption before the year, payables
        QString tituloReceber;  // the same, receivables
    };

    ~JanelaPorMes() override;

    /// Selects "Janeiro" and loads January of the kept year.
    Q_INVOKABLE void carregarinicio();
    /// What every opener runs once the window is set up: the current year becomes the kept
    /// year, so the caption, the combo and the list name the same year; then January.
    void abrir();

    /// The year every month load uses.
    QString anoGuardado() const { return m_ano; }

    QTabBar *meses;
    ListaView *lstlista;
    QLabel *lblest;
    QComboBox *cboano;
    QPushButton *cmdverificar;
    QLabel *lbltipo;

protected:
    JanelaPorMes(Contexto &ctx, Forma forma, QWidget *parent);

private:
    bool pagar() const;
    void carregarMes(int mes);
    void cmdverificar_Click();
    void meses_Click(int indice);

    Contexto &m_ctx;
    const Forma m_forma;
    CamposRegistro *m_campos;
    QString m_ano;
};

/// The entries filed under the month of their entry date.
class frmpormes final : public JanelaPorMes
{
    Q_OBJECT
public:
    explicit frmpormes(Contexto &ctx, QWidget *parent = nullptr);
};

/// The entries filed under the month of their due date.
class frmvenpormes final : public JanelaPorMes
{
    Q_OBJECT
public:
    explicit frmvenpormes(Contexto &ctx, QWidget *parent = nullptr);
};

/// The totals line of a month ("N cadastros  -  Total de despesas: R$ …").
QString textoTotaisMes(bool pagar, qint64 quantidade, const QString &total, const QString &pago,
                       const QString &pendente);

/// Registers "frmpormes/pagar", "frmpormes/receber", "frmvenpormes/pagar" and
/// "frmvenpormes/receber" with the main window's services.
void registrarPorMes(Contexto &ctx);

} // namespace finvora
