/*
 * Checks a recorded printout for text that would come out cut or overlapping. A first pass
 * measures each text against its own room and keeps the width; a second sorts the measured texts
 * by page, line and position and compares neighbours. Both add to one list of messages.
 */
#include "impressaointeira.h"

#include <QFontMetricsF>
#include <algorithm>

namespace finvora::teste {

QStringList textosCortados(const DocumentoImpresso &doc)
{
    struct Medido
    {
        const OperacaoImpressa *o;
        double largura;
    };
    QList<Medido> medidos;
    QStringList falhas;
    for (const OperacaoImpressa &o : doc) {
        if (o.tipo != OperacaoImpressa::Tipo::Texto)
            continue;
        const QFontMetricsF m(Impressora::fonteEmTwips(o.fonte, o.tamanho, o.negrito, o.italico));
        // The width stops where inicioRegua puts the start of the rule, so the rule counts neither
        // here nor in the overlap check.
        const QString texto = o.texto.left(Impressora::inicioRegua(o.texto));
        const double largura = m.horizontalAdvance(texto);
        if (o.texto.contains(QLatin1Char('\n')) || o.texto.contains(QLatin1Char('\r')))
            falhas << QStringLiteral("quebra de linha em \"%1\" (página %2)").arg(o.texto).arg(o.pagina);
        // Half a unit of slack is allowed: in a room of 1000, a text of 1000.4 passes and one of
        // 1000.6 is reported.
        if (o.largura <= 0 || largura > o.largura + 0.5)
            falhas << QStringLiteral("\"%1\" mede %2 em %3 (página %4)")
                          .arg(o.texto)
                          .arg(largura, 0, 'f', 0)
                          .arg(o.largura, 0, 'f', 0)
                          .arg(o.pagina);
        medidos << Medido{&o, largura};
    }
    // Texts on one line of one page never run into each other.
    std::sort(medidos.begin(), medidos.end(), [](const Medido &a, const Medido &b) {
        if (a.o->pagina != b.o->pagina)
            return a.o->pagina < b.o->pagina;
        if (std::abs(a.o->y - b.o->y) > 1)
            return a.o->y < b.o->y;
        return a.o->x < b.o->x;
    });
    for (qsizetype i = 1; i < medidos.size(); ++i) {
        const Medido &a = medidos[i - 1], &b = medidos[i];
        // A text at 100 that is 50 wide ends at 150: a neighbour starting at 149 is hit, one at
        // 149.5 is not.
        if (a.o->pagina == b.o->pagina && std::abs(a.o->y - b.o->y) <= 1 && a.o->x + a.largura > b.o->x + 0.5)
            falhas << QStringLiteral("\"%1\" invade \"%2\" (página %3)").arg(a.o->texto, b.o->texto).arg(a.o->pagina);
    }
    return falhas;
}

} // namespace finvora::teste
