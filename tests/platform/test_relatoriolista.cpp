/*
 * Lays out small invented reports and checks what lands on each page, which errors come out and
 * that two reports cannot run at once. RelatorioTeste sets fixed heights in twips and connects the
 * report's callbacks to a record counter and two logs, so the layout pulls its values from the
 * test and leaves a trace of its events. The layout tests call paginar() and read the captions of
 * the pieces; the others call executar() with a destination and a scripted interaction. Row counts
 * are derived from the page height through porPagina.
 */
#include <QPrinter>
#include <gtest/gtest.h>

#include "platform/relatoriolista.h"
#include "support/roteiro.h"

using namespace finvora;

namespace {

/// A report with one detail field whose value is the record number, a summary and a footer
/// with the page formula; page tall enough for `porPagina` rows.
struct RelatorioTeste
{
    RelatorioLista r;
    int registro = 1;
    QList<bool> formatacoes;
    QList<long> erros;

    // The callbacks below capture `this`, so the object must stay where it was built: in a copy
    // they would still change the counter and logs of the first one.
    RelatorioTeste(int registros, double alturaSumario)
    {
        r.registros = registros;
        r.margemsuperior = r.margeminferior = 1;
        r.Cab.altura = 500;
        CampoRelatorio titulo;
        titulo.nome = QStringLiteral("titulo");
        titulo.caption = QStringLiteral("Título");
        r.Cab.campos << titulo;
        r.Det.altura = 300;
        CampoRelatorio valor;
        valor.nome = QStringLiteral("valor");
        valor.campo = QStringLiteral("0");
        r.Det.campos << valor;
        r.Sumario.altura = alturaSumario;
        CampoRelatorio total;
        total.nome = QStringLiteral("total");
        total.caption = QStringLiteral("Total");
        r.Sumario.campos << total;
        r.Rodape.altura = 400;
        CampoRelatorio pagina;
        pagina.nome = QStringLiteral("pagina");
        pagina.campo = QStringLiteral("=Página atual: [Pagina] de [Paginas]");
        r.Rodape.campos << pagina;

        // "false" marks the start of a layout and rewinds the counter, so laying the report out
        // again begins at R1 and does not go on from the last record.
        r.aoFormatar = [this](bool v) {
            formatacoes << v;
            if (!v)
                registro = 1;
        };
        // Formulas starting with "=" go back untouched for the report to resolve. Any other field
        // yields the current record, "R1", "R2" and so on.
        r.aoValorCampo = [this](const QString &campo) {
            return campo.startsWith(QLatin1Char('=')) ? campo : QStringLiteral("R%1").arg(registro);
        };
        r.aoProximoRegistro = [this] { ++registro; };
        r.aoErro = [this](long n, const QString &) { erros << n; };
    }

    /// Rows that fit between header and footer.
    int porPagina() const
    {
        // 500, 400 and 300 repeat the header, footer and detail heights set in the constructor and
        // must change with them. For a page of 15000 twips: 15000 - 2 × 567 - 900 leaves about
        // 12966, which is 43 whole rows.
        const double util = r.alturaPagina() - 2 * RelatorioLista::cmParaTwips(1) - 500 - 400;
        return int(util / 300);
    }
};

QStringList textos(const PaginaRelatorio &p)
{
    QStringList t;
    for (const CampoRelatorio &c : p.pecas)
        t << c.caption;
    return t;
}

} // namespace

