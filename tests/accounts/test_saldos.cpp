/*
 * Checks the balances that calcularSaldos works out from accounts, entries and bank movements
 * under three rules: the current balance, a closed period, and everything up to a day. Each test
 * builds its own teste::MundoContas, writes accounts and rows into it and calculates through its
 * connection. The table-driven test stores one row per case and compares the change it makes to
 * two accounts under each rule. The tests after it cover several rows together, totals, account
 * names, unreadable opening balances, an empty account list, failures, and lerContas, which reads
 * accounts without applying their rows.
 */
#include <gtest/gtest.h>

#include "fixturecontas.h"
#include "foundation/saldos.h"

using namespace finvora;

namespace {

Dinheiro D(const char16_t *texto)
{
    // The result is dereferenced without a test, so the text must be a readable amount. Unreadable
    // ones such as "abc" appear only as stored values in the cases and do not pass through here.
    return *Dinheiro::deTexto(QString::fromUtf16(texto));
}

// Accounts come back in the order they were added, which is why the tests can take r[0] as this
// account and r[1] as the other.
const QString A = QStringLiteral("Conta A");
const QString B = QStringLiteral("Conta B");
// Sets no limit on dates and takes deposits and withdrawals only in their exact letter case:
// "DEPÓSITO" changes nothing here but adds 40 under the two rules below. Transfers match in
// capitals under all three.
const RegraSaldo Atual = RegraSaldo::atual();
// Both ends belong to the period: an expense of 100,00 on 2026/12/01 or 2026/12/31 gives -100, on
// 2026/11/30 or 2027/01/01 it gives 0. Year-first dates with padded months and days sort as text
// in calendar order.
const RegraSaldo Periodo = RegraSaldo::estatistica(PeriodoSaldo::entre(QStringLiteral("2026/12/01"), QStringLiteral("2026/12/31")));
// Has no lower limit, so an expense of 1999 still counts. The day itself is included: 2026/12/17
// gives -100 and 2026/12/18 gives 0.
const RegraSaldo AteHoje = RegraSaldo::estatistica(PeriodoSaldo::ate(QStringLiteral("2026/12/17")));

// Selects how the row of a case is written: the first two go through lancamento(), as an expense
// or an income, and the last through movimento().
enum class Onde { Pagar, Receber, Bancario };

/// One stored row and what it does to the two accounts under each rule: the accounts list
/// (every date, exact kinds), the period 01/12-31/12/2026 and up to 17/12/2026.
struct Caso
{
    // Becomes the end of the GoogleTest name, so it must be unique in the table and hold only
    // ASCII letters, digits and underscores.
    const char *nome;
    Onde onde;
    // For Pagar and Receber the account goes in origem; movimento and destino are not written, so
    // those cases leave them empty. For Bancario, origem is the account of a deposit or withdrawal
    // and the paying side of a transfer.
    const char16_t *data, *estatus, *movimento, *origem, *destino, *valor;
    // Expected change, not the resulting balance: the account opens with 1000, so -100 means it
    // ends at 900.
    const char16_t *aAtual, *aPeriodo, *aAte;
    const char16_t *bAtual, *bPeriodo, *bAte;
};

// An expense subtracts its amount, so a stored "-5,00" gives +5; an unreadable amount counts as 0.
// Rounding to cents turns 10,005 into 10,01, which only the current balance does. A deposit
// credits origem even when destino names the other account, and a transfer from an account to
// itself gives -50 + 50 = 0. Status ignores letter case but not a missing accent; account names
// ignore letter case but not a trailing space.
const Caso casos[] = {
    // Entries: status, account spelling, date against the period and the day.
    {"despesa_concluida", Onde::Pagar, u"2026/12/10", u"Concluído", u"", u"Conta A", u"", u"100,00",
     u"-100", u"-100", u"-100", u"0", u"0", u"0"},
    {"despesa_pendente", Onde::Pagar, u"2026/12/10", u"Pendente", u"", u"Conta A", u"", u"100,00",
     u"0", u"0", u"0", u"0", u"0", u"0"},
    {"estatus_em_maiusculas", Onde::Pagar, u"2026/12/10", u"CONCLUÍDO", u"", u"Conta A", u"", u"100,00",
     u"-100", u"-100", u"-100", u"0", u"0", u"0"},
    {"despesa_antes_do_periodo", Onde::Pagar, u"2026/11/30", u"Concluído", u"", u"Conta A", u"", u"100,00",
     u"-100", u"0", u"-100", u"0", u"0", u"0"},
    {"despesa_de_1999_conta_ate_o_dia", Onde::Pagar, u"1999/12/31", u"Concluído", u"", u"Conta A", u"", u"100,00",
     u"-100", u"0", u"-100", u"0", u"0", u"0"},
    // A row without a date counts in the current balance, never up to a day nor in a period.
    {"despesa_sem_data", Onde::Pagar, u"", u"Concluído", u"", u"Conta A", u"", u"100,00",
     u"-100", u"0", u"0", u"0", u"0", u"0"},
    {"deposito_sem_data", Onde::Bancario, u"", u"Concluído", u"Depósito", u"Conta A", u"", u"40,00",
     u"40", u"0", u"0", u"0", u"0", u"0"},
    {"primeiro_dia_do_periodo", Onde::Pagar, u"2026/12/01", u"Concluído", u"", u"Conta A", u"", u"100,00",
     u"-100", u"-100", u"-100", u"0", u"0", u"0"},
    {"o_proprio_dia", Onde::Pagar, u"2026/12/17", u"Concluído", u"", u"Conta A", u"", u"100,00",
     u"-100", u"-100", u"-100", u"0", u"0", u"0"},
    {"depois_do_dia_no_periodo", Onde::Pagar, u"2026/12/18", u"Concluído", u"", u"Conta A", u"", u"100,00",
     u"-100", u"-100", u"0", u"0", u"0", u"0"},
    {"ultimo_dia_do_periodo", Onde::Pagar, u"2026/12/31", u"Concluído", u"", u"Conta A", u"", u"100,00",
     u"-100", u"-100", u"0", u"0", u"0", u"0"},
    {"depois_do_periodo", Onde::Pagar, u"2027/01/01", u"Concluído", u"", u"Conta A", u"", u"100,00",
     u"-100", u"0", u"0", u"0", u"0", u"0"},
    {"conta_escrita_em_outra_caixa", Onde::Pagar, u"2026/12/10", u"Concluído", u"", u"CONTA a", u"", u"100,00",
     u"-100", u"-100", u"-100", u"0", u"0", u"0"},
    {"conta_com_espaco_a_mais", Onde::Pagar, u"2026/12/10", u"Concluído", u"", u"Conta A ", u"", u"100,00",
     u"0", u"0", u"0", u"0", u"0", u"0"},
    {"sem_conta", Onde::Pagar, u"2026/12/10", u"Concluído", u"", u"-", u"", u"100,00",
     u"0", u"0", u"0", u"0", u"0", u"0"},
    {"receita_concluida", Onde::Receber, u"2026/12/10", u"Concluído", u"", u"Conta B", u"", u"1.234,56",
     u"0", u"0", u"0", u"1234,56", u"1234,56", u"1234,56"},
    {"receita_pendente", Onde::Receber, u"2026/12/10", u"Pendente", u"", u"Conta B", u"", u"1.234,56",
     u"0", u"0", u"0", u"0", u"0", u"0"},
    {"valor_que_nao_e_numero", Onde::Pagar, u"2026/12/10", u"Concluído", u"", u"Conta A", u"", u"abc",
     u"0", u"0", u"0", u"0", u"0", u"0"},
    // Amounts in forms other than the stored one count as what they read as.
    {"valor_sem_centavos", Onde::Pagar, u"2026/12/10", u"Concluído", u"", u"Conta A", u"", u"100",
     u"-100", u"-100", u"-100", u"0", u"0", u"0"},
    {"valor_com_uma_casa", Onde::Pagar, u"2026/12/10", u"Concluído", u"", u"Conta A", u"", u"99,5",
     u"-99,5", u"-99,5", u"-99,5", u"0", u"0", u"0"},
    {"valor_negativo", Onde::Pagar, u"2026/12/10", u"Concluído", u"", u"Conta A", u"", u"-5,00",
     u"5", u"5", u"5", u"0", u"0", u"0"},
    {"valor_com_espacos", Onde::Receber, u"2026/12/10", u"Concluído", u"", u"Conta A", u"", u" 1.000,25 ",
     u"1000,25", u"1000,25", u"1000,25", u"0", u"0", u"0"},
    {"valor_com_duas_virgulas", Onde::Pagar, u"2026/12/10", u"Concluído", u"", u"Conta A", u"", u"1,2,34",
     u"0", u"0", u"0", u"0", u"0", u"0"},
    {"estatus_em_minusculas", Onde::Receber, u"2026/12/10", u"concluído", u"", u"Conta A", u"", u"1,00",
     u"1", u"1", u"1", u"0", u"0", u"0"},
    {"estatus_sem_acento", Onde::Receber, u"2026/12/10", u"Concluido", u"", u"Conta A", u"", u"1,00",
     u"0", u"0", u"0", u"0", u"0", u"0"},
    // The accounts list takes each amount to cents; the balance window sums exactly.
    {"valor_com_tres_casas", Onde::Pagar, u"2026/12/10", u"Concluído", u"", u"Conta A", u"", u"10,005",
     u"-10,01", u"-10,005", u"-10,005", u"0", u"0", u"0"},
    // Movements: kinds, letter case, transfers.
    {"deposito", Onde::Bancario, u"2026/12/10", u"Concluído", u"Depósito", u"Conta A", u"", u"40,00",
     u"40", u"40", u"40", u"0", u"0", u"0"},
    {"deposito_em_maiusculas", Onde::Bancario, u"2026/12/10", u"Concluído", u"DEPÓSITO", u"Conta A", u"", u"40,00",
     u"0", u"40", u"40", u"0", u"0", u"0"},
    {"deposito_em_minusculas", Onde::Bancario, u"2026/12/10", u"Concluído", u"depósito", u"Conta A", u"", u"40,00",
     u"0", u"40", u"40", u"0", u"0", u"0"},
    {"deposito_pendente", Onde::Bancario, u"2026/12/10", u"Pendente", u"Depósito", u"Conta A", u"", u"40,00",
     u"0", u"0", u"0", u"0", u"0", u"0"},
    {"deposito_antes_do_periodo", Onde::Bancario, u"2026/11/10", u"Concluído", u"Depósito", u"Conta A", u"", u"40,00",
     u"40", u"0", u"40", u"0", u"0", u"0"},
    {"deposito_conta_so_na_origem", Onde::Bancario, u"2026/12/10", u"Concluído", u"Depósito", u"Conta B", u"Conta A",
     u"40,00", u"0", u"0", u"0", u"40", u"40", u"40"},
    {"retirada", Onde::Bancario, u"2026/12/10", u"Concluído", u"Retirada", u"Conta A", u"", u"15,00",
     u"-15", u"-15", u"-15", u"0", u"0", u"0"},
    {"retirada_em_maiusculas", Onde::Bancario, u"2026/12/10", u"Concluído", u"RETIRADA", u"Conta A", u"", u"15,00",
     u"0", u"-15", u"-15", u"0", u"0", u"0"},
    {"transferencia", Onde::Bancario, u"2026/12/10", u"Concluído", u"Transferência entre contas", u"Conta A",
     u"Conta B", u"50,00", u"-50", u"-50", u"-50", u"50", u"50", u"50"},
    {"transferencia_em_maiusculas", Onde::Bancario, u"2026/12/10", u"Concluído", u"TRANSFERÊNCIA ENTRE CONTAS",
     u"Conta A", u"Conta B", u"50,00", u"-50", u"-50", u"-50", u"50", u"50", u"50"},
    {"transferencia_depois_do_dia", Onde::Bancario, u"2026/12/20", u"Concluído", u"Transferência entre contas",
     u"Conta A", u"conta b", u"50,00", u"-50", u"-50", u"0", u"50", u"50", u"0"},
    {"transferencia_para_si_mesma", Onde::Bancario, u"2026/12/10", u"Concluído", u"Transferência entre contas",
     u"Conta A", u"Conta A", u"50,00", u"0", u"0", u"0", u"0", u"0", u"0"},
    {"transferencia_pendente", Onde::Bancario, u"2026/12/10", u"Pendente", u"Transferência entre contas", u"Conta A",
     u"Conta B", u"50,00", u"0", u"0", u"0", u"0", u"0", u"0"},
    {"outro_tipo_de_movimento", Onde::Bancario, u"2026/12/10", u"Concluído", u"Estorno", u"Conta A", u"Conta B",
     u"50,00", u"0", u"0", u"0", u"0", u"0", u"0"},
};

// Keeps no state: each case builds its data inside the test body, so the row of one case cannot
// reach another.
class RegraDoSaldo : public ::testing::TestWithParam<Caso> {};

TEST_P(RegraDoSaldo, MudaOsSaldosComoAsRegrasDizem)
{
    const Caso &c = GetParam();
    teste::MundoContas m;
    // The opening balances are neither zero nor equal, so counting one as movement would break the
    // comparisons below.
    m.conta(A, QStringLiteral("1.000,00"));
    m.conta(B, QStringLiteral("500,00"));
    const auto s = [](const char16_t *t) { return QString::fromUtf16(t); };
    switch (c.onde) {
    case Onde::Pagar: m.lancamento(QStringLiteral("pagar"), s(c.data), s(c.estatus), s(c.origem), s(c.valor)); break;
    case Onde::Receber: m.lancamento(QStringLiteral("receber"), s(c.data), s(c.estatus), s(c.origem), s(c.valor)); break;
    // The argument order differs from the field order of Caso: the kind comes before the status.
    // Both are QString, so swapping them would still compile.
    case Onde::Bancario: m.movimento(s(c.data), s(c.movimento), s(c.estatus), s(c.origem), s(c.destino), s(c.valor)); break;
    }

    // Pairs each rule with the changes expected under it. The references are to constants at
    // namespace scope, which outlive the loop.
    const struct { const char *regra; const RegraSaldo &r; const char16_t *a, *b; } esperados[] = {
        {"atual", Atual, c.aAtual, c.bAtual},
        {"periodo", Periodo, c.aPeriodo, c.bPeriodo},
        {"ate_hoje", AteHoje, c.aAte, c.bAte},
    };
    for (const auto &e : esperados) {
        // The same stored row is used for all three rules, so calculating under one must leave the
        // data unchanged for the next.
        const std::vector<SaldoConta> r = calcularSaldos(m.conexao, e.r);
        // Stops the test here, because indexing a shorter vector below would be undefined
        // behaviour.
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].banco, A);
        // movimento() leaves the opening balance out, which lets the table hold plain changes. The
        // message adds the rule and the balance reached, since the case name alone does not tell
        // which of the three failed.
        EXPECT_EQ(r[0].movimento(), D(e.a)) << e.regra << ": " << r[0].atual.formatar().toStdString();
        EXPECT_EQ(r[1].movimento(), D(e.b)) << e.regra << ": " << r[1].atual.formatar().toStdString();
        // The opening balance does not depend on the rule. Under Periodo the expense of 2026/11/30
        // is left out of the movement and is not carried into the opening balance either, which
        // stays at 1000.
        EXPECT_EQ(r[0].inicial, D(u"1000"));
    }
}

