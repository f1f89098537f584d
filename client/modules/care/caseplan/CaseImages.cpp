/*
 * Draws the small status and action icons of the case plan in code, so no image files are needed.
 * MakeIcons paints them through Drawn, CaseActionIcons keeps the list for the life of the program,
 * and CaseStatusIcon picks from it by status.
 */
#include "CaseImages.h"

#include "CasePlanFacade.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace qor {

namespace {

// The coordinates in MakeIcons are written for a 16 by 16 square and do not scale with this value.
constexpr int kSize = 16;

QIcon Drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(kSize, kSize);
    // A new QPixmap has undefined content, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

QList<QIcon> MakeIcons()
{
    const QIcon ended = Drawn([](QPainter& p) {
        p.setPen(QPen(QColor(0, 128, 0), 2.4));
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    });
    const QIcon pending = Drawn([](QPainter& p) {
        p.setPen(QPen(QColor(160, 110, 0), 1.4));
        p.setBrush(QColor(255, 220, 90));
        p.drawEllipse(QRectF(2, 2, 12, 12));
        p.drawLine(QPointF(8, 4.5), QPointF(8, 8));
        p.drawLine(QPointF(8, 8), QPointF(10.5, 10));
    });
    const QIcon deviation = Drawn([](QPainter& p) {
        QPainterPath triangle;
        triangle.moveTo(8, 1.5);
        triangle.lineTo(14.5, 14);
        triangle.lineTo(1.5, 14);
        triangle.closeSubpath();
        p.setPen(QPen(QColor(170, 0, 0), 1));
        p.setBrush(QColor(230, 40, 40));
        p.drawPath(triangle);
        p.setPen(QPen(Qt::white, 1.8));
        p.drawLine(QPointF(8, 5.5), QPointF(8, 9.5));
        p.drawPoint(QPointF(8, 12));
    });
    const QIcon links = Drawn([](QPainter& p) {
        p.setPen(QPen(QColor(70, 70, 70), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(5, 1.5, 6, 12), 3, 3);
        p.drawLine(QPointF(8, 4), QPointF(8, 10));
    });
    // The order must match the ci constants used as indexes. The empty icon holds position 3, so
    // that links stays at 4.
    return {ended, pending, deviation, QIcon(), links};
}

} // namespace

const QList<QIcon>& CaseActionIcons()
{
    // Built at the first call, because a QPixmap needs the running GUI application.
    static const QList<QIcon> icons = MakeIcons();
    return icons;
}

QIcon CaseStatusIcon(int status)
{
    if (status == CasePlanFacade::csEnded)
        return CaseActionIcons().at(ciEnded);
    if (status == CasePlanFacade::csPending)
        return CaseActionIcons().at(ciPending);
    // Other statuses get a null icon.
    return {};
}

} // namespace qor
