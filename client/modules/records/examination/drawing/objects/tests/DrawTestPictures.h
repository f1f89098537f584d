#pragma once

#include <QImage>
#include <QPainter>

namespace qor::test {

inline const QColor kBodySkin(0xF6, 0xE3, 0xD4);

// A body picture of 300 by 600 pixels: skin, a head and a trunk outlined.
inline QImage BodyPicture()
{
    QImage picture(300, 600, QImage::Format_ARGB32);
    picture.fill(kBodySkin);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(0x5A, 0x46, 0x36), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(116, 12, 68, 80));
    painter.drawRect(QRectF(92, 110, 116, 220));
    return picture;
}

} // namespace qor::test
