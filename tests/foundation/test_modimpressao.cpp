/*
 * Checks printing in two layers. The first tests drive the printer object, whose recording form
 * keeps its operations with page, position and font, so a layout can be compared without paper.
 * The later ones drive modimpressao, which draws headers, page numbers, footers and page breaks on
 * that printer. Position, font, page and numpagina carry over from call to call, so order matters:
 * set the font and titles, print the header, then read the operations. The last test runs the
 * whole sequence into a PDF.
 */
#include <QPrinter>
#include <QWidget>
#include <gtest/gtest.h>

#include "foundation/janelaprincipal.h"
#include "foundation/modimpressao.h"
#include "foundation/opcoes.h"
#include "platform/impressora.h"
#include "support/ambiente.h"
#include "support/impressaointeira.h"
#include "support/pdf.h"

using namespace finvora;
using Tipo = OperacaoImpressa::Tipo;

namespace {

/// Texts printed on one line (same page and top), left to right.
DocumentoImpresso naLinha(const DocumentoImpresso &ops, double y, int pagina = 1)
{
    DocumentoImpresso linha;
    // Tops are doubles, so they are compared with a tolerance of 0.01. Nothing is sorted: the
    // result keeps printing order, which runs left to right on a line printed in columns.
    for (const OperacaoImpressa &o : ops)
        if (o.tipo == Tipo::Texto && o.pagina == pagina && qAbs(o.y - y) < 0.01)
            linha.append(o);
    return linha;
}

// Returns the first match in printing order, or null. The pointer leads into the list passed in,
// so that list has to outlive it; a temporary will do if the result is used up in the same
// expression.
const OperacaoImpressa *acharTexto(const DocumentoImpresso &ops, const QString &texto)
{
    for (const OperacaoImpressa &o : ops)
        if (o.tipo == Tipo::Texto && o.texto == texto)
            return &o;
    return nullptr;
}

int contar(const DocumentoImpresso &ops, Tipo tipo)
{
    return int(std::count_if(ops.begin(), ops.end(), [tipo](const OperacaoImpressa &o) { return o.tipo == tipo; }));
}

/// Where print column `coluna` starts in a font.
double coluna(int coluna, double pontos, bool negrito = false)
{
    // A separate printer with the same size and weight does the measuring, because column
    // positions depend on the font. This leaves the cursor and font of the printer under test
    // alone.
    ImpressoraGravada medidor;
    medidor.setFontSize(pontos);
    medidor.setFontBold(negrito);
    return medidor.PosicaoColuna(coluna);
}

/// A main window that only has a caption.
class PrincipalFalsa final : public JanelaPrincipal
{
public:
    explicit PrincipalFalsa(const QString &legenda) { m_janela.setWindowTitle(legenda); }
    QWidget *janela() override { return &m_janela; }
    void CarregarDados() override {}
    void CarregarContasPagar() override {}
    void CarregarContasReceber() override {}
    void CarregarCaixasBancos() override {}
    void dadospagar() override {}
    void dadosreceber() override {}
    void selecionarAba(int) override {}
    void marcarMenu(const QString &, bool) override {}
    int linhas(ListaPrincipal) const override { return 0; }
    int linhaSelecionada(ListaPrincipal) const override { return -1; }
    QString textoLinha(ListaPrincipal, int, int) const override { return {}; }
    void removerLinha(ListaPrincipal, int) override {}

private:
    QWidget m_janela;
};

class ModImpressao : public ::testing::Test
{
protected:
    // The order of these members matters: mod is built from amb.ctx and printer and goes on using
    // both, so they have to exist before it and be destroyed after it.
    teste::Ambiente amb;
    ImpressoraGravada printer;
    modimpressao mod{amb.ctx, printer};
};

} // namespace

// ---------------------------------------------------------------------------------------------
// The printer object itself

