#pragma once
#include <QString>

#include "core/lado.h"

namespace finvora {

struct Contexto;

/// What a settling did.
enum class ResultadoBaixa {
    SemLinha,      // the list had no row selected (or no row at all): nothing asked
    Inexistente,   // the selected entry is no longer stored: the list was reloaded, nothing asked
    Recusada,      // the user did not answer Yes: nothing written, nothing reloaded
    Falhou,        // the question was answered, the row could not be read or written: the error shown
    Efetuada,      // written; the side's list and the accounts list reloaded
};

/// The question asked before settling one entry of the side.
QString perguntaBaixa(Lado lado);

/// Settles the entry selected in the main window's list of the side: asks, then marks it
/// "Concluído" with today's date as its due date (`vencimento`), leaving `pago` and every other
/// column as it was, and reloads that list and the accounts list. Nothing is asked or written
/// when the list has no selected row; a failing read or write shows "Ocorreu o seguinte erro: "
/// with the description and leaves the row as it was.
ResultadoBaixa EfetuarBaixa(Contexto &ctx, Lado lado);

} // namespace finvora
