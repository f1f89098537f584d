#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qor {

// A grid as it is exported: its shown column captions and the texts of its rows.
struct TListTable {
    QStringList captions;
    QList<QStringList> rows;
};

// Plain text, UTF-8: the captions and then each row, every column padded to its widest text and
// one blank. Exception when the file cannot be written.
void WriteTextTable(const QString& fileName, const TListTable& table);

// An Excel 97-2003 workbook (.xls) of one sheet "Sheet1": the captions in the first row, the rows
// below as texts. Exception when the file cannot be written or the table does not fit a sheet.
void WriteXlsTable(const QString& fileName, const TListTable& table);

} // namespace qor
