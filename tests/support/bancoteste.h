#pragma once
#include <QString>
#include <memory>

#include "platform/bd.h"

namespace finvora::teste {

class Ambiente;

/// A fresh data file "dados.fnvdb" in the test's program folder, made from the program's
/// schema, with the shared connection of the context opened on it.
std::shared_ptr<Conexao> bancoNovo(Ambiente &amb);
/// A data file at `caminho` as the program wrote them before pages of 4 KiB: the program's schema
/// and rows in pages of 1 KiB, with `lancamentos` payables and as many receivables.
void criarBancoAntigo(const QString &caminho, int lancamentos);
/// A connection of its own on the test's data file (made when missing).
std::shared_ptr<Conexao> conexaoPropria(Ambiente &amb);
/// A key other than the program's, for files the program must not open.
const ChaveBanco &chaveEstranha();
/// Adds a user; `legado` stores the password as typed, as rows from before hashing hold it.
qint64 adicionarUsuario(Conexao &c, const QString &nome, const QString &senha, bool legado = false);
/// Sets the login flag of login_inicia.
void definirExigirLogin(Conexao &c, const QString &valor);

} // namespace finvora::teste
