/*
 * Follows the pointer and the arrow keys with a copy of an object's outline and paints the frame,
 * handles and text marks around it. Attach stores the object, two copies of the outline and the
 * grab point, then TestHit picks the handle, the fixed anchor and the drag mode that DragTo acts
 * on. DragTo computes from the outline as it was attached, not from the last step, so rounding
 * does not add up. The result is offered through Outline; ApplyPath is not called here.
 */
#include "DrawTracker.h"

#include <QLineF>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace qor {

namespace {

constexpr qreal kHandleSize = 6;
constexpr qreal kHitMargin = 3;
constexpr qreal kNudgeStep = 3;

QRectF HandleSquare(const QPointF& centre)
{
    return QRectF(centre.x() - kHandleSize / 2, centre.y() - kHandleSize / 2, kHandleSize, kHandleSize);
}

// The outline the pointer grabs: of two electrodes the one under the point.
QPainterPath GrabbedOutline(TDrawGraphic& object, const QPointF& point)
{
    // HitTest has to run before HitPart is read, since it sets the part: 1 or 2 for an electrode,
    // 0 for a miss.
    auto* tens = dynamic_cast<TDrawTens*>(&object);
    if (tens && tens->HitTest(point) && tens->HitPart() == 2)
        return tens->SecondPath();
    return object.Path();
}

QPen FramePen()
{
    QPen frame(Qt::black, 1, Qt::DotLine, Qt::RoundCap);
    frame.setCosmetic(true);
    return frame;
}

void SetHandleStyle(QPainter& painter)
{
    QPen handlePen(Qt::black, 1);
    handlePen.setCosmetic(true);
    painter.setPen(handlePen);
    painter.setBrush(Qt::white);
}

} // namespace

QPointF TDrawTracker::HandlePoint(const QRectF& b, int handle)
{
    // Clockwise order puts opposite handles four apart, which TestHit uses to find the anchor; the
    // centre comes last as index 8. A handle outside 0 to 8 is clamped, so the no-hit value 255
    // gives the centre.
    const QPointF points[] = {b.topLeft(),     {b.center().x(), b.top()},    b.topRight(),   {b.right(), b.center().y()},
                              b.bottomRight(), {b.center().x(), b.bottom()}, b.bottomLeft(), {b.left(), b.center().y()},
                              b.center()};
    return points[std::clamp(handle, 0, kCentre)];
}

void TDrawTracker::Attach(TDrawGraphic& object, const QPointF& point, bool ctrl)
{
    m_target = &object;
    m_outline = GrabbedOutline(object, point);
    m_attachOutline = m_outline;
    m_changed = false;
    m_visible = true;
    // Needs the target and the outline set above, and sets the hit and the mode anew; the switch
    // to Rotate below therefore has to follow it.
    TestHit(point);
    m_dragReference = point;
    m_startPoint = object.StartPoint();
    const auto* text = dynamic_cast<const TDrawText*>(&object);
    m_textTyping = text && text->Editing();
    if (ctrl && m_mode == DragMode::Resize)
        m_mode = DragMode::Rotate;
}

void TDrawTracker::Hide()
{
    m_visible = false;
    m_target = nullptr;
    m_mode = DragMode::None;
    m_hit = kNoHit;
}

bool TDrawTracker::HasHandles() const
{
    if (m_readOnly || !m_target || !m_target->Selected())
        return false;
    const ShapeKind kind = m_target->Shape();
    return kind == ShapeKind::Polyline || kind == ShapeKind::Rectangle || kind == ShapeKind::Ellipse ||
           kind == ShapeKind::Segment;
}

