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
    // One byte per character at most: written in place, then cut to what was written.
    QByteArray saida(texto.size(), Qt::Uninitialized);
    char *o = saida.data();
    const char16_t *c = reinterpret_cast<const char16_t *>(texto.constData());
    const qsizetype n = texto.size();
    // Mostly every character is its own byte (below 0x80 or in 0xA0..0xFF): then the text is
    // only narrowed, in two loops the compiler runs many characters at a time.
    bool proprio = true;
    for (qsizetype i = 0; i < n; ++i)
        proprio &= !(char16_t(c[i] - 0x80) < 0x20 || c[i] > 0xFF);
    if (proprio) {
        for (qsizetype i = 0; i < n; ++i)
            o[i] = char(c[i]);
        return saida;
    }
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = c[i];
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *o++ = char(u);
            continue;
        }
        char byte = '?';
        for (int k = 0; k < 32; ++k) {
            if (altos[k] != 0 && altos[k] == u) {
                byte = char(0x80 + k);
                break;
            }
        }
        // A surrogate pair is one character: one "?".
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(c[i + 1]))
            ++i;
        *o++ = byte;
    }
    saida.truncate(o - saida.constData());
    return saida;
}

QString deCp1252(const QByteArray &bytes)
{
    QString saida(bytes.size(), Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(saida.data());
    for (char b : bytes) {
        const unsigned char u = static_cast<unsigned char>(b);
        *o++ = u >= 0x80 && u < 0xA0 && altos[u - 0x80] ? altos[u - 0x80] : char16_t(u);
    }
    return saida;
}

} // namespace finvora
