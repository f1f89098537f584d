/*
 * Reads report images from raw bytes in two stages: the size the reader reports is checked first,
 * and pixels are decoded only for bytes that pass.
 */
#include "ReportImage.h"

#include <QBuffer>
#include <QImageReader>

namespace qor {

namespace {

bool Acceptable(const QSize& size)
{
    return size.isValid() && !size.isEmpty() && size.width() <= kMaxImageSide && size.height() <= kMaxImageSide;
}

} // namespace

QSize ReportImageSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.canRead() ? reader.size() : QSize();
    return Acceptable(size) ? size : QSize();
}

QImage DecodeReportImage(const QByteArray& bytes)
{
    // Checked before read(), so an image over the limit is refused without allocating its pixels.
    if (!ReportImageSize(bytes).isValid())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return reader.read();
}

} // namespace qor
