#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace finvora {

/// Windows-1252, the ANSI code page of export and INI files; characters outside it become "?".
QByteArray paraCp1252(const QString &texto);
/// The same into `saida`, which is overwritten and keeps its memory for the next call.
void paraCp1252(QStringView texto, QByteArray &saida);
QString deCp1252(const QByteArray &bytes);

} // namespace finvora
