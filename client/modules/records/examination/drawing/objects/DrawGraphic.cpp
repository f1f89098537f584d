/*
 * Implements the objects that can be drawn on an examination picture: pens, areas, text, symbols
 * and the two kinds of treatment marks, with their painting, hit testing and storage as XML items.
 * A new object starts at one point and takes its values from the tool settings; a stored one reads
 * them from its item. Both then build a painter path from their points, and painting, hit testing
 * and moving work on that path. BuildItem writes the common fields and lets WriteElement add those
 * of the concrete class. The two factories at the end pick the class from the item type number.
 */
#include "DrawGraphic.h"

#include "DrawDisplayLine.h"
#include "DrawNeedle.h"
#include "DrawPictures.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>
#include <type_traits>

namespace qor {

namespace {

// Keeps the alpha byte of the stored colour, which the QColor constructor taking a QRgb would
// drop.
QColor ColorOf(TArgb argb)
{
    return QColor::fromRgba(argb);
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("TDrawGraphic", text);
}

// Normalised because a shape can be dragged up or to the left: from (50, 40) to (10, 20) gives a
// box at (10, 20) of 40 by 20 instead of one with negative sizes.
QRectF SpannedRect(const QPointF& a, const QPointF& b)
{
    return QRectF(a, b).normalized();
}

bool IsBox(GraphicType type)
{
    return type == GraphicType::PenRectangle || type == GraphicType::AreaRectangle;
}

bool IsEllipse(GraphicType type)
{
    return type == GraphicType::PenEllipse || type == GraphicType::AreaEllipse;
}

// The rectangle, ellipse and segment are fully described by two points. Any other type falls back
// to the polyline, which uses the whole point list.
ShapeKind PenShape(GraphicType type)
{
    switch (type) {
    case GraphicType::PenRectangle:
        return ShapeKind::Rectangle;
    case GraphicType::PenEllipse:
        return ShapeKind::Ellipse;
    case GraphicType::PenLine:
    case GraphicType::PenArrow:
        return ShapeKind::Segment;
    default:
        return ShapeKind::Polyline;
    }
}

ShapeKind AreaShape(GraphicType type)
{
    return type == GraphicType::AreaRectangle ? ShapeKind::Rectangle
           : type == GraphicType::AreaEllipse ? ShapeKind::Ellipse
                                              : ShapeKind::Polyline;
}

QPainterPath Polyline(const QList<QPointF>& points)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    // The first point has to be a move, since a line added to an empty path would start at the
    // origin.
    path.moveTo(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    return path;
}

// The hatch styles the items store, as Qt draws them.
Qt::BrushStyle HatchStyle(int pattern)
{
    switch (pattern) {
    case 27:
        return Qt::HorPattern;
    case 26:
        return Qt::VerPattern;
    case 7:
        return Qt::Dense7Pattern;
    case 9:
        return Qt::Dense6Pattern;
    case 15:
        return Qt::Dense2Pattern;
    case 18:
        return Qt::FDiagPattern;
    case 19:
        return Qt::BDiagPattern;
    case 36:
    case 51:
        return Qt::DiagCrossPattern;
    case 40:
    case 48:
        return Qt::CrossPattern;
    case 42:
        return Qt::Dense5Pattern;
    // A pattern number without its own case still gets a visible fill.
    default:
        return Qt::Dense4Pattern;
    }
}

// The dash pattern of a pen style above 0: dotted flat dashes a pen width long and apart; circles
// and squares a mark a pen width across every 1.2 pen widths. Round and square caps reach half a
// pen width beyond each dash, so their dash is a point that the cap makes the mark of.
QList<qreal> PenDashPattern(int penStyle)
{
    // Qt measures dash patterns in pen widths, so the same numbers suit any pen. With a pen 10
    // wide, the second pattern sets a mark every 12 units, which leaves a gap of 2 between
    // neighbouring marks.
    if (penStyle == 1)
        return {1.0, 1.0};
    constexpr qreal kPeriod = 1.2;
    constexpr qreal kPoint = 0.01;
    return {kPoint, kPeriod - kPoint};
}

} // namespace

QString DrawKindCaption(GraphicType type)
{
    switch (type) {
    case GraphicType::FreeArea:
    case GraphicType::AreaRectangle:
    case GraphicType::AreaEllipse:
        return Tr("Area");
    case GraphicType::Symbol:
        return Tr("Symbol");
    case GraphicType::Tens:
        return Tr("Tens");
    case GraphicType::Ultra:
        return Tr("Ultra");
    case GraphicType::Needle:
        return Tr("Needle");
    // Pens and text have no caption of their own and yield an empty string.
    default:
        return {};
    }
}

// --- TDrawGraphic ---------------------------------------------------------------------------

TDrawGraphic::TDrawGraphic(GraphicType type, ShapeKind shape, const QPointF& at, TDrawContext& context)
    : m_points({at, at}), m_context(context), m_itemType(type), m_shape(shape), m_color(context.settings->Color),
      m_startPoint(at), m_endPoint(at)
{
}

TDrawGraphic::TDrawGraphic(TXMLDrawItem& item, TDrawContext& context)
    : m_context(context), m_itemType(GraphicType(item.ItemType())), m_shape(ShapeKind::Polyline),
      m_drawVersion(item.DrawVersion()), m_finished(true), m_comment(item.Comment())
{
    // The type-specific element is left to the constructors of the derived classes, which also
    // correct the type and shape set provisionally here.
    TXMLGraphic graphic = item.Graphic();
    m_color = TextToArgb(graphic.Color());
    for (const QPoint& point : graphic.ReadPoints())
        m_points << QPointF(point);
    // Later code calls first() and last() without checking, so the list must hold at least one
    // point. An item without points is placed at the origin.
    if (m_points.isEmpty())
        m_points << QPointF();
    m_startPoint = m_points.first();
    m_endPoint = m_points.last();
}

TDrawGraphic::~TDrawGraphic() = default;

void TDrawGraphic::SetComment(const QString& comment)
{
    if (comment != m_comment)
        m_comment = comment;
}

// The path has no thickness, so the bounds grow by the whole pen width plus 2 to cover the stroke
// and its smoothed edge.
QRectF TDrawGraphic::PaintBounds() const
{
    const qreal margin = m_penWidth + 2;
    return m_path.boundingRect().adjusted(-margin, -margin, margin, margin);
}

void TDrawGraphic::SetType(GraphicType type, ShapeKind shape)
{
    m_itemType = type;
    m_shape = shape;
}

// Keeps the separate start and end points in step with the ends of the point list. Points between
// them are left as they are.
void TDrawGraphic::SetEnds(const QPointF& start, const QPointF& end)
{
    m_startPoint = start;
    m_endPoint = end;
    // With a single point, first() and last() are the same element and the end would overwrite the
    // start.
    if (m_points.size() < 2)
        m_points.resize(2);
    m_points.first() = start;
    m_points.last() = end;
}

// Derives the path from the current type, shape and points, so it must run after any change to
// them. Boxes and ellipses go by the item type, segments by the shape, and what remains is drawn
// through all the points.
void TDrawGraphic::RebuildShapePath(bool closedPolyline)
{
    QPainterPath path;
    const QRectF box = SpannedRect(m_points.first(), m_points.last());
    if (IsBox(m_itemType))
        path.addRect(box);
    else if (IsEllipse(m_itemType))
        path.addEllipse(box);
    else if (m_shape == ShapeKind::Segment) {
        path.moveTo(m_startPoint);
        path.lineTo(m_endPoint);
    } else {
        path = Polyline(m_points);
        if (closedPolyline)
            path.closeSubpath();
    }
    m_path = path;
}

// Selecting and deselecting through this method both copy the object's values to the tool
// settings, so that the next new object starts with them. A read-only object leaves the settings
// alone.
void TDrawGraphic::Select(bool value)
{
    m_selected = value;
    if (!m_readOnly)
        StoreSettings();
}

// Clears the selection without touching the tool settings, unlike Select(false), and tells whether
// the object had been selected.
bool TDrawGraphic::Deselect()
{
    const bool was = m_selected;
    m_selected = false;
    return was;
}

bool TDrawGraphic::HitTest(const QPointF& point)
{
    if (HitsInside())
        return m_path.contains(point);
    // A path alone only answers whether a point lies in its interior. Stroking it first turns the
    // outline into an area as wide as the pen, at least 1, that can be tested the same way.
    QPainterPathStroker stroker;
    stroker.setWidth(std::max(1, m_penWidth));
    return stroker.createStroke(m_path).contains(point);
}

void TDrawGraphic::AddPoint(const QPointF& point)
{
    // The previous point must be read before the last one is overwritten. The last entry of the
    // list is the moving end, so a two-point shape keeps two points however often this is called.
    m_prevPoint = m_points.last();
    m_points.last() = point;
    m_endPoint = point;
}

// Anchors the picture at the start point and derives the end point from its size, so a picture
// whose size has changed keeps its upper left corner.
void TDrawGraphic::PlacePicture(const QSize& size, bool round)
{
    // The box runs from the first pixel to the last: a picture 32 wide placed at x = 100 ends at
    // 131.
    const QRectF box(m_startPoint, QSizeF(size.width() - 1, size.height() - 1));
    SetEnds(box.topLeft(), box.bottomRight());
    QPainterPath path;
    if (round)
        path.addEllipse(box);
    else
        path.addRect(box);
    m_path = path;
}

// Takes over a path that was moved or resized from outside and brings the points back in line with
// it.
void TDrawGraphic::ApplyPath(const QPainterPath& path)
{
    const QRectF bounds = path.boundingRect();
    if (bounds.width() < 1)
        return;
    m_path = path;
    // A segment reads its ends from the path elements, because a bounding box no longer tells
    // which corner was the start, and an arrow needs that for its head.
    if (m_shape == ShapeKind::Segment && path.elementCount() >= 2)
        SetEnds(path.elementAt(0), path.elementAt(1));
    else
        SetEnds(bounds.topLeft(), bounds.bottomRight());
    // A polyline needs each of its points back, so the list is refilled from the path. This comes
    // after SetEnds, which would otherwise overwrite the first and last points with corners of the
    // bounding box.
    if (m_shape == ShapeKind::Polyline) {
        m_points.clear();
        for (int i = 0; i < path.elementCount(); ++i)
            m_points << QPointF(path.elementAt(i));
    }
}

// Freehand types store every path element, the others just their start and end points. The first
// branch rounds and the second cuts off the fraction, so 10.7 is stored as 11 or as 10.
QString TDrawGraphic::GetEncodedPoints() const
{
    QList<QPoint> points;
    if (m_itemType == GraphicType::FreePen || m_itemType == GraphicType::FreeArea) {
        for (int i = 0; i < m_path.elementCount(); ++i)
            points << QPointF(m_path.elementAt(i)).toPoint();
        // A closed outline ends on its first point again; the stored points do not repeat it.
        if (points.size() > 2 && points.last() == points.first())
            points.removeLast();
    } else {
        for (const QPointF& point : {m_startPoint, m_endPoint})
            points << QPoint(int(point.x()), int(point.y()));
    }
    return EncodePointsB64(points);
}

// Writes into a new document, so a field reaches the XML only if it is set here or in
// WriteElement. The XML text and the display line are refreshed together and describe the same
// state.
void TDrawGraphic::BuildItem()
{
    IXMLDrawItem document = NewDrawItemDocument();
    TXMLDrawItem& item = document.Root();
    // A loaded item keeps its draw version unless the object's content demands a higher one.
    item.SetDrawVersion(std::max(m_drawVersion, MinimumDrawVersion()));
    item.SetItemType(int(m_itemType));
    TXMLGraphic graphic = item.Graphic();
    graphic.SetColor(ArgbToText(m_color));
    graphic.SetPoints(QString());
    graphic.SetPointsB64(GetEncodedPoints());
    WriteElement(graphic);
    m_itemXml = document.ToString();
    m_displayText = BuildDisplayText();
}

void TDrawGraphic::StoreSettings()
{
    Tools().Color = m_color;
    // The top byte of the colour is the alpha: 0x80FF0000 gives 128.
    Tools().Alpha = int(m_color >> 24);
}

// --- TDrawOutlineGraphic -------------------------------------------------------------------

void TDrawOutlineGraphic::AddPoint(const QPointF& point)
{
    TDrawGraphic::AddPoint(point);
    // Shapes with two points have just had their end moved by the base method, so their path is
    // rebuilt from scratch, which lets the shape follow the pointer.
    if (ItemType() != GraphicType::FreePen && ItemType() != GraphicType::FreeArea) {
        RebuildShapePath(false);
        return;
    }
    // For freehand types the point is added a second time, as the new moving end. Starting from
    // [a, a], adding b gives [a, b, b], and adding c then gives [a, b, c, c]. The next call
    // overwrites that last copy instead of a real point.
    m_points.append(point);
    QPainterPath path = Path();
    // Without a starting element the line would run from the origin, so an emptied path resumes at
    // the previous point.
    if (path.elementCount() == 0)
        path.moveTo(m_prevPoint);
    path.lineTo(point);
    SetPath(path);
}

// --- TDrawPen -------------------------------------------------------------------------------

TDrawPen::TDrawPen(GraphicType type, const QPointF& at, TDrawContext& context)
    : TDrawOutlineGraphic(type, PenShape(type), at, context), m_penStyle(context.settings->PenStyle)
{
    SetDrawVersion(4);
    SetPenWidth(context.settings->PenWidth);
    RebuildShapePath(false);
}

TDrawPen::TDrawPen(TXMLDrawItem& item, TDrawContext& context) : TDrawOutlineGraphic(item, context)
{
    TXMLPenType pen = item.Graphic().Pen();
    // The draw type in the pen element decides, not the item type read by the base class. Clamping
    // to 0 to 4 keeps it within the pen types, and the path is rebuilt afterwards because it
    // depends on type, shape and points.
    const GraphicType type = GraphicType(std::clamp(pen.DrawType(), 0, 4));
    SetType(type, PenShape(type));
    SetPenWidth(pen.Width());
    m_penStyle = pen.Style();
    RebuildShapePath(false);
}

// Widths from 8 upwards have no inset. Paint uses just the presence of a value, to choose between
// the two scales of the arrow head.
std::optional<int> TDrawPen::CustomArrowInset(int penWidth)
{
    if (penWidth >= 8)
        return std::nullopt;
    return penWidth == 4 ? 10 : 12;
}

void TDrawPen::Paint(QPainter& painter) const
{
    QPen pen(ColorOf(Color()), PenWidth());
    // A mitred join keeps the corners of a rectangle sharp, while the other shapes get rounded
    // bends.
    pen.setJoinStyle(ItemType() == GraphicType::PenRectangle ? Qt::MiterJoin : Qt::RoundJoin);
    const bool round = ItemType() == GraphicType::FreePen || ItemType() == GraphicType::PenEllipse;
    pen.setCapStyle(round ? Qt::RoundCap : Qt::FlatCap);
    if (m_penStyle > 0) {
        // Replaces the cap chosen above, because in a dashed line the cap gives the marks their
        // form: flat for style 1, round for 2 and square for higher ones.
        pen.setCapStyle(m_penStyle == 1 ? Qt::FlatCap : m_penStyle == 2 ? Qt::RoundCap : Qt::SquareCap);
        pen.setDashPattern(PenDashPattern(m_penStyle));
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(Path());
    // An arrow whose two ends coincide has no direction to turn the head to, so it gets none.
    if (ItemType() == GraphicType::PenArrow && StartPoint() != EndPoint()) {
        // The head: the polygon (-3, -6), (0, 0), (3, -6) in pen widths at the end point.
        const qreal scale = CustomArrowInset(PenWidth()) ? PenWidth() * 0.6 : PenWidth() * 0.5;
        const QLineF shaft(StartPoint(), EndPoint());
        // Points pass through these steps in reverse: scaled, turned, then moved to the end point.
        // The unturned head points up, and QLineF measures its angle counterclockwise from the
        // right while the painter turns clockwise. A shaft pointing right has angle 0, so the head
        // is turned by 90 degrees and points right as well.
        QTransform head;
        head.translate(EndPoint().x(), EndPoint().y());
        head.rotate(90 - shaft.angle());
        head.scale(scale, scale);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorOf(Color()));
        painter.drawPolygon(head.map(QPolygonF({{-3, 6}, {0, 0}, {3, 6}})));
    }
    painter.restore();
}

bool TDrawPen::HitTest(const QPointF& point)
{
    const bool hit = TDrawGraphic::HitTest(point);
    if (hit && Shape() == ShapeKind::Segment)
        m_nearEnd = std::abs(point.x() - EndPoint().x()) < std::abs(point.x() - StartPoint().x()) &&
                    std::abs(point.y() - EndPoint().y()) < std::abs(point.y() - StartPoint().y());
    return hit;
}

QRectF TDrawPen::PaintBounds() const
{
    // The arrow head reaches further than the stroke: at scale 0.6 it goes 3.6 pen widths back
    // from the tip and 1.8 to each side. Four pen widths make room for it, so the margin must grow
    // if the head does.
    const qreal margin = PenWidth() * 4 + 2;
    return Path().boundingRect().adjusted(-margin, -margin, margin, margin);
}

void TDrawPen::WriteElement(TXMLGraphic& graphic) const
{
    TXMLPenType pen = graphic.Pen();
    pen.SetWidth(PenWidth());
    pen.SetStyle(m_penStyle);
    pen.SetDrawType(int(ItemType()));
}

void TDrawPen::StoreSettings()
{
    TDrawGraphic::StoreSettings();
    Tools().PenWidth = PenWidth();
    Tools().PenStyle = m_penStyle;
}

// --- TDrawArea ------------------------------------------------------------------------------

TDrawArea::TDrawArea(GraphicType type, const QPointF& at, TDrawContext& context)
    : TDrawOutlineGraphic(type, AreaShape(type), at, context), m_pattern(context.settings->AreaPattern)
{
    RebuildShapePath(false);
}

TDrawArea::TDrawArea(TXMLDrawItem& item, TDrawContext& context) : TDrawOutlineGraphic(item, context)
{
    TXMLAreaType area = item.Graphic().Area();
    // As with pens, the element's own draw type replaces the item type, here held within the area
    // types 5 to 7.
    const GraphicType type = GraphicType(std::clamp(area.DrawType(), 5, 7));
    SetType(type, AreaShape(type));
    m_pattern = TranslatedPattern(area.Pattern());
    m_painMin = area.PainMin();
    m_painMax = area.PainMax();
    m_painKind = area.PainKind();
    // Closed at once, because the stored points of a freehand area leave out the repeated first
    // point.
    RebuildShapePath(true);
}

// Maps some stored pattern numbers to those HatchStyle knows: 0 becomes 27 and is drawn with
// horizontal lines. No result is itself a number that gets mapped, so a pattern saved after
// translation comes back unchanged on the next load.
int TDrawArea::TranslatedPattern(int pattern)
{
    switch (pattern) {
    case 0:
        return 27;
    case 1:
        return 26;
    case 8:
        return 9;
    case 13:
        return 15;
    default:
        return pattern;
    }
}

void TDrawArea::SetPain(int painMin, int painMax, int painKind)
{
    m_painMin = painMin;
    m_painMax = painMax;
    m_painKind = painKind;
}

// A new freehand area stays an open line while points are added; this joins its end to its
// beginning.
void TDrawArea::CloseFigure()
{
    QPainterPath path = Path();
    path.closeSubpath();
    SetPath(path);
}

void TDrawArea::Paint(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Pattern -1 means a solid fill; it passes through the translation unchanged and must not
    // reach HatchStyle, which would turn it into a hatch.
    painter.setBrush(m_pattern == -1 ? QBrush(ColorOf(Color())) : QBrush(ColorOf(Color()), HatchStyle(m_pattern)));
    painter.drawPath(Path());
    painter.restore();
}

void TDrawArea::WriteElement(TXMLGraphic& graphic) const
{
    TXMLAreaType area = graphic.Area();
    area.SetDrawType(int(ItemType()));
    area.SetPattern(m_pattern);
    area.SetPainMin(m_painMin);
    area.SetPainMax(m_painMax);
    area.SetPainKind(m_painKind);
}

QString TDrawArea::BuildDisplayText() const
{
    return MakeDrawDisplayLine(DrawKindCaption(ItemType()), QStringLiteral("VAS1: %1, VAS2: %2, %3")
                                                                .arg(m_painMin)
                                                                .arg(m_painMax)
                                                                .arg(NameOfValue(TDrawValueTables::PainKinds(), m_painKind)));
}

// The pain values stay with this object and are not carried over to the next area.
void TDrawArea::StoreSettings()
{
    TDrawGraphic::StoreSettings();
    Tools().AreaPattern = m_pattern;
}

// --- TDrawText ------------------------------------------------------------------------------

TDrawText::TDrawText(const QPointF& at, TDrawContext& context)
    : TDrawGraphic(GraphicType::Text, ShapeKind::TextBox, at, context), m_fontName(context.settings->FontName),
      m_fontSize(context.settings->FontSize), m_fontStyle(context.settings->FontStyle), m_text(QStringLiteral(" ")), m_caret(1),
      m_editing(true)
{
    Measure();
}

TDrawText::TDrawText(TXMLDrawItem& item, TDrawContext& context) : TDrawGraphic(item, context)
{
    SetType(GraphicType::Text, ShapeKind::TextBox);
    TXMLTextType text = item.Graphic().Text();
    m_fontName = text.FontName();
    m_fontSize = text.FontSize();
    m_fontStyle = text.FontStyle();
    m_text = text.Text();
    Measure();
}

QFont TDrawText::Font() const
{
    QFont font(m_fontName);
    // Qt accepts only pixel sizes above 0, so a size of 0 or less becomes 1.
    font.setPixelSize(std::max(1, m_fontSize));
    // The style is a sum of bits: 1 bold, 2 italic, 4 underlined, 8 struck out. A style of 5 is
    // therefore bold and underlined.
    font.setBold(m_fontStyle & 1);
    font.setItalic(m_fontStyle & 2);
    font.setUnderline(m_fontStyle & 4);
    font.setStrikeOut(m_fontStyle & 8);
    return font;
}

// Makes the box fit the text: the widest line by the number of lines, starting at the start point.
// It has to follow each change of text, font or position, since hit testing uses this box.
void TDrawText::Measure()
{
    const QFontMetricsF metrics(Font());
    // Empty text is measured as one letter, which keeps a box that can still be seen and hit.
    const QStringList lines = (m_text.isEmpty() ? QStringLiteral("X") : m_text).split(u'\n');
    qreal width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const QRectF bounds(StartPoint(), QSizeF(width, metrics.height() * lines.size()));
    QPainterPath path;
    path.addRect(bounds);
    SetPath(path);
    SetEnds(bounds.topLeft(), bounds.bottomRight());
}

void TDrawText::SetText(const QString& text)
{
    m_text = text;
    // Shorter text could leave the caret behind its end, where a later insertion would be padded
    // with blanks.
    m_caret = std::min(m_caret, int(m_text.size()));
    Measure();
}

void TDrawText::SetFont(const QString& name, int size, int style)
{
    m_fontName = name;
    m_fontSize = size;
    m_fontStyle = style;
    Measure();
}

// Applies one key press to the text and caret. The caret is an index between characters, from 0 to
// the length of the text, and each branch keeps it in that range. Keys without a case insert what
// was typed.
void TDrawText::EditKey(int key, const QString& typed)
{
    switch (key) {
    case 0:
        if (m_caret == 0)
            m_caret = int(m_text.size());
        break;
    case 8:
        if (m_caret > 0) {
            --m_caret;
            m_text.remove(m_caret, 1);
        } else if (!m_text.isEmpty()) {
            m_text.remove(0, 1);
        }
        break;
    case 13:
    case 27:
        // Ending the input goes through Select, so the font and colour become the tool settings
        // for the next text unless the object is read-only.
        Select(false);
        m_editing = false;
        Measure();
        return;
    case 35:
        m_caret = int(m_text.size());
        break;
    case 36:
        m_caret = 0;
        break;
    case 37:
        m_caret = std::max(0, m_caret - 1);
        break;
    case 39:
        m_caret = std::min(int(m_text.size()), m_caret + 1);
        break;
    case 38:
    case 40:
        break;
    case 46:
        // With the caret at the end there is nothing to remove, and QString ignores the call.
        m_text.remove(m_caret, 1);
        break;
    default:
        m_text.insert(m_caret, typed);
        m_caret += int(typed.size());
        break;
    }
    Measure();
}

void TDrawText::PaintText(QPainter& painter, const QPointF& at, const QColor& color) const
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(color);
    painter.setFont(Font());
    const QFontMetricsF metrics(Font());
    // The painter places text by its baseline, so the first line is lowered by the ascent to make
    // its top meet the given position.
    qreal y = at.y() + metrics.ascent();
    for (const QString& line : m_text.split(u'\n')) {
        painter.drawText(QPointF(at.x(), y), line);
        y += metrics.height();
    }
    painter.restore();
}

