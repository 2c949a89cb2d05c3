/*
 * Fills the report window as a generator would, then saves it as text or HTML, or prints it, and
 * checks the bytes, the dialogs and what is left on disk. The fixture sets the site and slogan and
 * opens the window; a helper queues the dialog answers, clicks a save button and returns the file.
 * Answers must be queued before the click, since the dialogs are answered inside it. The failure
 * tests make the folder, printer or disk refuse, and require an error with no sign of success.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "core/cp1252.h"
#include "foundation/frmrelatorio.h"
#include "foundation/opcoes.h"
#include "platform/listaview.h"
#include "support/ambiente.h"
#include "support/discocheio.h"
#include "support/golden.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

class FrmRelatorio : public ::testing::Test
{
protected:
    // Runs before each test with a fresh environment. The slogan carries "&", "<" and ">" on
    // purpose, so HTML output that skips escaping is caught.
    void SetUp() override
    {
        opcoes::Site.gravar(amb.config, u"https://www.finvora.com.br"_s);
        opcoes::Slogan.gravar(amb.config, u"Contas & metas <em dia>"_s);
        janela = amb.ctx.mostrar<frmrelatorio>();
    }

    // What a payables report generator does.
    void relatorioPagar()
    {
        // Starting the list makes it the active one and empties it, so this comes before any row
        // is added.
        ListaView *l = janela->iniciarLista(frmrelatorio::Lista::Pagar);
        // A caption of its own is set after the list is started, which gives back "Relatório".
        janela->setWindowTitle(u"Relatório de movimento do dia (despesas)"_s);
        janela->lbltipo->setText(u"Contas a pagar"_s);
        l->adicionarLinha({u"17/12/2026"_s, u"Aluguel"_s, u"12"_s, u"Imobiliária Sol & Mar"_s, u"20/12/2026"_s,
                           u"R$ 1.500,00"_s, u"Pendente"_s, u"Caixa"_s, u"<dezembro>"_s});
        // The number and the last cell are empty, which puts blank columns into the reference
        // files as well.
        l->adicionarLinha({u"17/12/2026"_s, u"Luz"_s, u""_s, u"Companhia de Energia"_s, u"22/12/2026"_s,
                           u"R$ 230,10"_s, u"Concluído"_s, u"Banco"_s, u""_s});
        janela->lblsubtitulo->setText(u"Relatório gerado entre as datas 01/12/2026 à 17/12/2026 - 16 dias"_s);
        janela->lblgeral->setText(u"Total de contas apagar: 2 cadastros   -   Total de despesas: R$ 1.730,10"_s);
        // Called after the rows are in, because the column widths are fitted to their contents.
        janela->ajusteinicial();
    }

    // Queues the path and then the answer to "open it now?", clicks, and returns the bytes
    // written. The default answer is No, so a test opens the file only by asking for it. It suits
    // saves that succeed; the failing tests queue a path alone, since no question follows an
    // error.
    QByteArray salvar(const char *botao, const QString &nome, Resposta resposta = Resposta::Nao)
    {
        const QString caminho = amb.arquivo(nome);
        amb.interacao.responderArquivo(caminho);
        amb.interacao.responder(resposta);
        teste::achar<QPushButton>(*janela, botao)->click();
        return teste::lerArquivo(caminho);
    }

    teste::Ambiente amb;
    frmrelatorio *janela = nullptr;
};

TEST_F(FrmRelatorio, MolduraTXTConfereComOArquivoDeReferencia)
{
    relatorioPagar();
    const QByteArray bytes = salvar("cmdtxt", u"relatorio.txt"_s);
    teste::compararGolden(bytes, u"relatorio_pagar.txt"_s, __FILE__);
    const QStringList linhas = deCp1252(bytes).split(u"\r\n"_s);
    // The heading joins the window title and the type label with " - " and puts both in capitals.
    EXPECT_EQ(linhas[0], u"RELATÓRIO DE MOVIMENTO DO DIA (DESPESAS) - CONTAS A PAGAR"_s);
    // Date and time are constants here, so the report must take them from a fixed clock in the
    // test environment and not from the machine.
    EXPECT_TRUE(linhas.contains(u"Gerado quinta-feira, 17 de dezembro de 2026 às 10:30:00"_s));
    ASSERT_EQ(amb.interacao.vistas().size(), 2);
    EXPECT_EQ(amb.interacao.vistas()[0].titulo, u"Salvar relatório em txt"_s);
    EXPECT_EQ(amb.interacao.vistas()[1].titulo, u"Visualizar"_s);
    EXPECT_EQ(amb.interacao.vistas()[1].texto,
              u"Os dados foram salvos com sucesso para arquivo, deseja abrir o arquivo agora?"_s);
    EXPECT_TRUE(amb.shell.abertos.isEmpty());  // answered No
    EXPECT_TRUE(janela->barraprogresso->isHidden());
}

TEST_F(FrmRelatorio, MolduraHTMLConfereComOArquivoDeReferenciaEEscapaTudo)
{
    relatorioPagar();
    const QByteArray bytes = salvar("cmdhtml", u"relatorio.html"_s);
    teste::compararGolden(bytes, u"relatorio_pagar.html"_s, __FILE__);
    // The file is in Windows-1252, where á is the single byte E1; the check on raw bytes would
    // fail for UTF-8.
    EXPECT_TRUE(bytes.contains("Imobili\xE1ria Sol &amp; Mar"));
    EXPECT_TRUE(bytes.contains("Contas &amp; metas &lt;em dia&gt;<br>"));
    EXPECT_TRUE(bytes.contains("<p><a href='https://www.finvora.com.br'>https://www.finvora.com.br</a></p><br>\r\n"));
    EXPECT_EQ(amb.interacao.vistas()[0].titulo, u"Salvar relatório em html"_s);
}

// The site is cleared after the window was opened and still takes effect, so it is read when
// saving. Without it neither format may leave an empty line, link or tag behind.
TEST_F(FrmRelatorio, SemSiteAMolduraNaoTemEnderecoNemLinkVazio)
{
    // The shipped default: no maker's address.
    opcoes::Site.gravar(amb.config, QString());
    relatorioPagar();
    const QStringList txt = deCp1252(salvar("cmdtxt", u"relatorio.txt"_s)).split(u"\r\n"_s);
    ASSERT_GE(txt.size(), 2);
    EXPECT_EQ(txt.last(), QString());  // the file ends with its last line's CR LF...
    EXPECT_EQ(txt[txt.size() - 2], u"Contas & metas <em dia>"_s);  // ...and that line is the slogan

    const QString html = deCp1252(salvar("cmdhtml", u"relatorio.html"_s));
    // The space after "<a" keeps the search to anchor tags.
    EXPECT_FALSE(html.contains(u"<a "_s)) << html.toStdString();
    EXPECT_FALSE(html.contains(u"href"_s));
    EXPECT_TRUE(html.endsWith(u"Contas &amp; metas &lt;em dia&gt;<br>\r\n</center></font></p>\r\n</body></html>\r\n"_s))
        << html.toStdString();
}

// The charset has to stand before the title, which is the first text that may hold accented
// letters, and must appear once. The last line is the closing tag, followed by the empty piece
// that splitting gives after a final line end.
TEST_F(FrmRelatorio, HtmlDeclaraOCodigoDosCaracteresEFechaODocumento)
{
    relatorioPagar();
    const QStringList linhas = deCp1252(salvar("cmdhtml", u"relatorio.html"_s)).split(u"\r\n"_s);
    ASSERT_GE(linhas.size(), 4);
    EXPECT_EQ(linhas[0], u"<html>"_s);
    EXPECT_EQ(linhas[1], u"<head>"_s);
    EXPECT_EQ(linhas[2], u"<meta charset=\"windows-1252\">"_s);
    EXPECT_TRUE(linhas[3].startsWith(u"<title>"_s));
    EXPECT_EQ(linhas.count(u"<meta charset=\"windows-1252\">"_s), 1);
    EXPECT_EQ(linhas[linhas.size() - 2], u"</body></html>"_s);
    EXPECT_EQ(linhas.last(), QString());
}

TEST_F(FrmRelatorio, FalhaDaImpressoraDizONumeroDoErro)
{
    // A PDF in a folder that does not exist cannot be opened: the printer fails.
    amb.ctx.impressao = DestinoImpressao::pdf(amb.arquivo(u"nao/existe/relatorio.pdf"_s));
    relatorioPagar();
    janela->cmdImprimir->click();
    QList<teste::InteracaoRoteirizada::Vista> mensagens;
    // Keeps message boxes only, so another kind of dialog shown while printing does not disturb
    // the count.
    for (const auto &v : amb.interacao.vistas())
        if (v.tipo == teste::InteracaoRoteirizada::Tipo::Mensagem)
            mensagens << v;
    ASSERT_EQ(mensagens.size(), 1) << amb.interacao.textos().join(u'|').toStdString();
    const auto &v = mensagens[0];
    EXPECT_TRUE(v.texto.startsWith(u"Ocorreu um erro ao tentar imprimir, verifique se a impressora está ligada e "
                                   u"conectada ao computador. Erro número: "_s))
        << v.texto.toStdString();
    bool numero = false;
    // Takes what follows the label and converts it; numero becomes true only if that whole
    // remainder is a number.
    v.texto.section(u"Erro número: "_s, 1).toInt(&numero);
    EXPECT_TRUE(numero) << v.texto.toStdString();
    EXPECT_EQ(v.titulo, u"Erro"_s);
    EXPECT_EQ(v.icone, Icone::Critico);
}

TEST_F(FrmRelatorio, SimAbreOArquivo)
{
    relatorioPagar();
    salvar("cmdtxt", u"abrir.txt"_s, Resposta::Sim);
    EXPECT_EQ(amb.shell.abertos, QStringList{amb.arquivo(u"abrir.txt"_s)});
}

// An empty path is a cancelled save dialog. One is queued for each format, and each click must end
// there.
TEST_F(FrmRelatorio, CancelarNaoEscreveNemPergunta)
{
    relatorioPagar();
    amb.interacao.responderArquivo(QString());
    janela->cmdtxt->click();
    amb.interacao.responderArquivo(QString());
    janela->cmdhtml->click();
    EXPECT_EQ(amb.interacao.vistas().size(), 2);  // the two dialogs, nothing else
    EXPECT_TRUE(QDir(amb.pasta()).entryList({u"*.txt"_s, u"*.html"_s}, QDir::Files).isEmpty());
}

// No answer to the question is queued, because the save must stop at the error: two dialogs in
// total, the second being the message.
TEST_F(FrmRelatorio, ArquivoQueNaoPodeSerCriadoMostraOErroENuncaOSucesso)
{
    relatorioPagar();
    const QString caminho = amb.arquivo(u"pasta-inexistente/relatorio.txt"_s);
    amb.interacao.responderArquivo(caminho);
    janela->cmdtxt->click();
    ASSERT_EQ(amb.interacao.vistas().size(), 2);
    EXPECT_EQ(amb.interacao.vistas()[1].titulo, u"Erro"_s);
    EXPECT_TRUE(amb.interacao.vistas()[1].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_TRUE(amb.shell.abertos.isEmpty());
    EXPECT_TRUE(janela->barraprogresso->isHidden());
}

TEST_F(FrmRelatorio, DiscoCheioNoMeioMostraOErroENaoDeixaArquivo)
{
    relatorioPagar();
    ListaView *l = janela->listaAtiva();
    // Well over 64 KiB of output: 3000 rows of more than 60 characters come to at least 180000
    // bytes, so the limit is met while rows are still being written.
    for (int i = 0; i < 3000; ++i)
        l->adicionarLinha({u"17/12/2026"_s, u"Parcela %1"_s.arg(i), u""_s, u"Imobiliária Sol & Mar"_s, u"20/12/2026"_s,
                           u"R$ 1.500,00"_s, u"Pendente"_s, u"Caixa"_s, u""_s});
    for (const char *botao : {"cmdtxt", "cmdhtml"}) {
        SCOPED_TRACE(botao);
        // Forgets the dialogs of the previous format, so the counts and indexes below start again
        // from zero.
        amb.interacao.limpar();
        const QString caminho = amb.arquivo(u"grande"_s);
        amb.interacao.responderArquivo(caminho);
        {
            // The limit lasts for this block. It is lifted before the checks, which can then use
            // the disk normally.
            teste::DiscoCheio cheio(64 * 1024);
            teste::achar<QPushButton>(*janela, botao)->click();
        }
        ASSERT_EQ(amb.interacao.vistas().size(), 2);  // the save dialog and the error, never the question
        EXPECT_EQ(amb.interacao.vistas()[1].titulo, u"Erro"_s);
        EXPECT_TRUE(amb.interacao.vistas()[1].texto.startsWith(u"Ocorreu o seguinte erro: não foi possível gravar o arquivo "_s))
            << amb.interacao.vistas()[1].texto.toStdString();
        EXPECT_FALSE(QFile::exists(caminho));
        // The wildcard also catches a partial or temporary file left beside the target under a
        // longer name.
        EXPECT_TRUE(QDir(amb.pasta()).entryList({u"grande*"_s}, QDir::Files).isEmpty());
        EXPECT_TRUE(amb.shell.abertos.isEmpty());
        EXPECT_TRUE(amb.interacao.semRespostasPendentes());
    }
}

// A short report stays in a buffer until the file is closed: a full disk then fails only the
// last flush, which must not be taken for a saved file.
TEST_F(FrmRelatorio, DiscoCheioNaDescargaFinalMostraOErroEGuardaOArquivoAnterior)
{
    relatorioPagar();
    for (const char *botao : {"cmdtxt", "cmdhtml"}) {
        SCOPED_TRACE(botao);
        amb.interacao.limpar();
        const QString caminho = amb.arquivo(u"curto"_s);
        {
            // The block closes the file, so the old contents are on disk before the save starts.
            QFile anterior(caminho);
            ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
            anterior.write("anterior\r\n");
        }
        amb.interacao.responderArquivo(caminho);
        {
            // Sixteen bytes is less than even the heading needs, so a save that is reported as
            // good would be plainly false.
            teste::DiscoCheio cheio(16);
            teste::achar<QPushButton>(*janela, botao)->click();
        }
        ASSERT_EQ(amb.interacao.vistas().size(), 2);  // the save dialog and the error, never the question
        EXPECT_EQ(amb.interacao.vistas()[1].titulo, u"Erro"_s);
        EXPECT_TRUE(amb.interacao.vistas()[1].texto.startsWith(u"Ocorreu o seguinte erro: não foi possível gravar o arquivo "_s))
            << amb.interacao.vistas()[1].texto.toStdString();
        // The earlier file must survive a failed save unchanged, which rules out truncating it
        // before the new contents are complete.
        EXPECT_EQ(teste::lerArquivo(caminho), QByteArray("anterior\r\n"));
        EXPECT_EQ(QDir(amb.pasta()).entryList({u"curto*"_s}, QDir::Files), QStringList{u"curto"_s});
        EXPECT_TRUE(amb.shell.abertos.isEmpty());
        EXPECT_TRUE(amb.interacao.semRespostasPendentes());
    }
}

// The window is reused for another kind of report. Starting the new list must hide and empty the
// previous one, or its rows would turn up in the next file.
TEST_F(FrmRelatorio, SegundoRelatorioMostraSoAsSuasLinhas)
{
    relatorioPagar();
    // A client register report in the same open window.
    janela->setWindowTitle(u"Relatório de clientes"_s);
    janela->lbltipo->setText(u"CLIENTES"_s);
    ListaView *l = janela->iniciarLista(frmrelatorio::Lista::Clientes);
    l->adicionarLinha({u"1"_s, u"Maria"_s});
    EXPECT_TRUE(janela->lstpagar->isHidden());
    EXPECT_EQ(janela->lstpagar->numLinhas(), 0);
    EXPECT_EQ(janela->listaAtiva(), janela->lstclientes);

    const QString texto = deCp1252(salvar("cmdtxt", u"clientes.txt"_s));
    EXPECT_TRUE(texto.contains(u"Nome do cliente"_s));
    EXPECT_TRUE(texto.contains(u"Maria"_s));
    EXPECT_FALSE(texto.contains(u"Aluguel"_s));

    // Filling the same kind again starts from an empty list.
    janela->iniciarLista(frmrelatorio::Lista::Clientes)->adicionarLinha({u"2"_s, u"João"_s});
    // Two rows here would mean that Maria from the first filling was kept.
    EXPECT_EQ(janela->lstclientes->numLinhas(), 1);
}

TEST_F(FrmRelatorio, RelatorioSemLinhasTemAMolduraSemTabela)
{
    janela->setWindowTitle(u"Relatório"_s);
    janela->lbltipo->setText(u"CONTAS A RECEBER"_s);
    janela->iniciarLista(frmrelatorio::Lista::Receber);
    const QStringList linhas = deCp1252(salvar("cmdtxt", u"vazio.txt"_s)).split(u"\r\n"_s);
    // Splitting 15 lines that each end in CR LF gives 16 pieces, the last one empty. The fixed
    // count lets the indexes below point at known places in the frame.
    ASSERT_EQ(linhas.size(), 16);  // 15 lines and the end of the last
    EXPECT_EQ(linhas[4], u"Finvora organizando a sua vida financeira!"_s);
    EXPECT_EQ(linhas[5], QString());
    EXPECT_EQ(linhas[6], QString());  // the table would stand between these two
    EXPECT_EQ(linhas[7], janela->lblgeral->text());

    const QString html = deCp1252(salvar("cmdhtml", u"vazio.html"_s));
    EXPECT_FALSE(html.contains(u"<table"_s));
    EXPECT_TRUE(html.contains(u"<br><b>Estatísticas</b><hr>"_s));
}

TEST_F(FrmRelatorio, AjusteEDisposicao)
{
    relatorioPagar();
    // Widths are in twips, 1440 to the inch. Column 3 counts from zero and holds the longest
    // supplier name.
    EXPECT_GT(janela->lstpagar->larguraColunaTwips(3), 1440);  // "Imobiliária Sol & Mar" fits
    janela->resize(900, 700);
    // The receivables list is not the active one but must be resized too, so it fits when a later
    // report uses it.
    EXPECT_EQ(janela->lstreceber->size(), janela->lstpagar->size());
    // The totals label and the progress bar share one row, so both must move together when the
    // height changes.
    EXPECT_EQ(janela->lblgeral->y(), janela->barraprogresso->y());
    const QSize antes = janela->lstpagar->size();
    // A size this small would leave no room for the lists, so the layout must skip them and not
    // compute a useless size.
    janela->resize(20, 20);  // too small: the lists keep their size
    EXPECT_EQ(janela->lstpagar->size(), antes);
}

} // namespace
