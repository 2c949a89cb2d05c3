/*
 * Checks the path from a list's filter texts to its rows and totals: text to date condition,
 * status and column, then to a bound SQL statement, and separately from raw fields to display
 * texts and sums. The first tests call these functions with literals and touch no database. The
 * later ones store entries through a fixture, run the built statement and compare the returned
 * codes in order, so both which rows come back and their sorting are tested. Today is passed in as
 * a date, which keeps results independent of the clock. The database tests run once for each side.
 */
#include <gtest/gtest.h>

#include "support/ambiente.h"
#include "bancoteste.h"
#include "mainwindow/consultalista.h"
#include "platform/bd.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;
using T = CondicaoPeriodo::Tipo;

namespace {

struct CasoPeriodo
{
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters and digits.
    const char *nome;
    QString texto;
    QDate hoje;
    // Left empty when no date condition is expected. Igual and Prefixo fill only the first date
    // text, Intervalo fills both ends.
    CondicaoPeriodo esperada;
};

class TabelaDePeriodos : public ::testing::TestWithParam<CasoPeriodo> {};

TEST_P(TabelaDePeriodos, DaAsDatasDoPeriodo)
{
    const CasoPeriodo &c = GetParam();
    const CondicaoPeriodo r = condicaoPeriodo(periodoDeTexto(c.texto), c.hoje);
    // Compared as integers so that a mismatch prints readable numbers.
    EXPECT_EQ(int(r.tipo), int(c.esperada.tipo));
    EXPECT_EQ(r.de, c.esperada.de);
    EXPECT_EQ(r.ate, c.esperada.ate);
}

// Dates are zero-padded yyyy/MM/dd texts, so comparing them as strings also orders them by time.
// The prefixes keep their final slash. Month cases start from awkward days on purpose: from
// 31/03/2024 the previous month must run from 2024/02/01 to 2024/02/29, although February has no
// day 31 to step back to.
INSTANTIATE_TEST_SUITE_P(
    Periodos, TabelaDePeriodos,
    ::testing::Values(
        CasoPeriodo{"Todos", u"Todos os dados"_s, QDate(2026, 12, 17), {}},
        CasoPeriodo{"Dia", u"Apenas do dia"_s, QDate(2026, 12, 17), {T::Igual, u"2026/12/17"_s, {}}},
        // Seven days back and today: eight calendar days.
        CasoPeriodo{"Ultimos7", u"Ultimos 7 dias"_s, QDate(2026, 12, 17), {T::Intervalo, u"2026/12/10"_s, u"2026/12/17"_s}},
        CasoPeriodo{"Ultimos7ViraAno", u"Ultimos 7 dias"_s, QDate(2027, 1, 3), {T::Intervalo, u"2026/12/27"_s, u"2027/01/03"_s}},
        CasoPeriodo{"Ultimos15", u"Ultimos 15 dias"_s, QDate(2026, 12, 17), {T::Intervalo, u"2026/12/02"_s, u"2026/12/17"_s}},
        CasoPeriodo{"Mes", u"Apenas deste mês"_s, QDate(2026, 3, 5), {T::Prefixo, u"2026/03/"_s, {}}},
        CasoPeriodo{"Ano", u"Apenas deste ano"_s, QDate(2026, 3, 5), {T::Prefixo, u"2026/"_s, {}}},
        CasoPeriodo{"AnteriorEmJaneiro", u"Mês anterior"_s, QDate(2026, 1, 15), {T::Intervalo, u"2025/12/01"_s, u"2025/12/31"_s}},
        CasoPeriodo{"AnteriorFevereiroBissexto", u"Mês anterior"_s, QDate(2024, 3, 31), {T::Intervalo, u"2024/02/01"_s, u"2024/02/29"_s}},
        CasoPeriodo{"AnteriorFevereiroComum", u"Mês anterior"_s, QDate(2026, 3, 1), {T::Intervalo, u"2026/02/01"_s, u"2026/02/28"_s}},
        CasoPeriodo{"ProximoEmDezembro", u"Próximo mês"_s, QDate(2026, 12, 17), {T::Intervalo, u"2027/01/01"_s, u"2027/01/31"_s}},
        CasoPeriodo{"ProximoDeJaneiro31", u"Próximo mês"_s, QDate(2028, 1, 31), {T::Intervalo, u"2028/02/01"_s, u"2028/02/29"_s}},
        // Letter case does not count; a text that is no item is "Todos os dados".
        CasoPeriodo{"Maiusculas", u"APENAS DO DIA"_s, QDate(2026, 12, 17), {T::Igual, u"2026/12/17"_s, {}}},
        CasoPeriodo{"Desconhecido", u"Semana que vem"_s, QDate(2026, 12, 17), {}},
        CasoPeriodo{"Vazio", QString(), QDate(2026, 12, 17), {}}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST(FiltrosDaLista, EstatusEBaseIgnoramCaixa)
{
    EXPECT_EQ(estatusDeTexto(u"Pendentes e Concluídos"_s), FiltroEstatus::Todos);
    EXPECT_EQ(estatusDeTexto(u"PENDENTES E CONCLUÍDOS"_s), FiltroEstatus::Todos);
    EXPECT_EQ(estatusDeTexto(u"pendentes"_s), FiltroEstatus::Pendentes);
    EXPECT_EQ(estatusDeTexto(u"Concluídos"_s), FiltroEstatus::Concluidos);
    EXPECT_EQ(estatusDeTexto(u"qualquer"_s), FiltroEstatus::Concluidos);
    EXPECT_EQ(colunaDaBase(u"Data Cadastro"_s), u"data"_s);
    EXPECT_EQ(colunaDaBase(u"data cadastro"_s), u"data"_s);
    EXPECT_EQ(colunaDaBase(u"Vencimento"_s), u"vencimento"_s);
    // The fallback column is vencimento; just the "Data Cadastro" text selects data.
    EXPECT_EQ(colunaDaBase(u"outra"_s), u"vencimento"_s);
}

TEST(TotaisDaLista, SomaEmPontoFixoComARegraDoEstatus)
{
    // Paid plus pending need not equal the total. A "Pendente" row adds value minus paid to
    // pending and leaves its paid part out of the paid sum, so the 234,56 of the first row appears
    // in neither. Any other status adds its paid amount to paid and nothing to pending, which is
    // why the lower-case row brings 10,00 paid and loses its 40,00 remainder.
    TotaisLista t;
    t.somar(u"1.234,56"_s, u"234,56"_s, u"Pendente"_s);  // partial payment: 1.000,00 pending
    t.somar(u"100,00"_s, u"100,00"_s, u"Concluído"_s);
    t.somar(u"50,00"_s, u"10,00"_s, u"pendente"_s);       // lower case: counts as not pending
    t.somar(u"0,10"_s, u"00,00"_s, u"Pendente"_s);
    t.somar(u"0,20"_s, u""_s, u"Pendente"_s);             // empty paid: nothing paid, all pending
    t.somar(u"0,40"_s, u"xyz"_s, u"Pendente"_s);          // unreadable paid: total only
    t.somar(u"abc"_s, u"5,00"_s, u"Concluído"_s);         // unreadable value: paid still counts
    t.somar(u"3,00"_s, u""_s, u"Concluído"_s);            // empty paid adds nothing paid
    // A row is counted even when one of its amounts cannot be read.
    EXPECT_EQ(t.linhas, 8);
    // Sums are exact cents: 1.388,26 in total, 1.000,30 pending and 115,00 paid.
    EXPECT_EQ(t.total, Dinheiro::deCentavos(123456 + 10000 + 5000 + 10 + 20 + 40 + 300));
    EXPECT_EQ(t.pendente, Dinheiro::deCentavos(100000 + 10 + 20));
    EXPECT_EQ(t.pago, Dinheiro::deCentavos(10000 + 1000 + 500));
}

TEST(TotaisDaLista, TextosDoRotuloCheioEVazio)
{
    // The pending row gives 1.234,56 and the concluded one 10,00, so the total of 1.244,56 also
    // exercises the thousands separator.
    TotaisLista t;
    t.somar(u"1.234,56"_s, u"00,00"_s, u"Pendente"_s);
    t.somar(u"10,00"_s, u"10,00"_s, u"Concluído"_s);
    EXPECT_EQ(textoTotais(Lado::Pagar, &t),
              u"2 cadastros  -  Total de despesas: R$ 1.244,56  -  Total pago: R$ 10,00  -  Total pendente: R$ 1.234,56"_s);
    EXPECT_EQ(textoTotais(Lado::Receber, &t),
              u"2 cadastrados  -  Total de lucros: R$ 1.244,56  -  Total recebido: R$ 10,00  -  Total pendente: R$ 1.234,56"_s);
    // A null pointer means there are no totals at all: the amounts become a bare 0 without the
    // currency sign.
    EXPECT_EQ(textoTotais(Lado::Pagar, nullptr),
              u"0 cadastros  -  Total de despesas: 0  -  Total pago: 0  -  Total pendente: 0"_s);
    EXPECT_EQ(textoTotais(Lado::Receber, nullptr),
              u"0 cadastrados  -  Total de lucros: 0  -  Total recebido: 0  -  Total pendente: 0"_s);
}

TEST(LinhaDaLista, FormataDatasValoresEEspacos)
{
    // The order is that of the fields in CamposLinha, with the currency as a field of its own. The
    // document and the last text already end in a space, which shows that formatting appends
    // another one.
    CamposLinha c{u"42"_s, u"2026/12/01"_s, u"Aluguel"_s, u"NF 1 "_s, u"Sol"_s, u"2026/12/10"_s,
                  u"1234,5"_s, u"00,00"_s, u"€"_s, u"Pendente"_s, u"Caixa"_s, u"- "_s};
    // Twelve fields give twelve texts: the currency is merged into the amounts as a prefix, and
    // the remainder, value minus paid, is added at index 8. Here 1234,5 is regrouped as 1.234,50.
    const LinhaLista l = linhaDaLista(c);
    EXPECT_EQ(l.textos, (QStringList{u"42"_s, u"01/12/2026"_s, u"Aluguel"_s, u"NF 1  "_s, u"Sol"_s, u"10/12/2026"_s,
                                     u"€ 1.234,50"_s, u"€ 0,00"_s, u"€ 1.234,50"_s, u"Pendente"_s, u"Caixa"_s,
                                     u"-  "_s}));
    EXPECT_EQ(l.chave, u"42"_s);

    // An empty paid amount is nothing paid yet.
    c.pago = QString();
    const LinhaLista n = linhaDaLista(c);
    EXPECT_EQ(n.textos[7], u"€ 0,00"_s);
    EXPECT_EQ(n.textos[8], u"€ 1.234,50"_s);

    // Amounts that are not numbers keep their text; the remainder is left empty.
    c.valor = u"abc"_s;
    c.pago = u"xyz"_s;
    const LinhaLista m = linhaDaLista(c);
    EXPECT_EQ(m.textos[6], u"€ abc"_s);
    EXPECT_EQ(m.textos[7], u"€ xyz"_s);
    // The currency prefix and its space stay even when no remainder can be computed.
    EXPECT_EQ(m.textos[8], u"€ "_s);
}

/// The statements against a real data file.
class ConsultaNoBanco : public ::testing::Test
{
protected:
    Ambiente amb;
    // Refers into amb, which therefore has to be declared first.
    Contexto &ctx = amb.ctx;

    // Returns the codes in the order the statement yields them, so callers check filter and ORDER
    // BY together. The default day is the one the expected periods below are worked out from.
    QStringList codigos(Lado lado, const FiltrosLista &f, QDate hoje = QDate(2026, 12, 17))
    {
        // Opens the connection that the recordset uses further down.
        abrirBanco(ctx);
        const ConsultaLista q = montarConsulta(lado, f, hoje);
        Recordset rs;
        // The filter texts travel as bound values beside the SQL, not inside it.
        rs.Open(q.sql, ctx.estado->conexao, q.valores);
        QStringList r;
        for (; !rs.eof(); rs.MoveNext())
            r << rs.texto(u"codigo"_s);
        return r;
    }
    // Filters that restrict nothing, from which each test changes just the field it studies. The
    // last two texts differ by side, and the wrong side's wording would be taken as a name.
    static FiltrosLista todos(Lado lado)
    {
        if (lado == Lado::Pagar)
            return {u"Todos os dados"_s, u"Pendentes e Concluídos"_s, u"Data Cadastro"_s, u"Todos os bancos"_s,
                    u"Todos os fornecedores"_s, u"Todos os centros de custos"_s};
        return {u"Todos os dados"_s, u"Pendentes e Concluídos"_s, u"Data Cadastro"_s, u"Todos os bancos"_s,
                u"Todos os clientes"_s, u"Todos os centros de lucros"_s};
    }
    QString n(qint64 c) { return QString::number(c); }
};

class ConsultaPorLado : public ConsultaNoBanco, public ::testing::WithParamInterface<Lado> {};

TEST_P(ConsultaPorLado, NomeComCuringasSoCasaConsigoMesmo)
{
    const Lado lado = GetParam();
    // The same entry is changed and stored again, so fields set for one row carry over to the next
    // unless overwritten.
    Entrada e;
    e.parte = u"Loja 100%_A"_s;
    const qint64 a = inserir(ctx, lado, e);
    e.parte = u"Loja 100% XA"_s;  // would match "100%_A" as a LIKE pattern
    inserir(ctx, lado, e);
    e.parte = u"LOJA 100%_a"_s;  // the same name in other letter case
    const qint64 c = inserir(ctx, lado, e);

    FiltrosLista f = todos(lado);
    f.parte = u"Loja 100%_A"_s;
    EXPECT_EQ(codigos(lado, f), (QStringList{n(a), n(c)}));

    // Starting again from the neutral filters drops the name condition, so the centre is tested
    // alone; the bank gets the same treatment below.
    f = todos(lado);
    e.parte = u"X"_s;
    e.descricao = u"Luz_agua"_s;
    const qint64 d = inserir(ctx, lado, e);
    e.descricao = u"LuzXagua"_s;
    inserir(ctx, lado, e);
    f.centro = u"luz_agua"_s;
    EXPECT_EQ(codigos(lado, f), QStringList{n(d)});

    f = todos(lado);
    e.origem = u"Banco_1"_s;
    const qint64 g = inserir(ctx, lado, e);
    // As a LIKE pattern, "Banco_1" would take this row too, with the underscore standing for the
    // 2.
    e.origem = u"Banco21"_s;
    inserir(ctx, lado, e);
    f.banco = u"BANCO_1"_s;
    EXPECT_EQ(codigos(lado, f), QStringList{n(g)});
}

TEST_P(ConsultaPorLado, ItemTodosEmOutraCaixaNaoFiltra)
{
    const Lado lado = GetParam();
    inserir(ctx, lado, {});
    FiltrosLista f = todos(lado);
    f.banco = f.banco.toUpper();
    f.parte = f.parte.toUpper();
    f.centro = f.centro.toLower();
    // Were the case to matter, these texts would be searched as names and the single row would not
    // be found.
    EXPECT_EQ(codigos(lado, f).size(), 1);
}

TEST_P(ConsultaPorLado, EstatusPendenteEmMinusculasEntraEmPendentes)
{
    const Lado lado = GetParam();
    Entrada e;
    e.estatus = u"pendente"_s;
    const qint64 a = inserir(ctx, lado, e);
    e.estatus = u"Concluído"_s;
    const qint64 b = inserir(ctx, lado, e);
    e.estatus = u"CONCLUÍDO"_s;
    const qint64 c = inserir(ctx, lado, e);
    FiltrosLista f = todos(lado);
    f.estatus = u"Pendentes"_s;
    // The filter ignores case where the totals do not: this row is listed under "Pendentes", yet
    // TotaisLista adds nothing pending for it.
    EXPECT_EQ(codigos(lado, f), QStringList{n(a)});
    f.estatus = u"Concluídos"_s;
    EXPECT_EQ(codigos(lado, f), (QStringList{n(b), n(c)}));
}

TEST_P(ConsultaPorLado, PeriodoEOrdemSeguemABase)
{
    const Lado lado = GetParam();
    Entrada e;
    e.data = u"2026/11/30"_s;  // entered last month, due this month
    e.vencimento = u"2026/12/20"_s;
    const qint64 a = inserir(ctx, lado, e);
    e.data = u"2026/12/05"_s;  // entered this month, due next month
    e.vencimento = u"2027/01/05"_s;
    const qint64 b = inserir(ctx, lado, e);
    e.data = u"2026/12/01"_s;
    e.vencimento = u"2026/12/02"_s;
    const qint64 c = inserir(ctx, lado, e);

    FiltrosLista f = todos(lado);
    // By entry date the order is 30/11, 01/12, 05/12. By due date it is 02/12, 20/12, 05/01, so
    // the first and third entries change places.
    EXPECT_EQ(codigos(lado, f), (QStringList{n(a), n(c), n(b)}));
    f.base = u"Vencimento"_s;
    EXPECT_EQ(codigos(lado, f), (QStringList{n(c), n(a), n(b)}));

    f.periodo = u"Apenas deste mês"_s;
    f.base = u"Data Cadastro"_s;
    // The period applies to the same column as the order, so switching the base swaps which entry
    // drops out: the one entered in November here, the one due in January below.
    EXPECT_EQ(codigos(lado, f), (QStringList{n(c), n(b)}));
    f.base = u"Vencimento"_s;
    EXPECT_EQ(codigos(lado, f), (QStringList{n(c), n(a)}));
    f.periodo = u"Próximo mês"_s;
    EXPECT_EQ(codigos(lado, f), QStringList{n(b)});
    f.periodo = u"Mês anterior"_s;
    f.base = u"Data Cadastro"_s;
    EXPECT_EQ(codigos(lado, f), QStringList{n(a)});
    f.periodo = u"Apenas deste ano"_s;
    EXPECT_EQ(codigos(lado, f), (QStringList{n(a), n(c), n(b)}));
    f.base = u"Vencimento"_s;
    // The entry due on 05/01/2027 is left out although it was entered in 2026.
    EXPECT_EQ(codigos(lado, f), (QStringList{n(c), n(a)}));
}

TEST_P(ConsultaPorLado, UltimosSeteDiasSaoOitoDias)
{
    const Lado lado = GetParam();
    QStringList esperados;
    // Covers one day beyond each end of the range: the 9th is too old and the 18th lies in the
    // future. Inserting in date order lets the expected codes match the query's order.
    for (int d = 9; d <= 18; ++d) {
        Entrada e;
        e.data = QDate(2026, 12, d).toString(u"yyyy/MM/dd");
        const qint64 c = inserir(ctx, lado, e);
        if (d >= 10 && d <= 17)
            esperados << n(c);
    }
    FiltrosLista f = todos(lado);
    f.periodo = u"Ultimos 7 dias"_s;
    EXPECT_EQ(codigos(lado, f), esperados);
    f.periodo = u"Apenas do dia"_s;
    EXPECT_EQ(codigos(lado, f).size(), 1);
}

TEST_P(ConsultaPorLado, TodosOsDadosDeixaDeForaSemEstatus)
{
    const Lado lado = GetParam();
    const qint64 a = inserir(ctx, lado, {});
    Entrada e;
    e.data = u"2026/12/17"_s;
    const qint64 b = inserir(ctx, lado, e);
    // The status is cleared after insertion, through the table name of the side's profile so that
    // one statement serves both.
    ctx.estado->conexao->Execute(u"UPDATE "_s + perfil(lado).tabelaTexto() + u" SET estatus = NULL WHERE \"código\" = ?"_s, {b});
    FiltrosLista f = todos(lado);
    // The row without a status is missing although no date is restricted. Once a period is chosen,
    // as below, the same status choice lets it through, so the status condition depends on the
    // period.
    EXPECT_EQ(codigos(lado, f), QStringList{n(a)});
    f.periodo = u"Apenas do dia"_s;
    EXPECT_EQ(codigos(lado, f), QStringList{n(b)});
}

// The generator names the two runs after the side, which makes a failure show which table it
// concerns.
INSTANTIATE_TEST_SUITE_P(Lados, ConsultaPorLado, ::testing::Values(Lado::Pagar, Lado::Receber),
                         [](const auto &i) { return i.param == Lado::Pagar ? "Pagar" : "Receber"; });

} // namespace