int TDrawTracker::TestHit(const QPointF& point)
{
    m_hit = kNoHit;
    const QRectF bounds = m_outline.boundingRect();
    if (m_target &&
        bounds.adjusted(-kHitMargin - kHandleSize, -kHitMargin - kHandleSize, kHitMargin + kHandleSize, kHitMargin + kHandleSize)
            .contains(point)) {
        // Handles go before the inside of the box, which they overlap; in a tiny box the first
        // match in clockwise order wins. With the box from (10, 10) to (50, 30) the point (51, 31)
        // hits handle 4, and the anchor becomes handle 0 at (10, 10).
        if (HasHandles())
            for (int handle = 0; handle <= kCentre && m_hit == kNoHit; ++handle)
                if (HandleSquare(HandlePoint(bounds, handle)).contains(point)) {
                    m_hit = handle == kCentre ? kInside : handle;
                    m_anchor = HandlePoint(bounds, handle == kCentre ? kCentre : (handle + 4) % 8);
                }
        if (m_hit == kNoHit &&
            (bounds.adjusted(-kHitMargin, -kHitMargin, kHitMargin, kHitMargin).contains(point) || m_target->HitTest(point)))
            m_hit = kInside;
    }
    // A read-only tracker still reports what was hit but gets no drag mode, so DragTo does
    // nothing.
    m_mode = m_readOnly || m_hit == kNoHit ? DragMode::None : m_hit == kInside ? DragMode::Move : DragMode::Resize;
    return m_hit;
}

void TDrawTracker::DragTo(const QPointF& point)
{
    if (!m_target || m_mode == DragMode::None)
        return;
    if (m_mode == DragMode::Move) {
        m_outline = m_attachOutline.translated(point - m_dragReference);
    } else if (m_mode == DragMode::Rotate) {
        m_outline = RotatedOutline(point);
    } else if (m_target->Shape() == ShapeKind::Segment && m_attachOutline.elementCount() >= 2) {
        m_outline = ReshapedLine(point);
    } else {
        const QRectF from = m_attachOutline.boundingRect();
        const QPointF grabbed = HandlePoint(from, m_hit);
        const bool sideX = m_hit == 1 || m_hit == 5;
        const bool sideY = m_hit == 3 || m_hit == 7;
        const qreal dx = grabbed.x() - m_anchor.x();
        const qreal dy = grabbed.y() - m_anchor.y();
        // A free shape takes sizes, not directions: past the anchor it is not mirrored. A box or
        // an ellipse is the one spanned by the anchor and the pointer.
        const bool sizesOnly = m_target->Shape() == ShapeKind::Polyline;
        // With the anchor at x 10 and the grabbed handle at 50, the pointer at 70 gives 60 / 40 =
        // 1.5; at -10 it gives -0.5, a mirrored box, or 0.5 for a free shape.
        const auto factor = [sizesOnly](qreal to, qreal from) { return sizesOnly ? std::abs(to) / std::abs(from) : to / from; };
        // A middle handle leaves the other direction alone, and a side without extent keeps factor
        // 1 instead of dividing by zero.
        const qreal sx = sideX || qFuzzyIsNull(dx) ? 1 : factor(point.x() - m_anchor.x(), dx);
        const qreal sy = sideY || qFuzzyIsNull(dy) ? 1 : factor(point.y() - m_anchor.y(), dy);
        QTransform scale;
        scale.translate(m_anchor.x(), m_anchor.y());
        scale.scale(sx, sy);
        scale.translate(-m_anchor.x(), -m_anchor.y());
        m_outline = scale.map(m_attachOutline);
    }
    m_changed = true;
}

QPainterPath TDrawTracker::RotatedOutline(const QPointF& point) const
{
    const QPointF centre = m_attachOutline.boundingRect().center();
    const QLineF grabbed(centre, m_dragReference);
    const QLineF now(centre, point);
    if (qFuzzyIsNull(grabbed.length()) || qFuzzyIsNull(now.length()))
        return m_attachOutline;
    // QLineF counts angles anticlockwise on the screen, QTransform turns clockwise.
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    // From right of the centre to straight below it angleTo gives 270; turning by -270 is the same
    // as 90 clockwise.
    turn.rotate(-grabbed.angleTo(now));
    turn.translate(-centre.x(), -centre.y());
    return turn.map(m_attachOutline);
}

QPainterPath TDrawTracker::ReshapedLine(const QPointF& point) const
{
    QPointF ends[] = {m_attachOutline.elementAt(0), m_attachOutline.elementAt(1)};
    // Measured from the grab point, not from the current pointer, so the same end moves through
    // the whole drag; at equal distance it is the start.
    const bool startNearer = QLineF(m_dragReference, ends[0]).length() <= QLineF(m_dragReference, ends[1]).length();
    ends[startNearer ? 0 : 1] = point;
    QPainterPath line(ends[0]);
    line.lineTo(ends[1]);
    return line;
}

