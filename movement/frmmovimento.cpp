/*
 * Builds the movement window and turns its visible list and totals label into a text file, an HTML
 * file or a printout. The window loads no data itself: a caller picks the side with mostrarLista,
 * fills that list and sets the caption, subtitle and totals. The exports and the printout then
 * read those same widgets, so what they produce is what the window holds at that moment. Both
 * sides have their own list at the same place, and which one is hidden decides what listaVisivel
 * hands out.
 */
#include "movement/frmmovimento.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <cmath>

#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "foundation/frmcarregando.h"
#include "foundation/modimpressao.h"
#include "platform/escritortexto.h"
#include "platform/impressora.h"
#include "platform/listaview.h"
#include "foundation/blocoentrada.h"

namespace finvora {

namespace {

// Titles and widths are matched by index, nine of each. The loop runs over the titles, so a title
// added without a width would read past the end of the array.
QList<ColunaLista> colunas(Lado lado)
{
    const bool pagar = lado == Lado::Pagar;
    const QStringList titulos{QStringLiteral("Data"),
                              pagar ? QStringLiteral("Descrição da despesa") : QStringLiteral("Descrição"),
                              QStringLiteral("Documento"),
                              pagar ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente"),
                              QStringLiteral("Vencimento"),
                              QStringLiteral("Valor"),
                              QStringLiteral("Estatus"),
                              QStringLiteral("Conta Origem"),
                              QStringLiteral("Informações")};
    const int larguras[] = {1100, 2600, 1100, 1900, 1100, 1300, 1100, 1500, 2200};
    QList<ColunaLista> r;
    for (int i = 0; i < titulos.size(); ++i)
        r.append(ColunaLista{titulos[i], larguras[i], Qt::AlignLeft, {}});
    return r;
}

} // namespace

frmmovimento::frmmovimento(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmmovimento"));
    setWindowTitle(QStringLiteral("Movimento"));

    // Both lists start hidden; mostrarLista reveals one of them once a side is chosen.
    const auto criarLista = [this](const char *nome, Lado lado) {
        auto *l = construcao::novo<ListaView>(this, nome);
        l->setFont(QFont(QStringLiteral("Arial"), 8));
        l->definirColunas(colunas(lado));
        l->hide();
        return l;
    };
    lstpagar = criarLista("lstpagar", Lado::Pagar);
    lstreceber = criarLista("lstreceber", Lado::Receber);
    lblpagarest = construcao::novo<QLabel>(this, "lblpagarest");
    lblsubtitulo = construcao::novo<QLabel>(this, "lblsubtitulo");
    lblsubtitulo->hide();  // only the printout's subtitle
    barraprogresso = construcao::novo<QProgressBar>(this, "barraprogresso");
    barraprogresso->hide();
    cmdImprimir = construcao::botao(this, "cmdImprimir", QStringLiteral("Imprimir Relatório"));
    cmdtxt = construcao::botao(this, "cmdtxt", QStringLiteral("Salvar em TXT"));
    cmdhtml = construcao::botao(this, "cmdhtml", QStringLiteral("Salvar em HTML"));
    cmdsair = construcao::botao(this, "cmdsair", QStringLiteral("Sair"));

    // Both lists at one place; the totals and the bar that covers them while a file is written.
    auto *v = new QVBoxLayout(this);
    // Two widgets in the same grid cell overlap, so showing one list and hiding the other swaps
    // them without moving the rest of the window.
    auto *listas = new QGridLayout;
    listas->addWidget(lstpagar, 0, 0);
    listas->addWidget(lstreceber, 0, 0);
    v->addLayout(listas, 1);
    auto *faixa = new QGridLayout;
    faixa->addWidget(lblpagarest, 0, 0);
    faixa->addWidget(barraprogresso, 0, 0);
    v->addLayout(faixa);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(cmdImprimir);
    botoes->addWidget(cmdtxt);
    botoes->addWidget(cmdhtml);
    botoes->addStretch();
    botoes->addWidget(cmdsair);
    v->addLayout(botoes);
    // The size is given in twips, 11295 by 8025, and converted for the screen.
    resize(ListaView::twipsParaPixels(11175 + 120), ListaView::twipsParaPixels(7425 + 600));

    // The report object gets the same bar that the export calls receive, so this must follow the
    // creation of barraprogresso.
    m_relatorios.Progresbar(barraprogresso);
    connect(cmdtxt, &QPushButton::clicked, this, &frmmovimento::cmdtxt_Click);
    connect(cmdhtml, &QPushButton::clicked, this, &frmmovimento::cmdhtml_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmmovimento::cmdImprimir_Click);
    connect(cmdsair, &QPushButton::clicked, this, &QWidget::close);
}

frmmovimento::~frmmovimento() = default;

ListaView *frmmovimento::lista(Lado lado) const
{
    return lado == Lado::Pagar ? lstpagar : lstreceber;
}

// Call this before filling a list. Both lists are emptied, so rows of an earlier report remain on
// neither side, and the returned list is the one that listaVisivel finds afterwards.
ListaView *frmmovimento::mostrarLista(Lado lado)
{
    ListaView *outra = lista(oposto(lado));
    outra->hide();
    outra->limpar();
    ListaView *l = lista(lado);
    l->limpar();
    l->show();
    return l;
}

ListaView *frmmovimento::listaVisivel() const
{
    // isHidden looks at the list's own hidden flag, whereas isVisible would also be false while
    // the window itself is not on screen. Before the first mostrarLista both lists are hidden and
    // the result is lstreceber.
    return lstpagar->isHidden() ? lstreceber : lstpagar;
}

void frmmovimento::escreverTXT(EscritorTexto &saida, const QString &arquivo)
{
    // The caption in capitals heads the file and the totals label closes it under its own title,
    // so both must be set before an export.
    moldura::listaTXT(saida, m_ctx, m_relatorios, arquivo, listaVisivel(), {windowTitle().toUpper(), QString()},
                      {QString(), QStringLiteral("Estatísticas"), QString(), lblpagarest->text()});
}

void frmmovimento::escreverHTML(EscritorTexto &saida, const QString &arquivo)
{
    // The totals text passes through moldura::html before it joins the markup, while the rule in
    // front of it is markup already and must stay outside that call.
    moldura::listaHTML(saida, m_ctx, m_relatorios, arquivo, listaVisivel(), windowTitle().toUpper(), {},
                       QStringLiteral("<hr>") + moldura::html(lblpagarest->text()));
}

void frmmovimento::cmdtxt_Click()
{
    // ExportarArquivo receives the writing step as a callback, so the same call serves both
    // formats with only the dialog texts and the writer changed.
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar relatório em txt"),
                    QStringLiteral("Arquivo de texto(*.txt)|*.txt"),
                    [this](EscritorTexto &s, const QString &a) { escreverTXT(s, a); }, barraprogresso);
}

