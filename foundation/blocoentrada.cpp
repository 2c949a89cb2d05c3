/*
 * Sorts the nine cells of a report entry into labelled print lines and leaves the printing to
 * imprimirBloco.
 */
#include "foundation/blocoentrada.h"

#include "foundation/blocoimpresso.h"

namespace finvora {

void imprimirBlocoEntrada(Impressora &p, const QStringList &celulas)
{
    // A short list is allowed: a missing cell prints as empty text, with its label still shown.
    const auto t = [&celulas](int c) { return c < celulas.size() ? celulas[c].trimmed() : QString(); };
    imprimirBloco(p, {{{0, t(0)}, {13, t(1)}, {68, t(2)}, {83, t(3)}},
                      {{0, QStringLiteral("Vencimento: ") + t(4)},
                       {30, QStringLiteral("Valor: ") + t(5)},
                       {68, QStringLiteral("Conta origem: ") + t(7)}},
                      {{0, QStringLiteral("Estatus: ") + t(6)}, {30, QStringLiteral("Informações Adicionais: ") + t(8)}},
                      {}});
}

} // namespace finvora
