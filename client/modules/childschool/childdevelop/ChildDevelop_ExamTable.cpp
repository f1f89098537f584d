/*
 * Turns an examination's document into a plain table model and that model into a rich text
 * fragment. ExaminationTable walks the layout of the examination type with a running row offset,
 * and FillGroup writes one group's texts, styles and merge at that offset.
 * ExaminationTableFragment needs nothing but the model and draws it as a text table with the
 * application's palette and the shared styles.
 */
#include "ChildDevelop_ExamTable.h"

#include "ChildDevelopmentXSD.h"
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

using ChildDevelop::CheckupGroup;

int ItemStyle(bool remark, bool deleted, TExamTableMode mode)
{
    // Deleted wins over remark: in the journal a deleted item with a remark is struck out, not
    // highlighted, though it keeps its asterisk.
    if (deleted && mode == TExamTableMode::Journal)
        return RichViewStyles::kStrikeOutText;
    return remark ? RichViewStyles::kHighlightText : RichViewStyles::kNormalText;
}

// The group's rows from row `first`: its caption beside the first, each item's result and comment.
void FillGroup(TExamTable& table, TXMLCheckupItemList& items, int first, int count, bool deleted, TExamTableMode mode)
{
    if (count >= 2)
        table.merges.append({first, count});
    // Bounded by the layout, the document and the table, since a document may hold fewer items
    // than the layout expects. With a count of 3 and 2 items in the group, two rows are filled and
    // the third stays empty.
    for (int k = 0; k < count && k < items.Count() && first + k < table.rows.size(); ++k) {
        TXMLCheckupItem item = items.Items(k);
        const bool remark = item.Remark();
        const int style = ItemStyle(remark, deleted, mode);
        auto& row = table.rows[first + k];
        if (k == 0)
            row[0] = {ChildDevelop::GroupCaption(items.Group()), style};
        const QString result = ChildDevelop::ReadResultCode(items.Group(), item.Value());
        row[1] = {(remark ? QStringLiteral("*") : QString()) + result + u' ' + item.Name(), style};
        row[2] = {item.Comment(), style};
    }
}

} // namespace

TExamTable ExaminationTable(const QByteArray& development, int examType, bool deleted, TExamTableMode mode)
{
    TXMLChildDevelopmentXSD document = GetChildDevelopmentXSD(development);
    TExamTable table;
    table.rows.resize(document.ItemCount());
    int first = 0;
    for (const ChildDevelop::ExamGroupItems& group : ChildDevelop::ExamItems(examType)) {
        const int count = int(group.names.size());
        FillGroup(table, document.Group(group.group), first, count, deleted, mode);
        // Advances by the layout's count, not by the rows filled, so a short group does not shift
        // the ones after it.
        first += count;
    }
    return table;
}

QTextDocumentFragment ExaminationTableFragment(const TExamTable& table)
{
    QTextDocument document;
    if (table.rows.isEmpty())
        return QTextDocumentFragment(&document);
    const QPalette palette = QApplication::palette();
    QTextTableFormat format;
    format.setCellPadding(3);
    format.setCellSpacing(1);
    format.setBorder(0);
    // Without a border, this colour shows through the spacing between the cells.
    format.setBackground(palette.color(QPalette::Button));
    QTextCursor cursor(&document);
    QTextTable* text = cursor.insertTable(int(table.rows.size()), 3, format);
    for (const TExamTable::Merge& merge : table.merges)
        text->mergeCells(merge.first, 0, merge.count, 1);
    const RichStyleSheet& sheet = RichViewStyle().RVStyle();
    for (int r = 0; r < int(table.rows.size()); ++r)
        for (int column = 0; column < 3; ++column) {
            QTextTableCell cell = text->cellAt(r, column);
            // For a position inside a merge, cellAt returns the merged cell with its own top left
            // position: with the merge {0, 3}, cellAt(1, 0) reports row 0. Without this test its
            // caption cell would be formatted and written to again.
            if (cell.row() != r || cell.column() != column)
                continue; // covered by a merged cell
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            cellFormat.setBackground(palette.color(QPalette::Window));
            cellFormat.setVerticalAlignment(QTextCharFormat::AlignTop);
            cell.setFormat(cellFormat);
            QTextCursor at = cell.firstCursorPosition();
            at.setBlockFormat(RichBlockFormat(sheet, RichViewStyles::kJournalTextPara));
            const TExamTableCell& content = table.rows[r][column];
            at.insertText(content.text, RichCharFormat(sheet, content.textStyle));
        }
    return QTextDocumentFragment(&document);
}

} // namespace qor