void frmmovimento::cmdhtml_Click()
{
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar relatório em html"),
                    QStringLiteral("Arquivos HTML(*.html)|*.html"),
                    [this](EscritorTexto &s, const QString &a) { escreverHTML(s, a); }, barraprogresso);
}

void frmmovimento::cmdImprimir_Click()
{
    // Declared outside the try block so that the handler can still reach it, and left empty until
    // the printer is open. If opening fails there is no progress display to end.
    std::optional<Progresso> progresso;
    try {
        std::unique_ptr<Impressora> impressora = m_ctx.impressao.abrir(&m_ctx.interacao);
        Impressora &p = *impressora;
        modimpressao mod(m_ctx, p);
        p.setFontName(QStringLiteral("Arial"));
        // Keeps 1000 units free at the foot of the page. With a scale height of 15000, for
        // example, no entry starts at 14000 or beyond.
        const double limite = std::round(p.ScaleHeight() - 1000);
        mod.numpagina = 0;
        progresso.emplace(m_ctx);
        mod.subtituloimpressao = lblsubtitulo->text();
        ListaView *l = listaVisivel();
        const bool pagar = l == lstpagar;
        // The heading is chosen once from the visible list and repeated on every new page that the
        // loop starts.
        const auto cabecalho = [&mod, pagar] { pagar ? mod.CabecalhoDespesas() : mod.CabecalhoReceitas(); };
        const int n = l->numLinhas();
        progresso->definirMaximo(n);
        mod.tituloimpressao = windowTitle();
        cabecalho();
        for (int i = 0; i < n; ++i) {
            progresso->definir(i + 1);
            // The position is tested before an entry, not inside it: a block that starts just
            // above the limit is printed on the same page and runs into the reserved strip.
            if (p.CurrentY() >= limite) {
                p.NewPage();
                cabecalho();
            }
            // Set again for each entry, so a heading printed just before cannot leave its own font
            // size in force.
            p.setFontSize(11);
            // The selection follows the printing, and the last row stays selected afterwards.
            l->selecionarLinha(i);
            imprimirBlocoEntrada(p, l->linha(i).textos);
        }
        // The closing statistics are not covered by the loop's test, so the page is checked once
        // more before they begin.
        mod.VerificarQuebraPagina();
        const QString regua(132, QLatin1Char('_'));
        p.PrintColuna(0, QStringLiteral("Estatísticas"));
        p.PrintColuna(0, regua);
        p.Print();
        // The totals label holds several lines joined by CR and LF. A text with a count line and a
        // sums line is printed as two lines in the first column.
        for (const QString &linha : lblpagarest->text().split(QStringLiteral("\r\n")))
            p.PrintColuna(0, linha);
        p.PrintColuna(0, regua);
        mod.ImprimirRodape();
        p.EndDoc();
    } catch (const ErroImpressao &e) {
        // Nothing half printed is sent: the printer object drops the document it began.
        if (progresso)
            progresso->concluir();
        m_ctx.interacao.mensagem(e.descricao() + QString::number(e.numero()) + Interacao::textoErroImpressao(),
                                 QStringLiteral("Erro"), Botoes::Ok, Icone::Critico);
    }
}

} // namespace finvora
