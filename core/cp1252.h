#pragma once
#include <QByteArray>
#include <QString>

namespace finvora {

/// Windows-1252, the ANSI code page of export and INI files; characters outside it become "?".
QByteArray paraCp1252(const QString &texto);
QString deCp1252(const QByteArray &bytes);

} // namespace finvora
