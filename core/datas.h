#pragma once
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace finvora {

/// Brazilian locale, whatever the system's: every text the program shows or parses uses it.
const QLocale &localeBR();

/// Stored form of a date: "yyyy/mm/dd".
QString dataParaGravar(const QDate &d);
/// Shown form of a date: "dd/mm/yyyy".
QString dataParaMostrar(const QDate &d);
/// Reads "yyyy/mm/dd" (invalid date when the text is not one: digits only, a four-digit year,
/// a day that exists).
QDate dataDeGravada(const QString &texto);
/// Reads "dd/mm/yyyy" (also "d/m/yyyy"); invalid date when the text is not one, as
/// "31/02/2027" or "05/03/27". Every date a user types goes through here.
QDate dataDeMostrada(const QString &texto);
/// "yyyy/mm/dd" -> "dd/mm/yyyy"; text that is not a stored date comes back unchanged.
QString gravadaParaMostrada(const QString &texto);
/// "dd/mm/yyyy" -> "yyyy/mm/dd"; text that is not a shown date comes back unchanged.
QString mostradaParaGravada(const QString &texto);
/// Long date in pt_BR: "quinta-feira, 17 de dezembro de 2026".
QString dataLonga(const QDate &d);
/// Long time: "20:56:03".
QString horaLonga(const QTime &t);
/// Month name in pt_BR with a capital ("Janeiro").
QString nomeMes(int mes);

} // namespace finvora
