/*
 * Holds pen and marker strokes and gives them editing, hit testing, drawing and a Base64 text
 * form. Stroke ids come from a counter that is saved with the strokes, so ids kept elsewhere still
 * match after a round trip. Clipping works segment by segment and may split one stroke into
 * several. The view transform at the end uses the same ink units as the strokes and is meant to be
 * combined with a conversion to pixels before drawing.
 */
#include "Ink.h"

#include <QDataStream>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <utility>

namespace qor {

namespace {

constexpr quint32 kInkMagic = 0x514B4E49; // "INKQ"
// FromBase64 refuses any other version, so a change to the layout written by ToBase64 needs a new
// number here.
constexpr quint16 kInkVersion = 1;
// Upper bounds that FromBase64 puts on the counts it reads.
constexpr qint32 kMaxStrokes = 100000;
constexpr qint32 kMaxPointsPerStroke = 1000000;

// Builds an open path, used alike for drawing and hit testing so that both follow the same line.
// No points give an empty path.
QPainterPath PathOf(const QPolygonF& points)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    if (points.size() == 1)
        path.lineTo(points.first());
    return path;
}

// The segment from a to b inside the rectangle (Liang-Barsky); false when none of it is.
bool ClipSegment(const QRectF& rect, QPointF& a, QPointF& b)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double from = 0.0;
    double to = 1.0;
    // One entry per edge: left, right, top, bottom. A negative p means the segment runs inwards
    // across that edge, a positive one outwards; q is the distance of a from the edge, negative
    // when a lies outside it.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(), rect.bottom() - a.y()};
    for (int edge = 0; edge < 4; ++edge) {
        // Parallel to this edge: the segment is either wholly on the outer side or not limited by
        // the edge at all, and dividing by p must be avoided.
        if (p[edge] == 0.0) {
            if (q[edge] < 0.0)
                return false;
            continue;
        }
        // For x from -5 to 15 in a rectangle from 0 to 10, the left edge gives -5 / -20 = 0.25 and
        // the right edge 15 / 20 = 0.75, so the part from x = 0 to x = 10 remains.
        const double t = q[edge] / p[edge];
        if (p[edge] < 0.0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
        if (from > to)
            return false;
    }
    // b is computed from the old a, so that is kept before a is overwritten.
    const QPointF start = a;
    a = start + QPointF(dx, dy) * from;
    b = start + QPointF(dx, dy) * to;
    return true;
}

// The runs of a polyline inside the rectangle.
QList<QPolygonF> ClipPolyline(const QPolygonF& points, const QRectF& rect)
{
    QList<QPolygonF> pieces;
    // A single point has no segment for the loop below, so it is kept or dropped as a whole. A
    // stroke without points yields no piece.
    if (points.size() == 1) {
        if (rect.contains(points.first()))
            pieces.append(points);
        return pieces;
    }
    QPolygonF current;
    for (qsizetype i = 1; i < points.size(); ++i) {
        QPointF a = points.at(i - 1);
        QPointF b = points.at(i);
        if (!ClipSegment(rect, a, b)) {
            if (!current.isEmpty())
                pieces.append(std::exchange(current, {}));
            continue;
        }
        // Consecutive segments share a point, so a start that differs from the last point means
        // the line came in anew and a new piece begins.
        if (current.isEmpty() || current.last() != a) {
            if (!current.isEmpty())
                pieces.append(std::exchange(current, {}));
            current.append(a);
        }
        current.append(b);
        // The end was cut off, so the line leaves the rectangle here and the piece is complete.
        if (b != points.at(i)) {
            pieces.append(std::exchange(current, {}));
        }
    }
    if (!current.isEmpty())
        pieces.append(current);
    return pieces;
}

// Expects an angle already reduced to 0, 90, 180 or 270; 360 would count as sideways.
bool OrientedUpright(int rotation)
{
    return rotation == 0 || rotation == 180;
}

} // namespace

QRectF TInkStroke::BoundingBox() const
{
    return points.boundingRect();
}

// Overwrites whatever id the caller set. The counter does not go back on deletion or Clear, so an
// id still listed in a layer does not come to mean a later stroke.
qint32 TInk::AddStroke(TInkStroke stroke)
{
    stroke.id = ++m_lastId;
    m_strokes.append(std::move(stroke));
    return m_lastId;
}

bool TInk::DeleteStroke(qint32 id)
{
    return m_strokes.removeIf([id](const TInkStroke& stroke) { return stroke.id == id; }) > 0;
}

void TInk::Clear()
{
    while (!m_strokes.isEmpty())
        m_strokes.removeLast();
}

// The pointer leads into the stroke list and must not be kept across a change to the ink; nullptr
// for an unknown id.
const TInkStroke* TInk::Find(qint32 id) const
{
    for (const TInkStroke& stroke : m_strokes)
        if (stroke.id == id)
            return &stroke;
    return nullptr;
}

// An unknown id moves nothing.
void TInk::Move(qint32 id, double dx, double dy)
{
    for (TInkStroke& stroke : m_strokes)
        if (stroke.id == id)
            stroke.points.translate(dx, dy);
}

