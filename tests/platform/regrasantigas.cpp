/*
 * Compares and matches text without regard to case, for direct use and as an SQLite collation.
 * colacao() and the registered callback share one path: pure ASCII bytes are compared in place,
 * and anything else is decoded from UTF-8 and passed to compararTexto(). textoComo() matches
 * LIKE-style patterns on its own, by code points.
 */
#include "regrasantigas.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QList>
#include <algorithm>

namespace finvora::regrasantigas {

namespace {

bool ascii(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Decomposition splits "é" into "e" and a combining mark, and the mark is then dropped.
QString semAcentos(const QString &s)
{
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            r.append(c);
    return r;
}

int sinal(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// Letters are compared in lower case; when one text is a prefix of the other the shorter comes
// first, so "ab" sorts before "abc".
int compararAscii(const char *a, int na, const char *b, int nb)
{
    const int n = std::min(na, nb);
    for (int i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = x - 'A' + 'a';
        if (y >= 'A' && y <= 'Z')
            y = y - 'A' + 'a';
        if (x != y)
            return x < y ? -1 : 1;
    }
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

bool bytesAscii(const void *p, int n)
{
    const auto *b = static_cast<const unsigned char *>(p);
    for (int i = 0; i < n; ++i)
        if (b[i] >= 0x80)
            return false;
    return true;
}

// The lengths are in bytes and the buffers need not end in a zero, so both are always passed
// along.
int colacaoBD(void *, int na, const void *a, int nb, const void *b)
{
    if (bytesAscii(a, na) && bytesAscii(b, nb))
        return compararAscii(static_cast<const char *>(a), na, static_cast<const char *>(b), nb);
    return compararTexto(QString::fromUtf8(static_cast<const char *>(a), na),
                         QString::fromUtf8(static_cast<const char *>(b), nb));
}

} // namespace

int compararTexto(const QString &a, const QString &b)
{
    if (ascii(a) && ascii(b)) {
        const int r = QString::compare(a, b, Qt::CaseInsensitive);
        return sinal(r);
    }
    const QString fa = a.toCaseFolded(), fb = b.toCaseFolded();
    if (fa == fb)
        return 0;
    // Accents only break ties: "Élan" and "elan" are equal without them, so the second comparison
    // puts "elan" first.
    const int r = sinal(QString::compare(semAcentos(fa), semAcentos(fb), Qt::CaseSensitive));
    if (r != 0)
        return r;
    return sinal(QString::compare(fa, fb, Qt::CaseSensitive));
}

int colacao(const QByteArray &a, const QByteArray &b)
{
    return colacaoBD(nullptr, int(a.size()), a.constData(), int(b.size()), b.constData());
}

bool textoComo(const QString &texto, const QString &padrao, QChar escape)
{
    const QList<uint> t = texto.toCaseFolded().toUcs4();
    const QList<uint> p = padrao.toCaseFolded().toUcs4();
    // Without an escape character the value is one that no Unicode code point has, so it never
    // matches.
    const uint esc = escape.isNull() ? 0xFFFFFFFFu : QString(escape).toCaseFolded().toUcs4().value(0);

    qsizetype ti = 0, pi = 0;
    qsizetype estrelaP = -1, estrelaT = 0;
    while (ti < t.size()) {
        if (pi < p.size()) {
            const uint c = p[pi];
            // An escape that ends the pattern is compared as an ordinary character.
            if (c == esc && pi + 1 < p.size()) {
                if (p[pi + 1] == t[ti]) {
                    pi += 2;
                    ++ti;
                    continue;
                }
            } else if (c == '%') {
                estrelaP = pi++;
                estrelaT = ti;
                continue;
            } else if (c == '_' || c == t[ti]) {
                ++pi;
                ++ti;
                continue;
            }
        }
        // On a mismatch the last % takes one more character and matching resumes after it. With
        // "a%c" and "abcbc", the first c matches too early, so % grows to "bcb" and the final c
        // fits.
        if (estrelaP < 0)
            return false;
        pi = estrelaP + 1;
        ti = ++estrelaT;
    }
    // Remaining % signs can match nothing; any other leftover means failure.
    while (pi < p.size() && p[pi] == '%')
        ++pi;
    return pi == p.size();
}

QByteArray maiusculas(const QByteArray &utf8) { return QString::fromUtf8(utf8).toUpper().toUtf8(); }
QByteArray minusculas(const QByteArray &utf8) { return QString::fromUtf8(utf8).toLower().toUtf8(); }

// SQLite keeps collations per connection, so each one using SEMCAIXA needs this call; the SQLite
// result code is returned.
int registrarColacao(sqlite3 *db)
{
    return sqlite3_create_collation(db, "SEMCAIXA", SQLITE_UTF8, nullptr, colacaoBD);
}

} // namespace finvora::regrasantigas
