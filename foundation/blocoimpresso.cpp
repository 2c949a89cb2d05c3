/*
 * Sends the fields of each line to the printer in the order given.
 */
#include "foundation/blocoimpresso.h"

#include "platform/impressora.h"

namespace finvora {

// Only a line's last field passes true: of three, i = 2 does.
void imprimirBloco(Impressora &p, const QList<LinhaImpressa> &linhas)
{
    for (const LinhaImpressa &linha : linhas) {
        if (linha.isEmpty()) {
            p.Print();
            continue;
        }
        for (qsizetype i = 0; i < linha.size(); ++i)
            p.PrintColuna(linha[i].coluna, linha[i].texto, i + 1 == linha.size());
    }
}

} // namespace finvora