TEST(Impressora, ImprimeEmColunasETrocaDeLinhaQuandoAColunaJaPassou)
{
    // A third argument of false keeps the cursor on the line; without it the line ends. "b" wants
    // the place of "a" and drops one line, "c" lies ahead and stays on that line, and "d" starts
    // the third. That leaves the cursor at three line heights.
    ImpressoraGravada p;
    p.setFontSize(10);
    const double altura = p.TextHeight();
    p.PrintColuna(0, QStringLiteral("a"), false);
    p.PrintColuna(1, QStringLiteral("b"), false);  // 0 and 1 are the same column: "a" is behind
    p.PrintColuna(30, QStringLiteral("c"));
    p.PrintColuna(0, QStringLiteral("d"));

    const DocumentoImpresso t = p.textos();
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0].x, 0);
    EXPECT_EQ(t[0].y, 0);
    EXPECT_EQ(t[1].x, 0);
    EXPECT_DOUBLE_EQ(t[1].y, altura);
    // Columns count from 1, so column 30 starts after 29 column widths.
    EXPECT_DOUBLE_EQ(t[2].x, 29 * p.LarguraColuna());
    EXPECT_DOUBLE_EQ(t[2].y, altura);
    EXPECT_EQ(t[3].x, 0);
    EXPECT_DOUBLE_EQ(t[3].y, 2 * altura);
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(p.CurrentY(), 3 * altura);
}

TEST(Impressora, TextoSemFimDeLinhaDeixaAPosicaoLogoDepoisDele)
{
    ImpressoraGravada p;
    p.setFontName(QStringLiteral("Times New Roman"));
    p.setFontSize(12);
    p.setFontBold(true);
    p.setCurrentX(500);
    p.setCurrentY(700);
    p.Print(QStringLiteral("Relatório"), false);
    EXPECT_DOUBLE_EQ(p.CurrentX(), 500 + p.TextWidth(QStringLiteral("Relatório")));
    EXPECT_EQ(p.CurrentY(), 700);
    const OperacaoImpressa o = p.textos().constFirst();
    EXPECT_EQ(o.fonte, QStringLiteral("Times New Roman"));
    EXPECT_EQ(o.tamanho, 12);
    EXPECT_TRUE(o.negrito);
    // Sizes are twips: a 12-point line is a little taller than 240 twips, and wider text is wider.
    EXPECT_GT(p.TextHeight(), 240);
    EXPECT_LT(p.TextHeight(), 360);
    EXPECT_GT(p.TextWidth(QStringLiteral("MMMM")), p.TextWidth(QStringLiteral("iiii")));
}

TEST(Impressora, UmaLinhaQuePassariaDoFimDaPaginaVaiParaUmaNovaPagina)
{
    ImpressoraGravada p(10000, 3000);
    const double altura = p.TextHeight();
    int linhasNaPrimeira = 0;
    for (int i = 0; i < 40; ++i)
        p.Print(QStringLiteral("linha %1").arg(i));
    for (const OperacaoImpressa &o : p.textos()) {
        EXPECT_LE(o.y + altura, 3000) << o.texto.toStdString();
        if (o.pagina == 1)
            ++linhasNaPrimeira;
    }
    // Only whole lines fit, so the division is rounded down. With a line height of 230, 13 lines
    // fit in 3000 twips, and 40 lines need 1 + 39 / 13 = 4 pages. Taking 1 from 40 first keeps an
    // exactly full last page from counting as one more.
    EXPECT_EQ(linhasNaPrimeira, int(3000 / altura));
    EXPECT_EQ(p.Page(), 1 + (40 - 1) / linhasNaPrimeira);
    // The line that did not fit opens the next page at its top.
    const OperacaoImpressa primeiraDaSegunda = p.textos()[linhasNaPrimeira];
    EXPECT_EQ(primeiraDaSegunda.pagina, 2);
    EXPECT_EQ(primeiraDaSegunda.y, 0);
}

