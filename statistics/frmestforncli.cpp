/*
 * Shows one of three reports (clients, suppliers or account plans) in a list with a totals line,
 * and sends the same content to a text file, an HTML file or the printer. The three lists lie in
 * the same place and start hidden. A filler calls iniciarLista, adds its rows and sets lblgeral.
 * From then on listaAtiva, which looks at which list is shown, decides what the exports and the
 * printed title refer to, so visibility is the state that ties the methods together.
 */
#include "statistics/frmestforncli.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "foundation/rlt_listview.h"
#include "platform/escritortexto.h"
#include "platform/listaview.h"

namespace finvora {

namespace {

// Places and sizes of the design, in twips.
QRect emPixels(int x, int y, int largura, int altura)
{
    return QRect(ListaView::twipsParaPixels(x), ListaView::twipsParaPixels(y), ListaView::twipsParaPixels(largura),
                 ListaView::twipsParaPixels(altura));
}

// Makes one report list, hidden and in the same rectangle as the others. titulos must hold at
// least five captions, since the loop reads titulos[0] to titulos[4]. The widths add up to 500 +
// 3340 + 2140 + 1840 + 1940 = 9760 twips, which leaves 215 of the list's 9975; keep the sum under
// that when changing a column.
ListaView *novaLista(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *l = new ListaView(pai);
    l->setObjectName(QString::fromLatin1(nome));
    static const int larguras[] = {500, 3340, 2140, 1840, 1940};
    QList<ColunaLista> colunas;
    for (int i = 0; i < 5; ++i)
        colunas.append({titulos[i], larguras[i], Qt::AlignLeft, {}});
    l->definirColunas(colunas);
    l->setGeometry(emPixels(120, 120, 9975, 5895));
    l->hide();
    return l;
}

} // namespace

frmestforncli::frmestforncli(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmestforncli"));
    setWindowTitle(QStringLiteral("Estatísticas de clientes/fornecedoress"));
    setFixedSize(ListaView::twipsParaPixels(10245), ListaView::twipsParaPixels(6975));

    // Front to back: lstcliente, lstplanos, lstfornecedor.
    lstfornecedor = novaLista(this, "lstfornecedor",
                              {QStringLiteral("ID"), QStringLiteral("Nome do Fornecedor"), QStringLiteral("Despesas pendentes"),
                               QStringLiteral("Despesas pagas"), QStringLiteral("Total de despesas")});
    lstplanos = novaLista(this, "lstplanos",
                          {QStringLiteral("ID"), QStringLiteral("Plano de conta"), QStringLiteral("Pendentes"),
                           QStringLiteral("Pagas"), QStringLiteral("Total")});
    lstcliente = novaLista(this, "lstcliente",
                           {QStringLiteral("ID"), QStringLiteral("Nome do cliente"), QStringLiteral("Receitas pendentes"),
                            QStringLiteral("Receitas pagas"), QStringLiteral("Total de receitas")});

    lblgeral = construcao::novo<QLabel>(this, "lblgeral");
    lblgeral->setText(QStringLiteral("Você tem atualmente 8 clientes cadastrados"));
    lblgeral->setGeometry(emPixels(120, 6000, 9975, 375));
    barraprogresso = construcao::novo<QProgressBar>(this, "barraprogresso");
    // The bar takes the same rectangle as lblgeral and, being created after it, lies above it.
    // While shown it covers the totals line, so it starts hidden.
    barraprogresso->setGeometry(emPixels(120, 6000, 9975, 375));
    barraprogresso->hide();

    cmdImprimir = construcao::botao(this, "cmdImprimir", QStringLiteral("Imprimir Estatísticas"));
    cmdImprimir->setGeometry(emPixels(120, 6480, 2415, 420));
    cmdtxt = construcao::botao(this, "cmdtxt", QStringLiteral("Salvar em TXT"));
    cmdtxt->setGeometry(emPixels(2760, 6480, 2175, 420));
    cmdhtml = construcao::botao(this, "cmdhtml", QStringLiteral("Salvar em HTML"));
    cmdhtml->setGeometry(emPixels(5160, 6480, 2415, 420));
    cmdsair = construcao::botao(this, "cmdsair", QStringLiteral("Sair"));
    cmdsair->setGeometry(emPixels(8160, 6480, 1935, 420));

    m_relatorios.Progresbar(barraprogresso);

    connect(cmdImprimir, &QPushButton::clicked, this, &frmestforncli::cmdImprimir_Click);
    connect(cmdtxt, &QPushButton::clicked, this, &frmestforncli::cmdtxt_Click);
    connect(cmdhtml, &QPushButton::clicked, this, &frmestforncli::cmdhtml_Click);
    connect(cmdsair, &QPushButton::clicked, this, &frmestforncli::cmdsair_Click);
}

frmestforncli::~frmestforncli() = default;

ListaView *frmestforncli::iniciarLista(ListaView *lista)
{
    lblgeral->clear();  // the totals of the figures shown before
    // The other lists are emptied as well as hidden, so rows of an earlier report do not stay in
    // memory behind the new one.
    for (ListaView *l : {lstcliente, lstfornecedor, lstplanos}) {
        if (l != lista) {
            l->hide();
            l->limpar();
        }
    }
    // The chosen list is emptied too; otherwise running the same report twice would leave its rows
    // in twice.
    lista->limpar();
    lista->show();
    return lista;
}

ListaView *frmestforncli::listaAtiva() const
{
    // isHidden rather than isVisible: a child of a window not yet on screen is not visible even
    // after its own show(), but it is no longer hidden. The report is therefore found as soon as
    // iniciarLista has run, whether or not the window is open. Before that all three lists are
    // hidden and the result is nullptr.
    for (ListaView *l : {lstcliente, lstfornecedor, lstplanos})
        if (!l->isHidden())
            return l;
    return nullptr;
}

// The title over a rule of 114 underscores goes in as the heading, and an empty line with the
// totals text as the closing. Title and totals are taken from the window as it stands, so a filler
// has to set both before an export.
void frmestforncli::escreverTXT(EscritorTexto &saida, const QString &arquivo)
{
    moldura::listaTXT(saida, m_ctx, m_relatorios, arquivo, listaAtiva(),
                      {windowTitle(), QString(114, QLatin1Char('_'))}, {QString(), lblgeral->text()});
}

// Writes in page order: opening, heading, table, totals, footer. With no list shown the table is
// left out and the rest is still written. The centred heading is closed before the table and a new
// centred block is opened for the totals, so a change to one of these lines needs its matching tag
// changed too.
void frmestforncli::escreverHTML(EscritorTexto &saida, const QString &arquivo)
{
    const QString titulo = windowTitle().toUpper();
    moldura::aberturaHTML(saida, titulo);
    saida.linha(QStringLiteral("<b><p><font face='Arial'><center>") + moldura::html(titulo) + QStringLiteral("</b><hr>"));
    saida.linha(moldura::linhaPrograma() + QStringLiteral("<br>"));
    saida.linha(QStringLiteral("</center></font><br>"));
    if (ListaView *lista = listaAtiva())
        m_relatorios.Exportar_listaparaHTML(*lista, arquivo, QString(), QString(), saida);
    saida.linha(QStringLiteral("<BR><p><font face='Arial'><center>"));
    saida.linha(moldura::html(lblgeral->text()) + QStringLiteral("<hr><br>"));
    moldura::rodapeHTML(saida, m_ctx);
}

QString frmestforncli::tituloImpressao() const
{
    const ListaView *lista = listaAtiva();
    if (lista == lstcliente)
        return QStringLiteral("ESTATÍSTICAS DE CLIENTES");
    if (lista == lstfornecedor)
        return QStringLiteral("ESTATÍSTICAS DE FORNECEDORES");
    // Reached for lstplanos and also when no list is shown.
    return QStringLiteral("ESTATÍSTICAS DE CENTRO DE LUCROS/CUSTOS");
}

void frmestforncli::cmdtxt_Click()
{
    // The lambda holds this, so the export has to run while the window exists. It forwards both
    // the open writer and the file name, because the HTML and text writers need the name as well.
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar estatísticas em txt"), QStringLiteral("Arquivos de texto (*.txt)|*.txt"),
                    [this](EscritorTexto &s, const QString &a) { escreverTXT(s, a); }, barraprogresso);
}

