/*
 * Holds the arithmetic for zooming, rotating and cropping as functions without state, which
 * convert between image pixels and control pixels.
 */
#include "ImageViewMath.h"

#include <algorithm>
#include <cmath>

namespace qor {

double FitZoom(const QSize& box, const QSize& image)
{
    if (image.isEmpty() || box.isEmpty())
        return 1.0;
    const double boxRatio = double(box.width()) / box.height();
    const double imageRatio = double(image.width()) / image.height();
    // An 800x600 box (1.33) and a 1000x500 image (2.0) go by width: zoom 0.8, shown as 800x400.
    return boxRatio >= imageRatio ? double(box.height()) / image.height() : double(box.width()) / image.width();
}

double StepZoom(double shown, int steps)
{
    return std::clamp(shown + steps * kImageZoomStep, kMinImageZoom, kMaxImageZoom);
}

QString ZoomLabelText(double zoom)
{
    return QStringLiteral("%1 %").arg(std::lround(zoom * 100));
}

QSize ScaledSize(const QSize& image, double zoom)
{
    return {int(std::lround(image.width() * zoom)), int(std::lround(image.height() * zoom))};
}

bool ScaledLargerThanBox(const QSize& scaled, const QSize& box)
{
    return box.width() + 1 <= scaled.width() || box.height() + 1 <= scaled.height();
}

int AddRotation(int rotation, int degrees)
{
    int result = rotation + degrees;
    // One turn at most is taken off: 270 + 180 gives 90, and 270 + 90 gives 0 below.
    if (result > 360)
        result -= 360;
    if (result == 360)
        result = 0;
    return result;
}

QRect CropRectBetween(const QPoint& from, const QPoint& to, double zoom, const QSize& image)
{
    const auto toImage = [zoom](int value) { return int(std::lround(value / zoom)); };
    const int left = std::min(toImage(from.x()), toImage(to.x()));
    const int right = std::max(toImage(from.x()), toImage(to.x()));
    const int top = std::min(toImage(from.y()), toImage(to.y()));
    const int bottom = std::max(toImage(from.y()), toImage(to.y()));
    // QRect counts its right and bottom pixels as inside, hence the - 1: dragging from x 10 to 30
    // at zoom 0.5 gives 20 to 59, 40 pixels wide. Equal points give an empty rectangle.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(QRect(QPoint(0, 0), image));
}

} // namespace qor