// Names each test after its case, so a single one can be picked with a filter ending in, for
// example, "/despesa_sem_data".
INSTANTIATE_TEST_SUITE_P(Casos, RegraDoSaldo, ::testing::ValuesIn(casos),
                         [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.nome); });

// Checks that each kind of row lands in its own field and that the fields add up to the balance.
// All dates fall within Periodo, so no row is dropped.
TEST(Saldos, SeparaOQueFormaOSaldoEOsTotais)
{
    teste::MundoContas m;
    m.conta(A, QStringLiteral("1.000,00"));
    m.conta(B, QStringLiteral("0,00"));
    // Two expenses of the same amount, so that adding them (60) can be told from counting one of
    // them (30).
    m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/12/02"), QStringLiteral("Concluído"), A, QStringLiteral("30,00"));
    m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/12/03"), QStringLiteral("Concluído"), A, QStringLiteral("30,00"));
    m.lancamento(QStringLiteral("receber"), QStringLiteral("2026/12/03"), QStringLiteral("Concluído"), B, QStringLiteral("200,00"));
    m.movimento(QStringLiteral("2026/12/04"), QStringLiteral("Depósito"), QStringLiteral("Concluído"), A, {}, QStringLiteral("10,00"));
    m.movimento(QStringLiteral("2026/12/04"), QStringLiteral("Retirada"), QStringLiteral("Concluído"), B, {}, QStringLiteral("5,00"));
    m.movimento(QStringLiteral("2026/12/05"), QStringLiteral("Transferência entre contas"), QStringLiteral("Concluído"), A, B,
                QStringLiteral("100,00"));

    const auto r = calcularSaldos(m.conexao, Periodo);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].despesas, D(u"60"));
    EXPECT_EQ(r[0].depositos, D(u"10"));
    EXPECT_EQ(r[0].transferidoSaida, D(u"100"));
    // 1000 - 60 + 10 - 100 = 850.
    EXPECT_EQ(r[0].atual, D(u"850"));
    EXPECT_EQ(r[1].receitas, D(u"200"));
    EXPECT_EQ(r[1].retiradas, D(u"5"));
    EXPECT_EQ(r[1].transferidoEntrada, D(u"100"));
    // 0 + 200 - 5 + 100 = 295.
    EXPECT_EQ(r[1].atual, D(u"295"));

    // Transfers move balances between accounts and stay out of the four totals.
    const TotaisSaldo t = TotaisSaldo::de(r);
    EXPECT_EQ(t.despesas, D(u"60"));
    EXPECT_EQ(t.receitas, D(u"200"));
    EXPECT_EQ(t.depositos, D(u"10"));
    EXPECT_EQ(t.retiradas, D(u"5"));
    // 850 + 295 = 1145. The transfer of 100 leaves one account and enters the other, so it cancels
    // out here.
    EXPECT_EQ(t.saldos, D(u"1145"));
    EXPECT_EQ(t.movimento(), D(u"145"));
    // 200 - 60 + 10 - 5 = 145: deposits and withdrawals are part of the result, not only income
    // and expenses.
    EXPECT_EQ(t.resultado(), D(u"145"));
}

