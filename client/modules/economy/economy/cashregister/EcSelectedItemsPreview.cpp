/*
 * Renders chosen items and their sub items into a text document as one table. WriteSelectedItems
 * sets the column layout for the place of the item list, gathers the names and fees of each item,
 * and leaves the filling and aligning of cells to WriteCell.
 */
#include "EcSelectedItemsPreview.h"

#include "EconomyFunctions.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace qor {

namespace {

constexpr int kFeeWidth = 40;
constexpr int kNarrowList = 96;
constexpr int kTypeNameWidth = 150;
constexpr int kItemNameWidth = 60;

void WriteCell(QTextTable& table, int row, int column, const QStringList& lines, Qt::Alignment alignment = Qt::AlignLeft)
{
    QTextCursor cursor = table.cellAt(row, column).firstCursorPosition();
    QTextBlockFormat block;
    block.setAlignment(alignment);
    cursor.setBlockFormat(block);
    // Line separators keep the lines in one text block, so the alignment set above holds for all
    // of them.
    cursor.insertText(lines.join(QChar::LineSeparator));
}

} // namespace

void WriteSelectedItems(QTextDocument& document, const TArrSelectedItem& chosen, const TArrSelectedItem& subItems,
                        bool itemListInView, int itemListWidth)
{
    document.clear();
    if (chosen.isEmpty())
        return;
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    if (itemListInView)
        format.setColumnWidthConstraints(
            {QTextLength(QTextLength::VariableLength, 0),
             QTextLength(QTextLength::FixedLength, std::min(kFeeWidth, itemListWidth * kFeeWidth / kNarrowList))});
    else
        format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, kTypeNameWidth),
                                          QTextLength(QTextLength::FixedLength, kItemNameWidth),
                                          QTextLength(QTextLength::VariableLength, 0)});
    // The type name takes column 0 only when the item list is elsewhere, so the table has two or
    // three columns, matching the width constraints above.
    const int nameColumn = itemListInView ? 0 : 1;
    QTextCursor cursor(&document);
    QTextTable* table = cursor.insertTable(int(chosen.size()), nameColumn + 2, format);
    for (int row = 0; row < chosen.size(); ++row) {
        const TSelectedItem& item = chosen.at(row);
        QStringList names = {item.Name};
        QStringList fees = {EcAmountText(item.Fee)};
        // Names and fees are appended in step, so the nth fee belongs to the nth name. A sub item
        // whose parent is not among the chosen items is not shown.
        for (const TSelectedItem& sub : subItems)
            if (sub.ParentItemID == item.ItemID) {
                names << sub.Name;
                fees << EcAmountText(sub.Fee);
            }
        if (!itemListInView)
            WriteCell(*table, row, 0, {item.TypeName});
        WriteCell(*table, row, nameColumn, names);
        WriteCell(*table, row, nameColumn + 1, fees, Qt::AlignRight);
    }
}

} // namespace qor
