/*
 * Shows a finished report in one of four stacked lists with three labels around it, and writes
 * that same content to a text file, an HTML file or the printer. A generator starts with
 * iniciarLista, fills the list it returns and the labels, and can then fit the columns with
 * ajusteinicial. No field records which report is current: listaAtiva works it out from which list
 * is not hidden, and both exports and the printout depend on that answer. The label texts are
 * shared in the same way, since exports and printout read them straight from the widgets.
 */
#include "foundation/frmrelatorio.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>

#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "foundation/opcoes.h"
#include "foundation/rlt_impressao.h"
#include "platform/escritortexto.h"
#include "platform/listaview.h"

namespace finvora {

namespace {

// Measures in this window are written in twips, 1440 to the inch, and become pixels only here.
int px(int twips)
{
    return ListaView::twipsParaPixels(twips);
}

// The position of a caption in the list becomes the column's index, which ajustarlistview and
// ajusteinicial count on. The columns start equally wide.
QList<ColunaLista> colunas(const QStringList &titulos)
{
    QList<ColunaLista> r;
    for (const QString &t : titulos)
        r.append(ColunaLista{t, 1440, Qt::AlignLeft, {}});
    return r;
}

// Fifteen captions, so the last column has index 14. ajusteinicial holds that 14 as a literal and
// must change with this list.
QStringList colunasParte(const QString &parte)
{
    return {QStringLiteral("ID"), QStringLiteral("Nome do ") + parte, QStringLiteral("Tipo de ") + parte,
            QStringLiteral("CPF/CNPJ"), QStringLiteral("Nascimento"), QStringLiteral("País"),
            QStringLiteral("Estado"), QStringLiteral("Cidade"), QStringLiteral("Bairro"),
            QStringLiteral("Endereço"), QStringLiteral("CEP"), QStringLiteral("Telefone"),
            QStringLiteral("Celular/Nextel"), QStringLiteral("E-mail"), QStringLiteral("Site")};
}

// Nine captions, last index 8, also a literal in ajusteinicial. Only the party and due date
// captions differ between the two entry lists.
QStringList colunasLancamento(const QString &parte, const QString &vencimento)
{
    return {QStringLiteral("Data"), QStringLiteral("Descrição"), QStringLiteral("Doc."), parte, vencimento,
            QStringLiteral("Valor"), QStringLiteral("Estatus"), QStringLiteral("Origem"),
            QStringLiteral("Informações adicionais")};
}

} // namespace

frmrelatorio::frmrelatorio(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmrelatorio"));
    setWindowTitle(QStringLiteral("Relatório"));

    // The four lists get the same rectangle and lie on top of one another, so showing one means
    // hiding the rest. They start hidden, which makes listaAtiva return null until a report is
    // begun.
    auto criarLista = [this](const char *nome, const QString &fonte, const QStringList &titulos) {
        auto *l = new ListaView(this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setFont(QFont(fonte, 8));
        l->definirColunas(colunas(titulos));
        l->setGeometry(px(120), px(600), px(11775), px(6615));
        l->hide();
        return l;
    };
    lstpagar = criarLista("lstpagar", QStringLiteral("Tahoma"),
                          colunasLancamento(QStringLiteral("Fornecedor"), QStringLiteral("Venc.")));
    lstreceber = criarLista("lstreceber", QStringLiteral("Tahoma"),
                            colunasLancamento(QStringLiteral("Cliente"), QStringLiteral("Vencimento")));
    lstclientes = criarLista("lstclientes", QStringLiteral("Arial"), colunasParte(QStringLiteral("cliente")));
    lstfornecedores =
        criarLista("lstfornecedores", QStringLiteral("Arial"), colunasParte(QStringLiteral("fornecedor")));

    lbltipo = new QLabel(QStringLiteral("CONTAS A RECEBER"), this);
    lbltipo->setObjectName(QStringLiteral("lbltipo"));
    QFont fonteTipo(QStringLiteral("MS Sans Serif"));
    fonteTipo.setPointSizeF(13.5);
    fonteTipo.setBold(true);
    lbltipo->setFont(fonteTipo);
    lbltipo->setGeometry(px(7560), px(120), px(4335), px(495));

    // The label texts set here stand only until iniciarLista clears them or a generator replaces
    // them. This label and lblgeral get their place from AjustarTela, whereas lbltipo keeps the
    // fixed one above.
    lblsubtitulo = new QLabel(QStringLiteral("Relatório gerado entre as datas 25/03/2004 à 25/08/2005 - 180 dias"), this);
    lblsubtitulo->setObjectName(QStringLiteral("lblsubtitulo"));

    lblgeral = new QLabel(QStringLiteral("Total de contas apagar: 0 cadastros   -   Total de despesas: R$ 00,00  -  "
                                         "Total pago: R$ 00,00   -  Total pendente: R$ 00,00 "),
                          this);
    lblgeral->setObjectName(QStringLiteral("lblgeral"));
    QFont fonteGeral(QStringLiteral("MS Sans Serif"));
    fonteGeral.setPointSizeF(8.25);
    fonteGeral.setBold(true);
    lblgeral->setFont(fonteGeral);

    // The bar takes the same strip as lblgeral. Being created later, it is stacked above that
    // label and covers it while shown.
    barraprogresso = new QProgressBar(this);
    barraprogresso->setObjectName(QStringLiteral("barraprogresso"));
    barraprogresso->hide();

    auto criarBotao = [this](const char *nome, const QString &texto, int esquerda, int largura) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setGeometry(px(esquerda), px(120), px(largura), px(415));
        return b;
    };
    cmdImprimir = criarBotao("cmdImprimir", QStringLiteral("Imprimir Relatório"), 120, 2295);
    cmdtxt = criarBotao("cmdtxt", QStringLiteral("Salvar em TXT"), 2640, 2175);
    cmdhtml = criarBotao("cmdhtml", QStringLiteral("Salvar em HTML"), 5040, 2415);

    SpitFireXpSB1 = new QStatusBar(this);
    SpitFireXpSB1->setObjectName(QStringLiteral("SpitFireXpSB1"));
    SpitFireXpSB1->setSizeGripEnabled(false);
    SpitFireXpSB1->showMessage(QStringLiteral("  Relatório"));

    connect(cmdImprimir, &QPushButton::clicked, this, &frmrelatorio::cmdImprimir_Click);
    connect(cmdtxt, &QPushButton::clicked, this, &frmrelatorio::cmdtxt_Click);
    connect(cmdhtml, &QPushButton::clicked, this, &frmrelatorio::cmdhtml_Click);

    // Must come after the bar is created, because the exporter is handed the pointer itself.
    m_relatorios.Progresbar(barraprogresso);
    // The margins added here are the ones AjustarTela subtracts, so the lists come out at about
    // 11775 by 6615 twips.
    resize(px(11775 + 300), px(6615 + 2105));
    // Qt holds back the resize event of a window not yet shown, so the first layout is done by
    // hand.
    AjustarTela();
}

frmrelatorio::~frmrelatorio() = default;

// Each enumerator has its list; null is left for a value outside the enum.
ListaView *frmrelatorio::lista(Lista qual) const
{
    switch (qual) {
    case Lista::Pagar: return lstpagar;
    case Lista::Receber: return lstreceber;
    case Lista::Clientes: return lstclientes;
    case Lista::Fornecedores: return lstfornecedores;
    }
    return nullptr;
}

void frmrelatorio::legendaPadrao()
{
    setWindowTitle(QStringLiteral("Relatório"));
}

ListaView *frmrelatorio::iniciarLista(Lista qual)
{
    legendaPadrao();
    // Nothing of the report shown before may stay: each report fills the labels it uses.
    for (QLabel *l : {lbltipo, lblsubtitulo, lblgeral})
        l->clear();
    ListaView *escolhida = lista(qual);
    // The other lists must be hidden, not just emptied: listaAtiva takes the first one not hidden,
    // so a leftover lstpagar would be exported in place of lstclientes.
    for (ListaView *l : {lstpagar, lstreceber, lstclientes, lstfornecedores}) {
        if (l != escolhida) {
            l->hide();
            l->limpar();
        }
    }
    escolhida->limpar();
    escolhida->show();
    return escolhida;
}

// Asks isHidden rather than isVisible, because a child of a window not yet shown is never visible.
// This way a report can be fitted or exported before its window opens.
ListaView *frmrelatorio::listaAtiva() const
{
    for (ListaView *l : {lstpagar, lstreceber, lstclientes, lstfornecedores})
        if (!l->isHidden())
            return l;
    return nullptr;
}

// The fraction of ultimaColuna is dropped, and a null list is ignored.
void frmrelatorio::ajustarlistview(ListaView *lista, double ultimaColuna)
{
    if (lista)
        lista->ajustarColunas(int(ultimaColuna));
}

void frmrelatorio::ajusteinicial()
{
    ListaView *l = listaAtiva();
    if (!l)
        return;
    // The last column index of each kind of list: 8 for the nine entry columns, 14 for the fifteen
    // party columns.
    ajustarlistview(l, (l == lstpagar || l == lstreceber) ? 8 : 14);
}

void frmrelatorio::AjustarTela()
{
    const int altura = height() - px(2105);
    const int largura = width() - px(300);
    for (ListaView *l : {lstpagar, lstreceber, lstclientes, lstfornecedores}) {
        // A size the window is too small for is skipped; the other steps still apply.
        if (altura > 0)
            l->resize(l->width(), altura);
        if (largura > 0)
            l->resize(largura, l->height());
    }
    // The lists share one size, so lstpagar stands for them all. They start at 600 twips, so a
    // strip at height plus 610 leaves 10 free below them. The subtitle ends at height plus 1150
    // (610 + 285 + 255), and the status bar begins at height plus 1805 (2105 - 300), so the two do
    // not meet.
    const int topo = lstpagar->height() + px(610);
    barraprogresso->setGeometry(lstpagar->x(), topo, lstpagar->width(), px(255));
    lblgeral->setGeometry(lstpagar->x(), topo, lstpagar->width(), px(255));
    lblsubtitulo->setGeometry(lstpagar->x(), topo + px(285), lstpagar->width(), px(255));
    SpitFireXpSB1->setGeometry(0, height() - px(300), width(), px(300));
}

void frmrelatorio::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    AjustarTela();
}

