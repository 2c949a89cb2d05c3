/*
 * Shows the cash flow in two lists with totals, and exports or prints it. frmconfluxo fills the
 * widgets from outside, and the window keeps no other copy of the result: labels, hidden ones
 * included, are the source for the message, the HTML and the printout. The window caption decides
 * whether the payables, the receivables or both are put out. A single kind prints through
 * rlt_impressao, while both together are drawn entry by entry on the printer.
 */
#include "cashflow/frmfluxo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

#include "foundation/blocoentrada.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "foundation/frmcarregando.h"
#include "foundation/modimpressao.h"
#include "foundation/rlt_impressao.h"
#include "platform/escritortexto.h"
#include "platform/impressora.h"
#include "platform/listaview.h"

namespace finvora {

namespace {

// Both tabs share these nine columns, numbered 0 to 8, and differ only in the heading of the
// fourth. A change in their number also affects imprimirLista, which names the last one by its
// index.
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
    // Text written into these labels is shown literally, even when it contains something that
    // looks like markup.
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
    // The window opens maximized; this is the size it takes when the user restores it.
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
    // This label and txtinfop2 stay hidden and only store text: txtinfo feeds the information
    // message, and txtinfop2 holds the statistics markup for the HTML export.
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

    // The exporter moves the same bar that the HTML methods hand to ExportarArquivo.
    m_relatorios.Progresbar(barraprogresso);

    connect(cmdInfo, &QPushButton::clicked, this, &frmfluxo::cmdInfo_Click);
    connect(cmdhtml, &QPushButton::clicked, this, &frmfluxo::cmdhtml_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmfluxo::cmdImprimir_Click);
}

frmfluxo::~frmfluxo() = default;

// Letter case is ignored, and any caption that is not one of the two single kinds counts as both.
// That includes the initial "Fluxo de caixa", before a run has set one.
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
    // Built from the labels on each call, so the message follows the latest run.
    return txtinfo->text() + crlf + lblest->text() + crlf + lblest2->text();
}

void frmfluxo::cmdInfo_Click()
{
    m_ctx.interacao.mensagem(textoInformacoes(), QStringLiteral("Informações"), Botoes::Ok, Icone::Informacao);
}

void frmfluxo::cmdhtml_Click()
{
    switch (tipo()) {
    case Tipo::Pagar:
        HTMLpagar();
        break;
    case Tipo::Receber:
        HTMLreceber();
        break;
    case Tipo::Geral:
        HTMLgeral();
        break;
    }
}

void frmfluxo::HTMLpagar()
{
    // The kind is fixed by the method, not read from the caption: a direct call writes the
    // payables list whatever the window last showed. The caption still becomes the heading of the
    // page.
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar relatório de fluxo de caixa em html"),
                    QStringLiteral("Arquivos HTML(*.html)|*.html"),
                    [this](EscritorTexto &s, const QString &a) { escreverHTML(s, a, Tipo::Pagar); }, barraprogresso);
}

void frmfluxo::HTMLreceber()
{
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar relatório de fluxo de caixa em html"),
                    QStringLiteral("Arquivos HTML(*.html)|*.html"),
                    [this](EscritorTexto &s, const QString &a) { escreverHTML(s, a, Tipo::Receber); }, barraprogresso);
}

void frmfluxo::HTMLgeral()
{
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar relatório de fluxo de caixa em html"),
                    QStringLiteral("Arquivos HTML(*.html)|*.html"),
                    [this](EscritorTexto &s, const QString &a) { escreverHTML(s, a, Tipo::Geral); }, barraprogresso);
}

void frmfluxo::escreverHTML(EscritorTexto &saida, const QString &arquivo, Tipo tipo)
{
    // The pieces go out in page order: heading with the period, one or two tables, statistics,
    // footer. The file is written straight through, so a new section belongs at its place in this
    // sequence.
    const QString titulo = windowTitle().toUpper();
    moldura::cabecalhoHTML(saida, titulo, titulo, {lbldata->text()});
    switch (tipo) {
    case Tipo::Pagar:
        m_relatorios.Exportar_listaparaHTML(*lstpagar, arquivo, QString(), QString(), saida);
        break;
    case Tipo::Receber:
        m_relatorios.Exportar_listaparaHTML(*lstreceber, arquivo, QString(), QString(), saida);
        break;
    case Tipo::Geral:
        // The headings stay even over a list without rows, which gives no table.
        saida.linha(QStringLiteral("<br><b>CONTAS A PAGAR:<br><br></b>"));
        m_relatorios.Exportar_listaparaHTML(*lstpagar, arquivo, QString(), QString(), saida);
        saida.linha(QStringLiteral("<br><b>CONTAS A RECEBER:<br><br></b>"));
        m_relatorios.Exportar_listaparaHTML(*lstreceber, arquivo, QString(), QString(), saida);
        break;
    }
    saida.linha(QStringLiteral("<p><font face='Arial'><center>"));
    // The statistics are markup the generators built from escaped values: written as they are.
    saida.linha(QStringLiteral("<br><b>Estatísticas</b><hr>") + txtinfop2->text() + QStringLiteral("<hr><br>"));
    moldura::rodapeHTML(saida, m_ctx);
}

void frmfluxo::ajustarlistview(ListaView *lista, int ultima)
{
    lista->ajustarColunas(ultima);
}

void frmfluxo::ImprimirP()
{
    imprimirLista(lstpagar);
}

void frmfluxo::ImprimirR()
{
    imprimirLista(lstreceber);
}

