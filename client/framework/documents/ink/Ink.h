#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

class QPainter;

namespace qor {

// Ink units per screen pixel.
inline constexpr double kInkUnitsPerPixel = 26.4;
// Ink units per unit of the pen width setting.
inline constexpr double kInkUnitsPerPenWidth = 53.0;

// One stroke in ink units: a pen covers what it crosses, a marker tints it.
struct TInkStroke {
    qint32 id = 0;
    QPolygonF points;
    QColor color = Qt::black;
    double width = kInkUnitsPerPenWidth;
    bool marker = false;

    QRectF BoundingBox() const;
};

// The strokes over one image, each with an id that stays while the stroke lives; new strokes get
// the next number after the highest one. Its text form is Base64 of a versioned serialisation.
class TInk {
public:
    // The new stroke's id.
    qint32 AddStroke(TInkStroke stroke);
    bool DeleteStroke(qint32 id);
    // Every stroke, last first.
    void Clear();
    const QList<TInkStroke>& Strokes() const { return m_strokes; }
    int Count() const { return int(m_strokes.size()); }
    const TInkStroke* Find(qint32 id) const;
    void Move(qint32 id, double dx, double dy);
    // Cuts every stroke to the rectangle: strokes wholly outside are removed; a stroke that leaves
    // and comes back keeps its first part inside under its id, and each further part becomes a
    // stroke of its own. Answers those new strokes as (id of the cut stroke, id of the part).
    QList<QPair<qint32, qint32>> ClipTo(const QRectF& rect);
    // The id of the last drawn stroke that passes within tolerance of the point; 0 for none.
    qint32 StrokeAt(const QPointF& point, double tolerance) const;

    // Draws the strokes through the transform from ink units to the painter's coordinates.
    void Draw(QPainter& painter, const QTransform& inkToDevice) const;

    QString ToBase64() const;
    // False for text that is no ink of ours; the ink is then unchanged.
    bool FromBase64(const QString& text);

private:
    QList<TInkStroke> m_strokes;
    qint32 m_lastId = 0;
};

// The transform from ink units to the ink units of the view (before the conversion to pixels):
// the scale, then the rotation about the origin with the translation that brings the image back
// into the window (W, H: the window's size in ink units), then the flip: across the vertical
// middle when it was made at another orientation class (0/180 against 90/270) than the current
// one, else across the horizontal middle.
QTransform InkViewTransform(double scale, int rotation, bool flipped, int flipRotation, double width, double height);

} // namespace qor