TEST(Impressora, DestinoGravadorGuardaCadaDocumentoTerminado)
{
    DestinoImpressao destino = DestinoImpressao::gravador();
    DestinoImpressao copia = destino;  // the context holds a copy; both see the same documents
    {
        // The printer lives in its own block and the result is read through the copy, so the
        // document has to be kept in storage that both destinations share. The first EndDoc has
        // nothing to send, which is why one document is expected and not two.
        auto p = destino.abrir();
        p->EndDoc();  // nothing printed, nothing sent
        p->Print(QStringLiteral("um"));
        p->NewPage();
        p->Print(QStringLiteral("dois"));
        p->EndDoc();
    }
    ASSERT_EQ(copia.documentos().size(), 1);
    const DocumentoImpresso doc = copia.documentos().constFirst();
    EXPECT_EQ(contar(doc, Tipo::NovaPagina), 1);
    EXPECT_EQ(doc.constLast().tipo, Tipo::FimDocumento);
    EXPECT_EQ(acharTexto(doc, QStringLiteral("dois"))->pagina, 2);
}

TEST(Impressora, SemImpressoraAberturaFalha)
{
    DestinoImpressao destino = DestinoImpressao::gravador();
    // Without a printer, abrir throws while criarQPrinter returns null, so callers have to handle
    // two kinds of failure. The default-built destination below also throws in abrir, whatever
    // printer the machine has.
    destino.simularImpressora(false);
    EXPECT_FALSE(destino.haImpressora());
    EXPECT_THROW(destino.abrir(), ErroImpressao);
    EXPECT_EQ(destino.criarQPrinter(), nullptr);

    DestinoImpressao real;
    real.simularImpressora(false);
    EXPECT_THROW(real.abrir(), ErroImpressao);
}

TEST(Impressora, TextoQuePassariaDaMargemContinuaNaLinhaSeguinteInteiro)
{
    ImpressoraGravada p;
    p.setFontSize(10);
    const QString nome = QStringLiteral("Maria Aparecida dos Santos Conceição Pereira de Albuquerque");
    p.PrintColuna(90, nome, false);
    p.Print(QStringLiteral(" R$ 123.456.789.012,34"));
    p.PrintColuna(0, QStringLiteral("linha1\nlinha2\r\nlinha3\u0001fim"));
    p.Print(QStringLiteral("Total ") + QString(300, QLatin1Char('-')));
    p.EndDoc();
    const DocumentoImpresso doc = p.operacoes();
    EXPECT_EQ(teste::textosCortados(doc), QStringList());
    // The last two texts are the value with line breaks and the rule; those before them are the
    // name and the amount in pieces. The joined text is simplified because the amount begins with
    // a blank of its own, which the join would double.
    QStringList textos;
    for (const OperacaoImpressa &o : doc)
        if (o.tipo == Tipo::Texto)
            textos << o.texto;
    // Nothing is lost: the pieces, in order, give the whole text; the continuation keeps the column.
    EXPECT_EQ(textos.mid(0, textos.size() - 2).join(QLatin1Char(' ')).simplified().toStdString(),
              QString(nome + QStringLiteral(" R$ 123.456.789.012,34")).toStdString());
    EXPECT_GT(textos.size(), 3);
    EXPECT_DOUBLE_EQ(doc[1].x, doc[0].x);
    EXPECT_GT(doc[1].y, doc[0].y);
    // A line break inside a value prints as a blank; a rule may run to the page's edge.
    EXPECT_EQ(textos.value(textos.size() - 2), QStringLiteral("linha1 linha2 linha3 fim"));
    EXPECT_EQ(textos.constLast(), QStringLiteral("Total ") + QString(300, QLatin1Char('-')));
}

TEST(Impressora, SemImpressoraDoSistemaOSDocumentosVaoParaAVisualizacaoESalvamEmPdf)
{
    if (DestinoImpressao::impressoraDoSistema())
        GTEST_SKIP() << "this machine has a printer";
    teste::Ambiente amb;
    const QString pdf = amb.arquivo(QStringLiteral("previa.pdf"));
    amb.interacao.salvarVisualizacaoEm(pdf);
    DestinoImpressao destino;  // the system's printer, of which there is none
    // With no system printer the destination still reports one, because the preview takes its
    // place. That needs the interaction passed to abrir, which here answers the preview by saving
    // it to the file set above.
    EXPECT_TRUE(destino.haImpressora());
    auto p = destino.abrir(&amb.interacao);
    p->Print(QStringLiteral("Primeira página"));
    p->NewPage();
    p->Print(QStringLiteral("Segunda página"));
    p->EndDoc();
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].tipo, teste::InteracaoRoteirizada::Tipo::Visualizar);
    const QStringList paginas = teste::paginasDoPdf(pdf);
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Primeira página")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Segunda página")));
    // Without a preview to show it, nothing can print.
    EXPECT_THROW(destino.abrir(), ErroImpressao);
}

