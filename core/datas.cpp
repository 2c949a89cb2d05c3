#include "core/datas.h"

namespace finvora {

const QLocale &localeBR()
{
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br;
}

QString dataParaGravar(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

QString dataParaMostrar(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

namespace {
QDate lerTres(const QString &texto, int posAno, int posMes, int posDia)
{
    const QStringList partes = texto.trimmed().split(QLatin1Char('/'));
    if (partes.size() != 3)
        return {};
    bool ok[3];
    const int a = partes[posAno].toInt(&ok[0]);
    const int m = partes[posMes].toInt(&ok[1]);
    const int d = partes[posDia].toInt(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2] || partes[posAno].size() != 4)
        return {};
    return QDate(a, m, d);
}
} // namespace

QDate dataDeGravada(const QString &texto) { return lerTres(texto, 0, 1, 2); }
QDate dataDeMostrada(const QString &texto) { return lerTres(texto, 2, 1, 0); }

QString gravadaParaMostrada(const QString &texto)
{
    const QDate d = dataDeGravada(texto);
    return d.isValid() ? dataParaMostrar(d) : texto;
}

QString mostradaParaGravada(const QString &texto)
{
    const QDate d = dataDeMostrada(texto);
    return d.isValid() ? dataParaGravar(d) : texto;
}

QString dataLonga(const QDate &d)
{
    return localeBR().toString(d, QStringLiteral("dddd, d 'de' MMMM 'de' yyyy"));
}

QString horaLonga(const QTime &t)
{
    return t.toString(QStringLiteral("HH:mm:ss"));
}

QString nomeMes(int mes)
{
    QString n = localeBR().standaloneMonthName(mes, QLocale::LongFormat);
    if (!n.isEmpty())
        n[0] = n[0].toUpper();
    return n;
}

} // namespace finvora
