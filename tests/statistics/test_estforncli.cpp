/*
 * Checks the statistics per client and per supplier with one set of tests, run once for each side.
 * A test writes parties and entries, calls estforncli() and reads the list, the totals line and
 * the messages. The same window serves both sides and holds one list for each, so the helpers
 * choose the list, the table and the wording from the test parameter. Export and printing start
 * from the filled window and answer their dialogs from a prepared script. A last test, without the
 * parameter, covers the printed title of the cost centres.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "core/lado.h"
#include "foundation/frmcarregando.h"
#include "foundation/opcoes.h"
#include "foundation/totaispornome.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "statistics/estforncli.h"
#include "statistics/frmestforncli.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"
#include "support/exportacaofalha.h"
#include "support/golden.h"

using namespace finvora;

namespace {

/// Run once for the clients (receivables) and once for the suppliers (payables).
class EstForncli : public ::testing::TestWithParam<Lado>
{
protected:
    // Has to come first: the file is created in it, and ctx and msg refer to its members.
    teste::Ambiente amb;
    std::shared_ptr<Conexao> conexao = teste::bancoNovo(amb);
    Contexto &ctx = amb.ctx;
    teste::InteracaoRoteirizada &msg = amb.interacao;

    // The parameter decides everything that differs between the two runs; the helpers below derive
    // from it the table names, lists and texts.
    bool clientes() const { return GetParam() == Lado::Receber; }
    QString tabelaPartes() const { return clientes() ? QStringLiteral("cliente") : QStringLiteral("fornecedor"); }
    const PerfilLado &p() const { return perfil(GetParam()); }

    void parte(const QString &nome)
    {
        conexao->Execute(QStringLiteral("INSERT INTO ") + tabelaPartes() + QStringLiteral(" (nome) VALUES (?)"), {nome});
    }
    // Date, due date and paid amount are fixed because no test here looks at them. The side is a
    // parameter so that a test can also write to the opposite table.
    void entrada(const QString &nome, const QString &estatus, const QString &valor, Lado lado)
    {
        const PerfilLado &pl = perfil(lado);
        conexao->Execute(QStringLiteral("INSERT INTO ") + pl.tabelaTexto() + QStringLiteral(" (data, descricao, ")
                             + pl.colunaParteTexto()
                             + QStringLiteral(", vencimento, valor, pago, moeda, estatus, origem)"
                                              " VALUES ('2024/03/01', 'Teste', ?, '2024/03/01', ?, '00,00', 'R$', ?, 'Caixa')"),
                         {nome, valor, estatus});
    }
    // Shorthand for the side under test; the four-argument form is needed just for rows of the
    // opposite side.
    void entrada(const QString &nome, const QString &estatus, const QString &valor) { entrada(nome, estatus, valor, GetParam()); }

    // Six parties and the entries that could be credited to the wrong one. Sums for this side:
    // 1.234,56 + 10,00 + 0,10 + 1,00 + 5,00 = 1.250,66, leaving out the name without a party and
    // the row on the opposite side.
    void fixture()
    {
        parte(QStringLiteral("João"));
        // The entry is in capitals and the party is not: names match without regard to case,
        // accented letters included.
        entrada(QStringLiteral("JOÃO"), QStringLiteral("Pendente"), QStringLiteral("1.234,56"));
        // Here the status is matched exactly, so lower-case "pendente" is not pending and its
        // 10,00 lands in the other column.
        entrada(QStringLiteral("João"), QStringLiteral("pendente"), QStringLiteral("10,00"));
        // Counted as a row but worth zero, which is why João shows 3 entries and R$ 1.244,56.
        entrada(QStringLiteral("João"), QStringLiteral("Concluído"), QStringLiteral("abc"));
        // In a LIKE pattern the underscore stands for any character, so "Ana_1" would also match
        // "AnaX1" and collect 11 rows instead of 1.
        parte(QStringLiteral("Ana_1"));
        entrada(QStringLiteral("Ana_1"), QStringLiteral("Concluído"), QStringLiteral("0,10"));
        parte(QStringLiteral("AnaX1"));
        for (int i = 0; i < 10; ++i)
            entrada(QStringLiteral("AnaX1"), QStringLiteral("Concluído"), QStringLiteral("0,10"));
        // A party without entries still gets its line, filled with zeros.
        parte(QStringLiteral("Sem Movimento"));
        // Two parties with the same name each show the one entry of 5,00, but the general total
        // adds it once.
        parte(QStringLiteral("Maria"));
        parte(QStringLiteral("Maria"));
        entrada(QStringLiteral("Maria"), QStringLiteral("Pendente"), QStringLiteral("5,00"));
        entrada(QStringLiteral("Zé"), QStringLiteral("Pendente"), QStringLiteral("100,00"));  // no such party
        // The same name on the opposite side: if 999,00 appears anywhere, the wrong table was
        // read.
        entrada(QStringLiteral("João"), QStringLiteral("Pendente"), QStringLiteral("999,00"), oposto(GetParam()));
    }
    // The list this run fills; listaOutra() gives the one that must stay out of sight.
    ListaView *listaDoLado(frmestforncli *j) const { return clientes() ? j->lstcliente : j->lstfornecedor; }
    ListaView *listaOutra(frmestforncli *j) const { return clientes() ? j->lstfornecedor : j->lstcliente; }
    // Calls the function directly, without the command registry, and returns null when no window
    // was opened.
    frmestforncli *rodar()
    {
        estforncli(ctx, GetParam());
        return ctx.achar<frmestforncli>();
    }
    static QStringList linha(const ListaView *l, int r) { return l->linha(r).textos; }
    // Builds the expected totals line. Receipts are "recebido" and expenses "pago", while the
    // pending part reads the same on both sides.
    QString totais(const char *total, const char *concluido, const char *pendente) const
    {
        return (clientes() ? QStringLiteral("Total de receitas: R$ ") : QStringLiteral("Total de despesas: R$ ")) + QString::fromUtf8(total)
            + (clientes() ? QStringLiteral(" - Total recebido: R$ ") : QStringLiteral(" - Total pago: R$ ")) + QString::fromUtf8(concluido)
            + QStringLiteral(" - Total pendente: R$ ") + QString::fromUtf8(pendente);
    }
};

// Columns: position, name, pending, everything not pending, and both together, each written as
// count and sum. Lines follow the order in which the parties were stored, not the alphabet.
TEST_P(EstForncli, FigurasPorParteNaOrdemGravada)
{
    fixture();
    frmestforncli *j = rodar();
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), clientes() ? QStringLiteral("Estatística de cliente") : QStringLiteral("Estatística de fornecedor"));
    ListaView *l = listaDoLado(j);
    EXPECT_EQ(j->listaAtiva(), l);
    ASSERT_EQ(l->numLinhas(), 6);
    const QString z = QStringLiteral("0 (R$ 0,00)");
    const QList<QStringList> esperado = {
        {QStringLiteral("1"), QStringLiteral("João"), QStringLiteral("1 (R$ 1.234,56)"), QStringLiteral("2 (R$ 10,00)"), QStringLiteral("3 (R$ 1.244,56)")},
        {QStringLiteral("2"), QStringLiteral("Ana_1"), z, QStringLiteral("1 (R$ 0,10)"), QStringLiteral("1 (R$ 0,10)")},
        {QStringLiteral("3"), QStringLiteral("AnaX1"), z, QStringLiteral("10 (R$ 1,00)"), QStringLiteral("10 (R$ 1,00)")},
        {QStringLiteral("4"), QStringLiteral("Sem Movimento"), z, z, z},
        {QStringLiteral("5"), QStringLiteral("Maria"), QStringLiteral("1 (R$ 5,00)"), z, QStringLiteral("1 (R$ 5,00)")},
        {QStringLiteral("6"), QStringLiteral("Maria"), QStringLiteral("1 (R$ 5,00)"), z, QStringLiteral("1 (R$ 5,00)")},
    };
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(linha(l, r), esperado[r]) << r;
    // "Maria" counted once, "Zé" nowhere.
    EXPECT_EQ(j->lblgeral->text(), totais("1.250,66", "11,10", "1.239,56"));
}

// Looks at progress twice: first the bar as the user sees it, then the callback of the computation
// beneath it.
TEST_P(EstForncli, ABarraAndaEnquantoAsFigurasSaoSomadas)
{
    fixture();
    // Where the bar stands when the figures are all computed: the moment the result window
    // is created to receive them.
    int valor = -1, maximo = -1;
    // The loading window is gone once estforncli() returns, so its bar has to be read from inside
    // the run. The start value of -1 shows if this was never reached.
    QObject::connect(&ctx.janelas, &Janelas::criada, &ctx.janelas, [&](QWidget *, const QByteArray &nome) {
        // Other windows are created during the run too, and they must not overwrite the reading.
        if (!nome.endsWith("frmestforncli"))
            return;
        if (frmcarregando *c = ctx.achar<frmcarregando>()) {
            valor = c->progressobarra->value();
            maximo = c->progressobarra->maximum();
        }
    });
    frmestforncli *j = rodar();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(maximo, 6);  // one step per party
    EXPECT_EQ(valor, maximo);
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);  // gone when the window is filled

    // The computation tells its progress row by row as it adds up, then the whole.
    const qint64 linhas = conexao->escalar(QStringLiteral("SELECT count(*) FROM ") + p().tabelaTexto()).toLongLong();
    QList<qint64> ouvidas;
    // The callback is told 0 before the first row and then each row up to the whole, so n rows
    // give n + 1 calls. A table of 16 rows would report 0 to 16.
    totaisPorNome(conexao, p().tabela, p().colunaParte, {QStringLiteral("João")}, RegraEstatus::Exata,
                  [&](qint64 feitas, qint64 total) {
                      EXPECT_EQ(total, linhas);
                      ouvidas << feitas;
                  });
    QList<qint64> esperadas;
    for (qint64 i = 0; i <= linhas; ++i)
        esperadas << i;
    EXPECT_EQ(ouvidas, esperadas);
}

// Two ways to end without a window, each with exactly one message: no party stored, and a query
// that fails.
TEST_P(EstForncli, SemPartesOuLeituraQueFalhaNaoAbreAJanela)
{
    estforncli(ctx, GetParam());
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, clientes()
        ? QStringLiteral("Não há nenhum cliente cadastrado no banco de dados! para cadastrar um cliente clique no menu principal e depois em cadastro de cliente.")
        : QStringLiteral("Não há nenhum fornecedor cadastrado no banco de dados! para cadastrar um fornecedor clique no menu principal e depois em cadastro de fornecedor."));
    EXPECT_EQ(msg.vistas()[0].titulo, clientes() ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    EXPECT_EQ(msg.vistas()[0].icone, Icone::Exclamacao);
    EXPECT_EQ(ctx.achar<frmestforncli>(), nullptr);

    msg.limpar();
    // With a party stored, the notice about missing parties cannot be the message that appears.
    // Dropping the entries table then makes the reading of the figures fail.
    parte(QStringLiteral("João"));
    conexao->Execute(QStringLiteral("DROP TABLE ") + p().tabelaTexto());
    ctx.estado->conexao->Close();
    estforncli(ctx, GetParam());
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro: "))) << msg.vistas()[0].texto.toStdString();
    EXPECT_EQ(ctx.achar<frmestforncli>(), nullptr);
}

// The settings point to a file in a folder that does not exist. The connection reports the failure
// itself, so the caller must add neither a read error nor the notice about missing parties.
TEST_P(EstForncli, ArquivoQueNaoAbreDaSoAMensagemDaConexao)
{
    parte(QStringLiteral("João"));
    opcoes::EmRede.gravar(amb.config, QStringLiteral("1"));
    opcoes::RedeLocal.gravar(amb.config, amb.arquivo(QStringLiteral("nao/existe/dados.fnvdb")));
    estforncli(ctx, GetParam());
    ASSERT_EQ(msg.vistas().size(), 1) << msg.textos().join(u'|').toStdString();
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro ao tentar abrir o banco de dados: ")));
    EXPECT_EQ(ctx.achar<frmestforncli>(), nullptr);
}

// A second run must replace the lines: 6 of them, numbered from 1 again, not 12.
TEST_P(EstForncli, SegundaExecucaoEOutraListaMostramUmBlocoSo)
{
    fixture();
    frmestforncli *j = rodar();
    ASSERT_NE(j, nullptr);
    rodar();
    EXPECT_EQ(ctx.achar<frmestforncli>(), j);
    EXPECT_EQ(listaDoLado(j)->numLinhas(), 6);
    EXPECT_EQ(listaDoLado(j)->texto(0, 0), QStringLiteral("1"));

    // The other party kind after this one: only its list is shown, exported and printed.
    conexao->Execute(QStringLiteral("INSERT INTO ") + (clientes() ? QStringLiteral("fornecedor") : QStringLiteral("cliente"))
                     + QStringLiteral(" (nome) VALUES ('Outro')"));
    // The opposite side has a party by now, so this call fills its list instead of stopping at the
    // notice.
    estforncli(ctx, oposto(GetParam()));
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    EXPECT_TRUE(listaDoLado(j)->isHidden());
    EXPECT_FALSE(listaOutra(j)->isHidden());
    EXPECT_EQ(j->listaAtiva(), listaOutra(j));
    // The hidden list is emptied as well, so its old lines cannot come back later.
    EXPECT_EQ(listaDoLado(j)->numLinhas(), 0);
}

// With the party "<&>" there are 7 lines to export, and its name shows whether the HTML is
// escaped.
TEST_P(EstForncli, ArquivosTxtEHtml)
{
    fixture();
    parte(QStringLiteral("<&>"));
    entrada(QStringLiteral("<&>"), QStringLiteral("Pendente"), QStringLiteral("1,00"));
    frmestforncli *j = rodar();
    ASSERT_NE(j, nullptr);
    const QString sufixo = clientes() ? QStringLiteral("clientes") : QStringLiteral("fornecedores");
    const struct { QPushButton *botao; QString arquivo; const char16_t *titulo; const char16_t *filtro; } saidas[] = {
        {j->cmdtxt, QStringLiteral("est_") + sufixo + QStringLiteral(".txt"), u"Salvar estatísticas em txt", u"Arquivos de texto (*.txt)|*.txt"},
        {j->cmdhtml, QStringLiteral("est_") + sufixo + QStringLiteral(".html"), u"Salvar estatísticas em html", u"Arquivos HTML (*.html)|*.html"},
    };
    for (const auto &s : saidas) {
        msg.limpar();
        const QString caminho = amb.arquivo(s.arquivo);
        // The answers are queued before the click because the dialogs are answered while it runs:
        // first the path, then No to viewing the file.
        msg.responderArquivo(caminho);
        msg.responder(Resposta::Nao);
        s.botao->click();
        ASSERT_EQ(msg.vistas().size(), 2) << msg.textos().join(u'|').toStdString();
        EXPECT_EQ(msg.vistas()[0].titulo, QString::fromUtf16(s.titulo));
        EXPECT_EQ(msg.vistas()[1].titulo, QStringLiteral("Visualizar"));
        const QByteArray bytes = teste::lerArquivo(caminho);
        // The whole content is compared with the stored file; the checks below name the parts that
        // matter most, so a difference is easier to place.
        teste::compararGolden(bytes, s.arquivo, __FILE__);
        const bool html = s.arquivo.endsWith(QStringLiteral(".html"));
        const int linhas = int(bytes.count('\n'));
        const int tabela = html ? 3 + 7 + 7 * 7 : 2 + 7;
        // With 7 parties the HTML has 3 + 7 + 49 = 59 table lines and 16 around them, 75 in all.
        // The text has 9 and 12, which makes 21.
        EXPECT_EQ(linhas, tabela + (html ? 14 + 2 : 12)) << s.arquivo.toStdString();
        if (html) {
            EXPECT_FALSE(bytes.contains("<&>"));
            EXPECT_TRUE(bytes.contains("&lt;&amp;&gt;"));
            EXPECT_TRUE(bytes.startsWith("<html>\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n<title>ESTAT"));
            EXPECT_TRUE(bytes.endsWith("</body></html>\r\n"));
            EXPECT_FALSE(bytes.contains("<a href"));
        } else {
            // The byte ED is "í" in Windows-1252, so the text file must not be written in UTF-8,
            // where that letter takes two bytes.
            EXPECT_TRUE(bytes.startsWith(clientes() ? QByteArray("Estat\xEDstica de cliente\r\n") : QByteArray("Estat\xEDstica de fornecedor\r\n")));
        }
    }
    // Viewing was declined both times, so nothing may have been handed to the shell.
    EXPECT_TRUE(amb.shell.abertos.isEmpty());
}

// Three exports that go off the usual path: cancelled, without lines, and to a path that fails.
TEST_P(EstForncli, CanceladoListaVaziaECaminhoQueFalha)
{
    parte(QStringLiteral("Sem Movimento"));
    frmestforncli *j = rodar();
    ASSERT_NE(j, nullptr);
    msg.limpar();
    // An empty path stands for a cancelled dialog. The dialog itself is the one entry recorded, so
    // the question about viewing must not follow.
    msg.responderArquivo(QString());
    j->cmdtxt->click();
    EXPECT_EQ(msg.vistas().size(), 1);

    // An empty list: the whole frame without a table.
    listaDoLado(j)->limpar();
    msg.limpar();
    const QString caminho = amb.arquivo(QStringLiteral("vazio.txt"));
    msg.responderArquivo(caminho);
    msg.responder(Resposta::Nao);
    j->cmdtxt->click();
    // The 12 lines are the frame alone, the same 12 that the text export adds around its table.
    EXPECT_EQ(teste::lerArquivo(caminho).count('\n'), 12);

    teste::exportacaoQueFalha(amb, j->cmdhtml, j->barraprogresso, QStringLiteral("est.html"));
}

// Printing sends one document. Its texts are collected and searched by content, so the test does
// not depend on positions on the page.
TEST_P(EstForncli, ImpressaoComTituloDaListaETodasAsColunas)
{
    fixture();
    frmestforncli *j = rodar();
    ASSERT_NE(j, nullptr);
    j->cmdImprimir->click();
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    ASSERT_EQ(ctx.impressao.documentos().size(), 1);
    QStringList textos;
    for (const OperacaoImpressa &op : ctx.impressao.documentos()[0])
        textos << op.texto;
    EXPECT_TRUE(textos.contains(clientes() ? QStringLiteral("ESTATÍSTICAS DE CLIENTES") : QStringLiteral("ESTATÍSTICAS DE FORNECEDORES")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Filtrado por: Todos os dados")));
    EXPECT_TRUE(textos.contains(j->lblgeral->text()));
    EXPECT_TRUE(textos.contains(opcoes::Nome.ler(ctx.config)));
    EXPECT_TRUE(textos.contains(opcoes::Slogan.ler(ctx.config)));
    ListaView *l = listaDoLado(j);
    // All columns must reach the paper, so the titles are taken from the list itself and not
    // repeated here.
    for (int c = 0; c < l->numColunas(); ++c)
        EXPECT_TRUE(textos.contains(l->tituloColuna(c))) << l->tituloColuna(c).toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("3 (R$ 1.244,56)")));
}

// Reaches the window by command name, as opposed to the direct call in the other tests, and checks
// that each name opens the list of its own side.
TEST_P(EstForncli, ComandosRegistrados)
{
    fixture();
    registrarEstForncli(ctx);
    ctx.servicos.executar(clientes() ? QStringLiteral("estcliente") : QStringLiteral("estfornecedor"));
    frmestforncli *j = ctx.achar<frmestforncli>();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->listaAtiva(), listaDoLado(j));
}

// The generator names the two runs, so a failure shows the side and not just an index.
INSTANTIATE_TEST_SUITE_P(Partes, EstForncli, ::testing::Values(Lado::Receber, Lado::Pagar),
                         [](const ::testing::TestParamInfo<Lado> &i) { return i.param == Lado::Receber ? "Clientes" : "Fornecedores"; });

// The printed title follows the list made active last: changing from the centres to the suppliers
// changes it, with no data loaded.
TEST(EstCentrosNaJanela, TituloImpressoEUnicoParaOsCentros)
{
    teste::Ambiente amb;
    frmestforncli *j = amb.ctx.mostrar<frmestforncli>();
    j->iniciarLista(j->lstplanos);
    EXPECT_EQ(j->tituloImpressao(), QStringLiteral("ESTATÍSTICAS DE CENTRO DE LUCROS/CUSTOS"));
    j->iniciarLista(j->lstfornecedor);
    EXPECT_EQ(j->tituloImpressao(), QStringLiteral("ESTATÍSTICAS DE FORNECEDORES"));
}

} // namespace
