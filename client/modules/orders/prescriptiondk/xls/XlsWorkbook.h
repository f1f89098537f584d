#pragma once

#include "Error.h"

#include <QHash>
#include <QList>
#include <QString>
#include <variant>

namespace qor {

// A workbook that cannot be read, or a sheet or cell that does not hold what is asked of it.
class XlsError : public Exception {
public:
    using Exception::Exception;
};

// One cell as the workbook stores it: empty, a number (Booleans are numbers 0 and 1), or a text
// (dates and times come as their ISO text).
using XlsCell = std::variant<std::monostate, double, QString>;

// The cells of one worksheet, read whole.
class XlsSheet {
public:
    XlsSheet() = default;
    XlsSheet(QString name, QList<QList<XlsCell>> rows) : m_name(std::move(name)), m_rows(std::move(rows)) {}

    const QString& Name() const { return m_name; }
    int RowCount() const { return int(m_rows.size()); }
    // Row and column from 1 (row 1 the first row, column 1 column A); empty outside the sheet.
    XlsCell Cell(int row, int column) const;

    // The cell's value converted as a spreadsheet would: XlsError naming the sheet, row and
    // column when it does not convert.
    QString Text(int row, int column) const;
    double Number(int row, int column) const;
    int Integer(int row, int column) const;
    bool Boolean(int row, int column) const;

private:
    [[noreturn]] void Refuse(int row, int column, const QString& wanted) const;

    QString m_name;
    QList<QList<XlsCell>> m_rows;
};

// An .xls workbook (BIFF 5 to 8), its sheets read when it is opened (the first 32 columns).
class XlsWorkbook {
public:
    // XlsError with the reason when the file is missing or no readable workbook.
    static XlsWorkbook Open(const QString& path);

    // XlsError "Could not find worksheet <name>" when there is none of that name.
    const XlsSheet& Sheet(const QString& name) const;

private:
    QHash<QString, XlsSheet> m_sheets;
};

} // namespace qor
