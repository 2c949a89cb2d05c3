/*
 * Extracts a PDF's text by running the external pdftotext program and cutting its output into
 * pages.
 */
#include "pdf.h"

#include <QFileInfo>
#include <QProcess>

namespace finvora::teste {

QStringList paginasDoPdf(const QString &arquivo)
{
    if (!QFileInfo::exists(arquivo))
        return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          arquivo, QStringLiteral("-")});
    // A program that cannot start, or runs past 30 seconds, gives the same empty list as a failed
    // conversion.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // "a\fb\f" splits into "a", "b" and an empty piece; only that last piece goes, so a blank page
    // before it stays.
    if (!paginas.isEmpty() && paginas.constLast().trimmed().isEmpty())
        paginas.removeLast();  // pdftotext ends every page with a form feed
    return paginas;
}

QString textoDoPdf(const QString &arquivo)
{
    return paginasDoPdf(arquivo).join(QLatin1Char('\n'));
}

} // namespace finvora::teste
