/*
 * Turns page lists into comparable text by writing them to a temporary PDF and reading that back
 * page by page.
 */
#include "PdfText.h"

#include "ReportPdf.h"

#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace qor::test {

QStringList PdfPageTexts(const QString& path)
{
    QPdfDocument pdf;
    if (pdf.load(path) != QPdfDocument::Error::None)
        return {};
    static const QRegularExpression whiteSpace(QStringLiteral("\\s"));
    QStringList pages;
    for (int page = 0; page < pdf.pageCount(); ++page)
        pages << pdf.getAllText(page).text().remove(whiteSpace);
    return pages;
}

QString PdfText(const PageList& pages)
{
    QTemporaryFile file;
    if (!file.open())
        return {};
    WritePdf(pages, file);
    // Closing flushes the bytes for the reader but keeps the file, which goes with the object.
    file.close();
    return PdfPageTexts(file.fileName()).join(QString());
}

} // namespace qor::test
