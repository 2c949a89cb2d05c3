/*
 * Adapts the common report design to a header with the program's picture and a summary with one
 * line fewer. The constructor moves the title and filter line to the right of the picture and
 * adjusts the bands. Formatting then runs the base layout first and fits the filter line to the
 * usable page width.
 */
#include "foundation/rlt_impressao.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "foundation/contexto.h"

namespace finvora {

namespace {
constexpr double LarguraFiltro = 9375;
} // namespace

QImage rlt_impressao::figura()
{
    QImage img(146, 98, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor azul(0, 0, 0xC0);
    p.setPen(QPen(azul, 3));
    p.drawRoundedRect(QRectF(2, 2, 142, 94), 8, 8);
    // Three rising bars over the name.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x8B, 0x57));
    // The bars share one baseline: 40 + 14, 30 + 24 and 18 + 36 all give 54, just above the name.
    p.drawRect(QRectF(48, 40, 12, 14));
    p.drawRect(QRectF(66, 30, 12, 24));
    p.drawRect(QRectF(84, 18, 12, 36));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(azul);
    p.drawText(QRectF(0, 58, 146, 30), Qt::AlignCenter, QStringLiteral("Finvora"));
    return img;
}

rlt_impressao::rlt_impressao(Contexto &ctx, QWidget *parent) : FormularioRelatorio(ctx, parent)
{
    setObjectName(QStringLiteral("rlt_impressao"));
    desenhoComum();
    // The label is deleted here and its print field removed from the summary band below; both must
    // go together, and the null pointer marks the label as absent.
    delete lblsumario2;
    lblsumario2 = nullptr;
    Image1 = criarRotulo("Image1", QString());
    Image1->setPixmap(QPixmap::fromImage(figura()));

    BandaRelatorio &cab = Relatorio.Cab;
    cab.altura = 1815;
    CampoRelatorio imagem;
    imagem.nome = QStringLiteral("Image1");
    imagem.tipo = CampoRelatorio::Tipo::Imagem;
    // The size matches the drawn picture at 15 units per pixel: 146 x 15 = 2190 and 98 x 15 =
    // 1470. Change it together with figura().
    imagem.width = 2190;
    imagem.height = 1470;
    // Inserted before the other fields are fetched, since inserting can move the list's elements
    // and invalidate pointers into it.
    cab.campos.prepend(imagem);
    CampoRelatorio *titulo = cab.campo(QStringLiteral("rpf_Titulo"));
    titulo->left = 2160;
    titulo->width = 9360;
    CampoRelatorio *filtro = cab.campo(QStringLiteral("lblfiltro"));
    filtro->left = 2160;
    filtro->width = LarguraFiltro;
    cab.campo(QStringLiteral("rpf_Cab(0)"))->top = 1560;

    Relatorio.Det.altura = 480;

    BandaRelatorio &sumario = Relatorio.Sumario;
    sumario.altura = 840;
    sumario.campo(QStringLiteral("lblestatus"))->height = 450;
    CampoRelatorio *sumario1 = sumario.campo(QStringLiteral("lblsumario1"));
    sumario1->top = 600;
    sumario1->fonteTamanho = 8.25;
    sumario.campos.removeIf([](const CampoRelatorio &c) { return c.nome == QStringLiteral("lblsumario2"); });

    BandaRelatorio &rodape = Relatorio.Rodape;
    rodape.altura = 870;
    rodape.campo(QStringLiteral("rpfCab1"))->top = 120;
    rodape.campo(QStringLiteral("rpfRod2"))->top = 120;
}

QList<QLabel *> rlt_impressao::rotulosLarguraTotal() const
{
    // The filter line keeps its width beside the picture.
    return {lblsumario1, lblestatus};
}

void rlt_impressao::formatar(bool valor)
{
    try {
        FormularioRelatorio::formatar(valor);
        // The filter line keeps its width beside the picture, but never runs past the right margin.
        CampoRelatorio *filtro = Relatorio.Cab.campo(QStringLiteral("lblfiltro"));
        // With a usable width of 11000 and the left edge at 2160, the line gets 8840 instead of
        // 9375. A page narrower than the left edge gives 0, not a negative width.
        filtro->width = qMax(0.0, qMin(LarguraFiltro, larguraUtil() - filtro->left));
    } catch (const std::exception &e) {
        // Errors other than ErroImpressao carry no number of their own and are shown as 0.
        const auto *erro = dynamic_cast<const ErroImpressao *>(&e);
        m_ctx.interacao.mensagem(Interacao::textoErroImpressao() + QStringLiteral(". Erro número: ")
                                     + QString::number(erro ? erro->numero() : 0),
                                 QStringLiteral("Erro"), Botoes::Ok, Icone::Critico);
    }
}

} // namespace finvora
