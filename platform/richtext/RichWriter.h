#pragma once

#include <QString>
#include <QTextCursor>
#include <QTextFormat>
#include <QTextTable>

#include <optional>

class QImage;
class QTextDocument;
class QUrl;

namespace qor {

class RichStyleSheet;

// Writes paragraphs, runs, links, pictures and tables at a cursor, each rendered from a numbered
// style of the sheet. A paragraph goes into the block the cursor stands in while that block is
// empty and unstyled (a new document, a new cell, the block after a table), else into a new one.
// The sheet must outlive the writer.
class RichWriter {
public:
    // At the end of the document.
    RichWriter(QTextDocument& document, const RichStyleSheet& sheet);
    RichWriter(const QTextCursor& cursor, const RichStyleSheet& sheet);
    // Into the cell from its start, the cell taking the properties of cellFormat (paddings,
    // borders): with the look of the paragraph written into its empty first block, in one change
    // of the cell's format, or at FinishCell when no paragraph went there.
    RichWriter(const QTextTableCell& cell, const RichStyleSheet& sheet, const QTextTableCellFormat& cellFormat);

    void AddParagraph(const QString& text, int textStyle, int paraStyle);
    // Continues the current paragraph.
    void Append(const QString& text, int textStyle);
    // An anchor whose href carries the tag (LinkTag reads it back) and the tag as item tag.
    void AppendLink(const QString& text, int textStyle, int tag);
    // The picture becomes a resource of the document under a name made from name.
    void AppendPicture(const QImage& picture, const QString& name);
    // A table without borders, padding or spacing in a paragraph of its own style, its cells
    // empty; the writer continues after it.
    QTextTable* AddTable(int rows, int columns, int paraStyle);
    // A writer into the cell, which it fills from its start.
    RichWriter Cell(QTextTable& table, int row, int column) const;
    // Gives a writer's cell (the constructor above) its cell format when no paragraph took it.
    void FinishCell();

    QTextCursor& Cursor() { return m_cursor; }

    // The tag of a link AppendLink wrote; nullopt for any other href.
    static std::optional<int> LinkTag(const QUrl& href);
    // The text of the link at the position; empty where no link is.
    static QString LinkTextAt(const QTextDocument& document, int position);

private:
    bool InFreshBlock() const;

    QTextCursor m_cursor;
    const RichStyleSheet* m_sheet;
    // The cell whose format is still to be given, and that format.
    QTextTableCell m_pendingCell;
    std::optional<QTextTableCellFormat> m_pendingCellFormat;
};

} // namespace qor
