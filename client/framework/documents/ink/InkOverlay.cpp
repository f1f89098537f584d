/*
 * Paints the ink over its parent widget and turns mouse input into strokes or erasures. A press
 * starts a stroke, moves extend it and the release hands it to the ink and then to the handler.
 * Mouse positions pass through the inverse of the painting transform, so stored strokes do not
 * depend on the current view.
 */
#include "InkOverlay.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// How near an eraser must come to a stroke, in pixels.
constexpr double kEraserPixels = 3.0;

} // namespace

TInkOverlay::TInkOverlay(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("InkOverlay"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    SetCollecting(false);
    if (parent) {
        resize(parent->size());
        // The parent's resize events are watched because a child widget does not follow its
        // parent's size by itself.
        parent->installEventFilter(this);
    }
}

void TInkOverlay::SetCollecting(bool value)
{
    m_collecting = value;
    // Drops a stroke in progress, so a later release cannot add it.
    m_drawing = false;
    setAttribute(Qt::WA_TransparentForMouseEvents, !value);
}

void TInkOverlay::SetDrawingAttributes(const QColor& color, double width, bool marker)
{
    m_color = color;
    m_width = width;
    m_marker = marker;
}

void TInkOverlay::SetViewTransform(const QTransform& transform)
{
    m_view = transform;
    update();
}

QTransform TInkOverlay::InkToPixels() const
{
    // View first, then units to pixels: under an identity view the ink point (264, 52.8) lands on
    // pixel (10, 2).
    return m_view * QTransform::fromScale(1.0 / kInkUnitsPerPixel, 1.0 / kInkUnitsPerPixel);
}

QPointF TInkOverlay::PixelToInk(const QPointF& pixel) const
{
    return InkToPixels().inverted().map(pixel);
}

bool TInkOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        resize(parentWidget()->size());
    // The event is only observed; the parent still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void TInkOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_ink.Draw(painter, InkToPixels());
    if (m_drawing && m_current.points.size() > 0) {
        // The unfinished stroke is drawn through a temporary ink, so it looks as it will when
        // added but uses up no id of m_ink.
        TInk pending;
        pending.AddStroke(m_current);
        pending.Draw(painter, InkToPixels());
    }
}

void TInkOverlay::mousePressEvent(QMouseEvent* event)
{
    // Called before the mode is looked at, so the handler can decide the fate of a stroke before
    // it begins.
    if (m_onButtonPressed)
        m_onButtonPressed(event->button());
    if (m_mode == TEditingMode::Delete) {
        EraseAt(event->position());
        return;
    }
    if (m_mode != TEditingMode::Ink)
        return;
    m_drawing = true;
    // The id 0 is a placeholder that AddStroke replaces.
    m_current = TInkStroke{0, {PixelToInk(event->position())}, m_color, m_width, m_marker};
}

void TInkOverlay::mouseMoveEvent(QMouseEvent* event)
{
    if (m_mode == TEditingMode::Delete && event->buttons() != Qt::NoButton) {
        EraseAt(event->position());
        return;
    }
    if (!m_drawing)
        return;
    m_current.points.append(PixelToInk(event->position()));
    update();
}

void TInkOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_drawing)
        return;
    m_drawing = false;
    // A click without movement thus still gives two points, press and release.
    m_current.points.append(PixelToInk(event->position()));
    const qint32 id = m_ink.AddStroke(m_current);
    // The stroke is already in the ink here, so the handler can look it up or delete it by id.
    if (m_onStrokeAdded)
        m_onStrokeAdded(id);
    update();
}

void TInkOverlay::EraseAt(const QPointF& pixel)
{
    // The determinant is the square of the scale, negative when flipped, hence abs and root. At
    // scale 2 the tolerance is 3 * 26.4 / 2 = 39.6 ink units, still 3 pixels on screen. The lower
    // bound keeps the division from meeting 0.
    const double scale = std::max(0.01, std::sqrt(std::abs(m_view.determinant())));
    const double tolerance = kEraserPixels * kInkUnitsPerPixel / scale;
    if (const qint32 id = m_ink.StrokeAt(PixelToInk(pixel), tolerance); id != 0) {
        m_ink.DeleteStroke(id);
        update();
    }
}

} // namespace qor
