#include "platform/grafico.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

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
    m_grafico = new QChart;
    m_grafico->legend()->hide();
    m_grafico->setAnimationOptions(QChart::NoAnimation);
    auto *serie = new QBarSeries(m_grafico);
    m_valores = new QBarSet(QStringLiteral("Total"));
    serie->append(m_valores);
    serie->setLabelsVisible(true);
    m_grafico->addSeries(serie);
    m_eixoRotulos = new QBarCategoryAxis(m_grafico);
    m_eixoValores = new QValueAxis(m_grafico);
    m_eixoValores->setLabelFormat(QStringLiteral("%.0f"));
    m_grafico->addAxis(m_eixoRotulos, Qt::AlignBottom);
    m_grafico->addAxis(m_eixoValores, Qt::AlignLeft);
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
    restaurarProjeto();
}

Grafico::~Grafico() = default;

void Grafico::restaurarProjeto()
{
    m_rotulos = rotulosProjeto();
    m_eixoRotulos->setCategories(m_rotulos);
    if (m_valores->count() > 0)
        m_valores->remove(0, m_valores->count());
    for (int i = 0; i < m_rotulos.size(); ++i)
        m_valores->append(0.0);
    m_linha = 1;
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
    if (linha >= 1 && linha <= linhas())
        m_linha = linha;
}

void Grafico::definirValor(const QString &texto)
{
    bool ok = false;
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

void Grafico::ajustarEixo()
{
    double maximo = 0;
    for (int i = 0; i < m_valores->count(); ++i)
        maximo = std::max(maximo, m_valores->at(i));
    m_eixoValores->setRange(0, maximo > 0 ? std::ceil(maximo * 1.1) : 1.0);
}

void Grafico::desenhar(QPainter &pintor, const QRectF &alvo) const
{
    // The footnote takes a strip at the bottom; the chart scene fills the rest.
    const double alturaRodape = alvo.height() * 0.05;
    const QRectF areaGrafico(alvo.left(), alvo.top(), alvo.width(), alvo.height() - alturaRodape);
    m_vista->render(&pintor, areaGrafico, m_vista->viewport()->rect(), Qt::IgnoreAspectRatio);
    QFont fonte = m_rodape->font();
    fonte.setPixelSize(std::max(1, int(alturaRodape * 0.6)));
    pintor.setFont(fonte);
    pintor.setPen(Qt::black);
    pintor.drawText(QRectF(alvo.left(), areaGrafico.bottom(), alvo.width(), alturaRodape),
                    Qt::AlignRight | Qt::AlignVCenter, m_rodape->text());
}

} // namespace finvora
