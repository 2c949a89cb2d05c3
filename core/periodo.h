#pragma once
#include <QDate>
#include <QString>

namespace finvora {

/// The current periods that the movement reports, statistics and charts look at.
enum class Periodo { Dia, Mes, Ano };

/// The bound LIKE pattern that picks the rows of `data` ("yyyy/mm/dd") in the period of `hoje`:
/// the day "2024/03/05", the month "%2024/03/%", the year "%2024%".
QString padraoPeriodo(Periodo periodo, const QDate &hoje);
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

} // namespace finvora
