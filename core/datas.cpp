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
    // The stored form exactly ("2026/12/17"), as nearly every row holds it: read in place.
    if (texto.size() == 10 && texto[4] == u'/' && texto[7] == u'/') {
        const QChar *c = texto.constData();
        int n[10];
        bool digitos = true;
        for (int i = 0; i < 10 && digitos; ++i) {
            if (i == 4 || i == 7)
                continue;
            n[i] = c[i].unicode() - u'0';
            digitos = n[i] >= 0 && n[i] <= 9;
        }
        if (digitos) {
            const int ano = n[0] * 1000 + n[1] * 100 + n[2] * 10 + n[3];
            const int mes = n[5] * 10 + n[6], dia = n[8] * 10 + n[9];
            if (ano >= 1000 && QDate::isValid(ano, mes, dia)) {
                QString s(10, Qt::Uninitialized);
                QChar *o = s.data();
                const int ordem[10] = {8, 9, 7, 5, 6, 4, 0, 1, 2, 3};
                for (int i = 0; i < 10; ++i)
                    o[i] = c[ordem[i]];
                return s;
            }
        }
    }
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
