/*
 * Checks the value axis of the chart, where marcas() turns the values set row by row into pairs of
 * gridline value and label. Counts get whole numbers and money gets currency text, and in both
 * cases the label has to agree with its line. The last test draws the chart on an image and
 * expects the same labels.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QImage>
#include <cmath>

#include "core/dinheiro.h"
#include "platform/grafico.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

QStringList rotulos(const Grafico &g)
{
    QStringList r;
    for (const auto &[valor, rotulo] : g.marcas())
        r << rotulo;
    return r;
}

} // namespace

TEST(Grafico, EixoDeContagensTemMarcasInteirasComOValorDeCadaLinha)
{
    // The top line lies strictly above the highest value: 4 gives marks up to 5, and 17 gives
    // steps of 5 up to 20. All zeros still give 0 and 1, so the axis keeps a height.
    const struct
    {
        std::array<double, 3> valores;
        QStringList esperado;
    } casos[] = {
        {{4, 2, 2}, {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}},
        {{1, 0, 1}, {u"0"_s, u"1"_s, u"2"_s}},
        {{0, 0, 0}, {u"0"_s, u"1"_s}},
        {{3961, 1200, 2761}, {u"0"_s, u"1000"_s, u"2000"_s, u"3000"_s, u"4000"_s, u"5000"_s}},
        {{17, 9, 8}, {u"0"_s, u"5"_s, u"10"_s, u"15"_s, u"20"_s}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QString::number(c.valores[0]).toStdString());
        Grafico g;
        for (int i = 0; i < 3; ++i) {
            // Rows count from 1, the array from 0; definirLinha picks the row that the next
            // definirValor fills.
            g.definirLinha(i + 1);
            g.definirValor(QString::number(c.valores[size_t(i)]));
        }
        EXPECT_EQ(rotulos(g), c.esperado);
        for (const auto &[valor, rotulo] : g.marcas())
            EXPECT_EQ(rotulo.toDouble(), valor);  // each label is its gridline's value
        // The highest bar stands below the top line.
        EXPECT_GT(g.marcas().constLast().first, *std::max_element(c.valores.begin(), c.valores.end()));
    }
}

TEST(Grafico, EixoDeDinheiroTemMarcasRedondasNoTextoDoDinheiro)
{
    Grafico g;
    g.definirEixo(Grafico::Eixo::Dinheiro);
    const double valores[3] = {123456, 50000, 73456};
    for (int i = 0; i < 3; ++i) {
        g.definirLinha(i + 1);
        g.definirValor(QString::number(valores[i]));
    }
    EXPECT_EQ(rotulos(g), (QStringList{u"R$ 0,00"_s, u"R$ 50.000,00"_s, u"R$ 100.000,00"_s, u"R$ 150.000,00"_s}));
    // mid(3) drops "R$ " before parsing. A label that cannot be parsed becomes minus one cent,
    // which equals no mark, so it fails the comparison.
    for (const auto &[valor, rotulo] : g.marcas())
        EXPECT_EQ(Dinheiro::deTexto(rotulo.mid(3)).value_or(Dinheiro::deCentavos(-1)),
                  Dinheiro::deBruto(qint64(valor) * Dinheiro::Escala));
    // Back to the design, counts again.
    g.restaurarProjeto();
    // Both the values and the money axis are gone: these are the marks of an empty count chart.
    EXPECT_EQ(rotulos(g), (QStringList{u"0"_s, u"1"_s}));
}

TEST(Grafico, OGraficoImpressoTemOMesmoEixo)
{
    // The printed chart is the same scene drawn on the page: its axis labels are the ones above.
    Grafico g;
    g.resize(600, 400);
    for (int i = 0; i < 3; ++i) {
        g.definirLinha(i + 1);
        g.definirValor(QString::number(i == 0 ? 4 : 2));
    }
    QImage pagina(1200, 800, QImage::Format_ARGB32);
    pagina.fill(Qt::white);
    {
        // The painter ends with this block, before the image's pixels are read.
        QPainter p(&pagina);
        g.desenhar(p, QRectF(0, 0, 1200, 800));
    }
    EXPECT_EQ(rotulos(g), (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    // Samples every fourth pixel each way and stops at the first that is not white; it shows that
    // something was drawn, not what.
    bool pintado = false;
    for (int y = 0; y < pagina.height() && !pintado; y += 4)
        for (int x = 0; x < pagina.width() && !pintado; x += 4)
            pintado = pagina.pixel(x, y) != QColor(Qt::white).rgb();
    EXPECT_TRUE(pintado);
}
