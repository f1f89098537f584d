/*
 * Computes reduced and zoomed picture sizes and draws the reduced copy. MakeWorkingCopy takes its
 * canvas size from WorkingCopySize, and both size functions share RoundHalfEven, so exact halves
 * round alike in each.
 */
#include "WorkingCopy.h"

#include "ImagingError.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

constexpr double kMetresPerInch = 0.0254;

} // namespace

int RoundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return int(floor) + 1;
    if (fraction < 0.5)
        return int(floor);
    // Reached only for an exact half: 2.5 stays at 2, 3.5 goes to 4 and -2.5, whose floor is -3,
    // goes to -2.
    return std::fmod(floor, 2.0) == 0.0 ? int(floor) : int(floor) + 1;
}

QSize WorkingCopySize(const QSize& source)
{
    if (source.width() <= kWorkingCopyLimit && source.height() <= kWorkingCopyLimit)
        return source;
    const int longer = std::max(source.width(), source.height());
    const int shorter = std::min(source.width(), source.height());
    const float aspect = float(longer) / float(shorter);
    // 3000 x 2000 has the aspect 1.5 and becomes 1000 x 667. For 5000 x 2 the quotient 0.4 rounds
    // to 0, and the lower bound keeps one pixel.
    const int reduced = std::max(1, RoundHalfEven(kWorkingCopyLimit / double(aspect)));
    return source.width() >= source.height() ? QSize(kWorkingCopyLimit, reduced) : QSize(reduced, kWorkingCopyLimit);
}

QSize ZoomedSize(const QSize& picture, int zoomPercent)
{
    // Integer products keep exact halves exact.
    return QSize(RoundHalfEven(double(qint64(zoomPercent) * picture.width()) / 100.0),
                 RoundHalfEven(double(qint64(zoomPercent) * picture.height()) / 100.0));
}

QImage MakeWorkingCopy(const QImage& source)
{
    if (source.isNull())
        throw ImagingError(QStringLiteral("There is no picture to make a working copy of"));
    QImage canvas(WorkingCopySize(source.size()), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        // The block ends the painter before the canvas is converted.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), canvas.size()), source);
    }
    QImage copy = canvas.convertToFormat(QImage::Format_RGB888);
    copy.setDotsPerMeterX(source.dotsPerMeterX());
    copy.setDotsPerMeterY(source.dotsPerMeterY());
    return copy;
}

int HorizontalDpi(const QImage& image)
{
    return int(std::lround(image.dotsPerMeterX() * kMetresPerInch));
}

} // namespace qor
