/*
 * Builds a table in a temporary document and returns it as a fragment that a caller can insert
 * elsewhere. The widest row decides the column count, then each cell gets its background,
 * alignment, paragraph style and text.
 */
#include "JournalTable.h"

#include "RichFormats.h"
#include "RichViewStyle.h"

#include <QApplication>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <algorithm>

namespace qor {

QTextDocumentFragment JournalTable(const QList<TJournalTableRow>& rows)
{
    qsizetype columns = 0;
    for (const TJournalTableRow& row : rows)
        columns = std::max(columns, row.cells.size());
    QTextDocument document;
    // Qt inserts no table for zero rows or columns, so the loops below would have nothing to write
    // to.
    if (rows.isEmpty() || columns == 0)
        return QTextDocumentFragment(&document);
    const QPalette palette = QApplication::palette();
    QTextTableFormat format;
    format.setCellPadding(3);
    format.setCellSpacing(1);
    format.setBorder(0);
    // This colour shows through the one-pixel cell spacing and so draws the grid lines, as the
    // border is 0.
    format.setBackground(palette.color(QPalette::Button));
    QTextCursor cursor(&document);
    QTextTable* table = cursor.insertTable(int(rows.size()), int(columns), format);
    const RichStyleSheet& sheet = RichViewStyle().RVStyle();
    for (int r = 0; r < int(rows.size()); ++r)
        for (int column = 0; column < int(columns); ++column) {
            QTextTableCell cell = table->cellAt(r, column);
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            cellFormat.setBackground(palette.color(QPalette::Window));
            cellFormat.setVerticalAlignment(QTextCharFormat::AlignTop);
            cell.setFormat(cellFormat);
            QTextCursor text = cell.firstCursorPosition();
            text.setBlockFormat(RichBlockFormat(sheet, RichViewStyles::kJournalTextPara));
            // value() gives an empty string past the row's end: two cells in a three-column table
            // leave the third blank.
            text.insertText(rows[r].cells.value(column), RichCharFormat(sheet, rows[r].textStyle));
        }
    return QTextDocumentFragment(&document);
}

} // namespace qor
