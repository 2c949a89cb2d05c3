#pragma once
#include <QString>
#include <QStringView>

namespace finvora {

// The rules of exported text: CR LF ends lines and nothing else does. Inside a value a line
// break (CR LF, CR, LF, VT, FF, NEL, or the Unicode line and paragraph separators) becomes one
// blank in a text file and "<br>" in an HTML file; every other control character becomes a blank.

/// Whether the text holds a line break or another control character.
bool temControle(QStringView texto);
/// A value as a text file holds it: all on one line.
QString valorTXT(const QString &texto);
/// A value inside HTML text or a quoted attribute: escaped, line breaks as "<br>". The single
/// quote is escaped too unless `aspasSimples` is false (text outside any attribute).
QString valorHTML(const QString &texto, bool aspasSimples = true);
/// Where the text breaks the line rule: the first control character that is not part of a CR LF
/// pair, or -1 when there is none.
qsizetype primeiroForaDoCRLF(QStringView texto);
/// Text written as it is (frames, markup, whole lines): every line break becomes CR LF and
/// every other control character a blank. Leaves a text that keeps the rule untouched.
void normalizarCRLF(QString &texto);
QString linhasCRLF(const QString &texto);

} // namespace finvora
