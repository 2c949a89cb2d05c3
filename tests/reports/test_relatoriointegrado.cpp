/*
 * Drives the integrated report through its windows as a user would: the generator dialog is opened
 * by its service name, its filters are set directly or through the picker, and the start button
 * fills the report window, whose rows are then saved as text or HTML or printed. The fixture
 * shares one context, database and scripted interaction among these steps. Replies to dialogs must
 * be queued before the click that needs them, and events are run after a start so that the used
 * dialog is gone before the next opening.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <algorithm>

#include "core/cp1252.h"
#include "foundation/camposregistro.h"
#include "foundation/frmcarregando.h"
#include "mundorelatorios.h"
#include "platform/impressora.h"
#include "reports/comandosrelatorios.h"
#include "reports/frmgeradorret.h"
#include "reports/frmrelatorioint.h"
#include "support/golden.h"
#include "support/pdf.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

struct Integrada : ::testing::Test
{
    void SetUp() override { registrarRelatorios(ctx); }
    // Returns the dialog already open, if there is one, with its filters as they were; after a
    // start and a turn of teste::processar() the call yields a new one.
    frmgeradorret *abrir()
    {
        EXPECT_TRUE(ctx.servicos.executar(u"frmgeradorret"_s));
        return ctx.achar<frmgeradorret>();
    }
    static QStringList itens(const QListWidget *l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    static QStringList textos(const DocumentoImpresso &d)
    {
        QStringList r;
        for (const OperacaoImpressa &o : d)
            if (o.tipo == OperacaoImpressa::Tipo::Texto)
                r << o.texto;
        return r;
    }
    // The path answers the save dialog and the No is there for a question after it. Both must be
    // waiting before the click, because the file is read back as soon as click() returns.
    QByteArray salvar(QPushButton *botao, const QString &nome)
    {
        const QString caminho = m.amb.arquivo(nome);
        msg.responderArquivo(caminho);
        msg.responder(Resposta::Nao);
        botao->click();
        return teste::lerArquivo(caminho);
    }

    teste::MundoRelatorios m;
    // ctx and msg refer into m, so m has to be declared before them: members are initialised in
    // the order of declaration.
    Contexto &ctx = m.amb.ctx;
    teste::InteracaoRoteirizada &msg = m.amb.interacao;
};

TEST_F(Integrada, DialogoMarcasListasELimpar)
{
    frmgeradorret *d = abrir();
    EXPECT_EQ(d->windowTitle(), u"Gerador de relatórios - Integrados"_s);
    EXPECT_EQ(d->XTab1->tabText(0), u"Contas a pagar - Despesas"_s);
    EXPECT_EQ(d->XTab1->tabText(1), u"Contas a receber - receitas"_s);
    EXPECT_EQ(d->XTab1->currentIndex(), 0);
    for (const AbaGerador *a : {&d->pagar, &d->receber}) {
        const struct
        {
            QCheckBox *caixa;
            std::vector<QWidget *> alvos;
        } casos[] = {{a->chkdata, {a->cbodata1, a->cbodata2}},
                     {a->chkparte, {a->lstparte}},
                     {a->chkorigem, {a->lstorigem}},
                     {a->chkcentro, {a->lstcentro}}};
        for (const auto &c : casos) {
            for (QWidget *w : c.alvos)
                EXPECT_FALSE(w->isEnabled());
            c.caixa->click();
            for (QWidget *w : c.alvos)
                EXPECT_TRUE(w->isEnabled());
        }
        EXPECT_TRUE(a->optdata->isEnabled() && a->optvenc->isEnabled() && a->optdata->isChecked());
        EXPECT_TRUE(a->opttudo->isChecked());
        a->lstcentro->addItem(u"Luz"_s);
        // This second click unticks the box. The list is disabled but keeps its item, and the
        // clear button works while the box is off.
        a->chkcentro->click();
        EXPECT_FALSE(a->lstcentro->isEnabled());
        EXPECT_EQ(a->lstcentro->count(), 1);
        a->cmdlimpacentro->click();
        EXPECT_EQ(a->lstcentro->count(), 0);
    }
}

TEST_F(Integrada, BotoesDeAdicionarESeletor)
{
    m.nome("fornecedor", "nome", u"Zé"_s);
    m.nome("fornecedor", "nome", u"Ana"_s);
    m.nome("cliente", "nome", u"Bia"_s);
    m.nome("banco", "banco", u"Caixa"_s);
    m.nome("pcontapagar", "descricao", u"Luz"_s);
    m.nome("pcontareceber", "descricao", u"Vendas"_s);
    frmgeradorret *d = abrir();
    // The party button offers suppliers on one tab and clients on the other, while both origin
    // buttons offer the same bank accounts; the last field is the list that must receive the
    // picks.
    const struct
    {
        QPushButton *botao;
        QString legenda, titulo;
        QStringList oferta;
        QListWidget *destino;
    } casos[] = {
        {d->pagar.cmdparte, u"Adicionado fornecedor a lista"_s, u"Adicionando um novo fornecedor a lista"_s,
         {u"Zé"_s, u"Ana"_s}, d->pagar.lstparte},
        {d->receber.cmdparte, u"Adicionado cliente a lista"_s, u"Adicionando um novo cliente a lista"_s, {u"Bia"_s},
         d->receber.lstparte},
        {d->pagar.cmdorigem, u"Adicionado conta origem a lista"_s, u"Adicionando uma nova conta origem a lista"_s,
         {u"Caixa"_s}, d->pagar.lstorigem},
        {d->receber.cmdorigem, u"Adicionado conta origem a lista"_s, u"Adicionando uma nova conta origem a lista"_s,
         {u"Caixa"_s}, d->receber.lstorigem},
        {d->pagar.cmdcentro, u"Adicionado centro de custo"_s, u"Adicionando um novo centro de custo a lista"_s,
         {u"Luz"_s}, d->pagar.lstcentro},
        {d->receber.cmdcentro, u"Adicionado centro de lucro a lista"_s, u"Adicionando um novo centro de lucro a lista"_s,
         {u"Vendas"_s}, d->receber.lstcentro},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.titulo.toStdString());
        c.botao->click();  // the picker stays open between presses and takes the new set-up
        frmadicionarlista *p = ctx.achar<frmadicionarlista>();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->windowTitle(), c.legenda);
        EXPECT_EQ(p->lbltitulo->text(), c.titulo);
        EXPECT_EQ(itens(p->lstitens), c.oferta);
        p->lstitens->selectAll();
        p->cmdadicionar->click();
        p->cmdadicionar->click();  // never twice
        EXPECT_EQ(itens(c.destino), c.oferta);
    }
    // Reopening keeps the filters; the opening after a start is fresh.
    d->pagar.chkparte->setChecked(true);
    EXPECT_EQ(abrir(), d);
    EXPECT_TRUE(d->pagar.chkparte->isChecked());
    d->cmdnatela->click();
    // The start closes the dialog but its removal waits for the event loop; without this turn
    // abrir() could find the old one, filters and all.
    teste::processar();
    frmgeradorret *novo = abrir();
    EXPECT_FALSE(novo->pagar.chkparte->isChecked());
    EXPECT_EQ(novo->pagar.lstparte->count(), 0);
}

TEST_F(Integrada, SeletorNaoEscreveNumDialogoFechado)
{
    m.nome("fornecedor", "nome", u"Zé"_s);
    frmgeradorret *d = abrir();
    d->pagar.cmdparte->click();
    // QPointer turns null if the picker is deleted, so the last check can accept a picker that is
    // gone as well as one that is hidden.
    QPointer<frmadicionarlista> p = ctx.achar<frmadicionarlista>();
    p->lstitens->selectAll();
    d->close();
    p->cmdadicionar->click();  // nothing to write into
    // The closed dialog can still be read here, as events have not been run since close(); the
    // check must stay before processar().
    EXPECT_EQ(d->pagar.lstparte->count(), 0);
    teste::processar();
    EXPECT_TRUE(p.isNull() || !p->isVisible());
}

TEST_F(Integrada, InicioComSecoesRepeticaoEFalha)
{
    m.lancamento(Lado::Pagar, {.valor = u"10,00"_s, .descricao = u"Despesa"_s});
    m.lancamento(Lado::Receber, {.valor = u"7,50"_s, .descricao = u"Receita"_s});
    frmgeradorret *d = abrir();
    // Started with no section ticked, the report window opens all the same and its three section
    // boxes say that they are left out.
    d->cmdnatela->click();
    // r stays in use to the end of the test: later starts refill this window instead of opening
    // another.
    frmrelatorioint *r = ctx.achar<frmrelatorioint>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->txtpagar->toPlainText(), u"Contas a pagar - débitos, não incluído no relatório!"_s);
    EXPECT_EQ(r->txtreceber->toPlainText(), u"Contas a receber - créditos, não incluído no relatório!"_s);
    EXPECT_EQ(r->txtbancario->toPlainText(), u"Movimento bancário, não incluído no relatório!"_s);
    EXPECT_EQ(r->lstrelatorio->numLinhas(), 0);
    teste::processar();
    EXPECT_EQ(ctx.achar<frmgeradorret>(), nullptr);

    // Only the receivables.
    d = abrir();
    d->receber.chksecao->setChecked(true);
    d->cmdnatela->click();
    EXPECT_EQ(r->txtpagar->toPlainText(), u"Contas a pagar - débitos, não incluído no relatório!"_s);
    EXPECT_TRUE(r->txtreceber->toPlainText().startsWith(u"Datas incluídas: Todas, não filtrada."_s));
    EXPECT_EQ(teste::MundoRelatorios::coluna(r->lstrelatorio, 1), QStringList{u"Receita"_s});
    // toPlainText() parts lines with a bare line feed, so textoCaixa is used where the CRLF ends
    // are to be compared.
    EXPECT_EQ(frmrelatorioint::textoCaixa(r->txtfinanceiro), u"Total de receitas: R$ 7,50\r\n"_s);
    teste::processar();

    for (int vez = 0; vez < 2; ++vez) {
        d = abrir();
        d->pagar.chksecao->setChecked(true);
        d->receber.chksecao->setChecked(true);
        d->cmdnatela->click();
        teste::processar();
        // A second run replaces the first.
        EXPECT_EQ(teste::MundoRelatorios::coluna(r->lstrelatorio, 1), (QStringList{u"Despesa"_s, u"Receita"_s}));
        EXPECT_EQ(frmrelatorioint::textoCaixa(r->txtfinanceiro),
                  u"Total de despesa: R$ 10,00\r\nTotal de receitas: R$ 7,50\r\n"_s);
    }

    // The payables now fail with one message and the run goes on: Receita is loaded and the
    // Despesa of the previous run is gone. The count of 1 also shows that the earlier starts were
    // silent.
    m.conexao->Execute(u"DROP TABLE pagar"_s);
    d = abrir();
    d->pagar.chksecao->setChecked(true);
    d->receber.chksecao->setChecked(true);
    d->cmdnatela->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
    EXPECT_EQ(teste::MundoRelatorios::coluna(r->lstrelatorio, 1), QStringList{u"Receita"_s});
}

// A payable and a receivable with awkward texts, through the dialog.
struct IntegradaCheia : Integrada
{
    frmrelatorioint *r = nullptr;
    // The base SetUp registers the service that abrir() needs, so it comes first.
    void SetUp() override
    {
        Integrada::SetUp();
        // Angle brackets and the ampersand need escaping in HTML, and the accents have to survive
        // the single-byte encoding of the text file.
        m.lancamento(Lado::Pagar, {.data = u"2024/03/01"_s, .vencimento = u"2024/03/10"_s, .valor = u"1.000,00"_s,
                                   .descricao = u"Ração ç"_s, .parte = u"<Boi & Cia>"_s, .moeda = u"€"_s});
        m.lancamento(Lado::Receber, {.data = u"2024/03/02"_s, .vencimento = u"2024/03/20"_s, .estatus = u"Concluído"_s,
                                     .valor = u"5,50"_s, .descricao = u"Venda"_s, .parte = u"Zé"_s});
        frmgeradorret *d = abrir();
        d->pagar.chksecao->setChecked(true);
        d->receber.chksecao->setChecked(true);
        d->cmdnatela->click();
        r = ctx.achar<frmrelatorioint>();
    }
};

TEST_F(IntegradaCheia, JanelaEArquivosTxtEHtml)
{
    EXPECT_EQ(r->windowTitle(), u"Relatório - Integrado"_s);
    EXPECT_EQ(r->lbltipo->text(), u"RELATÓRIO INTEGRADO"_s);
    EXPECT_EQ(r->XTab1->tabText(0), u"RELATÓRIO"_s);
    EXPECT_EQ(r->XTab1->tabText(1), u"ESTATÍSTICA"_s);
    EXPECT_EQ(r->SpitFireXpSB1->currentMessage(), u"  Relatório"_s);
    EXPECT_EQ(r->lstrelatorio->tituloColuna(7), u"Conta Origem/Destino"_s);
    EXPECT_EQ(r->lstrelatorio->larguraColunaTwips(1), 4990);

    const QByteArray txt = salvar(r->cmdtxt, u"i.txt"_s);
    teste::compararGolden(txt, u"integrado.txt"_s, __FILE__);
    EXPECT_EQ(txt.count('\n'), txt.count("\r\n"));
    // Byte D3 is Ó in Windows-1252; UTF-8 would need two bytes here.
    EXPECT_TRUE(txt.startsWith("RELAT\xd3RIO - INTEGRADO  - Despesas"));
    const QByteArray html = salvar(r->cmdhtml, u"i.html"_s);
    teste::compararGolden(html, u"integrado.html"_s, __FILE__);
    EXPECT_TRUE(html.contains("&lt;Boi &amp; Cia&gt;"));
    EXPECT_FALSE(html.contains("<Boi"));
    EXPECT_EQ(html.count('\n'), html.count("\r\n"));
    QStringList dialogos;
    for (const auto &v : msg.vistas())
        if (v.tipo == teste::InteracaoRoteirizada::Tipo::Salvar)
            dialogos << v.titulo + u" "_s + v.texto;
    EXPECT_EQ(dialogos, (QStringList{u"Salvar relatório em txt Arquivos de Texto(*.txt)|*.txt"_s,
                                     u"Salvar relatório integrado em html Arquivos HTML(*.html)|*.html"_s}));

    msg.limpar();
    // An empty path stands for a cancelled dialog: the save dialog is the one thing shown, with no
    // error after it.
    msg.responderArquivo(QString());
    r->cmdtxt->click();
    EXPECT_EQ(msg.vistas().size(), 1);
    msg.limpar();
    // The folder does not exist, so the file cannot be opened and the error message follows the
    // save dialog as the second entry.
    msg.responderArquivo(m.amb.arquivo(u"nao/ha/x.txt"_s));
    r->cmdtxt->click();
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_TRUE(msg.vistas()[1].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
}

TEST_F(IntegradaCheia, ImpressaoRotulosQuebrasENumeracao)
{
    ctx.impressao = DestinoImpressao::gravador();
    r->cmdImprimir->click();
    r->cmdImprimir->click();
    ASSERT_EQ(ctx.impressao.documentos().size(), 2);
    const DocumentoImpresso d = ctx.impressao.documentos()[1];
    const QStringList t = textos(d);
    for (const QString &s : {u"RELATÓRIO INTEGRADO"_s, u"Contas a pagar, receber e movimento bancário"_s, u"VENC."_s,
                             u"10/03/2024"_s, u"Ração ç"_s, u"<Boi & Cia>"_s, u"Valor: € 1.000,00"_s,
                             u"Estatus: Pendente"_s, u"Conta: Caixa"_s, u"Tipo: DÉBITO"_s, u"Tipo: CRÉDITO"_s,
                             u"CONTAS A PAGAR - DESPESA"_s, u"CONTAS A RECEBER - RECEITAS"_s, u"MOVIMENTO BANCÁRIO"_s,
                             u"DADOS FINANCEIROS"_s, QString(87, u'_'), u"Total de despesa: R$ 1.000,00"_s})
        EXPECT_TRUE(t.contains(s)) << s.toStdString();
    // A second printout starts at page 1 again.
    bool pagina1 = false;
    for (const QString &s : t)
        pagina1 = pagina1 || s.endsWith(u"PÁGINA: 1"_s);
    EXPECT_TRUE(pagina1);
    EXPECT_EQ(r->lstrelatorio->linhaSelecionada(), 1);
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);

    // Many rows: each page with rows starts with its head; no row starts past the limit.
    for (int i = 0; i < 40; ++i)
        r->lstrelatorio->adicionarLinha({u"01/03/2024"_s, u"x"_s, u"-"_s, u"-"_s, u"1,00"_s, u"-"_s, u"Pendente"_s,
                                         u"A / B"_s, u"Movimento Bancário"_s});
    r->cmdImprimir->click();
    const DocumentoImpresso longo = ctx.impressao.documentos().constLast();
    const double altura = ctx.impressao.alturaGravador();
    // One text starting with "Valor: " is printed per row, so linhas counts the rows independently
    // of the dates gathered below.
    int paginas = 0, linhas = 0;
    QMap<int, QList<double>> cabecalhos, inicios;  // page -> y of each head, of each row's first line
    QMap<int, QStringList> numeros;                // page -> its page number texts
    for (const OperacaoImpressa &o : longo) {
        if (o.tipo != OperacaoImpressa::Tipo::Texto)
            continue;
        paginas = std::max(paginas, o.pagina);
        if (o.texto == u"VENC."_s)
            cabecalhos[o.pagina] << o.y;
        if (o.texto.contains(u"PÁGINA: "_s))
            numeros[o.pagina] << o.texto;
        if (o.texto.startsWith(u"Valor: "_s))
            ++linhas;
        // The start of a row is recognised by a valid ten-character date at the left edge; x == 0
        // keeps out the due dates, which are printed further in.
        if (o.x == 0 && o.texto.size() == 10 && QDate::fromString(o.texto, u"dd/MM/yyyy"_s).isValid()) {
            inicios[o.pagina] << o.y;
            // No row may start in the last 1000 units of the page; the added 1 is a small
            // tolerance.
            EXPECT_LT(o.y, altura - 1000 + 1);
        }
    }
    // A printout of one page would pass the checks below without testing a page break.
    EXPECT_GT(paginas, 1);
    // Every row printed once, and each page with rows opens with its head and its number.
    EXPECT_EQ(linhas, r->lstrelatorio->numLinhas());
    int comecos = 0;
    for (auto p = inicios.cbegin(); p != inicios.cend(); ++p) {
        SCOPED_TRACE(p.key());
        comecos += int(p.value().size());
        // The size is asserted before first() is called, which is not allowed on an empty list; a
        // second head on the page would fail as well.
        ASSERT_EQ(cabecalhos.value(p.key()).size(), 1);
        // y grows downwards, so the head must lie above the smallest y of the rows.
        EXPECT_LT(cabecalhos.value(p.key()).first(), *std::min_element(p.value().cbegin(), p.value().cend()));
        ASSERT_EQ(numeros.value(p.key()).size(), 1);
        EXPECT_TRUE(numeros.value(p.key()).first().endsWith(u"PÁGINA: "_s + QString::number(p.key())))
            << numeros.value(p.key()).first().toStdString();
    }
    // A row start not recognised as a date would have escaped the limit check; equal counts rule
    // that out.
    EXPECT_EQ(comecos, linhas);

    // No printer: the message only.
    ctx.impressao.simularImpressora(false);
    r->cmdImprimir->click();
    ASSERT_FALSE(msg.vistas().isEmpty());
    EXPECT_EQ(msg.vistas().constLast().texto, Interacao::textoErroImpressao());
    // The failure path has to close this window too, or it would stay up after the message.
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);

    const QString pdf = m.amb.arquivo(u"i.pdf"_s);
    // A new destination replaces the recorder and its simulated lack of a printer, so the same
    // button now writes a file.
    ctx.impressao = DestinoImpressao::pdf(pdf);
    r->cmdImprimir->click();
    EXPECT_TRUE(teste::textoDoPdf(pdf).contains(u"DADOS FINANCEIROS"_s));
}

} // namespace
