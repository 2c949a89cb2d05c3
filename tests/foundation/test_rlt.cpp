/*
 * Exercises the list printouts (rlt_ListView, rlt_impressao, rlt_historico) and the report
 * window's print button. A test fills a ListaView, hands it to a form through configurar, and runs
 * Executar against the destination held in amb.ctx.impressao. With the recorder as destination,
 * the printed operations come back as a DocumentoImpresso that can be searched by text, page,
 * position and font; with a PDF destination, the text is read back from the file. Messages and
 * previews are checked through the scripted interaction in amb, so the destination and any
 * scripted answers must be set before Executar runs.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "foundation/frmrelatorio.h"
#include "foundation/opcoes.h"
#include "foundation/rlt_historico.h"
#include "foundation/rlt_impressao.h"
#include "foundation/rlt_listview.h"
#include "platform/listaview.h"
#include "support/ambiente.h"
#include "support/impressaointeira.h"
#include "support/pdf.h"

using namespace finvora;
using Tipo = OperacaoImpressa::Tipo;
using teste::InteracaoRoteirizada;

namespace {

// Margins are in centimetres, while printed positions are in twips (1440 to the inch). On A4
// standing, 21 - 4 - 2 leaves 15 cm, which is 15 / 2.54 * 1440, about 8504 twips; lying, 29.7 - 6
// leaves 23.7 cm, about 13436. Changing either margin breaks the literal widths expected further
// down.
constexpr double MargemEsquerda = 4;
constexpr double MargemDireita = 2;

/// A list of entries with a hidden key column, as the result windows fill them.
void preencherLista(ListaView &lista, int linhas)
{
    // The three shown columns take 3000 + 2505 + 1500 twips plus two gaps of 60, or 7125, so this
    // list fits a standing page without scaling. The client name is the same in each row, which
    // lets the tests count rows by counting that text, while the description carries the row
    // number from 1 up.
    lista.setFont(QFont(QStringLiteral("Arial"), 8));
    lista.adicionarColuna(QStringLiteral("Código"), 0);
    lista.adicionarColuna(QStringLiteral("Descrição"), 3000);
    lista.adicionarColuna(QStringLiteral("Cliente"), 2505);
    lista.adicionarColuna(QStringLiteral("Valor"), 1500, Qt::AlignRight, QStringLiteral("3"));
    std::vector<LinhaLista> v;
    for (int i = 1; i <= linhas; ++i)
        v.push_back(LinhaLista{{QStringLiteral("OCULTO-%1").arg(i), QStringLiteral("Conta de luz nº %1").arg(i),
                                QStringLiteral("José Araújo"), QStringLiteral("R$ 1.234,56")},
                               QString::number(i),
                               {}});
    // With linhas at 0 the loop adds no row, so the list keeps its columns but is empty, the state
    // the empty-list test needs.
    lista.preencher(std::move(v));
}

void configurar(FormularioRelatorio &f, ListaView &lista)
{
    // The form is given the list's address, so the list has to stay alive until Executar has run.
    // A test that wants a different title or status text sets it after this call, since the values
    // below overwrite earlier ones.
    f.setGrid(&lista);
    f.Relatorio.margemesquerda = MargemEsquerda;
    f.Relatorio.margemdireita = MargemDireita;
    f.Relatorio.margemsuperior = 1;
    f.Relatorio.margeminferior = 1;
    f.Titulo = QStringLiteral("RELATÓRIO DE CONTAS");
    f.lblfiltro->setText(QStringLiteral("Filtrados por: Todos os dados"));
    f.lblestatus->setText(QStringLiteral("Total de cadastros: 10"));
    f.lblsumario1->setText(QStringLiteral("Padaria São João"));
    // rlt_impressao has no second summary label and leaves this pointer null, so the check lets
    // one helper serve the three forms.
    if (f.lblsumario2)
        f.lblsumario2->setText(QStringLiteral("Pão quentinho às 6h"));
}

// Keeps print order and drops operations of other types, so callers can count texts or compare
// their positions without meeting lines or pictures.
QList<OperacaoImpressa> textosDaPagina(const DocumentoImpresso &doc, int pagina)
{
    QList<OperacaoImpressa> r;
    for (const OperacaoImpressa &o : doc)
        if (o.tipo == Tipo::Texto && o.pagina == pagina)
            r << o;
    return r;
}

// Matches the whole text exactly and gives the first hit in print order, or null when that page
// lacks it. A value split over two operations would therefore not be found. The pointer leads into
// doc, so the document must outlive it and stay unchanged.
const OperacaoImpressa *acharTexto(const DocumentoImpresso &doc, const QString &texto, int pagina = 1)
{
    for (const OperacaoImpressa &o : doc)
        if (o.tipo == Tipo::Texto && o.texto == texto && o.pagina == pagina)
            return &o;
    return nullptr;
}

// Takes the page of the last operation as the page count, which relies on operations being
// recorded in page order, with pages numbered from 1. An empty document counts as 0 pages.
int paginas(const DocumentoImpresso &doc)
{
    return doc.isEmpty() ? 0 : doc.constLast().pagina;
}

// Googletest builds a new fixture for each test, so the environment, the recorder and the logged
// messages start afresh and no test sees another's output.
class Rlt : public ::testing::Test
{
protected:
    // The recorder is the default destination; tests that need a PDF or the system's printer
    // replace it in their own body.
    Rlt() { amb.ctx.impressao = DestinoImpressao::gravador(); }

    /// Prints a list on the recorder and returns what was printed.
    DocumentoImpresso gravar(FormularioRelatorio &f)
    {
        // The count taken beforehand proves that this run added exactly one document, even when
        // the same recorder has served earlier runs, as in the loop over column cases. If nothing
        // was recorded, an empty document is returned so that the caller fails on its own checks
        // instead of reading past the end.
        const qsizetype antes = amb.ctx.impressao.documentos().size();
        EXPECT_TRUE(f.Executar());
        const auto docs = amb.ctx.impressao.documentos();
        EXPECT_EQ(docs.size(), antes + 1);
        return docs.isEmpty() ? DocumentoImpresso{} : docs.constLast();
    }

    // Filters out previews and other interactions, leaving the message boxes. A successful PDF run
    // still logs a Visualizar entry, so checking vistas() for emptiness would be wrong there.
    QList<InteracaoRoteirizada::Vista> mensagens() const
    {
        QList<InteracaoRoteirizada::Vista> r;
        for (const auto &v : amb.interacao.vistas())
            if (v.tipo == InteracaoRoteirizada::Tipo::Mensagem)
                r << v;
        return r;
    }

    teste::Ambiente amb;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// On PDF

TEST_F(Rlt, RelatorioDeTresPaginasEmPdfNumeraAsPaginasESemColunaOculta)
{
    // Rows per page, from the recorder, so that the PDF gets exactly three pages.
    int porPagina = 0;
    {
        // This trial run prints 200 rows and counts the client's name on page 1. The name appears
        // once per row, so the count is the number of rows a page holds with these fonts and
        // margins, whatever the machine's font metrics are.
        ListaView lista;
        preencherLista(lista, 200);
        rlt_ListView f(amb.ctx);
        configurar(f, lista);
        const DocumentoImpresso doc = gravar(f);
        for (const OperacaoImpressa &o : textosDaPagina(doc, 1))
            porPagina += o.texto == QStringLiteral("José Araújo");
    }
    // A count of zero would make the second list 5 rows long and the three-page expectation
    // meaningless, so the test stops here.
    ASSERT_GT(porPagina, 10);

    const QString arquivo = amb.arquivo(QStringLiteral("lista.pdf"));
    amb.ctx.impressao = DestinoImpressao::pdf(arquivo);
    ListaView lista;
    // Two full pages plus five rows: if a page holds 40, the list has 85 rows, printed as 40, 40
    // and 5. The short third page leaves room for the summary, which would otherwise risk opening
    // a fourth.
    preencherLista(lista, 2 * porPagina + 5);
    rlt_ListView f(amb.ctx);
    configurar(f, lista);
    EXPECT_TRUE(f.Executar());
    EXPECT_EQ(f.Grid(), nullptr);  // the form lets go of the list

    const QStringList pags = teste::paginasDoPdf(arquivo);
    ASSERT_EQ(pags.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(pags[i].contains(QStringLiteral("Página atual: %1 de 3").arg(i + 1)));
        // The header band repeats: title, filter line and column captions on every page.
        EXPECT_TRUE(pags[i].contains(QStringLiteral("RELATÓRIO DE CONTAS")));
        EXPECT_TRUE(pags[i].contains(QStringLiteral("Filtrados por: Todos os dados")));
        EXPECT_TRUE(pags[i].contains(QStringLiteral("Descrição")));
        // The date and time are literals, so this check depends on the test environment supplying
        // a fixed clock instead of the machine's.
        EXPECT_TRUE(pags[i].contains(QStringLiteral("Emitido em quinta-feira, 17 de dezembro de 2026 às 10:30:00")));
        // Neither the caption nor the values of the zero-width key column may reach the paper.
        EXPECT_FALSE(pags[i].contains(QStringLiteral("Código")));
        EXPECT_FALSE(pags[i].contains(QStringLiteral("OCULTO")));
    }
    // The trailing blank keeps "nº 1 " from being satisfied by "nº 10" or "nº 12", which are also
    // on the first page.
    EXPECT_TRUE(pags[0].contains(QStringLiteral("Conta de luz nº 1 ")));
    EXPECT_TRUE(pags[0].contains(QStringLiteral("José Araújo")));
    EXPECT_TRUE(pags[0].contains(QStringLiteral("R$ 1.234,56")));
    EXPECT_TRUE(pags[2].contains(QStringLiteral("Conta de luz nº %1").arg(2 * porPagina + 5)));
    // The summary comes once, after the last row.
    EXPECT_FALSE(pags[0].contains(QStringLiteral("Total de cadastros: 10")));
    EXPECT_TRUE(pags[2].contains(QStringLiteral("Total de cadastros: 10")));
    EXPECT_TRUE(pags[2].contains(QStringLiteral("Padaria São João")));
    EXPECT_TRUE(pags[2].contains(QStringLiteral("Pão quentinho às 6h")));

    // A successful PDF run leaves a single interaction, the preview, and no message box.
    EXPECT_TRUE(mensagens().isEmpty());
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].tipo, InteracaoRoteirizada::Tipo::Visualizar);
}

TEST_F(Rlt, ListaVaziaNaoImprimeEAvisa)
{
    const QString arquivo = amb.arquivo(QStringLiteral("vazio.pdf"));
    amb.ctx.impressao = DestinoImpressao::pdf(arquivo);
    ListaView lista;
    preencherLista(lista, 0);
    rlt_ListView f(amb.ctx);
    configurar(f, lista);
    EXPECT_FALSE(f.Executar());

    // The check for rows has to come before the destination is opened, or an empty file would be
    // left behind. The single logged interaction is then the notice, with no preview.
    EXPECT_FALSE(QFile::exists(arquivo));
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    const auto &v = amb.interacao.vistas()[0];
    EXPECT_EQ(v.texto, QStringLiteral("Não há registros a imprimir"));
    EXPECT_EQ(v.titulo, QStringLiteral("Impressão"));
    EXPECT_EQ(v.icone, Icone::Informacao);
}

TEST_F(Rlt, SemImpressoraNaoImprimeEAvisa)
{
    // Turns off the printer on the recorder the fixture installed. The list has rows here, so the
    // refusal can't be mistaken for the empty-list notice, and the recorder must end without a
    // document.
    amb.ctx.impressao.simularImpressora(false);
    ListaView lista;
    preencherLista(lista, 3);
    rlt_ListView f(amb.ctx);
    configurar(f, lista);
    EXPECT_FALSE(f.Executar());
    EXPECT_TRUE(amb.ctx.impressao.documentos().isEmpty());
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].texto, QStringLiteral("É necessário existir uma impressora instalada"));
    EXPECT_EQ(amb.interacao.vistas()[0].titulo, QStringLiteral("Impressão"));
}

TEST_F(Rlt, FalhaDaImpressoraMostraAMensagemDeImpressao)
{
    // A PDF in a folder that does not exist cannot be opened: the printer fails.
    amb.ctx.impressao = DestinoImpressao::pdf(amb.arquivo(QStringLiteral("nao/existe/lista.pdf")));
    ListaView lista;
    preencherLista(lista, 3);
    rlt_ListView f(amb.ctx);
    configurar(f, lista);
    EXPECT_FALSE(f.Executar());
    const auto msgs = mensagens();
    // The failure has to be reported once, as a critical error titled "Erro", unlike the
    // empty-list and missing-printer notices, which are titled "Impressão".
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_EQ(msgs[0].texto, Interacao::textoErroImpressao());
    EXPECT_EQ(msgs[0].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(msgs[0].icone, Icone::Critico);
}

// ---------------------------------------------------------------------------------------------
// On the recorder

TEST_F(Rlt, NenhumaColunaFicaDeFora)
{
    // One set of column widths with the page orientation it must lead to, and whether the columns
    // have to shrink. Gaps of 60 twips count between shown columns: the first case needs 2010 +
    // 1500 + 3000 + 2 * 60 = 6630, well inside the 8504 of a standing page.
    struct Caso
    {
        const char *nome;
        QList<int> larguras;  // twips; 0 hides the column
        QPageLayout::Orientation orientacao;
        bool escalada;
    };
    // Usable width with margins of 4 and 2 cm on A4: 8504 twips portrait, 13436 landscape; gap 60.
    const Caso casos[] = {
        {"CabeEmPe", {2010, 0, 1500, 3000}, QPageLayout::Portrait, false},
        // 8760 twips: too wide standing, whole lying.
        {"DeitadaQuandoNaoCabeEmPe", {2010, 0, 1500, 4005, 900, 105}, QPageLayout::Landscape, false},
        // A hidden column near the edge stops nothing.
        {"OcultaPertoDaBordaNaoPara", {7500, 0, 405}, QPageLayout::Portrait, false},
        // 14 columns of 1500: wider than the landscape page too, so every column is scaled.
        {"EscaladaQuandoNemDeitadaCabe", QList<int>(14, 1500), QPageLayout::Landscape, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        ListaView lista;
        lista.setFont(QFont(QStringLiteral("Arial"), 8));
        QStringList textos;
        for (int i = 0; i < caso.larguras.size(); ++i) {
            lista.adicionarColuna(QStringLiteral("Col%1").arg(i), caso.larguras[i]);
            textos << QStringLiteral("v%1").arg(i);
        }
        // A single row with a distinct value per column ("v0", "v1" and so on) ties each printed
        // text to its column by name.
        lista.adicionarLinha(textos);
        rlt_ListView f(amb.ctx);
        configurar(f, lista);
        const double margem = RelatorioLista::cmParaTwips(MargemEsquerda);
        const DocumentoImpresso doc = gravar(f);
        EXPECT_EQ(f.Relatorio.orientacao, caso.orientacao);
        // Works out the usable width from the page the form actually chose. The orientation is
        // settled during printing, so this must come after gravar.
        const double util = std::round(f.Relatorio.larguraPagina() - RelatorioLista::cmParaTwips(MargemEsquerda) -
                                       RelatorioLista::cmParaTwips(MargemDireita));
        EXPECT_EQ(util, caso.orientacao == QPageLayout::Portrait ? 8504 : 13436);

        // Here x is the next column's offset from the left margin when nothing is scaled, and
        // direita is the right edge of the previous column when columns are scaled.
        double x = 0;
        double direita = 0;
        for (int i = 0; i < caso.larguras.size(); ++i) {
            const bool mostrada = caso.larguras[i] > 0;
            const OperacaoImpressa *titulo = acharTexto(doc, QStringLiteral("Col%1").arg(i));
            const OperacaoImpressa *valor = acharTexto(doc, QStringLiteral("v%1").arg(i));
            EXPECT_EQ(titulo != nullptr, mostrada) << i;
            EXPECT_EQ(valor != nullptr, mostrada) << i;
            // Skips hidden columns before x moves on, so they take up neither width nor gap. In
            // the first case column 2 is expected at margin + 2070 and column 3 at margin + 3630,
            // as if column 1 did not exist.
            if (!titulo || !valor)
                continue;
            EXPECT_DOUBLE_EQ(titulo->x, valor->x) << i;  // the caption sits above its value
            EXPECT_LT(titulo->y, valor->y);
            EXPECT_TRUE(titulo->negrito);
            EXPECT_FALSE(valor->negrito);
            EXPECT_EQ(valor->fonte, QStringLiteral("Arial"));
            if (!caso.escalada) {
                EXPECT_DOUBLE_EQ(valor->x, margem + x) << i;
                // The width is read back from the list instead of the table, so the expectation
                // follows what the list really stores.
                x += lista.coluna(i).larguraTwips + 60;
            } else {
                EXPECT_GE(valor->x, margem + direita) << i;  // in order, never overlapping
                // Fourteen columns of 1500 with thirteen gaps of 60 need 21780 twips, but the
                // lying page offers 13436. The factor is about 0.617, so a column becomes roughly
                // 925 twips wide. The next column must start at or beyond this edge, and the half
                // twip allowed below absorbs rounding.
                direita = valor->x - margem + 1500.0 * util / (14 * 1500 + 13 * 60);
                EXPECT_LE(direita, util + 0.5) << i;  // inside the page
                EXPECT_LT(valor->tamanho, 8) << i;    // the font shrinks with the column
            }
        }
    }
}

TEST_F(Rlt, ListaDeQuatorzeColunasImprimeTodosOsTitulosNoPdf)
{
    // The client register's columns: the widest list the program prints.
    const QStringList titulos = {
        QStringLiteral("ID"),       QStringLiteral("Nome do cliente"), QStringLiteral("Tipo de cliente"),
        QStringLiteral("CPF/CNPJ"), QStringLiteral("Nascimento"),      QStringLiteral("País"),
        QStringLiteral("Estado"),   QStringLiteral("Cidade"),          QStringLiteral("Bairro"),
        QStringLiteral("Endereço"), QStringLiteral("CEP"),             QStringLiteral("Telefone"),
        QStringLiteral("E-mail"),   QStringLiteral("Site")};
    // Fourteen columns of 1800 twips with their gaps come to 25980, nearly twice the lying page,
    // so the captions have to survive heavy scaling. The lambda fills both lists alike, for the
    // recorder and for the PDF.
    const auto lista14 = [&titulos](ListaView &lista) {
        lista.setFont(QFont(QStringLiteral("Arial"), 8));
        QStringList linha;
        for (const QString &t : titulos) {
            lista.adicionarColuna(t, 1800);
            linha << QStringLiteral("x");
        }
        lista.adicionarLinha(linha);
    };
    {
        ListaView lista;
        lista14(lista);
        rlt_impressao f(amb.ctx);
        configurar(f, lista);
        // The recorder proves that the form emits the captions whole; the PDF run further down
        // proves that they can also be read back from the file. The inner block ends the first
        // form and list before the destination changes.
        const DocumentoImpresso doc = gravar(f);
        for (const QString &t : titulos)
            EXPECT_TRUE(acharTexto(doc, t)) << t.toStdString();
    }
    const QString arquivo = amb.arquivo(QStringLiteral("clientes.pdf"));
    amb.ctx.impressao = DestinoImpressao::pdf(arquivo);
    ListaView lista;
    lista14(lista);
    rlt_impressao f(amb.ctx);
    configurar(f, lista);
    EXPECT_TRUE(f.Executar());
    const QString texto = teste::textoDoPdf(arquivo);
    // Stops at once if no text could be extracted, instead of reporting fourteen missing captions.
    ASSERT_FALSE(texto.isEmpty());
    for (const QString &t : titulos)
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
}

TEST_F(Rlt, RodapeDeUmaPaginaETituloVazio)
{
    ListaView lista;
    preencherLista(lista, 2);
    rlt_ListView f(amb.ctx);
    configurar(f, lista);
    // Has to follow configurar, which sets a title of its own.
    f.Titulo.clear();
    const DocumentoImpresso doc = gravar(f);
    EXPECT_EQ(paginas(doc), 1);
    const OperacaoImpressa *numero = acharTexto(doc, QStringLiteral("Página atual: 1 de 1"));
    ASSERT_TRUE(numero);
    const OperacaoImpressa *emissao =
        acharTexto(doc, QStringLiteral("Emitido em quinta-feira, 17 de dezembro de 2026 às 10:30:00"));
    ASSERT_TRUE(emissao);
    // The page number and the emission stamp share one line, with the number to the right.
    EXPECT_EQ(numero->y, emissao->y);
    EXPECT_GT(numero->x, emissao->x);
    // The footer sits at the foot of the page, below everything else.
    for (const OperacaoImpressa &o : textosDaPagina(doc, 1))
        EXPECT_LE(o.y, numero->y) << o.texto.toStdString();
    // An empty title prints nothing in its place.
    for (const OperacaoImpressa &o : textosDaPagina(doc, 1))
        EXPECT_NE(o.fonte, QStringLiteral("Arial Black")) << o.texto.toStdString();
}

TEST_F(Rlt, CadaPaginaTemCabecalhoERodapeComTotalCerto)
{
    ListaView lista;
    preencherLista(lista, 150);
    rlt_ListView f(amb.ctx);
    configurar(f, lista);
    const DocumentoImpresso doc = gravar(f);
    // The total printed in the footers is compared with the pages really recorded, so a total
    // fixed before the page breaks are known would fail on some page.
    const int n = paginas(doc);
    ASSERT_GE(n, 3);
    int linhas = 0;
    for (int p = 1; p <= n; ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(acharTexto(doc, QStringLiteral("Página atual: %1 de %2").arg(p).arg(n), p));
        EXPECT_TRUE(acharTexto(doc, QStringLiteral("RELATÓRIO DE CONTAS"), p));
        EXPECT_TRUE(acharTexto(doc, QStringLiteral("Descrição"), p));
        // The comparison yields 0 or 1, which makes linhas the number of rows printed over the
        // whole document. A row lost or repeated at a page break would move the sum away from 150.
        for (const OperacaoImpressa &o : textosDaPagina(doc, p))
            linhas += o.texto == QStringLiteral("José Araújo");
    }
    EXPECT_EQ(linhas, 150);  // every row once, in list order
    EXPECT_TRUE(acharTexto(doc, QStringLiteral("Conta de luz nº 150"), n));
    EXPECT_TRUE(acharTexto(doc, QStringLiteral("Conta de luz nº 1"), 1));
}

// Without setGrid, Executar returns false silently. This differs from a list that is set but
// empty, where the user is told there is nothing to print.
TEST_F(Rlt, SemListaExecutarVoltaSemImprimir)
{
    rlt_ListView f(amb.ctx);
    EXPECT_FALSE(f.Executar());
    EXPECT_TRUE(amb.ctx.impressao.documentos().isEmpty());
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_F(Rlt, ImpressaoTemUmaLinhaDeSumarioEFiltroAoLadoDaFigura)
{
    ListaView lista;
    preencherLista(lista, 2);
    rlt_impressao f(amb.ctx);
    // Confirms the null label that configurar allows for.
    EXPECT_EQ(f.lblsumario2, nullptr);
    configurar(f, lista);
    const DocumentoImpresso doc = gravar(f);
    const double margem = RelatorioLista::cmParaTwips(MargemEsquerda);
    const OperacaoImpressa *filtro = acharTexto(doc, QStringLiteral("Filtrados por: Todos os dados"));
    ASSERT_TRUE(filtro);
    // The filter line starts 2160 twips, an inch and a half, to the right of the margin to clear
    // the picture.
    EXPECT_DOUBLE_EQ(filtro->x, margem + 2160);
    // The field's left is measured from the left margin, so its right end must equal the usable
    // width of a standing page, 8504. Starting at 2160, that leaves 6344 twips for the text; a
    // longer field would run into the right margin.
    const auto pecaFiltro = *f.Relatorio.Cab.campo(QStringLiteral("lblfiltro"));
    EXPECT_DOUBLE_EQ(pecaFiltro.left + pecaFiltro.width, 8504);  // stops at the right margin
    const OperacaoImpressa *titulo = acharTexto(doc, QStringLiteral("RELATÓRIO DE CONTAS"));
    ASSERT_TRUE(titulo);
    EXPECT_DOUBLE_EQ(titulo->x, margem);  // moved to the left edge by the layout
    EXPECT_TRUE(acharTexto(doc, QStringLiteral("Padaria São João")));
    EXPECT_TRUE(acharTexto(doc, QStringLiteral("Página atual: 1 de 1")));
    EXPECT_FALSE(f.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().isNull());
}

TEST_F(Rlt, HistoricoImprimeOBlocoDaParte)
{
    ListaView lista;
    preencherLista(lista, 2);
    rlt_historico f(amb.ctx);
    configurar(f, lista);
    // Replaces the title given by configurar. The party's labels are set here because the shared
    // helper doesn't know them.
    f.Titulo = QStringLiteral("HISTÓRICO FINANCEIRO DE CLIENTE");
    f.lblnome->setText(QStringLiteral("José Araújo"));
    f.lbltipo->setText(QStringLiteral("Pessoa Física"));
    f.lblnascimento->setText(QStringLiteral("01/02/1980"));
    const DocumentoImpresso doc = gravar(f);
    for (const char *t : {"HISTÓRICO FINANCEIRO DE CLIENTE", "Nome do cliente:", "Tipo de cliente:", "Pessoa Física",
                          "Inscrição estadual:", "Data de nascimento:", "01/02/1980", "Celular/Nextel:"})
        EXPECT_TRUE(acharTexto(doc, QString::fromUtf8(t))) << t;
    // The name also fills the client column of both rows, so the text alone is ambiguous. The
    // party block prints in MS Sans Serif and the rows in Arial, and the font picks out the right
    // one.
    const OperacaoImpressa *nome = nullptr;
    for (const OperacaoImpressa &o : doc)
        if (o.texto == QStringLiteral("José Araújo") && o.fonte == QStringLiteral("MS Sans Serif"))
            nome = &o;
    ASSERT_TRUE(nome);
    EXPECT_DOUBLE_EQ(nome->x, RelatorioLista::cmParaTwips(MargemEsquerda) + 2280);
}

// Checks how mostrarErro turns an error number into a message. Known numbers get their own text
// and an information icon, while number 5 falls to the general case, where the number and the
// supplied description are joined under a critical icon. The title is "Impressão" throughout.
TEST_F(Rlt, ErrosDoRelatorioTitulados)
{
    struct Caso
    {
        long numero;
        QString texto;
        Icone icone;
    };
    const Caso casos[] = {
        {RelatorioLista::ErroCursor, QStringLiteral("Foi definido um cursor do tipo Forward-Only para o recordset do relatório."),
         Icone::Informacao},
        {RelatorioLista::ErroPaginaPequena,
         QStringLiteral("A página configurada para o relatório não possuí espaço suficiente para a impressão"), Icone::Informacao},
        {RelatorioLista::BaseErroObjeto + 2000, QString(), Icone::Informacao},
        {5, QStringLiteral("Erro não previsto:5\nChamada de procedimento inválida"), Icone::Critico},
    };
    rlt_ListView f(amb.ctx);
    for (const Caso &c : casos) {
        // Clearing the log before each case is what lets the size check below expect exactly one
        // message.
        amb.interacao.limpar();
        // Numbers of zero or more come with a description, negative ones with an empty one.
        f.mostrarErro(c.numero, c.numero >= 0 ? QStringLiteral("Chamada de procedimento inválida") : QString());
        ASSERT_EQ(amb.interacao.vistas().size(), 1);
        EXPECT_EQ(amb.interacao.vistas()[0].texto, c.texto);
        EXPECT_EQ(amb.interacao.vistas()[0].titulo, QStringLiteral("Impressão"));
        EXPECT_EQ(amb.interacao.vistas()[0].icone, c.icone);
    }
}

// ---------------------------------------------------------------------------------------------
// The report window's print button

TEST_F(Rlt, BotaoImprimirDoRelatorioImprimeAListaMostrada)
{
    // The slogan is stored before the window is used, and the printout must carry it along with
    // the window's own totals.
    opcoes::Slogan.gravar(amb.config, QStringLiteral("Pão quentinho às 6h"));
    auto *janela = amb.ctx.mostrar<frmrelatorio>();
    ListaView *lista = janela->iniciarLista(frmrelatorio::Lista::Pagar);
    janela->setWindowTitle(QStringLiteral("Relatório de movimento do dia (despesas)"));
    janela->lbltipo->setText(QStringLiteral("Contas a pagar"));
    // The row's cells follow the column order that iniciarLista set up for the payables list; the
    // dates in it are distinct, so the lookup of "17/12/2026" below finds the first column.
    lista->adicionarLinha({QStringLiteral("17/12/2026"), QStringLiteral("Água e esgoto"), QStringLiteral("12 "),
                           QStringLiteral("Saneamento São Paulo"), QStringLiteral("20/12/2026"),
                           QStringLiteral("R$ 89,90"), QStringLiteral("Pendente"), QStringLiteral("Caixa"),
                           QStringLiteral("- ")});
    janela->lblsubtitulo->setText(QStringLiteral("Relatório gerado entre as datas 01/12/2026 à 17/12/2026"));
    janela->lblgeral->setText(QStringLiteral("Total de contas apagar: 1 cadastros"));

    // The real button is clicked, so the path from the window's labels and list to the printed
    // form is covered. The heading expected below is the text of lbltipo in capitals, not the
    // window title.
    teste::achar<QPushButton>(*janela, "cmdImprimir")->click();

    ASSERT_EQ(amb.ctx.impressao.documentos().size(), 1);
    const DocumentoImpresso doc = amb.ctx.impressao.documentos().constFirst();
    for (const char *t : {"CONTAS A PAGAR", "Relatório gerado entre as datas 01/12/2026 à 17/12/2026",
                          "Total de contas apagar: 1 cadastros", "Pão quentinho às 6h", "Água e esgoto", "Data",
                          "Página atual: 1 de 1"})
        EXPECT_TRUE(acharTexto(doc, QString::fromUtf8(t))) << t;
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    // The window's page set-up: 4 cm on the left.
    const OperacaoImpressa *data = acharTexto(doc, QStringLiteral("17/12/2026"));
    ASSERT_TRUE(data);
    EXPECT_DOUBLE_EQ(data->x, RelatorioLista::cmParaTwips(4));
}

// Two refusals behave differently. Before a list is started the click has no visible effect; once
// the receivables list is started but holds no rows, the same click gives the empty-list notice.
// The recorder stays empty in both.
TEST_F(Rlt, BotaoImprimirSemListaVisivelNaoFazNadaEComListaVaziaAvisa)
{
    auto *janela = amb.ctx.mostrar<frmrelatorio>();
    teste::achar<QPushButton>(*janela, "cmdImprimir")->click();
    EXPECT_TRUE(amb.ctx.impressao.documentos().isEmpty());
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());

    janela->iniciarLista(frmrelatorio::Lista::Receber);
    teste::achar<QPushButton>(*janela, "cmdImprimir")->click();
    EXPECT_TRUE(amb.ctx.impressao.documentos().isEmpty());
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].texto, QStringLiteral("Não há registros a imprimir"));
}

// ---------------------------------------------------------------------------------------------
// Whole cells

namespace {

/// A list as the report window and the party lists fill theirs: design widths of one inch and
/// the longest values a book holds.
void preencherListaLonga(ListaView &lista)
{
    // Seven columns of 1440 twips with six gaps need 10440, already more than a standing page, and
    // several values are wider than their inch at this font size. The last column holds a line
    // break and a tab, both of which must print as blanks within one text.
    lista.setFont(QFont(QStringLiteral("Arial"), 8));
    for (const QString &t : {QStringLiteral("ID"), QStringLiteral("Nome do cliente"), QStringLiteral("CPF/CNPJ"),
                             QStringLiteral("Nascimento"), QStringLiteral("Telefone"), QStringLiteral("Valor"),
                             QStringLiteral("Informações adicionais")})
        lista.adicionarColuna(t, 1440);
    std::vector<LinhaLista> v;
    for (int i = 0; i < 30; ++i)
        v.push_back(LinhaLista{{QString::number(100000 + i), QStringLiteral("Maria Aparecida dos Santos Conceição Pereira"),
                                QStringLiteral("123.456.789-01"), QStringLiteral("01/01/2026"),
                                QStringLiteral("(11) 3333-4444"), QStringLiteral("R$ 123.456.789.012,34"),
                                QStringLiteral("Manutenção preventiva\nlinha2\tcom tabulação")},
                               QString::number(i),
                               {}});
    lista.preencher(std::move(v));
}

} // namespace

TEST_F(Rlt, CadaTextoCabeInteiroOndeEImpresso)
{
    const QString totais = QStringLiteral("Total de cadastros no período: 3961 (entre 01/01/2026 e 31/12/2026)\n"
                                          "Total de despesas: R$ 123.456.789.012,34 - Total pago: R$ 123.456.789.012,34 - "
                                          "Total pendente: R$ 1.734,00");
    // Runs the same checks on whichever form it is given. The list lives inside the lambda while
    // the form outlives it, so printing has to finish in here.
    const auto conferir = [&](FormularioRelatorio &f) {
        ListaView lista;
        preencherListaLonga(lista);
        configurar(f, lista);
        // Comes after configurar, which would otherwise put back its short one-line status.
        f.lblestatus->setText(totais);
        const DocumentoImpresso doc = gravar(f);
        // Comparing with an empty list, instead of testing a count, makes a failure name the texts
        // that were cut.
        EXPECT_EQ(teste::textosCortados(doc), QStringList());
        // Every value prints, its line break as a blank; the two-line label as two lines.
        EXPECT_NE(acharTexto(doc, QStringLiteral("R$ 123.456.789.012,34")), nullptr);
        EXPECT_NE(acharTexto(doc, QStringLiteral("123.456.789-01")), nullptr);
        EXPECT_NE(acharTexto(doc, QStringLiteral("Manutenção preventiva linha2 com tabulação")), nullptr);
        const int paginaFinal = paginas(doc);
        // The status label's two lines are looked up as separate texts on the last page, where the
        // summary goes.
        EXPECT_NE(acharTexto(doc, totais.section(QLatin1Char('\n'), 0, 0), paginaFinal), nullptr);
        EXPECT_NE(acharTexto(doc, totais.section(QLatin1Char('\n'), 1, 1), paginaFinal), nullptr);
    };
    {
        SCOPED_TRACE("rlt_ListView");
        rlt_ListView f(amb.ctx);
        conferir(f);
    }
    {
        SCOPED_TRACE("rlt_impressao");
        rlt_impressao f(amb.ctx);
        conferir(f);
    }
    {
        SCOPED_TRACE("rlt_historico");
        rlt_historico f(amb.ctx);
        // Party fields are filled before conferir runs; configurar leaves these labels alone. The
        // name is longer than those in the rows, to strain the block's own layout as well.
        f.lblnome->setText(QStringLiteral("Maria Aparecida dos Santos Conceição Pereira de Albuquerque e Bragança"));
        f.lblcpf->setText(QStringLiteral("123.456.789-01"));
        f.lbltel->setText(QStringLiteral("(11) 3333-4444"));
        f.lblnascimento->setText(QStringLiteral("01/01/2026"));
        conferir(f);
    }
}

TEST_F(Rlt, ListaLargaDemaisEscalaSemCortarNemPerderColuna)
{
    // Fifteen long columns pass even the landscape page: all of them scale down, still whole.
    ListaView lista;
    // Even at design width, fifteen columns of 1440 with fourteen gaps need 22440 twips against
    // the 13436 of a lying page.
    lista.setFont(QFont(QStringLiteral("Arial"), 8));
    QStringList valores;
    for (int c = 0; c < 15; ++c) {
        lista.adicionarColuna(QStringLiteral("Coluna %1").arg(c), 1440);
        valores << QStringLiteral("R$ 123.456.789.012,%1").arg(c, 2, 10, QLatin1Char('0'));
    }
    lista.preencher(std::vector<LinhaLista>{LinhaLista{valores, QStringLiteral("1"), {}}});
    rlt_ListView f(amb.ctx);
    configurar(f, lista);
    const DocumentoImpresso doc = gravar(f);
    EXPECT_EQ(f.Relatorio.orientacao, QPageLayout::Landscape);
    EXPECT_EQ(teste::textosCortados(doc), QStringList());
    for (const QString &v : valores)
        EXPECT_NE(acharTexto(doc, v), nullptr) << v.toStdString();
}

TEST_F(Rlt, SemImpressoraDoSistemaAVisualizacaoSalvaEmPdf)
{
    // With a real printer installed the run would take another path, so the test is skipped there.
    if (DestinoImpressao::impressoraDoSistema())
        GTEST_SKIP() << "this machine has a printer";
    amb.ctx.impressao = DestinoImpressao();  // the system's printer, of which there is none
    const QString pdf = amb.arquivo(QStringLiteral("previa.pdf"));
    // Scripts the user's answer to the preview, saving it to this file, and so has to be set
    // before Executar. Unlike the simulated lack of a printer on the recorder, this run must
    // succeed and show no message.
    amb.interacao.salvarVisualizacaoEm(pdf);
    ListaView lista;
    preencherLista(lista, 3);
    rlt_ListView f(amb.ctx);
    configurar(f, lista);
    EXPECT_TRUE(f.Executar());
    EXPECT_TRUE(mensagens().isEmpty());
    const QString texto = teste::textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Conta de luz nº 3"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("RELATÓRIO DE CONTAS")));
}
