/*
 * Reads every row of pagar with plain SQLite calls, over a connection opened by Conexao, and
 * returns the summed byte length of the column texts.
 */
#include <benchmark/benchmark.h>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "apoiobench.h"
#include "platform/bd.h"

namespace finvora::apoiobench {

qint64 lerPiso(const QString &arquivo)
{
    auto c = Conexao::abrirArquivo(arquivo, ChaveBanco::doPrograma());
    sqlite3 *db = c->handle();
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM pagar", -1, &st, nullptr);
    const int n = sqlite3_column_count(st);
    qint64 bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int i = 0; i < n; ++i) {
            // The text is fetched first so that the byte count is that of its UTF-8 form; a NULL
            // column adds 0.
            benchmark::DoNotOptimize(sqlite3_column_text(st, i));
            bytes += sqlite3_column_bytes(st, i);
        }
    sqlite3_finalize(st);
    return bytes;
}

} // namespace finvora::apoiobench