QList<QPair<qint32, qint32>> TInk::ClipTo(const QRectF& rect)
{
    QList<QPair<qint32, qint32>> parts;
    QList<TInkStroke> clipped;
    for (const TInkStroke& stroke : m_strokes) {
        QList<QPolygonF> pieces = ClipPolyline(stroke.points, rect);
        for (qsizetype piece = 0; piece < pieces.size(); ++piece) {
            TInkStroke cut = stroke;
            cut.points = pieces.at(piece);
            // With a last id of 5, a stroke 2 cut into three pieces becomes 2, 6 and 7, and the
            // answer gets (2, 6) and (2, 7). The pieces stay next to each other, which keeps the
            // drawing order.
            if (piece > 0) {
                cut.id = ++m_lastId;
                parts.append({stroke.id, cut.id});
            }
            clipped.append(std::move(cut));
        }
    }
    m_strokes = std::move(clipped);
    return parts;
}

qint32 TInk::StrokeAt(const QPointF& point, double tolerance) const
{
    // Later strokes are drawn on top, so the search runs backwards.
    for (auto stroke = m_strokes.crbegin(); stroke != m_strokes.crend(); ++stroke) {
        QPainterPathStroker stroker;
        // The width covers both sides of the line, hence twice the tolerance: 79.2 units of
        // tolerance make an outline 158.4 wide around a stroke of width 53. A stroke wider than
        // that is hit anywhere on its visible ink.
        stroker.setWidth(std::max(stroke->width, 2 * tolerance));
        stroker.setCapStyle(Qt::RoundCap);
        if (stroker.createStroke(PathOf(stroke->points)).contains(point))
            return stroke->id;
    }
    return 0;
}

void TInk::Draw(QPainter& painter, const QTransform& inkToDevice) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Combined with the painter's own transform rather than replacing it. Pen widths are in ink
    // units too, so they scale with the view.
    painter.setTransform(inkToDevice, true);
    for (const TInkStroke& stroke : m_strokes) {
        // Multiply darkens what lies below instead of hiding it, so text under a marker stays
        // readable.
        painter.setCompositionMode(stroke.marker ? QPainter::CompositionMode_Multiply : QPainter::CompositionMode_SourceOver);
        painter.setPen(QPen(stroke.color, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(PathOf(stroke.points));
    }
    painter.restore();
}

QString TInk::ToBase64() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixes the encoding whatever Qt version runs; FromBase64 must set the same one and read the
    // fields in the same order.
    out.setVersion(QDataStream::Qt_6_0);
    out << kInkMagic << kInkVersion << m_lastId << qint32(m_strokes.size());
    for (const TInkStroke& stroke : m_strokes) {
        out << stroke.id << stroke.color.rgba() << stroke.width << stroke.marker << qint32(stroke.points.size());
        for (const QPointF& point : stroke.points)
            out << point.x() << point.y();
    }
    return QString::fromLatin1(bytes.toBase64());
}

// Everything is read into locals and taken over only at the end, so each early return leaves the
// ink as it was. Empty or broken Base64 decodes to no bytes and fails at the header.
bool TInk::FromBase64(const QString& text)
{
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint16 version = 0;
    qint32 lastId = 0;
    qint32 count = 0;
    in >> magic >> version >> lastId >> count;
    if (in.status() != QDataStream::Ok || magic != kInkMagic || version != kInkVersion || count < 0 || count > kMaxStrokes ||
        lastId < 0)
        return false;
    QList<TInkStroke> strokes;
    for (qint32 i = 0; i < count; ++i) {
        TInkStroke stroke;
        QRgb rgba = 0;
        qint32 points = 0;
        in >> stroke.id >> rgba >> stroke.width >> stroke.marker >> points;
        // Counts are checked against what the text can hold before anything is allocated for them.
        if (in.status() != QDataStream::Ok || points < 0 || points > kMaxPointsPerStroke || qint64(points) * 16 > bytes.size() ||
            stroke.id <= 0 || stroke.id > lastId)
            return false;
        for (qint32 p = 0; p < points; ++p) {
            double x = 0;
            double y = 0;
            in >> x >> y;
            stroke.points.append({x, y});
        }
        if (in.status() != QDataStream::Ok)
            return false;
        stroke.color = QColor::fromRgba(rgba);
        strokes.append(std::move(stroke));
    }
    m_strokes = std::move(strokes);
    m_lastId = lastId;
    return true;
}

QTransform InkViewTransform(double scale, int rotation, bool flipped, int flipRotation, double width, double height)
{
    // With QTransform the left factor applies first, so the steps below run in the order they are
    // multiplied.
    QTransform transform = QTransform::fromScale(scale, scale);
    if (rotation != 0) {
        // A turn by 90 maps (x, y) to (-y, x), which puts the image left of the origin; adding the
        // width brings it back. 180 needs both shifts, 270 only the height.
        transform *= QTransform().rotate(rotation);
        if (rotation == 90)
            transform *= QTransform::fromTranslate(width, 0);
        else if (rotation == 180)
            transform *= QTransform::fromTranslate(width, height);
        else if (rotation == 270)
            transform *= QTransform::fromTranslate(0, height);
    }
    if (flipped) {
        // Moving the middle to the origin, mirroring and moving back maps x to width - x here, and
        // y to height - y in the other branch.
        if (OrientedUpright(flipRotation) != OrientedUpright(rotation))
            transform *= QTransform::fromTranslate(-width / 2, 0) * QTransform::fromScale(-1, 1) *
                         QTransform::fromTranslate(width / 2, 0);
        else
            transform *= QTransform::fromTranslate(0, -height / 2) * QTransform::fromScale(1, -1) *
                         QTransform::fromTranslate(0, height / 2);
    }
    return transform;
}

} // namespace qor
