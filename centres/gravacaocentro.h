#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "core/lado.h"

namespace finvora {

class Conexao;

/// Reads and writes the centre tables. A centre is found by its name through the collation of
/// the data file (letter case ignored; accents, "%" and "_" as themselves). Every function
/// throws ErroBD.
namespace gravacaocentro {

/// The side's centre names: by name, or in the order the table keeps them.
QStringList centros(const std::shared_ptr<Conexao> &conexao, Lado lado, bool porNome);
/// Appends a centre (the name as given).
void inserir(Conexao &conexao, Lado lado, const QString &nome);
/// Gives a centre a new name and carries it into the side's entries, all or nothing. A centre
/// no longer there (renamed or removed by another user) throws ErroBD::registroAlterado.
void renomear(Conexao &conexao, Lado lado, const QString &antigo, const QString &novo);
/// Removes a centre; its entries keep the name. A centre no longer there throws as renomear.
void remover(Conexao &conexao, Lado lado, const QString &nome);

} // namespace gravacaocentro
} // namespace finvora
