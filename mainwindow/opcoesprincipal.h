#pragma once

namespace finvora {

struct Contexto;

// The six option items of the main window's menus. Each reads its own check mark, stores the
// opposite state and shows it; they act on the loaded main window and do nothing without one.

/// "Alertar sobre vencimentos": setting AlertasVencimento.
void mnualertavenc_Click(Contexto &ctx);
/// "Atualizar saldo automaticamente": setting AtualizarSaldo; no list is reloaded.
void mnuatualizarsaldo_Click(Contexto &ctx);
/// "Dica do dia": setting "Exibir dica do dia" of section "configuracoes".
void mnudicadia_Click(Contexto &ctx);
/// "Dados na página principal": setting ExibirPrincipal; off covers the lists (after a message),
/// on uncovers them and reloads the three lists and their appearance.
void mnuexibirprincipal_Click(Contexto &ctx);
/// "Iniciar com o windows": the autostart entry, then setting Iniciar; when the entry cannot be
/// written the mark and the setting stay and the user is told.
void mnuiniciar_Click(Contexto &ctx);
/// "Exibir menu de login ao inicar": `exigirlogin` of table login_inicia; the mark changes only
/// once the row was written, otherwise the user is told.
void mnulogininiciar_Click(Contexto &ctx);

} // namespace finvora
