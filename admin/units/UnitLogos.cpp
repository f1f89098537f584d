/*
 * Turns a picture file into bytes of the format its name asks for, whatever format its content
 * has.
 */
#include "UnitLogos.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace qor {

QString PictureMimeType(const QString& fileName)
{
    const QFileInfo file(fileName);
    QString extension = file.fileName().contains(u'.') ? QStringLiteral(".") + file.suffix().toLower() : QString();
    // The length test keeps the full spellings whole: without it ".jpeg" would become ".jpegg" and
    // ".tiff" would become ".tifff".
    if (extension.size() == 4) {
        extension.replace(QStringLiteral(".jpe"), QStringLiteral(".jpeg"));
        extension.replace(QStringLiteral(".tif"), QStringLiteral(".tiff"));
    }
    extension.replace(QStringLiteral(".jpg"), QStringLiteral(".jpeg"));
    extension.remove(u'.');
    return QStringLiteral("image/") + extension;
}

TEncodedPicture EncodePicture(const QString& fileName)
{
    const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(PictureMimeType(fileName).toLatin1());
    if (!QFileInfo::exists(fileName))
        return {{}, QStringLiteral("FileNotFound")};
    QImageReader reader(fileName);
    // The content picks the decoder, so a BMP named logo.png can be read and comes out as PNG.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return {{}, QStringLiteral("UnknownImageFormat")};
    // Tested only after reading, so a file that is no picture reports that first, whatever its
    // extension.
    if (formats.isEmpty())
        return {{}, QStringLiteral("InvalidParameter")};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, formats.first().constData()))
        return {{}, QStringLiteral("Win32Error")};
    return {bytes, QStringLiteral("Ok")};
}

} // namespace qor