void TDrawTracker::Nudge(int key, bool ctrl, const QRectF& picture)
{
    const QPointF steps[] = {{-kNudgeStep, 0}, {0, -kNudgeStep}, {kNudgeStep, 0}, {0, kNudgeStep}};
    if (key < 37 || key > 40 || !m_target || m_readOnly)
        return;
    const QPointF step = steps[key - 37];
    const QRectF bounds = m_outline.boundingRect();
    const ShapeKind kind = m_target->Shape();
    if (ctrl && kind != ShapeKind::TextBox && kind != ShapeKind::Picture && kind != ShapeKind::TwoPictures) {
        // From size 10 up a step adds or takes three pixels: 40 becomes 43 or 37. Below that the
        // factor is 1.3 for either direction, so a size of zero is not divided by.
        const auto factor = [](qreal size, qreal delta) { return size >= 10 ? (size + delta) / size : 1.3; };
        const qreal sx = step.x() != 0 ? factor(bounds.width(), step.x()) : 1;
        const qreal sy = step.y() != 0 ? factor(bounds.height(), step.y()) : 1;
        QTransform scale;
        scale.translate(bounds.left(), bounds.top());
        scale.scale(sx, sy);
        scale.translate(-bounds.left(), -bounds.top());
        m_outline = scale.map(m_outline);
    } else {
        const QRectF moved = bounds.translated(step);
        // Some six pixels have to stay on the picture: with a width of 200 a left edge at 194
        // passes and 195 is refused. An empty picture switches the check off.
        const bool leaves = !picture.isEmpty() &&
                            (qRound(moved.right()) <= 5 || qRound(moved.bottom()) <= 5 ||
                             qRound(moved.left()) + 6 > picture.width() || qRound(moved.top()) + 6 > picture.height());
        if (leaves)
            return;
        m_outline.translate(step);
    }
    // Later drags start from this outline; without it DragTo would jump back to the place before
    // the nudge.
    m_attachOutline = m_outline;
    m_changed = true;
}

QRectF TDrawTracker::Bounds() const
{
    const qreal margin = kHandleSize + kHitMargin + 1;
    QRectF covered = m_outline.boundingRect();
    // The ghost of a moved text is painted at the old start point, so that area has to be covered
    // too.
    if (m_target && m_target->Shape() == ShapeKind::TextBox)
        covered |= QRectF(m_startPoint, covered.size());
    return covered.adjusted(-margin, -margin, margin, margin);
}

void TDrawTracker::Paint(QPainter& painter) const
{
    if (!m_visible || !m_target)
        return;
    painter.save();
    painter.setPen(FramePen());
    painter.setBrush(Qt::NoBrush);
    const QRectF bounds = m_outline.boundingRect();
    const auto* text = dynamic_cast<const TDrawText*>(m_target);
    if (text) {
        if (!m_readOnly)
            PaintTextMarks(painter, *text);
    } else {
        painter.drawRect(bounds);
        painter.drawPath(m_outline);
    }
    if (HasHandles()) {
        SetHandleStyle(painter);
        if (m_target->Shape() == ShapeKind::Segment && m_outline.elementCount() >= 2) {
            painter.drawRect(HandleSquare(m_outline.elementAt(0)));
            painter.drawRect(HandleSquare(m_outline.elementAt(1)));
        } else {
            for (int handle = 0; handle < kCentre; ++handle)
                painter.drawRect(HandleSquare(HandlePoint(bounds, handle)));
        }
    }
    painter.restore();
}

void TDrawTracker::PaintTextMarks(QPainter& painter, const TDrawText& text) const
{
    const QRectF bounds = m_outline.boundingRect();
    if (m_textTyping)
        painter.drawRect(bounds);
    // The start point dates from Attach, so the half transparent text marks where the object was
    // before it moved.
    if (m_changed)
        text.PaintText(painter, m_startPoint, QColor(0, 0, 0, 128));
    SetHandleStyle(painter);
    painter.drawLine(bounds.bottomLeft(), bounds.bottomRight());
    painter.drawRect(HandleSquare(bounds.bottomLeft()));
}

} // namespace qor