void TDrawText::Paint(QPainter& painter) const
{
    PaintText(painter, StartPoint(), ColorOf(Color()));
    if (m_editing && !ReadOnly()) {
        const QFontMetricsF metrics(Font());
        const qreal caretX = StartPoint().x() + metrics.horizontalAdvance(m_text.left(m_caret));
        painter.fillRect(QRectF(caretX, StartPoint().y(), 3, metrics.height()), ColorOf(Color()));
    }
}

// Also ends the input, and returns true even if the text was not selected, unlike the base method.
bool TDrawText::Deselect()
{
    TDrawGraphic::Deselect();
    m_editing = false;
    return true;
}

void TDrawText::ApplyPath(const QPainterPath& path)
{
    TDrawGraphic::ApplyPath(path);
    // The size of a text follows from its font and content, so a new path can move the box but not
    // stretch it. Measuring again from the new start point restores the proper size.
    Measure();
}

void TDrawText::WriteElement(TXMLGraphic& graphic) const
{
    TXMLTextType text = graphic.Text();
    text.SetFontName(m_fontName);
    text.SetFontSize(m_fontSize);
    text.SetFontStyle(m_fontStyle);
    text.SetText(m_text);
}

void TDrawText::StoreSettings()
{
    TDrawGraphic::StoreSettings();
    Tools().FontName = m_fontName;
    Tools().FontSize = m_fontSize;
    Tools().FontStyle = m_fontStyle;
    Tools().FontShadow = false;
}

