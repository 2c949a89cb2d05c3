/*
 * Exercises the service order window, its two entry dialogs and its printing. The dialogs refuse
 * or accept typed text and append a row to the product or service list of the order window;
 * amounts stay text in those rows and are turned into numbers when the order is printed. The tests
 * read the result from the recorded print operations, or from a PDF when page breaks matter. Boxes
 * filled with setText() skip the formatting done on leaving a box, so the tests about that
 * formatting move the focus instead.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "agenda/frmordemserv.h"
#include "platform/impressora.h"
#include "platform/listaview.h"
#include "support/ambiente.h"
#include "support/impressaointeira.h"
#include "support/pdf.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

// Shares one environment whose context and message script are bound as references, so amb has to
// be declared first. The dialogs are opened through ctx by their type and reach the order window
// without being handed it.
struct OrdemServico : ::testing::Test
{
    teste::Ambiente amb;
    Contexto &ctx = amb.ctx;
    teste::InteracaoRoteirizada &msg = amb.interacao;

    // abrir() runs a service by name, so the registration has to come before it.
    OrdemServico() { registrarOrdemServico(ctx); }

    frmordemserv *abrir()
    {
        ctx.servicos.executar(u"frmordemserv"_s);
        return ctx.achar<frmordemserv>();
    }
    void produto(const QString &nome, const QString &valor, const QString &quantidade, const QString &marca = {})
    {
        // setText() moves no focus, so the amount reaches the list exactly as passed here. After a
        // refusal the dialog stays open and the caller has to close it.
        auto *d = ctx.mostrar<frmcadprodorc>();
        d->txtnome->setText(nome);
        d->txtmarca->setText(marca);
        d->txtvalor->setText(valor);
        d->txtquantidade->setText(quantidade);
        d->cmdadicionar->click();
    }
    void servico(const QString &tipo, const QString &valor)
    {
        auto *d = ctx.mostrar<frmcadservord>();
        d->txtnome->setText(tipo);
        d->txtvalor->setText(valor);
        d->cmdadicionar->click();
    }
    /// The texts printed, empty ones left out; a bold text starts with "*".
    QStringList impresso(int documento = 0) const
    {
        // value() gives an empty document for an index that does not exist, so the result is then
        // an empty list. Texts that are just a dash are dropped too, while the headings with a run
        // of dashes stay.
        QStringList r;
        for (const OperacaoImpressa &o : ctx.impressao.documentos().value(documento))
            if (o.tipo == OperacaoImpressa::Tipo::Texto && !o.texto.isEmpty() && o.texto != u"-"_s)
                r << (o.negrito ? u"*"_s : QString()) + o.texto;
        return r;
    }
};

TEST_F(OrdemServico, DialogoDeProduto)
{
    frmordemserv *j = abrir();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), u"ORDEM DE SERVIÇO"_s);
    EXPECT_EQ(j->XTab1->tabText(0), u"Controle de Produtos"_s);

    // A null mensagem marks an accepted entry. The amount is only refused when blank and is kept
    // as typed, abc included. The quantity must be a number, with the comma as decimal sign and
    // the dot for thousands, and is rounded down: 2,9 gives 2, -1,5 gives -2, 1.000 gives 1000.
    const struct { const char16_t *nome, *valor, *quantidade, *mensagem, *celulaValor, *celulaQtd; } casos[] = {
        {u"   ", u"1,00", u"1", u"O nome do produto deve ser digitado!", nullptr, nullptr},
        {u"Tela", u"  ", u"1", u"O valor do produto deve ser digitado!", nullptr, nullptr},
        {u"Tela", u"1,00", u"", u"A quantidade do produto deve ser um número!", nullptr, nullptr},
        {u"Tela", u"1,00", u"abc", u"A quantidade do produto deve ser um número!", nullptr, nullptr},
        {u"  Tela", u"abc", u"2,9", nullptr, u"abc", u"2"},
        {u"Tela", u"12,5", u"-1,5", nullptr, u"12,5", u"-2"},
        {u"Tela", u"R$ 1,00", u"1.000", nullptr, u"R$ 1,00", u"1000"},
    };
    int linhas = 0;
    for (const auto &c : casos) {
        msg.limpar();
        produto(QString::fromUtf16(c.nome), QString::fromUtf16(c.valor), QString::fromUtf16(c.quantidade));
        if (c.mensagem) {
            ASSERT_EQ(msg.vistas().size(), 1);
            EXPECT_EQ(msg.vistas()[0].texto, QString::fromUtf16(c.mensagem));
            EXPECT_EQ(msg.vistas()[0].titulo, u"Erro"_s);
            EXPECT_EQ(msg.vistas()[0].icone, Icone::Exclamacao);
            ASSERT_NE(ctx.achar<frmcadprodorc>(), nullptr);  // stays open with its text
            EXPECT_EQ(ctx.achar<frmcadprodorc>()->txtnome->text(), QString::fromUtf16(c.nome));
            // Closed by hand so that the next case starts with a new dialog.
            ctx.janelas.descarregar(ctx.achar<frmcadprodorc>());
            teste::processar();
            continue;
        }
        EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
        ASSERT_EQ(j->lstprodutos->numLinhas(), ++linhas);
        EXPECT_EQ(j->lstprodutos->texto(linhas - 1, 0), QString::fromUtf16(c.nome));
        EXPECT_EQ(j->lstprodutos->texto(linhas - 1, 5), QString::fromUtf16(c.celulaValor));
        EXPECT_EQ(j->lstprodutos->texto(linhas - 1, 6), QString::fromUtf16(c.celulaQtd));
        teste::processar();
        EXPECT_EQ(ctx.achar<frmcadprodorc>(), nullptr);
    }
    // Down means towards minus infinity, so 0,5 gives 0 but -0,01 already gives -1.
    EXPECT_EQ(quantidadeDigitada(u"0,5"_s), 0);
    EXPECT_EQ(quantidadeDigitada(u"-0,01"_s), -1);
}

TEST_F(OrdemServico, CaixaDeValorEAtalhos)
{
    frmordemserv *j = abrir();
    auto *d = ctx.mostrar<frmcadservord>();
    // Focus events reach a box only in the active window, and the formatting tested here hangs on
    // them.
    QApplication::setActiveWindow(d);
    EXPECT_EQ(d->windowTitle(), u"Adicionar novo serviço"_s);
    d->txtnome->setText(u"Instalação"_s);
    // Entered and left blank: the zero amount.
    d->txtvalor->setFocus();
    QApplication::processEvents();
    d->txtdescricao->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(d->txtvalor->text(), u"R$ 0,00"_s);
    // Any character may be typed; Alt+A from the value box keeps the text of that moment.
    d->txtvalor->setFocus();
    d->txtvalor->clear();
    QTest::keyClicks(d->txtvalor, u"12,5x"_s);
    EXPECT_EQ(d->txtvalor->text(), u"12,5x"_s);
    // Leaves 12,5. Alt+A adds it without the focus leaving the box, so the row holds 12,5 and not
    // R$ 12,50.
    d->txtvalor->backspace();
    QTest::keyClick(d->txtvalor, Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(j->lstservicos->numLinhas(), 1);
    EXPECT_EQ(j->lstservicos->texto(0, 2), u"12,5"_s);
    teste::processar();

    // Leaving the box formats it; Alt+C cancels; Alt with Shift does nothing.
    auto *p = ctx.mostrar<frmcadprodorc>();
    QApplication::setActiveWindow(p);
    p->txtnome->setText(u"Peça"_s);
    p->txtvalor->setFocus();
    QTest::keyClicks(p->txtvalor, u"12,5"_s);
    p->txtquantidade->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(p->txtvalor->text(), u"R$ 12,50"_s);
    // The quantity box does not answer Alt+A, with every box the adding needs filled, and the
    // key types nothing in it.
    QTest::keyClicks(p->txtquantidade, u"3"_s);
    QTest::keyClick(p->txtquantidade, Qt::Key_A, Qt::AltModifier);
    teste::processar();
    EXPECT_EQ(j->lstprodutos->numLinhas(), 0);
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    ASSERT_EQ(ctx.achar<frmcadprodorc>(), p);
    EXPECT_EQ(p->txtquantidade->text().toStdString(), "3");
    QTest::keyClick(p->txtnome, Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);
    teste::processar();
    ASSERT_NE(ctx.achar<frmcadprodorc>(), nullptr);
    // An open dialog is only shown again, with its text.
    ctx.servicos.executar(u"frmordemserv"_s);
    j->cmdadpro->click();
    EXPECT_TRUE(ctx.achar<frmcadprodorc>()->txtnome->text().startsWith(u"Peça"_s));
    QTest::keyClick(p->txtnome, Qt::Key_C, Qt::AltModifier);
    teste::processar();
    EXPECT_EQ(ctx.achar<frmcadprodorc>(), nullptr);
    EXPECT_EQ(j->lstprodutos->numLinhas(), 0);
}

TEST_F(OrdemServico, ListasEJanela)
{
    frmordemserv *j = abrir();
    j->txtempresa->setText(u"Oficina"_s);
    produto(u"A"_s, u"1,00"_s, u"1"_s);
    produto(u"B"_s, u"1,00"_s, u"1"_s);
    servico(u"S"_s, u"1,00"_s);
    j->cmdrempro->click();  // nothing selected
    EXPECT_EQ(j->lstprodutos->numLinhas(), 2);
    EXPECT_TRUE(msg.vistas().isEmpty());
    j->lstprodutos->selecionarLinha(0);
    j->cmdrempro->click();
    ASSERT_EQ(j->lstprodutos->numLinhas(), 1);
    EXPECT_EQ(j->lstprodutos->texto(0, 0), u"B"_s);
    j->cmdprodtudo->click();
    EXPECT_EQ(j->lstprodutos->numLinhas(), 0);
    EXPECT_EQ(j->lstservicos->numLinhas(), 1);
    // Opening again from another item keeps everything.
    ctx.servicos.executar(u"frmordemserv"_s);
    EXPECT_EQ(ctx.achar<frmordemserv>(), j);
    EXPECT_EQ(j->txtempresa->text(), u"Oficina"_s);

    // A product added while the window is closed shows at the next opening.
    auto *d = ctx.mostrar<frmcadprodorc>();
    j->cmdsair->click();
    teste::processar();
    EXPECT_EQ(ctx.achar<frmordemserv>(), nullptr);
    d->txtnome->setText(u"C"_s);
    d->txtvalor->setText(u"2,00"_s);
    d->txtquantidade->setText(u"1"_s);
    d->cmdadicionar->click();
    // Adding has created a new order window to hold the row, but left it hidden; abrir() then
    // shows it.
    frmordemserv *nova = ctx.achar<frmordemserv>();
    ASSERT_NE(nova, nullptr);
    EXPECT_FALSE(nova->isVisible());
    nova = abrir();
    EXPECT_TRUE(nova->isVisible());
    EXPECT_EQ(nova->lstprodutos->numLinhas(), 1);
    // The company name and the service row belonged to the closed window and are not carried over.
    EXPECT_TRUE(nova->txtempresa->text().isEmpty());
    EXPECT_EQ(nova->lstservicos->numLinhas(), 0);
}

TEST_F(OrdemServico, ImpressaoComValoresLongosCabeInteira)
{
    frmordemserv *j = abrir();
    j->txtempresa->setText(u"Oficina Central de Manutenção Preventiva e Corretiva de Equipamentos Ltda"_s);
    j->txttel->setText(u"(31) 5555-0000"_s);
    j->txtcliente->setText(u"Maria Aparecida dos Santos Conceição Pereira de Albuquerque"_s);
    produto(u"Tela de cristal líquido de vinte e sete polegadas com suporte articulado"_s, u"R$ 123.456.789.012,34"_s,
            u"3"_s, u"Marca de nome comprido da fabricante"_s);
    servico(u"Instalação e configuração completa do equipamento no local do cliente"_s, u"R$ 123.456.789.012,34"_s);
    j->cmdImprimir->click();
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    ASSERT_FALSE(ctx.impressao.documentos().isEmpty());
    // textosCortados() lists the texts that do not fit, so an empty list is the pass.
    EXPECT_EQ(teste::textosCortados(ctx.impressao.documentos()[0]), QStringList());
}

TEST_F(OrdemServico, Impressao)
{
    frmordemserv *j = abrir();
    j->txtempresa->setText(u"  Oficina Central "_s);
    j->txttel->setText(u"(31) 5555-0000"_s);
    j->txtcliente->setText(u"Ana"_s);
    // Spaces around the product name and brand are gone in print, while the company name keeps its
    // own.
    produto(u" Tela "_s, u"R$ 12,50"_s, u"3"_s, u"  Marca X "_s);
    // Quantity 0 is accepted and adds nothing: 3 x 12,50 + 0 x 9,00 = 37,50 for products, 10,00 +
    // 5,50 = 15,50 for services, together 53,00.
    produto(u"Cabo"_s, u"R$ 9,00"_s, u"0"_s);
    servico(u"Instalação"_s, u"R$ 10,00"_s);
    servico(u"Limpeza"_s, u"R$ 5,50"_s);
    j->cmdImprimir->click();
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    const QStringList t = impresso();
    EXPECT_EQ(t.mid(0, 3), (QStringList{u"  Oficina Central "_s, u"Telefone de contato: (31) 5555-0000"_s,
                                        u"*ORDEM DE SERVIÇO"_s}));
    EXPECT_EQ(t.value(3), u"Nome do cliente: Ana"_s);
    EXPECT_EQ(t.value(4), u"Data de emissão: quinta-feira, 17 de dezembro de 2026"_s);
    EXPECT_EQ(t.value(5), u"*PRODUTOS "_s + QString(125, u'-'));
    EXPECT_EQ(t.mid(6, 4), (QStringList{u"Nome do produto: "_s, u"Tela"_s, u"Marca: "_s, u"Marca X"_s}));
    const int resumo = int(t.indexOf(u"*RESUMO"_s));
    // indexOf() gives -1 when the heading is missing, and the test stops here before offsets are
    // counted from it.
    ASSERT_GT(resumo, 0);
    EXPECT_EQ(t.mid(resumo + 1, 6), (QStringList{u"Total de produtos:"_s, u"R$ 37,50"_s, u"Total de serviços:"_s,
                                                 u"R$ 15,50"_s, u"Total a pagar:"_s, u"R$ 53,00"_s}));
    // The environment's clock stands still, so date and time can be compared exactly.
    EXPECT_EQ(t.last(), u"Gerado quinta-feira, 17 de dezembro de 2026 às 10:30:00"_s);
    // Cells at their columns; each printed row ends selected.
    const DocumentoImpresso doc = ctx.impressao.documentos()[0];
    // -1 marks a text not found, so a missing label fails the comparison with 0.
    double xCelula = -1, xRotulo = -1;
    for (const OperacaoImpressa &o : doc) {
        if (o.texto == u"Tela"_s)
            xCelula = o.x;
        if (o.texto == u"Nome do produto: "_s)
            xRotulo = o.x;
    }
    EXPECT_EQ(xRotulo, 0);
    EXPECT_GT(xCelula, 20 * 100);
    EXPECT_EQ(j->lstprodutos->linhaSelecionada(), 1);
    EXPECT_EQ(j->lstservicos->linhaSelecionada(), 1);
}

TEST_F(OrdemServico, ListasVaziasEQuantidadeNegativa)
{
    frmordemserv *j = abrir();
    j->cmdImprimir->click();
    QStringList t = impresso();
    const int p = int(t.indexOf(u"*PRODUTOS "_s + QString(125, u'-')));
    ASSERT_GE(p, 0);
    // Without rows the services heading follows the products heading directly.
    EXPECT_EQ(t.value(p + 1), u"*SERVIÇOS "_s + QString(125, u'-'));
    EXPECT_EQ(t.count(u"R$ 0,00"_s), 3);

    // A negative quantity subtracts: -1 x 10,00 + 1 x 30,00 = 20,00.
    produto(u"Desconto"_s, u"R$ 10,00"_s, u"-1"_s);
    produto(u"Peça"_s, u"R$ 30,00"_s, u"1"_s);
    j->cmdImprimir->click();
    // Index 1, because the print of the empty order is still document 0.
    t = impresso(1);
    EXPECT_TRUE(t.contains(u"R$ 20,00"_s));
}

TEST_F(OrdemServico, FalhasDeImpressao)
{
    // Common ending of the printing errors; the cause and its number stand before it.
    const QString erro = u" Ocorreu um erro ao tentar imprimir, verifique se a impressora está ligada e conectada ao computador"_s;
    frmordemserv *j = abrir();
    // The dialog takes abc as an amount, so the mismatch only comes up when printing needs a
    // number.
    produto(u"Tela"_s, u"abc"_s, u"1"_s);
    j->cmdImprimir->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, u"Tipos incompatíveis - 13"_s + erro);
    EXPECT_EQ(msg.vistas()[0].icone, Icone::Critico);
    EXPECT_TRUE(ctx.impressao.documentos().isEmpty());  // nothing half printed is sent
    EXPECT_EQ(j->lstprodutos->numLinhas(), 1);

    msg.limpar();
    j->cmdprodtudo->click();
    produto(u"Caro"_s, u"R$ 90.000.000.000,00"_s, u"1.000.000"_s);
    j->cmdImprimir->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, u"Estouro - 6"_s + erro);

    msg.limpar();
    ctx.impressao.simularImpressora(false);
    j->cmdImprimir->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.endsWith(erro));
    EXPECT_TRUE(ctx.impressao.documentos().isEmpty());
}

TEST_F(OrdemServico, OrdemLongaContinuaNaSegundaPagina)
{
    const QString arquivo = amb.arquivo(u"ordem.pdf"_s);
    // The print goes to a PDF here because the test has to count real pages.
    ctx.impressao = DestinoImpressao::pdf(arquivo);
    frmordemserv *j = abrir();
    for (int i = 0; i < 40; ++i)
        produto(u"Produto %1"_s.arg(i + 1), u"1,00"_s, u"1"_s);
    j->cmdImprimir->click();
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    const QStringList paginas = teste::paginasDoPdf(arquivo);
    ASSERT_GE(paginas.size(), 2);
    // 40 products of 1,00 give 40,00, and the summary must land on the last page. Product 40 may
    // be on any page, so the pages are joined to look for it.
    EXPECT_TRUE(paginas.last().contains(u"R$ 40,00"_s));
    EXPECT_TRUE(paginas.join(u'\n').contains(u"Produto 40"_s));
}

} // namespace

namespace {

TEST_F(OrdemServico, DescontoNegativoTemOSinalAntesDaMoeda)
{
    frmordemserv *j = abrir();
    // Typed and left as a user does it: the box writes the amount on leaving.
    auto *d = ctx.mostrar<frmcadservord>();
    // Shown and activated so that moving the focus raises the events which format the amount.
    d->show();
    d->activateWindow();
    d->txtnome->setText(u"Desconto"_s);
    d->txtvalor->setFocus();
    teste::processar();
    QTest::keyClicks(d->txtvalor, u"-20,00"_s);
    d->txtnome->setFocus();
    teste::processar();
    EXPECT_EQ(d->txtvalor->text(), u"-R$ 20,00"_s);
    // Entering it again gives the amount back for editing.
    d->txtvalor->setFocus();
    teste::processar();
    EXPECT_EQ(d->txtvalor->text(), u"-20,00"_s);
    // Leaving a second time must format -20,00 again, or the row would hold the bare number.
    d->txtnome->setFocus();
    teste::processar();
    d->cmdadicionar->click();
    servico(u"Instalação"_s, u"R$ 50,00"_s);
    ASSERT_EQ(j->lstservicos->numLinhas(), 2);
    EXPECT_EQ(j->lstservicos->texto(0, 2), u"-R$ 20,00"_s);

    j->cmdImprimir->click();
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    const QStringList t = impresso();
    EXPECT_TRUE(t.contains(u"-R$ 20,00"_s)) << t.join(u'|').toStdString();
    // Guards against the sign slipping between currency and number anywhere in the print, totals
    // included.
    EXPECT_FALSE(t.join(u'|').contains(u"R$ -"_s)) << t.join(u'|').toStdString();
    const int resumo = int(t.indexOf(u"*RESUMO"_s));
    ASSERT_GT(resumo, 0);
    // Offsets 1 and 2 are the product label and total. With no products, -20,00 + 50,00 = 30,00 is
    // both the service total and the amount to pay.
    EXPECT_EQ(t.mid(resumo + 3, 4), (QStringList{u"Total de serviços:"_s, u"R$ 30,00"_s, u"Total a pagar:"_s, u"R$ 30,00"_s}));
}

} // namespace
