#pragma once

#include <QString>
#include <QStringList>

namespace qor {
class PageList;
}

namespace qor::test {

// The text of every page of a PDF file, white space removed; none when the file does not load.
QStringList PdfPageTexts(const QString& path);
// The text of the pages as a PDF file of them holds it, white space removed.
QString PdfText(const PageList& pages);

} // namespace qor::test
