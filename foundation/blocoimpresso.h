#pragma once
#include <QList>
#include <QString>

namespace finvora {

class Impressora;

/// One field of a printed line: a print column and its text.
struct CampoImpresso
{
    int coluna;
    QString texto;
};
using LinhaImpressa = QList<CampoImpresso>;

/// Prints the lines of one entry (the movement window's and the integrated report's four-line
/// rows): each field at its print column, never cut; a field whose column lies
/// left of the print position goes on at that column of the next line. An empty line prints an
/// empty line.
void imprimirBloco(Impressora &p, const QList<LinhaImpressa> &linhas);

} // namespace finvora
