#include "cashflow/frmfluxo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "platform/listaview.h"

namespace finvora {

namespace {

ListaView *novaLista(QWidget *pai, const char *nome, const QString &parte)
{
    auto *l = construcao::novo<ListaView>(pai, nome);
    l->definirColunas({{QStringLiteral("Data"), 1440, Qt::AlignLeft, {}},
                       {QStringLiteral("Plano de conta / Descrição"), 3990, Qt::AlignLeft, {}},
                       {QStringLiteral("Documento"), 1840, Qt::AlignLeft, {}},
                       {parte, 2340, Qt::AlignLeft, {}},
                       {QStringLiteral("Venc."), 1440, Qt::AlignLeft, {}},
                       {QStringLiteral("Valor"), 1140, Qt::AlignLeft, {}},
                       {QStringLiteral("Estatus"), 1440, Qt::AlignLeft, {}},
                       {QStringLiteral("Conta Origem"), 2140, Qt::AlignLeft, {}},
                       {QStringLiteral("Informações"), 2540, Qt::AlignLeft, {}}});
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(11.25);
    l->setFont(f);
    return l;
}

QLabel *rotuloNegrito(QWidget *pai, const char *nome, qreal pontos)
{
    auto *l = construcao::novo<QLabel>(pai, nome);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(pontos);
    l->setFont(f);
    return l;
}

} // namespace

frmfluxo::frmfluxo(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmfluxo"));
    setWindowTitle(QStringLiteral("Fluxo de caixa"));
    resize(ListaView::twipsParaPixels(11850), ListaView::twipsParaPixels(8460));
    setWindowState(Qt::WindowMaximized);

    lbldata = rotuloNegrito(this, "lbldata", 12);
    lbldata->setText(QStringLiteral("Previsão entre os vencimentos de"));
    XTab = construcao::novo<QTabWidget>(this, "XTab");
    lstpagar = novaLista(XTab, "lstpagar", QStringLiteral("Fornecedor"));
    lstreceber = novaLista(XTab, "lstreceber", QStringLiteral("Cliente"));
    XTab->addTab(lstpagar, QStringLiteral("Contas a pagar"));
    XTab->addTab(lstreceber, QStringLiteral("Contas a receber"));
    XTab->setCurrentIndex(0);
    barraprogresso = construcao::novo<QProgressBar>(this, "barraprogresso");
    barraprogresso->hide();
    lblest = rotuloNegrito(this, "lblest", 9.75);
    lblest->setText(QStringLiteral("Total de despesas:"));
    cmdImprimir = construcao::botao(this, "cmdImprimir", QStringLiteral("Imprimir Relatório"));
    cmdhtml = construcao::botao(this, "cmdhtml", QStringLiteral("Salvar em HTML"));
    cmdInfo = construcao::botao(this, "cmdInfo", QStringLiteral("Informações"));
    lblest2 = rotuloNegrito(this, "lblest2", 9.75);
    txtinfo = construcao::novo<QLabel>(this, "txtinfo");
    txtinfo->setTextFormat(Qt::PlainText);
    txtinfo->hide();
    txtinfop2 = construcao::novo<QLabel>(this, "txtinfop2");
    txtinfop2->setTextFormat(Qt::PlainText);
    txtinfop2->hide();
    SpitFireXpSB1 = construcao::novo<QLabel>(this, "SpitFireXpSB1");
    SpitFireXpSB1->setText(QStringLiteral("  FLUXO/PREVISÃO DE CAIXA"));
    SpitFireXpSB1->setFrameShape(QFrame::StyledPanel);

    // The layouts follow every resize, as the window's own layout routine did.
    auto *v = new QVBoxLayout(this);
    v->addWidget(lbldata);
    v->addWidget(XTab, 1);
    v->addWidget(barraprogresso);
    v->addWidget(lblest);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(cmdImprimir);
    botoes->addWidget(cmdhtml);
    botoes->addWidget(cmdInfo);
    botoes->addWidget(lblest2, 1);
    v->addLayout(botoes);
    v->addWidget(SpitFireXpSB1);

    m_relatorios.Progresbar(barraprogresso);

    connect(cmdInfo, &QPushButton::clicked, this, &frmfluxo::cmdInfo_Click);
}

frmfluxo::~frmfluxo() = default;

frmfluxo::Tipo frmfluxo::tipoDoTitulo(const QString &titulo)
{
    const QString t = titulo.toUpper();
    if (t == QStringLiteral("fluxo de caixa - contas a pagar").toUpper())
        return Tipo::Pagar;
    if (t == QStringLiteral("fluxo de caixa - contas a receber").toUpper())
        return Tipo::Receber;
    return Tipo::Geral;
}

frmfluxo::Tipo frmfluxo::tipo() const
{
    return tipoDoTitulo(windowTitle());
}

QString frmfluxo::textoInformacoes() const
{
    const QString crlf = QStringLiteral("\r\n");
    return txtinfo->text() + crlf + lblest->text() + crlf + lblest2->text();
}

void frmfluxo::cmdInfo_Click()
{
    m_ctx.interacao.mensagem(textoInformacoes(), QStringLiteral("Informações"), Botoes::Ok, Icone::Informacao);
}

} // namespace finvora