// --- TDrawSymbol ----------------------------------------------------------------------------

TDrawSymbol::TDrawSymbol(const QPointF& at, TDrawContext& context)
    : TDrawGraphic(GraphicType::Symbol, ShapeKind::Picture, at, context), m_symbolID(context.settings->SymbolID),
      m_rotate(context.settings->SymbolRotate), m_blackWhite(context.settings->SymbolBW),
      m_transparent(context.settings->SymbolTransparent)
{
    LoadPicture();
}

TDrawSymbol::TDrawSymbol(TXMLDrawItem& item, int symbolID, TDrawContext& context)
    : TDrawGraphic(item, context), m_symbolID(symbolID)
{
    SetType(GraphicType::Symbol, ShapeKind::Picture);
    TXMLSymbolType symbol = item.Graphic().Symbol();
    m_value = symbol.Value();
    m_blackWhite = symbol.BW();
    m_rotate = symbol.Rotate();
    m_transparent = symbol.Transparent();
    LoadPicture();
}

void TDrawSymbol::ReloadSymbol(int symbolID, int rotate)
{
    m_symbolID = symbolID;
    m_rotate = rotate;
    LoadPicture();
}

// Looks up the picture, prepares it and fits the path to it. The path must come last, because a
// quarter turn swaps width and height.
void TDrawSymbol::LoadPicture()
{
    m_picture = QImage();
    const std::optional<TDrawSymbolPicture> found = Context().findSymbol ? Context().findSymbol(m_symbolID) : std::nullopt;
    // The two failures are reported differently: an unknown symbol as a warning, one whose picture
    // could not be decoded as an error. In both cases the path is emptied, so nothing is painted
    // or hit, while the start point and the flags stay and can be saved again.
    if (!found || found->picture.isNull()) {
        if (!found && Context().warning)
            Context().warning(Tr("Error finding Symbol with SymbolID = %1").arg(m_symbolID));
        if (found && Context().error)
            Context().error(QStringLiteral("LoadSymbol2\n") + found->decodeError);
        SetPath({});
        return;
    }
    // The symbol's type overrides the flags from the item or the tool settings. Type 1 is both
    // recoloured and transparent, type 3 just transparent.
    m_blackWhite = found->symbolType == 1;
    m_transparent = found->symbolType == 1 || found->symbolType == 3;
    // The rotation counts quarter turns, so 3 means 270 degrees. The ARGB format gives the pixels
    // the alpha channel that the next step needs.
    m_picture = found->picture.transformed(QTransform().rotate(90 * m_rotate)).convertToFormat(QImage::Format_ARGB32);
    if (m_transparent)
        m_picture = Recoloured(m_picture, m_picture.pixel(0, 0), qRgba(0, 0, 0, 0));
    PlacePicture(m_picture.size());
}

