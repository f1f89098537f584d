/*
 * Turns stored thumbnails into pictures and lays a drawing's preview out as a rich-text table. The
 * table builder decodes each record's picture, crosses it when the record is marked deleted and
 * embeds it as JPEG text in the image's name, so the returned fragment stands on its own.
 */
#include "DrawThumbnails.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DrawFacade.h"
#include "JpegCodec.h"

#include <QPainter>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

namespace qor {

namespace {

using namespace DrawFacade::Fields;

constexpr int kCrossWidth = 3;
constexpr int kColumnSpacing = 5;

// The picture in a JPEG data URL: a fragment keeps no document resources.
QTextImageFormat JpegImageFormat(const QImage& picture)
{
    QTextImageFormat format;
    format.setName(QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(EncodeJpeg(picture).toBase64()));
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    return format;
}

} // namespace

QImage DecodeThumbNail(const QByteArray& bytes)
{
    return QImage::fromData(bytes);
}

QImage CrossedThumbNail(const QImage& picture)
{
    // QPainter cannot paint on an indexed picture, so the copy is made in a full-colour format
    // first; the caller's picture stays as it was.
    QImage crossed = picture.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&crossed);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 0, 0), kCrossWidth));
    // Pixels count from 0, so a picture of 90 by 90 is crossed between 0 and 89.
    const QRectF box(0, 0, crossed.width() - 1, crossed.height() - 1);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.bottomLeft(), box.topRight());
    return crossed;
}

QTextDocumentFragment BuildThumbnailTable(DataSet& preview)
{
    QTextDocument document;
    if (preview.IsEmpty())
        return QTextDocumentFragment(&document);
    QTextTableFormat tableFormat;
    tableFormat.setCellPadding(0);
    tableFormat.setCellSpacing(kColumnSpacing);
    tableFormat.setBorder(0);
    tableFormat.setBackground(QPalette().color(QPalette::Window));
    QTextCursor cursor(&document);
    QTextTable* table = cursor.insertTable(2, int(preview.RecordCount()), tableFormat);
    int column = 0;
    // The column advances in the loop header, so a thumbnail that does not decode keeps its name
    // and an empty cell, and the next record still lands in its own column.
    for (preview.First(); !preview.Eof(); preview.Next(), ++column) {
        table->cellAt(0, column).firstCursorPosition().insertText(preview.FieldByName(kImageName).AsString());
        QImage picture = DecodeThumbNail(preview.FieldByName(kThumbNail).AsBytes());
        if (picture.isNull())
            continue;
        if (preview.FieldByName(kDeleted).AsBoolean())
            picture = CrossedThumbNail(picture);
        QTextTableCell cell = table->cellAt(1, column);
        QTextTableCellFormat face = cell.format().toTableCellFormat();
        face.setBackground(QPalette().color(QPalette::Button));
        cell.setFormat(face);
        cell.firstCursorPosition().insertImage(JpegImageFormat(picture));
    }
    // The recordset is now past its last record; a caller that reads on calls First again.
    return QTextDocumentFragment(&document);
}

} // namespace qor