// With the caption "Relatório" and lbltipo "CONTAS A RECEBER" this gives "RELATÓRIO - CONTAS A
// RECEBER".
QString frmrelatorio::tituloExportacao() const
{
    return windowTitle().toUpper() + QStringLiteral(" - ") + lbltipo->text().toUpper();
}

void frmrelatorio::escreverTXT(EscritorTexto &saida, const QString &arquivo)
{
    moldura::listaTXT(saida, m_ctx, m_relatorios, arquivo, listaAtiva(),
                      {tituloExportacao(), QString(), lblsubtitulo->text(), QString()}, {QString(), lblgeral->text()});
}

// The totals are plain text and go through moldura::html before being joined to markup; the rule
// tag has to stay outside that call.
void frmrelatorio::escreverHTML(EscritorTexto &saida, const QString &arquivo)
{
    moldura::listaHTML(saida, m_ctx, m_relatorios, arquivo, listaAtiva(), tituloExportacao(), {lblsubtitulo->text()},
                       QStringLiteral("<hr>") + moldura::html(lblgeral->text()));
}

void frmrelatorio::cmdtxt_Click()
{
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar relatório em txt"),
                    QStringLiteral("Arquivos de Texto(*.txt)|*.txt"),
                    [this](EscritorTexto &s, const QString &a) { escreverTXT(s, a); }, barraprogresso);
}

