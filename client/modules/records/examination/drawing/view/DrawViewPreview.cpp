/*
 * Builds the thumbnail table of a drawing's preview as a rich text fragment and defines the links
 * inside it. BuildDrawViewThumbnails walks the image rows and nests one inner table per row in an
 * outer table; each inner table takes its text from DrawViewLines, which picks the image's items
 * out of the shared item set. Name and picture carry a link with the row's index, which
 * DrawViewImageIndex turns back into a number when it is clicked. Both data sets are walked by
 * moving their cursors, so callers must not rely on the position afterwards.
 */
#include "DrawViewPreview.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DrawDisplayLine.h"
#include "DrawFacade.h"
#include "DrawThumbnails.h"
#include "JpegCodec.h"

#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <algorithm>

namespace qor {

namespace {

using namespace DrawFacade::Fields;

const QString kImageLinkScheme = QStringLiteral("drawimage:");
constexpr int kOuterSpacing = 5;
constexpr int kInnerPadding = 2;
constexpr int kKindColumnWidth = 80;
const QColor kInnerBorder(0xC0, 0xC0, 0xC0);
// The tables fill the preview's column; left to themselves Qt shrinks nested tables.
const QTextLength kWholeWidth(QTextLength::PercentageLength, 100);

QTextCharFormat LinkFormat(int imageIndex)
{
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(DrawViewImageLink(imageIndex));
    format.setForeground(QPalette().color(QPalette::Link));
    format.setFontUnderline(true);
    return format;
}

// Leaves the cell empty when the bytes give no picture. Otherwise the picture is encoded again as
// JPEG and put into the image name as a data URL, so the fragment carries it along and needs no
// resource of the document it was built in.
void InsertThumbnail(QTextCursor cursor, const QByteArray& bytes, int imageIndex)
{
    const QImage picture = DecodeThumbNail(bytes);
    if (picture.isNull())
        return;
    QTextImageFormat image;
    image.merge(LinkFormat(imageIndex));
    image.setName(QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(EncodeJpeg(picture).toBase64()));
    image.setWidth(picture.width());
    image.setHeight(picture.height());
    cursor.insertImage(image);
}

// One line per entry that never wraps, so each details line stays beside its kind.
void InsertUnbrokenLines(QTextCursor cursor, const QStringList& lines)
{
    QTextBlockFormat unbroken = cursor.blockFormat();
    unbroken.setNonBreakableLines(true);
    cursor.setBlockFormat(unbroken);
    // Each line feed starts a new block, and the new block takes over the unbroken format set just
    // above.
    cursor.insertText(lines.join(u'\n'));
}

// The inner table of one image: its name merged over three columns, then thumbnail, kinds and
// details.
void InsertImageTable(QTextCursor cursor, DataSet& images, DataSet& items, int imageIndex)
{
    QTextTableFormat format;
    format.setWidth(kWholeWidth);
    format.setCellPadding(kInnerPadding);
    format.setCellSpacing(0);
    format.setBorder(1);
    format.setBorderBrush(kInnerBorder);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setColumnWidthConstraints({QTextLength(), QTextLength(QTextLength::FixedLength, kKindColumnWidth), QTextLength()});
    QTextTable* table = cursor.insertTable(2, 3, format);
    // The merge makes the top row a single cell, so the name written into cell (0, 0) spans the
    // full width.
    table->mergeCells(0, 0, 1, 3);
    table->cellAt(0, 0).firstCursorPosition().insertText(images.FieldByName(kImageName).AsString(), LinkFormat(imageIndex));
    InsertThumbnail(table->cellAt(1, 0).firstCursorPosition(), images.FieldByName(kThumbNail).AsBytes(), imageIndex);
    const TDrawViewLines lines = DrawViewLines(items, images.FieldByName(kImageID).AsInteger());
    InsertUnbrokenLines(table->cellAt(1, 1).firstCursorPosition(), lines.kinds);
    InsertUnbrokenLines(table->cellAt(1, 2).firstCursorPosition(), lines.details);
}

} // namespace

QString DrawViewImageLink(int imageIndex)
{
    return kImageLinkScheme + QString::number(imageIndex);
}

// The reverse of DrawViewImageLink: "drawimage:3" gives 3, while "drawimage:", "drawimage:x" and
// "drawimage:-2" give -1.
int DrawViewImageIndex(const QString& link)
{
    if (!link.startsWith(kImageLinkScheme))
        return -1;
    bool ok = false;
    const int index = link.mid(kImageLinkScheme.size()).toInt(&ok);
    return ok && index >= 0 ? index : -1;
}

// Sorts whole pairs, so entry i of kinds and entry i of details stay together: the items (B, 2),
// (A, 9), (B, 1) give the kinds A, B, B and the details 9, 1, 2.
TDrawViewLines DrawViewLines(DataSet& items, int imageID)
{
    QList<TDrawDisplayLine> pairs;
    for (items.First(); !items.Eof(); items.Next()) {
        if (items.FieldByName(kImageID).AsInteger() != imageID)
            continue;
        if (const std::optional<TDrawDisplayLine> line = SplitDrawDisplayLine(items.FieldByName(kDisplayStr).AsString()))
            pairs << *line;
    }
    std::sort(pairs.begin(), pairs.end(), [](const TDrawDisplayLine& a, const TDrawDisplayLine& b) {
        return std::tie(a.kind, a.details) < std::tie(b.kind, b.details);
    });
    TDrawViewLines lines;
    for (const TDrawDisplayLine& pair : pairs) {
        lines.kinds << pair.kind;
        lines.details << pair.details;
    }
    return lines;
}

// Without images the fragment is empty and has no table. The document is only a workplace: the
// fragment returned holds its own copy of the content.
QTextDocumentFragment BuildDrawViewThumbnails(DataSet& images, DataSet& items)
{
    QTextDocument document;
    if (images.IsEmpty())
        return QTextDocumentFragment(&document);
    QTextTableFormat outer;
    outer.setWidth(kWholeWidth);
    outer.setCellPadding(0);
    outer.setCellSpacing(kOuterSpacing);
    outer.setBorder(0);
    QTextCursor cursor(&document);
    QTextTable* table = cursor.insertTable(int(images.RecordCount()), 1, outer);
    int row = 0;
    // The row counter moves together with the cursor, since it both selects the outer cell and
    // becomes the index in the image's links.
    for (images.First(); !images.Eof(); images.Next(), ++row) {
        QTextTableCell cell = table->cellAt(row, 0);
        QTextTableCellFormat face = cell.format().toTableCellFormat();
        face.setBackground(QPalette().color(QPalette::Base));
        face.setVerticalAlignment(QTextCharFormat::AlignTop);
        cell.setFormat(face);
        InsertImageTable(cell.firstCursorPosition(), images, items, row);
    }
    return QTextDocumentFragment(&document);
}

} // namespace qor