// In an SQL LIKE pattern "%" and "_" are wildcards, so "caixa 10%" would also match "Caixa 100",
// and "CAIXA_1" would match "CaixaX1". The apostrophe would end a quoted SQL text. Names must
// match whole, apart from letter case, accented letters included.
TEST(Saldos, NomesComCaracteresDePadraoSoCasamConsigoMesmos)
{
    teste::MundoContas m;
    const QString nomes[] = {QStringLiteral("Caixa 10%"), QStringLiteral("Caixa_1"), QStringLiteral("D'Ávila"),
                             QStringLiteral("Caixa 100"), QStringLiteral("CaixaX1")};
    for (const QString &n : nomes)
        m.conta(n, QStringLiteral("0,00"));
    m.lancamento(QStringLiteral("receber"), QStringLiteral("2026/12/01"), QStringLiteral("Concluído"),
                 QStringLiteral("caixa 10%"), QStringLiteral("1,00"));
    m.lancamento(QStringLiteral("receber"), QStringLiteral("2026/12/01"), QStringLiteral("Concluído"),
                 QStringLiteral("CAIXA_1"), QStringLiteral("2,00"));
    m.lancamento(QStringLiteral("receber"), QStringLiteral("2026/12/01"), QStringLiteral("Concluído"),
                 QStringLiteral("d'ávila"), QStringLiteral("3,00"));
    const auto r = calcularSaldos(m.conexao, Atual);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].atual, D(u"1"));
    EXPECT_EQ(r[1].atual, D(u"2"));
    EXPECT_EQ(r[2].atual, D(u"3"));
    // These two accounts have no rows of their own; a value other than 0 means a name was used as
    // a pattern.
    EXPECT_EQ(r[3].atual, D(u"0"));
    EXPECT_EQ(r[4].atual, D(u"0"));
}

