/*
 * Holds a three-row chart with captioned figures beside it, and prints both. A filler first calls
 * restaurarProjeto, then writes its captions, figures and rows. The printout draws the chart
 * through the widget's own desenhar and reads the text from the labels, so it follows what the
 * window holds at that moment.
 */
#include "statistics/frmgrafico.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "platform/grafico.h"
#include "platform/listaview.h"

namespace finvora {

frmgrafico::frmgrafico(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmgrafico"));
    setWindowTitle(QStringLiteral("Gráfico"));
    mgrafico = construcao::novo<Grafico>(this, "mgrafico");
    mgrafico->setFixedSize(ListaView::twipsParaPixels(int(LarguraTwips)), ListaView::twipsParaPixels(int(AlturaTwips)));

    auto *direita = new QGridLayout;
    auto *cabecalho = new QLabel(QStringLiteral("Estatísticas"), this);
    QFont negrito = cabecalho->font();
    negrito.setBold(true);
    cabecalho->setFont(negrito);
    direita->addWidget(cabecalho, 0, 0);
    pares.criar(this, direita, 1, legendas::graficoDespesas());
    // pares starts at row 1 and has rows 1 to 12; the empty row 13 takes the spare height and
    // keeps the buttons at the bottom.
    direita->setRowStretch(13, 1);
    cmdImprimir = construcao::botao(this, "cmdImprimir", QStringLiteral("Imprimir Gráfico"));
    cmdsair = construcao::botao(this, "cmdsair", QStringLiteral("Sair"));
    direita->addWidget(cmdImprimir, 14, 0, Qt::AlignRight);
    direita->addWidget(cmdsair, 15, 0, Qt::AlignRight);

    auto *h = new QHBoxLayout(this);
    h->addWidget(mgrafico, 0, Qt::AlignTop | Qt::AlignLeft);
    h->addLayout(direita, 1);

    connect(cmdImprimir, &QPushButton::clicked, this, &frmgrafico::cmdImprimir_Click);
    connect(cmdsair, &QPushButton::clicked, this, &frmgrafico::cmdsair_Click);
}

frmgrafico::~frmgrafico() = default;

void frmgrafico::restaurarProjeto()
{
    pares.escreverLegendas(legendas::graficoDespesas());
    // Undoes the mostrarPendentes(false) of the expenses against income chart; without it the next
    // chart would lack its pending figures.
    pares.mostrarPendentes(true);
    pares.zerar();
    mgrafico->restaurarProjeto();
}

void frmgrafico::definirLinhas(qint64 linha1, qint64 linha2, qint64 linha3)
{
    const qint64 valores[3] = {linha1, linha2, linha3};
    for (int i = 0; i < 3; ++i) {
        // The chart's rows count from 1, and definirLinha picks the row that the next definirValor
        // writes to, so the two calls must stay in this order.
        mgrafico->definirLinha(i + 1);
        mgrafico->definirValor(QString::number(valores[i]));
    }
}

void frmgrafico::cmdImprimir_Click()
{
    const QString regra(77, QLatin1Char('-'));
    try {
        std::unique_ptr<Impressora> p = m_ctx.impressao.abrir(&m_ctx.interacao);
        // The chart is painted straight onto the page: the clipboard keeps what the user copied.
        p->PaintPicture([this](QPainter &pintor, const QRectF &alvo) { mgrafico->desenhar(pintor, alvo); }, 1, 1,
                        LarguraTwips, AlturaTwips);
        // Blank lines carry the text past the chart. Its 7215 twips over 39 lines make 185 twips a
        // line, so a smaller print font or a taller chart needs more lines.
        for (int i = 0; i < 39; ++i)
            p->Print();
        p->Print(regra);
        p->Print(QStringLiteral(" Estatísticas"));
        p->Print(regra);
        p->Print();
        // Values are paired with captions by index, so valores() must keep the order of legenda.
        const auto valores = pares.valores();
        for (size_t i = 0; i < 6; ++i) {
            // Only what the window shows is printed.
            if (pares.legenda[i]->isHidden())
                continue;
            p->Print(QLatin1Char(' ') + pares.legenda[i]->text() + QLatin1Char(' ') + valores[i]->text());
            p->Print();
        }
        p->Print(regra);
        p->Print();
        p->Print(QLatin1Char(' ') + moldura::gerado(m_ctx));
        p->Print();
        p->Print(QLatin1Char(' ') + moldura::nome(m_ctx));
        p->Print(QLatin1Char(' ') + moldura::slogan(m_ctx));
        const QString site = moldura::site(m_ctx).trimmed();
        if (!site.isEmpty())
            p->Print(QLatin1Char(' ') + site);
        // Inside the try, so an ErroImpressao raised while the job is being finished is reported
        // like one from opening the printer.
        p->EndDoc();
    } catch (const ErroImpressao &) {
        m_ctx.interacao.erroImpressao();
    }
}

void frmgrafico::cmdsair_Click()
{
    m_ctx.janelas.descarregar(this);
}

} // namespace finvora
