#pragma once
#include <QString>
#include <QWidget>
#include <utility>

class QBarCategoryAxis;
class QBarSet;
class QCategoryAxis;
class QChart;
class QChartView;
class QLabel;
class QPainter;
class QRectF;
class QValueAxis;

namespace finvora {

/// The bar chart of the chart window: a few rows, each one value and a label, a title and a
/// footnote. It is filled the way the program always filled its chart: make a row current
/// (counted from 1), then set that row's value from text or its label.
class Grafico final : public QWidget
{
    Q_OBJECT
public:
    explicit Grafico(QWidget *parent = nullptr);
    ~Grafico() override;

    /// Rows of the design: three, labelled "Total", "Pendentes", "Concluídos", values 0.
    void restaurarProjeto();

    void definirTitulo(const QString &titulo);
    QString titulo() const;
    QString rodape() const;

    int linhas() const;
    /// Makes a row (from 1) the current one; a row outside the chart is ignored.
    void definirLinha(int linha);
    int linha() const { return m_linha; }
    /// The current row's value from the text of a number (text that is not one gives 0).
    void definirValor(const QString &texto);
    /// The current row's label.
    void definirRotulo(const QString &texto);
    double valor(int linha) const;
    QString rotulo(int linha) const;

    /// Paints the chart, title and footnote included, into `alvo` of any painter (a page).
    void desenhar(QPainter &pintor, const QRectF &alvo) const;

    /// What the value axis counts: a number of entries (whole-number ticks) or money (round
    /// amounts, labelled in the money text "R$ 1.000,00").
    enum class Eixo { Quantidade, Dinheiro };
    void definirEixo(Eixo eixo);
    /// The value axis as drawn: each gridline's value and its label, from the bottom.
    QList<std::pair<double, QString>> marcas() const;
    /// Round ticks from 0 to above `maximo` (at most about five steps), each step a whole number
    /// for counts.
    static QList<double> marcasPara(double maximo, Eixo eixo);

private:
    void ajustarEixo();

    QChart *m_grafico;
    QChartView *m_vista;
    QBarSet *m_valores;
    QBarCategoryAxis *m_eixoRotulos;
    QCategoryAxis *m_eixoValores;
    Eixo m_eixo = Eixo::Quantidade;
    QLabel *m_rodape;
    QStringList m_rotulos;
    int m_linha = 1;
};

} // namespace finvora
