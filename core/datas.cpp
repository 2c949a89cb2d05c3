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
    if (!d.isValid())
        return {};
    int ano = 0, mes = 0, dia = 0;
    d.getDate(&ano, &mes, &dia);
    if (ano < 1000 || ano > 9999)
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    // Written digit by digit: long lists show two dates a row, and the calendar's formatter
    // costs more than the rest of the row.
    QString s(10, Qt::Uninitialized);
    QChar *o = s.data();
    const auto dois = [&o](int n) {
        *o++ = QLatin1Char(char('0' + n / 10));
        *o++ = QLatin1Char(char('0' + n % 10));
    };
    dois(dia);
    *o++ = QLatin1Char('/');
    dois(mes);
    *o++ = QLatin1Char('/');
    dois(ano / 100);
    dois(ano % 100);
    return s;
}

namespace {
/// A part of a date: ASCII digits only, from `minimo` to `maximo` of them.
int parte(QStringView t, int minimo, int maximo)
{
    if (t.size() < minimo || t.size() > maximo)
        return -1;
    int n = 0;
    for (QChar c : t) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

// The one reader of typed and stored dates: three parts of digits split by "/", a four-digit
// year, and a day that exists in its month. Anything else ("31/02/2027", "05/03/27",
// "+5/3/2027") is no date.
QDate lerTres(const QString &texto, int posAno, int posMes, int posDia)
{
    const QString t = texto.trimmed();
    const QList<QStringView> partes = QStringView(t).split(QLatin1Char('/'));
    if (partes.size() != 3)
        return {};
    const int a = parte(partes[posAno], 4, 4);
    const int m = parte(partes[posMes], 1, 2);
    const int d = parte(partes[posDia], 1, 2);
    if (a < 1 || m < 0 || d < 0)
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
