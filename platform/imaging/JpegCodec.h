#pragma once

#include <QByteArray>
#include <QImage>

namespace qor {

inline constexpr int kPhotoJpegQuality = 90;

// The complete bytes of a JPEG file of the picture (baseline, RGB, its resolution in dpi).
// ImagingError for a null picture, a quality outside 1..100 or an encoder failure.
QByteArray EncodeJpeg(const QImage& image, int quality = kPhotoJpegQuality);

// The picture of JPEG file bytes as 24-bit RGB with the file's resolution. ImagingError when the
// bytes are no JPEG picture.
QImage DecodeJpeg(const QByteArray& bytes);

} // namespace qor
