/*
 * Changes the colours of an image in place, either through a gamma table or through a colour
 * matrix. Both go through ChangePixels, which converts to 32-bit pixels, replaces each one by what
 * the given function returns and converts back to the image's own format. SaturationMatrix builds
 * on IdentityColorMatrix, and its result is meant to be passed to ApplyColorMatrix.
 */
#include "ColorAdjust.h"

#include "ImagingError.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

constexpr float kRedWeight = 0.3086f;
constexpr float kGreenWeight = 0.6094f;
constexpr float kBlueWeight = 0.082f;
constexpr int kTranslationRow = 4;

int ToComponent(double value)
{
    return std::clamp(int(std::lround(value * 255.0)), 0, 255);
}

// The image as 32-bit pixels the adjustments can work on, converted back by the caller.
QImage::Format WorkingFormat(const QImage& image)
{
    // ARGB32 holds colours not multiplied by alpha, so the changes see the plain components.
    return image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

template <typename PixelChange>
void ChangePixels(QImage& image, PixelChange change)
{
    const QImage::Format original = image.format();
    QImage pixels = image.convertToFormat(WorkingFormat(image));
    for (int y = 0; y < pixels.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            line[x] = change(line[x]);
    }
    image = pixels.convertToFormat(original);
}

} // namespace

ColorMatrix IdentityColorMatrix()
{
    ColorMatrix matrix{};
    for (int index = 0; index < 5; ++index)
        matrix[index][index] = 1.0f;
    return matrix;
}

// The weights add up to 1, so the three inputs of an output also add up to 1 and greys stay as
// they are. With saturation 0.5, red gives 0.6543 to red and 0.1543 to green and blue.
ColorMatrix SaturationMatrix(float saturation)
{
    const float rest = 1.0f - saturation;
    const float weights[3] = {kRedWeight, kGreenWeight, kBlueWeight};
    ColorMatrix matrix = IdentityColorMatrix();
    for (int input = 0; input < 3; ++input)
        for (int output = 0; output < 3; ++output)
            matrix[input][output] = weights[input] * rest + (input == output ? saturation : 0.0f);
    return matrix;
}

void ApplyGamma(QImage& image, double gamma)
{
    // Written as a negation so that NaN is refused too.
    if (!(gamma > 0.0))
        throw ImagingError(QStringLiteral("The gamma %1 is not above 0").arg(gamma));
    std::array<int, 256> table{};
    // Gamma 2 turns 128 into 64, while 0 and 255 stay put for any finite gamma.
    for (int value = 0; value < 256; ++value)
        table[value] = ToComponent(std::pow(value / 255.0, gamma));
    ChangePixels(image, [&table](QRgb pixel) {
        return qRgba(table[qRed(pixel)], table[qGreen(pixel)], table[qBlue(pixel)], qAlpha(pixel));
    });
}

void ApplyColorMatrix(QImage& image, const ColorMatrix& matrix)
{
    ChangePixels(image, [&matrix](QRgb pixel) {
        // The constant 1.0 lets row 4 add a fixed amount: a translation of 0.1 raises a component
        // by 25.5 before rounding.
        const double input[5] = {qRed(pixel) / 255.0, qGreen(pixel) / 255.0, qBlue(pixel) / 255.0, qAlpha(pixel) / 255.0, 1.0};
        int output[4];
        for (int component = 0; component < 4; ++component) {
            double sum = 0.0;
            for (int row = 0; row <= kTranslationRow; ++row)
                sum += input[row] * matrix[row][component];
            output[component] = ToComponent(sum);
        }
        return qRgba(output[0], output[1], output[2], output[3]);
    });
}

} // namespace qor
