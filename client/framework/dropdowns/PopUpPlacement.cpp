/*
 * Chooses the side of the point first and clamps to the work area afterwards.
 */
#include "PopUpPlacement.h"

#include <algorithm>

namespace qor {

namespace {

int KeepInside(int start, int length, int areaStart, int areaLength)
{
    const int lastStart = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, lastStart));
}

} // namespace

QRect PlacePopUp(QPoint point, int offset, QSize size, const QRect& workArea)
{
    int top = point.y() + offset;
    // With y 580, offset 20, height 100 and a bottom at 600, 700 exceeds 600, so the top becomes
    // 480.
    if (top + size.height() > workArea.y() + workArea.height())
        top = point.y() - size.height();
    const int left = KeepInside(point.x(), size.width(), workArea.x(), workArea.width());
    top = KeepInside(top, size.height(), workArea.y(), workArea.height());
    return QRect(QPoint(left, top), size);
}

} // namespace qor
