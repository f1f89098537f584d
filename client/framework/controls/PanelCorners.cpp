/*
 * Rounds a widget's corners by giving it a mask cut from a painter path. DrawPanelCorners finds or
 * creates one CornerMask child per panel and hands it the corners; the child then watches the
 * panel's resize events and rebuilds the mask at the new size.
 */
#include "PanelCorners.h"

#include <QEvent>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

namespace qor {
namespace {

// Runs clockwise from the top edge. arcTo first draws a straight line to the arc's start, so the
// edges between corners need no calls of their own. On a 100 x 50 panel the top right arc has the
// box (80, 0, 20, 20) and goes from (90, 0) to (100, 10).
QPainterPath RoundedOutline(const QRectF& rect, PanelCorners corners)
{
    const qreal d = 2 * kPanelCornerRadius;
    QPainterPath path;
    path.moveTo(rect.left() + (corners.testFlag(PanelCorner::TopLeft) ? kPanelCornerRadius : 0), rect.top());
    if (corners.testFlag(PanelCorner::TopRight))
        path.arcTo(rect.right() - d, rect.top(), d, d, 90, -90);
    else
        path.lineTo(rect.topRight());
    if (corners.testFlag(PanelCorner::BottomRight))
        path.arcTo(rect.right() - d, rect.bottom() - d, d, d, 0, -90);
    else
        path.lineTo(rect.bottomRight());
    if (corners.testFlag(PanelCorner::BottomLeft))
        path.arcTo(rect.left(), rect.bottom() - d, d, d, 270, -90);
    else
        path.lineTo(rect.bottomLeft());
    if (corners.testFlag(PanelCorner::TopLeft))
        path.arcTo(rect.left(), rect.top(), d, d, 180, -90);
    else
        path.lineTo(rect.topLeft());
    path.closeSubpath();
    return path;
}

// Keeps the panel's mask in step with its size. One per panel, found again by its name.
class CornerMask final : public QObject {
public:
    // The panel is the parent and so owns the mask object.
    explicit CornerMask(QWidget* panel) : QObject(panel), m_panel(panel)
    {
        setObjectName(QStringLiteral("PanelCorners"));
        panel->installEventFilter(this);
    }

    void Set(PanelCorners corners)
    {
        m_corners = corners;
        Apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_panel && event->type() == QEvent::Resize)
            Apply();
        // The event is only observed; the panel still handles its own resize.
        return false;
    }

private:
    void Apply()
    {
        const QRectF rect(m_panel->rect());
        const QPolygon outline = RoundedOutline(rect, m_corners).toFillPolygon().toPolygon();
        m_panel->setMask(QRegion(outline));
    }

    QWidget* m_panel;
    PanelCorners m_corners;
};

} // namespace

void DrawPanelCorners(QWidget* panel, const QColor& backColor, bool filled, PanelCorners corners, bool visible)
{
    // CornerMask has no Q_OBJECT macro, so it is looked up as a plain QObject by name and then
    // cast.
    auto* mask = dynamic_cast<CornerMask*>(
        panel->findChild<QObject*>(QStringLiteral("PanelCorners"), Qt::FindDirectChildrenOnly));
    if (!visible) {
        // Deleting the object also ends its event filter, so a later resize can't bring the mask
        // back. Palette and background fill stay as they are.
        delete mask;
        panel->clearMask();
        return;
    }
    if (filled) {
        QPalette colors = panel->palette();
        colors.setColor(QPalette::Window, backColor);
        panel->setPalette(colors);
        panel->setAutoFillBackground(true);
    }
    if (!mask)
        mask = new CornerMask(panel);
    mask->Set(corners);
}

} // namespace qor
