/*
 * Checks the report window, which uses one list for the day, month and general reports, and the
 * text, HTML and printed output that it shares with the appointment list window. A report is
 * started by its command name, and running another refills the window already open. Exports are
 * read back as raw bytes because line ends and the single-byte character set are part of what is
 * tested. Prints are taken from the recorder or, for the filtered list, also from a PDF.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include "foundation/opcoes.h"
#include "mundoagenda.h"
#include "support/golden.h"
#include "support/pdf.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

// m owns what ctx and msg refer to and is declared first for that reason.
struct RelatorioCompromisso : ::testing::Test
{
    teste::MundoAgenda m;
    Contexto &ctx = m.ctx;
    teste::InteracaoRoteirizada &msg = m.msg;

    frmretcompromisso *relatorio(const char *comando)
    {
        // Gives the same pointer as long as the window stays open, and a null one if no report
        // window is found.
        ctx.servicos.executar(QString::fromLatin1(comando));
        return ctx.achar<frmretcompromisso>();
    }
    QStringList impressos()
    {
        QStringList r;
        // constLast() must not be called on an empty list, so without a print the result is empty.
        if (!ctx.impressao.documentos().isEmpty())
            for (const OperacaoImpressa &o : ctx.impressao.documentos().constLast())
                r << o.texto;
        return r;
    }
    /// Saves a window's list through its export and returns the file's bytes.
    QByteArray exportar(JanelaLista *j, bool html, const QString &nome)
    {
        const QString arquivo = m.amb.arquivo(nome);
        // Both answers are queued before the export starts: the file name for the save dialog,
        // then no for the question asked in the same export.
        msg.responderArquivo(arquivo);
        msg.responder(Resposta::Nao);
        html ? j->HTML() : j->txt();
        return teste::lerArquivo(arquivo);
    }
};

TEST_F(RelatorioCompromisso, DoMesEmDezembro)
{
    // Only December 2026 counts: the same day in 2025, the last day of November and 12 January,
    // whose day is 12, stay out.
    for (const QString &d : {u"2026/12/05"_s, u"2025/12/05"_s, u"2026/11/30"_s, u"2026/12/31"_s, u"2026/01/12"_s})
        m.compromisso(d, d);
    frmretcompromisso *j = relatorio("mnuretcompmes_Click");
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), u"Relatórios de compromissos"_s);
    QStringList linhas = teste::MundoAgenda::linhas(j->lstcompromisso);
    // The order of the rows is not under test here, so they are sorted as text, which begins with
    // the day.
    linhas.sort();
    // Counted from the 17th: 5 - 17 = -12 and 31 - 17 = 14 days.
    EXPECT_EQ(linhas, (QStringList{u"05/12/2026||2026/12/05||-12 dias"_s, u"31/12/2026||2026/12/31||14 dias"_s}));
    EXPECT_EQ(j->lbltopo->text(), u"Mostrando todos os compromissos do mês - dezembro"_s);
    EXPECT_EQ(j->lblbaixo->text(), u"Total de compromissos: 2"_s);
    EXPECT_EQ(j->lstcompromisso->larguraColunaTwips(2), 3441);
    EXPECT_TRUE(msg.vistas().isEmpty());
}

TEST_F(RelatorioCompromisso, DoDiaEGeralSubstituem)
{
    m.compromisso(u"2026/12/17"_s, u"Hoje"_s, u"8h"_s, u"Casa"_s);
    m.compromisso(u"2026/12/18"_s, u"Amanhã"_s);
    m.compromisso(u"2026/12/10"_s, u"Passado"_s);
    frmretcompromisso *j = relatorio("mnuretcompdia_Click");
    EXPECT_EQ(teste::MundoAgenda::linhas(j->lstcompromisso), QStringList{u"17/12/2026|8h|Hoje|Casa|0 dias"_s});
    EXPECT_EQ(j->lbltopo->text(), u"Mostrando todos os compromissos de hoje - quinta-feira, 17 de dezembro de 2026"_s);
    EXPECT_EQ(j->lblbaixo->text(), u"Total de compromissos: 1"_s);

    EXPECT_EQ(relatorio("mnuretcompgeral_Click"), j);  // the same window, refilled
    EXPECT_EQ(j->lstcompromisso->numLinhas(), 3);
    EXPECT_EQ(j->lbltopo->text(), u"Mostrando todos os compromissos "_s);
    EXPECT_EQ(j->lblbaixo->text(), u"Total de compromissos: 3"_s);

    m.executar(u"DELETE FROM compromisso"_s);
    relatorio("mnuretcompdia_Click");
    EXPECT_EQ(j->lstcompromisso->numLinhas(), 0);
    // An empty result still writes its total, 0, unlike the failed read below, which leaves the
    // label blank.
    EXPECT_EQ(j->lblbaixo->text(), u"Total de compromissos: 0"_s);
    EXPECT_TRUE(msg.vistas().isEmpty());

    // A table that cannot be read: the error, and no total that would claim zero.
    m.executar(u"DROP TABLE compromisso"_s);
    relatorio("mnuretcompgeral_Click");
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
    EXPECT_EQ(j->lblbaixo->text(), QString());
    EXPECT_EQ(j->lbltopo->text(), u"Mostrando todos os compromissos "_s);
}

TEST_F(RelatorioCompromisso, SoOsQuatroBotoesDaBarra)
{
    m.compromisso(u"2026/12/17"_s, u"Hoje"_s);
    frmretcompromisso *j = relatorio("mnuretcompgeral_Click");
    QStringList botoes;
    for (QAction *a : j->tbrbarra->actions())
        botoes << a->objectName() + u" "_s + a->text() + u" | "_s + a->toolTip();
    EXPECT_EQ(botoes, (QStringList{u"imprimir Imprimir lista | Imprimir a lista de compromisso"_s,
                                   u"html Salvar em HTML | Salva a lista de compromisso em html"_s,
                                   u"txt Salvar em TXT | Salva a lista de compromisso em txt"_s,
                                   u"fechar Fechar | Fechar a lista de compromisso"_s}));
    EXPECT_TRUE(j->mnupopup->actions().isEmpty());
    // With a row selected, a key or click that did edit or remove would have something to work on
    // and would show up below.
    j->lstcompromisso->selecionarLinha(0);
    for (Qt::Key t : {Qt::Key_A, Qt::Key_E, Qt::Key_R, Qt::Key_I, Qt::Key_S, Qt::Key_T})
        QTest::keyClick(j->lstcompromisso, t, Qt::AltModifier);
    const QPoint p = j->lstcompromisso->visualRect(j->lstcompromisso->model()->index(0, 1)).center();
    QTest::mouseDClick(j->lstcompromisso->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseClick(j->lstcompromisso->viewport(), Qt::RightButton, {}, p);
    QTest::mouseClick(j->lstcompromisso->viewport(), Qt::MiddleButton, {}, p);
    EXPECT_FALSE(j->mnupopup->isVisible());
    EXPECT_EQ(m.dialogo(), nullptr);
    EXPECT_TRUE(msg.vistas().isEmpty());
    EXPECT_TRUE(ctx.impressao.documentos().isEmpty());
    EXPECT_EQ(m.gravados().size(), 1);

    EXPECT_TRUE(j->executarChave(u"imprimir"_s));
    EXPECT_EQ(ctx.impressao.documentos().size(), 1);
    EXPECT_TRUE(impressos().contains(u"RELATÓRIOS DE COMPROMISSOS"_s));
    EXPECT_TRUE(j->executarChave(u"fechar"_s));
    // Closing is complete once events are processed; before that the window might still be found.
    teste::processar();
    EXPECT_EQ(ctx.achar<frmretcompromisso>(), nullptr);
}

TEST_F(RelatorioCompromisso, ArquivosDoDia)
{
    m.compromisso(u"2026/12/17"_s, u"Reunião"_s, u"14h30"_s, u"Escritório"_s);
    // Markup characters in the title must come out escaped in HTML.
    m.compromisso(u"2026/12/17"_s, u"<b>&"_s, u"16h"_s, u"Sala 'A'"_s);
    frmretcompromisso *j = relatorio("mnuretcompdia_Click");
    const QByteArray t = exportar(j, false, u"dia.txt"_s);
    const QByteArray h = exportar(j, true, u"dia.html"_s);
    teste::compararGolden(t, u"compromissos_dia.txt"_s, __FILE__);
    teste::compararGolden(h, u"compromissos_dia.html"_s, __FILE__);
    // Splitting at the line feed leaves the carriage return at the end of the pieces, which shows
    // that lines end in CR LF.
    const QList<QByteArray> linhas = t.split('\n');
    ASSERT_GT(linhas.size(), 5);
    EXPECT_EQ(linhas[0], "LISTA DE COMPROMISSO\r");
    EXPECT_EQ(linhas[1], "\r");
    EXPECT_TRUE(linhas[2].startsWith("Mostrando todos os compromissos de hoje - "));
    EXPECT_EQ(linhas[3], "\r");
    EXPECT_TRUE(linhas[4].startsWith("Data"));
    // 10 lines around the text table of a header, a rule and two rows; 16 of the page, with the
    // character set and the closing tags, around its table of 4 + 5 header and 2 * (2 + 5) cell lines.
    EXPECT_EQ(t.count("\r\n"), 10 + 4);
    // 42 in all: the 18 that an empty list also produces plus 24 for the table.
    EXPECT_EQ(h.count("\r\n"), 16 + 2 + 4 + 5 + 14 + 1);
    EXPECT_TRUE(h.contains("&lt;b&gt;&amp;"));
    EXPECT_FALSE(h.contains("<b>&"));
    EXPECT_TRUE(h.contains("<title>LISTA DE COMPROMISSO</title>"));
    EXPECT_FALSE(h.contains("organizando"));
    EXPECT_FALSE(t.contains("organizando"));
}

TEST_F(RelatorioCompromisso, NomeDoRelatorioNasDuasJanelas)
{
    m.compromisso(u"2026/12/17"_s, u"Hoje"_s);
    frmretcompromisso *r = relatorio("mnuretcompgeral_Click");
    frmcompromisso *l = m.lista();
    // The type is spelled out because r and l point to different classes, and a plain braced list
    // of them would not compile.
    for (JanelaLista *j : std::initializer_list<JanelaLista *>{r, l}) {
        // Back to the default name, since the turn before leaves the other one in the settings.
        opcoes::Nome.gravar(ctx.config, QString::fromUtf16(opcoes::Nome.padrao));
        EXPECT_TRUE(exportar(j, true, u"a.html"_s).contains("<b>Finvora</b><br>"));
        opcoes::Nome.gravar(ctx.config, u"Oficina <Zé> & Cia"_s);
        const QByteArray h = exportar(j, true, u"b.html"_s);
        // The byte E9 alone is é in Latin-1; UTF-8 would need two bytes. The name is escaped in
        // HTML and plain in text.
        EXPECT_TRUE(h.contains("<b>Oficina &lt;Z\xe9&gt; &amp; Cia</b><br>")) << h.toStdString();
        EXPECT_TRUE(exportar(j, false, u"b.txt"_s).contains("Oficina <Z\xe9> & Cia\r\n"));
    }
}

TEST_F(RelatorioCompromisso, ListaVaziaArquivoSemTabelaEImpressaoAvisa)
{
    frmcompromisso *l = m.lista();
    const QByteArray t = exportar(l, false, u"vazia.txt"_s);
    // The ten lines around the table remain; the table and its headings are left out.
    EXPECT_EQ(t.count("\r\n"), 10);
    EXPECT_FALSE(t.contains("Data"));
    const QByteArray h = exportar(l, true, u"vazia.html"_s);
    EXPECT_FALSE(h.contains("<table"));
    EXPECT_EQ(h.count("\r\n"), 18);
    // The exports have recorded their own dialogs, so these are cleared for the count of one.
    msg.limpar();
    l->Imprimir();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, u"Não há registros a imprimir"_s);
}

TEST_F(RelatorioCompromisso, ImpressaoFiltradaEmPdfComAsCincoColunas)
{
    m.compromisso(u"2026/03/05"_s, u"Revisão do carro"_s, u"8h"_s, u"Oficina"_s);
    m.compromisso(u"2026/04/05"_s, u"Fora do filtro"_s);
    frmcompromisso *l = m.lista();
    // A copy taken before printing, to show that the list's font is the same afterwards.
    QFont f = l->lstcompromisso->font();
    l->cbodata1->setData(QDate(2026, 3, 1));
    l->cbodata2->setData(QDate(2026, 3, 31));
    l->cmdfiltrar->click();
    const QString pdf = m.amb.arquivo(u"lista.pdf"_s);
    ctx.impressao = DestinoImpressao::pdf(pdf);
    l->Imprimir();
    EXPECT_EQ(l->lstcompromisso->font(), f);
    const QString texto = teste::textoDoPdf(pdf);
    // 5 March is 287 days before 17 December. The filter header is printed after Filtrado por, so
    // the paper tells which rows it holds.
    for (const QString &s : {u"LISTA DE COMPROMISSOS"_s,
                             u"Filtrado por: Filtrando dados entre as datas de 01/03/2026 e 31/03/2026 - 30 dias"_s,
                             u"Data"_s, u"Hora"_s, u"Título do compromisso"_s, u"Local do compromisso"_s, u"Estatus"_s,
                             u"Revisão do carro"_s, u"Oficina"_s, u"-287 dias"_s, u"Total de compromissos: 1"_s,
                             u"Finvora"_s})
        EXPECT_TRUE(texto.contains(s)) << s.toStdString() << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(u"Fora do filtro"_s));

    // Printed in the list's own font, not in a smaller one.
    ctx.impressao = DestinoImpressao::gravador();
    l->Imprimir();
    // Without this flag the size check would pass when the text is not printed at all.
    bool achou = false;
    for (const OperacaoImpressa &o : ctx.impressao.documentos().constLast())
        if (o.texto == u"Revisão do carro"_s) {
            achou = true;
            // 12 points is the size the list uses on screen.
            EXPECT_EQ(o.tamanho, 12);
        }
    EXPECT_TRUE(achou);
}

} // namespace
