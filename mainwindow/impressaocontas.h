#pragma once
#include <QString>

namespace finvora {

struct Contexto;
class ListaView;

/// Prints an accounts list as plain text where the context prints: the heading in 12-point
/// bold, then for each row, selecting it, "Caixa/Banco: ", "Saldo: ", "Informações: " and
/// "Saldo (inicial): " with its four columns, an empty line, a rule of "-" as wide as the page
/// allows and the standard footer. An account's four lines stay on one page and the closing
/// block moves to a new page when it would not fit. With no printer, or a printer that fails,
/// the print-failure message is shown. Reads nothing from the database. False when nothing
/// was printed.
bool ImprimirListaContas(Contexto &ctx, ListaView &lista, const QString &titulo);

/// The accounts list of the main window under its heading `lblbanco`; nothing when the main
/// window is not loaded.
bool ImprimirContasPrincipal(Contexto &ctx);

} // namespace finvora
