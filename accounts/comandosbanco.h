#pragma once

namespace finvora {

struct Contexto;

/// Shows the add-account dialog (creating it when needed; an open one keeps its contents).
void adicionarbanco(Contexto &ctx);
/// Opens the account selected in the main window's accounts list in the edit dialog; nothing
/// when the list is empty or nothing is selected.
void alterarbanco(Contexto &ctx);
/// Asks, then removes the account selected in the main window's accounts list and reloads that
/// list; a failing removal is reported. Nothing when the list is empty or nothing is selected.
void removerbanco(Contexto &ctx);

/// Registers the commands of the bank and cash accounts with the main window's services:
/// "adicionarbanco", "alterarbanco", "removerbanco", "frmdatabanco" and "frmsaldodia".
void registrarBancos(Contexto &ctx);

} // namespace finvora
