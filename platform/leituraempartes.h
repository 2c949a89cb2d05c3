#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <utility>

#include "platform/bd.h"

namespace finvora {

/// A read of a whole large table split by ranges of its key, each range read on a connection
/// and a thread of its own. Most of a read of the data file is the engine decrypting its pages,
/// one at a time, on the thread that asks: the parts decrypt theirs side by side.
///
/// Every part reads the same state of the file: the connection given holds a read transaction
/// from before the first part starts until the last has ended, so no write can land in between.
/// Each part reads on a connection of its own with a small page cache, so the pages read once
/// are not kept; a part whose own connection cannot be had (a write is under way, the file went
/// away) is read on the connection given after the others. The read stays in one part, on the connection given,
/// when splitting would not pay or could change what is read: a small table, a statement the
/// engine serves through an index, a connection inside a transaction (its rows not yet
/// committed are visible to it alone), a connection not opened with `chave`.
class LeituraEmPartes
{
public:
    /// `sql` reads the rows; `sqlFaixa` is the same statement restricted to a range of the
    /// table's key, whose first and last values are bound after `valores`.
    LeituraEmPartes(std::shared_ptr<Conexao> conexao, const ChaveBanco &chave, const QString &tabela, QString sql,
                    QString sqlFaixa, Valores valores);

    /// How many parts the read has (1: the statement as it stands, on the connection given).
    int partes() const { return m_partes; }

    /// Reads every part: `ler(leitor, parte)` steps through the rows of part `parte` (0 to
    /// partes() - 1), in ascending ranges of the key, on any thread. It may be called a second
    /// time for a part whose first read failed: it then starts that part afresh. Throws ErroBD
    /// when the read fails on the connection given.
    void ler(const std::function<void(Leitor &leitor, int parte)> &ler);

    /// Rows a part should have at least, and the most parts a read has (tests make small tables
    /// read in parts with it). Both at least 1. Returns the limits it replaces.
    static std::pair<int, int> definirLimites(int linhasPorParte, int maxPartes);
    /// How a part opens its own connection (Conexao::abrirSemEspera; tests make it fail). An
    /// empty function restores that.
    using Abertura = std::function<std::shared_ptr<Conexao>(const QString &caminho, const ChaveBanco &chave)>;
    static void definirAbertura(Abertura abertura);

private:
    std::shared_ptr<Conexao> m_conexao;
    ChaveBanco m_chave;
    QString m_tabela, m_sql, m_sqlFaixa;
    Valores m_valores;
    int m_partes = 1;
};

} // namespace finvora
