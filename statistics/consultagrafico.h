#pragma once
#include <QList>
#include <QString>

#include "platform/bd.h"

namespace finvora {

/// The filters of one panel of the chart filter window, as its generator reads them.
struct FiltrosGrafico
{
    bool porData = false;
    QString inicio, fim;  // "yyyy/mm/dd"

    bool porEstatus = false;
    bool apenasPendente = false;  // else "Concluído", also with no option selected

    /// A combo filter on one column.
    struct Combo
    {
        QString coluna;  // a constant of the window, safe in SQL text
        bool marcado = false;
        QString texto;
        /// A name of the list (picked, or typed whole): compared by equality. Other typed text:
        /// contained.
        bool escolha = false;
    };
    QList<Combo> combos;
};

/// One statement and its bound values.
struct ConsultaGrafico
{
    QString sql;
    Valores valores;
};

/// The statement that reads `estatus` and `valor` of the rows of `tabela` (a constant) that pass
/// the filters. An unticked date adds nothing; an unticked status or combo keeps only rows where
/// that column is not null; the status compares ignoring letter case; a chosen name by equality;
/// typed text by containment, its wildcards taken literally.
ConsultaGrafico montarConsultaGrafico(const QString &tabela, const FiltrosGrafico &f);

} // namespace finvora
