/*
 * Decides the file format, compression and quality an image is stored with, from the way it
 * arrived and what was read or scanned. EncodeStoredImage takes all three values from
 * StoredImageFormat, so a change there alters the saved bytes and every size measured through it.
 */
#include "ImageStoredFormat.h"

#include "StrUtils.h"

#include <QCoreApplication>

namespace qor {

ImageFileInfo AsLoadedFileInfo(const ImageFileInfo& read)
{
    ImageFileInfo info = read;
    // Must come before the Huffman test, so that a CRI file with that compression is switched to
    // Group 4 as well.
    if (info.format == iffCri)
        info.format = iffTiff;
    if (info.format == iffTiff && (info.compression == icCcittHuffman || info.compression == icCcittHuffmanWordAligned))
        info.compression = icCcittGroup4;
    return info;
}

int ScannedImageCompression(int mode, const QImage& image)
{
    if (mode == imScannedPicture)
        return icJpeg;
    return image.depth() == 1 ? icCcittGroup4 : icPackBits;
}

TStoredImageFormat StoredImageFormat(int mode, const ImageFileInfo& loaded)
{
    switch (mode) {
    case imScannedDocument:
        return {iffTiff, loaded.compression, kDefaultImageQuality};
    case imScannedPicture:
        return {iffJpeg, loaded.compression, kScannedPictureQuality};
    case imPictureFile:
    case imStoredImage: {
        const int quality = mode == imPictureFile ? kDefaultImageQuality : kStoredImageQuality;
        // A TIFF keeps the quality it was read with; a JPEG gets kDefaultImageQuality when opened
        // from a file and 98 when it was already stored.
        return {loaded.format, loaded.compression, loaded.format == iffTiff ? loaded.quality : quality};
    }
    default:
        // A mode outside the enum ends up as an uncompressed bitmap.
        return {iffBmp, icNone, kDefaultImageQuality};
    }
}

QByteArray EncodeStoredImage(const QImage& image, int mode, const ImageFileInfo& loaded)
{
    const TStoredImageFormat stored = StoredImageFormat(mode, loaded);
    return WriteImageFile(image, stored.format, stored.compression, stored.quality);
}

QString ImageInfoText(const QSize& size, qint64 storedSize, qint64 warningSize)
{
    const QString crlf = QStringLiteral("\r\n");
    return QCoreApplication::translate("TZVImgFrame", "Image dimensions:") + crlf +
           QCoreApplication::translate("TZVImgFrame", "%1x%2 pixels").arg(size.width()).arg(size.height()) + crlf +
           QCoreApplication::translate("TZVImgFrame", "Estimated filesize: ") + FormatByteSize(storedSize) + crlf +
           QCoreApplication::translate("TZVImgFrame", "Reco. maxsize: ") + FormatByteSize(warningSize);
}

} // namespace qor