// ---------------------------------------------------------------------------------------------
// Page headers

struct CasoCabecalho
{
    // Also becomes the last part of the test's name, so it has to be unique and limited to
    // letters, digits and underscores.
    const char *nome;
    void (modimpressao::*cabecalho)();
    QList<std::pair<QString, int>> titulos;
};

// ModImpressao already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class Cabecalhos : public ModImpressao, public ::testing::WithParamInterface<CasoCabecalho>
{
};

TEST_P(Cabecalhos, ImprimeNumeroTituloRegrasETitulosDeColuna)
{
    const CasoCabecalho &caso = GetParam();
    printer.setFontName(QStringLiteral("Arial"));
    printer.setFontSize(9);
    // The header adds 1 before it prints, so 0 here gives page 1. The size of 9 set just above
    // differs from the 14, 13 and 10 points checked further on, which shows that the number line
    // uses the font in force before the header.
    mod.numpagina = 0;
    mod.tituloimpressao = QStringLiteral("Movimento do dia");
    mod.subtituloimpressao = QStringLiteral("Despesas de 17/12/2026");
    (mod.*caso.cabecalho)();

    // The checks rely on printing order: index 0 is the page number, 1 the title, 2 the subtitle
    // and 3 the first underscore. The number comes first in the list although it lies at the foot
    // of the page.
    const DocumentoImpresso t = printer.textos();
    EXPECT_EQ(mod.numpagina, 1);

    // Page-number line: bold, in the size in force before the header, 400 twips above the foot.
    const OperacaoImpressa &numero = t[0];
    EXPECT_EQ(numero.texto, QStringLiteral("FINVORA     -    PÁGINA: 1"));
    EXPECT_DOUBLE_EQ(numero.y, printer.ScaleHeight() - 400);
    EXPECT_EQ(numero.x, 0);
    EXPECT_TRUE(numero.negrito);
    EXPECT_EQ(numero.tamanho, 9);

    // Title at column 20 in 14 points bold, from the top of the page; subtitle at column 10, 13 points.
    const OperacaoImpressa &titulo = t[1];
    EXPECT_EQ(titulo.texto, QStringLiteral("Movimento do dia"));
    EXPECT_EQ(titulo.y, 20);
    EXPECT_DOUBLE_EQ(titulo.x, coluna(20, 14, true));
    EXPECT_EQ(titulo.tamanho, 14);
    EXPECT_TRUE(titulo.negrito);
    const OperacaoImpressa &subtitulo = t[2];
    EXPECT_EQ(subtitulo.texto, QStringLiteral("Despesas de 17/12/2026"));
    EXPECT_GT(subtitulo.y, titulo.y);
    EXPECT_DOUBLE_EQ(subtitulo.x, coluna(10, 13));
    EXPECT_EQ(subtitulo.tamanho, 13);
    EXPECT_FALSE(subtitulo.negrito);

    // A rule of underscores, then the column titles on the next line, then a rule of hyphens.
    const DocumentoImpresso sublinhados = naLinha(t, t[3].y);
    EXPECT_GT(t[3].y, subtitulo.y);
    ASSERT_GT(sublinhados.size(), 20);
    for (const OperacaoImpressa &o : sublinhados) {
        EXPECT_EQ(o.texto, QStringLiteral("_"));
        EXPECT_EQ(o.tamanho, 10);
    }
    const OperacaoImpressa *primeiroTitulo = acharTexto(t, caso.titulos.constFirst().first);
    ASSERT_NE(primeiroTitulo, nullptr);
    const DocumentoImpresso titulos = naLinha(t, primeiroTitulo->y);
    EXPECT_GT(primeiroTitulo->y, t[3].y);
    ASSERT_EQ(titulos.size(), caso.titulos.size());
    for (qsizetype i = 0; i < titulos.size(); ++i) {
        EXPECT_EQ(titulos[i].texto, caso.titulos[i].first);
        EXPECT_DOUBLE_EQ(titulos[i].x, coluna(caso.titulos[i].second, 10)) << titulos[i].texto.toStdString();
        EXPECT_FALSE(titulos[i].negrito);
        EXPECT_EQ(titulos[i].tamanho, 10);
    }
    const DocumentoImpresso hifens = naLinha(t, t.constLast().y);
    EXPECT_GT(t.constLast().y, primeiroTitulo->y);
    EXPECT_EQ(hifens.constFirst().x, 0);
    for (const OperacaoImpressa &o : hifens)
        EXPECT_EQ(o.texto, QStringLiteral("-"));

    // After the header: start of the line under the hyphens, 10 points, not bold, same page.
    EXPECT_EQ(printer.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), t.constLast().y + printer.TextHeight());
    EXPECT_EQ(printer.FontSize(), 10);
    EXPECT_FALSE(printer.FontBold());
    EXPECT_EQ(printer.Page(), 1);
    EXPECT_EQ(contar(printer.operacoes(), Tipo::NovaPagina), 0);
}

