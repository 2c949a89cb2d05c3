#include "core/cp1252.h"

namespace finvora {

namespace {
// 0x80..0x9F of Windows-1252; 0 where the code page leaves the byte undefined.
constexpr char16_t altos[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
} // namespace

QByteArray paraCp1252(const QString &texto)
{
    QByteArray saida;
    saida.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            saida += char(c);
            continue;
        }
        char byte = '?';
        for (int k = 0; k < 32; ++k) {
            if (altos[k] != 0 && altos[k] == c) {
                byte = char(0x80 + k);
                break;
            }
        }
        // A surrogate pair is one character: one "?".
        if (QChar::isHighSurrogate(c) && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
            ++i;
        saida += byte;
    }
    return saida;
}

QString deCp1252(const QByteArray &bytes)
{
    QString saida;
    saida.reserve(bytes.size());
    for (char b : bytes) {
        const unsigned char u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0)
            saida += QChar(altos[u - 0x80] ? altos[u - 0x80] : char16_t(u));
        else
            saida += QChar(char16_t(u));
    }
    return saida;
}

} // namespace finvora