TEST(Saldos, AteHojeIgualAoSaldoAtualQuandoAsRegrasCoincidem)
{
    // Exact-case kinds, amounts in cents, nothing concluded after today: the two rules agree.
    teste::MundoContas m;
    m.conta(A, QStringLiteral("1.000,00"));
    m.conta(B, QStringLiteral("250,75"));
    m.conta(QStringLiteral("Caixa"), QStringLiteral("0,00"));
    m.lancamento(QStringLiteral("pagar"), QStringLiteral("1995/05/05"), QStringLiteral("Concluído"), A, QStringLiteral("12,34"));
    m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/12/17"), QStringLiteral("Concluído"), B, QStringLiteral("1.000,00"));
    // Pending, so neither rule counts it. Concluded, it would count only in the current balance,
    // as it is dated after the 17th, and the two would differ by 9,00.
    m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/12/30"), QStringLiteral("Pendente"), B, QStringLiteral("9,00"));
    m.lancamento(QStringLiteral("receber"), QStringLiteral("2026/01/17"), QStringLiteral("Concluído"), QStringLiteral("caixa"),
                 QStringLiteral("77,70"));
    m.movimento(QStringLiteral("2020/02/29"), QStringLiteral("Depósito"), QStringLiteral("Concluído"), A, {}, QStringLiteral("3,00"));
    m.movimento(QStringLiteral("2026/12/16"), QStringLiteral("Retirada"), QStringLiteral("Concluído"), QStringLiteral("Caixa"), {},
                QStringLiteral("7,00"));
    m.movimento(QStringLiteral("2026/06/01"), QStringLiteral("Transferência entre contas"), QStringLiteral("Concluído"), A, B,
                QStringLiteral("100,00"));
    const auto atual = calcularSaldos(m.conexao, Atual);
    const auto ate = calcularSaldos(m.conexao, AteHoje);
    ASSERT_EQ(atual.size(), 3u);
    ASSERT_EQ(ate.size(), 3u);
    for (size_t i = 0; i < atual.size(); ++i)
        EXPECT_EQ(atual[i].atual, ate[i].atual) << atual[i].banco.toStdString();
    // By account: 1000 - 12,34 + 3 - 100 = 890,66; then 250,75 - 1000 + 100 = -649,25; then 77,70
    // - 7 = 70,70, where the income written for "caixa" reaches "Caixa".
    EXPECT_EQ(atual[0].atual, D(u"890,66"));
    EXPECT_EQ(atual[1].atual, D(u"-649,25"));
    EXPECT_EQ(atual[2].atual, D(u"70,70"));
}

