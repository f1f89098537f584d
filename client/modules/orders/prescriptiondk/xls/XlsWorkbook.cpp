/*
 * Copies a whole .xls file into memory through the FreeXL library and converts cells when they are
 * asked for. Open holds the library's handle only while it reads: each sheet is selected, measured
 * and copied, and the handle is closed before the caller gets the workbook, so later lookups need
 * no file. The library counts rows and columns from 0, the sheet methods from 1; Cell makes the
 * shift. Library failures and cells that do not convert both end as XlsError.
 */
#include "XlsWorkbook.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <freexl.h>

namespace qor {

namespace {

// Columns past these are not read: no sheet of the system uses more.
constexpr unsigned short kMaxColumns = 32;

// The open workbook of the reader, closed when it goes.
class FreeXlHandle {
public:
    explicit FreeXlHandle(const QString& path)
    {
        const int result = freexl_open(QFile::encodeName(path).constData(), &m_handle);
        if (result != FREEXL_OK) {
            // A constructor that throws gets no destructor call, so a handle left by the failed
            // open has to be closed here.
            if (m_handle)
                freexl_close(m_handle);
            throw XlsError(QStringLiteral("\"%1\" is no readable workbook (reader error %2).").arg(path).arg(result));
        }
    }
    ~FreeXlHandle() { freexl_close(m_handle); }
    FreeXlHandle(const FreeXlHandle&) = delete;
    FreeXlHandle& operator=(const FreeXlHandle&) = delete;

    const void* Get() const { return m_handle; }

private:
    const void* m_handle = nullptr;
};

void Check(int result, const QString& what)
{
    if (result != FREEXL_OK)
        throw XlsError(QStringLiteral("The workbook cannot be read: %1 (reader error %2).").arg(what).arg(result));
}

XlsCell CellOf(const FreeXL_CellValue& value)
{
    switch (value.type) {
    case FREEXL_CELL_INT:
        // A double holds every 32-bit integer exactly, so Integer gets the same number back.
        return double(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return value.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        // The text belongs to the reader and goes with its handle; the QString is a copy that
        // outlives it.
        return QString::fromUtf8(value.value.text_value);
    default:
        return std::monostate{};
    }
}

XlsSheet ReadSheet(const void* handle, unsigned short index)
{
    const char* name = nullptr;
    Check(freexl_get_worksheet_name(handle, index, &name), QStringLiteral("the name of sheet %1").arg(index + 1));
    const QString sheetName = QString::fromUtf8(name);
    // The size and cell calls below take no sheet index: they answer for the sheet selected here,
    // so this has to come first.
    Check(freexl_select_active_worksheet(handle, index), QStringLiteral("sheet %1").arg(sheetName));
    unsigned int rows = 0;
    unsigned short columns = 0;
    Check(freexl_worksheet_dimensions(handle, &rows, &columns), QStringLiteral("the size of sheet %1").arg(sheetName));
    columns = std::min(columns, kMaxColumns);
    QList<QList<XlsCell>> cells(rows);
    for (unsigned int row = 0; row < rows; ++row) {
        // Every row gets the same width, at most kMaxColumns; a sheet without rows gives an empty
        // list.
        cells[row].resize(columns);
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value;
            Check(freexl_get_cell_value(handle, row, column, &value), QStringLiteral("a cell of sheet %1").arg(sheetName));
            cells[row][column] = CellOf(value);
        }
    }
    return XlsSheet(sheetName, std::move(cells));
}

QString NumberText(double number)
{
    // 15 digits keep long ids whole: 28100001 gives "28100001", where the default of 6 would give
    // "2.81e+07". They also hide binary rounding, so 0.1 + 0.2 gives "0.3".
    return QString::number(number, 'g', 15);
}

} // namespace

XlsCell XlsSheet::Cell(int row, int column) const
{
    // The width is taken from the row itself, so a missing row or column reads as an empty cell
    // and callers need no bounds check.
    if (row < 1 || row > m_rows.size() || column < 1 || column > m_rows.at(row - 1).size())
        return std::monostate{};
    return m_rows.at(row - 1).at(column - 1);
}

QString XlsSheet::Text(int row, int column) const
{
    const XlsCell cell = Cell(row, column);
    if (const auto* number = std::get_if<double>(&cell))
        return NumberText(*number);
    if (const auto* text = std::get_if<QString>(&cell))
        return *text;
    return {};
}

double XlsSheet::Number(int row, int column) const
{
    const XlsCell cell = Cell(row, column);
    if (const auto* number = std::get_if<double>(&cell))
        return *number;
    if (const auto* text = std::get_if<QString>(&cell)) {
        bool ok = false;
        const double number = text->trimmed().toDouble(&ok);
        if (!ok)
            Refuse(row, column, QStringLiteral("a number"));
        return number;
    }
    return 0;
}

int XlsSheet::Integer(int row, int column) const
{
    const double number = Number(row, column);
    // The NaN test is needed because NaN passes the comparison. Checking the range before lround
    // keeps the cast to int from overflowing.
    if (!std::isfinite(number) || std::abs(number) > 2147483647.0)
        Refuse(row, column, QStringLiteral("a whole number"));
    // Fractions are rounded, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return int(std::lround(number));
}

bool XlsSheet::Boolean(int row, int column) const
{
    const XlsCell cell = Cell(row, column);
    if (const auto* number = std::get_if<double>(&cell))
        return *number != 0;
    if (const auto* text = std::get_if<QString>(&cell)) {
        const QString word = text->trimmed();
        if (word.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (word.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
            return false;
        // Only the two words count as text: a text cell "1" is refused, while the number 1 is
        // true.
        Refuse(row, column, QStringLiteral("TRUE or FALSE"));
    }
    return false;
}

void XlsSheet::Refuse(int row, int column, const QString& wanted) const
{
    // Text never refuses, so it can quote the faulty cell here. It goes in by the same arg call as
    // the wanted kind, so a "%5" inside the cell is not taken for a placeholder.
    throw XlsError(QStringLiteral("Sheet %1, row %2, column %3: \"%4\" is not %5.")
                       .arg(m_name)
                       .arg(row)
                       .arg(column)
                       .arg(Text(row, column), wanted));
}

XlsWorkbook XlsWorkbook::Open(const QString& path)
{
    if (!QFile::exists(path))
        throw XlsError(QStringLiteral("There is no workbook \"%1\".").arg(path));
    // Closed on every way out of Open, also when a sheet throws halfway; no partly read workbook
    // reaches the caller.
    const FreeXlHandle handle(path);
    unsigned int sheetCount = 0;
    Check(freexl_get_info(handle.Get(), FREEXL_BIFF_SHEET_COUNT, &sheetCount), QStringLiteral("its sheets"));
    XlsWorkbook workbook;
    for (unsigned int index = 0; index < sheetCount; ++index) {
        XlsSheet sheet = ReadSheet(handle.Get(), static_cast<unsigned short>(index));
        workbook.m_sheets.insert(sheet.Name(), std::move(sheet));
    }
    return workbook;
}

const XlsSheet& XlsWorkbook::Sheet(const QString& name) const
{
    // The name must match exactly, letter case included.
    const auto found = m_sheets.constFind(name);
    if (found == m_sheets.cend())
        throw XlsError(QStringLiteral("Could not find worksheet ") + name);
    return *found;
}

} // namespace qor
