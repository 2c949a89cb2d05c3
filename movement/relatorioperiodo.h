#pragma once
#include <QDate>
#include <memory>

#include "core/lado.h"
#include "core/periodo.h"
#include "reports/linhasrelatorio.h"

namespace finvora {

class Conexao;
struct Contexto;

/// The entries of one side whose entry date `data` lies in the current day, month or year of
/// `hoje`, sorted by `data` in the direction given (then by key), as rows with the given blanks
/// and their totals. Throws ErroBD.
LinhasRelatorio consultarPeriodo(const std::shared_ptr<Conexao> &conexao, Lado lado, PeriodoCorrente periodo,
                                 const QDate &hoje, Direcao direcao, BrancosLinha brancos,
                                 Progresso *progresso = nullptr);

/// The statement of a period's entries of one side (one bound value: the period's pattern).
QString sqlPeriodo(Lado lado, Direcao direcao);

/// The sort direction of the period reports from the setting `Ordem`; also kept, with the sort
/// clauses, in the program-wide values that the later period reports share.
Direcao direcaoDosPeriodos(Contexto &ctx);

/// The movement of the current period of one side in the report window: rows, caption,
/// subtitle and totals; an empty period only shows its message and leaves the window as it was.
void relatorioPeriodo(Contexto &ctx, Lado lado, PeriodoCorrente periodo);

/// The movement of the current period of one side in the movement window: the side's list
/// (the other one hidden and emptied), the totals line and the period sentence.
void movimentoPeriodo(Contexto &ctx, Lado lado, PeriodoCorrente periodo);

void retdiapagar(Contexto &ctx);
void retmespagar(Contexto &ctx);
void retanopagar(Contexto &ctx);
void retdiareceber(Contexto &ctx);
void retmesreceber(Contexto &ctx);
void retanoreceber(Contexto &ctx);

} // namespace finvora