// An unreadable opening balance is not an error: the calculation takes it as 0, so 0 + 5 = 5,
// while inicialLegivel reports the problem and saldo keeps the text as stored.
TEST(Saldos, SaldoInicialQueNaoEhNumeroComecaDoZero)
{
    teste::MundoContas m;
    m.conta(A, QStringLiteral("muito"));
    m.lancamento(QStringLiteral("receber"), QStringLiteral("2026/12/01"), QStringLiteral("Concluído"), A, QStringLiteral("5,00"));
    const auto r = calcularSaldos(m.conexao, Atual);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FALSE(r[0].inicialLegivel);
    EXPECT_EQ(r[0].saldo, QStringLiteral("muito"));
    EXPECT_EQ(r[0].atual, D(u"5"));
}

// No accounts is a valid state that gives an empty result, unlike the failures in the next test,
// which throw.
TEST(Saldos, SemContasNaoLeMovimentos)
{
    teste::MundoContas m;
    EXPECT_TRUE(calcularSaldos(m.conexao, Atual).empty());
}

TEST(Saldos, ConexaoFechadaEhUmaFalha)
{
    teste::MundoContas m;
    m.conta(A, QStringLiteral("1,00"));
    // The account is already stored, so returning an empty list here would hide a failure as
    // missing data. A null connection must raise the same error type.
    m.conexao->Close();
    EXPECT_THROW(calcularSaldos(m.conexao, Atual), ErroBD);
    EXPECT_THROW(lerContas(nullptr), ErroBD);
}

// lerContas does not apply entries: the concluded expense of 5,00 leaves atual at 1000, where
// calcularSaldos under Atual would give 995. The trailing space in the notes must survive the
// reading.
TEST(Saldos, LerContasDaOSaldoInicialComoAtual)
{
    teste::MundoContas m;
    m.conta(A, QStringLiteral("1.000,00"), QStringLiteral("Ag 1 "));
    m.lancamento(QStringLiteral("pagar"), QStringLiteral("2026/12/01"), QStringLiteral("Concluído"), A, QStringLiteral("5,00"));
    const auto r = lerContas(m.conexao);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].atual, D(u"1000"));
    EXPECT_EQ(r[0].informacoes, QStringLiteral("Ag 1 "));
}

} // namespace
