/*
 * Paints a few small fixed pictures with QPainter and lends them out by const reference. A picture
 * is painted on the first call of its function and kept in a function-local static, so the
 * reference stays valid until the program ends. Recoloured works on a converted copy and leaves
 * the shared picture as it was.
 */
#include "DrawPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace qor {

namespace {

QImage Transparent(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill the area around the drawing would
    // show garbage.
    picture.fill(Qt::transparent);
    return picture;
}

QImage Electrode(const QColor& fill, const QString& sign)
{
    QImage picture = Transparent(24, 24);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(2, 2, 20, 20));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, sign);
    return picture;
}

} // namespace

const QImage& UltraPicture()
{
    static const QImage picture = [] {
        QImage head = Transparent(32, 32);
        QPainter painter(&head);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(QColor(0x4F, 0x9D, 0xDE));
        painter.drawEllipse(QRectF(3, 3, 26, 26));
        painter.setBrush(Qt::NoBrush);
        // The insets give squares of 14 and 6 pixels. Angles count in sixteenths of a degree, so
        // both arcs run anticlockwise from 30 to 150 degrees, across the top.
        for (const qreal inset : {9.0, 13.0})
            painter.drawArc(QRectF(inset, inset, 32 - 2 * inset, 32 - 2 * inset), 30 * 16, 120 * 16);
        return head;
    }();
    return picture;
}

const QImage& TensPicture()
{
    static const QImage picture = Electrode(QColor(0x20, 0x20, 0x20), QStringLiteral("-"));
    return picture;
}

const QImage& TensSecondPicture()
{
    static const QImage picture = Electrode(QColor(0xC0, 0x20, 0x20), QStringLiteral("+"));
    return picture;
}

const QImage& NeedlePicture()
{
    static const QImage picture = [] {
        QImage needle = Transparent(56, 56);
        QPainter painter(&needle);
        painter.setRenderHint(QPainter::Antialiasing);
        // Black parts take the stimuli colour; the label box sits at (12, 12, 33, 33).
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(QPointF(1, 28), QPointF(12, 28));
        painter.setBrush(Qt::black);
        painter.drawRect(QRectF(11, 11, 35, 35));
        painter.drawRect(QRectF(46, 24, 8, 8));
        return needle;
    }();
    return picture;
}

QImage Recoloured(const QImage& picture, QRgb from, QRgb to)
{
    // Gives one unpremultiplied 32 bit value per pixel, which the QRgb cast and the comparison
    // rely on. The match is exact: with from 0xFF000000 a half covered edge pixel such as
    // 0x80000000 keeps its colour.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (line[x] == from)
                line[x] = to;
    }
    return result;
}

} // namespace qor