INSTANTIATE_TEST_SUITE_P(
    PorTipoDeLista, Cabecalhos,
    ::testing::Values(
        CasoCabecalho{"Vencimentos", &modimpressao::CabecalhoVencimentos,
                      {{QStringLiteral("VENC."), 0}, {QStringLiteral("DESCRIÇÃO"), 14}, {QStringLiteral("DOC."), 74},
                       {QStringLiteral("FORNECEDOR/CLIENTE"), 90}}},
        CasoCabecalho{"Fluxo", &modimpressao::CabecalhoFluxo,
                      {{QStringLiteral("DATA"), 0}, {QStringLiteral("DESCRIÇÃO"), 14}, {QStringLiteral("DOC."), 74},
                       {QStringLiteral("CLI/FORN"), 90}}},
        CasoCabecalho{"Despesas", &modimpressao::CabecalhoDespesas,
                      {{QStringLiteral("DATA"), 0}, {QStringLiteral("DESCRIÇÃO DA DESPESA"), 14},
                       {QStringLiteral("DOC."), 74}, {QStringLiteral("FORNECEDOR"), 90}}},
        CasoCabecalho{"Receitas", &modimpressao::CabecalhoReceitas,
                      {{QStringLiteral("DATA"), 0}, {QStringLiteral("DESCRIÇÃO DA RECEITA"), 14},
                       {QStringLiteral("DOC."), 74}, {QStringLiteral("CLIENTE"), 90}}},
        CasoCabecalho{"Movimento", &modimpressao::CabecalhoMovimento,
                      {{QStringLiteral("DATA"), 0}, {QStringLiteral("TIPO DE MOVIMENTO"), 14},
                       {QStringLiteral("ORIGEM"), 46}, {QStringLiteral("DESTINO"), 76}, {QStringLiteral("VALOR"), 111}}}),
    [](const ::testing::TestParamInfo<CasoCabecalho> &i) { return std::string(i.param.nome); });

// The rules are printed character by character, as many as fit whole. If the width were 100 and a
// character 7, 14 would fit: the last starts at 91 and ends at 98, while one more would end at
// 105.
TEST_F(ModImpressao, AsReguasOcupamALarguraEmCaracteresInteiros)
{
    mod.CabecalhoDespesas();
    const DocumentoImpresso t = printer.textos();
    for (const QString &c : {QStringLiteral("_"), QStringLiteral("-")}) {
        double fim = 0;
        int n = 0;
        for (const OperacaoImpressa &o : t)
            if (o.texto == c) {
                ++n;
                fim = o.x;
            }
        printer.setFontSize(10);
        const double w = printer.TextWidth(c);
        ASSERT_GT(n, 0);
        EXPECT_LE(fim + w, printer.ScaleWidth()) << c.toStdString();
        EXPECT_GT(fim + 2 * w, printer.ScaleWidth()) << c.toStdString();
    }
}

