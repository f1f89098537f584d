#pragma once

#include <QImage>
#include <QTransform>

namespace qor {

// The eight rotate/flip combinations: 0 none, 1 rotate 90 degrees clockwise, 2 rotate 180,
// 3 rotate 270, 4 flip horizontally, 5 rotate 90 and flip, 6 rotate 180 and flip, 7 rotate 270
// and flip; the rotation comes first.
inline constexpr int kRotateFlipTypes = 8;
inline constexpr int kFlipHorizontally = 4;

// The transform of a type on screen coordinates (y down). ImagingError outside 0..7.
QTransform RotateFlipTransform(int type);

// The picture turned by the type, pixel for pixel.
QImage RotateFlipImage(const QImage& image, int type);

} // namespace qor
