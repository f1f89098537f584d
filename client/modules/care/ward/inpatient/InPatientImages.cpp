/*
 * Paints the stay lists' icons in code and hands them out as one shared list, built on first use.
 */
#include "InPatientImages.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

namespace qor {

namespace {

constexpr int kSize = 16;

QIcon Drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(kSize, kSize);
    // A new pixmap has undefined content, so it must be cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

// An arrow along the line, its head at to.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color)
{
    p.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // The vector back points from the head towards the start, 4.5 long. From (1.5, 8) to (8.5, 8)
    // it is (-4.5, 0), and the barbs end at (4, 4.85) and (4, 11.15). The two points must differ,
    // or the length divided by is zero.
    const QPointF back = (from - to) / std::hypot(from.x() - to.x(), from.y() - to.y()) * 4.5;
    const QPointF side(-back.y() * 0.7, back.x() * 0.7);
    p.drawLine(to, to + back + side);
    p.drawLine(to, to + back - side);
}

QList<QIcon> MakeIcons()
{
    const QIcon remittedHere = Drawn([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(QColor(210, 230, 250));
        p.drawRect(QRectF(8.5, 3.5, 6, 9));
        Arrow(p, QPointF(1.5, 8), QPointF(8.5, 8), QColor(0, 110, 0));
    });
    const QIcon placedElsewhere = Drawn([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(QColor(250, 225, 200));
        p.drawRect(QRectF(1.5, 3.5, 6, 9));
        Arrow(p, QPointF(7.5, 8), QPointF(14.5, 8), QColor(180, 70, 0));
    });
    const QIcon links = Drawn([](QPainter& p) {
        p.setPen(QPen(QColor(70, 70, 70), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(5, 1.5, 6, 12), 3, 3);
        p.drawLine(QPointF(8, 4), QPointF(8, 10));
    });
    // The positions must match TInPatientImage; the two empty icons hold places 0 and 1.
    return {QIcon(), QIcon(), remittedHere, placedElsewhere, links};
}

} // namespace

const QList<QIcon>& InPatientActionIcons()
{
    // Pixmaps need a running QGuiApplication, so the first call must come after it is created.
    static const QList<QIcon> icons = MakeIcons();
    return icons;
}

} // namespace qor
