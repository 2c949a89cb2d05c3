#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "core/lado.h"
#include "core/totaisestatus.h"

namespace finvora {

class Conexao;

/// One period of a comparison: what its headings call it and the pattern its rows' `data` meet.
struct PeriodoComparado
{
    QString rotulo;  // "2009" or "Março/2010"
    QString padrao;  // "%2009%" or "%2010/03%"

    /// A year as the year boxes hold it.
    static PeriodoComparado ano(const QString &ano);
    /// A month name (any letter case) and a year as the month boxes hold them.
    static PeriodoComparado mes(const QString &nomeMes, const QString &ano);
};

/// The figures of the entries of one side registered in a period. `aCadaLinha` is called once
/// per row after the row count is known (with it as `total`); returning false stops the walk.
/// Throws ErroBD when the rows cannot be read.
TotaisEstatus totaisDoPeriodo(const std::shared_ptr<Conexao> &conexao, Lado lado, const PeriodoComparado &periodo,
                              const std::function<bool(int linha, int total)> &aCadaLinha = {});

/// The texts a comparison writes: each period's six lines and the six blocks of differences, in
/// the visible form (lines joined by CR LF) or the HTML copy (joined by "<br>").
namespace textoscomparacao {
/// "despesas" or "receitas".
QString substantivo(Lado lado);
QString periodo(const TotaisEstatus &t, Lado lado, bool html);
/// `porAno` picks "ano de" or "mês de" in the captions.
QString comparacao(const TotaisEstatus &a, const TotaisEstatus &b, const QString &rotulo1, const QString &rotulo2,
                   bool porAno, Lado lado, bool html);
} // namespace textoscomparacao

} // namespace finvora
