#pragma once

#include <QImage>
#include <QSize>

namespace qor {

// The picture resized to size with a bicubic kernel (Keys, a = -0.5), widened by the reduction
// factor when shrinking so every source pixel contributes; edges repeat. The result is 24-bit
// RGB with the source's resolution. ImagingError for a null picture or an empty size.
QImage BicubicResize(const QImage& source, const QSize& size);

} // namespace qor
