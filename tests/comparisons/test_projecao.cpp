/*
 * Checks the goal window, which sets a target for a month against the concluded entries registered
 * in it and reports daily averages and what is missing or left over. One window serves expenses
 * and income, and the command that opens it decides which half is visible. Tests insert rows, open
 * the window, choose month, year and target, click, and read the text and HTML results. The output
 * fixture calculates an expense goal in its set-up, so saving and printing have a result to work
 * on.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "comparisons/caixameta.h"
#include "mundocomparacao.h"
#include "comparisons/frmprojecao.h"
#include "foundation/opcoes.h"
#include "platform/bd.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"
#include "support/golden.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

struct Projecao : teste::MundoComparacao
{
    // The side only selects the command; the window type is the same for both, so opening the
    // other side gives back the window already in use.
    frmprojecao *abrir(Lado lado)
    {
        ctx.servicos.executar(lado == Lado::Pagar ? u"projecaopagar"_s : u"projecaoreceber"_s);
        return ctx.achar<frmprojecao>();
    }
};

TEST_F(Projecao, SelecionaConcluidasCadastradasNoMes)
{
    // Three rows count: 500,00 + 200,00 + 100,00 = 800,00. The status is matched without regard to
    // case, accented letter included. The unreadable amount adds nothing and raises no message,
    // and the income row must not leak into the expense goal.
    entrada(u"pagar"_s, u"2024/03/05"_s, u"Concluído"_s, u"500,00"_s);
    entrada(u"pagar"_s, u"2024/03/20"_s, u"CONCLUÍDO"_s, u"200,00"_s);
    entrada(u"pagar"_s, u"2024/03/31"_s, u"Concluído"_s, u"100,00"_s, u"2024/05/10"_s);  // due later: counts
    entrada(u"pagar"_s, u"2024/03/10"_s, u"Pendente"_s, u"999,00"_s);
    entrada(u"pagar"_s, u"2024/02/28"_s, u"Concluído"_s, u"50,00"_s, u"2024/03/05"_s);   // registered before
    entrada(u"pagar"_s, u"2024/03/11"_s, u"Concluído"_s, u"abc"_s);
    entrada(u"receber"_s, u"2024/03/11"_s, u"Concluído"_s, u"7,00"_s);
    frmprojecao *j = abrir(Lado::Pagar);
    ASSERT_NE(j, nullptr);
    escolher(j->cbomesdesp, u"Março"_s);
    escolher(j->cboanodesp, u"2024"_s);
    j->txtvalordesp->setText(u"1.000,00"_s);
    j->cmddesp->click();
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    const QStringList r = linhas(j->txtresultadodesp);
    ASSERT_EQ(r.size(), 11);
    EXPECT_EQ(r[0], u""_s);
    EXPECT_EQ(r[1], u"Valor da projeção: R$ 1.000,00"_s);
    // March has 31 days: 1.000,00 / 31 = 32,258 is shown as 32,26, and 800,00 / 31 = 25,806 as
    // 25,81.
    EXPECT_EQ(r[2], u"Meta diária: R$ 32,26"_s);
    EXPECT_EQ(r[3], u"Valor Efetivado: R$ 800,00"_s);
    EXPECT_EQ(r[4], u"Média diária efetivada: R$ 25,81"_s);
    EXPECT_EQ(r[5], u"Estatus: Faltam R$ 200,00 para atingir sua meta!"_s);
    EXPECT_EQ(r[7], u"Informações Adicionais "_s);
    EXPECT_EQ(r[8], u"Data escolhida: Mês de Março de 2024"_s);
    EXPECT_EQ(r[9], u"Dias no mês: 31 dias "_s);
    EXPECT_EQ(r[10], u"* Está projeção é baseada apenas em despesas concluídas."_s);
    // The HTML copy keeps the leading newline but separates its lines with breaks. It has an
    // additional break before the closing note, where the plain text has none.
    EXPECT_EQ(j->txto->toPlainText(),
              u"\n<b>Valor da projeção:</b> R$ 1.000,00<br><b>Meta diária:</b> R$ 32,26<br>"
              u"<b>Valor Efetivado:</b> R$ 800,00<br><b>Média diária efetivada:</b> R$ 25,81<br>"
              u"<b>Estatus:</b> Faltam R$ 200,00 para atingir sua meta!<br><br><b>Informações Adicionais</b> <br>"
              u"<b>Data escolhida:</b> Mês de Março de 2024<br><b>Dias no mês:</b> 31 dias <br><br>"
              u"<b>* Está projeção é baseada apenas em despesas concluídas.</b>"_s);
}

TEST_F(Projecao, EstatusEDiasDoMes)
{
    // The cases are below, above and exactly on the target, then no entry at all, marked by the
    // null pointer. A target of zero with nothing concluded counts as reached, with no surplus.
    const struct { const char16_t *efetivado; const char16_t *meta; const char16_t *estatus; } casos[] = {
        {u"800,00", u"1.000,00", u"Faltam R$ 200,00 para atingir sua meta!"},
        {u"1.200,00", u"1.000,00", u"A meta foi atingida com sobra de R$ 200,00"},
        {u"1.000,00", u"1.000,00", u"A meta foi atingida!"},
        {nullptr, u"0,00", u"A meta foi atingida!"},
    };
    frmprojecao *j = abrir(Lado::Receber);
    escolher(j->cbomesrec, u"Abril"_s);
    int dia = 1;
    for (const auto &c : casos) {
        // Emptying the table keeps the cases apart: with the first row left in, the second case
        // would total 800,00 + 1.200,00 = 2.000,00 and report a surplus of 1.000,00.
        conexao->Execute(u"DELETE FROM receber"_s);
        if (c.efetivado)
            entrada(u"receber"_s, u"2024/04/%1"_s.arg(dia++, 2, 10, QLatin1Char('0')), u"Concluído"_s,
                    QString::fromUtf16(c.efetivado));
        escolher(j->cboanorec, u"2024"_s);
        j->txtvalorrec->setText(QString::fromUtf16(c.meta));
        j->cmdrec->click();
        EXPECT_EQ(linhas(j->txtresultadorec).value(5), u"Estatus: "_s + QString::fromUtf16(c.estatus));
    }
    EXPECT_EQ(linhas(j->txtresultadorec).value(10), u"* Está projeção é baseada apenas em receitas concluídas."_s);
    // 2024 is a leap year; 2100 is not, being divisible by 100 but not by 400. December checks
    // that the count works at the end of a year.
    EXPECT_EQ(frmprojecao::DaysInMonth(QDate(2024, 2, 1)), 29);
    EXPECT_EQ(frmprojecao::DaysInMonth(QDate(2100, 2, 1)), 28);
    EXPECT_EQ(frmprojecao::DaysInMonth(QDate(2024, 12, 1)), 31);
}

TEST_F(Projecao, CaixaDeValor)
{
    // On entry the currency sign goes and the number is rewritten plainly. On leaving, empty text
    // becomes zero and a readable amount is formatted, while unreadable text comes back unchanged
    // so that the later validation can refuse it.
    EXPECT_EQ(CaixaMeta::aoEntrar(u"R$ 00,00"_s), u"0,00"_s);
    EXPECT_EQ(CaixaMeta::aoSair(u""_s), u"R$ 0,00"_s);
    EXPECT_EQ(CaixaMeta::aoSair(u"1234,5"_s), u"R$ 1.234,50"_s);
    EXPECT_EQ(CaixaMeta::aoSair(u",5"_s), u"R$ 0,50"_s);
    EXPECT_EQ(CaixaMeta::aoSair(u"abc"_s), u"abc"_s);

    frmprojecao *j = abrir(Lado::Pagar);
    j->show();
    // Focus events reach a widget only in the active window, so without this the box would not
    // react to setFocus.
    QApplication::setActiveWindow(j);
    EXPECT_EQ(j->txtvalordesp->text(), u"R$ 00,00"_s);  // set by the opener, left as it is
    j->txtvalordesp->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(j->txtvalordesp->text(), u"0,00"_s);
    // Entering the box left 0,00 in it, and typing would be added to that.
    j->txtvalordesp->clear();
    QTest::keyClicks(j->txtvalordesp, u"1,234"_s);
    // The third decimal is refused; the next keys show that a second comma and a letter are
    // refused as well.
    EXPECT_EQ(j->txtvalordesp->text(), u"1,23"_s);
    QTest::keyClicks(j->txtvalordesp, u",x"_s);
    EXPECT_EQ(j->txtvalordesp->text(), u"1,23"_s);
    j->txtvalordesp->clear();
    QTest::keyClicks(j->txtvalordesp, u"1234,5"_s);
    // Moving the focus to another control is what triggers the formatting on leaving.
    j->cboanodesp->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(j->txtvalordesp->text(), u"R$ 1.234,50"_s);
    j->txtvalordesp->setFocus();
    j->txtvalordesp->clear();
    j->cboanodesp->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(j->txtvalordesp->text(), u"R$ 0,00"_s);

    // Month and year refuse typing.
    j->cboanodesp->setFocus();
    QTest::keyClicks(j->cboanodesp, u"19"_s);
    EXPECT_EQ(j->cboanodesp->currentText(), u"2025"_s);
}

TEST_F(Projecao, ReabrirEMetadesSeparadas)
{
    // The row falls in the preset month of the fixture's clock, so the calculation below needs no
    // choice of month or year.
    entrada(u"pagar"_s, u"2025/03/01"_s, u"Concluído"_s, u"10,00"_s);
    frmprojecao *j = abrir(Lado::Pagar);
    EXPECT_EQ(j->windowTitle(), u"Projeções e Metas - Despesas"_s);
    EXPECT_EQ(j->cbomesdesp->currentText(), u"março"_s);
    EXPECT_EQ(j->cboanodesp->currentText(), u"2025"_s);
    EXPECT_EQ(j->cboanodesp->count(), 151);
    EXPECT_EQ(j->cbomesdesp->itemText(6), u"julho"_s);
    EXPECT_TRUE(j->picdesp->isVisible());
    EXPECT_FALSE(j->picrec->isVisible());
    j->cmddesp->click();
    EXPECT_TRUE(j->txtresultadodesp->toPlainText().contains(u"Valor Efetivado: R$ 10,00"_s));

    abrir(Lado::Receber);
    EXPECT_EQ(j->windowTitle(), u"Projeções e Metas - Receitas"_s);
    EXPECT_FALSE(j->picdesp->isVisible());
    EXPECT_TRUE(j->picrec->isVisible());
    // Opening the same side twice shows that the lists are not filled again: 151 years and 12
    // months remain.
    abrir(Lado::Receber);
    EXPECT_EQ(j->cboanorec->count(), 151);
    EXPECT_EQ(j->cbomesrec->count(), 12);
    EXPECT_EQ(j->cbomesrec->currentText(), u"março"_s);
    j->cmdrec->click();
    // The income half's HTML holds no expense figures.
    EXPECT_FALSE(j->txtorec->toPlainText().contains(u"R$ 10,00"_s));
    // The expense result must survive the switch to income, since the two halves keep separate
    // HTML boxes.
    EXPECT_TRUE(j->txto->toPlainText().contains(u"R$ 10,00"_s));

    // A pasted target that is not an amount is refused and nothing changes.
    const QString antes = j->txtresultadorec->toPlainText();
    // setText does not pass through the keyboard filter, so the bad amount reaches the check made
    // on the click.
    j->txtvalorrec->setText(u"abc"_s);
    j->cmdrec->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Os seguintes dados são inválidos: "_s));
    EXPECT_TRUE(msg.vistas()[0].texto.endsWith(u"Valor da projeção"_s));
    EXPECT_EQ(j->txtresultadorec->toPlainText(), antes);
}

TEST_F(Projecao, ConsultaQueFalhaEConexaoFechada)
{
    entrada(u"pagar"_s, u"2025/03/01"_s, u"Concluído"_s, u"10,00"_s);
    frmprojecao *j = abrir(Lado::Pagar);
    ctx.estado->conexao->Close();  // as removing an entry leaves it
    j->txtvalordesp->setText(u"100,00"_s);
    j->cmddesp->click();
    EXPECT_TRUE(msg.vistas().isEmpty());
    EXPECT_TRUE(j->txtresultadodesp->toPlainText().contains(u"Valor Efetivado: R$ 10,00"_s));

    // The table is dropped through conexaoPropria rather than the connection closed above. The
    // earlier result is still in the boxes, so finding them empty shows that the failed query
    // cleared them.
    teste::conexaoPropria(amb)->Execute(u"DROP TABLE pagar"_s);
    j->cmddesp->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
    EXPECT_TRUE(j->txtresultadodesp->toPlainText().isEmpty());
    EXPECT_TRUE(j->txto->toPlainText().isEmpty());
}

// Starts with 800,00 concluded in the preset month against a target of 1.000,00, so the saved and
// printed result reports 200,00 missing.
struct ProjecaoSaida : Projecao
{
    frmprojecao *j = nullptr;
    void SetUp() override
    {
        opcoes::Slogan.gravar(ctx.config, u"A & B"_s);
        opcoes::Nome.gravar(ctx.config, u"Loja Modelo"_s);
        entrada(u"pagar"_s, u"2025/03/01"_s, u"Concluído"_s, u"800,00"_s);
        j = abrir(Lado::Pagar);
        j->txtvalordesp->setText(u"1.000,00"_s);
        j->cmddesp->click();
    }
    QByteArray salvar(QPushButton *b, const QString &nome)
    {
        const QString caminho = amb.arquivo(nome);
        // The path answers the file dialog, and the no that follows keeps the saved file from
        // being opened.
        msg.responderArquivo(caminho);
        msg.responder(Resposta::Nao);
        b->click();
        return teste::lerArquivo(caminho);
    }
};

TEST_F(ProjecaoSaida, ArquivosEImpressao)
{
    const QByteArray txt = salvar(j->cmdtxt, u"meta.txt"_s);
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Salvar projeções e metas de despesas em txt"_s);
    EXPECT_EQ(txt.count("\r\n"), 15 + 10);  // R counts as one line of the 15, with ten more inside it
    EXPECT_TRUE(txt.contains("Proje\xe7\xe3o e Meta\r\n\r\nValor da proje\xe7\xe3o: R$ 1.000,00\r\n"));
    teste::compararGolden(txt, u"projecao.txt"_s, __FILE__);

    msg.limpar();
    const QByteArray html = salvar(j->cmdhtml, u"meta.html"_s);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Salvar projeções e metas de despesas em html"_s);
    // The literal is split because E is also a hexadecimal digit: unsplit, the escape would take
    // it in and no longer mean the single byte d5.
    EXPECT_TRUE(html.contains("<title>PROJE\xc7\xd5" "ES E METAS DE DESPESAS</title>"));
    EXPECT_FALSE(html.contains("<a href"));
    teste::compararGolden(html, u"projecao.html"_s, __FILE__);

    msg.limpar();
    opcoes::Site.gravar(ctx.config, u"https://x.example/a&b"_s);
    const QByteArray txtComSite = salvar(j->cmdtxt, u"meta2.txt"_s);
    EXPECT_TRUE(txtComSite.endsWith("\r\nhttps://x.example/a&b\r\n"));
    // The address adds one line to the 25 of the first file.
    EXPECT_EQ(txtComSite.count("\r\n"), txt.count("\r\n") + 1);
    msg.limpar();
    const QByteArray comSite = salvar(j->cmdhtml, u"meta2.html"_s);
    // The ampersand must be escaped both in the link's target and in its visible text.
    EXPECT_TRUE(comSite.contains("<p><a href='https://x.example/a&amp;b'>https://x.example/a&amp;b</a></p><br>\r\n"
                                 "</center></font></p>\r\n</body></html>\r\n"));

    j->cmdImprimir->click();
    ASSERT_EQ(ctx.impressao.documentos().size(), 1);
    QStringList textos;
    QList<double> alturas;
    for (const OperacaoImpressa &o : ctx.impressao.documentos()[0])
        if (o.tipo == OperacaoImpressa::Tipo::Texto && o.texto != u"-"_s && !o.texto.isEmpty()) {
            // Bold text gets a leading asterisk so that one list checks both wording and weight.
            // Text and height are added together, which keeps the two lists aligned by index.
            textos << (o.negrito ? u"*"_s : QString()) + o.texto;
            alturas << o.y;
        }
    EXPECT_EQ(textos.mid(0, 4), (QStringList{u"Projeções e Metas de despesas"_s,
                                             u"Finvora organizando a sua vida financeira!"_s,
                                             u"*Projeção e Meta"_s, u"Valor da projeção: R$ 1.000,00"_s}));
    // The result begins with an empty line: two lines between the heading and its first figure,
    // one between the program line and the rule under it, one between the rule and the heading.
    ASSERT_GE(alturas.size(), 4);
    // The title and the program line are adjacent, so their distance is one line height. Rules and
    // empty texts were filtered out above and show up only as wider gaps: with a height of 17, the
    // heading lies 34 below the program line.
    const double linha = alturas[1] - alturas[0];
    EXPECT_NEAR(alturas[2] - alturas[1], 2 * linha, 1);
    EXPECT_NEAR(alturas[3] - alturas[2], 2 * linha, 1);
    EXPECT_TRUE(textos.contains(u"Estatus: Faltam R$ 200,00 para atingir sua meta!"_s));
    EXPECT_TRUE(textos.contains(u"Loja Modelo"_s));
}

} // namespace