void TDrawSymbol::Paint(QPainter& painter) const
{
    if (m_picture.isNull())
        return;
    // Black is replaced while painting and the loaded picture stays black, so a new colour takes
    // effect without loading the symbol again.
    painter.drawImage(StartPoint(), m_blackWhite ? Recoloured(m_picture, 0xFF000000u, Color()) : m_picture);
}

// The symbol ID is not part of this element; when an item is loaded, it comes in as a separate
// argument.
void TDrawSymbol::WriteElement(TXMLGraphic& graphic) const
{
    TXMLSymbolType symbol = graphic.Symbol();
    symbol.SetValue(m_value);
    symbol.SetBW(m_blackWhite);
    symbol.SetTransparent(m_transparent);
    symbol.SetRotate(m_rotate);
}

QString TDrawSymbol::BuildDisplayText() const
{
    return MakeDrawDisplayLine(DrawKindCaption(GraphicType::Symbol), m_value);
}

void TDrawSymbol::StoreSettings()
{
    // Symbols that are not recoloured ignore the object's colour, so they must not change the
    // colour of the tools.
    if (m_blackWhite)
        TDrawGraphic::StoreSettings();
    Tools().SymbolRotate = m_rotate;
    Tools().SymbolID = m_symbolID;
}

// --- TDrawUltra -----------------------------------------------------------------------------

