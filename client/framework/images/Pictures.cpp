/*
 * Renders SVG resources to square pixmaps and derives greyed copies from pixmaps.
 */
#include "Pictures.h"

#include "Error.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace qor {

QPixmap RenderPicture(const QString& name, int size)
{
    QSvgRenderer renderer(QStringLiteral(":/qor/images/%1.svg").arg(name));
    if (!renderer.isValid())
        throw Exception(QStringLiteral("Picture \"%1\" is not among the image resources").arg(name));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap GreyedPicture(const QPixmap& picture)
{
    // Format_ARGB32 keeps colour and alpha independent, so each can be changed without rescaling
    // the other.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Maps grey into the light half of the range: black 0 becomes 128, white 255 becomes
            // 255. Opaque alpha 255 becomes 127.
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace qor
