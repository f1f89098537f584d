#pragma once

#include <QString>
#include <QTextCursor>

#include <optional>

class QImage;
class QTextDocument;
class QTextTable;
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

    QTextCursor& Cursor() { return m_cursor; }

    // The tag of a link AppendLink wrote; nullopt for any other href.
    static std::optional<int> LinkTag(const QUrl& href);
    // The text of the link at the position; empty where no link is.
    static QString LinkTextAt(const QTextDocument& document, int position);

private:
    bool InFreshBlock() const;

    QTextCursor m_cursor;
    const RichStyleSheet* m_sheet;
};

} // namespace qor
