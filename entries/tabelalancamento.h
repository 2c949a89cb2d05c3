#pragma once
#include <QString>
#include <memory>
#include <optional>

#include "core/lado.h"
#include "core/lancamento.h"

namespace finvora {

class Conexao;

/// Reads and writes the rows of `pagar` and `receber` on a connection; every value is bound.
namespace TabelaLancamento {

/// The key of a row from the text a list shows for it; nothing when the text is no key.
std::optional<qint64> chave(const QString &texto);
/// Appends the row (its key is numbered by the database) and returns the new key.
qint64 inserir(Conexao &conexao, Lado lado, const Lancamento &l);
/// Writes every column but the key into the row with that key; returns how many rows changed.
int atualizar(Conexao &conexao, Lado lado, qint64 codigo, const Lancamento &l);
/// The row with that key, or nothing when there is none. Throws ErroBD when it cannot be read.
std::optional<Lancamento> ler(const std::shared_ptr<Conexao> &conexao, Lado lado, qint64 codigo);
/// Deletes the row with that key; returns how many rows went.
int excluir(Conexao &conexao, Lado lado, qint64 codigo);

} // namespace TabelaLancamento

} // namespace finvora
