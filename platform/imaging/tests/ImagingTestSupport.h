#pragma once

#include <QImage>
#include <QSize>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QSize& size, std::ostream* os)
{
    *os << size.width() << " x " << size.height();
}
QT_END_NAMESPACE

namespace qor::test {

// A picture whose every pixel differs: red from x, green from y.
inline QImage NumberedPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(10 * x, 10 * y, 99));
    return picture;
}

} // namespace qor::test
