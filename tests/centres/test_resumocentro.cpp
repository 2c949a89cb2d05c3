/*
 * Tests the summary tab of the centre window for both sides: its figures, its text and HTML files
 * and its printout. Entering the tab computes the list and the totals line, and the buttons then
 * write or print that summary. Tests therefore store their data first, call resumo() next and
 * click a button last. The site address stays in ctx.config once it is stored and changes the
 * later outputs of the same test, so the order of steps within a test counts.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "foundation/opcoes.h"
#include "mundocentros.h"
#include "support/exportacaofalha.h"
#include "support/golden.h"

using namespace finvora;

namespace {

class Resumo : public teste::MundoCentros
{
protected:
    // The summary is computed when the tab changes to index 1. Going to 0 first makes that a real
    // change even if 1 was already current.
    JanelaCentro *resumo()
    {
        JanelaCentro *j = janela();
        j->XTab->setCurrentIndex(0);
        j->XTab->setCurrentIndex(1);
        return j;
    }
    QString linhaTotais(const char *total, const char *pago, const char *pendente) const
    {
        return (custo() ? QStringLiteral("Total de despesas: R$ ") : QStringLiteral("Total de receitas: R$ ")) + QString::fromUtf8(total)
            + (custo() ? QStringLiteral(" - Total pago: R$ ") : QStringLiteral(" - Total recebido: R$ ")) + QString::fromUtf8(pago)
            + QStringLiteral(" - Total pendente: R$ ") + QString::fromUtf8(pendente);
    }
    QStringList criadas;
    // Records the class names, with namespace, of windows created from this call on, so it has to
    // come before the window or tab change under test.
    void contarJanelas()
    {
        QObject::connect(&amb.janelas, &Janelas::criada, &amb.janelas,
                         [this](QWidget *, const QByteArray &nome) { criadas << QString::fromLatin1(nome); });
    }
};

TEST_P(Resumo, FigurasPorCentroNaOrdemDoLado)
{
    fixtureResumo();
    contarJanelas();
    JanelaCentro *j = resumo();
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    EXPECT_TRUE(criadas.contains(QStringLiteral("finvora::frmcarregando")));
    EXPECT_EQ(j->lstplanos->tituloColuna(1), custo() ? QStringLiteral("Centro de custo") : QStringLiteral("Centro de lucro"));
    EXPECT_EQ(j->lstplanos->tituloColuna(3), custo() ? QStringLiteral("Pagas") : QStringLiteral("Concluídas"));
    // Cost centres by name, profit centres as stored; the fixture stores them in another order.
    const QStringList ordem = custo() ? QStringList{QStringLiteral("10%"), QStringLiteral("100"), QStringLiteral("Aluguel"), QStringLiteral("Energia")}
                                      : QStringList{QStringLiteral("Aluguel"), QStringLiteral("Energia"), QStringLiteral("10%"), QStringLiteral("100")};
    EXPECT_EQ(textos(j->lstcentro), ordem);
    ASSERT_EQ(j->lstplanos->numLinhas(), 4);
    EXPECT_EQ(textos(j->lstplanos, 0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(textos(j->lstplanos, 1), ordem);
    // Keyed by name because the rows stand in a different order on each side. Energia has no
    // entries and still gets a row of zeros, and "10%" must not take in the entry of "100", as it
    // would if % were read as a wildcard.
    const std::map<QString, QStringList> figuras = {
        {QStringLiteral("Aluguel"), {QStringLiteral("2 (R$ 1.234,56)"), QStringLiteral("3 (R$ 150,00)"), QStringLiteral("5 (R$ 1.384,56)")}},
        {QStringLiteral("Energia"), {QStringLiteral("0 (R$ 0,00)"), QStringLiteral("0 (R$ 0,00)"), QStringLiteral("0 (R$ 0,00)")}},
        {QStringLiteral("10%"), {QStringLiteral("1 (R$ 10,00)"), QStringLiteral("0 (R$ 0,00)"), QStringLiteral("1 (R$ 10,00)")}},
        {QStringLiteral("100"), {QStringLiteral("1 (R$ 20,00)"), QStringLiteral("0 (R$ 0,00)"), QStringLiteral("1 (R$ 20,00)")}},
    };
    for (int i = 0; i < 4; ++i) {
        const QString nome = j->lstplanos->texto(i, 1);
        EXPECT_EQ((QStringList{j->lstplanos->texto(i, 2), j->lstplanos->texto(i, 3), j->lstplanos->texto(i, 4)}), figuras.at(nome))
            << nome.toStdString();
    }
    // Pending is 1.234,56 + 10,00 + 20,00 = 1.264,56, and the 150,00 paid bring it to 1.414,56.
    EXPECT_EQ(j->lblgeral->text(), linhaTotais("1.414,56", "150,00", "1.264,56"));

    // Tab 0 leaves the list alone; back on "Resumo" it is recomputed.
    centro(QStringLiteral("Água"));
    j->XTab->setCurrentIndex(0);
    EXPECT_EQ(j->lstplanos->numLinhas(), 4);
    j->XTab->setCurrentIndex(1);
    EXPECT_EQ(j->lstplanos->numLinhas(), 5);
}

// The centres are stored as "b", "A", the reverse of their order by name, so the two orders cannot
// be confused.
TEST_P(Resumo, OrdemDosCentrosDeLucroEComoGravados)
{
    centro(QStringLiteral("b"));
    centro(QStringLiteral("A"));
    JanelaCentro *j = resumo();
    const QStringList ordem = custo() ? QStringList{QStringLiteral("A"), QStringLiteral("b")} : QStringList{QStringLiteral("b"), QStringLiteral("A")};
    EXPECT_EQ(textos(j->lstcentro), ordem);
    EXPECT_EQ(textos(j->lstplanos, 1), ordem);
}

// The label text "antes" is a marker: a summary that cannot be made must leave the totals line as
// it was. With no centre the run also stops before a progress window is created.
TEST_P(Resumo, SemCentroOuLeituraQueFalha)
{
    contarJanelas();
    JanelaCentro *j = janela();
    j->lblgeral->setText(QStringLiteral("antes"));
    j->XTab->setCurrentIndex(1);
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, custo()
        ? QStringLiteral("Não há nenhum centro de custo, cadastrado no banco de dados! para cadastrar um centro de custo clique no menu principal e depois em centro de custo.")
        : QStringLiteral("Não há nenhum centro de lucro, cadastrado no banco de dados! para cadastrar um centro de lucro clique no menu principal e depois em centro de lucro."));
    EXPECT_EQ(msg.vistas()[0].titulo, QStringLiteral("Plano de conta"));
    EXPECT_EQ(j->lblgeral->text(), QStringLiteral("antes"));
    EXPECT_EQ(j->lstplanos->numLinhas(), 0);
    EXPECT_FALSE(criadas.contains(QStringLiteral("finvora::frmcarregando")));

    // The entries cannot be read: the error, not the no-centre message.
    msg.limpar();
    centro(QStringLiteral("Aluguel"));
    conexao->Execute(QStringLiteral("DROP TABLE ") + tabela());
    ctx.estado->conexao->Close();
    // Tab 1 is still current after the first failure, so it must be left before it can be entered
    // again.
    j->XTab->setCurrentIndex(0);
    j->XTab->setCurrentIndex(1);
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro: "))) << msg.vistas()[0].texto.toStdString();
    EXPECT_EQ(j->lblgeral->text(), QStringLiteral("antes"));
}

// Goes first without and then with the site address, because the option stays set once it is
// stored. Each pass writes a text and an HTML file under names of their own and compares their
// bytes with the golden ones.
TEST_P(Resumo, ArquivosTxtEHtml)
{
    fixtureResumo();
    // A centre name with markup in it: the HTML file has to escape it. It also brings the table to
    // 5 rows, the number used in the line count below.
    centro(QStringLiteral("<b>x"));
    entrada(QStringLiteral("<b>x"), QStringLiteral("5,00"), QStringLiteral("Concluído"));
    JanelaCentro *j = resumo();
    const QString sufixo = custo() ? QStringLiteral("custo") : QStringLiteral("lucro");
    for (bool comSite : {false, true}) {
        if (comSite)
            opcoes::Site.gravar(ctx.config, QStringLiteral("https://finvora.example/?a=1&b=2"));
        const struct { QPushButton *botao; QString arquivo; const char16_t *titulo; const char16_t *filtro; } saidas[] = {
            {j->cmdtxt, QStringLiteral("resumo_") + sufixo + (comSite ? QStringLiteral("_site") : QString()) + QStringLiteral(".txt"),
             u"Salvar resumo em txt", u"Arquivos de texto (*.txt)|*.txt"},
            {j->cmdhtml, QStringLiteral("resumo_") + sufixo + (comSite ? QStringLiteral("_site") : QString()) + QStringLiteral(".html"),
             u"Salvar resumo em html", u"Arquivos HTML (*.html)|*.html"},
        };
        for (const auto &s : saidas) {
            msg.limpar();
            const QString caminho = amb.arquivo(s.arquivo);
            // Both answers are prepared before the click: the path for the save dialog and Yes for
            // the question whether to view the file. Hence the two messages, and the path among
            // those the shell opened.
            msg.responderArquivo(caminho);
            msg.responder(Resposta::Sim);
            s.botao->click();
            ASSERT_EQ(msg.vistas().size(), 2) << msg.textos().join(u'|').toStdString();
            EXPECT_EQ(msg.vistas()[0].titulo, QString::fromUtf16(s.titulo));
            EXPECT_EQ(msg.vistas()[1].titulo, QStringLiteral("Visualizar"));
            EXPECT_EQ(amb.shell.abertos.last(), caminho);
            const QByteArray bytes = teste::lerArquivo(caminho);
            teste::compararGolden(bytes, s.arquivo, __FILE__);
            // The split leaves an empty piece after the final line feed, hence the size() - 1
            // below.
            const QList<QByteArray> linhas = bytes.split('\n');
            const bool html = s.arquivo.endsWith(QStringLiteral(".html"));
            // The frame around the 5-row table (header and rule in TXT, header row in HTML).
            const int tabela = html ? 3 + 7 + 5 * 7 : 2 + 5;
            // Here tabela is a local number and hides the helper tabela(). TXT gives 2 + 5 = 7
            // lines plus 12 around them, 19 in all; HTML gives 3 + 7 + 5 * 7 = 45 plus 16, that is
            // 61. The site address adds one line to either.
            const int moldura = (html ? 14 + 2 : 12) + (comSite ? 1 : 0);
            EXPECT_EQ(linhas.size() - 1, tabela + moldura) << s.arquivo.toStdString();
            if (html) {
                EXPECT_EQ(linhas[2], QByteArray("<meta charset=\"windows-1252\">\r"));
                EXPECT_FALSE(bytes.contains("<b>x"));
                EXPECT_TRUE(bytes.endsWith("</body></html>\r\n"));
                EXPECT_EQ(bytes.contains("<a href="), comSite);
            }
        }
    }
}

// An empty path stands for a cancelled save dialog: the dialog is the one message, and no question
// about viewing follows.
TEST_P(Resumo, ExportacaoCanceladaOuQueFalha)
{
    fixtureResumo();
    JanelaCentro *j = resumo();
    msg.limpar();
    msg.responderArquivo(QString());
    j->cmdtxt->click();
    EXPECT_EQ(msg.vistas().size(), 1);
    teste::exportacaoQueFalha(amb, j->cmdhtml, j->barraprogresso, QStringLiteral("resumo.html"));
}

TEST_P(Resumo, ImpressaoLinhasETamanhos)
{
    fixtureResumo();
    JanelaCentro *j = resumo();
    j->cmdImprimir->click();
    EXPECT_TRUE(msg.vistas().isEmpty());
    ASSERT_EQ(ctx.impressao.documentos().size(), 1);
    QStringList textos;
    QList<double> tamanhos;
    for (const OperacaoImpressa &op : ctx.impressao.documentos()[0])
        if (op.tipo == OperacaoImpressa::Tipo::Texto) {
            textos << op.texto;
            tamanhos << op.tamanho;
        }
    const QString centro = custo() ? QStringLiteral("Centro de custo: ") : QStringLiteral("Centro de lucro: ");
    // Empty lines move the pen and print nothing.
    QStringList esperado = {custo() ? QStringLiteral("Resumo de centro de custo") : QStringLiteral("Resumo de centro de lucro"),
                            QString(87, u'_')};
    // Each centre gives 5 texts, so the document has 2 + 4 * 5 + 4 = 26. "Concluídas" is printed
    // on both sides, though the list heads that column "Pagas" for cost centres.
    for (int i = 0; i < 4; ++i)
        esperado << centro + j->lstplanos->texto(i, 1) << QStringLiteral("Pendentes: ") + j->lstplanos->texto(i, 2)
                 << QStringLiteral("Concluídas: ") + j->lstplanos->texto(i, 3) << QStringLiteral("Total: ") + j->lstplanos->texto(i, 4)
                 << QString(150, u'-');
    esperado << j->lblgeral->text() << QStringLiteral("Gerado quinta-feira, 17 de dezembro de 2026 às 10:30:00")
             << QStringLiteral("Finvora") << opcoes::Slogan.ler(ctx.config);
    EXPECT_EQ(textos, esperado);
    // Size 14 applies to the heading and its rule, indexes 0 and 1, and to the last 3 texts, 23 to
    // 25; the centres and the totals line at index 22 use 12.
    for (qsizetype i = 0; i < tamanhos.size(); ++i)
        EXPECT_EQ(tamanhos[i], (i < 2 || i >= textos.size() - 3) ? 14 : 12) << i;

    // With the maker's address set, it closes the printout.
    opcoes::Site.gravar(ctx.config, QStringLiteral("https://finvora.example/"));
    j->cmdImprimir->click();
    ASSERT_EQ(ctx.impressao.documentos().size(), 2);
    EXPECT_EQ(ctx.impressao.documentos()[1].constLast().tipo, OperacaoImpressa::Tipo::FimDocumento);
    // The document's last operation is its end mark, so the last text has to be found by going
    // through all of them.
    QString ultimo;
    for (const OperacaoImpressa &op : ctx.impressao.documentos()[1])
        if (op.tipo == OperacaoImpressa::Tipo::Texto)
            ultimo = op.texto;
    EXPECT_EQ(ultimo, QStringLiteral("https://finvora.example/"));
}

// With 5 texts per centre, 60 centres print 300 lines, more than one page holds. The exact number
// of pages depends on the page and font sizes, so only a minimum is checked.
TEST_P(Resumo, ImpressaoSegueParaAProximaPaginaEFalhaDaImpressora)
{
    for (int i = 0; i < 60; ++i)
        centro(QStringLiteral("Centro %1").arg(i, 2, 10, QLatin1Char('0')));
    JanelaCentro *j = resumo();
    j->cmdImprimir->click();
    ASSERT_EQ(ctx.impressao.documentos().size(), 1);
    int paginas = 1, titulos = 0;
    for (const OperacaoImpressa &op : ctx.impressao.documentos()[0]) {
        if (op.tipo == OperacaoImpressa::Tipo::NovaPagina)
            ++paginas;
        if (op.texto.startsWith(QStringLiteral("Resumo de centro")))
            ++titulos;
    }
    EXPECT_GE(paginas, 2);
    EXPECT_EQ(titulos, 1);  // no heading on the following pages

    // msg is not cleared before this, so the size of 1 also shows that the summary and the first
    // printout gave no message.
    ctx.impressao.simularImpressora(false);
    j->cmdImprimir->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, Interacao::textoErroImpressao());
}

INSTANTIATE_TEST_SUITE_P(Lados, Resumo, ::testing::Values(Lado::Pagar, Lado::Receber), teste::nomeLado);

} // namespace