TDrawUltra::TDrawUltra(const QPointF& at, TDrawContext& context)
    : TDrawGraphic(GraphicType::Ultra, ShapeKind::Picture, at, context), m_frequency(context.settings->UltraFrequency),
      m_pulse(context.settings->UltraPulse), m_minutes(context.settings->UltraMinutes)
{
    // The members already hold these values; the call is made for the picture placement that comes
    // with it.
    SetValues(m_frequency, m_pulse, m_minutes);
}

TDrawUltra::TDrawUltra(TXMLDrawItem& item, TDrawContext& context) : TDrawGraphic(item, context)
{
    SetType(GraphicType::Ultra, ShapeKind::Picture);
    TXMLUltraType ultra = item.Graphic().Ultra();
    SetValues(ultra.Frequency(), ultra.Pulse(), ultra.Minutes());
}

// The picture is fetched after the values are set and the box refitted to it, with the upper left
// corner staying in place.
void TDrawUltra::SetValues(int frequency, int pulse, int minutes)
{
    m_frequency = frequency;
    m_pulse = pulse;
    m_minutes = minutes;
    PlacePicture(UltraPicture().size());
}

void TDrawUltra::Paint(QPainter& painter) const
{
    painter.drawImage(StartPoint(), UltraPicture());
}

void TDrawUltra::WriteElement(TXMLGraphic& graphic) const
{
    TXMLUltraType ultra = graphic.Ultra();
    ultra.SetFrequency(m_frequency);
    ultra.SetPulse(m_pulse);
    ultra.SetMinutes(m_minutes);
}

