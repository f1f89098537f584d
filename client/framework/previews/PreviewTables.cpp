/*
 * Lays item lines out as a table in a temporary document and returns it as a fragment. A first
 * pass writes the texts and merges the rows that span the width, a second one colours and aligns
 * the cells. Text and paragraph formats come from the shared styles, the colours from the
 * application's palette at the time of the call.
 */
#include "PreviewTables.h"

#include "RichFormats.h"
#include "RichViewStyle.h"

#include <QApplication>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

namespace qor {

namespace {

constexpr int kColumns = 3;

void WriteCell(QTextTable& table, int row, int column, const QString& text, const QTextCharFormat& format)
{
    QTextCursor cursor = table.cellAt(row, column).firstCursorPosition();
    cursor.setBlockFormat(RichBlockFormat(RichViewStyle().RVStyle(), RichViewStyles::kJournalTextPara));
    cursor.insertText(text, format);
}

// Deleted outranks highlighted, so a highlighted line of a deleted row is struck out like the
// others.
int StyleOf(const TPreviewTableLine& line, bool deleted)
{
    return deleted            ? RichViewStyles::kStrikeOutText
           : line.highlighted ? RichViewStyles::kHighlightText
                              : RichViewStyles::kNormalText;
}

} // namespace

QTextDocumentFragment BuildPreviewTable(const QList<TPreviewTableLine>& lines, bool deleted)
{
    if (lines.isEmpty())
        return QTextDocumentFragment();
    // The table is created at its full size, so rows are counted first: a line with two spanning
    // texts takes 1 + 2 = 3 rows.
    qsizetype rowCount = 0;
    for (const TPreviewTableLine& line : lines)
        rowCount += 1 + line.spanning.size();
    QTextDocument document;
    QTextCursor cursor(&document);
    const QPalette palette = QApplication::palette();
    QTextTableFormat format;
    format.setCellPadding(3);
    format.setCellSpacing(1);
    format.setBorder(0);
    // With no border and a spacing of 1, this background shows between the cells as thin grid
    // lines.
    format.setBackground(palette.color(QPalette::Button));
    QTextTable* table = cursor.insertTable(int(rowCount), kColumns, format);
    int row = 0;
    for (const TPreviewTableLine& line : lines) {
        const QTextCharFormat text = RichCharFormat(RichViewStyle().RVStyle(), StyleOf(line, deleted));
        for (int column = 0; column < kColumns; ++column)
            WriteCell(*table, row, column, line.cells.value(column), text);
        ++row;
        for (const QString& spanning : line.spanning) {
            table->mergeCells(row, 0, 1, kColumns);
            WriteCell(*table, row++, 0, spanning, text);
        }
    }
    for (int r = 0; r < table->rows(); ++r)
        for (int column = 0; column < kColumns; ++column) {
            QTextTableCell cell = table->cellAt(r, column);
            // Starts from the cell's present format because it carries the column span of a merged
            // row. In such a row each column yields the same merged cell, so setting the format
            // again changes nothing.
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            cellFormat.setBackground(palette.color(QPalette::Window));
            cellFormat.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            cell.setFormat(cellFormat);
        }
    // The fragment holds its own copy of the content, so it outlives the local document.
    return QTextDocumentFragment(&document);
}

} // namespace qor
