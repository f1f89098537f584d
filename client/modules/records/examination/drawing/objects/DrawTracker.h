#pragma once

#include "DrawGraphic.h"

namespace qor {

// The selection frame around the current object: a dotted box with the object's outline and,
// for polylines, boxes and ellipses, eight resize handles, for segments two end handles, for
// texts a baseline handle; with Ctrl a handle turns the outline about the box's centre. It works
// on a copy of the object's outline and hands each step's outline to the object's ApplyPath.
class TDrawTracker {
public:
    static constexpr int kNoHit = 255;
    static constexpr int kInside = 9;
    static constexpr int kCentre = 8;
    enum class DragMode { None, Move, Resize, Rotate };

    explicit TDrawTracker(bool readOnly = false) : m_readOnly(readOnly) {}

    // Tracks the object from the pointer at point; with ctrl a handle rotates.
    void Attach(TDrawGraphic& object, const QPointF& point, bool ctrl = false);
    void Hide();
    bool Visible() const { return m_visible; }
    TDrawGraphic* Target() const { return m_target; }
    const QPainterPath& Outline() const { return m_outline; }
    bool Changed() const { return m_changed; }
    int Hit() const { return m_hit; }
    DragMode Mode() const { return m_mode; }

    // 0 to 7 a handle, 9 inside the box, 255 outside; chooses the drag mode.
    int TestHit(const QPointF& point);
    // The centre of handle n (0 to 8) of the bounds, clockwise from the top left.
    static QPointF HandlePoint(const QRectF& bounds, int handle);
    // A drag step to point by the drag mode.
    void DragTo(const QPointF& point);
    // Arrow keys (37 to 40) move the outline three pixels, taken back when the box would leave
    // the picture; with Ctrl they widen or narrow (left, right) or heighten or lower (up, down)
    // objects other than texts and pictures.
    void Nudge(int key, bool ctrl = false, const QRectF& picture = {});
    // The box the tracker covers, handles included.
    QRectF Bounds() const;
    void Paint(QPainter& painter) const;

private:
    bool HasHandles() const;
    // The baseline handle and line, the frame while typing and the grabbed text's ghost.
    void PaintTextMarks(QPainter& painter, const TDrawText& text) const;
    // The tracked line with the end nearer the grabbed point at point; the other end stays.
    QPainterPath ReshapedLine(const QPointF& point) const;
    // The outline turned about its box's centre as far as the pointer turned from the grab point.
    QPainterPath RotatedOutline(const QPointF& point) const;

    bool m_readOnly;
    bool m_visible = false;
    bool m_changed = false;
    TDrawGraphic* m_target = nullptr;
    QPainterPath m_outline;
    QPainterPath m_attachOutline;
    QPointF m_dragReference;
    QPointF m_startPoint;
    bool m_textTyping = false;
    QPointF m_anchor;
    int m_hit = kNoHit;
    DragMode m_mode = DragMode::None;
};

} // namespace qor
