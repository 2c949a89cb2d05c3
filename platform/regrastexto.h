#pragma once
#include <QByteArrayView>
#include <QChar>
#include <QString>

struct sqlite3;

namespace finvora {

/// The collation that every text column of the data file uses.
inline constexpr char NomeColacao[] = "SEMCAIXA";

/// The program's text comparison: Unicode letter case ignored, accents counted. Base letters
/// come first ("ação" sorts beside "acao", not after "z"), then the accents; letter case never
/// counts. <0, 0, >0 as a collation; equal exactly when the texts differ only in letter case.
/// Every text column and the unique names of the data file are indexed by this order, so it
/// must never change for any pair of texts.
int compararTexto(const QString &a, const QString &b);
/// The same comparison on UTF-8 bytes, as the data file stores them. Works on the bytes without
/// allocating; bytes that are not valid UTF-8 read as the text decoder reads them.
int compararUtf8(QByteArrayView a, QByteArrayView b);

/// LIKE with "%" and "_" (and an optional escape character), letter case ignored.
bool textoComo(const QString &texto, const QString &padrao, QChar escape = QChar());
/// Escapes "%", "_" and the escape character itself for a typed search (use with ESCAPE '\').
QString escaparLike(const QString &texto, QChar escape = QLatin1Char('\\'));

/// upper() and lower() of the database: Unicode letter case, as QString::toUpper/toLower.
/// `saida` receives the UTF-8 bytes.
void maiusculasUtf8(QByteArrayView texto, QByteArray &saida);
void minusculasUtf8(QByteArrayView texto, QByteArray &saida);

/// Registers the collation SEMCAIXA and like() (2 and 3 arguments), upper() and lower() on a
/// connection. Returns the engine's result code.
int registrarRegrasTexto(sqlite3 *db);

} // namespace finvora
