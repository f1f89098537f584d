#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace qor {

// Images larger than this on either side are refused.
inline constexpr int kMaxImageSide = 10000;

// The size an image's header gives; an invalid size for bytes that are no readable image or
// are larger than kMaxImageSide. Nothing is decoded.
QSize ReportImageSize(const QByteArray& bytes);
// The decoded image; a null image when ReportImageSize refuses the bytes or decoding fails.
QImage DecodeReportImage(const QByteArray& bytes);

} // namespace qor
