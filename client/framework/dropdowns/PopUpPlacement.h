#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace qor {

// Where a pop-up of the given size goes for ShowAt (point, offset) inside workArea: its top-left
// is the point moved down by the offset. When it would pass the bottom it goes above the point
// instead; then it is moved back inside the work area on both axes (left and top win when it is
// larger than the area).
QRect PlacePopUp(QPoint point, int offset, QSize size, const QRect& workArea);

} // namespace qor
