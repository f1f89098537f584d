/*
 * Resizes a picture in two separable passes: rows are first resized across into floats, then those
 * rows are blended down into the lines of the target. ComputeTaps runs once per axis and turns the
 * two lengths into source pixels and weights for each target pixel, so the passes don't evaluate
 * the kernel themselves. Values stay unrounded between the passes and become bytes at the very
 * end. Both passes count on three bytes per pixel, which is why the picture is converted to RGB888
 * first.
 */
#include "BicubicResize.h"

#include "ImagingError.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qor {

namespace {

constexpr int kChannels = 3;
constexpr double kKeysA = -0.5;
constexpr double kKernelRadius = 2.0;

// The two cubics meet at x = 1, where both give 0, and the outer one falls back to 0 at 2, so the
// weight has no jumps. Between 1 and 2 it is negative, for example -0.0625 at 1.5.
double KeysKernel(double x)
{
    x = std::abs(x);
    if (x <= 1.0)
        return ((kKeysA + 2.0) * x - (kKeysA + 3.0)) * x * x + 1.0;
    if (x < 2.0)
        return ((kKeysA * x - 5.0 * kKeysA) * x + 8.0 * kKeysA) * x - 4.0 * kKeysA;
    return 0.0;
}

// The source pixels each target pixel of one axis is made of, with their normalized weights.
struct AxisTaps {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights; // stride entries per target pixel
    int stride = 0;
};

// Both lengths must be above 0. Shrinking 4 pixels to 2 gives scale 0.5, widening 2, support 4 and
// stride 9; target 0 has its centre at 0.5 and reaches from -3 to 4, which clamps to pixels 0 to
// 3, so its count is 4.
AxisTaps ComputeTaps(int sourceLength, int targetLength)
{
    const double scale = double(targetLength) / sourceLength;
    const double widening = scale < 1.0 ? 1.0 / scale : 1.0;
    const double support = kKernelRadius * widening;
    AxisTaps taps;
    // At most 2 * ceil(support) + 1 whole pixels lie between centre - support and centre +
    // support, so no target pixel needs more slots.
    taps.stride = int(std::ceil(support)) * 2 + 1;
    taps.first.resize(targetLength);
    taps.count.resize(targetLength);
    taps.weights.assign(std::size_t(targetLength) * taps.stride, 0.0f);
    std::vector<double> weights(taps.stride);
    for (int target = 0; target < targetLength; ++target) {
        // The halves line up pixel centres; without them the scaled picture would be shifted.
        const double centre = (target + 0.5) / scale - 0.5;
        const int low = int(std::ceil(centre - support));
        const int high = int(std::floor(centre + support));
        const int first = std::clamp(low, 0, sourceLength - 1);
        const int last = std::clamp(high, 0, sourceLength - 1);
        std::fill(weights.begin(), weights.end(), 0.0);
        double sum = 0.0;
        for (int index = low; index <= high; ++index) {
            const double weight = KeysKernel((index - centre) / widening);
            // An index beyond an edge adds its weight to the edge pixel, so several can share one
            // slot.
            weights[std::clamp(index, 0, sourceLength - 1) - first] += weight;
            sum += weight;
        }
        taps.first[target] = first;
        taps.count[target] = last - first + 1;
        // Dividing by the sum makes the weights add up to 1, so a flat area keeps its value.
        for (int tap = 0; tap < taps.count[target]; ++tap)
            taps.weights[std::size_t(target) * taps.stride + tap] = float(weights[tap] / sum);
    }
    return taps;
}

// Negative weights can push a sum below 0 or above 255 beside sharp edges, and without the clamp
// the cast would wrap.
uchar ToByte(float value)
{
    return uchar(std::clamp(std::lround(value), 0L, 255L));
}

// Rows of the source resized across into floats, kChannels per pixel.
std::vector<float> ResizeRows(const QImage& source, const AxisTaps& taps, int targetWidth)
{
    std::vector<float> rows(std::size_t(source.height()) * targetWidth * kChannels);
    for (int y = 0; y < source.height(); ++y) {
        // QImage pads its lines to a multiple of 4 bytes, so each is fetched by number, while the
        // float rows are packed without gaps.
        const uchar* line = source.constScanLine(y);
        float* out = rows.data() + std::size_t(y) * targetWidth * kChannels;
        for (int x = 0; x < targetWidth; ++x) {
            const float* weight = taps.weights.data() + std::size_t(x) * taps.stride;
            const uchar* pixel = line + taps.first[x] * kChannels;
            float sum[kChannels] = {};
            for (int tap = 0; tap < taps.count[x]; ++tap, pixel += kChannels)
                for (int channel = 0; channel < kChannels; ++channel)
                    sum[channel] += weight[tap] * pixel[channel];
            for (int channel = 0; channel < kChannels; ++channel)
                out[x * kChannels + channel] = sum[channel];
        }
    }
    return rows;
}

void ResizeColumns(const std::vector<float>& rows, const AxisTaps& taps, QImage& target)
{
    const std::size_t rowLength = std::size_t(target.width()) * kChannels;
    std::vector<float> sum(rowLength);
    for (int y = 0; y < target.height(); ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const float* weight = taps.weights.data() + std::size_t(y) * taps.stride;
        for (int tap = 0; tap < taps.count[y]; ++tap) {
            // The float rows keep the source's height, so first and count here number source rows.
            const float* row = rows.data() + std::size_t(taps.first[y] + tap) * rowLength;
            for (std::size_t index = 0; index < rowLength; ++index)
                sum[index] += weight[tap] * row[index];
        }
        uchar* line = target.scanLine(y);
        for (std::size_t index = 0; index < rowLength; ++index)
            line[index] = ToByte(sum[index]);
    }
}

} // namespace

QImage BicubicResize(const QImage& source, const QSize& size)
{
    if (source.isNull())
        throw ImagingError(QStringLiteral("There is no picture to resize"));
    if (size.isEmpty())
        throw ImagingError(QStringLiteral("A picture cannot be resized to %1 x %2").arg(size.width()).arg(size.height()));
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    const std::vector<float> rows = ResizeRows(rgb, ComputeTaps(rgb.width(), size.width()), size.width());
    QImage target(size, QImage::Format_RGB888);
    ResizeColumns(rows, ComputeTaps(rgb.height(), size.height()), target);
    target.setDotsPerMeterX(source.dotsPerMeterX());
    target.setDotsPerMeterY(source.dotsPerMeterY());
    return target;
}

} // namespace qor
