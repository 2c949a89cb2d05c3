/*
 * Turns the filters of a chart panel into one SELECT, adding each bound value beside its condition
 * so that values and question marks stay in the same order.
 */
#include "statistics/consultagrafico.h"

#include <QStringList>

namespace finvora {

ConsultaGrafico montarConsultaGrafico(const QString &tabela, const FiltrosGrafico &f)
{
    ConsultaGrafico c;
    QStringList condicoes;
    if (f.porData) {
        condicoes << QStringLiteral("data BETWEEN ? AND ?");
        c.valores << f.inicio << f.fim;
    }
    // Either branch adds a condition, so the WHERE clause is not empty even without dates or
    // combos.
    if (f.porEstatus) {
        // The column's collation ignores letter case.
        condicoes << QStringLiteral("estatus = ?");
        c.valores << (f.apenasPendente ? QStringLiteral("Pendente") : QStringLiteral("Concluído"));
    } else {
        condicoes << QStringLiteral("estatus IS NOT NULL");
    }
    for (const FiltrosGrafico::Combo &combo : f.combos) {
        if (!combo.marcado) {
            condicoes << combo.coluna + QStringLiteral(" IS NOT NULL");
        } else if (combo.escolha) {
            condicoes << combo.coluna + QStringLiteral(" = ?");
            c.valores << combo.texto;
        } else {
            // Typed 50% is bound as %50\%%, which finds texts containing "50%"; an empty text
            // matches any value but NULL.
            condicoes << combo.coluna + QStringLiteral(" LIKE ? ESCAPE '\\'");
            c.valores << QString(QLatin1Char('%') + escaparLike(combo.texto) + QLatin1Char('%'));
        }
    }
    c.sql = QStringLiteral("SELECT estatus, valor FROM ") + tabela + QStringLiteral(" WHERE ")
        + condicoes.join(QStringLiteral(" AND "));
    return c;
}

} // namespace finvora
