#pragma once
#include <QString>
#include <Qt>

namespace finvora {

class ListaView;

/// Sorting a list by the column whose header was clicked. Each call reverses the list's
/// direction (the direction belongs to the list, not to the column); the column's tag decides
/// how cells compare: "1" whole numbers, "2" dates, "3" amounts, anything else text.
/// A number or date column whose cells read as amounts ("R$ 1.234,56") sorts by amount.
/// The image numbers are kept for the callers' sake; the header shows Qt's own direction mark.
void OrdenarLista(bool marcar, int imagemAscendente, int imagemDescendente, ListaView &lista, int coluna);
/// Marks the clicked header with the list's direction.
void MarcarColuna(bool marcar, int imagemAscendente, int imagemDescendente, ListaView &lista, int coluna);

/// The comparisons of number and date cells: negative, zero or positive as a is less, equal or
/// greater, the sign turned over for a descending sort. Empty cells read as 0 and as the earliest
/// date; numbers are 64-bit.
int CompararNumero(const QString &a, const QString &b, Qt::SortOrder ordem = Qt::AscendingOrder);
int CompararData(const QString &a, const QString &b, Qt::SortOrder ordem = Qt::AscendingOrder);

/// The text of a row's cell, the row found by its key and the column counted from 1; empty when
/// there is no such row or cell.
QString TextoItemLista(const ListaView &lista, const QString &chave, int posicaoColuna);

} // namespace finvora
