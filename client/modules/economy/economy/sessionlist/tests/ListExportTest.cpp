/*
 * Checks the text and workbook writers by writing a small table into a temporary directory and
 * reading the result back. The text file is compared as one whole string, so padding and line ends
 * count, while the workbook goes through FreeXL, a reader independent of the writer. The last test
 * covers a target path whose directory does not exist.
 */
#include "Error.h"
#include "ListExport.h"

#include <QFile>
#include <QTemporaryDir>

#include <freexl.h>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Öberg, Märta sets the width of the second column, and the two empty cells test padding in the
// middle of a row and at its end.
const TListTable kTable{{"#", "Patient", "Fee"},
                        {{"1", "Öberg, Märta", "300,00"}, {"2", "", "-50,00"}, {"10", "Lind, Karl", ""}}};

TEST(ListExportTest, TheTextFileHoldsEveryRowInPaddedColumns)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("list.txt"));
    WriteTextTable(file, kTable);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Columns are as wide as their longest cell, counted in characters rather than UTF-8 bytes,
    // plus one space. The empty patient of row 2 therefore becomes 12 blanks, while the empty last
    // cell of row 10 leaves no trailing blanks.
    EXPECT_EQ(QString::fromUtf8(written.readAll()), QStringLiteral("#  Patient      Fee\n"
                                                                   "1  Öberg, Märta 300,00\n"
                                                                   "2               -50,00\n"
                                                                   "10 Lind, Karl\n"));
}

// The cells of the first sheet as a spreadsheet reader sees them.
QList<QStringList> ReadSheet(const QString& file)
{
    const void* handle = nullptr;
    EXPECT_EQ(freexl_open(file.toLocal8Bit().constData(), &handle), FREEXL_OK);
    if (!handle)
        return {};
    unsigned int rows = 0;
    unsigned short columns = 0;
    EXPECT_EQ(freexl_select_active_worksheet(handle, 0), FREEXL_OK);
    EXPECT_EQ(freexl_worksheet_dimensions(handle, &rows, &columns), FREEXL_OK);
    QList<QStringList> cells;
    for (unsigned int row = 0; row < rows; ++row) {
        QStringList texts;
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell;
            EXPECT_EQ(freexl_get_cell_value(handle, row, column, &cell), FREEXL_OK);
            // The text member of the value union may be read for these two types only. Other cells
            // become a null QString, which compares equal to the empty strings in kTable.
            const bool text = cell.type == FREEXL_CELL_TEXT || cell.type == FREEXL_CELL_SST_TEXT;
            texts << (text ? QString::fromUtf8(cell.value.text_value) : QString());
        }
        cells << texts;
    }
    freexl_close(handle);
    return cells;
}

TEST(ListExportTest, TheWorkbookReadsBackWithItsCaptionsAndRows)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("list.xls"));
    WriteXlsTable(file, kTable);
    const QList<QStringList> expected = {kTable.captions, kTable.rows.at(0), kTable.rows.at(1), kTable.rows.at(2)};
    EXPECT_EQ(ReadSheet(file), expected);

    TListTable large{{"Row"}, {}};
    for (int row = 0; row < 3000; ++row)
        large.rows << QStringList{QStringLiteral("Line %1").arg(row)};
    // The same path is written again, so the second table has to replace the first completely. One
    // caption row and 3000 lines make the 3001 rows expected.
    WriteXlsTable(file, large);
    const QList<QStringList> read = ReadSheet(file);
    ASSERT_EQ(read.size(), 3001) << "a stream over several allocation sectors";
    EXPECT_EQ(read.last(), QStringList{QStringLiteral("Line 2999")});
}

TEST(ListExportTest, AFileThatCannotBeWrittenIsAnError)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("missing/list.txt"));
    EXPECT_THROW(WriteTextTable(file, kTable), Exception);
    EXPECT_THROW(WriteXlsTable(file, kTable), Exception);
    EXPECT_FALSE(QFile::exists(file));
}

} // namespace
} // namespace qor
