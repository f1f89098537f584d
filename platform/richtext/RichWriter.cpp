/*
 * Writes styled content at a cursor that moves on with each call. AddParagraph decides between
 * filling the current block and starting another, and the remaining calls continue where it left
 * the cursor. Formats come from the sheet by number and carry that number, which is also how
 * InFreshBlock tells a written block from an untouched one. A writer made with a cell format holds
 * it back until the first paragraph in the fresh block or FinishCell applies it.
 */
#include "RichWriter.h"

#include "RichFormats.h"

#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextTable>
#include <QUrl>
#include <QVariant>

namespace qor {

namespace {

constexpr QLatin1StringView kLinkScheme{"qor-item"};

QString UniqueResourceName(QTextDocument& document, const QString& name)
{
    const QString base = QStringLiteral("qor-picture:") + name;
    QString candidate = base;
    // Adding a resource under a name in use would replace the earlier picture. A second picture
    // named logo gets "qor-picture:logo-1", a third "qor-picture:logo-2".
    for (int serial = 1; document.resource(QTextDocument::ImageResource, QUrl(candidate)).isValid(); ++serial)
        candidate = base + u'-' + QString::number(serial);
    return candidate;
}

} // namespace

RichWriter::RichWriter(QTextDocument& document, const RichStyleSheet& sheet) : m_cursor(&document), m_sheet(&sheet)
{
    m_cursor.movePosition(QTextCursor::End);
}

RichWriter::RichWriter(const QTextCursor& cursor, const RichStyleSheet& sheet) : m_cursor(cursor), m_sheet(&sheet) {}

RichWriter::RichWriter(const QTextTableCell& cell, const RichStyleSheet& sheet, const QTextTableCellFormat& cellFormat)
    : m_cursor(cell.firstCursorPosition()), m_sheet(&sheet), m_pendingCell(cell), m_pendingCellFormat(cellFormat)
{
}

bool RichWriter::InFreshBlock() const
{
    const QTextBlock block = m_cursor.block();
    // The length counts the block's separator, so an empty block has 1. The style test keeps a
    // blank paragraph written on purpose from being filled by the next one.
    return block.length() <= 1 && ParaStyleOf(block.blockFormat()) < 0;
}

void RichWriter::AddParagraph(const QString& text, int textStyle, int paraStyle)
{
    // Both formats are fetched before the document is touched, so an unknown style number throws
    // without leaving half a paragraph.
    const QTextCharFormat charFormat = RichCharFormat(*m_sheet, textStyle);
    const QTextBlockFormat blockFormat = RichBlockFormat(*m_sheet, paraStyle);
    if (InFreshBlock()) {
        m_cursor.setBlockFormat(blockFormat);
        if (m_pendingCellFormat) {
            QTextCharFormat cellFormat = charFormat;
            // In Qt the character format of a cell's first block is the cell's own format, so look
            // and cell properties go in together. Where both set a property, the cell format wins.
            cellFormat.merge(*m_pendingCellFormat);
            m_cursor.setBlockCharFormat(cellFormat);
            m_pendingCellFormat.reset();
        } else {
            m_cursor.setBlockCharFormat(charFormat);
        }
    } else {
        m_cursor.insertBlock(blockFormat, charFormat);
    }
    if (!text.isEmpty())
        m_cursor.insertText(text, charFormat);
}

void RichWriter::Append(const QString& text, int textStyle)
{
    m_cursor.insertText(text, RichCharFormat(*m_sheet, textStyle));
}

void RichWriter::AppendLink(const QString& text, int textStyle, int tag)
{
    QTextCharFormat format = RichCharFormat(*m_sheet, textStyle);
    format.setAnchor(true);
    // Tag 7 gives "qor-item:7", which LinkTag splits into scheme and path.
    format.setAnchorHref(kLinkScheme + u':' + QString::number(tag));
    SetItemTag(format, tag);
    m_cursor.insertText(text, format);
}

void RichWriter::AppendPicture(const QImage& picture, const QString& name)
{
    QTextDocument& document = *m_cursor.document();
    const QString resource = UniqueResourceName(document, name);
    document.addResource(QTextDocument::ImageResource, QUrl(resource), picture);
    QTextImageFormat format;
    format.setName(resource);
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    m_cursor.insertImage(format);
}

QTextTable* RichWriter::AddTable(int rows, int columns, int paraStyle)
{
    // The paragraph before the table uses text style 0, so the sheet needs at least one text
    // style; otherwise this throws.
    AddParagraph(QString(), 0, paraStyle);
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setCellPadding(0);
    format.setCellSpacing(0);
    format.setAlignment(Qt::AlignLeft);
    QTextTable* table = m_cursor.insertTable(rows, columns, format);
    // The last position is still inside the table; the block after that one is the first behind
    // it.
    m_cursor = table->lastCursorPosition();
    m_cursor.movePosition(QTextCursor::NextBlock);
    return table;
}

RichWriter RichWriter::Cell(QTextTable& table, int row, int column) const
{
    return RichWriter(table.cellAt(row, column).firstCursorPosition(), *m_sheet);
}

void RichWriter::FinishCell()
{
    // Does nothing once AddParagraph has used the format, or for a writer made without one, so
    // calling it again does no harm.
    if (m_pendingCellFormat)
        m_pendingCell.setFormat(*m_pendingCellFormat);
    m_pendingCellFormat.reset();
}

std::optional<int> RichWriter::LinkTag(const QUrl& href)
{
    if (href.scheme() != kLinkScheme)
        return std::nullopt;
    bool ok = false;
    const int tag = href.path().toInt(&ok);
    // A link of this scheme whose path is not a whole number gives nullopt too.
    return ok ? std::optional<int>(tag) : std::nullopt;
}

QString RichWriter::LinkTextAt(const QTextDocument& document, int position)
{
    const QTextBlock block = document.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // The start belongs to the fragment and the end does not: one at 5 with 4 characters
        // answers for positions 5 to 8.
        if (position >= fragment.position() && position < fragment.position() + fragment.length())
            return fragment.charFormat().isAnchor() ? fragment.text() : QString();
    }
    return {};
}

} // namespace qor
