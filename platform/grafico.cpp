/*
 * Draws a small bar chart over Qt Charts and keeps its value axis in step with the bars. A caller
 * picks a row, then sets that row's value or label; the row stays current until another is picked.
 * Labels live in a list that also fixes the number of rows, while values live in the bar set, and
 * the two must keep the same length. Each change of a value or of the axis kind works out the
 * gridlines again from the highest bar. The same scene serves the screen and any other painter,
 * such as a page.
 */
#include "platform/grafico.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

#include "core/dinheiro.h"

namespace finvora {

namespace {
const QStringList &rotulosProjeto()
{
    static const QStringList r{QStringLiteral("Total"), QStringLiteral("Pendentes"), QStringLiteral("Concluídos")};
    return r;
}
} // namespace

Grafico::Grafico(QWidget *parent) : QWidget(parent)
{
    // The chart has no parent here; the view built below takes ownership of it.
    m_grafico = new QChart;
    m_grafico->legend()->hide();
    m_grafico->setAnimationOptions(QChart::NoAnimation);
    auto *serie = new QBarSeries(m_grafico);
    m_valores = new QBarSet(QStringLiteral("Total"));
    serie->append(m_valores);
    serie->setLabelsVisible(true);
    m_grafico->addSeries(serie);
    m_eixoRotulos = new QBarCategoryAxis(m_grafico);
    // Labels of our own at each gridline: the axis's printf labels rounded 1.25 to "1".
    m_eixoValores = new QCategoryAxis(m_grafico);
    m_eixoValores->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_grafico->addAxis(m_eixoRotulos, Qt::AlignBottom);
    m_grafico->addAxis(m_eixoValores, Qt::AlignLeft);
    // A series can be attached only to axes its chart already holds, so both axes and the series
    // are added first.
    serie->attachAxis(m_eixoRotulos);
    serie->attachAxis(m_eixoValores);

    m_vista = new QChartView(m_grafico, this);
    m_vista->setRenderHint(QPainter::Antialiasing);
    m_rodape = new QLabel(QStringLiteral("Ovimax - Gráfico simples     "), this);
    m_rodape->setAlignment(Qt::AlignRight);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(m_vista, 1);
    v->addWidget(m_rodape);
    definirTitulo(QStringLiteral("GRÁFICO DE CONTAS APAGAR"));
    // Comes last because it fills the bar set and both axes, which must exist by then. The title
    // is not part of what it restores.
    restaurarProjeto();
}

Grafico::~Grafico() = default;

void Grafico::restaurarProjeto()
{
    m_rotulos = rotulosProjeto();
    m_eixoRotulos->setCategories(m_rotulos);
    if (m_valores->count() > 0)
        m_valores->remove(0, m_valores->count());
    // One zero for each label, so that row n always has a value at index n - 1 for `definirValor`
    // to replace.
    for (int i = 0; i < m_rotulos.size(); ++i)
        m_valores->append(0.0);
    m_linha = 1;
    m_eixo = Eixo::Quantidade;
    ajustarEixo();
}

void Grafico::definirTitulo(const QString &titulo)
{
    m_grafico->setTitle(titulo);
}

QString Grafico::titulo() const
{
    return m_grafico->title();
}

QString Grafico::rodape() const
{
    return m_rodape->text();
}

int Grafico::linhas() const
{
    return int(m_rotulos.size());
}

void Grafico::definirLinha(int linha)
{
    // A row outside the chart leaves the previous one current, so `m_linha` stays a valid index
    // and the setters below need no check of their own.
    if (linha >= 1 && linha <= linhas())
        m_linha = linha;
}

void Grafico::definirValor(const QString &texto)
{
    bool ok = false;
    // QString reads numbers in the C locale whatever the user's: "1.5" gives 1.5, while "1,5" is
    // not a number and gives 0.
    const double v = texto.trimmed().toDouble(&ok);
    m_valores->replace(m_linha - 1, ok ? v : 0.0);
    ajustarEixo();
}

void Grafico::definirRotulo(const QString &texto)
{
    m_rotulos[m_linha - 1] = texto;
    m_eixoRotulos->setCategories(m_rotulos);
}

double Grafico::valor(int linha) const
{
    return linha >= 1 && linha <= linhas() ? m_valores->at(linha - 1) : 0.0;
}

QString Grafico::rotulo(int linha) const
{
    return linha >= 1 && linha <= linhas() ? m_rotulos[linha - 1] : QString();
}

void Grafico::definirEixo(Eixo eixo)
{
    m_eixo = eixo;
    ajustarEixo();
}

// Takes a fifth of the height as the raw step and raises it to the next 1, 2, 5 or 10 times a
// power of ten. For money with a maximum of 1000, the height is 1100, the raw step 220 and the
// step 500, which gives 0, 500, 1000 and 1500.
QList<double> Grafico::marcasPara(double maximo, Eixo eixo)
{
    // Room above the highest bar for its value label.
    const double alto = maximo > 0 ? maximo * 1.1 : 1.0;
    const double bruto = alto / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(bruto)));
    // Holds when 1, 2 and 5 are all too small: a count of 3 has a raw step of 0.66 and a magnitude
    // of 0.1, so the step becomes 1.
    double passo = 10 * magnitude;
    for (double m : {1.0, 2.0, 5.0})
        if (m * magnitude >= bruto) {
            passo = m * magnitude;
            break;
        }
    // Counts have no fractions: a maximum of 2 gives a step of 0.5, raised here to 1.
    if (eixo == Eixo::Quantidade)
        passo = std::max(1.0, std::round(passo));
    // The small subtraction keeps a rounding error in the division from adding a gridline when the
    // height is an exact number of steps.
    const int n = int(std::ceil(alto / passo - 1e-9));
    QList<double> marcas;
    // At least two marks come out, as `ajustarEixo` needs the second to measure the step.
    for (int i = 0; i <= std::max(1, n); ++i)
        marcas << i * passo;
    return marcas;
}