TEST(RelatorioLista, PaginasComCabecalhoRodapeESumarioDepoisDoUltimoRegistro)
{
    RelatorioTeste t(1, 600);
    t.r.registros = 2 * t.porPagina();  // the second page is full: the summary goes to a third
    const QList<PaginaRelatorio> paginas = t.r.paginar();
    ASSERT_EQ(paginas.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QStringList tx = textos(paginas[i]);
        EXPECT_TRUE(tx.contains(QStringLiteral("Título"))) << i;
        // The total is known only when the layout has ended, yet the first page must already show
        // 3.
        EXPECT_TRUE(tx.contains(QStringLiteral("Página atual: %1 de 3").arg(i + 1))) << i;
        EXPECT_EQ(tx.contains(QStringLiteral("Total")), i == 2) << i;
    }
    EXPECT_TRUE(textos(paginas[0]).contains(QStringLiteral("R1")));
    EXPECT_TRUE(textos(paginas[1]).contains(QStringLiteral("R%1").arg(2 * t.porPagina())));
    // The page added for the summary repeats header and footer but must not repeat the last
    // record.
    EXPECT_FALSE(textos(paginas[2]).contains(QStringLiteral("R%1").arg(2 * t.porPagina())));
    // The layout event: once with "no" at the start, then "yes" for every further page.
    EXPECT_EQ(t.formatacoes, (QList<bool>{false, true, true}));

    // Elements stay inside the margins: header at the top margin, footer above the bottom one.
    const double topo = RelatorioLista::cmParaTwips(1);
    const double base = t.r.alturaPagina() - RelatorioLista::cmParaTwips(1);
    for (const PaginaRelatorio &p : paginas)
        for (const CampoRelatorio &c : p.pecas) {
            EXPECT_GE(c.top, topo);
            // The small allowance absorbs rounding in the sums of heights. The left edge is
            // compared without one.
            EXPECT_LE(c.top + c.height, base + 0.01);
            EXPECT_DOUBLE_EQ(c.left, RelatorioLista::cmParaTwips(t.r.margemesquerda));
        }
}

TEST(RelatorioLista, SumarioQueCabeFicaNaUltimaPagina)
{
    RelatorioTeste t(1, 600);
    // Two free rows of 300 twips are exactly the 600 of the summary, so this is the tightest fit
    // that must not open a second page.
    t.r.registros = t.porPagina() - 2;
    const QList<PaginaRelatorio> paginas = t.r.paginar();
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(textos(paginas[0]).contains(QStringLiteral("Total")));
    EXPECT_TRUE(textos(paginas[0]).contains(QStringLiteral("Página atual: 1 de 1")));
}

TEST(RelatorioLista, ErrosAntesDeImprimir)
{
    teste::InteracaoRoteirizada interacao;
    struct Caso
    {
        const char *nome;
        int registros;
        bool impressora;
        bool detalhe;
        double alturaCab;
        long erro;
    };
    // Each row spoils one condition and leaves the others good, so the error can have only one
    // cause. The 20000 twip header is about 35 cm high.
    const Caso casos[] = {
        {"SemImpressora", 3, false, true, 500, RelatorioLista::ErroSemImpressora},
        {"SemRegistros", 0, true, true, 500, RelatorioLista::ErroSemRegistros},
        {"SemDetalhe", 3, true, false, 500, RelatorioLista::ErroSemDetalhe},
        {"PaginaPequena", 3, true, true, 20000, RelatorioLista::ErroPaginaPequena},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        RelatorioTeste t(c.registros, 600);
        if (!c.detalhe)
            t.r.Det.campos.clear();
        t.r.Cab.altura = c.alturaCab;
        DestinoImpressao destino = DestinoImpressao::gravador();
        destino.simularImpressora(c.impressora);
        EXPECT_FALSE(t.r.executar(destino, interacao));
        // Exactly one error, and no document started.
        EXPECT_EQ(t.erros, QList<long>{c.erro});
        EXPECT_TRUE(destino.documentos().isEmpty());
    }
    // Errors leave through aoErro alone; the report shows no message of its own.
    EXPECT_TRUE(interacao.vistas().isEmpty());
}

TEST(RelatorioLista, UmRelatorioDeCadaVez)
{
    teste::InteracaoRoteirizada interacao;
    RelatorioTeste primeiro(2, 600);
    RelatorioTeste segundo(2, 600);
    DestinoImpressao destino = DestinoImpressao::pdf(QStringLiteral("/nao/usado.pdf"));
    // While the first report's preview is open, a second run is refused.
    primeiro.r.aoValorCampo = [&](const QString &campo) {
        // The second run starts inside the first one's value callback, when the first is certainly
        // still at work. The check stops further attempts once one was refused, so the error list
        // keeps a single entry.
        if (segundo.erros.isEmpty())
            segundo.r.executar(destino, interacao);
        return campo;
    };
    DestinoImpressao gravador = DestinoImpressao::gravador();
    // The refused run must not disturb the first, which still finishes with success.
    EXPECT_TRUE(primeiro.r.executar(gravador, interacao));
    EXPECT_EQ(segundo.erros, QList<long>{RelatorioLista::ErroEmAndamento});
}
