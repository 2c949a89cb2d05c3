/*
 * Computes account balances for a period or up to a day, shows them with statistics and a summary,
 * and sends them to a text file, an HTML file or the printer. geral and nodia differ only in the
 * heading and the balance rule they give to calcular, which clears the window, computes the
 * balances and stores the texts in m_textos. The boxes show copies of those texts, while the
 * outputs read the member and the list. An output therefore repeats the last calculation and
 * computes no balance again.
 */
#include "accounts/frmestbanco.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "foundation/frmcarregando.h"
#include "platform/bd.h"
#include "platform/escritortexto.h"
#include "platform/impressora.h"
#include "platform/listaview.h"

namespace finvora {

namespace {

// Read-only still lets the user select and copy the text.
QPlainTextEdit *caixaTexto(const char *nome, QWidget *pai)
{
    auto *t = new QPlainTextEdit(pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setReadOnly(true);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return t;
}

// Splits at CR LF only, the line end of the report texts. An empty text gives one empty entry, and
// a text that ends in CR LF gives an empty last one.
QStringList linhasDe(const QString &texto)
{
    return texto.split(QStringLiteral("\r\n"));
}

} // namespace

frmestbanco::frmestbanco(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmestbanco"));
    setWindowTitle(QStringLiteral("Estatisticas de Caixa/Banco por périodo"));

    lstcaixabanco = new ListaView(this);
    lstcaixabanco->setObjectName(QStringLiteral("lstcaixabanco"));
    // Printing reads these columns by position, 0 to 3, and the rows from m_textos.linhas must
    // follow the same order.
    lstcaixabanco->definirColunas({{QStringLiteral("Banco/Caixa"), 2400, Qt::AlignLeft, {}},
                                   {QStringLiteral("Saldo(no período)"), 1840, Qt::AlignLeft, {}},
                                   {QStringLiteral("Informações"), 2800, Qt::AlignLeft, {}},
                                   {QStringLiteral("Saldo(Inicial)"), 1840, Qt::AlignLeft, {}}});
    lblresumocaixa = new QLabel(QStringLiteral("Bancos / Caixas"), this);
    lblresumocaixa->setObjectName(QStringLiteral("lblresumocaixa"));
    lblresumocaixa->setBuddy(lstcaixabanco);

    txtest = caixaTexto("txtest", this);
    txtesthtml = caixaTexto("txtesthtml", this);
    txtresucaixa = caixaTexto("txtresucaixa", this);
    txtresumohtml = caixaTexto("txtresumohtml", this);
    // These two boxes mirror the HTML texts without being shown; escreverHTML takes its text from
    // m_textos and not from them.
    txtesthtml->hide();
    txtresumohtml->hide();
    auto *lblest = new QLabel(QStringLiteral("Estatísticas"), this);
    lblest->setObjectName(QStringLiteral("lblest"));
    lblest->setBuddy(txtest);
    auto *lblresumo = new QLabel(QStringLiteral("Resumo"), this);
    lblresumo->setObjectName(QStringLiteral("lblresumo"));
    lblresumo->setBuddy(txtresucaixa);

    barraprogresso = new QProgressBar(this);
    barraprogresso->setObjectName(QStringLiteral("barraprogresso"));
    barraprogresso->hide();

    cmdtxt = construcao::botao(this, "cmdtxt", QStringLiteral("Salvar em TXT"));
    cmdhtml = construcao::botao(this, "cmdhtml", QStringLiteral("Salvar em HTML"));
    cmdImprimir = construcao::botao(this, "cmdImprimir", QStringLiteral("Imprimir Estatísticas"));
    cmdsair = construcao::botao(this, "cmdsair", QStringLiteral("&Sair"));

    auto *grade = new QGridLayout(this);
    grade->addWidget(lblresumocaixa, 0, 0, 1, 2);
    grade->addWidget(lstcaixabanco, 1, 0, 1, 2);
    grade->addWidget(lblresumo, 2, 0);
    grade->addWidget(lblest, 2, 1);
    grade->addWidget(txtresucaixa, 3, 0);
    grade->addWidget(txtest, 3, 1);
    grade->addWidget(barraprogresso, 4, 0, 1, 2);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {cmdhtml, cmdtxt, cmdImprimir, cmdsair})
        botoes->addWidget(b);
    grade->addLayout(botoes, 5, 0, 1, 2);
    resize(760, 560);

    // The exporter is given the bar once, so the bar must have been created by now.
    m_relatorios.Progresbar(barraprogresso);

