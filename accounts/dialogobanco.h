#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace finvora {

struct Contexto;
class Conexao;

/// What the add-account and the edit-account dialogs share around a save.
namespace dialogobanco {

/// A refusal or a failure, titled "Erro": the dialog leaves the top while it shows.
void avisar(Contexto &ctx, QWidget *janela, const QString &texto);

/// A save: the first blank field of `valor` and `nome` is refused; then `escrita` runs on the
/// program's connection, and a failure (ErroBD) shows "Ocorreu o seguinte erro ao tentar
/// cadastrar os dados: " with its description. On success the dialog hides and the main window,
/// when shown (ExibirPrincipal "1"), reloads its account list. Returns whether the row was written.
bool salvar(Contexto &ctx, QWidget *janela, const QString &valor, const QString &nome,
            const std::function<void(Conexao &conexao)> &escrita);

} // namespace dialogobanco

} // namespace finvora
