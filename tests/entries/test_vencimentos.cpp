/*
 * Checks the two views of due dates: the alert for entries due today, and the window listing the
 * current month and day for one side. The tests store entries with chosen due dates, run the
 * service commands and compare the descriptions shown in the lists, along with titles, headers and
 * messages. They also cover a connection closed by an earlier removal and a query that fails
 * because its table has been renamed. Expected results depend on the fixed day of the test clock.
 */
#include <QLabel>
#include <QTabWidget>

#include "entries/frmalerta.h"
#include "entries/frmvencimento.h"
#include "mundolancamentos.h"
#include "platform/listaview.h"

using namespace finvora;
using namespace finvora::teste;

namespace {

// The test clock's day is 17/12/2026.
class Vencimentos : public MundoLancamentos
{
protected:
    // The base set-up runs first because the commands are registered on the environment it
    // prepares.
    void SetUp() override
    {
        MundoLancamentos::SetUp();
        registrarLancamentos(amb.ctx);
    }
    // Stores the due date exactly as given, with no conversion, so cases can hold text in other
    // date forms. Returns the key of the new entry.
    qint64 vence(const QString &vencimento, const QString &descricao, Lado l, const QString &estatus = QStringLiteral("Pendente"))
    {
        Lancamento e = exemplo(descricao);
        e.vencimento = vencimento;
        e.estatus = estatus;
        return TabelaLancamento::inserir(*conexao, l, e);
    }
    qint64 vence(const QString &vencimento, const QString &descricao) { return vence(vencimento, descricao, lado()); }
    // Column 2 holds the description, which the tests use to tell rows apart.
    static QStringList descricoes(const ListaView *l)
    {
        QStringList r;
        for (const LinhaLista &linha : l->linhas())
            r << linha.texto(2);
        return r;
    }
    QString comando() const { return lado() == Lado::Pagar ? QStringLiteral("vencmespagar") : QStringLiteral("vencmesreceber"); }
    // The alert has one list for each side, found by object name; this picks the one for the side
    // under test.
    ListaView *listaAlerta(frmalerta *a) const
    {
        return achar<ListaView>(*a, lado() == Lado::Pagar ? "lstpagar" : "lstreceber");
    }
};

TEST_P(Vencimentos, AlertaListaSoOQueVenceHoje)
{
    // Only text equal to "2026/12/17" counts as due today. Another order, another separator or a
    // trailing space keeps a row out, while the status plays no part: the entry marked "Concluído"
    // is still listed.
    const struct
    {
        const char16_t *vencimento, *descricao, *estatus;
        bool listado;
    } casos[] = {
        {u"2026/12/16", u"ontem", u"Pendente", false},
        {u"2026/12/17", u"hoje", u"Pendente", true},
        {u"2026/12/17", u"hoje concluído", u"Concluído", true},
        {u"2026/12/18", u"amanhã", u"Pendente", false},
        {u"17/12/2026", u"outra forma", u"Pendente", false},
        {u"2026-12-17", u"outro separador", u"Pendente", false},
        {u"2026/12/17 ", u"com espaço", u"Pendente", false},
    };
    // Filled in insertion order, so the comparison below checks the order of the rows as well as
    // which ones appear.
    QStringList esperado;
    for (const auto &c : casos) {
        vence(QString::fromUtf16(c.vencimento), QString::fromUtf16(c.descricao), lado(), QString::fromUtf16(c.estatus));
        if (c.listado)
            esperado << QString::fromUtf16(c.descricao);
    }
    amb.ctx.servicos.executar(QStringLiteral("VerificarVencimentos"));
    frmalerta *a = amb.ctx.achar<frmalerta>();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Alerta sobre vencimento de contas"));
    EXPECT_EQ(a->XTab1->currentIndex(), 0);  // "Contas a pagar" first, whichever side has rows
    EXPECT_EQ(a->XTab1->tabText(0), QStringLiteral("Contas a pagar"));
    EXPECT_EQ(a->XTab1->tabText(1), QStringLiteral("Contas a receber"));
    EXPECT_EQ(descricoes(listaAlerta(a)), esperado);
    // The rows were stored on one side only, so the other side's list must stay empty.
    EXPECT_TRUE(achar<ListaView>(*a, lado() == Lado::Pagar ? "lstreceber" : "lstpagar")->linhas().empty());
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());

