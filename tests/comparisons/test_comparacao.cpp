/*
 * Checks the windows that compare two years or two months of expenses or income, from the figures
 * on screen to the saved files and the printout. A test writes rows, opens a window through its
 * command, picks the periods in the combo boxes and clicks, then reads the text boxes and the
 * messages recorded by the scripted interaction. The second fixture runs both comparisons in its
 * set-up, so the export and print tests start from results already shown. Rows must exist before
 * the click that reads them, and scripted answers must be queued before the click that asks for
 * them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "mundocomparacao.h"
#include "foundation/opcoes.h"
#include "platform/bd.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"
#include "support/golden.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

// Adds sample rows and the opening of either window to the shared world. The test framework builds
// a new one for every test, so no rows carry over.
struct Comparacao : teste::MundoComparacao
{
    void despesa(const QString &data, const QVariant &estatus, const QString &valor, const QString &venc = {})
    {
        entrada(u"pagar"_s, data, estatus, valor, venc);
    }

    // 2009: three pending rows of 50,00 and two concluded rows of 80,50 in all;
    // 2010: one pending row of 40,00 and five concluded rows of 1.200,00 in all.
    void exemplo(const QString &tabela = u"pagar"_s)
    {
        for (int i = 0; i < 3; ++i)
            entrada(tabela, u"2009/0%1/10"_s.arg(i + 1), u"Pendente"_s, u"50,00"_s);
        entrada(tabela, u"2009/05/01"_s, u"Concluído"_s, u"80,00"_s);
        // Registered in 2009 but due in 2010, this row must count for 2009: 3 x 50,00 + 80,00 +
        // 0,50 = 230,50.
        entrada(tabela, u"2009/06/01"_s, u"Concluído"_s, u"0,50"_s, u"2010/01/01"_s);
        entrada(tabela, u"2010/02/01"_s, u"Pendente"_s, u"40,00"_s);
        // Five rows of 240,00 make 1.200,00; with the pending 40,00 the year comes to 1.240,00 in
        // six rows.
        for (int i = 0; i < 5; ++i)
            entrada(tabela, u"2010/0%1/11"_s.arg(i + 1), u"Concluído"_s, u"240,00"_s);
    }

    // The window type picks the command: frmcomparadesp runs the expense one, another type the
    // income one. The window is then looked up by type and may be one that was already open.
    template <class J> J *abrir()
    {
        ctx.servicos.executar(std::is_same_v<J, frmcomparadesp> ? u"compararpagar"_s : u"compararreceber"_s);
        return ctx.achar<J>();
    }
};

TEST_F(Comparacao, AnosDoExemplo)
{
    exemplo();
    auto *j = abrir<frmcomparadesp>();
    ASSERT_NE(j, nullptr);
    escolher(j->cboano1, u"2009"_s);
    escolher(j->cboano2, u"2010"_s);
    j->cmdok->click();
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();

    const QStringList r = linhas(j->txtresultado);
    // There are six pairs of a totals line and a difference line with an empty line between pairs:
    // 6 x 2 + 5 = 17. The size is asserted first because the indexes below reach 16.
    ASSERT_EQ(r.size(), 17);
    EXPECT_EQ(r[0], u"Total de despesas cadastradas: ano de 2009 (5) - ano de: 2010 (6)"_s);
    // A difference is the second period minus the first: 6 - 5 = 1 here, 1.240,00 - 230,50 =
    // 1.009,50 for all amounts and 40,00 - 150,00 = -110,00 for the pending ones.
    EXPECT_EQ(r[1], u"Diferença de 1 cadastros"_s);
    EXPECT_EQ(r[2], u""_s);
    EXPECT_EQ(r[3], u"Valor total de despesas: ano de 2009 (R$ 230,50) - ano de: 2010 (R$ 1.240,00)"_s);
    EXPECT_EQ(r[4], u"Diferença de R$ 1.009,50"_s);
    EXPECT_EQ(r[6], u"Total de despesas pendentes: ano de 2009 (3) - ano de: 2010 (1)"_s);
    EXPECT_EQ(r[7], u"Diferença de -2 cadastros"_s);
    EXPECT_EQ(r[10], u"Diferença de -R$ 110,00"_s);
    EXPECT_EQ(r[16], u"Diferença de R$ 1.119,50"_s);
    EXPECT_TRUE(j->txtresultado->toPlainText().contains(u"Total de despesas concluídas: ano de 2009 (2) - ano de: 2010 (5)"_s));

    EXPECT_EQ(j->txtano1->toPlainText().split(u'\n').first(), u"Total de despesas cadastradas: 5"_s);
    // This box holds the same summary with HTML breaks in place of newlines.
    EXPECT_EQ(j->txtano1o->toPlainText(),
              u"Total de despesas cadastradas: 5<br><br>Valor total de despesas: R$ 230,50<br><br>"
              u"Total de despesas pendentes: 3<br><br>Valor total de despesas pendentes: R$ 150,00<br><br>"
              u"Total de despesas concluídas: 2<br><br>Valor total de despesas concluídas: R$ 80,50"_s);
    EXPECT_TRUE(j->txtresultadoo->toPlainText().startsWith(
        u"Total de despesas cadastradas: ano de 2009 (5) - ano de: 2010 (6)<br>Diferença de 1 cadastros<br><br>"
        u"Valor total de despesas: ano de 2009"_s));
    EXPECT_EQ(j->lblano1->text(), u"Resumo do ano de: 2009"_s);
    EXPECT_EQ(j->lblresultado->text(), u"Comparação entre o ano de 2009 e o ano de 2010"_s);
    EXPECT_TRUE(j->cmdok->isEnabled());
    EXPECT_TRUE(j->cmdtxtano->isEnabled());
}

TEST_F(Comparacao, ReceitasSoMudamOSubstantivo)
{
    // These are the rows of the expense test in the other table, so the figures must come out the
    // same and only the noun may differ.
    exemplo(u"receber"_s);
    auto *j = abrir<frmcompararec>();
    ASSERT_NE(j, nullptr);
    // The income window opens on its second tab, so the year tab is brought forward first.
    j->XTab1->setCurrentIndex(0);
    escolher(j->cboano1, u"2009"_s);
    escolher(j->cboano2, u"2010"_s);
    j->cmdok->click();
    const QStringList r = linhas(j->txtresultado);
    EXPECT_EQ(r[0], u"Total de receitas cadastradas: ano de 2009 (5) - ano de: 2010 (6)"_s);
    EXPECT_EQ(r[10], u"Diferença de -R$ 110,00"_s);
    EXPECT_FALSE(j->txtano1->toPlainText().contains(u"despesas"_s));
}

TEST_F(Comparacao, RegraDoEstatusEValoresIlegiveis)
{
    // Only "pendente" in lower case is pending; everything else is concluded.
    const struct { QVariant estatus; const char16_t *valor; } casos[] = {
        {u"Pendente"_s, u"1,00"}, {u"PENDENTE"_s, u"2,00"}, {u"pendente "_s, u"4,00"}, {u""_s, u"8,00"},
        {QVariant(), u"16,00"}, {u"Concluído"_s, u"32,00"}, {u"Pendente"_s, u"abc"}};
    for (const auto &c : casos)
        despesa(u"2024/05/05"_s, c.estatus, QString::fromUtf16(c.valor));
    auto *j = abrir<frmcomparadesp>();
    escolher(j->cboano1, u"2024"_s);
    escolher(j->cboano2, u"2024"_s);
    j->cmdok->click();
    const QString t = j->txtano1->toPlainText();
    // The newline in the searched text ends the number, so a total of 70 could not pass for 7.
    EXPECT_TRUE(t.contains(u"Total de despesas cadastradas: 7\n"_s)) << t.toStdString();
    EXPECT_TRUE(t.contains(u"Total de despesas pendentes: 3\n"_s));
    EXPECT_TRUE(t.contains(u"Valor total de despesas pendentes: R$ 3,00\n"_s));
    EXPECT_TRUE(t.contains(u"Total de despesas concluídas: 4\n"_s));
    EXPECT_TRUE(t.contains(u"Valor total de despesas concluídas: R$ 60,00"_s));
    // The same period twice: every difference is zero.
    const QString r = j->txtresultado->toPlainText();
    EXPECT_EQ(r.count(u"Diferença de 0 cadastros"_s), 3);
    EXPECT_EQ(r.count(u"Diferença de R$ 0,00"_s), 3);
}

TEST_F(Comparacao, MesesPorDataDeCadastro)
{
    // July 2011 has two rows worth 15,00 and June one of 7,00, hence 1 - 2 = -1 and 7,00 - 15,00 =
    // -8,00. The July 2012 row must stay out, because a month is matched together with its year.
    despesa(u"2011/07/05"_s, u"Pendente"_s, u"10,00"_s);
    despesa(u"2011/07/31"_s, u"Concluído"_s, u"5,00"_s, u"2011/08/10"_s);
    despesa(u"2011/06/30"_s, u"Concluído"_s, u"7,00"_s, u"2011/07/02"_s);  // due in July, registered in June
    despesa(u"2012/07/01"_s, u"Concluído"_s, u"9,00"_s);
    auto *j = abrir<frmcomparadesp>();
    j->XTab1->setCurrentIndex(1);
    // findText is case-sensitive by default and the list mixes julho with Junho, so names must be
    // spelled as listed. The headings repeat that spelling.
    escolher(j->cbomes1, u"julho"_s);
    escolher(j->cboanomes1, u"2011"_s);
    escolher(j->cbomes2, u"Junho"_s);
    escolher(j->cboanomes2, u"2011"_s);
    j->cmdmes->click();
    EXPECT_EQ(j->lblmes1->text(), u"Resumo do mês de: julho/2011"_s);
    EXPECT_EQ(j->lblresultado2->text(), u"Comparação entre o mês de julho/2011 e o mês de Junho/2011"_s);
    const QStringList r = linhas(j->txtresultado2);
    EXPECT_EQ(r[0], u"Total de despesas cadastradas: mês de julho/2011 (2) - mês de: Junho/2011 (1)"_s);
    EXPECT_EQ(r[1], u"Diferença de -1 cadastros"_s);
    EXPECT_EQ(r[4], u"Diferença de -R$ 8,00"_s);
    // The year tab is left as the opener set it.
    EXPECT_TRUE(j->txtano1->toPlainText().isEmpty());
    EXPECT_EQ(j->lblano1->text(), u"Resumo do ano de 2025"_s);
}

TEST_F(Comparacao, JanelasListasEPredefinicoes)
{
    auto *d = abrir<frmcomparadesp>();
    auto *r = abrir<frmcompararec>();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(d->windowTitle(), u"Comparação entre meses e anos - Despesas"_s);
    EXPECT_EQ(r->windowTitle(), u"Comparação entre meses e anos - Receitas"_s);
    EXPECT_EQ(d->XTab1->currentIndex(), 0);
    EXPECT_EQ(r->XTab1->currentIndex(), 1);
    EXPECT_EQ(d->XTab1->tabText(1), u"Comparativo entre meses"_s);
    for (QComboBox *c : {d->cboano1, d->cboano2, d->cboanomes1, d->cboanomes2}) {
        // The years run from 2000 to 2150 with both ends included, which makes 151 items and puts
        // 2150 at index 150.
        ASSERT_EQ(c->count(), 151);
        EXPECT_EQ(c->itemText(0), u"2000"_s);
        EXPECT_EQ(c->itemText(150), u"2150"_s);
    }
    EXPECT_EQ(d->cbomes1->count(), 12);
    EXPECT_EQ(d->cbomes1->itemText(6), u"julho"_s);
    EXPECT_EQ(d->cbomes2->itemText(2), u"Março"_s);
    // Presets of March 2025, without a colon in the headings.
    EXPECT_EQ(d->cboano1->currentText(), u"2025"_s);
    // The preset text is in lower case, while the second box lists the month as Março, so a check
    // by text must use the right spelling.
    EXPECT_EQ(d->cbomes1->currentText(), u"março"_s);
    EXPECT_EQ(d->cboanomes2->currentText(), u"2025"_s);
    EXPECT_EQ(d->lblmes1->text(), u"Resumo do mês de março/2025"_s);
    EXPECT_EQ(d->lblresultado2->text(), u"Comparação entre o mês de março/2025 e o mês de março/2025"_s);
    EXPECT_EQ(d->lblresultado->text(), u"Comparação entre o ano de 2025 e o ano de 2025"_s);

    // Typing changes nothing; the arrow keys still choose.
    d->show();
    d->cboano1->setFocus();
    QTest::keyClicks(d->cboano1, u"19x"_s);
    // Backspace is tried too, because a box could refuse letters and still let digits be deleted.
    QTest::keyClick(d->cboano1, Qt::Key_Backspace);
    EXPECT_EQ(d->cboano1->currentText(), u"2025"_s);
    escolher(d->cbomes1, u"julho"_s);
    // One step down from index 6, julho, is index 7, Agosto.
    QTest::keyClick(d->cbomes1, Qt::Key_Down);
    EXPECT_EQ(d->cbomes1->currentText(), u"Agosto"_s);

    // Reopening presets again and empties the boxes of an earlier comparison.
    despesa(u"2025/03/01"_s, u"Pendente"_s, u"1,00"_s);
    d->cmdok->click();
    EXPECT_FALSE(d->txtano1->toPlainText().isEmpty());
    // The result is not needed: the command reuses the window, and the checks below read it
    // through the old pointer.
    abrir<frmcomparadesp>();
    EXPECT_TRUE(d->txtano1->toPlainText().isEmpty());
    EXPECT_TRUE(d->txtresultadoo->toPlainText().isEmpty());
    EXPECT_EQ(d->cbomes1->currentText(), u"março"_s);
}

TEST_F(Comparacao, FalhaDeConsultaDeixaAsCaixasVazias)
{
    exemplo();
    auto *j = abrir<frmcomparadesp>();
    escolher(j->cboano1, u"2009"_s);
    escolher(j->cboano2, u"2010"_s);
    // The first comparison must succeed so that the boxes hold old figures when the second fails;
    // otherwise finding them empty would prove nothing.
    j->cmdok->click();
    ASSERT_FALSE(j->txtano1->toPlainText().isEmpty());
    conexao->Execute(u"DROP TABLE pagar"_s);
    j->cmdok->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s)) << msg.vistas()[0].texto.toStdString();
    // The HTML copies must be emptied along with the visible boxes, or figures of the earlier run
    // would remain after the error.
    for (QPlainTextEdit *t : {j->txtano1, j->txtano2, j->txtresultado, j->txtano1o, j->txtano2o, j->txtresultadoo})
        EXPECT_TRUE(t->toPlainText().isEmpty()) << t->objectName().toStdString();
    EXPECT_TRUE(j->cmdok->isEnabled());
}

TEST_F(Comparacao, FuncionaDepoisDeUmComandoQueFechaAConexao)
{
    exemplo();
    // The rows are written before the close. The comparison must then reach the database without a
    // message, although the shared connection is closed.
    ctx.estado->conexao->Close();
    auto *j = abrir<frmcomparadesp>();
    escolher(j->cboano1, u"2009"_s);
    escolher(j->cboano2, u"2010"_s);
    j->cmdok->click();
    EXPECT_TRUE(msg.vistas().isEmpty());
    EXPECT_TRUE(j->txtano2->toPlainText().startsWith(u"Total de despesas cadastradas: 6"_s));
}

// Starts with both comparisons done. February 2010 has two rows, 40,00 + 240,00 = 280,00, and
// March has one of 240,00, so the month differences are -1 and -40,00.
struct ComparacaoSaida : Comparacao
{
    frmcomparadesp *j = nullptr;
    void SetUp() override
    {
        // The slogan holds characters that HTML must escape and the printout must keep.
        opcoes::Slogan.gravar(ctx.config, u"A & B <C>"_s);
        opcoes::Nome.gravar(ctx.config, u"Loja Modelo"_s);
        exemplo();
        j = abrir<frmcomparadesp>();
        escolher(j->cboano1, u"2009"_s);
        escolher(j->cboano2, u"2010"_s);
        j->cmdok->click();
        escolher(j->cbomes1, u"Fevereiro"_s);
        escolher(j->cboanomes1, u"2010"_s);
        escolher(j->cbomes2, u"Março"_s);
        escolher(j->cboanomes2, u"2010"_s);
        j->cmdmes->click();
    }
    // Both answers are queued before the click, because the click runs the whole save: the file
    // dialog, the writing, then the question whether to open the file. The file is read back as
    // bytes so that line ends and encoding can be checked.
    QByteArray salvar(QPushButton *b, const QString &nome, Resposta abrirAgora = Resposta::Nao)
    {
        const QString caminho = amb.arquivo(nome);
        msg.responderArquivo(caminho);
        msg.responder(abrirAgora);
        b->click();
        return teste::lerArquivo(caminho);
    }
};

TEST_F(ComparacaoSaida, ArquivosTxt)
{
    const QByteArray anos = salvar(j->cmdtxtano, u"anos.txt"_s);
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Salvar comparação de despesas entre anos em txt"_s);
    EXPECT_EQ(msg.vistas()[1].titulo, u"Visualizar"_s);
    EXPECT_TRUE(amb.shell.abertos.isEmpty());
    // 26 lines written; each box's inner lines end in CR LF as well.
    EXPECT_EQ(anos.count("\r\n"), 26 + 10 + 10 + 16);
    EXPECT_EQ(anos.count('\n'), anos.count("\r\n"));
    teste::compararGolden(anos, u"comparacao_anos.txt"_s, __FILE__);

    // Clearing the record makes the next save's titles start again at index 0.
    msg.limpar();
    const QByteArray meses = salvar(j->cmdtxtmes, u"meses.txt"_s, Resposta::Sim);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Salvar comparação de despesas entre meses em txt"_s);
    // Only this file may be listed, since the earlier save was answered with no.
    EXPECT_EQ(amb.shell.abertos, QStringList{amb.arquivo(u"meses.txt"_s)});
    EXPECT_EQ(meses.count("\r\n"), 28 + 10 + 10 + 16);
    teste::compararGolden(meses, u"comparacao_meses.txt"_s, __FILE__);

    // The maker's address is the setting's, as in every other frame.
    EXPECT_FALSE(anos.contains("http"));
    msg.limpar();
    // The setting changes while the window is open and must still reach the next file, as one more
    // line at its end: 63 breaks instead of 62.
    opcoes::Site.gravar(ctx.config, u"https://x.example/?a=1"_s);
    const QByteArray comSite = salvar(j->cmdtxtano, u"anos2.txt"_s);
    EXPECT_TRUE(comSite.endsWith("\r\nhttps://x.example/?a=1\r\n"));
    EXPECT_EQ(comSite.count("\r\n"), anos.count("\r\n") + 1);
}

TEST_F(ComparacaoSaida, ArquivoHtml)
{
    const QByteArray html = salvar(j->cmdhtmlano, u"anos.html"_s);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Salvar comparação de despesas por ano em html"_s);
    // The bytes c7 and c3 are Ç and Ã in windows-1252, the character set that the head declares.
    EXPECT_TRUE(html.startsWith("<html>\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n"
                                "<title>COMPARA\xc7\xc3O DE DESPESAS ENTRE ANOS</title>\r\n"));
    EXPECT_TRUE(html.endsWith("</center></font></p>\r\n</body></html>\r\n"));
    EXPECT_TRUE(html.contains("A &amp; B &lt;C&gt;<br>"));
    EXPECT_TRUE(html.contains("<b>Finvora</b><br>"));
    // The name saved in the set-up stays out of the HTML, though the printout carries it.
    EXPECT_FALSE(html.contains("Loja Modelo"));
    EXPECT_FALSE(html.contains("<a href"));
    EXPECT_EQ(html.count("\r\n"), 28);  // the three lines of the head, the character set and the closing tags included
    teste::compararGolden(html, u"comparacao_anos.html"_s, __FILE__);

    msg.limpar();
    opcoes::Site.gravar(ctx.config, u"https://x.example/?a=1&b='2'"_s);
    const QByteArray comSite = salvar(j->cmdhtmlmes, u"meses.html"_s);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Salvar comparação de despesas por mês em html"_s);
    // The link's attribute is in single quotes, so a quote in the address must be escaped too, or
    // it would end the attribute early.
    EXPECT_TRUE(comSite.contains("<p><a href='https://x.example/?a=1&amp;b=&#39;2&#39;'>"));
    EXPECT_EQ(comSite.count("\r\n"), 29);
    EXPECT_TRUE(comSite.contains("COMPARA\xc7\xc3O DE DESPESAS ENTRE MESES"));
}

TEST_F(ComparacaoSaida, CancelarEGravacaoQueFalha)
{
    // A null path plays the cancelled dialog; that dialog must be the only thing recorded.
    msg.responderArquivo(QString());
    j->cmdtxtano->click();
    EXPECT_EQ(msg.vistas().size(), 1);

    msg.limpar();
    // The folders do not exist, so writing fails after a name was chosen. The two records are the
    // file dialog and the error.
    msg.responderArquivo(amb.arquivo(u"nao/existe/anos.txt"_s));
    j->cmdhtmlano->click();
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_EQ(msg.vistas()[1].titulo, u"Erro"_s);
    EXPECT_FALSE(msg.textos().join(u'|').contains(u"salvos com sucesso"_s));
}

TEST_F(ComparacaoSaida, Impressao)
{
    j->cmdimprimirano->click();
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    ASSERT_EQ(ctx.impressao.documentos().size(), 1);
    QStringList textos;
    QStringList negritos;
    // Dashes are recorded one by one. Keyed by page and exact height, those of one rule share an
    // entry; a dash at another height would open a new entry and break the count of four.
    QMap<std::pair<int, double>, QList<double>> reguas;  // (page, y) -> x of each dash
    for (const OperacaoImpressa &o : ctx.impressao.documentos()[0]) {
        if (o.tipo != OperacaoImpressa::Tipo::Texto)
            continue;
        EXPECT_EQ(o.fonte, u"Arial"_s);
        EXPECT_EQ(o.tamanho, 11);
        if (o.texto == u"-"_s) {
            reguas[{o.pagina, o.y}] << o.x;
            continue;
        }
        textos << o.texto;
        if (o.negrito && !o.texto.isEmpty())
            negritos << o.texto;
    }
    EXPECT_EQ(textos.value(0), u"Comparação de despesas entre anos"_s);
    EXPECT_EQ(textos.value(1), u"Finvora organizando a sua vida financeira!"_s);
    EXPECT_EQ(negritos, (QStringList{u"Resumo do ano de: 2009"_s, u"Resumo do ano de: 2010"_s,
                                    u"Comparação entre o ano de 2009 e o ano de 2010"_s}));
    EXPECT_TRUE(textos.contains(u"Diferença de -R$ 110,00"_s));
    EXPECT_TRUE(textos.contains(u"Loja Modelo"_s));
    EXPECT_TRUE(textos.contains(u"A & B <C>"_s));
    // Four rules, each a line of its own from the left edge to the printable width: the dashes
    // one after the other, and no room for one more at the end.
    ASSERT_EQ(reguas.size(), 4);
    const double largura = ctx.impressao.larguraGravador();
    for (auto r = reguas.cbegin(); r != reguas.cend(); ++r) {
        SCOPED_TRACE(r.key().second);
        const QList<double> &x = r.value();
        // This also guarantees the second element that the dash width is taken from.
        ASSERT_GT(x.size(), 50);
        EXPECT_EQ(x.first(), 0);
        const double traco = x[1] - x[0];
        ASSERT_GT(traco, 0);
        for (qsizetype i = 1; i < x.size(); ++i)
            EXPECT_NEAR(x[i] - x[i - 1], traco, 0.01) << i;
        // For example, with dashes 4 wide and a width of 402, the last of 100 dashes starts at
        // 396: 396 + 4 = 400 fits, and 396 + 8 = 404 does not.
        EXPECT_LE(x.last() + traco, largura + 0.01);
        EXPECT_GT(x.last() + 2 * traco, largura);
        EXPECT_EQ(x.size(), reguas.first().size());
    }
}

TEST_F(ComparacaoSaida, SemImpressoraNadaSeImprime)
{
    // Without a printer the click must give one message and record no document, not even an empty
    // one.
    ctx.impressao.simularImpressora(false);
    j->cmdimprimirmes->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto,
              u"Ocorreu um erro ao tentar imprimir, verifique se a impressora está ligada e conectada ao computador"_s);
    EXPECT_TRUE(ctx.impressao.documentos().isEmpty());
}

} // namespace