TEST_F(ModImpressao, NumeroDePaginaContaAsPaginasESeguePorQuemNaoZera)
{
    mod.tituloimpressao = QStringLiteral("T");
    // The caller looks after the counter and the page change: the header adds 1 to numpagina but
    // neither resets it nor starts a page.
    mod.numpagina = 0;
    mod.CabecalhoMovimento();
    printer.NewPage();
    mod.CabecalhoMovimento();
    const DocumentoImpresso t = printer.textos();
    EXPECT_TRUE(acharTexto(t, QStringLiteral("FINVORA     -    PÁGINA: 1")));
    const OperacaoImpressa *segunda = acharTexto(t, QStringLiteral("FINVORA     -    PÁGINA: 2"));
    ASSERT_TRUE(segunda);
    EXPECT_EQ(segunda->pagina, 2);

    // A printout that forgets to reset the counter goes on from the previous one.
    printer.EndDoc();
    mod.CabecalhoMovimento();
    EXPECT_TRUE(acharTexto(printer.textos(), QStringLiteral("FINVORA     -    PÁGINA: 3")));
}

TEST_F(ModImpressao, NumeroDePaginaNoPeNaoMexeNaPosicaoEUsaALegendaDaJanelaPrincipal)
{
    // With a main window in the context, its caption in capitals, accents included, stands where
    // "FINVORA" stands otherwise. The 7 is printed as it is: ImprimirNumeroPagina does not count,
    // the header does.
    PrincipalFalsa principal(QStringLiteral("Finvora - Padaria São João"));
    amb.ctx.servicos.principal = &principal;
    mod.numpagina = 7;
    printer.setCurrentX(0);
    printer.setCurrentY(5000);
    mod.ImprimirNumeroPagina();
    // The fake window is local to this test while amb belongs to the fixture, so the pointer is
    // taken out before it would dangle.
    amb.ctx.servicos.principal = nullptr;

    EXPECT_EQ(printer.CurrentY(), 5000);
    const OperacaoImpressa o = printer.textos().constFirst();
    EXPECT_EQ(o.texto, QStringLiteral("FINVORA - PADARIA SÃO JOÃO     -    PÁGINA: 7"));
    EXPECT_DOUBLE_EQ(o.y, printer.ScaleHeight() - 400);
    EXPECT_EQ(contar(printer.operacoes(), Tipo::NovaPagina), 0);
}

TEST_F(ModImpressao, QuebraDePaginaCom2500TwipsRestantesESemQuebraCom2501)
{
    struct Caso
    {
        double restantes;
        bool quebra;
    };
    // The limit itself counts as too little: exactly 2500 twips left breaks the page, 2501 does
    // not. A new printer per case keeps the page count from carrying over.
    for (const Caso caso : {Caso{2500, true}, Caso{2501, false}, Caso{100, true}, Caso{9000, false}}) {
        ImpressoraGravada p;
        modimpressao m(amb.ctx, p);
        p.setCurrentX(800);
        p.setCurrentY(p.ScaleHeight() - caso.restantes);
        m.VerificarQuebraPagina();
        EXPECT_EQ(p.Page(), caso.quebra ? 2 : 1) << caso.restantes;
        EXPECT_EQ(contar(p.operacoes(), Tipo::NovaPagina), caso.quebra ? 1 : 0);
        EXPECT_TRUE(p.textos().isEmpty());  // no header on the new page
        if (caso.quebra) {
            EXPECT_EQ(p.CurrentY(), 0);
            EXPECT_EQ(p.CurrentX(), 0);
        }
    }
}

