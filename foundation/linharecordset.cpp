/*
 * Makes a report row from the current record, on its UTF-8 bytes when utf8Nas can supply all ten
 * columns, otherwise on text.
 */
#include "foundation/linharecordset.h"

#include "core/textobytes.h"
#include "core/totaisestatus.h"
#include "platform/bd.h"

namespace finvora {

QStringList linhaLancamentoDoRecordset(const Recordset &rs, BrancosLinha brancos, TotaisEstatus &totais,
                                       TextosRepetidos *repetidos)
{
    if (QByteArrayView b[10]; rs.utf8Nas(10, b)) {
        const BytesLinha c{b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9]};
        return linhaLancamento(c, brancos, totais, repetidos);
    }
    const CamposLinha c{rs.textoNa(0), rs.textoNa(1), rs.textoNa(2), rs.textoNa(3), rs.textoNa(4),
                        rs.textoNa(5), rs.textoNa(6), rs.textoNa(7), rs.textoNa(8), rs.textoNa(9)};
    // This linhaLancamento overload takes no totais, so the amount is added here; repetidos stays
    // unused on this path.
    totais.adicionar(c.estatus, c.valor, RegraEstatus::Exata);
    return linhaLancamento(c, brancos);
}

} // namespace finvora
