#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace qor::test {

// How many pixels of the rectangle are clearly darker than the background: whether a grabbed
// widget painted something there.
inline int InkPixels(const QImage& image, const QRect& rect, const QColor& background)
{
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) + 80 < qGray(background.rgb()))
                ++ink;
    return ink;
}

} // namespace qor::test