QList<std::pair<double, QString>> Grafico::marcas() const
{
    QList<std::pair<double, QString>> r;
    for (const QString &rotulo : m_eixoValores->categoriesLabels())
        r << std::pair<double, QString>(m_eixoValores->endValue(rotulo), rotulo.trimmed());
    return r;
}

void Grafico::ajustarEixo()
{
    // Starting from 0 means a chart without positive values still gets an axis; for counts it
    // shows 0 and 1.
    double maximo = 0;
    for (int i = 0; i < m_valores->count(); ++i)
        maximo = std::max(maximo, m_valores->at(i));
    const QList<double> marcas = marcasPara(maximo, m_eixo);
    const auto rotulo = [this](double v) {
        return m_eixo == Eixo::Dinheiro ? Dinheiro::deBruto(qint64(std::llround(v)) * Dinheiro::Escala).formatarMoeda()
                                        : QString::number(qint64(std::llround(v)));
    };
    // The old categories must go first, since the axis accepts a new one only if it ends above the
    // last. The loop walks a copy of the labels, so removing while looping is sound.
    for (const QString &r : m_eixoValores->categoriesLabels())
        m_eixoValores->remove(r);
    // The axis names each gridline by the category that ends there; the first line, at zero,
    // ends a category that starts a hair below it, out of the range shown.
    m_eixoValores->setStartValue(marcas.constFirst() - (marcas[1] - marcas[0]) * 1e-6);
    m_eixoValores->append(rotulo(marcas.constFirst()), marcas.constFirst());
    for (qsizetype i = 1; i < marcas.size(); ++i)
        m_eixoValores->append(rotulo(marcas[i]), marcas[i]);
    // The range ends at the last gridline and not at the highest bar, which leaves the room that
    // `marcasPara` added for the value label.
    m_eixoValores->setRange(marcas.constFirst(), marcas.constLast());
}

void Grafico::desenhar(QPainter &pintor, const QRectF &alvo) const
{
    // The footnote takes a strip at the bottom; the chart scene fills the rest.
    const double alturaRodape = alvo.height() * 0.05;
    // With a target 1000 high, the chart gets 950 and the footnote 50, written 30 pixels tall.
    const QRectF areaGrafico(alvo.left(), alvo.top(), alvo.width(), alvo.height() - alturaRodape);
    // The view is stretched to the area given, so its proportions on a page may differ from those
    // on screen.
    m_vista->render(&pintor, areaGrafico, m_vista->viewport()->rect(), Qt::IgnoreAspectRatio);
    QFont fonte = m_rodape->font();
    // QFont refuses a pixel size of 0 or less, which a very low target would otherwise give.
    fonte.setPixelSize(std::max(1, int(alturaRodape * 0.6)));
    pintor.setFont(fonte);
    pintor.setPen(Qt::black);
    pintor.drawText(QRectF(alvo.left(), areaGrafico.bottom(), alvo.width(), alturaRodape),
                    Qt::AlignRight | Qt::AlignVCenter, m_rodape->text());
}

} // namespace finvora