    connect(cmdtxt, &QPushButton::clicked, this, &frmestbanco::cmdtxt_Click);
    connect(cmdhtml, &QPushButton::clicked, this, &frmestbanco::cmdhtml_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmestbanco::cmdImprimir_Click);
    connect(cmdsair, &QPushButton::clicked, this, &frmestbanco::cmdsair_Click);
}

frmestbanco::~frmestbanco() = default;

void frmestbanco::geral(const QString &data1, const QString &data2)
{
    // Heading and rule are built from the same two dates, so the report names the period it was
    // computed for.
    calcular(cabecalhoPeriodo(data1, data2), RegraSaldo::estatistica(PeriodoSaldo::entre(data1, data2)));
}

void frmestbanco::nodia(const QString &data1)
{
    // The period has no first day: it runs up to data1 instead of covering that day alone.
    calcular(cabecalhoDia(data1), RegraSaldo::estatistica(PeriodoSaldo::ate(data1)));
}

void frmestbanco::calcular(TextosSaldo cabecalho, const RegraSaldo &regra)
{
    // The previous result is cleared first, so a failure below leaves empty boxes and not old
    // figures under a new request.
    m_textos = TextosSaldo{};
    lstcaixabanco->limpar();
    mostrarTextos();

    std::vector<SaldoConta> contas;
    try {
        // Opened anew: the last task may have closed the shared one.
        ConectarBD(m_ctx);
        contas = calcularSaldos(m_ctx.estado->conexao, regra);
    } catch (const ErroBD &e) {
        // Nothing is shown as a balance when it could not be computed.
        m_ctx.interacao.erro(e.descricao());
        return;
    }

    // Stored only after the balances were computed. Without accounts the heading texts are shown
    // alone and the list stays empty.
    m_textos = std::move(cabecalho);
    if (!contas.empty()) {
        Progresso progresso(m_ctx, QStringLiteral("Carregando caixas e banco ...\r\nAtualizando saldo bancario ..."),
                            QStringLiteral("Aguarde enquanto o software carrega os bancos e caixas cadastros e "
                                           "atualiza o saldo disponível em cada banco, este processo pode demorar "
                                           "dependendo do tamanho do banco de dados."));
        progresso.definirMaximo(int(contas.size()));
        // Completes the heading texts in place, so it must run before the list is filled from
        // m_textos.linhas.
        completarTextos(m_textos, contas);
        // All accounts are handled by the one call above, so the bar goes straight to its end:
        // with 12 accounts it is set to 12 of 12.
        progresso.definir(int(contas.size()));
        progresso.concluir();
        lstcaixabanco->preencher(m_textos.linhas);
        // Indexes start at 0, so a list of 5 rows gets row 4 selected, its last.
        lstcaixabanco->selecionarLinha(lstcaixabanco->numLinhas() - 1);
    }
    // The call near the top showed the cleared texts; this one shows the new ones.
    mostrarTextos();
}

void frmestbanco::mostrarTextos()
{
    // The boxes show the lines; the texts keep their CR LF for the files.
    const auto mostrar = [](QPlainTextEdit *caixa, const QString &texto) {
        // replace changes a string in place, so it is given a copy and the member stays as it was.
        caixa->setPlainText(QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    };
    mostrar(txtest, m_textos.est);
    mostrar(txtesthtml, m_textos.esthtml);
    mostrar(txtresucaixa, m_textos.resucaixa);
    mostrar(txtresumohtml, m_textos.resumohtml);
}

// The whole report goes through saida; arquivo is only passed on to the list exporter.
void frmestbanco::escreverTXT(EscritorTexto &saida, const QString &arquivo)
{
    saida.linha(windowTitle());
    saida.linha();
    saida.linha(moldura::linhaPrograma());
    saida.linha();
    // The rows come from the list and the blocks below from m_textos. Both are set by the same run
    // of calcular, which keeps them in step.
    m_relatorios.Exportar_listaparaTXT(arquivo, *lstcaixabanco, true, saida);
    saida.linha();
    saida.linha(QStringLiteral("RESUMO DE CAIXA"));
    // The text carries its own CR LF between lines, so a single call writes the whole block.
    saida.linha(m_textos.resucaixa);
    saida.linha();
    saida.linha(QStringLiteral("ESTATÍSTICAS"));
    saida.linha(m_textos.est);
    saida.linha();
    saida.linha(moldura::gerado(m_ctx));
    saida.linha(moldura::nome(m_ctx));
    saida.linha(moldura::slogan(m_ctx));
    moldura::linhaSite(saida, m_ctx);
}

void frmestbanco::escreverHTML(EscritorTexto &saida, const QString &arquivo)
{
    const QString titulo = windowTitle();
    moldura::cabecalhoHTML(saida, titulo.toUpper(), titulo);
    m_relatorios.Exportar_listaparaHTML(*lstcaixabanco, arquivo, QString(), QString(), saida);
    saida.linha(QStringLiteral("<BR><B>RESUMO DE CAIXA</B><BR>"));
    // HTML treats line breaks as spaces, so the plain text would run together here; the version
    // with markup is written instead.
    saida.linha(m_textos.resumohtml);  // built escaped
    saida.linha(QStringLiteral("<BR><B>ESTATÍSTICAS</B><BR>"));
    saida.linha(m_textos.esthtml);
    saida.linha(QStringLiteral("<br><p><font face='Arial'><center>"));
    moldura::rodapeHTML(saida, m_ctx);
}

void frmestbanco::cmdtxt_Click()
{
    // escreverTXT runs only when ExportarArquivo calls it back, with the writer and the file name
    // that it supplies.
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar estatística em txt"),
                    QStringLiteral("Arquivos de Texto(*.txt)|*.txt"),
                    [this](EscritorTexto &s, const QString &a) { escreverTXT(s, a); }, barraprogresso);
}

void frmestbanco::cmdhtml_Click()
{
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar estatísticas em html"),
                    QStringLiteral("Arquivos HTML(*.html)|*.html"),
                    [this](EscritorTexto &s, const QString &a) { escreverHTML(s, a); }, barraprogresso);
}

