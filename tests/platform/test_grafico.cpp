#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/grafico.h"

using namespace finvora;
using namespace Qt::StringLiterals;

TEST(Grafico, LinhasComoOProgramaAsPreenche)
{
    Grafico g;
    EXPECT_EQ(g.titulo(), u"GRÁFICO DE CONTAS APAGAR"_s);
    EXPECT_EQ(g.rodape(), u"Ovimax - Gráfico simples     "_s);
    ASSERT_EQ(g.linhas(), 3);
    EXPECT_EQ(g.rotulo(3), u"Concluídos"_s);

    g.definirLinha(2);
    g.definirValor(u"42"_s);
    g.definirRotulo(u"Despesas"_s);
    g.definirLinha(7);  // outside the chart: the current row stays
    g.definirValor(u"abc"_s);
    EXPECT_EQ(g.valor(1), 0);
    EXPECT_EQ(g.valor(2), 0);
    EXPECT_EQ(g.rotulo(2), u"Despesas"_s);
    g.definirValor(u"42"_s);
    EXPECT_EQ(g.valor(2), 42);

    // Painted on any painter: something other than the background ends up on the picture.
    QImage imagem(400, 360, QImage::Format_ARGB32);
    imagem.fill(Qt::white);
    {
        QPainter p(&imagem);
        g.desenhar(p, QRectF(0, 0, 400, 360));
    }
    bool pintado = false;
    for (int y = 0; y < imagem.height() && !pintado; y += 4)
        for (int x = 0; x < imagem.width() && !pintado; x += 4)
            pintado = imagem.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(pintado);

    g.restaurarProjeto();
    EXPECT_EQ(g.valor(2), 0);
    EXPECT_EQ(g.rotulo(2), u"Pendentes"_s);
    EXPECT_EQ(g.linha(), 1);
}
