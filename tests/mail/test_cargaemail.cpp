/*
 * Checks the two loaders behind the mail window against a real database: one writes the chosen
 * tables as text sections into the attachment and fills the window's lists and total labels, the
 * other appends HTML figures to a mail body. A test stores rows through the fixture, opens a
 * window, sets its filters and include flags, then calls a loader directly, so nothing is mailed.
 * The attachment is judged after it has been written in Windows-1252 and read back. The second
 * fixture builds on the first and reuses its rows; expected keys follow the order of insertion in
 * each table.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "foundation/c_relatorios.h"
#include "foundation/camposregistro.h"
#include "foundation/frmcarregando.h"
#include "mundoemail.h"
#include "platform/escritortexto.h"
#include "platform/listaview.h"

using namespace finvora;

namespace {

struct CargaEmail : ::testing::Test
{
    // ctx is a reference into m, so m has to stay declared first: members are initialised in the
    // order of their declaration.
    teste::MundoEmail m;
    Contexto &ctx = m.ctx;

    // Payables out of date order, statuses in several cases; receivables; four kinds of movement.
    void livro()
    {
        // Keys count up from 1 in each table, so the expected key lists depend on the order of
        // these calls. The payables add up to 1.234,56 + 10,00 + 5,00 + 7,00 = 1.256,56, of which
        // 17,00 is concluded; a row added or changed here shifts the expectations of several
        // tests.
        m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/01/10"), QStringLiteral("Pendente"), QStringLiteral("1.234,56"));
        m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/01/15"), QStringLiteral("Concluído"), QStringLiteral("10,00"));
        m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/02/01"), QStringLiteral("pendente"), QStringLiteral("5,00"));
        m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/03/01"), QStringLiteral("CONCLUÍDO"), QStringLiteral("7,00"));
        m.lancamento(QStringLiteral("receber"), QStringLiteral("2026/01/10"), QStringLiteral("Pendente"), QStringLiteral("100,00"));
        m.lancamento(QStringLiteral("receber"), QStringLiteral("2026/02/10"), QStringLiteral("Concluído"), QStringLiteral("50,00"));
        m.movimento(QStringLiteral("2026/01/10"), QStringLiteral("Depósito"), QStringLiteral("Concluído"), QStringLiteral("100,00"));
        m.movimento(QStringLiteral("2026/01/15"), QStringLiteral("Retirada"), QStringLiteral("Concluído"), QStringLiteral("30,00"));
        m.movimento(QStringLiteral("2026/02/01"), QStringLiteral("Transferência entre contas"), QStringLiteral("Pendente"), QStringLiteral("20,00"));
        // This kind is neither a deposit nor a withdrawal, so it joins the transfers: 20,00 + 1,00
        // = 21,00. The four movements make 151,00, with 131,00 concluded and 20,00 pending.
        m.movimento(QStringLiteral("2026/02/02"), QStringLiteral("Empréstimo"), QStringLiteral("Concluído"), QStringLiteral("1,00"));
    }

    // Sets the include flags straight on the window. The loaders go by these members, so a test
    // can pick tables without the checkboxes or the send button.
    frmviaemail *janela(bool pagar = true, bool receber = true, bool bancario = true)
    {
        frmviaemail *j = m.relatorio();
        j->incluirpagar = pagar;
        j->incluirreceber = receber;
        j->incluirbancario = bancario;
        return j;
    }
    // Runs the report loader into the attachment file; its text, or the error.
    QString relatorio(frmviaemail *j, bool *ok = nullptr, QString *erro = nullptr)
    {
        // Nothing of an earlier run survives in the file: a run with no tables reads back as an
        // empty string even after one that filled it.
        EscritorTexto saida(frmviaemail::caminhoAnexo());
        EXPECT_TRUE(saida.abrir());
        const bool r = j->CarregarDadosRelatorio(saida, erro);
        if (ok)
            *ok = r;
        // The file has to be completed before it is read back. This is expected to succeed even
        // when the loader failed, which lets a test look at what was written up to the error.
        EXPECT_TRUE(saida.concluir());
        QFile f(frmviaemail::caminhoAnexo());
        f.open(QIODevice::ReadOnly);
        return deCp1252(f.readAll());
    }
    // Joins the first column, the key, in list order, so one comparison covers both which rows are
    // present and their order. A list without rows gives an empty string, as the case table spells
    // it.
    static QString ids(const ListaView *l)
    {
        QStringList r;
        for (const LinhaLista &linha : l->linhas())
            r << linha.texto(0);
        return r.join(QLatin1Char(','));
    }
};

TEST_F(CargaEmail, FiltrosDeEstatusEDatas)
{
    livro();
    struct Caso
    {
        int opcao;  // 0 all, 1 pending, 2 concluded
        const char *inicio, *fim;  // "" for no date filter
        const char *pagar, *receber, *movimento;  // keys, comma-separated
    };
    // Status and dates must both match, and both ends of a range count. From 10/01 to 15/01
    // payables 1 and 2 stay, although they lie exactly on the ends. For concluded in February no
    // payable is left, because number 3 is pending, while receivable 2 and movement 4 pass.
    const Caso casos[] = {
        {0, "", "", "1,2,3,4", "1,2", "1,2,3,4"},
        {1, "", "", "1,3", "1", "3"},
        {2, "", "", "2,4", "2", "1,2,4"},
        {0, "10/01/2026", "15/01/2026", "1,2", "1", "1,2"},
        {1, "01/01/2026", "31/01/2026", "1", "1", ""},
        {2, "01/02/2026", "28/02/2026", "", "2", "4"},
        {0, "15/01/2026", "15/01/2026", "2", "", "2"},
    };
    for (const Caso &c : casos) {
        frmviaemail *j = janela();
        QRadioButton *op[] = {j->opttodosret, j->optpendentesret, j->optconcluidosret};
        op[c.opcao]->setChecked(true);
        // An empty start date marks a case without a date filter: the first character of an empty
        // C string is its terminating zero.
        const bool porData = *c.inicio != 0;
        j->chkpordata->setChecked(porData);
        j->cboinicioret->setTexto(QString::fromLatin1(c.inicio));
        j->cbofinalret->setTexto(QString::fromLatin1(c.fim));
        bool ok = false;
        const QString texto = relatorio(j, &ok);
        const std::string rotulo = std::to_string(c.opcao) + " " + c.inicio;
        EXPECT_TRUE(ok) << rotulo;
        EXPECT_EQ(ids(j->lstpagar), QString::fromLatin1(c.pagar)) << rotulo;
        EXPECT_EQ(ids(j->lstreceber), QString::fromLatin1(c.receber)) << rotulo;
        EXPECT_EQ(ids(j->lstmovimento), QString::fromLatin1(c.movimento)) << rotulo;
        // Every included table has its section, rows or none.
        for (const char *t : {"\r\nCONTAS A PAGAR\r\n", "\r\nCONTAS A RECEBER\r\n", "\r\nMOVIMENTO BANCÁRIO\r\n"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << rotulo << t;
        // The window is unloaded and pending events run before the next case opens a window and
        // sets its own status and dates.
        ctx.janelas.descarregar(j);
        teste::processar();
    }
}

TEST_F(CargaEmail, SecoesCelulasETotais)
{
    livro();
    // A fifth payable whose amount is no number. It is listed, but adds nothing to the totals:
    // they stay at 1.256,56 and, although the row is concluded, 17,00.
    m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/04/01"), QStringLiteral("Concluído"), QStringLiteral("xyz"));
    frmviaemail *j = janela();
    const QString texto = relatorio(j);
    // Dates are stored year first and shown day first. The amount cell is the currency, a space
    // and the formatted amount.
    EXPECT_EQ(j->lstpagar->linha(0).textos,
              (QStringList{QStringLiteral("1"), QStringLiteral("10/01/2026"), QStringLiteral("Luz"), QStringLiteral("D1"),
                           QStringLiteral("Ana"), QStringLiteral("10/01/2026"), QStringLiteral("R$ 1.234,56"),
                           QStringLiteral("Pendente"), QStringLiteral("Caixa")}));
    EXPECT_EQ(j->lstpagar->linha(4).texto(6), QStringLiteral("R$ xyz"));  // not an amount: as stored
    EXPECT_EQ(j->lstmovimento->linha(2).textos,
              (QStringList{QStringLiteral("3"), QStringLiteral("01/02/2026"), QStringLiteral("Transferência entre contas"),
                           QStringLiteral("Caixa"), QStringLiteral("Banco"), QStringLiteral("R$ 20,00"),
                           QStringLiteral("Pendente"), QStringLiteral("obs")}));
    // "pendente" in small letters is pending, as "Apenas Pendentes" finds it.
    const QString totalPagar = QStringLiteral(
        "Valor total: R$ 1.256,56 - Total concluído: R$ 17,00 - Total pendente: R$ 1.239,56");
    EXPECT_EQ(j->lblpagar->text(), totalPagar);
    EXPECT_EQ(j->lblreceber->text(),
              QStringLiteral("Valor total: R$ 150,00 - Total concluído: R$ 50,00 - Total pendente: R$ 100,00"));
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\n") + totalPagar + QStringLiteral("\r\n\r\nCONTAS A RECEBER\r\n")));
    // Two bank lines, deposits first; any other kind is a transfer.
    EXPECT_TRUE(texto.endsWith(QStringLiteral(
        "\r\nTotal depósito: R$ 100,00 - Total retirada: R$ 30,00 - Total transferência: R$ 21,00\r\n"
        "Valor total: R$ 151,00 - Total concluído: R$ 131,00 - Total pendente: R$ 20,00\r\n")));
    // The section: empty line, title, rule, the table with its header, empty line, totals.
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    ASSERT_GT(linhas.size(), 6);
    EXPECT_EQ(linhas[0], QString());
    EXPECT_EQ(linhas[1], QStringLiteral("CONTAS A PAGAR"));
    EXPECT_EQ(linhas[2], QString(48, QLatin1Char('-')));
    EXPECT_TRUE(linhas[3].startsWith(QStringLiteral("ID  Data        Descrição / Centro de custo  ")));
    EXPECT_TRUE(linhas[4].startsWith(QStringLiteral("**  ")));
    EXPECT_TRUE(linhas[5].startsWith(QStringLiteral("1   10/01/2026  Luz  ")));
    // The five payables take indexes 5 to 9, so the empty line falls on 10 and the totals on 11.
    // One more payable would push both down by one.
    EXPECT_EQ(linhas[10], QString());
    EXPECT_EQ(linhas[11], totalPagar);
}

TEST_F(CargaEmail, AnexoTrazAsMesmasCelulasQueAsListas)
{
    // Long, accented, empty and NULL fields, a date that is not one and an amount that is not
    // one: each section of the attachment is the table the exporter writes from its list.
    livro();
    // The date is not in the year-first form, and the amount brings its own currency sign and a
    // single decimal. It is still read as 7,5 and shown as R$ 7,50, without doubling the sign.
    m.lancamento(QStringLiteral("pagar"), QStringLiteral("31/12/2026"), QStringLiteral("Concluído"),
                 QStringLiteral("R$ 7,5"), QStringLiteral("Manutenção do escritório e das máquinas de café"));
    m.lancamento(QStringLiteral("receber"), QStringLiteral("2026/02/30"), QStringLiteral("Pendente"),
                 QStringLiteral("não"), QString());
    // livro() stores two receivables, so the one added above has key 3. Movement 2 is the
    // withdrawal.
    m.banco->Execute(QStringLiteral("UPDATE receber SET documento = NULL, moeda = NULL, cliente = '' WHERE \"código\" = 3"));
    m.banco->Execute(QStringLiteral("UPDATE bancario SET informacoes = NULL, valor = NULL WHERE \"código\" = 2"));
    frmviaemail *j = janela();
    const QString texto = relatorio(j);
    // February has no 30th, so both date columns keep the stored text. The NULL currency becomes
    // empty text but the space after it remains, hence the leading blank in the amount; by the
    // same joining, a NULL amount leaves the currency and a trailing space.
    EXPECT_EQ(j->lstreceber->linha(2).textos,
              (QStringList{QStringLiteral("3"), QStringLiteral("2026/02/30"), QString(), QString(), QString(),
                           QStringLiteral("2026/02/30"), QStringLiteral(" não"), QStringLiteral("Pendente"),
                           QStringLiteral("Caixa")}));
    EXPECT_EQ(j->lstpagar->linha(4).texto(6), QStringLiteral("R$ 7,50"));
    EXPECT_EQ(j->lstmovimento->linha(1).texto(5), QStringLiteral("R$ "));
    const QString arquivo = QDir(QFileInfo(frmviaemail::caminhoAnexo()).path()).filePath(QStringLiteral("lista.txt"));
    for (const ListaView *lista : {j->lstpagar, j->lstreceber, j->lstmovimento}) {
        {
            // The inner block destroys the writer before the file is opened again for reading;
            // concluir() reports inside it whether the writing succeeded.
            EscritorTexto saida(arquivo);
            ASSERT_TRUE(saida.abrir());
            c_relatorios exportador;
            EXPECT_TRUE(exportador.Exportar_listaparaTXT(arquivo, *lista, true, saida));
            ASSERT_TRUE(saida.concluir());
        }
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString tabela = deCp1252(f.readAll());
        // The dash before the table is the last one of the section's rule, and the line break
        // after it is the empty line before the totals. This ties the match to the whole table,
        // with no row missing or added at either end.
        EXPECT_TRUE(texto.contains(QStringLiteral("-\r\n") + tabela + QStringLiteral("\r\n"))) << lista->objectName().toStdString();
    }
}

TEST_F(CargaEmail, SomenteRecebimentosNenhumaTabelaESomas)
{
    livro();
    const QString so = relatorio(janela(false, true, false));
    EXPECT_TRUE(so.startsWith(QStringLiteral("\r\nCONTAS A RECEBER\r\n")));
    EXPECT_FALSE(so.contains(QStringLiteral("PAGAR")));
    EXPECT_FALSE(so.contains(QStringLiteral("BANC")));
    ctx.janelas.descarregar(ctx.achar<frmviaemail>());
    teste::processar();

    // With no table included the loader writes nothing at all. The title and the closing date
    // lines of a mailed attachment are therefore not its work.
    EXPECT_EQ(relatorio(janela(false, false, false)), QString());
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
    ctx.janelas.descarregar(ctx.achar<frmviaemail>());
    teste::processar();

    // 1.234,56 + 10,00; and a negative total in the comparisons' money text.
    frmviaemail *j = janela(true, false, false);
    j->chkpordata->setChecked(true);
    j->cboinicioret->setTexto(QStringLiteral("10/01/2026"));
    j->cbofinalret->setTexto(QStringLiteral("15/01/2026"));
    relatorio(j);
    EXPECT_TRUE(j->lblpagar->text().startsWith(QStringLiteral("Valor total: R$ 1.244,56 -")));
    // The only payable in May, so the total is this row alone. Running the loader again on the
    // same window replaces the earlier figures; adding to them would give 1.239,56. The minus
    // stands before the currency sign here, but after it in the statistics.
    m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/05/01"), QStringLiteral("Pendente"), QStringLiteral("-5,00"));
    j->cboinicioret->setTexto(QStringLiteral("01/05/2026"));
    j->cbofinalret->setTexto(QStringLiteral("31/05/2026"));
    relatorio(j);
    EXPECT_EQ(j->lblpagar->text(),
              QStringLiteral("Valor total: -R$ 5,00 - Total concluído: R$ 0,00 - Total pendente: -R$ 5,00"));
}

TEST_F(CargaEmail, ConexaoFechadaEAbertaETabelaAusenteEErro)
{
    livro();
    // Left closed by the last task: the loader opens it itself.
    ctx.estado->conexao->Close();
    frmviaemail *j = janela();
    bool ok = false;
    relatorio(j, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(j->lstpagar->numLinhas(), 4);

    // The table is dropped through a separate connection, after a first load on the same window
    // has worked.
    teste::conexaoPropria(m.amb)->Execute(QStringLiteral("DROP TABLE receber"));
    QString erro;
    // Payables come first, so their section is already in the file when the receivables fail. The
    // failing table leaves no title behind, and the bank movements after it are not reached.
    const QString texto = relatorio(j, &ok, &erro);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_TRUE(texto.contains(QStringLiteral("CONTAS A PAGAR")));
    EXPECT_FALSE(texto.contains(QStringLiteral("CONTAS A RECEBER")));
    EXPECT_FALSE(texto.contains(QStringLiteral("MOVIMENTO")));
    // A failed load must still take down the loading window. No message is shown at this level;
    // the text goes back through erro for the caller to present.
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
    EXPECT_TRUE(m.amb.interacao.vistas().isEmpty());
}

struct Estatisticas : CargaEmail
{
    QString estatisticas(bool pagar, bool receber, bool bancario, bool *ok = nullptr, QString *erro = nullptr)
    {
        // An open window is reused, so a test can set date filters on it first and then call this
        // helper. The include flags are set anew on each call, so they do not carry over between
        // calls.
        frmviaemail *j = ctx.achar<frmviaemail>();
        if (!j)
            j = m.estatisticas();
        j->incluirpagar = pagar;
        j->incluirreceber = receber;
        j->incluirbancario = bancario;
        // The text already in the body must survive, as the loader may only append. The marker has
        // six characters, which mid(6) cuts off again.
        QString corpo = QStringLiteral("antes|");
        const bool r = j->CarregarDadosEstatisticas(corpo, erro);
        if (ok)
            *ok = r;
        EXPECT_TRUE(corpo.startsWith(QStringLiteral("antes|")));
        return corpo.mid(6);
    }
    // Builds the expected block from counts and already formatted sums: n is the number of rows,
    // np and sp the pending count and sum, nc and sc the concluded ones.
    static QString figuras(const char *cabecalho, int n, int np, const char *sp, int nc, const char *sc,
                           const char *total, bool regua)
    {
        return QString::fromUtf8(cabecalho) + QStringLiteral("<b>Total de contas cadastradas:</b> %1 cadastros<br><br>"
                                                              "<b>Total de contas pendentes cadastradas:</b> %2 cadastros<br><br>"
                                                              "<b>Valor total de contas pendentes:</b> R$ %3<br><br>"
                                                              "<b>Total de contas concluídas cadastradas:</b> %4 cadastros<br><br>"
                                                              "<b>Valor total de contas concluidas:</b> R$ %5<br><br>"
                                                              "<b>Total geral:</b> R$ %6<br><br>")
                                                   .arg(n).arg(np).arg(QString::fromUtf8(sp)).arg(nc)
                                                   .arg(QString::fromUtf8(sc), QString::fromUtf8(total))
            + (regua ? QStringLiteral("<hr>") : QString());
    }
};

TEST_F(Estatisticas, EstatusSemCaixaEFragmentos)
{
    // Case does not matter but the accent does: three spellings count as pending and two as
    // concluded. The unaccented one and the empty one are in neither group, yet they are in the 7
    // rows and in the overall 7,00.
    for (const char *e : {"PENDENTE", "pendente", "Pendente", "CONCLUÍDO", "concluído", "concluido", ""})
        m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/01/10"), QString::fromUtf8(e), QStringLiteral("1,00"));
    m.lancamento(QStringLiteral("receber"), QStringLiteral("2026/01/10"), QStringLiteral("Pendente"), QStringLiteral("1.234,56"));
    m.lancamento(QStringLiteral("receber"), QStringLiteral("2026/01/11"), QStringLiteral("pendente"), QStringLiteral("10,00"));
    m.movimento(QStringLiteral("2026/01/10"), QStringLiteral("Depósito"), QStringLiteral("Concluído"), QStringLiteral("-5,00"));
    const QString pagar = figuras("> Contas a pagar<br><br>", 7, 3, "3,00", 2, "2,00", "7,00", true);
    const QString receber = figuras("> Contas a receber<br><br>", 2, 2, "1.244,56", 0, "0,00", "1.244,56", true);
    const QString banco = figuras("> Movimento bancario<br><br>", 1, 0, "0,00", 1, "-5,00", "-5,00", false);
    struct Caso
    {
        bool p, r, b;
        QString esperado;
    };
    // The rule after the receivables stays when the bank block is left out, so it belongs to the
    // block before it and does not depend on what follows.
    const Caso casos[] = {
        {true, true, true, pagar + receber + banco},
        {true, true, false, pagar + receber},
        {false, false, true, banco},
        {false, false, false, QString()},
    };
    for (const Caso &c : casos) {
        bool ok = false;
        EXPECT_EQ(estatisticas(c.p, c.r, c.b, &ok).toStdString(), c.esperado.toStdString()) << c.p << c.r << c.b;
        EXPECT_TRUE(ok);
    }
}

TEST_F(Estatisticas, DatasEErro)
{
    livro();
    // Opened before the helper is called, so that the filters set below are on the window the
    // helper finds.
    frmviaemail *j = m.estatisticas();
    j->chkpordatasest->setChecked(true);
    j->cbodata1est->setTexto(QStringLiteral("15/01/2026"));
    j->cbodata2est->setTexto(QStringLiteral("15/01/2026"));
    // A range of one day includes that day: of the four payables only number 2 is left, concluded
    // with 10,00.
    EXPECT_EQ(estatisticas(true, false, false).toStdString(),
              figuras("> Contas a pagar<br><br>", 1, 0, "0,00", 1, "10,00", "10,00", true).toStdString());
    j->chkpordatasest->setChecked(false);
    teste::conexaoPropria(m.amb)->Execute(QStringLiteral("DROP TABLE bancario"));
    bool ok = true;
    QString erro;
    // The bank block is read last, so the other two are already in the body when it fails. The
    // text is then incomplete, and it is the return value that tells the caller so.
    const QString corpo = estatisticas(true, true, true, &ok, &erro);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_TRUE(corpo.contains(QStringLiteral("> Contas a receber")));
    EXPECT_FALSE(corpo.contains(QStringLiteral("> Movimento bancario")));
}

} // namespace