void frmestbanco::cmdImprimir_Click()
{
    try {
        // The unique_ptr frees the printer object on every way out of the block, also when a print
        // call throws.
        std::unique_ptr<Impressora> p = m_ctx.impressao.abrir(&m_ctx.interacao);
        Impressora &Printer = *p;
        // Prints a rule of as many dashes as fit the page. With a width of 100 and a dash of 8 the
        // loop counts 12, because 12 dashes take 96 and a 13th would need 104. A dash width of 0
        // gives an empty line instead of an endless loop. The dash is measured at each call,
        // because the first rule is printed at size 12 in bold and the last at size 10 without it.
        const auto regua = [&Printer] {
            Printer.setCurrentX(0);
            const double traco = Printer.TextWidth(QStringLiteral("-"));
            int n = 0;
            for (double x = 0; traco > 0 && x + traco <= Printer.ScaleWidth(); x += traco)
                ++n;
            Printer.Print(QString(n, QLatin1Char('-')));
        };
        // Prints one line per call, so that the CR LF inside a text does not reach the printer.
        const auto bloco = [&Printer](const QString &texto) {
            for (const QString &l : linhasDe(texto))
                Printer.Print(l);
        };
        Printer.setFontSize(12);
        Printer.setFontBold(true);
        Printer.Print(windowTitle());
        regua();
        Printer.setFontSize(10);
        Printer.setFontBold(false);
        Printer.Print(QStringLiteral("Caixa/Banco"));
        for (int i = 0; i < lstcaixabanco->numLinhas(); ++i) {
            // The selection follows the printing and ends on the last row, whatever was selected
            // before.
            lstcaixabanco->selecionarLinha(i);
            Printer.Print(QStringLiteral("Caixa/Banco: ") + lstcaixabanco->texto(i, 0));
            Printer.Print(QStringLiteral("Saldo(no período): ") + lstcaixabanco->texto(i, 1));
            Printer.Print(QStringLiteral("Informações: ") + lstcaixabanco->texto(i, 2));
            Printer.Print(QStringLiteral("Saldo(inicial): ") + lstcaixabanco->texto(i, 3));
        }
        Printer.Print();
        Printer.Print(QStringLiteral("RESUMO DE CAIXA"));
        bloco(m_textos.resucaixa);
        Printer.Print();
        Printer.Print(QStringLiteral("ESTATÍSTICAS"));
        bloco(m_textos.est);
        regua();
        // Reached only when none of the calls above threw; it ends the print job.
        Printer.EndDoc();
    } catch (const ErroImpressao &) {
        // An ErroImpressao from opening the printer and one from a later print call are both
        // reported here, and the window stays open.
        m_ctx.interacao.erroImpressao();
    }
}

void frmestbanco::cmdsair_Click()
{
    close();
}

} // namespace finvora
