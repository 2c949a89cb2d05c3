#pragma once
#include <QString>
#include <Qt>

namespace finvora {

class ListaView;

/// Sorting a list by the column whose header was clicked. Each call reverses the list's
/// direction (the direction belongs to the list, not to the column); the column's tag decides
/// how cells compare: "1" whole numbers, "2" dates, "3" amounts, anything else text.
/// Numbers compare as 64-bit whole numbers and dates day first, an empty cell as 0 or as the
/// earliest date; a number or date column whose cells read as amounts ("R$ 1.234,56") sorts by
/// amount, and cells that read as nothing come last, in text order. No row is ever dropped.
void OrdenarLista(bool marcar, int imagemAscendente, int imagemDescendente, ListaView &lista, int coluna);
/// With `marcar`, every header shows the image numbered its place minus 1 (none on the first);
/// without, none; then the clicked header shows the ascending or the descending image.
void MarcarColuna(bool marcar, int imagemAscendente, int imagemDescendente, ListaView &lista, int coluna);

/// The text of a row's cell, the row found by its key and the column counted from 1; empty when
/// there is no such row or cell.
QString TextoItemLista(const ListaView &lista, const QString &chave, int posicaoColuna);

} // namespace finvora
