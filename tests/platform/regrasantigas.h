#pragma once
#include <QByteArray>
#include <QChar>
#include <QString>

struct sqlite3;

/// The text rules as they were first written, on decoded texts: the reference the byte-level
/// rules are checked against, pair by pair.
namespace finvora::regrasantigas {

int compararTexto(const QString &a, const QString &b);
/// The collation as the database called it: ASCII texts byte by byte, anything else decoded.
int colacao(const QByteArray &a, const QByteArray &b);
bool textoComo(const QString &texto, const QString &padrao, QChar escape = QChar());
QByteArray maiusculas(const QByteArray &utf8);
QByteArray minusculas(const QByteArray &utf8);
/// Registers this collation as SEMCAIXA on a connection (to make a file as older builds did).
int registrarColacao(sqlite3 *db);

} // namespace finvora::regrasantigas
