/*
 * Checks the financial history of one party, for clients and suppliers alike: which ledger entries
 * are listed, how they are totalled, and what the text, HTML and printed outputs contain. The
 * first fixture runs every test once per side, filling that side's tables and driving the window
 * through its name box and buttons. Choosing a name only selects a party; a verify or filter click
 * runs the query, and the outputs use the result of the last one. The second fixture exports a
 * single fixed entry and compares the bytes with reference files.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "foundation/opcoes.h"
#include "mundopartes.h"
#include "parties/frmfinparte.h"
#include "platform/listaview.h"
#include "support/golden.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

struct Historico : ::testing::TestWithParam<Lado>
{
    teste::MundoPartes m;
    Contexto &ctx = m.amb.ctx;
    teste::InteracaoRoteirizada &msg = m.amb.interacao;
    // Members are initialised in the order declared, so lado has to stay above clientes, which is
    // computed from it, just as m has to stay above the references taken from it.
    Lado lado = GetParam();
    bool clientes = lado == Lado::Receber;

    // Writes a ledger row straight into the table of one side, with data as both entry date and
    // due date. While mesmoLado is true the row goes to the side under test and l is not read.
    void entrada(const QString &parte, const QString &data, const QString &valor, const QString &estatus,
                 Lado l = Lado::Receber, bool mesmoLado = true)
    {
        const Lado alvo = mesmoLado ? lado : l;
        const PerfilLado &p = perfil(alvo);
        m.propria->Execute(u"INSERT INTO "_s + p.tabelaTexto() + u" (data, descricao, documento, "_s
                               + p.colunaParteTexto()
                               + u", vencimento, moeda, valor, pago, estatus, origem, informacoes) VALUES "
                                 u"(?, 'Vendas', 'D1', ?, ?, 'R$', ?, '0,00', ?, 'Caixa', 'obs')"_s,
                           {data, parte, data, valor, estatus});
    }
    // Ana's four entries are inserted out of date order, one under "ANA" and one with status
    // "pendente" in lower case, so the listing has to sort by date and ignore case when it
    // matches. Bia's entry must never appear among Ana's.
    void livro()
    {
        m.parte(lado, u"Ana"_s, {u"cpf=123"_s, u"tel2=3333-4444"_s, u"tipo=f"_s, u"nascimento=1980/12/25"_s});
        m.parte(lado, u"Bia"_s);
        entrada(u"Ana"_s, u"2024/03/01"_s, u"5,00"_s, u"pendente"_s);
        entrada(u"Ana"_s, u"2024/01/10"_s, u"100,00"_s, u"Pendente"_s);
        entrada(u"ANA"_s, u"2024/02/01"_s, u"10,00"_s, u"Pago"_s);
        entrada(u"Ana"_s, u"2024/01/05"_s, u"50,50"_s, u"Concluído"_s);
        entrada(u"Bia"_s, u"2024/01/07"_s, u"7,00"_s, u"Pendente"_s);
    }
    HistoricoParte *abrir()
    {
        // The window is opened through the service name, as the rest of the program can do, and
        // then found by its concrete type. Both types share the base HistoricoParte, so the tests
        // handle either side through one pointer.
        ctx.servicos.executar(clientes ? u"frmfincli"_s : u"frmfinforn"_s);
        HistoricoParte *h = clientes ? static_cast<HistoricoParte *>(ctx.achar<frmfincli>())
                                     : static_cast<HistoricoParte *>(ctx.achar<frmfinforn>());
        // A fatal assertion would not compile in a function that returns a value, so this one only
        // records the failure.
        EXPECT_NE(h, nullptr);
        return h;
    }
    // Picks the entry number qual, from 0, among those with the same name; the counter advances
    // only on a matching name. Qt does not emit activated for setCurrentIndex, so it is emitted by
    // hand to run the window's reaction to a user's choice.
    void escolher(HistoricoParte *h, const QString &nome, int qual = 0)
    {
        int i = -1;
        for (int k = 0, achados = 0; k < h->cbonome->count(); ++k)
            if (h->cbonome->itemText(k) == nome && achados++ == qual)
                i = k;
        ASSERT_GE(i, 0);
        h->cbonome->setCurrentIndex(i);
        emit h->cbonome->activated(i);
    }
    QStringList datas(HistoricoParte *h)
    {
        QStringList r;
        for (int i = 0; i < h->lista()->numLinhas(); ++i)
            r << h->lista()->texto(i, 0);
        return r;
    }
    // Builds the summary line expected under the list. Only the words for income or expense and
    // for received or paid differ by side; the amounts are passed in already formatted.
    QString totais(const char *geral, const char *quitado, const char *pendente, int n)
    {
        return QString::number(n) + (clientes ? u" cadastrados  -  Total de lucros: R$ "_s
                                              : u" cadastrados  -  Total de despesas: R$ "_s)
               + QString::fromUtf8(geral) + (clientes ? u"  -  Total recebido: R$ "_s : u"  -  Total pago: R$ "_s)
               + QString::fromUtf8(quitado) + u"  -  Total pendente: R$ "_s + QString::fromUtf8(pendente);
    }
};

TEST_P(Historico, TodosPendentesEConcluidos)
{
    livro();
    HistoricoParte *h = abrir();
    EXPECT_EQ(h->windowTitle(), clientes ? u"Financeiro do cliente"_s : u"Financeiro com o fornecedor"_s);
    EXPECT_EQ(h->lista()->objectName(), clientes ? u"lstreceber"_s : u"lstpagar"_s);
    // The boxes list registered parties, not ledger entries: two names, although there are five
    // entries.
    EXPECT_EQ(h->cbonome->count(), 2);
    EXPECT_EQ(h->cboid->count(), 2);
    EXPECT_EQ(h->cbonome->currentText(), QString());
    escolher(h, u"Ana"_s);
    EXPECT_EQ(h->lista()->numLinhas(), 0);  // a name alone does not list
    h->cmdverificar->click();
    EXPECT_EQ(datas(h), (QStringList{u"05/01/2024"_s, u"10/01/2024"_s, u"01/02/2024"_s, u"01/03/2024"_s}));
    EXPECT_EQ(h->lista()->texto(0, 1), u"D1 "_s);
    EXPECT_EQ(h->lista()->texto(0, 3), u"Caixa "_s);
    EXPECT_EQ(h->lista()->texto(0, 4), u"R$ 50,50"_s);
    EXPECT_EQ(h->lista()->texto(0, 5), u"Concluído"_s);
    EXPECT_EQ(h->lista()->texto(0, 6), u"obs "_s);
    // The total is 50,50 + 100,00 + 10,00 + 5,00 = 165,50. Only the exact spelling "Pendente" adds
    // to the pending sum, so the lower case row of 5,00 is counted as settled: 50,50 + 10,00 +
    // 5,00 = 65,50.
    EXPECT_EQ(h->totais()->text(), totais("165,50", "65,50", "100,00", 4));

    // A filter click lists at once, without the verify button. The filter ignores case and so
    // finds both pending rows, but the sums do not, which again puts 5,00 under settled.
    h->optpendente->click();
    EXPECT_EQ(datas(h), (QStringList{u"10/01/2024"_s, u"01/03/2024"_s}));
    EXPECT_EQ(h->totais()->text(), totais("105,00", "5,00", "100,00", 2));
    h->optconcluido->click();
    // The entry with status "Pago" is not listed here: this filter takes "Concluído" only.
    EXPECT_EQ(datas(h), QStringList{u"05/01/2024"_s});
    EXPECT_EQ(h->totais()->text(), totais("50,50", "50,50", "0,00", 1));
    EXPECT_TRUE(msg.vistas().isEmpty());
}

TEST_P(Historico, SemNomeENomesComApostrofo)
{
    // The apostrophe would end a quoted SQL text early, so finding this party's entry shows that
    // the name reaches the query intact.
    m.parte(lado, u"D'Ávila"_s);
    entrada(u"D'Ávila"_s, u"2024/01/01"_s, u"1,00"_s, u"Pendente"_s);
    HistoricoParte *h = abrir();
    // With no party chosen, a filter click shows one error and leaves the list empty.
    h->optpendente->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, clientes ? u"Nenhum cliente foi selecionado!"_s
                                              : u"Nenhum fornecedor foi selecionado!"_s);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Erro"_s);
    EXPECT_EQ(h->lista()->numLinhas(), 0);
    escolher(h, u"D'Ávila"_s);
    h->cmdverificar->click();
    EXPECT_EQ(h->lista()->numLinhas(), 1);
    // A name typed into the box is refused: names come from the list only.
    h->cbonome->setFocus();
    QTest::keyClicks(h->cbonome, u"x"_s);
    EXPECT_EQ(h->cbonome->currentText(), u"D'Ávila"_s);
}

TEST_P(Historico, MesmoNomeUmHistoricoCadaUmComSuaFoto)
{
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::green);
    const QString foto = m.amb.arquivo(u"ana.bmp"_s);
    ASSERT_TRUE(img.save(foto, "BMP"));
    m.parte(lado, u"Ana"_s, {u"local="_s + foto});
    m.parte(lado, u"Ana"_s, {u"local=/nao/existe.bmp"_s});
    entrada(u"Ana"_s, u"2024/01/01"_s, u"1,00"_s, u"Pendente"_s);
    entrada(u"Ana"_s, u"2024/01/02"_s, u"2,00"_s, u"Pendente"_s);
    HistoricoParte *h = abrir();
    // The second Ana has a path to a missing file, so no photo is shown and no failure is raised.
    // Going back to the first shows that the photo follows the chosen record and not just the
    // name.
    escolher(h, u"Ana"_s, 1);
    EXPECT_FALSE(h->temFoto());
    escolher(h, u"Ana"_s, 0);
    EXPECT_TRUE(h->temFoto());
    h->cmdverificar->click();
    // Ledger entries refer to a party by name, so two parties with the same name share one history
    // and both rows are listed.
    EXPECT_EQ(h->lista()->numLinhas(), 2);
}

TEST_P(Historico, UmaConsultaFalhaMostraOErro)
{
    livro();
    HistoricoParte *h = abrir();
    escolher(h, u"Ana"_s);
    // The table is dropped only after the window has loaded and a name is chosen, so the failure
    // comes from the history query itself. It must be reported in a single message.
    m.propria->Execute(u"DROP TABLE "_s + perfil(lado).tabelaTexto());
    h->cmdverificar->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
}

TEST_P(Historico, SaidasDaUltimaVerificacao)
{
    livro();
    HistoricoParte *h = abrir();
    escolher(h, u"Ana"_s);
    h->cmdverificar->click();
    escolher(h, u"Bia"_s);  // chosen, not verified

    const QString txt = m.amb.arquivo(u"h.txt"_s);
    // The replies are queued before the click, in the order they will be asked for: first the file
    // name, then No to the question that follows.
    msg.responderArquivo(txt);
    msg.responder(Resposta::Nao);
    h->cmdtxt->click();
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    // The heading names Ana although Bia is now selected, since the export keeps to the party that
    // was verified.
    EXPECT_TRUE(texto.contains(clientes ? u"\r\nCliente: Ana\r\n"_s : u"\r\nFornecedor: Ana\r\n"_s));
    EXPECT_EQ(msg.vistas()[0].titulo, clientes ? u"Salvar financeiro de cliente em txt"_s
                                               : u"Salvar financeiro de fornecedor em txt"_s);

    h->cmdImprimir->click();
    ASSERT_EQ(ctx.impressao.documentos().size(), 1);
    QStringList impressos;
    for (const OperacaoImpressa &o : ctx.impressao.documentos()[0])
        impressos << o.texto;
    // The printout carries the party's own data next to the table: birth date turned to day first,
    // type f written out as "Pessoa Física", and the line telling which filter is in force.
    for (const QString &t : QStringList{clientes ? u"HISTÓRICO FINANCEIRO DE CLIENTE"_s : u"HISTÓRICO FINANCEIRO DE FORNECEDOR"_s,
                             u"Ana"_s, u"123"_s, u"3333-4444"_s, u"25/12/1980"_s, u"Pessoa Física"_s, u"Valor"_s,
                             u"Estatus"_s, u"Informações"_s, u" Estatus: Exibindo todos os dados"_s,
                             QString(perfilParte(lado).nomeDo() + u":"_s), totais("165,50", "65,50", "100,00", 4)})
        EXPECT_TRUE(impressos.contains(t)) << t.toStdString();
    EXPECT_FALSE(impressos.contains(u"Bia"_s));
}

TEST_P(Historico, FiltroImpressoPorOpcaoENadaParaListaVazia)
{
    livro();
    HistoricoParte *h = abrir();
    // Nothing has been listed yet, so printing produces no document at all.
    h->cmdImprimir->click();
    EXPECT_TRUE(ctx.impressao.documentos().isEmpty());
    escolher(h, u"Ana"_s);
    const std::pair<QRadioButton *, QString> casos[] = {
        {h->optpendente, u" Estatus: Exibindo apenas dados pendentes"_s},
        {h->optconcluido, u" Estatus: Exibindo apenas dados concluídos"_s}};
    for (const auto &[opcao, texto] : casos) {
        opcao->click();
        h->cmdImprimir->click();
        QStringList impressos;
        // Each print adds a document to the recorder, so the last one belongs to the option just
        // clicked.
        for (const OperacaoImpressa &o : ctx.impressao.documentos().constLast())
            impressos << o.texto;
        EXPECT_TRUE(impressos.contains(texto)) << texto.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Lados, Historico, ::testing::Values(Lado::Receber, Lado::Pagar), teste::nomeLado);

// The frames of the history files, against reference files: the client's TXT and the supplier's
// HTML, with the maker's site empty (as shipped) and set.
struct MolduraHistorico : ::testing::Test
{
    teste::MundoPartes m;
    Contexto &ctx = m.amb.ctx;

    // Creates one party with one entry, exports its history to a file and returns the bytes. All
    // data is fixed, dates included, so the result can be compared with a reference file. The
    // markup in the name and the ampersand in the description make the HTML export show its
    // escaping.
    QByteArray exportar(Lado lado, bool html, const QString &nome)
    {
        m.parte(lado, u"Ana <b>"_s);
        const PerfilLado &p = perfil(lado);
        m.propria->Execute(u"INSERT INTO "_s + p.tabelaTexto() + u" (data, descricao, documento, "_s
                               + p.colunaParteTexto()
                               + u", vencimento, moeda, valor, pago, estatus, origem, informacoes) VALUES "
                                 u"('2024/01/05', 'Vendas & cia', 'D1', 'Ana <b>', '2024/01/05', 'R$', '50,50', "
                                 u"'0,00', 'Concluído', 'Caixa', 'obs')"_s);
        HistoricoParte *h = lado == Lado::Receber ? static_cast<HistoricoParte *>(ctx.mostrar<frmfincli>())
                                                  : static_cast<HistoricoParte *>(ctx.mostrar<frmfinforn>());
        // The window is shown directly here, not through its service, so its names are loaded by
        // an explicit call before index 0 can be chosen.
        h->carregar();
        h->cbonome->setCurrentIndex(0);
        emit h->cbonome->activated(0);
        h->cmdverificar->click();
        const QString arquivo = m.amb.arquivo(nome);
        m.amb.interacao.responderArquivo(arquivo);
        m.amb.interacao.responder(Resposta::Nao);
        (html ? h->cmdhtml : h->cmdtxt)->click();
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST_F(MolduraHistorico, TxtDoClienteSemSite)
{
    const QByteArray b = exportar(Lado::Receber, false, u"h.txt"_s);
    teste::compararGolden(b, u"historico_cliente.txt"_s, __FILE__);
    // 12 lines around the table (3 lines: header, rule, one row).
    EXPECT_EQ(b.count("\r\n"), 12 + 3);
}

TEST_F(MolduraHistorico, TxtDoClienteComSite)
{
    // The site is stored before the export, which reads it while writing the frame; set later, it
    // would not reach the file.
    opcoes::Site.gravar(ctx.config, u"https://finvora.exemplo"_s);
    const QByteArray b = exportar(Lado::Receber, false, u"h.txt"_s);
    teste::compararGolden(b, u"historico_cliente_site.txt"_s, __FILE__);
    EXPECT_TRUE(b.endsWith("\r\nhttps://finvora.exemplo\r\n"));
}

TEST_F(MolduraHistorico, HtmlDoFornecedorSemSite)
{
    const QByteArray b = exportar(Lado::Pagar, true, u"h.html"_s);
    teste::compararGolden(b, u"historico_fornecedor.html"_s, __FILE__);
    // 17 frame lines, the character set line and the closing line; the table takes 21 lines.
    EXPECT_EQ(b.count("\r\n"), 17 + 2 + 21);
    // The name's angle brackets arrive as entities, so a browser shows them as text and does not
    // start bold type.
    EXPECT_TRUE(b.contains("\r\nfornecedor: Ana &lt;b&gt;\r\n"));
    EXPECT_FALSE(b.contains("<a href"));
    EXPECT_TRUE(b.startsWith("<html>\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n"));
    EXPECT_TRUE(b.endsWith("</body></html>\r\n"));
}

TEST_F(MolduraHistorico, HtmlDoFornecedorComSite)
{
    opcoes::Site.gravar(ctx.config, u"https://finvora.exemplo"_s);
    const QByteArray b = exportar(Lado::Pagar, true, u"h.html"_s);
    teste::compararGolden(b, u"historico_fornecedor_site.html"_s, __FILE__);
    EXPECT_TRUE(b.contains("<p><a href='https://finvora.exemplo'>https://finvora.exemplo</a></p><br>\r\n"));
}

} // namespace
