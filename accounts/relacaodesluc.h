#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/dinheiro.h"
#include "platform/bd.h"

namespace finvora {

/// Which entry dates count in the relation of expenses and income per account.
struct PeriodoRelacao
{
    QString condicao;  // SQL condition on `data` with "?" for its values; empty: every date
    Valores valores;

    /// Every date.
    static PeriodoRelacao todas();
    /// The days from `inicio` to `fim`, both included (a reversed range selects nothing).
    static PeriodoRelacao entre(const QDate &inicio, const QDate &fim);
    /// One day.
    static PeriodoRelacao dia(const QDate &dia);
    /// A month (1 to 12) of a year ("2011").
    static PeriodoRelacao mes(const QString &ano, int mes);
    /// A year ("2011").
    static PeriodoRelacao ano(const QString &ano);
};

/// One account's concluded expenses and income over the period.
struct LinhaRelacao
{
    QString banco;
    Dinheiro despesas;
    Dinheiro receitas;
    Dinheiro saldo() const { return receitas - despesas; }
};

/// Every account with its sums, in the order the accounts are stored, and the grand totals.
struct RelacaoDesLuc
{
    std::vector<LinhaRelacao> linhas;
    Dinheiro despesas;
    Dinheiro receitas;
    Dinheiro saldo() const { return receitas - despesas; }

    /// "Total de despesas R$ 150,00 - Total de lucros R$ 0,00 - Saldo total R$ -150,00".
    QString textoTotais() const;
};

/// "R$ " + the amount as "##,##0.00" ("R$ -150,00", "R$ 0,00").
QString reaisRelacao(Dinheiro valor);

/// The names of every account, in the order the table returns them. Throws ErroBD.
QStringList contasRelacao(const std::shared_ptr<Conexao> &conexao);

/// Sums, for each account, the `valor` of the concluded payables and receivables of the period
/// whose `origem` names it (whole name, letter case ignored), each value taken to cents first.
/// Entries of no listed account count nowhere. Throws ErroBD.
RelacaoDesLuc calcularRelacao(const std::shared_ptr<Conexao> &conexao, const QStringList &contas,
                              const PeriodoRelacao &periodo);

} // namespace finvora