QString TDrawUltra::BuildDisplayText() const
{
    return MakeDrawDisplayLine(DrawKindCaption(GraphicType::Ultra),
                               QStringLiteral("%1, %2, %3 min")
                                   .arg(NameOfValue(TDrawValueTables::UltraFrequencies(), m_frequency),
                                        NameOfValue(TDrawValueTables::UltraPulseTypes(), m_pulse))
                                   .arg(m_minutes));
}

// --- TDrawTens ------------------------------------------------------------------------------

TDrawTens::TDrawTens(const QPointF& at, TDrawContext& context)
    : TDrawGraphic(GraphicType::Tens, ShapeKind::TwoPictures, at, context), m_secondPoint(at + QPointF(30, 30))
{
    const TDrawGraphicSettings& tools = *context.settings;
    SetValues(tools.TensFrequency, tools.TensPulse, tools.TensIntensity, tools.TensMode, tools.TensMinutes);
    PlaceElectrodes();
}

TDrawTens::TDrawTens(TXMLDrawItem& item, TDrawContext& context) : TDrawGraphic(item, context)
{
    SetType(GraphicType::Tens, ShapeKind::TwoPictures);
    TXMLTensType tens = item.Graphic().Tens();
    SetValues(tens.Frequency(), tens.Pulse(), tens.Intensity(), tens.Mode(), tens.Minutes());
    m_secondPoint = QPointF(tens.X2(), tens.Y2());
    // Both positions must be known by now: the first comes from the item's points, the second from
    // the element's own coordinates.
    PlaceElectrodes();
}

