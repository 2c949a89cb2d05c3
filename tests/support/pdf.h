#pragma once
#include <QString>
#include <QStringList>

namespace finvora::teste {

/// The text of a PDF file as `pdftotext -layout` reads it; one entry per page. Empty when the
/// file is missing or not a PDF.
QStringList paginasDoPdf(const QString &arquivo);
/// Every page's text joined.
QString textoDoPdf(const QString &arquivo);

} // namespace finvora::teste
