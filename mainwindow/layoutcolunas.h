#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "core/lado.h"

namespace finvora {

class ListaView;

/// The widths and places of the first ten columns of the two entry lists, kept between runs
/// in "pagar.ini" and "receber.ini" in the program folder (sections TAMANHO and POSICAO).
namespace LayoutColunas {
/// How many columns the files cover (the last two keep the width and place they have).
inline constexpr int Colunas = 10;

/// The file of one list in the program folder.
QString arquivo(Lado lado);
/// The TAMANHO keys of columns 1 to 10 ("id", "data", … "fornecedor"/"cliente", …).
QStringList chavesLargura(Lado lado);
/// The built-in widths of columns 1 to 10, as the files would hold them ("0", "1319,8111" …).
QStringList largurasPadrao();

/// A width as the files hold it: a single-precision number in Brazilian form, no grouping,
/// at most seven significant digits ("1319,811").
QString textoLargura(double twips);
/// The width a file holds; nothing for text that is not a number.
std::optional<double> larguraDeTexto(const QString &texto);
/// A position (1 at the left); nothing for text that is not a whole number.
std::optional<int> posicaoDeTexto(const QString &texto);

/// Applies a file to its list: widths by column index, then the places in ascending order of
/// the place asked for, so that every saved order comes back exactly. Values that do not read,
/// and places outside the list, leave that column as it is.
void carregar(ListaView &lista, const QString &arquivo, Lado lado);
/// Writes the current widths and places of columns 1 to 10 of the list to the file.
void salvar(const ListaView &lista, const QString &arquivo, Lado lado);
} // namespace LayoutColunas

} // namespace finvora
