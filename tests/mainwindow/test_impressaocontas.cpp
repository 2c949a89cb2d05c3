/*
 * Prints the accounts list through the popup menu's print command and inspects what reached the
 * printer. Most tests use a recording printer, which keeps each text with its page, position and
 * font, so layout can be checked as numbers. The usual order is to insert the accounts, open the
 * main window on its accounts tab, print, and then pick operations out of the recorded document.
 * Page breaks, the closing rule and footer, PDF output, a missing printer and a list outside the
 * main window are covered as well.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>

#include "bancoteste.h"
#include "contasteste.h"
#include "foundation/opcoes.h"
#include "mainwindow/frmmenuspop.h"
#include "mainwindow/frmprincipal.h"
#include "mainwindow/impressaocontas.h"
#include "platform/impressora.h"
#include "platform/listaview.h"
#include "support/ambiente.h"
#include "support/pdf.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;
using Tipo = OperacaoImpressa::Tipo;

namespace {

class ImpressaoContas : public ::testing::Test
{
protected:
    // These settings are written before any test loads the main window.
    ImpressaoContas()
    {
        opcoes::ExibirDica.gravar(amb.config, u"0"_s);
        opcoes::AlertasVencimento.gravar(amb.config, u"0"_s);
    }
    /// Accounts "Conta 01" … with opening balance n,00 and notes "nota n" (none for the second).
    void contas(int n)
    {
        // The number is padded to two digits in the name but not in the amount: 7 gives "Conta 07"
        // with "7,00". Each account therefore has its own opening balance, which later lookups by
        // text rely on.
        for (int i = 1; i <= n; ++i)
            inserirConta(ctx, u"Conta %1"_s.arg(i, 2, 10, QLatin1Char('0')), u"%1,00"_s.arg(i),
                         i == 2 ? QVariant(u""_s) : QVariant(u"nota %1"_s.arg(i)));
    }
    frmprincipal *abrirContas()
    {
        p = ctx.janela<frmprincipal>();
        p->Form_Load();
        p->XTab->setCurrentIndex(abas::CaixaBanco);
        return p;
    }
    // Triggers the menu command and expects exactly one more document than before. EXPECT is used
    // because ASSERT cannot return from a function with a result; if nothing was recorded, an
    // empty document is returned instead of reading the last item of an empty list.
    DocumentoImpresso imprimir()
    {
        const qsizetype antes = ctx.impressao.documentos().size();
        ctx.janela<frmmenuspop>()->mnuimprimirdados->trigger();
        const auto docs = ctx.impressao.documentos();
        EXPECT_EQ(docs.size(), antes + 1);
        return docs.isEmpty() ? DocumentoImpresso() : docs.constLast();
    }
    // Leaves out texts that are a lone "-", because the rule is recorded as one operation per dash
    // and would swamp the comparison.
    static QStringList textos(const DocumentoImpresso &d)
    {
        QStringList r;
        for (const OperacaoImpressa &o : d)
            if (o.tipo == Tipo::Texto && o.texto != u"-"_s)
                r << o.texto;
        return r;
    }
    // The counterpart of textos(): only the dashes of the rule, in printing order.
    static QList<OperacaoImpressa> regua(const DocumentoImpresso &d)
    {
        QList<OperacaoImpressa> r;
        for (const OperacaoImpressa &o : d)
            if (o.tipo == Tipo::Texto && o.texto == u"-"_s)
                r << o;
        return r;
    }
    // Returns the first operation whose text matches exactly, as a reference into d, so d must
    // outlive it. Throws when there is none, which ends the test as a failure.
    static const OperacaoImpressa &texto(const DocumentoImpresso &d, const QString &t)
    {
        for (const OperacaoImpressa &o : d)
            if (o.tipo == Tipo::Texto && o.texto == t)
                return o;
        throw std::runtime_error("texto ausente: " + t.toStdString());
    }
    /// Height of one 10-point line.
    static double linha()
    {
        // Measured with the same recording printer, so expected distances follow its font metrics
        // and not fixed numbers.
        ImpressoraGravada m;
        m.setFontSize(10);
        return m.TextHeight();
    }
    // The footer holds a full date and time, so these tests need the environment's clock to stand
    // at exactly this moment.
    static QStringList rodape()
    {
        return {u"Gerado quinta-feira, 17 de dezembro de 2026 às 10:30:00"_s, u"Finvora"_s,
                u"Copyright © Finvora. Todos os direitos reservados."_s};
    }

    Ambiente amb;
    // Must stay declared after amb: members are initialised in declaration order, and this refers
    // into it.
    Contexto &ctx = amb.ctx;
    frmprincipal *p = nullptr;
};

TEST_F(ImpressaoContas, ListaVaziaImprimeTituloReguaERodape)
{
    abrirContas();
    const DocumentoImpresso d = imprimir();
    QStringList esperado{u"Bancos e Caixa"_s};
    esperado << rodape();
    EXPECT_EQ(textos(d).join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
    const OperacaoImpressa &titulo = texto(d, u"Bancos e Caixa"_s);
    EXPECT_EQ(titulo.tamanho, 12);
    EXPECT_TRUE(titulo.negrito);
    EXPECT_EQ(titulo.y, 0);

    // The rule: after an empty line, from the left edge, as many "-" as fit the printable width.
    const auto r = regua(d);
    ASSERT_FALSE(r.isEmpty());
    ImpressoraGravada medidor;
    const double traco = medidor.TextWidth(u"-"_s);
    EXPECT_EQ(r.first().x, 0);
    // Together these two bounds fix the number of dashes. With a width of 100 and dashes of 30,
    // the last one starts at 60: it ends at 90, which fits, while another would end at 120.
    EXPECT_LE(r.last().x + traco, ImpressoraGravada::LarguraPadrao);
    EXPECT_GT(r.last().x + 2 * traco, ImpressoraGravada::LarguraPadrao);
    for (const OperacaoImpressa &o : r) {
        EXPECT_EQ(o.y, r.first().y);
        EXPECT_EQ(o.tamanho, 10);
        EXPECT_FALSE(o.negrito);
    }
    EXPECT_GT(r.first().y, titulo.y + 1.5 * linha());  // the empty line between
    EXPECT_EQ(d.last().tipo, Tipo::FimDocumento);
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_F(ImpressaoContas, TresContasQuatroLinhasCadaNaOrdemDaLista)
{
    contas(3);
    // A concluded payment of 0,50 out of Conta 01 brings its balance from 1,00 to 0,50, while the
    // opening balance printed below stays at 1,00.
    inserir(ctx, Lado::Pagar, [] {
        Entrada e;
        e.origem = u"Conta 01"_s;
        e.valor = u"0,50"_s;
        e.estatus = u"Concluído"_s;
        return e;
    }());
    abrirContas();
    // Starts on the first row, so the check at the end shows that printing itself moves the
    // selection to the last one.
    p->lstcaixabanco->selecionarLinha(0);
    const DocumentoImpresso d = imprimir();
    QStringList esperado{u"Bancos e Caixa"_s,
                         u"Caixa/Banco: Conta 01"_s, u"Saldo: R$ 0,50"_s, u"Informações: nota 1"_s,
                         u"Saldo (inicial): R$ 1,00"_s,
                         u"Caixa/Banco: Conta 02"_s, u"Saldo: R$ 2,00"_s, u"Informações: "_s,
                         u"Saldo (inicial): R$ 2,00"_s,
                         u"Caixa/Banco: Conta 03"_s, u"Saldo: R$ 3,00"_s, u"Informações: nota 3"_s,
                         u"Saldo (inicial): R$ 3,00"_s};
    esperado << rodape();
    EXPECT_EQ(textos(d).join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
    // One line after the other, no blank line between accounts.
    EXPECT_DOUBLE_EQ(texto(d, u"Caixa/Banco: Conta 02"_s).y - texto(d, u"Saldo (inicial): R$ 1,00"_s).y, linha());
    // Two lines down: one for the account's last line itself and one left empty before the rule.
    EXPECT_DOUBLE_EQ(regua(d).first().y - texto(d, u"Saldo (inicial): R$ 3,00"_s).y, 2 * linha());
    EXPECT_EQ(texto(d, u"Saldo: R$ 2,00"_s).tamanho, 10);
    EXPECT_EQ(p->lstcaixabanco->linhaSelecionada(), 2);  // the last row stays selected
    EXPECT_EQ(ctx.impressao.documentos().size(), 1);
}

TEST_F(ImpressaoContas, OitentaContasQuebramPaginasSemPartirUmaConta)
{
    contas(80);
    abrirContas();
    const DocumentoImpresso d = imprimir();
    int novasPaginas = 0;
    int ultimaPagina = 1;
    for (const OperacaoImpressa &o : d) {
        if (o.tipo == Tipo::NovaPagina)
            ++novasPaginas;
        if (o.tipo == Tipo::Texto) {
            // The bottom edge of each text must lie within the page; 0.01 only absorbs
            // floating-point error.
            EXPECT_LE(o.y + linha(), ImpressoraGravada::AlturaPadrao + 0.01) << o.texto.toStdString();
            ultimaPagina = std::max(ultimaPagina, o.pagina);
        }
    }
    EXPECT_GE(novasPaginas, 2);
    EXPECT_EQ(ultimaPagina, novasPaginas + 1);
    QStringList t = textos(d);
    // One heading, four lines for each of 80 accounts and three footer lines make 324, so the
    // heading is not repeated on later pages.
    EXPECT_EQ(t.count(), 1 + 80 * 4 + 3);
    for (int i = 1; i <= 80; ++i) {
        const QString nome = u"Conta %1"_s.arg(i, 2, 10, QLatin1Char('0'));
        const OperacaoImpressa &primeira = texto(d, u"Caixa/Banco: "_s + nome);
        // Finds the right account because opening balances are unique: account 12 is the one with
        // 12,00.
        const OperacaoImpressa &ultima = texto(d, u"Saldo (inicial): R$ %1,00"_s.arg(i));
        EXPECT_EQ(primeira.pagina, ultima.pagina) << nome.toStdString();
        // From the first to the fourth line of an account there are three line steps.
        EXPECT_DOUBLE_EQ(ultima.y - primeira.y, 3 * linha()) << nome.toStdString();
    }
    // The rule and the footer close the last page together.
    const auto r = regua(d);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.first().pagina, ultimaPagina);
    EXPECT_EQ(texto(d, u"Copyright © Finvora. Todos os direitos reservados."_s).pagina, ultimaPagina);
    EXPECT_EQ(p->lstcaixabanco->linhaSelecionada(), 79);
}

TEST_F(ImpressaoContas, FechamentoQueNaoCabeVaiInteiroParaAProximaPagina)
{
    ImpressoraGravada m;
    m.setFontSize(12);
    m.setFontBold(true);
    const double titulo = m.TextHeight();
    // The heading, three accounts and the empty line fill the page to 2000 twips from its foot.
    const double altura = titulo + 13 * linha() + 2000;
    // Same width as the standard page, so only the height changes where the text breaks.
    ctx.impressao = DestinoImpressao::gravador(ImpressoraGravada::LarguraPadrao, altura);
    contas(3);
    abrirContas();
    const DocumentoImpresso d = imprimir();
    EXPECT_EQ(texto(d, u"Saldo (inicial): R$ 3,00"_s).pagina, 1);
    const auto r = regua(d);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.first().pagina, 2);
    EXPECT_EQ(r.first().y, 0);
    EXPECT_EQ(texto(d, u"Finvora"_s).pagina, 2);
}

TEST_F(ImpressaoContas, ArquivoPdf)
{
    contas(3);
    abrirContas();
    const QString arquivo = amb.arquivo(u"contas.pdf"_s);
    ctx.impressao = DestinoImpressao::pdf(arquivo);
    // Triggered directly, not through imprimir(), because the result is read from the file and not
    // from the recorded documents.
    ctx.janela<frmmenuspop>()->mnuimprimirdados->trigger();
    const QString t = textoDoPdf(arquivo);
    EXPECT_TRUE(t.contains(u"Bancos e Caixa"_s)) << t.toStdString();
    EXPECT_TRUE(t.contains(u"Caixa/Banco: Conta 03"_s)) << t.toStdString();
    EXPECT_TRUE(t.contains(u"Saldo (inicial): R$ 2,00"_s)) << t.toStdString();
    EXPECT_TRUE(t.contains(u"Informações: nota 1"_s)) << t.toStdString();
    // The dashes are printed one by one, yet must sit close enough to be extracted as a single
    // run.
    EXPECT_TRUE(t.contains(u"-----"_s));
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_F(ImpressaoContas, SemImpressoraMostraAMensagem)
{
    contas(1);
    abrirContas();
    ctx.impressao.simularImpressora(false);
    ctx.janela<frmmenuspop>()->mnuimprimirdados->trigger();
    // Exactly one message is shown and no document, not even an empty one, is recorded.
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].texto, Interacao::textoErroImpressao());
    EXPECT_TRUE(ctx.impressao.documentos().isEmpty());
}

TEST_F(ImpressaoContas, ListaAvulsaComTituloProprio)
{
    // The columns are taken by position, not by heading: A to D are printed under the same labels
    // as the accounts list. The "<b>" must come out literally and not be read as markup.
    ListaView l;
    l.definirColunas({{u"A"_s, 1000, Qt::AlignLeft, {}}, {u"B"_s, 1000, Qt::AlignLeft, {}},
                      {u"C"_s, 1000, Qt::AlignLeft, {}}, {u"D"_s, 1000, Qt::AlignLeft, {}}});
    l.adicionarLinha({u"Cofre"_s, u"R$ 5,00"_s, u"<b>"_s, u"R$ 1,00"_s});
    EXPECT_TRUE(ImprimirListaContas(ctx, l, u"Contas"_s));
    const QStringList t = textos(ctx.impressao.documentos().constLast());
    EXPECT_EQ(t.mid(0, 5), (QStringList{u"Contas"_s, u"Caixa/Banco: Cofre"_s, u"Saldo: R$ 5,00"_s,
                                        u"Informações: <b>"_s, u"Saldo (inicial): R$ 1,00"_s}));
}

} // namespace
