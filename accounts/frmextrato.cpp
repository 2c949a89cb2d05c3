/*
 * Builds the bank statement window and sends its contents to an HTML file or a printer. The
 * constructor creates two lists, one for expenses and one for income, and a statistics tab;
 * mostrarExtrato then fills them from an Extrato and keeps a copy. Both outputs read the lists,
 * the labels and the window title back rather than recomputing anything, so they follow what the
 * window shows. Printing also needs the kept copy for the additional information, which has no
 * column in the lists. A statement therefore has to be shown before either output is meaningful.
 */
#include "accounts/frmextrato.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "foundation/frmcarregando.h"
#include "foundation/modimpressao.h"
#include "platform/escritortexto.h"
#include "platform/impressora.h"
#include "platform/listaview.h"

namespace finvora {

namespace {

const QString TituloPadrao = QStringLiteral("Extrato bancário");

// Passing a null nome leaves the label without an object name.
QLabel *rotulo(const char *nome, const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    if (nome)
        l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// Builds the list for one side of the statement; the headings depend on lado, while widths and
// tags are the same for both sides.
ListaView *lista(const char *nome, Lado lado, QWidget *pai)
{
    auto *l = new ListaView(pai);
    l->setObjectName(QString::fromLatin1(nome));
    static const int larguras[] = {700, 1100, 2800, 1300, 2200, 1100, 1500, 1100, 1800};
    // Widths, tags and the headings from colunasExtrato are matched by position, so a column added
    // or moved there must be changed in both arrays too. Each array has nine entries and the loop
    // runs over the headings, so a tenth heading would read past their end. Columns 5 and 6,
    // tagged as date and money, are the ones imprimirSecao prints as due date and value.
    static const char *tags[] = {ColunaLista::TagNumero, ColunaLista::TagData, "", "", "",
                                 ColunaLista::TagData, ColunaLista::TagDinheiro, "", ""};
    const QStringList titulos = colunasExtrato(lado);
    QList<ColunaLista> colunas;
    for (int i = 0; i < titulos.size(); ++i)
        colunas.append({titulos[i], larguras[i], Qt::AlignLeft, QString::fromLatin1(tags[i])});
    l->definirColunas(colunas);
    return l;
}

using moldura::html;

} // namespace

frmextrato::frmextrato(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmextrato"));
    setWindowTitle(TituloPadrao);

    XTab1 = new QTabWidget(this);
    XTab1->setObjectName(QStringLiteral("XTab1"));
    lstpagar = lista("lstpagar", Lado::Pagar, XTab1);
    lstreceber = lista("lstreceber", Lado::Receber, XTab1);
    XTab1->addTab(lstpagar, QStringLiteral("Despesas"));
    XTab1->addTab(lstreceber, QStringLiteral("Receitas"));

    auto *est = new QWidget(XTab1);
    est->setObjectName(QStringLiteral("fraestatisticas"));
    lbldespesa = rotulo("lbldespesa", QStringLiteral("R$ 00,00"), est);
    lblreceita = rotulo("lblreceita", QStringLiteral("R$ 00,00"), est);
    // This text and the zero amounts above are placeholders that stand until mostrarExtrato
    // replaces them.
    lblfiltro = rotulo("lblfiltro", QStringLiteral("Entre 01/01/2000 e 31/01/2000 - Período de 30 dias"), est);
    auto *ge = new QGridLayout(est);
    const struct { const char *nome; const char16_t *texto; QLabel *valor; } linhas[] = {
        {"lbltitdespesa", u"Total de despesas:", lbldespesa},
        {"lbltitreceita", u"Total de receita:", lblreceita},
        {"lbltitfiltro", u"Período filtrado:", lblfiltro},
    };
    // Counts the grid rows: caption and value share row r, which advances after the value is
    // placed. After three entries r is 3, an empty row that takes the spare height and keeps the
    // labels at the top.
    int r = 0;
    for (const auto &l : linhas) {
        QLabel *titulo = rotulo(l.nome, QString::fromUtf16(l.texto), est);
        titulo->setBuddy(l.valor);
        ge->addWidget(titulo, r, 0);
        ge->addWidget(l.valor, r++, 1);
    }
    ge->setColumnStretch(1, 1);
    ge->setRowStretch(r, 1);
    XTab1->addTab(est, QStringLiteral("Estatísticas"));
    XTab1->setCurrentIndex(2);

    barraprogresso = new QProgressBar(this);
    barraprogresso->setObjectName(QStringLiteral("barraprogresso"));
    barraprogresso->hide();
    cmdImprimir = construcao::botao(this, "cmdImprimir", QStringLiteral("Imprimir Relatório"));
    cmdhtml = construcao::botao(this, "cmdhtml", QStringLiteral("Salvar em HTML"));
    cmdsair = construcao::botao(this, "cmdsair", QStringLiteral("Sair"));

    auto *v = new QVBoxLayout(this);
    v->addWidget(XTab1, 1);
    v->addWidget(barraprogresso);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(cmdImprimir);
    botoes->addWidget(cmdhtml);
    botoes->addStretch(1);
    botoes->addWidget(cmdsair);
    v->addLayout(botoes);
    resize(820, 520);

    // The same bar is handed to ExportarArquivo in cmdhtml_Click, so it has to exist before this
    // call and live as long as the window.
    m_relatorios.Progresbar(barraprogresso);

    connect(cmdhtml, &QPushButton::clicked, this, &frmextrato::cmdhtml_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmextrato::cmdImprimir_Click);
    connect(cmdsair, &QPushButton::clicked, this, &frmextrato::cmdsair_Click);
}

frmextrato::~frmextrato() = default;

void frmextrato::mostrarExtrato(const Extrato &extrato)
{
    // Copied, because imprimirSecao reads the additional information from it long after the
    // caller's object may be gone.
    m_extrato = extrato;
    // The account name goes into the window title, which later serves as the heading of both the
    // HTML file and the printout.
    setWindowTitle(QStringLiteral("Extrato bancário: ") + extrato.conta);
    lstpagar->preencher(extrato.despesas.linhas);
    lstreceber->preencher(extrato.receitas.linhas);
    lblfiltro->setText(extrato.periodo());
    lbldespesa->setText(extrato.despesas.total.formatarMoeda());
    lblreceita->setText(extrato.receitas.total.formatarMoeda());
    XTab1->setCurrentIndex(2);
}

// Writes the two lists in tab order and then the statistics, taking the totals from the labels as
// already formatted text.
void frmextrato::escreverHTML(EscritorTexto &saida, const QString &arquivo)
{
    const QString titulo = windowTitle().toUpper();
    moldura::cabecalhoHTML(saida, titulo, titulo);
    saida.linha(QStringLiteral("<b>Despesas:</b><br>"));
    m_relatorios.Exportar_listaparaHTML(*lstpagar, arquivo, QString(), QString(), saida);
    saida.linha(QStringLiteral("<br><br><b>Receitas:</b><br>"));
    m_relatorios.Exportar_listaparaHTML(*lstreceber, arquivo, QString(), QString(), saida);
    saida.linha(QStringLiteral("<br><p><font face='Arial'><center>"));
    saida.linha(QStringLiteral("<br><b>Estatísticas</b></center><hr>"));
    // Label texts pass through html() before they are joined with markup, so that a special
    // character in them is not read as a tag.
    saida.linha(QStringLiteral("<b>Período filtrado:</b> ") + html(lblfiltro->text()) + QStringLiteral("<br>"));
    saida.linha(QStringLiteral("<b>Total de despesas:</b> ") + html(lbldespesa->text()) + QStringLiteral("<br>"));
    saida.linha(QStringLiteral("<b>Total de receitas:</b> ") + html(lblreceita->text()) + QStringLiteral("<br>"));
    moldura::rodapeHTML(saida, m_ctx, QStringLiteral("<center>"));
}

void frmextrato::cmdhtml_Click()
{
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar relatório de extrato bancário html"),
                    QStringLiteral("Arquivos HTML(*.html)|*.html"),
                    [this](EscritorTexto &s, const QString &a) { escreverHTML(s, a); }, barraprogresso);
}

// Prints one side of the statement, four lines per row, starting with its header even when the
// list is empty. limite is the lowest vertical position a row may reach, in the printer's units.
void frmextrato::imprimirSecao(Impressora &Printer, modimpressao &mod, Progresso &progresso, Lado lado,
                               double limite)
{
    ListaView *lst = lado == Lado::Pagar ? lstpagar : lstreceber;
    // Matched to the list by row index, so the list must keep the order in which mostrarExtrato
    // filled it.
    const std::vector<QString> &informacoes = m_extrato.lado(lado).informacoes;
    const auto cabecalho = [&] { lado == Lado::Pagar ? mod.CabecalhoDespesas() : mod.CabecalhoReceitas(); };

    cabecalho();
    // The progress window is shared by both sections, so the maximum is set anew for each one.
    progresso.definirMaximo(lst->numLinhas());
    for (int i = 0; i < lst->numLinhas(); ++i) {
        progresso.definir(i + 1);
        // Set before the space check, since TextHeight depends on the current font. A block takes
        // three text lines and a blank one: with a height of 250 and a limit of 15000, a block at
        // 14100 would end at 15100 and moves to a new page.
        Printer.setFontSize(11);
        // A row block that would pass the bottom limit starts a new page under its own header,
        // so that no row runs into the page-number line or onto a page without a header.
        if (Printer.CurrentY() + 4 * Printer.TextHeight() > limite) {
            Printer.NewPage();
            cabecalho();
            // Repeated because the header has been printed since the size was last set.
            Printer.setFontSize(11);
        }
        lst->selecionarLinha(i);
        const auto t = [lst, i](int coluna) { return lst->texto(i, coluna).trimmed(); };
        // A row without an entry prints an empty text instead of reading past the end of the
        // vector.
        const QString info = size_t(i) < informacoes.size() ? informacoes[size_t(i)].trimmed() : QString();
        Printer.PrintColuna(0, t(1), false);
        Printer.PrintColuna(13, t(2), false);
        Printer.PrintColuna(68, t(3), false);
        Printer.PrintColuna(83, t(4));
        Printer.PrintColuna(0, QStringLiteral("Vencimento: ") + t(5), false);
        Printer.PrintColuna(30, QStringLiteral("Valor: ") + t(6), false);
        Printer.PrintColuna(68, QStringLiteral("Conta origem: ") + t(8));
        Printer.PrintColuna(0, QStringLiteral("Estatus: ") + t(7), false);
        Printer.PrintColuna(30, QStringLiteral("Informações Adicionais: ") + info);
        Printer.Print();
    }
}

void frmextrato::cmdImprimir_Click()
{
    try {
        std::unique_ptr<Impressora> p = m_ctx.impressao.abrir(&m_ctx.interacao);
        Impressora &Printer = *p;
        Printer.setFontName(QStringLiteral("Arial"));
        // Keeps the last 1000 units of the page free of rows.
        const double limite = qRound(Printer.ScaleHeight() - 1000);

        modimpressao mod(m_ctx, Printer);
        // The header calls take no arguments, so the page counter and both titles are set before
        // imprimirSecao prints the first one.
        mod.numpagina = 0;
        mod.tituloimpressao = windowTitle();
        mod.subtituloimpressao = QStringLiteral("Período filtrado: ") + lblfiltro->text();

        Progresso progresso(m_ctx);
        imprimirSecao(Printer, mod, progresso, Lado::Pagar, limite);
        // Income starts on its own page, however short the expenses were.
        Printer.NewPage();
        imprimirSecao(Printer, mod, progresso, Lado::Receber, limite);
        // The footer goes on a new page, under the page header, when it would run into the
        // page-number line.
        if (Printer.CurrentY() >= Printer.ScaleHeight() - modimpressao::EspacoFechamento) {
            Printer.NewPage();
            mod.CabecalhoReceitas();
        }
        // Reached with the income section last, which is why a page added just above carries the
        // income header.
        mod.ImprimirRodape();
        Printer.EndDoc();
    } catch (const ErroImpressao &) {
        // The progress window is gone by now: it belongs to the block that failed.
        m_ctx.interacao.erroImpressao();
    }
}

void frmextrato::cmdsair_Click()
{
    close();
}

} // namespace finvora
