/*
 * Reads and writes settings as text and converts that text to colours and numbers. Bad text never
 * raises an error: colours fall back to the given default, numbers to the digits read so far.
 */
#include "foundation/opcoes.h"

#include "platform/configuracoes.h"

namespace finvora {

QString Opcao::ler(Configuracoes &c) const
{
    return c.ler(QString::fromUtf16(secao), QString::fromUtf16(chave), QString::fromUtf16(padrao));
}

bool Opcao::gravar(Configuracoes &c, const QString &valor) const
{
    return c.gravar(QString::fromUtf16(secao), QString::fromUtf16(chave), valor);
}

QColor corDeTexto(const QString &texto, const QColor &padrao)
{
    const QString t = texto.trimmed();
    bool ok = false;
    qint64 n = 0;
    // "&HFF&" loses its prefix and closing "&" and reads as 255, pure red.
    if (t.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) {
        QString hex = t.mid(2);
        if (hex.endsWith(QLatin1Char('&')))
            hex.chop(1);
        n = hex.toLongLong(&ok, 16);
    } else {
        n = t.toLongLong(&ok, 10);
    }
    if (!ok || n < 0 || n > 0xFFFFFF)
        return padrao;
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

QString textoDeCor(const QColor &cor)
{
    // Mirrors corDeTexto: red 255, green 128, blue 0 gives 255 + 32768 = "33023". Transparency is
    // not kept.
    return QString::number(cor.red() + (cor.green() << 8) + (cor.blue() << 16));
}

int valorNumerico(const QString &texto)
{
    // Val() reads the leading digits and ignores the rest.
    const QString t = texto.trimmed();
    int i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        negativo = t[i] == QLatin1Char('-');
        ++i;
    }
    qint64 n = 0;
    // "12abc" gives 12. Digits of other scripts end the number, as subtracting '0' only suits
    // ASCII.
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
        n = n * 10 + (t[i].unicode() - '0');
        if (n > 1000000000)
            break;
    }
    return int(negativo ? -n : n);
}

} // namespace finvora