void frmestforncli::cmdhtml_Click()
{
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar estatísticas em html"), QStringLiteral("Arquivos HTML (*.html)|*.html"),
                    [this](EscritorTexto &s, const QString &a) { escreverHTML(s, a); }, barraprogresso);
}

// Fills a report object that lives just for this call. The grid is handed over only when a list is
// shown; the title, totals and letterhead are set either way. Everything must be in place before
// Executar, which does the printing.
void frmestforncli::cmdImprimir_Click()
{
    rlt_ListView relatorio(m_ctx);
    if (ListaView *lista = listaAtiva())
        relatorio.setGrid(lista);
    relatorio.Titulo = tituloImpressao();
    relatorio.lblfiltro->setText(QStringLiteral("Filtrado por: Todos os dados"));
    relatorio.lblestatus->setText(lblgeral->text());
    relatorio.lblsumario1->setText(moldura::nome(m_ctx));
    relatorio.lblsumario2->setText(moldura::slogan(m_ctx));
    relatorio.Relatorio.margemesquerda = 2;
    relatorio.Relatorio.margemdireita = 2;
    relatorio.Relatorio.margemsuperior = 1;
    relatorio.Relatorio.margeminferior = 1;
    // Five columns of 10,000 twips with their gaps do not fit across a portrait A4 page.
    relatorio.Relatorio.papel = QPageSize(QPageSize::A4);
    relatorio.Relatorio.orientacao = QPageLayout::Landscape;
    relatorio.Executar();  // with no list shown it does nothing; failures are reported inside
}

void frmestforncli::cmdsair_Click()
{
    // The other windows here leave through janelas.descarregar. Qt's close() hides the window and
    // deletes it only if WA_DeleteOnClose is set, so without that attribute the last report is
    // still in its list when the window is shown again.
    close();
}

} // namespace finvora
