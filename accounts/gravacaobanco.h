#pragma once
#include <QString>
#include <memory>
#include <optional>

#include "core/dinheiro.h"

namespace finvora {

class Conexao;

/// What the account dialogs write to table `banco`, apart from any window: the checks of a
/// save and the stored forms of an account row.
namespace gravacaobanco {

/// The first missing field of a save, in the order the dialogs test them: the value box, then
/// the name ("O campo valor deve ser preenchido!", "O campo nome deve ser preenchido!"), or "".
QString campoEmBranco(const QString &valor, const QString &nome);

/// The stored notes: trimmed, followed by one space (an empty box gives " ").
QString informacoesGravadas(const QString &texto);

/// The stored form of an amount typed in a value box ("250,5" -> "250,50", "R$ 1.000" ->
/// "1.000,00"); nothing when the text is not an amount.
std::optional<QString> saldoGravado(const QString &valor);

/// Whether an account of this name exists, letter case ignored (throws ErroBD).
bool existeConta(Conexao &conexao, const QString &nome);

/// Appends an account: the name as typed, the opening balance and the notes in their stored
/// forms. Throws ErroBD (with the refusals below as descriptions) and writes nothing then.
void inserirConta(Conexao &conexao, const QString &nome, const QString &valor, const QString &informacoes);

/// The edit dialog's save rule: `valorDigitado` (the current-balance box) and `saldoMostrado`
/// (the list's "Saldo(atual)" text when the edit began) are compared as amounts; when equal the
/// stored opening balance keeps its value, otherwise the typed amount becomes the new opening
/// balance. The notes are always written. Throws ErroBD and writes nothing on a failure (no
/// row of that name, a typed value that is not an amount, the database refusing).
void alterarConta(Conexao &conexao, const QString &nome, const QString &valorDigitado,
                  const QString &saldoMostrado, const QString &valorInicialMostrado, const QString &informacoes);

/// Deletes the account of that name (letter case ignored, no pattern); the rows naming it keep
/// their text. Returns how many rows went. Throws ErroBD.
int removerConta(Conexao &conexao, const QString &nome);

/// Descriptions of the refusals.
QString textoValorInvalido();
QString textoNomeRepetido(const QString &nome);
QString textoContaInexistente(const QString &nome);

} // namespace gravacaobanco

} // namespace finvora
