#pragma once
#include "core/lado.h"
#include "mainwindow/consultalista.h"

class QLabel;

namespace finvora {

struct Contexto;
class ListaView;

/// The progress text every entry-list load shows.
QString textoProgressoCarga();

/// Fills an entry list and its totals label from its table under the given filters: keeps the
/// statement in sqlpagar/sqlreceber, renews the shared connection, reads the rows in the order of
/// the chosen date, fills the list in one batch while the progress window runs, and writes the
/// count and the three totals. A connection or statement that fails leaves the list empty and
/// the label with the empty-result text; nothing is reported. Returns the rows shown.
/// The list and label may belong to a window that closes while the load yields.
int CarregarContas(Contexto &ctx, Lado lado, const FiltrosLista &filtros, ListaView &lista, QLabel &rotulo);

/// Reloads the main window's payables (receivables) list under its own filters; nothing when
/// the main window is not loaded.
void CarregarContasPagar(Contexto &ctx);
void CarregarContasReceber(Contexto &ctx);

} // namespace finvora
