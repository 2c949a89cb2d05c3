#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

#include "core/lado.h"

namespace finvora {

/// The current periods that the movement reports, statistics and charts look at.
enum class PeriodoCorrente { Dia, Mes, Ano };

/// The bound LIKE pattern that picks the rows of `data` ("yyyy/mm/dd") in the period of `hoje`:
/// the day "2024/03/05", the month "%2024/03/%", the year "%2024%".
QString padraoPeriodo(PeriodoCorrente periodo, const QDate &hoje);
/// The pattern of one month of a year ("%2024/03%"), as the comparisons select it.
QString padraoMesAno(int ano, int mes);

/// The month's full name in lower case, as the long date writes it ("março").
QString nomeMesMinusculo(int mes);
/// The month (1–12) of a full month name in any letter case ("MARÇO" -> 3); 0 when none.
int mesDeNome(const QString &nome);

/// The sort direction from the stored `Ordem` setting: "DESC" (letter case and blanks ignored)
/// gives descending, anything else ascending. Never used as SQL text as it was typed.
enum class Direcao { Asc, Desc };
Direcao direcaoDeOrdem(const QString &ordem);
/// "ASC" or "DESC", from the fixed pair only.
QString textoDirecao(Direcao d);

/// The texts of a current-period report in the report window, made from the clock's `agora`.
struct TextosPeriodo
{
    QString vazio;      // the message when the period holds no entry
    QString legenda;    // the window caption
    QString subtitulo;  // lblsubtitulo
    QString cabecalho;  // start of the totals text, followed by the count
};
TextosPeriodo textosPeriodo(PeriodoCorrente periodo, Lado lado, const QDateTime &agora);

/// The texts of a current-period movement in the movement window.
struct TextosMovimento
{
    QString legenda;    // the window caption
    QString cabecalho;  // start of the totals line, followed by the count and " cadastros "
    QString frase;      // lblsubtitulo
    QString zero;       // the totals line of an empty period
};
TextosMovimento textosMovimento(PeriodoCorrente periodo, Lado lado, const QDateTime &agora);

/// The second line of a period report's totals: "Total de despesas: R$ T - Total pago: R$ P -
/// Total pendente: R$ N" (receivables "receitas", "recebido"); `separador` goes between the parts.
QString linhaTotaisPeriodo(Lado lado, const QString &total, const QString &pago, const QString &pendente,
                           const QString &separador = QStringLiteral(" - "));

} // namespace finvora
