#pragma once
#include <QString>
#include <QStringList>

namespace finvora {

struct Contexto;

/// The files the program itself keeps, which no export, backup or printout to a file may
/// replace: the data file in use and the program folder's one with their journals, the settings
/// files, the configuration file "finvora.conf" and the column-layout files.
QStringList arquivosDoPrograma(Contexto &ctx);

/// Whether `a` and `b` name the same file once links and relative parts are resolved (a file
/// not there yet is compared by its folder's resolved path and its name).
bool mesmoArquivo(const QString &a, const QString &b);

/// True when the program may write `destino`. When it names one of the program's own files it
/// says so ("Ocorreu o seguinte erro: …", title "Erro") and returns false: the caller then
/// writes nothing.
bool destinoPermitido(Contexto &ctx, const QString &destino);

} // namespace finvora
