/*
 * Prepares text for export by looking for the first character that needs work, so that a text
 * without one comes back as it is. When there is one, the part before it is copied whole and one
 * shared loop rewrites the rest. That loop takes the replacement for a line break and a function
 * that appends ordinary characters, which is where the HTML escaping comes in. No state is kept
 * between calls.
 */
#include "core/textoexportado.h"

namespace finvora {

namespace {

bool ehControle(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// Each character accepted here also passes ehControle, so reescrever has to ask this question
// first; in the other order every break would end up as a blank.
bool ehQuebra(char16_t c)
{
    return c == u'\r' || c == u'\n' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Copies the text from `inicio` on, giving every line break (CR LF counted once) `quebra` and
// every other control character a blank; `copiar` appends an ordinary character.
template <class Copiar>
void reescrever(QStringView texto, qsizetype inicio, QLatin1StringView quebra, QString &r, Copiar &&copiar)
{
    for (qsizetype i = inicio; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (ehQuebra(c)) {
            // Skipping the LF makes the pair count once: "a\r\nb" gives one `quebra`, while
            // "a\n\rb" gives two.
            if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
                ++i;
            r += quebra;
        } else if (ehControle(c)) {
            r += QLatin1Char(' ');
        } else {
            copiar(r, texto[i]);
        }
    }
}

void copiarComo(QString &r, QChar c)
{
    r += c;
}

} // namespace

bool temControle(QStringView texto)
{
    for (QChar c : texto)
        if (ehControle(c.unicode()))
            return true;
    return false;
}

QString valorTXT(const QString &texto)
{
    if (!temControle(texto))
        return texto;
    QString r;
    r.reserve(texto.size());
    reescrever(texto, 0, QLatin1StringView(" "), r, copiarComo);
    return r;
}

QString valorHTML(const QString &texto, bool aspasSimples)
{
    // An apostrophe stops this scan only when it is to be escaped, matching the switch below.
    qsizetype primeiro = 0;
    while (primeiro < texto.size()) {
        const char16_t c = texto[primeiro].unicode();
        if (ehControle(c) || c == u'<' || c == u'>' || c == u'&' || c == u'"' || (aspasSimples && c == u'\''))
            break;
        ++primeiro;
    }
    if (primeiro == texto.size())
        return texto;  // most values hold nothing to escape: no copy
    QString r;
    r.reserve(texto.size() + 16);
    r += QStringView(texto).left(primeiro);
    reescrever(texto, primeiro, QLatin1StringView("<br>"), r, [aspasSimples](QString &s, QChar c) {
        switch (c.unicode()) {
        case u'<': s += QLatin1StringView("&lt;"); break;
        case u'>': s += QLatin1StringView("&gt;"); break;
        case u'&': s += QLatin1StringView("&amp;"); break;
        case u'"': s += QLatin1StringView("&quot;"); break;
        case u'\'':
            if (aspasSimples)
                s += QLatin1StringView("&#39;");
            else
                s += c;
            break;
        default: s += c;
        }
    });
    return r;
}

qsizetype primeiroForaDoCRLF(QStringView texto)
{
    // The test is ehControle negated and must stay in step with it. For "a\r\nb\nc" the pair is
    // stepped over and the result is 4, the lone LF.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c >= 0x20 && !(c >= 0x7F && c <= 0x9F) && c != 0x2028 && c != 0x2029)
            continue;
        if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

void normalizarCRLF(QString &texto)
{
    const qsizetype primeiro = primeiroForaDoCRLF(texto);
    if (primeiro < 0)
        return;
    QString r;
    r.reserve(texto.size() + 16);
    // The part copied here holds only complete CR LF pairs, and `primeiro` never points at the LF
    // of a pair, so no pair is split between the two steps.
    r += QStringView(texto).left(primeiro);
    reescrever(texto, primeiro, QLatin1StringView("\r\n"), r, copiarComo);
    texto = std::move(r);
}

QString linhasCRLF(const QString &texto)
{
    QString r = texto;
    normalizarCRLF(r);
    return r;
}

} // namespace finvora
