#include "core/cp1252.h"

#include <cstring>

namespace finvora {

namespace {
// 0x80..0x9F of Windows-1252; 0 where the code page leaves the byte undefined.
constexpr char16_t altos[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
} // namespace

void paraCp1252(QStringView texto, QByteArray &saida)
{
    // One byte per UTF-16 unit at most: written in place, cut to size at the end.
    saida.resize(texto.size());
    char *destino = saida.data();
    const char16_t *c = texto.utf16();
    const char16_t *const fim = c + texto.size();
    while (c != fim) {
        // Runs of plain ASCII, four units at a time.
        while (fim - c >= 4) {
            quint64 quatro;
            std::memcpy(&quatro, c, sizeof quatro);
            if (quatro & Q_UINT64_C(0xFF80FF80FF80FF80))
                break;
            destino[0] = char(c[0]);
            destino[1] = char(c[1]);
            destino[2] = char(c[2]);
            destino[3] = char(c[3]);
            destino += 4;
            c += 4;
        }
        if (c == fim)
            break;
        const char16_t u = *c++;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *destino++ = char(u);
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
        if (QChar::isHighSurrogate(u) && c != fim && QChar::isLowSurrogate(*c))
            ++c;
        *destino++ = byte;
    }
    saida.resize(destino - saida.constData());
}

QByteArray paraCp1252(const QString &texto)
{
    QByteArray saida;
    paraCp1252(QStringView(texto), saida);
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
