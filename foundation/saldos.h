#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "core/dinheiro.h"

namespace finvora {

class Conexao;

/// The days whose rows count in a balance: stored dates "yyyy/mm/dd", both bounds included.
/// An empty bound is open; with neither bound, rows without a date count too, with only an
/// upper bound they do not.
struct PeriodoSaldo
{
    QString inicio;
    QString fim;

    /// Every date (and rows with none).
    static PeriodoSaldo todos() { return {}; }
    /// From `inicio` to `fim`, both days included.
    static PeriodoSaldo entre(const QString &inicio, const QString &fim) { return {inicio, fim}; }
    /// Everything dated up to and including `dia`, however old.
    static PeriodoSaldo ate(const QString &dia) { return {QString(), dia}; }
};

/// How the kind (`movimento`) of a bank movement is recognised as a deposit or a withdrawal.
/// Transfers ("Transferência entre contas") are recognised ignoring letter case in both.
enum class TiposMovimento {
    Exatos,   // "Depósito" and "Retirada" exactly as written; "DEPÓSITO" counts as nothing
    SemCaixa, // letter case ignored: "DEPÓSITO" and "depósito" are deposits
};

/// One way of computing account balances: which days count, how movement kinds are matched,
/// and whether each row's amount is taken to whole cents before it counts.
struct RegraSaldo
{
    PeriodoSaldo periodo;
    TiposMovimento tipos = TiposMovimento::Exatos;
    bool centavosPorLinha = true;

    /// The current balance of the main window's accounts list: every date, exact kinds,
    /// every amount in whole cents.
    static RegraSaldo atual() { return {PeriodoSaldo::todos(), TiposMovimento::Exatos, true}; }
    /// The balance window's rule: the given days, kinds ignoring letter case, exact sums.
    static RegraSaldo estatistica(const PeriodoSaldo &periodo) { return {periodo, TiposMovimento::SemCaixa, false}; }
};

/// One account (a row of `banco`) with its balance under a rule and what made it.
struct SaldoConta
{
    QString banco;        // the name as stored
    QString saldo;        // the opening balance as stored
    QString informacoes;  // the notes as stored (NULL gives "")
    /// The opening balance read as an amount; zero when it is not one (`inicialLegivel` false).
    Dinheiro inicial;
    bool inicialLegivel = true;
    /// Opening balance − expenses + income + deposits − withdrawals − transfers out + transfers in.
    Dinheiro atual;

    // Concluded rows of the period naming this account.
    Dinheiro despesas;            // payables paid from it
    Dinheiro receitas;            // receivables received into it
    Dinheiro depositos;
    Dinheiro retiradas;
    Dinheiro transferidoSaida;    // transfers leaving it
    Dinheiro transferidoEntrada;  // transfers entering it

    Dinheiro movimento() const { return atual - inicial; }
};

/// Totals over a set of accounts.
struct TotaisSaldo
{
    Dinheiro despesas, receitas, depositos, retiradas;
    Dinheiro saldos, iniciais;

    static TotaisSaldo de(const std::vector<SaldoConta> &contas);
    Dinheiro movimento() const { return saldos - iniciais; }
    /// Income + deposits − (withdrawals + expenses): transfers stay out of it.
    Dinheiro resultado() const { return receitas + depositos - (retiradas + despesas); }
};

/// The accounts of table `banco` in the table's order, with their balance under `regra`.
/// Only concluded rows count ("Concluído", letter case ignored); entries and movements are
/// matched to an account by the whole name, letter case ignored, with no character acting as a
/// pattern; amounts that are not amounts count as nothing. Each table is read once, grouped,
/// whatever the number of accounts. Throws ErroBD (closed connection, failing query).
std::vector<SaldoConta> calcularSaldos(const std::shared_ptr<Conexao> &conexao, const RegraSaldo &regra);

/// The accounts of table `banco` in the table's order, without reading any movement: the
/// balance is the opening balance. Throws ErroBD.
std::vector<SaldoConta> lerContas(const std::shared_ptr<Conexao> &conexao);

/// The name key that matches accounts to the rows naming them (letter case folded).
QString chaveConta(const QString &nome);

} // namespace finvora
