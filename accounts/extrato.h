#pragma once
#include <QDate>
#include <QString>
#include <memory>
#include <vector>

#include "core/dinheiro.h"
#include "core/lado.h"
#include "platform/listaview.h"

class QComboBox;

namespace finvora {

class Conexao;
struct Contexto;

/// One side of an account statement: the concluded entries of the account in the period, as
/// list rows (key = the entry's `código`), the notes of each row and the side's total.
struct LadoExtrato
{
    std::vector<LinhaLista> linhas;
    std::vector<QString> informacoes;  // `informacoes` of each row, in the rows' order
    Dinheiro total;
};

/// The concluded expenses and income booked on one account over a period of entry dates.
struct Extrato
{
    QString conta;
    QDate inicio;
    QDate fim;
    LadoExtrato despesas;
    LadoExtrato receitas;

    const LadoExtrato &lado(Lado l) const { return l == Lado::Pagar ? despesas : receitas; }
    /// "Entre 01/12/2026 e 31/12/2026 - Período de 30 dias".
    QString periodo() const;
};

/// "Entre " + start + " e " + end + " - Período de " + the days between them + " dias"; a
/// reversed range counts negative days.
QString textoPeriodoExtrato(const QDate &inicio, const QDate &fim);

/// The column captions of a statement list of one side.
QStringList colunasExtrato(Lado lado);

/// Reads the statement: the rows of `pagar` and `receber` whose entry date `data` lies between
/// the two days (both included), whose `origem` is the account (letter case ignored, matched
/// whole) and which are concluded. A reversed range selects nothing. Throws ErroBD.
Extrato consultarExtrato(const std::shared_ptr<Conexao> &conexao, const QString &conta, const QDate &inicio, const QDate &fim);

/// The shared connection, (re)opened through ConectarBD first so that a query never runs on a
/// connection the last task closed. Null when it could not be opened (ConectarBD has
/// then told the user why).
std::shared_ptr<Conexao> conexaoAberta(Contexto &ctx);

/// Makes a combo refuse every typed character (backspace included); its list still works.
void recusarDigitacao(QComboBox *combo);

} // namespace finvora
