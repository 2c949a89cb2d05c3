/*
 * Runs the cash-flow windows the way a user would: entries and accounts are written to the
 * database, the filter window is opened by command, its combos are set and its button is clicked.
 * The checks then read the result window's list, tabs, totals and texts, together with the
 * messages recorded by the scripted interaction. Payables, receivables and the combined kind share
 * the same two windows, so several tests run one kind after another to catch state left over from
 * the earlier run. Recorded messages pile up within a test, so a count holds only from the last
 * time they were cleared. The rest covers how a title maps to a kind, unusual stored values, and
 * clicks or closings that arrive while a run is under way.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "mundofluxo.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

// GoogleTest builds a new fixture for each TEST_F, so every test starts with its own MundoFluxo,
// connection and message record. Inheriting from it lets the test bodies call conta(),
// lancamento(), abrir() and gerar() directly.
struct Fluxo : ::testing::Test, MundoFluxo
{
    // Does not set the clock: it repeats the date MundoFluxo passes to its environment by default.
    // Change one and the other must follow, or the expected periods no longer match.
    const QDate hoje{2026, 12, 17};
};

// Follows one filter window from its defaults through a found run, a one-day run and a combined
// run that finds nothing. The entry due on the clock's own day is what makes the payables runs
// succeed.
TEST_F(Fluxo, AberturaComOsPadroesEPeriodo)
{
    conta(u"Caixa"_s);
    conta(u"Banco do Brasil"_s);
    lancamento(u"pagar"_s, u"2026/12/17"_s, u"10,00"_s);
    frmconfluxo *f = abrir("pagar");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->picprincipal->isHidden());
    EXPECT_EQ(f->lbltipo->text(), u"pagar"_s);
    EXPECT_EQ(f->cbodata1->texto(), u"17/12/2026"_s);
    // The default end is one calendar month after the start, not a fixed number of days. From
    // 17/12 to 17/01 that makes 14 + 17 = 31 days, the count the result caption shows.
    EXPECT_EQ(f->cbodata2->texto(), u"17/01/2027"_s);
    EXPECT_EQ(f->cbobanco->currentText(), u"Todos os bancos"_s);
    EXPECT_EQ(f->cboestatus->currentText(), u"Pendentes e Concluidas"_s);
    QStringList bancos, estatus;
    for (int i = 0; i < f->cbobanco->count(); ++i)
        bancos << f->cbobanco->itemText(i);
    for (int i = 0; i < f->cboestatus->count(); ++i)
        estatus << f->cboestatus->itemText(i);
    // The catch-all entry comes first and the accounts follow in the order they were inserted, not
    // alphabetically. Other tests select by index and rely on this: account 1 is the first one
    // inserted, status 2 is "Pendentes".
    EXPECT_EQ(bancos, (QStringList{u"Todos os bancos"_s, u"Caixa"_s, u"Banco do Brasil"_s}));
    EXPECT_EQ(estatus, (QStringList{u"Pendentes e Concluidas"_s, u"Concluidas"_s, u"Pendentes"_s}));

    // Typing picks nothing: the choice stays.
    f->show();
    QTest::keyClicks(f->cboestatus, u"Co"_s);
    QTest::keyClicks(f->cbobanco, u"Ba"_s);
    EXPECT_EQ(f->cboestatus->currentText(), u"Pendentes e Concluidas"_s);
    EXPECT_EQ(f->cbobanco->currentText(), u"Todos os bancos"_s);

    f->cmdnatela->click();
    processar();
    frmfluxo *j = ctx.achar<frmfluxo>();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->lbldata->text(), u"Previsão entre os vencimentos de 17/12/2026 até 17/01/2027 - Período de: 31 dias"_s);
    EXPECT_EQ(ctx.achar<frmconfluxo>(), nullptr);  // the filter window goes after a found run

    // One day: 0 days. Reopened, the filter window shows its defaults again.
    f = abrir("pagar");
    EXPECT_EQ(f->cbodata2->texto(), u"17/01/2027"_s);
    // The period length is the plain difference between the two dates, so the same day at both
    // ends gives 0 although that day's entry is still found.
    j = gerar("pagar", hoje, hoje);
    EXPECT_EQ(j->lbldata->text(), u"Previsão entre os vencimentos de 17/12/2026 até 17/12/2026 - Período de: 0 dias"_s);
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();

    // Combined, end before start: both kinds reported, the window still shows, a negative count.
    j = gerar("geral", hoje, QDate(2026, 12, 12));
    // No message had been recorded up to here, so both belong to this run. Payables are reported
    // before receivables.
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_EQ(msg.vistas()[0].texto, u"A pesquisa não retornou resultados em contas a pagar, verifique se os dados informados "
                                     "estão corretos e se existem cadastros entre as datas informadas!"_s);
    EXPECT_EQ(msg.vistas()[1].texto, u"A pesquisa não retornou resultados em contas a receber, verifique se os dados informados "
                                     "estão corretos e se existem cadastros entre as datas informadas!"_s);
    for (const auto &v : msg.vistas()) {
        EXPECT_EQ(v.titulo, u"Info"_s);
        EXPECT_EQ(v.icone, Icone::Informacao);
    }
    // The reversed period is neither swapped nor refused: 12 minus 17 gives -5, and the caption
    // prints it with its sign.
    EXPECT_EQ(j->lbldata->text(), u"Previsão entre os vencimentos de 17/12/2026 até 12/12/2026 - Período de: -5 dias"_s);
    EXPECT_EQ(j->lblest->text(), u"Total de receitas: R$ 0,00 - Total de despesas: R$ 0,00 - Saldo: R$ 0,00"_s);
    EXPECT_EQ(j->lblest2->text(), u"Total de cadastros: 0"_s);
    EXPECT_EQ(j->lstpagar->numLinhas(), 0);
    EXPECT_EQ(j->windowTitle(), u"FLUXO DE CAIXA - GERAL"_s);
    // A combined run closes the filter window even when both kinds come back empty. A single-kind
    // run that finds nothing leaves it open instead.
    EXPECT_EQ(ctx.achar<frmconfluxo>(), nullptr);
}

// Each row is built to pass or fail one rule of the query, and its description says which. All
// runs use the default period, 17/12/2026 to 17/01/2027.
TEST_F(Fluxo, FiltrosDeEstatusEConta)
{
    conta(u"Caixa"_s);
    conta(u"Caixa Econômica"_s);
    const QString p = u"pagar"_s;
    // This row and the next lie exactly on the two ends of the period and must be found, while the
    // two after them lie one day outside and must not.
    lancamento(p, u"2026/12/17"_s, u"1,00"_s, u"Pendente"_s, u"Caixa"_s, u"inicio"_s);
    lancamento(p, u"2027/01/17"_s, u"1,00"_s, u"Concluído"_s, u"Caixa"_s, u"fim"_s);
    lancamento(p, u"2027/01/18"_s, u"1,00"_s, u"Pendente"_s, u"Caixa"_s, u"depois"_s);
    lancamento(p, u"2026/12/16"_s, u"1,00"_s, u"Pendente"_s, u"Caixa"_s, u"antes"_s);
    // Status is matched without regard to case, so this row counts as pending. Its account name
    // begins with "Caixa", which shows that filtering by "Caixa" compares the whole name and not a
    // prefix.
    lancamento(p, u"2026/12/20"_s, u"1,00"_s, u"PENDENTE"_s, u"Caixa Econômica"_s, u"maiusculas"_s);
    // Letter case is ignored for the account, so "caixa" is found under "Caixa". The missing
    // accent does matter: "Concluido" is not listed under "Concluidas", which finds only
    // "Concluído".
    lancamento(p, u"2026/12/20"_s, u"1,00"_s, u"Concluido"_s, u"caixa"_s, u"sem acento"_s);
    // A NULL status, like the NULL account in the next row, keeps the entry out of every result,
    // including the run that names neither a status nor an account.
    lancamento(p, u"2026/12/20"_s, u"1,00"_s, QVariant(), u"Caixa"_s, u"sem estatus"_s);
    lancamento(p, u"2026/12/20"_s, u"1,00"_s, u"Pendente"_s, QVariant(), u"sem conta"_s);
    // Extra words after the status make it a different status: the row appears when both statuses
    // are wanted but not under "Pendentes".
    lancamento(p, u"2026/12/20"_s, u"1,00"_s, u"Pendente da obra"_s, u"Caixa"_s, u"mais palavras"_s);

    struct Caso
    {
        const char16_t *banco, *estatus;
        QStringList esperado;
    };
    // The expected texts end in a space because the result list adds one to the stored
    // description.
    const Caso casos[] = {
        {u"", u"", {u"inicio "_s, u"fim "_s, u"maiusculas "_s, u"sem acento "_s, u"mais palavras "_s}},
        {u"", u"Pendentes", {u"inicio "_s, u"maiusculas "_s}},
        {u"", u"Concluidas", {u"fim "_s}},
        {u"Caixa", u"", {u"inicio "_s, u"fim "_s, u"sem acento "_s, u"mais palavras "_s}},
        {u"Caixa Econômica", u"Pendentes", {u"maiusculas "_s}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.banco).toStdString() + "/" + QString::fromUtf16(c.estatus).toStdString());
        ctx.estado->conexao->Close();  // the filter window and its run open the connection themselves
        // Null dates make gerar() leave the default period alone, and it touches a combo only when
        // it is given a non-empty text.
        frmfluxo *j = gerar("pagar", {}, {}, QString::fromUtf16(c.banco), QString::fromUtf16(c.estatus));
        ASSERT_NE(j, nullptr);
        QStringList vistos = coluna(j->lstpagar), esperado = c.esperado;
        // Both sides are sorted so that the check is about which rows were found, not about their
        // order.
        vistos.sort();
        esperado.sort();
        EXPECT_EQ(vistos, esperado);
    }
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
}

// Runs payables and then receivables over the same four rows per table, so the second pass also
// proves that captions, tabs and totals are replaced. The account is called "A&B" because one of
// the texts is HTML and has to escape it.
TEST_F(Fluxo, LinhasTotaisETextosDeUmTipo)
{
    conta(u"A&B"_s);
    for (const char *t : {"pagar", "receber"}) {
        const QString tabela = QString::fromLatin1(t);
        lancamento(tabela, u"2026/12/20"_s, u"100,50"_s, u"Pendente"_s, u"A&B"_s, u"Luz"_s, QVariant());
        lancamento(tabela, u"2026/12/21"_s, u"50,00"_s, u"Concluído"_s, u"A&B"_s);
        // Only the exact text "Pendente" counts as pending in the totals. The lower-case spelling
        // passes the filter but is added to the paid side: 50,00 + 0,25 = 50,25 paid, against
        // 100,50 pending.
        lancamento(tabela, u"2026/12/22"_s, u"0,25"_s, u"pendente"_s, u"A&B"_s);
        // Belongs to another account, so the filtered runs list three rows. It comes into play in
        // the last run, which has no account filter.
        lancamento(tabela, u"2026/12/23"_s, u"1.234,50"_s, u"Pendente"_s, u"Outra"_s, u"Dólar"_s, u"X "_s, u"$"_s);
    }
    for (const bool pagar : {true, false}) {
        SCOPED_TRACE(pagar ? "pagar" : "receber");
        frmfluxo *j = gerar(pagar ? "pagar" : "receber", {}, {}, u"A&B"_s);
        ASSERT_NE(j, nullptr);
        ListaView *l = pagar ? j->lstpagar : j->lstreceber;
        ASSERT_EQ(l->numLinhas(), 3);
        // The first cell holds the date without a trailing space; every other cell gets one
        // appended. The NULL document therefore becomes a single space, and the stored "obs " ends
        // in two.
        EXPECT_EQ(l->linha(0).textos, (QStringList{u"01/12/2026"_s, u"Luz "_s, u" "_s, u"Fulano "_s, u"20/12/2026 "_s,
                                                   u"R$ 100,50 "_s, u"Pendente "_s, u"A&B "_s, u"obs  "_s}));
        EXPECT_EQ(j->windowTitle(), pagar ? u"FLUXO DE CAIXA - CONTAS A PAGAR"_s : u"FLUXO DE CAIXA - CONTAS A RECEBER"_s);
        EXPECT_EQ(j->tipo(), pagar ? frmfluxo::Tipo::Pagar : frmfluxo::Tipo::Receber);
        // Tab 0 holds payables and tab 1 receivables.
        const int propria = pagar ? 0 : 1, outra = 1 - propria;
        EXPECT_EQ(j->XTab->currentIndex(), propria);
        EXPECT_TRUE(j->XTab->isTabVisible(propria));  // also after a run of the other kind
        EXPECT_FALSE(j->XTab->isTabVisible(outra));
        EXPECT_EQ(j->XTab->tabText(outra), QString());
        EXPECT_EQ(j->XTab->tabText(propria), pagar ? u"CONTAS A PAGAR"_s : u"CONTAS A RECEBER"_s);
        EXPECT_EQ(j->lblest->text(), pagar ? u"Total de despesas: R$ 150,75 - Total pago: R$ 50,25 - Total pendente: R$ 100,50"_s
                                           : u"Total de receitas: R$ 150,75 - Total recebido: R$ 50,25 - Total pendente: R$ 100,50"_s);
        EXPECT_EQ(j->lblest2->text(), u"Total de cadastros: 3"_s);
        // The plain-text summary breaks lines with "\r\n" and shows the account name as stored.
        EXPECT_EQ(j->txtinfo->text(), u"Previsão entre os vencimentos de 17/12/2026 até 17/01/2027 - Período de: 31 dias \r\n"
                                      "Exibindo do Banco: A&B\r\nExibindo com o estatus: Pendentes e Concluidas"_s);
        const QString total = pagar ? u"<b>Total de despesas:</b> R$ 150,75<br><b>Total pago:</b> R$ 50,25"_s
                                    : u"<b>Total de receitas:</b> R$ 150,75<br><b>Total recebido:</b> R$ 50,25"_s;
        // The HTML summary carries the same facts plus the totals. Here the ampersand must be
        // escaped, or the account name would be read as markup.
        EXPECT_EQ(j->txtinfop2->text(), u"Previsão entre os vencimentos de 17/12/2026 até 17/01/2027<br><b>Período de:</b> 31 dias "
                                        "<br><b>Exibindo do Banco:</b> A&amp;B<br><b>Exibindo com o estatus:</b> Pendentes e "
                                        "Concluidas<br>"_s
                                            + total
                                            + u"<br><b>Total pendente:</b> R$ 100,50<br><b>Total de cadastros no período:</b> 3 "
                                              "cadastros"_s);
        EXPECT_EQ(j->textoInformacoes(), j->txtinfo->text() + u"\r\n"_s + j->lblest->text() + u"\r\n"_s + j->lblest2->text());
    }

    // Another currency is shown with its sign and summed into the "R$" totals.
    frmfluxo *j = gerar("pagar");
    ASSERT_EQ(j->lstpagar->numLinhas(), 4);
    EXPECT_TRUE(coluna(j->lstpagar, 5).contains(u"$ 1.234,50 "_s));
    // 150,75 from the three "A&B" rows plus 1.234,50 from the dollar row gives 1.385,25, added
    // with no conversion.
    EXPECT_TRUE(j->lblest->text().startsWith(u"Total de despesas: R$ 1.385,25 "_s));
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
}

// The combined totals ignore status: "Pendente" and "Outro texto" both count as expenses, 100,50 +
// 50,00 = 150,50. The balance is income less expenses, 200,75 - 150,50 = 50,25.
TEST_F(Fluxo, GeralSomaReceitasDespesasESaldo)
{
    lancamento(u"pagar"_s, u"2026/12/20"_s, u"100,50"_s, u"Pendente"_s);
    lancamento(u"pagar"_s, u"2026/12/21"_s, u"50,00"_s, u"Outro texto"_s);
    // A single-kind run first hides the other tab; the combined run shows both again.
    gerar("pagar");
    lancamento(u"receber"_s, u"2026/12/22"_s, u"200,75"_s, u"Concluído"_s);
    frmfluxo *j = gerar("geral");
    ASSERT_NE(j, nullptr);
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    EXPECT_EQ(j->tipo(), frmfluxo::Tipo::Geral);
    EXPECT_TRUE(j->XTab->isTabVisible(0));
    EXPECT_TRUE(j->XTab->isTabVisible(1));
    EXPECT_EQ(j->XTab->tabText(0), u"CONTAS A PAGAR"_s);
    EXPECT_EQ(j->XTab->tabText(1), u"CONTAS A RECEBER"_s);
    EXPECT_EQ(j->lstpagar->numLinhas(), 2);
    EXPECT_EQ(j->lstreceber->numLinhas(), 1);
    EXPECT_EQ(j->lblest->text(), u"Total de receitas: R$ 200,75 - Total de despesas: R$ 150,50 - Saldo: R$ 50,25"_s);
    // The count adds both lists, 2 payables and 1 receivable.
    EXPECT_EQ(j->lblest2->text(), u"Total de cadastros: 3"_s);
    const QString html = j->txtinfop2->text();
    EXPECT_TRUE(html.contains(u"<br><b>Total receitas:</b> R$ 200,75<br><b>Total de despesas:</b> R$ 150,50<br>"
                              "<b>Saldo:</b> R$ 50,25<br><b>Total de cadastros no período:</b> 3 cadastros"_s));
    EXPECT_TRUE(j->txtinfo->text().endsWith(u"Exibindo com o estatus: Pendentes e Concluidas"_s));

    // Payables only: the receivables message, an empty list and a negative balance.
    conexao->Execute(u"DELETE FROM receber"_s);
    j = gerar("geral");
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"A pesquisa não retornou resultados em contas a receber"_s));
    EXPECT_EQ(j->lstreceber->numLinhas(), 0);
    // With no income the balance is 0,00 - 150,50, and the minus sign goes after the currency
    // sign.
    EXPECT_EQ(j->lblest->text(), u"Total de receitas: R$ 0,00 - Total de despesas: R$ 150,50 - Saldo: R$ -150,50"_s);
    EXPECT_EQ(ctx.achar<frmconfluxo>(), nullptr);
}

// A single-kind run that finds nothing must leave both windows as they were: the filter window
// keeps its choices, and the result window keeps the rows, title and totals of the last successful
// run.
TEST_F(Fluxo, TipoVazioMantemOsFiltrosEAJanelaDoFluxo)
{
    // Needed so that index 1 of the account combo exists when it is selected below.
    conta(u"Caixa"_s);
    lancamento(u"pagar"_s, u"2026/12/20"_s, u"10,00"_s);
    frmfluxo *j = gerar("pagar");
    ASSERT_EQ(j->lstpagar->numLinhas(), 1);
    const QString antes = j->lblest->text();

    for (const bool pagar : {true, false}) {
        // The size check below counts the messages of this pass alone.
        msg.limpar();
        frmconfluxo *f = abrir(pagar ? "pagar" : "receber");
        f->cbodata1->setData(QDate(2025, 1, 1));
        f->cbodata2->setData(QDate(2025, 1, 31));
        f->cbobanco->setCurrentIndex(1);
        f->cboestatus->setCurrentIndex(2);
        f->cmdnatela->click();
        processar();
        ASSERT_EQ(msg.vistas().size(), 1);
        // The two kinds use different wording: payables give the short sentence, receivables the
        // long one that the combined run uses in a similar form.
        EXPECT_EQ(msg.vistas()[0].texto, pagar ? u"A pesquisa não retornou resultados"_s
                                               : u"A pesquisa não retornou resultados, verifique se os dados informados "
                                                 "estão corretos e se existem cadastros entre as datas informadas!"_s);
        EXPECT_EQ(msg.vistas()[0].titulo, u"Info"_s);
        ASSERT_EQ(ctx.achar<frmconfluxo>(), f);
        EXPECT_EQ(f->cbodata1->texto(), u"01/01/2025"_s);
        EXPECT_EQ(f->cbobanco->currentText(), u"Caixa"_s);
        EXPECT_EQ(f->cboestatus->currentText(), u"Pendentes"_s);
        // Still the payables title on the second pass too, because an empty receivables run does
        // not relabel the window.
        EXPECT_EQ(j->windowTitle(), u"FLUXO DE CAIXA - CONTAS A PAGAR"_s);
        EXPECT_EQ(j->lstpagar->numLinhas(), 1);
        EXPECT_EQ(j->lblest->text(), antes);
        // The filter window stays open after an empty run, so it is closed here to let the next
        // pass open a new one.
        f->close();
        processar();
    }

    // Receivables after payables: their tab shows, selected.
    lancamento(u"receber"_s, u"2026/12/20"_s, u"10,00"_s);
    j = gerar("receber");
    EXPECT_TRUE(j->XTab->isTabVisible(1));
    EXPECT_FALSE(j->XTab->isTabVisible(0));
    EXPECT_EQ(j->XTab->currentIndex(), 1);
}

// Both failures keep the same filter window, so the user can correct the input and try again. The
// test does just that by reusing f for the second run.
TEST_F(Fluxo, DataVaziaEErroDeConsulta)
{
    lancamento(u"pagar"_s, u"2026/12/20"_s, u"10,00"_s);
    frmconfluxo *f = abrir("geral");
    // A cleared end date stops the run with an error message before a result window appears,
    // although a matching payable exists.
    f->cbodata2->limpar();
    f->cmdnatela->click();
    processar();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, u"Selecione as que deseja filtrar(data de inicio e data final)."_s);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Erro"_s);
    EXPECT_EQ(msg.vistas()[0].icone, Icone::Exclamacao);
    EXPECT_EQ(ctx.achar<frmfluxo>(), nullptr);
    EXPECT_EQ(ctx.achar<frmconfluxo>(), f);

    // A table that cannot be read: one error, no result window, the filter window stays.
    msg.limpar();
    // Only the receivables table is removed. The payable is still there to be found, so the
    // missing result window shows that a half-finished combined run is not displayed.
    conexao->Execute(u"DROP TABLE receber"_s);
    f->cbodata2->setData(QDate(2027, 1, 17));
    ctx.estado->conexao->Close();  // the run opens the connection itself
    f->cmdnatela->click();
    processar();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
    EXPECT_EQ(ctx.achar<frmfluxo>(), nullptr);
    EXPECT_EQ(ctx.achar<frmconfluxo>(), f);
}

// Needs no fixture because tipoDoTitulo() is called without a window. The whole title is compared
// with case ignored; a title that is neither of the two single-kind ones maps to Geral, even when
// it differs only by a trailing space.
TEST(FluxoTipo, PeloTituloEmMaiusculas)
{
    const struct
    {
        const char16_t *titulo;
        frmfluxo::Tipo tipo;
    } casos[] = {
        {u"FLUXO DE CAIXA - CONTAS A PAGAR", frmfluxo::Tipo::Pagar},
        {u"Fluxo de caixa - contas a pagar", frmfluxo::Tipo::Pagar},
        {u"fluxo de caixa - contas a receber", frmfluxo::Tipo::Receber},
        {u"Fluxo de caixa - contas a pagar ", frmfluxo::Tipo::Geral},
        {u"Fluxo de caixa", frmfluxo::Tipo::Geral},
        {u"FLUXO DE CAIXA - GERAL", frmfluxo::Tipo::Geral},
    };
    for (const auto &c : casos)
        EXPECT_EQ(frmfluxo::tipoDoTitulo(QString::fromUtf16(c.titulo)), c.tipo) << QString::fromUtf16(c.titulo).toStdString();
}

// Rows with NULL texts, a number stored where text is expected and texts that recur: each row
// shows what the text rules give, and a shared text never leaks into the next row.
TEST_F(Fluxo, CelulasDeCamposNulosNumericosERepetidos)
{
    // Inserts directly because lancamento() always writes a date and takes no argument for the
    // notes. The parameters are not in column order: the bound list puts cliente second, so keep
    // both lists in step when adding a column.
    const auto inserir = [this](const QVariant &descricao, const QVariant &valor, const QVariant &informacoes,
                                const QVariant &cliente) {
        conexao->Execute(u"INSERT INTO receber (data, descricao, documento, cliente, vencimento, valor, pago, moeda, "
                         "estatus, origem, informacoes) VALUES (NULL, ?, NULL, ?, '2026/12/20', ?, '0,00', 'R$', "
                         "'Pendente', 'Caixa', ?)"_s,
                         {descricao, cliente, valor, informacoes});
    };
    inserir(QVariant(), u"10,00"_s, QVariant(), QVariant());
    inserir(u"Luz"_s, qint64(7), u"obs"_s, u"Fulano"_s);         // an amount stored as a number
    // Three decimals, to show the rounding: 1,005 is displayed as 1,01.
    inserir(u"Luz"_s, u"1,005"_s, u""_s, u"Fulano"_s);
    inserir(QVariant(), QVariant(), QVariant(), u"Fulano"_s);     // no amount at all
    frmfluxo *j = gerar("receber", hoje, hoje.addDays(10));
    ASSERT_NE(j, nullptr);
    ASSERT_EQ(j->lstreceber->numLinhas(), 4);
    // The rows are expected in insertion order; they share one due date. A NULL date gives an
    // empty cell, other NULL texts give the single appended space, and a NULL amount leaves "R$ "
    // plus that space, hence two spaces.
    const QList<QStringList> esperado{
        {u""_s, u" "_s, u" "_s, u" "_s, u"20/12/2026 "_s, u"R$ 10,00 "_s, u"Pendente "_s, u"Caixa "_s, u" "_s},
        {u""_s, u"Luz "_s, u" "_s, u"Fulano "_s, u"20/12/2026 "_s, u"R$ 7,00 "_s, u"Pendente "_s, u"Caixa "_s, u"obs "_s},
        {u""_s, u"Luz "_s, u" "_s, u"Fulano "_s, u"20/12/2026 "_s, u"R$ 1,01 "_s, u"Pendente "_s, u"Caixa "_s, u" "_s},
        {u""_s, u" "_s, u" "_s, u"Fulano "_s, u"20/12/2026 "_s, u"R$  "_s, u"Pendente "_s, u"Caixa "_s, u" "_s}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(j->lstreceber->linha(i).textos, esperado[i]) << i;
    // Agrees with the displayed cells: 10,00 + 7,00 + 1,01 = 18,01. The row without an amount adds
    // nothing but is still counted below.
    EXPECT_EQ(j->lblest->text(), u"Total de receitas: R$ 18,01 - Total recebido: R$ 0,00 - Total pendente: R$ 18,01"_s);
    EXPECT_EQ(j->lblest2->text(), u"Total de cadastros: 4"_s);
}

// Opens the result window directly, without a run, so no summary text has been filled in. The
// message joins three texts with "\r\n", and the missing first one still leaves its line break at
// the front.
TEST_F(Fluxo, InformacoesComTextoVazio)
{
    frmfluxo *j = ctx.mostrar<frmfluxo>();
    j->lblest->setText(u"L1"_s);
    j->lblest2->setText(u"L2"_s);
    j->cmdInfo->click();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, u"\r\nL1\r\nL2"_s);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Informações"_s);
    EXPECT_EQ(msg.vistas()[0].icone, Icone::Informacao);
    EXPECT_TRUE(j->isMaximized() || j->windowState().testFlag(Qt::WindowMaximized));
}

} // namespace

namespace {

// Covers events that arrive while a run is handing control back to the event loop. Both timers are
// armed before the click that starts the run, since a zero-delay timer fires only once events are
// processed.
TEST_F(Fluxo, SegundoCliqueIgnoradoEJanelaFechadaEncerraAExecucao)
{
    lancamento(u"receber"_s, u"2026/12/20"_s, u"10,00"_s);
    // A click taken in while the run yields is dropped: one payables message, not two.
    frmconfluxo *f = abrir("geral");
    // Passing f as the context object drops the timer if the window is destroyed first, so the
    // lambda cannot touch a dead pointer. Payables are empty here, so a second run would show up
    // as a second message.
    QTimer::singleShot(0, f, [f] { f->cmdnatela->click(); });
    f->cmdnatela->click();
    processar();
    EXPECT_EQ(msg.vistas().size(), 1) << msg.textos().join(u'|').toStdString();
    frmfluxo *j = ctx.achar<frmfluxo>();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->lstreceber->numLinhas(), 1);

    // The result window closed while the rows are walked: nothing more is written into it and
    // the filter window stays.
    msg.limpar();
    lancamento(u"pagar"_s, u"2026/12/20"_s, u"10,00"_s);
    f = abrir("pagar");
    // j is the result window still open from the combined run above. A payable was added, so
    // without the closing this run would have found a row, and a found run closes the filter
    // window.
    QTimer::singleShot(0, j, [j] { j->close(); });
    f->cmdnatela->click();
    processar();
    EXPECT_TRUE(msg.vistas().isEmpty()) << msg.textos().join(u'|').toStdString();
    EXPECT_EQ(ctx.achar<frmfluxo>(), nullptr);
    EXPECT_EQ(ctx.achar<frmconfluxo>(), f);
}

} // namespace
