#include "foundation/linharecordset.h"

#include <optional>

#include "core/textobytes.h"
#include "core/totaisestatus.h"
#include "platform/bd.h"

namespace finvora {

QStringList linhaLancamentoDoRecordset(const Recordset &rs, BrancosLinha brancos, TotaisEstatus &totais,
                                       TextosRepetidos *repetidos)
{
    std::optional<QByteArrayView> b[10];
    bool texto = true;
    for (int k = 0; k < 10 && texto; ++k) {
        b[k] = rs.utf8Na(k);
        texto = b[k].has_value();
    }
    if (texto) {
        const BytesLinha c{*b[0], *b[1], *b[2], *b[3], *b[4], *b[5], *b[6], *b[7], *b[8], *b[9]};
        return linhaLancamento(c, brancos, totais, repetidos);
    }
    const CamposLinha c{rs.textoNa(0), rs.textoNa(1), rs.textoNa(2), rs.textoNa(3), rs.textoNa(4),
                        rs.textoNa(5), rs.textoNa(6), rs.textoNa(7), rs.textoNa(8), rs.textoNa(9)};
    totais.adicionar(c.estatus, c.valor, RegraEstatus::Exata);
    return linhaLancamento(c, brancos);
}

} // namespace finvora
