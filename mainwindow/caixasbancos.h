#pragma once
#include <QString>

#include "platform/listaview.h"

namespace finvora {

struct Contexto;
struct SaldoConta;

/// The progress window's texts while the accounts list computes the balances.
QString tituloProgressoCaixas();
QString textoProgressoCaixas();

/// One row of the accounts list: name, "R$ " and the current balance (the opening balance
/// when `comSaldo` is false), notes, "R$ " and the opening balance. An opening balance that
/// is not an amount is shown as stored; the current balance then starts from zero.
LinhaLista linhaConta(const SaldoConta &conta, bool comSaldo);

/// Fills the accounts list from table `banco`, one row per account in the table's order, with
/// each account's current balance unless setting AtualizarSaldo is "0" (then the opening
/// balance in both columns). Renews the shared connection; computes every balance in one pass
/// over the entries and movements while the progress window shows; reports nothing (an
/// unreadable table leaves the list empty). A load asked for while this one yields runs once
/// after it. The list may belong to a window that closes meanwhile. Returns the rows shown.
int CarregarCaixasBancos(Contexto &ctx, ListaView &lista);

/// Reloads the main window's accounts list; nothing when the main window is not loaded.
void CarregarCaixasBancos(Contexto &ctx);

} // namespace finvora