void frmfluxo::imprimirLista(ListaView *lista)
{
    // The widths that fit the contents stay on screen after printing.
    ajustarlistview(lista, 8);
    rlt_impressao relatorio(m_ctx);
    // The report takes the list itself as its grid, so the widths adjusted above must be set
    // before this point.
    relatorio.setGrid(lista);
    relatorio.Titulo = windowTitle().toUpper();
    relatorio.lblfiltro->setText(lbldata->text());
    relatorio.lblestatus->setText(lblest->text());
    relatorio.Relatorio.margemesquerda = 4;
    relatorio.Relatorio.margemdireita = 2;
    relatorio.Relatorio.margemsuperior = 1;
    relatorio.Relatorio.margeminferior = 1;
    relatorio.Relatorio.papel = QPageSize(QPageSize::A4);
    relatorio.Relatorio.orientacao = QPageLayout::Landscape;
    relatorio.Relatorio.visualizar = true;
    relatorio.lblsumario1->setText(moldura::slogan(m_ctx));
    // The progress window stays above other windows: it goes before the preview opens.
    if (m_progresso)
        m_progresso->concluir();
    relatorio.Executar();  // reports its own failures
}

void frmfluxo::cmdImprimir_Click()
{
    const Tipo t = tipo();
    // Left empty at first because the two paths start the progress at different moments: at once
    // for a single kind, but only after the printer has opened for both.
    std::optional<Progresso> progresso;
    if (t != Tipo::Geral) {
        // The list report opens its printer itself and reports its own failures.
        progresso.emplace(m_ctx);
        progresso->definirMaximo(0);
        // Lends the local progress window to imprimirLista, which closes it before the preview. It
        // is cleared right after the call because the object dies with this function; when
        // ImprimirP or ImprimirR is called from elsewhere, the pointer is null and the step is
        // skipped.
        m_progresso = &*progresso;
        t == Tipo::Pagar ? ImprimirP() : ImprimirR();
        m_progresso = nullptr;
        return;
    }
    try {
        // Opening can fail with ErroImpressao, which the handler below reports; progresso is still
        // empty then, hence its test there.
        std::unique_ptr<Impressora> impressora = m_ctx.impressao.abrir(&m_ctx.interacao);
        Impressora &p = *impressora;
        modimpressao mod(m_ctx, p);
        p.setFontName(QStringLiteral("Arial"));
        // An entry may start only above this height. With a ScaleHeight of 16000 the limit is
        // 15000: an entry starting at 14900 stays on the page, and one at 15000 goes to the next.
        // The 1000 left over must hold the rest of an entry begun just above the limit.
        limitepagina = int(p.ScaleHeight() - 1000);
        mod.numpagina = 0;
        mod.tituloimpressao = windowTitle();
        mod.subtituloimpressao = lbldata->text();
        progresso.emplace(m_ctx);
        progresso->definirMaximo(0);
        ImprimirG(p, mod, *progresso);
    } catch (const ErroImpressao &) {
        // The printer object drops a document it did not end: nothing half done is sent.
        if (progresso)
            progresso->concluir();
        // Shown after the progress window is closed, which would otherwise stay above the message.
        m_ctx.interacao.erroImpressao();
    }
}

void frmfluxo::ImprimirG(Impressora &p, modimpressao &mod, Progresso &progresso)
{
    // The payables use the page already begun, and the receivables ask for a new one, so the two
    // kinds never share a page.
    imprimirEntradas(p, mod, progresso, lstpagar, QStringLiteral(" (contas a pagar)"), false);
    imprimirEntradas(p, mod, progresso, lstreceber, QStringLiteral(" (contas a receber)"), true);

    // The page is tested once for the whole statistics block; the lines after it are printed
    // without a further test.
    mod.VerificarQuebraPagina();
    const QString regua(87, QLatin1Char('_'));
    p.PrintColuna(0, QStringLiteral("Estatísticas"));
    p.PrintColuna(0, regua);
    p.PrintColuna(0, QString());
    p.PrintColuna(0, lblest->text());
    p.PrintColuna(0, regua);
    mod.ImprimirRodape();
    // Ends the document after the footer. An ErroImpressao thrown earlier skips this call, so the
    // document remains unended and is dropped.
    p.EndDoc();
}

void frmfluxo::imprimirEntradas(Impressora &p, modimpressao &mod, Progresso &progresso, ListaView *lista,
                                const QString &sufixo, bool novaPagina)
{
    // Set before the heading is printed. The caption "FLUXO DE CAIXA - GERAL" becomes "FLUXO DE
    // CAIXA - GERAL (contas a pagar)" for the first list.
    mod.tituloimpressao = windowTitle() + sufixo;
    if (novaPagina)
        p.NewPage();
    mod.CabecalhoFluxo();
    // The rows as they stand when the printout starts; the list itself is only selected at the end.
    const std::vector<LinhaLista> linhas = lista->linhas();
    // The list may be destroyed while the printout runs. The loop therefore works on the copied
    // rows, and the list is used again only if this pointer still holds it.
    const QPointer<ListaView> viva(lista);
    const int n = int(linhas.size());
    // Each list restarts the bar with its own row count. An empty list prints its heading and no
    // entries.
    progresso.definirMaximo(n);
    for (int i = 0; i < n; ++i) {
        progresso.definir(i + 1);
        // The page test comes before each entry only: an entry begun above the limit ends there.
        if (p.CurrentY() >= limitepagina) {
            p.NewPage();
            mod.CabecalhoFluxo();
        }
        // Set again for every entry, so that a heading printed in between does not decide the size
        // of the text after it.
        p.setFontSize(11);
        imprimirBlocoEntrada(p, linhas[size_t(i)].textos);
    }
    // As the printout walked the list by selecting each entry, the last one stays selected.
    if (n > 0 && viva)
        viva->selecionarLinha(n - 1);
}

} // namespace finvora
