#pragma once
#include <QStringList>

namespace finvora {

class Impressora;

/// Prints one entry of a report list, as the movement and cash-flow printouts lay it out, in
/// four lines at fixed print columns: date, description, document and party; "Vencimento: ",
/// "Valor: " and "Conta origem: "; "Estatus: " and "Informações Adicionais: "; an empty line.
/// `celulas` are the entry's nine cells in list order (date, description, document, party, due
/// date, amount, status, account, notes); each is trimmed. A part whose column lies left of
/// the position already reached goes on at that column of the next line. The font is the
/// caller's.
void imprimirBlocoEntrada(Impressora &p, const QStringList &celulas);

} // namespace finvora