void TDrawTens::SetValues(int frequency, int pulse, int intensity, int mode, int minutes)
{
    m_frequency = frequency;
    m_pulse = pulse;
    m_intensity = intensity;
    m_mode = mode;
    m_minutes = minutes;
}

// Rebuilds both round outlines from the two upper left corners. The first becomes the object's
// path, the second is kept beside it, so code that needs the whole object has to consider both.
void TDrawTens::PlaceElectrodes()
{
    PlacePicture(TensPicture().size(), true);
    const QSize second = TensSecondPicture().size();
    m_secondPath = QPainterPath();
    m_secondPath.addEllipse(QRectF(m_secondPoint, QSizeF(second.width() - 1, second.height() - 1)));
}

void TDrawTens::Paint(QPainter& painter) const
{
    const QPointF half(TensPicture().width() / 2.0, TensPicture().height() / 2.0);
    QPen lead(QColor::fromRgba(0xFF8B0000), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    lead.setDashPattern({1.0, 0.4});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(lead);
    // Drawn before the pictures, so that they cover the ends of the lead that lie under them.
    painter.drawLine(StartPoint() + half, m_secondPoint + half);
    painter.restore();
    painter.drawImage(StartPoint(), TensPicture());
    painter.drawImage(m_secondPoint, TensSecondPicture());
}

// Remembers which electrode was hit, 1 or 2, because ApplyPath moves that one. Where they overlap
// the second wins, as it is also painted on top.
bool TDrawTens::HitTest(const QPointF& point)
{
    m_hitPart = 0;
    if (Path().contains(point))
        m_hitPart = 1;
    if (m_secondPath.contains(point))
        m_hitPart = 2;
    return m_hitPart > 0;
}

void TDrawTens::ApplyPath(const QPainterPath& path)
{
    if (path.boundingRect().width() < 1)
        return;
    if (m_hitPart == 2)
        m_secondPoint = path.boundingRect().topLeft();
    else
        SetEnds(path.boundingRect().topLeft(), path.boundingRect().topLeft());
    PlaceElectrodes();
}

QRectF TDrawTens::PaintBounds() const
{
    // The box around both electrodes also holds the lead between them, and the margin of 3 leaves
    // room for its width.
    return Path().boundingRect().united(m_secondPath.boundingRect()).adjusted(-3, -3, 3, 3);
}

void TDrawTens::WriteElement(TXMLGraphic& graphic) const
{
    TXMLTensType tens = graphic.Tens();
    tens.SetFrequency(m_frequency);
    tens.SetPulse(m_pulse);
    tens.SetIntensity(m_intensity);
    tens.SetMode(m_mode);
    tens.SetMinutes(m_minutes);
    // The common point list covers the first electrode alone, so the second position is saved
    // here.
    tens.SetX2(m_secondPoint.x());
    tens.SetY2(m_secondPoint.y());
}

QString TDrawTens::BuildDisplayText() const
{
    return MakeDrawDisplayLine(DrawKindCaption(GraphicType::Tens), QStringLiteral("%1 Hz, %2 µs, %3 mA, %4, %5 min")
                                                                       .arg(m_frequency)
                                                                       .arg(m_pulse)
                                                                       .arg(m_intensity)
                                                                       .arg(NameOfValue(TDrawValueTables::TensModes(), m_mode))
                                                                       .arg(m_minutes));
}

// --- Factories ------------------------------------------------------------------------------

namespace {

// The object class of an item type, handed to make as a type tag; none for a type without one.
template <typename Make>
std::unique_ptr<TDrawGraphic> MakeOfType(int type, Make make)
{
    // The same ranges as the clamps in the constructors of pens and areas. One class serves each
    // range, while the types below have a class each.
    if (type >= 0 && type <= 4)
        return make(std::type_identity<TDrawPen>{});
    if (type >= 5 && type <= 7)
        return make(std::type_identity<TDrawArea>{});
    switch (GraphicType(type)) {
    case GraphicType::Text:
        return make(std::type_identity<TDrawText>{});
    case GraphicType::Symbol:
        return make(std::type_identity<TDrawSymbol>{});
    case GraphicType::Needle:
        return make(std::type_identity<TDrawNeedle>{});
    case GraphicType::Tens:
        return make(std::type_identity<TDrawTens>{});
    case GraphicType::Ultra:
        return make(std::type_identity<TDrawUltra>{});
    default:
        // Callers must be ready for a null pointer when the type number is unknown.
        return nullptr;
    }
}

} // namespace

// Creates a new object for the chosen tool and hands its ownership to the caller.
std::unique_ptr<TDrawGraphic> CreateDrawGraphicAt(int tool, const QPointF& at, TDrawContext& context)
{
    return MakeOfType(tool, [&]<typename Object>(std::type_identity<Object>) -> std::unique_ptr<TDrawGraphic> {
        // Pens and areas cover several types and need to be told which one. The choice is made at
        // compile time, so each class needs just the constructor that fits it.
        if constexpr (std::is_base_of_v<TDrawOutlineGraphic, Object>)
            return std::make_unique<Object>(GraphicType(tool), at, context);
        else
            return std::make_unique<Object>(at, context);
    });
}

std::unique_ptr<TDrawGraphic> CreateDrawGraphicFromItem(const QString& itemXml, const QString& comment, int symbolID,
                                                        TDrawContext& context)
{
    IXMLDrawItem document = LoadDrawItem(itemXml);
    TXMLDrawItem& item = document.Root();
    // Must come before the object is made, since the base constructor reads the comment from the
    // item.
    item.SetComment(comment);
    // The item belongs to the document above, which therefore has to live until the constructor
    // has finished reading.
    return MakeOfType(item.ItemType(), [&]<typename Object>(std::type_identity<Object>) -> std::unique_ptr<TDrawGraphic> {
        if constexpr (std::is_same_v<Object, TDrawSymbol>)
            return std::make_unique<Object>(item, symbolID, context);
        else
            return std::make_unique<Object>(item, context);
    });
}

} // namespace qor
