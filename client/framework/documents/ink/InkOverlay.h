#pragma once

#include "Ink.h"

#include <QWidget>

#include <functional>

namespace qor {

// The surface over the image control that shows the ink and, while enabled, collects it: in ink
// mode a drag draws a stroke with the drawing attributes, in delete mode it erases the strokes it
// touches. Follows its parent's size. Disabled, it lets the mouse through to the image.
class TInkOverlay : public QWidget {
    Q_OBJECT

public:
    enum class TEditingMode { Ink, Delete, Select };

    // Given the id of a stroke just added to the ink; the handler may delete it again.
    using TStrokeAdded = std::function<void(qint32 id)>;
    using TButtonPressed = std::function<void(Qt::MouseButton button)>;

    explicit TInkOverlay(QWidget* parent);

    TInk& Ink() { return m_ink; }
    const TInk& Ink() const { return m_ink; }
    void SetCollecting(bool value);
    bool Collecting() const { return m_collecting; }
    void SetEditingMode(TEditingMode mode) { m_mode = mode; }
    TEditingMode EditingMode() const { return m_mode; }
    // Colour, width in ink units and marker of the next stroke.
    void SetDrawingAttributes(const QColor& color, double width, bool marker);
    // From ink units to the view's ink units.
    void SetViewTransform(const QTransform& transform);
    const QTransform& ViewTransform() const { return m_view; }
    // Ink units to pixels of this surface and back.
    QTransform InkToPixels() const;
    QPointF PixelToInk(const QPointF& pixel) const;

    void SetOnStrokeAdded(TStrokeAdded handler) { m_onStrokeAdded = std::move(handler); }
    void SetOnButtonPressed(TButtonPressed handler) { m_onButtonPressed = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void EraseAt(const QPointF& pixel);

    TInk m_ink;
    QTransform m_view;
    TEditingMode m_mode = TEditingMode::Ink;
    QColor m_color = Qt::black;
    double m_width = kInkUnitsPerPenWidth;
    bool m_marker = false;
    bool m_collecting = false;
    bool m_drawing = false;
    TInkStroke m_current;
    TStrokeAdded m_onStrokeAdded;
    TButtonPressed m_onButtonPressed;
};

} // namespace qor
