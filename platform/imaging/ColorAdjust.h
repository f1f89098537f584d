#pragma once

#include <QImage>

#include <array>

namespace qor {

// A 5 x 5 colour matrix for row vectors (r, g, b, a, 1) with components in 0..1: row i holds what
// input component i adds to each output component; row 4 is the translation.
using ColorMatrix = std::array<std::array<float, 5>, 5>;

ColorMatrix IdentityColorMatrix();

// The saturation matrix of factor s (1 keeps the colours, 0 gives grey) with the luminance
// weights 0.3086, 0.6094 and 0.082 for red, green and blue.
ColorMatrix SaturationMatrix(float saturation);

// Each colour component c becomes 255 * (c / 255) ^ gamma, through a lookup table; alpha stays.
// ImagingError unless gamma is above 0.
void ApplyGamma(QImage& image, double gamma);

// Every pixel multiplied by the matrix, the results clamped to 0..255.
void ApplyColorMatrix(QImage& image, const ColorMatrix& matrix);

} // namespace qor