TEST_F(ModImpressao, RodapeImprimeDataNomeESloganNaFonteEmVigor)
{
    opcoes::Nome.gravar(amb.config, QStringLiteral("Padaria São João"));
    opcoes::Slogan.gravar(amb.config, QStringLiteral("Pão quentinho às 6h"));
    printer.setFontSize(8);
    printer.setFontBold(true);
    printer.Print(QStringLiteral("Total: R$ 10,00"));
    mod.ImprimirRodape();

    const DocumentoImpresso t = printer.textos();
    ASSERT_EQ(t.size(), 4);  // the empty line prints no text
    // In line heights, the date stands at 1 under the total, 2 stays blank, and name and slogan
    // follow at 3 and 4. Measuring the height this late relies on the footer leaving the font
    // unchanged.
    const double h = printer.TextHeight();
    EXPECT_EQ(t[1].texto, QStringLiteral("Gerado quinta-feira, 17 de dezembro de 2026 às 10:30:00"));
    EXPECT_EQ(t[2].texto, QStringLiteral("Padaria São João"));
    EXPECT_EQ(t[3].texto, QStringLiteral("Pão quentinho às 6h"));
    EXPECT_DOUBLE_EQ(t[1].y, h);
    EXPECT_DOUBLE_EQ(t[2].y, 3 * h);
    EXPECT_DOUBLE_EQ(t[3].y, 4 * h);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(t[i].x, 0);
        EXPECT_EQ(t[i].tamanho, 8);
        EXPECT_TRUE(t[i].negrito);
    }
}

TEST_F(ModImpressao, RodapeSemConfiguracaoUsaOsTextosPadrao)
{
    mod.ImprimirRodape();
    const DocumentoImpresso t = printer.textos();
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[1].texto, QStringLiteral("Finvora"));
    EXPECT_EQ(t[2].texto, opcoes::Slogan.ler(amb.config));
    // The default slogan is read from opcoes rather than written out, so two empty texts would
    // also match; this check rules that out.
    EXPECT_FALSE(t[2].texto.isEmpty());
}

// A whole printout in the expected calling order, on a real PDF.
TEST_F(ModImpressao, ImpressaoDiretaEmPdfComDuasPaginas)
{
    const QString arquivo = amb.arquivo(QStringLiteral("movimento.pdf"));
    amb.ctx.impressao = DestinoImpressao::pdf(arquivo);
    // The destination in the context is replaced before it is opened, so the printer writes to the
    // PDF. p is declared before m and is therefore destroyed after the object that draws on it.
    auto p = amb.ctx.impressao.abrir();
    modimpressao m(amb.ctx, *p);
    p->setFontName(QStringLiteral("Arial"));
    p->setFontSize(10);
    m.numpagina = 0;
    m.tituloimpressao = QStringLiteral("MOVIMENTO DO DIA");
    m.subtituloimpressao = QStringLiteral("Despesas do dia 17/12/2026");
    m.CabecalhoDespesas();
    for (int i = 1; i <= 80; ++i) {
        p->PrintColuna(0, QStringLiteral("17/12/2026"), false);
        p->PrintColuna(14, QStringLiteral("Conta de luz nº %1").arg(i), false);
        p->PrintColuna(90, QStringLiteral("Companhia Elétrica"));
        // The room left is checked after a complete row, so this break falls between rows. With
        // less than 1500 twips left, the next page opens with its own header, which also adds 1 to
        // numpagina.
        if (p->CurrentY() > p->ScaleHeight() - 1500) {
            p->NewPage();
            m.CabecalhoDespesas();
        }
    }
    // The total and the footer need more room than a row, so the larger limit of 2500 twips is
    // checked before them. No header would follow a break made here.
    m.VerificarQuebraPagina();
    p->Print(QStringLiteral("Total: R$ 1.234,56"));
    m.ImprimirRodape();
    p->EndDoc();

    const QStringList paginas = teste::paginasDoPdf(arquivo);
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("DESCRIÇÃO DA DESPESA")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("PÁGINA: 1")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("PÁGINA: 2")));
    // The blank after the 1 keeps rows 10 to 19 from matching.
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Conta de luz nº 1 ")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Conta de luz nº 80")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Companhia Elétrica")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Gerado quinta-feira, 17 de dezembro de 2026 às 10:30:00")));
}
