#include "core/linhalancamento.h"

#include "core/datas.h"
#include "core/dinheiro.h"

namespace finvora {

QStringList linhaLancamento(const CamposLinha &c, BrancosLinha brancos)
{
    const QString valor = (c.moeda.isNull() && c.valor.isNull())
        ? QString()
        : c.moeda + QLatin1Char(' ') + formatarValor(c.valor);
    QStringList cells{gravadaParaMostrada(c.data), c.descricao, c.documento, c.parte,
                      gravadaParaMostrada(c.vencimento), valor, c.estatus, c.origem, c.informacoes};
    if (brancos == BrancosLinha::Nenhum)
        return cells;
    for (qsizetype i = brancos == BrancosLinha::Todos ? 0 : 1; i < cells.size(); ++i)
        cells[i] += QLatin1Char(' ');
    return cells;
}

} // namespace finvora