    // One row in full, under the side's headers.
    const ListaView *l = listaAlerta(a);
    EXPECT_EQ(l->tituloColuna(2), QStringLiteral("Descrição / Plano de conta"));
    EXPECT_EQ(l->tituloColuna(4), lado() == Lado::Pagar ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente"));
    // The first listed row is the second one inserted, hence key 2. The stored due date
    // "2026/12/17" is shown as "17/12/2026", and the amount carries its currency.
    EXPECT_EQ(l->linha(0).textos,
              (QStringList{QStringLiteral("2"), QStringLiteral("01/12/2026"), QStringLiteral("hoje"), QStringLiteral("NF 1 "),
                           QStringLiteral("Zélia Lima"), QStringLiteral("17/12/2026"), QStringLiteral("R$ 1.000,00"),
                           QStringLiteral("Pendente"), QStringLiteral("Caixa"), QStringLiteral("obs ")}));
}

TEST_P(Vencimentos, AlertaSemNadaParaHojeNaoMostraJanela)
{
    // One entry a day early and one a day late, placed on opposite sides, so neither side has
    // anything due today.
    vence(QStringLiteral("2026/12/16"), QStringLiteral("ontem"));
    vence(QStringLiteral("2026/12/18"), QStringLiteral("amanhã"), oposto(lado()));
    amb.ctx.servicos.executar(QStringLiteral("VerificarVencimentos"));
    processar();
    EXPECT_EQ(amb.ctx.achar<frmalerta>(), nullptr);  // unloaded, never shown
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_P(Vencimentos, AlertaComConsultaQueFalhaAvisaEmVezDeCalar)
{
    vence(QStringLiteral("2026/12/17"), QStringLiteral("hoje"));
    // Renaming the table makes the query fail while the database itself stays open. The entry due
    // today would otherwise have opened the alert, so silence here would hide a real due date.
    conexao->Execute(QStringLiteral("ALTER TABLE ") + tabela() + QStringLiteral(" RENAME TO guardada"));
    amb.ctx.servicos.executar(QStringLiteral("VerificarVencimentos"));
    processar();
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    // Only the fixed start of the message is compared, since the error detail follows it.
    EXPECT_TRUE(amb.interacao.vistas()[0].texto.startsWith(
        QStringLiteral("Ocorreu o seguinte erro ao tentar verificar os vencimentos de hoje: ")))
        << amb.interacao.vistas()[0].texto.toStdString();
    EXPECT_EQ(amb.interacao.vistas()[0].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(amb.ctx.achar<frmalerta>(), nullptr);
}

TEST_P(Vencimentos, FuncionamLogoDepoisDeRemoverUmLancamento)
{
    const qint64 a = vence(QStringLiteral("2026/12/17"), QStringLiteral("fica"));
    const qint64 b = vence(QStringLiteral("2026/12/17"), QStringLiteral("sai"));
    // The list mirrors the two entries, and row 1 is the one named "sai".
    principal.listas[lista()] = {{QString::number(a)}, {QString::number(b)}};
    principal.selecionada[lista()] = 1;
    amb.interacao.responder(Resposta::Sim);
    removerLancamento(amb.ctx, lado());
    ASSERT_FALSE(amb.ctx.estado->conexao->aberta());  // the removal closes the shared connection
    amb.interacao.limpar();

    // The command starts with the shared connection closed, so finding "fica" shows that it can
    // read again after a removal.
    amb.ctx.servicos.executar(QStringLiteral("VerificarVencimentos"));
    frmalerta *alerta = amb.ctx.achar<frmalerta>();
    ASSERT_NE(alerta, nullptr);
    EXPECT_EQ(descricoes(listaAlerta(alerta)), QStringList(QStringLiteral("fica")));

    // Second round, for the month window: "fica" is removed as well, which leaves "mais tarde" as
    // the one entry of the month.
    amb.interacao.responder(Resposta::Sim);
    principal.selecionada[lista()] = 0;
    principal.listas[lista()] = {{QString::number(a)}};
    vence(QStringLiteral("2026/12/20"), QStringLiteral("mais tarde"));
    removerLancamento(amb.ctx, lado());
    amb.interacao.limpar();
    amb.ctx.servicos.executar(comando());
    frmvencimento *v = amb.ctx.achar<frmvencimento>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(descricoes(v->lstmes), QStringList(QStringLiteral("mais tarde")));
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_P(Vencimentos, ListasDoMesRespeitamOsLimitesDoMes)
{
    // The flags say which list should hold each row. Both ends of the month count, 01 and 31
    // December, while the days just outside do not. The same day a year earlier is left out, so
    // the year has to match too, and text in another date form appears in neither list.
    const struct
    {
        const char16_t *vencimento, *descricao, *estatus;
        bool mes, dia;
    } casos[] = {
        {u"2026/11/30", u"fim do mês anterior", u"Pendente", false, false},
        {u"2026/12/01", u"primeiro dia", u"Pendente", true, false},
        {u"2026/12/17", u"hoje", u"Concluído", true, true},
        {u"2026/12/31", u"último dia", u"Pendente", true, false},
        {u"2027/01/01", u"mês seguinte", u"Pendente", false, false},
        {u"2025/12/17", u"um ano antes", u"Pendente", false, false},
        {u"17/12/2026", u"outra forma", u"Pendente", false, false},
    };
    QStringList mes, dia;
    for (const auto &c : casos) {
        vence(QString::fromUtf16(c.vencimento), QString::fromUtf16(c.descricao), lado(), QString::fromUtf16(c.estatus));
        if (c.mes)
            mes << QString::fromUtf16(c.descricao);
        if (c.dia)
            dia << QString::fromUtf16(c.descricao);
    }
    // Due today but on the opposite side, so it would show up in both lists if the command read
    // the wrong table.
    vence(QStringLiteral("2026/12/17"), QStringLiteral("do outro lado"), oposto(lado()));
    amb.ctx.servicos.executar(comando());
    frmvencimento *v = amb.ctx.achar<frmvencimento>();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(descricoes(v->lstmes), mes);
    EXPECT_EQ(descricoes(v->lstdia), dia);
    EXPECT_EQ(v->XTab1->currentIndex(), 0);
    EXPECT_EQ(v->lstmes->tituloColuna(2), QStringLiteral("Descrição"));
    EXPECT_EQ(v->lstmes->tituloColuna(4), QStringLiteral("Fornecedor/cliente"));
    // "hoje" comes first in the day list but second in the month list, after "primeiro dia", hence
    // the different indexes.
    EXPECT_EQ(v->lstdia->linha(0).textos, v->lstmes->linha(1).textos);  // the same row, the same columns
    EXPECT_EQ(v->lstdia->linha(0).texto(6), QStringLiteral("R$ 1.000,00"));
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_P(Vencimentos, TitulosDoLadoENadaNoMes)
{
    const bool pagar = lado() == Lado::Pagar;
    const QString mes = pagar ? QStringLiteral("Vencimento do mês - Contas a pagar") : QStringLiteral("Vencimento do mês - Contas a receber");
    const QString dia = pagar ? QStringLiteral("Vencimento do dia - Contas a pagar") : QStringLiteral("Vencimento do dia - Contas a receber");
    vence(QStringLiteral("2026/12/17"), QStringLiteral("do outro lado"), oposto(lado()));

    // The other side's command first: its rows, then this side's command replaces everything.
    amb.ctx.servicos.executar(pagar ? QStringLiteral("vencmesreceber") : QStringLiteral("vencmespagar"));
    frmvencimento *v = amb.ctx.achar<frmvencimento>();
    ASSERT_NE(v, nullptr);
    // Confirms that the window really held a row, so the empty lists below prove that it was
    // cleared.
    ASSERT_EQ(descricoes(v->lstmes), QStringList(QStringLiteral("do outro lado")));
    amb.ctx.servicos.executar(comando());
    // The second command must reuse the open window instead of creating another.
    EXPECT_EQ(amb.ctx.achar<frmvencimento>(), v);
    EXPECT_EQ(v->windowTitle(), mes);
    EXPECT_EQ(v->lblmes->text(), mes);
    EXPECT_EQ(v->lbldia->text(), dia);
    EXPECT_TRUE(v->lstmes->linhas().empty());
    EXPECT_TRUE(v->lstdia->linhas().empty());
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());  // nothing due is no message
}

TEST_P(Vencimentos, ListasDoMesComConsultaQueFalhaAvisam)
{
    vence(QStringLiteral("2026/12/17"), QStringLiteral("hoje"));
    amb.ctx.servicos.executar(comando());
    frmvencimento *v = amb.ctx.achar<frmvencimento>();
    ASSERT_NE(v, nullptr);
    // The window needs a row from a successful read first, so that the failed one has something to
    // clear.
    ASSERT_EQ(v->lstmes->linhas().size(), 1u);

    conexao->Execute(QStringLiteral("ALTER TABLE ") + tabela() + QStringLiteral(" RENAME TO guardada"));
    amb.ctx.servicos.executar(comando());
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_TRUE(amb.interacao.vistas()[0].texto.startsWith(QStringLiteral("Ocorreu o seguinte erro ao tentar ler os vencimentos: ")));
    EXPECT_EQ(amb.interacao.vistas()[0].titulo, QStringLiteral("Erro"));
    // Rows from the earlier read must not stay on screen next to the error, where they would pass
    // for current ones.
    EXPECT_TRUE(v->lstmes->linhas().empty());
    EXPECT_TRUE(v->lstdia->linhas().empty());
}

TEST(ComandosLancamentos, TodosRegistrados)
{
    // Checks availability without running any command, so no database is prepared with bancoNovo
    // here.
    Ambiente amb;
    registrarLancamentos(amb.ctx);
    for (const char *nome : {"multiplospagar", "multiplosreceber", "recibopagar", "reciboreceber", "vencmespagar",
                             "vencmesreceber", "VerificarVencimentos", "frmjurosdesconto", "frmjurosparcelado"})
        EXPECT_TRUE(amb.ctx.servicos.disponivel(QString::fromLatin1(nome))) << nome;
}

// Runs the TEST_P cases above for each value in lados; ComandosLancamentos is a plain TEST and
// runs once.
INSTANTIATE_TEST_SUITE_P(Lados, Vencimentos, lados, nomeLado);

} // namespace
