/*
 * Composes a service order on screen and prints it. The order is held as text: the customer data
 * in boxes, the products and services as rows of two lists. One item dialog serves both kinds of
 * row; it checks what was typed and appends the row to the order window, which it creates hidden
 * if needed. Printing reads the cells back as numbers, adds up the totals in fixed point and sends
 * the document only at the very end, so a cell that is no number or a sum that is too large stops
 * it with a message.
 */
#include "agenda/frmordemserv.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "comparisons/caixameta.h"
#include "core/datas.h"
#include "core/dinheiro.h"
#include "foundation/camposregistro.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/modimpressao.h"
#include "platform/impressora.h"
#include "platform/listaview.h"

namespace finvora {

using construcao::novo;

namespace {

/// A failure of the printout with the number the user has always been told.
ErroImpressao tiposIncompativeis() { return ErroImpressao(QStringLiteral("Tipos incompatíveis"), 13); }
// Overflow is raised as a printing error so that the single catch in cmdImprimir_Click handles it
// together with printer failures and unreadable cells.
ErroImpressao estouro() { return ErroImpressao(QStringLiteral("Estouro"), 6); }

/// A value or quantity cell read as the printout reads it: "#,##0.00" and back.
Dinheiro celulaNumerica(const QString &texto)
{
    // Surrounding spaces do not matter, but a text that does not parse is not taken as zero: it
    // throws, and the whole printout is given up.
    const auto d = Dinheiro::deTexto(texto.trimmed());
    if (!d)
        throw tiposIncompativeis();
    return d->arredondado();
}

Dinheiro somar(Dinheiro a, Dinheiro b)
{
    qint64 r = 0;
    // Signed overflow is undefined in C++, so the sum goes through the compiler's checked
    // addition, which reports it instead of wrapping. A wrong total can therefore not reach the
    // paper.
    if (__builtin_add_overflow(a.bruto(), b.bruto(), &r))
        throw estouro();
    return Dinheiro::deBruto(r);
}

/// Value × quantity, both taken to the cent, in fixed point.
Dinheiro multiplicar(Dinheiro valor, Dinheiro quantidade)
{
    // bruto values are ten-thousandths: (v / 10^4) × (q / 10^4) = v × q / 10^8 units.
    __int128 p = __int128(valor.bruto()) * quantidade.bruto();
    // The product carries the scale twice, so one division by it brings the result back to
    // ten-thousandths. For 10.50 × 3 that is 105000 × 30000 / 10000 = 315000, or 31.50. The
    // 128-bit product holds any pair of 64-bit factors, which is why the range is tested only
    // after the division.
    const __int128 passo = Dinheiro::Escala;
    // Integer division cuts towards zero, so half a step is added in the direction of the sign to
    // round halves away from zero: 15000 becomes 20000 / 10000 = 2, and -15000 becomes -2. Factors
    // that are whole cents divide evenly and are not changed by this.
    const __int128 r = (p >= 0 ? p + passo / 2 : p - passo / 2) / passo;
    // The test must come before the cast, which would otherwise drop the high bits without a word.
    if (r > std::numeric_limits<qint64>::max() || r < std::numeric_limits<qint64>::min())
        throw estouro();
    return Dinheiro::deBruto(qint64(r));
}

// Builds a list with one left-aligned column per title. The order of the titles fixes the column
// numbers that the item dialog fills and the printout reads: in the products list the value is
// column 5 and the quantity 6, in the services list the value is 2.
ListaView *lista(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *l = novo<ListaView>(pai, nome);
    QList<ColunaLista> colunas;
    for (const QString &t : titulos)
        colunas.append({t, 1800, Qt::AlignLeft, {}});
    l->definirColunas(colunas);
    return l;
}

} // namespace

// Reads a typed quantity as a whole number, rounding down, and gives nothing when the text is no
// number. Zero and negative numbers pass through.
std::optional<qint64> quantidadeDigitada(const QString &texto)
{
    const auto d = Dinheiro::deTexto(texto.trimmed());
    if (!d)
        return std::nullopt;
    const qint64 b = d->bruto();
    const qint64 inteiro = b / Dinheiro::Escala;
    // Division cuts towards zero, so a negative number with a fraction needs one less to round
    // down: 2.7 gives 2, while -1.5 is -15000, divides to -1 with a remainder and becomes -2. An
    // exact -3 stays -3.
    return (b < 0 && b % Dinheiro::Escala != 0) ? inteiro - 1 : inteiro;
}

frmordemserv::frmordemserv(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmordemserv"));
    setWindowTitle(QStringLiteral("ORDEM DE SERVIÇO"));
    txtempresa = novo<QLineEdit>(this, "txtempresa");
    txtendereco = novo<QLineEdit>(this, "txtendereco");
    txttel = novo<QLineEdit>(this, "txttel");
    txtcliente = novo<QLineEdit>(this, "txtcliente");
    auto *cabecalho = new QGridLayout;
    const std::pair<const char *, QLineEdit *> campos[] = {
        {"EMPRESA:", txtempresa}, {"ENDEREÇO:", txtendereco}, {"TELEFONE:", txttel}, {"CLIENTE:", txtcliente}};
    int linha = 0;
    for (const auto &[rotulo, caixa] : campos) {
        // The captions are plain char literals with accented letters, so they are decoded as UTF-8
        // explicitly. The row counter advances only with the second addWidget, which keeps caption
        // and box on the same row.
        cabecalho->addWidget(construcao::rotulo(this, QString::fromUtf8(rotulo), caixa), linha, 0);
        cabecalho->addWidget(caixa, linha++, 1, 1, caixa == txttel ? 1 : 2);
    }
    // Only column 2 stretches. The telephone box occupies column 1 alone and stays narrow, while
    // the others span both columns and grow with the window.
    cabecalho->setColumnStretch(2, 1);

    XTab1 = novo<QTabWidget>(this, "XTab1");
    auto *abaProdutos = new QWidget(XTab1);
    lstprodutos = lista(abaProdutos, "lstprodutos",
                        {QStringLiteral("Nome do produto"), QStringLiteral("Marca"), QStringLiteral("Modelo"),
                         QStringLiteral("Nº de serie"), QStringLiteral("Descrição"), QStringLiteral("Valor"),
                         QStringLiteral("Quantidade")});
    cmdadpro = construcao::botao(abaProdutos, "cmdadpro", QStringLiteral("Adicionar produto"));
    cmdrempro = construcao::botao(abaProdutos, "cmdrempro", QStringLiteral("Remover produto"));
    cmdprodtudo = construcao::botao(abaProdutos, "cmdprodtudo", QStringLiteral("Remover tudo"));
    auto *abaServicos = new QWidget(XTab1);
    lstservicos = lista(abaServicos, "lstservicos",
                        {QStringLiteral("Tipo de serviço"), QStringLiteral("Descrição"), QStringLiteral("Valor")});
    cmdadserv = construcao::botao(abaServicos, "cmdadserv", QStringLiteral("Adicionar serviço"));
    cmdremserv = construcao::botao(abaServicos, "cmdremserv", QStringLiteral("Remover serviço"));
    cmd = construcao::botao(abaServicos, "cmd", QStringLiteral("Remover tudo"));
    // Lays out both tabs alike: the list takes all spare height, and the buttons stay on the left
    // in the order given.
    const auto montarAba = [](QWidget *aba, ListaView *l, std::initializer_list<QPushButton *> botoes) {
        auto *v = new QVBoxLayout(aba);
        v->addWidget(l, 1);
        auto *h = new QHBoxLayout;
        for (QPushButton *b : botoes)
            h->addWidget(b);
        h->addStretch(1);
        v->addLayout(h);
    };
    montarAba(abaProdutos, lstprodutos, {cmdadpro, cmdrempro, cmdprodtudo});
    montarAba(abaServicos, lstservicos, {cmdadserv, cmdremserv, cmd});
    XTab1->addTab(abaProdutos, QStringLiteral("Controle de Produtos"));
    XTab1->addTab(abaServicos, QStringLiteral("Controle de Serviços"));

    cmdImprimir = construcao::botao(this, "cmdImprimir", QStringLiteral("Imprimir ordem de serviço"));
    cmdImprimir->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    cmdsair = construcao::botao(this, "cmdsair", QStringLiteral("Sair"));
    auto *v = new QVBoxLayout(this);
    v->addLayout(cabecalho);
    v->addWidget(XTab1, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(cmdImprimir);
    rodape->addWidget(cmdsair);
    rodape->addStretch(1);
    v->addLayout(rodape);
    resize(720, 560);

    connect(cmdadpro, &QPushButton::clicked, this, [this] { m_ctx.mostrar<frmcadprodorc>(); });
    connect(cmdadserv, &QPushButton::clicked, this, [this] { m_ctx.mostrar<frmcadservord>(); });
    // A negative row means that nothing is selected, and the click then does nothing.
    connect(cmdrempro, &QPushButton::clicked, this, [this] {
        if (const int l = lstprodutos->linhaSelecionada(); l >= 0)
            lstprodutos->removerLinha(l);
    });
    connect(cmdremserv, &QPushButton::clicked, this, [this] {
        if (const int l = lstservicos->linhaSelecionada(); l >= 0)
            lstservicos->removerLinha(l);
    });
    // The two "Remover tudo" buttons are wired straight to the list's own limpar, so no question
    // is asked before the rows go.
    connect(cmdprodtudo, &QPushButton::clicked, lstprodutos, &ListaView::limpar);
    connect(cmd, &QPushButton::clicked, lstservicos, &ListaView::limpar);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmordemserv::cmdImprimir_Click);
    connect(cmdsair, &QPushButton::clicked, this, [this] { m_ctx.janelas.descarregar(this); });
}

frmordemserv::~frmordemserv() = default;

// Prints the order from the boxes and lists as they stand, adding up the totals while the rows are
// printed. All of it runs inside one try block, so a failure at any row abandons the whole
// document.
void frmordemserv::cmdImprimir_Click()
{
    try {
        std::unique_ptr<Impressora> p = m_ctx.impressao.abrir(&m_ctx.interacao);
        Impressora &Printer = *p;
        // Declared after the printer's owner, so the helper that refers to the printer is
        // destroyed before it, also when an exception leaves the block.
        modimpressao mod(m_ctx, Printer);
        const auto celula = [](ListaView *l, int r, int c) { return l->texto(r, c).trimmed(); };

        Printer.setFontName(QStringLiteral("Arial"));
        Printer.setFontSize(13);
        Printer.Print(txtempresa->text());
        Printer.Print(txtendereco->text());
        Printer.Print(QStringLiteral("Telefone de contato: ") + txttel->text());
        mod.ReguaTracos(false);
        Printer.setFontBold(true);
        Printer.PrintColuna(40, QStringLiteral("ORDEM DE SERVIÇO"));
        Printer.setFontBold(false);
        Printer.setFontSize(11);
        // The moment is taken once, so the issue date near the top and the closing line with date
        // and time agree.
        const QDateTime agora = m_ctx.relogio.agora();
        Printer.Print(QStringLiteral("Nome do cliente: ") + txtcliente->text());
        Printer.Print(QStringLiteral("Data de emissão: ") + dataLonga(agora.date()));
        Printer.Print();

        // Section headings switch to bold 13 and back to plain 11, so the rows that follow need
        // not set the font again.
        const auto titulo = [&Printer](const QString &t) {
            Printer.setFontBold(true);
            Printer.setFontSize(13);
            Printer.Print(t + QString(125, QLatin1Char('-')));
            Printer.setFontBold(false);
            Printer.setFontSize(11);
        };
        // Prints a caption and its value on one line. The caption is printed with false and the
        // value then goes to the given column, which lines up the values of a section.
        const auto linha = [&Printer](int coluna, const QString &rotulo, const QString &valor) {
            Printer.Print(rotulo, false);
            Printer.PrintColuna(coluna, valor);
        };

        Dinheiro totalProdutos;
        titulo(QStringLiteral("PRODUTOS "));
        const int produtos = lstprodutos->numLinhas();
        for (int r = 0; r < produtos; ++r) {
            // The selection follows the row being printed. If a cell cannot be read, the row that
            // caused it is the one left selected.
            lstprodutos->selecionarLinha(r);
            const char16_t *rotulos[] = {u"Nome do produto: ", u"Marca: ", u"Modelo: ", u"Nº de serie: ",
                                         u"Descrição: ", u"Valor: ", u"Quantidade: "};
            // The captions stand in the order of the list's columns and the count must match both:
            // a new product column needs a caption here and a higher limit.
            for (int c = 0; c < 7; ++c)
                linha(30, QString::fromUtf16(rotulos[c]), celula(lstprodutos, r, c));
            Printer.Print();
            // The cells above are printed as typed; only the total uses the parsed and rounded
            // numbers. A row with 10.50 and 3 adds 31.50.
            const Dinheiro valor = celulaNumerica(celula(lstprodutos, r, 5));
            const Dinheiro quantidade = celulaNumerica(celula(lstprodutos, r, 6));
            totalProdutos = somar(totalProdutos, multiplicar(valor, quantidade));
        }

        Dinheiro totalServicos;
        titulo(QStringLiteral("SERVIÇOS "));
        const int servicos = lstservicos->numLinhas();
        for (int r = 0; r < servicos; ++r) {
            lstservicos->selecionarLinha(r);
            linha(25, QStringLiteral("Tipo de serviço: "), celula(lstservicos, r, 0));
            linha(25, QStringLiteral("Descrição: "), celula(lstservicos, r, 1));
            linha(25, QStringLiteral("Valor: "), celula(lstservicos, r, 2));
            Printer.Print();
            // A service has no quantity, so its value is added as it is, rounded like the product
            // cells.
            totalServicos = somar(totalServicos, celulaNumerica(celula(lstservicos, r, 2)));
        }

        mod.ReguaTracos();
        Printer.setFontBold(true);
        Printer.setFontSize(13);
        Printer.Print(QStringLiteral("RESUMO"));
        Printer.setFontSize(11);
        Printer.setFontBold(false);
        linha(25, QStringLiteral("Total de produtos:"), totalProdutos.formatarMoedaComSinal());
        linha(25, QStringLiteral("Total de serviços:"), totalServicos.formatarMoedaComSinal());
        // This last sum is range-checked too, and it can still stop the printout because the
        // document has not been finished yet.
        linha(25, QStringLiteral("Total a pagar:"), somar(totalProdutos, totalServicos).formatarMoedaComSinal());
        mod.ReguaTracos();
        Printer.Print(QStringLiteral("Gerado ") + dataLonga(agora.date()) + QStringLiteral(" às ")
                      + horaLonga(agora.time()));
        // The document is completed only here, after every cell was read and every total computed.
        Printer.EndDoc();
    } catch (const ErroImpressao &e) {
        // The unfinished document goes with the printer object, never to the printer.
        m_ctx.interacao.mensagem(e.descricao() + QStringLiteral(" - ") + QString::number(e.numero())
                                     + QLatin1Char(' ') + Interacao::textoErroImpressao(),
                                 QStringLiteral("Erro"), Botoes::Ok, Icone::Critico);
    }
}

// Builds the dialog for either kind of item; the flag chooses the texts and which boxes exist, and
// it is kept because the confirm step needs it again. The service form has no boxes for brand,
// model, serial number or quantity.
DialogoItemOrdem::DialogoItemOrdem(Contexto &ctx, bool produto, QWidget *parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_produto(produto)
{
    setObjectName(produto ? QStringLiteral("frmcadprodorc") : QStringLiteral("frmcadservord"));
    setWindowTitle(produto ? QStringLiteral("Cadastrar novo produto") : QStringLiteral("Adicionar novo serviço"));
    lbltitulo = novo<QLabel>(this, "lbltitulo");
    lbltitulo->setText(produto ? QStringLiteral("ADICIONAR PRODUTO A ORDEM DE SERVIÇO")
                               : QStringLiteral("ADICIONAR SERVIÇO A ORDEM DE SERVIÇO"));
    QFont f = lbltitulo->font();
    f.setBold(true);
    lbltitulo->setFont(f);
    // Created before the boxes, since each of them is attached to it further down. It passes key
    // codes to atalhos, the same path for every box that answers shortcuts.
    m_campos = new CamposRegistro(ctx, this, [this](int k) { atalhos(k); });

    auto *v = new QVBoxLayout(this);
    v->addWidget(lbltitulo);
    // Creates a box and adds it with its caption to the layout, so the order of the calls below is
    // the order on screen.
    const auto caixa = [this, v](const char *nome, const QString &rotulo) {
        auto *c = novo<QLineEdit>(this, nome);
        construcao::campoRotulado(this, v, rotulo, c);
        return c;
    };
    txtnome = caixa("txtnome", produto ? QStringLiteral("NOME DO PRODUTO") : QStringLiteral("TIPO DE SERVIÇO"));
    if (produto) {
        txtmarca = caixa("txtmarca", QStringLiteral("MARCA"));
        txtmodelo = caixa("txtmodelo", QStringLiteral("MODELO"));
        txtserie = caixa("txtserie", QStringLiteral("Nº DE SERIE"));
    }
    txtdescricao = caixa("txtdescricao", QStringLiteral("DESCRIÇÃO"));
    txtvalor = caixa("txtvalor", QStringLiteral("VALOR"));
    txtvalor->setMaximumWidth(160);
    new CaixaMeta(txtvalor, false);
    if (produto) {
        txtquantidade = caixa("txtquantidade", QStringLiteral("QUANTIDADE"));
        txtquantidade->setMaximumWidth(160);
    }
    // The null test skips the boxes that only the product form has. The quantity is missing from
    // this list on purpose and is handled next.
    for (QLineEdit *c : {txtnome, txtmarca, txtmodelo, txtserie, txtdescricao, txtvalor})
        if (c)
            m_campos->apenasAtalhos(c);
    // The quantity answers no shortcut, and an Alt+letter types nothing in it either.
    if (txtquantidade)
        m_campos->semTeclasModificadas(txtquantidade);

    // Qt derives an Alt shortcut from the "&" whenever a button's text is set, so the shortcuts
    // can be cleared only after the captions are given. A later setText would bring them back.
    cmdadicionar = construcao::botao(this, "cmdadicionar", QStringLiteral("&Adicionar"));
    cmdcancelar = construcao::botao(this, "cmdcancelar", QStringLiteral("&Cancelar"));
    // The shortcuts go through atalhos alone, and only from the boxes that answer them.
    cmdadicionar->setShortcut(QKeySequence());
    cmdcancelar->setShortcut(QKeySequence());
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdadicionar);
    botoes->addWidget(cmdcancelar);
    v->addLayout(botoes);

    connect(cmdadicionar, &QPushButton::clicked, this, &DialogoItemOrdem::cmdadicionar_Click);
    connect(cmdcancelar, &QPushButton::clicked, this, [this] { m_ctx.janelas.descarregar(this); });
}

DialogoItemOrdem::~DialogoItemOrdem() = default;

void DialogoItemOrdem::atalhos(int codigoTecla)
{
    // The codes 65 and 67 are the letters A and C, the ones underlined in the captions of the two
    // buttons. Other codes are ignored.
    if (codigoTecla == 65)
        cmdadicionar_Click();
    else if (codigoTecla == 67)
        m_ctx.janelas.descarregar(this);
}

// Checks the boxes in turn and stops at the first problem, so the user sees one message at a time
// and the dialog stays open with what was typed. Only when all checks pass is the row added and
// the dialog closed.
void DialogoItemOrdem::cmdadicionar_Click()
{
    // Shows the message and, if a box is given, moves the focus to it; with null the focus stays
    // put. It returns nothing, so "return erro(...)" reports and leaves the method in one
    // statement.
    const auto erro = [this](const QString &texto, QLineEdit *foco) {
        m_ctx.interacao.mensagem(texto, QStringLiteral("Erro"), Botoes::Ok, Icone::Exclamacao);
        if (foco)
            foco->setFocus();
    };
    if (txtnome->text().trimmed().isEmpty())
        return erro(m_produto ? QStringLiteral("O nome do produto deve ser digitado!")
                              : QStringLiteral("O tipo de serviço deve ser digitado!"),
                    nullptr);
    if (txtvalor->text().trimmed().isEmpty())
        return erro(m_produto ? QStringLiteral("O valor do produto deve ser digitado!")
                              : QStringLiteral("O valor do serviço deve ser digitado!"),
                    nullptr);
    // Stays empty for a service, which has no quantity box; it is read again only in the product
    // branch, after the check below has filled it.
    std::optional<qint64> quantidade;
    if (m_produto) {
        // A quantity that is no number would only fail the printout later.
        quantidade = quantidadeDigitada(txtquantidade->text());
        if (!quantidade)
            return erro(QStringLiteral("A quantidade do produto deve ser um número!"), txtquantidade);
    }
    // The order window receives the row even while it is closed: created hidden, it shows the
    // row when it is next opened.
    frmordemserv *ordem = m_ctx.janela<frmordemserv>();
    // The texts must follow the column order set in the order window, because the printout finds
    // the value and quantity by column number. They are stored untrimmed, and the printout trims
    // them. The quantity is the whole number already read, so 2.7 typed appears as 2.
    if (m_produto)
        ordem->lstprodutos->adicionarLinha(QStringList{txtnome->text(), txtmarca->text(), txtmodelo->text(),
                                                       txtserie->text(), txtdescricao->text(), txtvalor->text(),
                                                       QString::number(*quantidade)});
    else
        ordem->lstservicos->adicionarLinha(QStringList{txtnome->text(), txtdescricao->text(), txtvalor->text()});
    m_ctx.janelas.descarregar(this);
}

void registrarOrdemServico(Contexto &ctx)
{
    // The order window is registered under the same subsystem as the appointments. The stored
    // function keeps the context's address, so the context must outlive the registry.
    Contexto *c = &ctx;
    ctx.servicos.registrar(Subsistema::Compromissos, QStringLiteral("frmordemserv"),
                           [c] { c->mostrar<frmordemserv>(); });
}

} // namespace finvora