void frmrelatorio::cmdhtml_Click()
{
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar relatório em html"),
                    QStringLiteral("Arquivos HTML(*.html)|*.html"),
                    [this](EscritorTexto &s, const QString &a) { escreverHTML(s, a); }, barraprogresso);
}

void frmrelatorio::cmdImprimir_Click()
{
    imprimir();
}

void frmrelatorio::imprimir()
{
    rlt_impressao relatorio(m_ctx);
    if (ListaView *lista = listaAtiva()) {
        relatorio.setGrid(lista);
        relatorio.Relatorio.margemesquerda = 4;
        relatorio.Relatorio.margemdireita = 2;
        relatorio.Relatorio.margemsuperior = 1;
        relatorio.Relatorio.margeminferior = 1;
        // A report of many columns prints across the page rather than losing the last ones.
        int soma = 0;
        // Each column counts its width plus 60 twips, so nine columns of 1440 need 9 x 1500 =
        // 13500.
        for (int c = 0; c < lista->numColunas(); ++c)
            soma += lista->larguraColunaTwips(c) + 60;
        // The 4 and 2 repeat the side margins set above and must change with them. They take about
        // 2268 + 1134 = 3402 twips, so an upright A4 page of about 11906 leaves some 8504, and the
        // 13500 of the example turns the page. An exact fit turns it too.
        const double util = relatorio.Relatorio.larguraPagina() - RelatorioLista::cmParaTwips(4)
            - RelatorioLista::cmParaTwips(2);
        if (soma >= util)
            relatorio.Relatorio.orientacao = QPageLayout::Landscape;
    }
    relatorio.Titulo = lbltipo->text().toUpper();
    relatorio.lblfiltro->setText(lblsubtitulo->text());
    relatorio.lblestatus->setText(lblgeral->text());
    relatorio.lblsumario1->setText(opcoes::Slogan.ler(m_ctx.config));
    // A printer that fails is reported with its error number.
    relatorio.aoFalharImpressao = [this](const ErroImpressao &e) {
        m_ctx.interacao.mensagem(Interacao::textoErroImpressao() + QStringLiteral(". Erro número: ")
                                     + QString::number(e.numero()),
                                 QStringLiteral("Erro"), Botoes::Ok, Icone::Critico);
    };
    relatorio.Executar();  // with no list shown it returns at once
}

} // namespace finvora
