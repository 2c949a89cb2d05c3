#pragma once
#include <QString>

namespace finvora {

struct Contexto;

/// "Realizar Backup": asks for a file name and copies the database file in use to it (the
/// network file in network mode) through copiarBancoPeloMotor; an existing file is replaced
/// without a question, the program's own files never.
void RealizarBackup(Contexto &ctx);

/// "Restaurar Backup": asks for a backup file, checks that it opens with the database key and
/// holds the program's tables, closes every connection, replaces the database file in use with
/// it in one step (leaving no journal of the old file beside it), reconnects and reloads the
/// main window's three lists. A file that fails the check is refused and the data stays.
void RestaurarBackup(Contexto &ctx);

/// Copies the data file `origem` to `destino` through the engine (one consistent moment of it,
/// even while another program writes), into a temporary file beside `destino` that must pass
/// verificarBancoDados before it is renamed over `destino`; a copy that fails is removed.
/// False with a description in `erro` on any failure.
bool copiarBancoPeloMotor(const QString &origem, const QString &destino, QString *erro);

/// Copies `origem` to `destino` through a temporary file beside `destino` that is renamed over
/// it when complete, so `destino` is either left as it was or fully replaced. When `verificar`
/// is set, the complete copy must pass verificarBancoDados before it replaces `destino`; when
/// `descartarDiario` is set, the journal of the file being replaced is removed just before.
/// False with a description in `erro` on any failure.
bool copiarBancoComSeguranca(const QString &origem, const QString &destino, QString *erro,
                             bool verificar = false, bool descartarDiario = false);

/// At start: removes the temporary files a backup or restore killed midway left beside the data
/// file in use and the program folder's one ("dados.fnvdb.XXXXXX.tmp" and their journals). Only
/// files of that exact form, and only those untouched for some minutes, so that a copy another
/// instance of the program is writing right now is left alone. Returns how many were removed.
int removerSobrasDeCopias(Contexto &ctx);

} // namespace finvora
