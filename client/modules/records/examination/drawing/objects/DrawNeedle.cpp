/*
 * Keeps an acupuncture needle's position, binding, outline and painting in step. The start point
 * changes meaning with the mode: for a large or a free needle it is the picture's top-left corner,
 * for a small bound one the dot's centre. Tip() and ConvertNeedlePoint() translate between the
 * two, so code that moves the needle first works out the start point for the current mode and
 * passes it to SetPosition(), which rebuilds the outline. Binding, direction and the free flag
 * must be set before that call, because the outline is computed from them. Whether needles are
 * large is read from the shared tool settings on each use.
 */
#include "DrawNeedle.h"

#include "AcupunctureImageData.h"
#include "DrawDisplayLine.h"
#include "DrawPictures.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace qor {

namespace {

constexpr qreal kSmallDiameter = 10;
constexpr int kLabelInset = 12;

// The box of the picture the label is written in.
QRectF LabelBox(const QImage& picture)
{
    // The box starts 12 pixels in and ends 11 before the far edge: a picture 60 wide gives a box
    // 37 wide, from 12 to 49.
    return QRectF(kLabelInset, kLabelInset, picture.width() - 23, picture.height() - 23);
}

QImage RotatedNeedle(int arrowDirection)
{
    return NeedlePicture().transformed(QTransform().rotate(90 * arrowDirection));
}

// The loaded document goes into the caller's holder, so it still exists while the caller searches
// the returned map. No callback or an empty text gives no map.
std::optional<TXMLAcupuncture> PointMap(const TDrawContext& context, IXMLImageData& holder)
{
    const QString text = context.imageData ? context.imageData() : QString();
    if (text.isEmpty())
        return std::nullopt;
    holder = LoadImageDataDocument(text);
    return holder.Root().Acupuncture();
}

} // namespace

TDrawNeedle::TDrawNeedle(const QPointF& at, TDrawContext& context)
    : TDrawGraphic(GraphicType::Needle, ShapeKind::Picture, at, context)
{
    const TDrawGraphicSettings& tools = *context.settings;
    m_arrowDirection = tools.ArrowDirection;
    m_free = tools.FreeNeedle;
    m_cun = tools.AcuCun;
    m_stimuli = tools.AcuStimuli;
    m_minutes = tools.AcuMinutes;
    m_manualCount = tools.AcuCount;
    m_hertzLow = tools.AcuHertzLow;
    m_hertzHigh = tools.AcuHertzHigh;
    m_combineHertz = tools.AcuHertzCombine;
    m_milliAmpere = tools.AcuMilliAmpere;
    // Comes last because the outline depends on the direction and free flag taken above. The
    // needle still has the meridian "Free" and point 0 here, even when the tools ask for a bound
    // one.
    SetPosition(at - QPointF(10, 10));
}

TDrawNeedle::TDrawNeedle(TXMLDrawItem& item, TDrawContext& context) : TDrawGraphic(item, context)
{
    SetType(GraphicType::Needle, ShapeKind::Picture);
    TXMLNeedleType needle = item.Graphic().Needle();
    m_meridian = needle.Meridian();
    m_point = needle.Point();
    m_cun = needle.Cun();
    m_placement = needle.Placement();
    m_stimuli = needle.Stimuli();
    m_minutes = needle.Minutes();
    m_manualCount = needle.ManualCount();
    m_hertzLow = needle.HertzLow();
    m_hertzHigh = needle.HertzHigh();
    m_combineHertz = needle.CombineHertz();
    m_milliAmpere = needle.MilliAmpere();
    m_arrowDirection = needle.ArrowDirection();
    // The free flag is not an element of its own but follows from point 0, and it has to be known
    // before the position is set, since it decides where the tip of a small needle lies.
    m_free = m_point == 0;
    SetPosition(StartPoint());
}

TNeedleTreatment TDrawNeedle::Treatment() const
{
    // The values are matched to the struct by position, so this order must follow the declaration
    // of TNeedleTreatment; two swapped int members would still compile.
    return {m_cun, m_placement, m_stimuli, m_minutes, m_manualCount, m_hertzLow, m_hertzHigh, m_combineHertz, m_milliAmpere};
}

// The outline uses none of these values, so it needs no rebuilding here.
void TDrawNeedle::SetTreatment(const TNeedleTreatment& treatment)
{
    m_cun = treatment.cun;
    m_placement = treatment.placement;
    m_stimuli = treatment.stimuli;
    m_minutes = treatment.minutes;
    m_manualCount = treatment.manualCount;
    m_hertzLow = treatment.hertzLow;
    m_hertzHigh = treatment.hertzHigh;
    m_combineHertz = treatment.combineHertz;
    m_milliAmpere = treatment.milliAmpere;
}

QString TDrawNeedle::PlacementSymbol() const
{
    static const QString symbols[] = {QString(), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<>")};
    return m_placement >= 0 && m_placement <= 3 ? symbols[m_placement] : QString();
}

QSize TDrawNeedle::PictureSize() const
{
    // Measured after turning, so width and height change places for directions 1 and 3.
    return RotatedNeedle(m_arrowDirection).size();
}

// The tip sits in the middle of one picture edge: left for direction 0 or an unlisted value, top
// for 1, right for 2, bottom for 3. With a turned picture of 40 by 20 and direction 2, the corner
// (100, 100) gives the tip (140, 110), and toOrigin leads back.
QPointF TDrawNeedle::ConvertNeedlePoint(const QPointF& at, bool toOrigin) const
{
    const QSizeF size = PictureSize();
    QPointF offset;
    switch (m_arrowDirection) {
    case 1:
        offset = {size.width() / 2, 0};
        break;
    case 2:
        offset = {size.width(), size.height() / 2};
        break;
    case 3:
        offset = {size.width() / 2, size.height()};
        break;
    default:
        offset = {0, size.height() / 2};
        break;
    }
    return toOrigin ? at - offset : at + offset;
}

QPointF TDrawNeedle::Tip() const
{
    if (!Large() && !m_free)
        return StartPoint();
    return ConvertNeedlePoint(StartPoint(), false);
}

TArgb TDrawNeedle::StimuliColor() const
{
    switch (m_stimuli) {
    case 1:
        return 0xFF00FFFF;
    case 2:
        return 0xFFFF0000;
    // Covers values outside the known range as well as 0.
    default:
        return 0xFFFFFF00;
    }
}

void TDrawNeedle::SetPosition(const QPointF& position)
{
    // Both ends collapse onto the position; BuildOutline() then moves the end point out to the
    // picture's far corner for a large needle.
    SetEnds(position, position);
    BuildOutline();
}

void TDrawNeedle::BuildOutline()
{
    QPainterPath path;
    if (Large()) {
        const QRectF picture(StartPoint(), PictureSize());
        SetEnds(StartPoint(), picture.bottomRight());
        // The outline is 10 pixels smaller than the picture on each side. ApplyPath() takes the
        // same 10 pixels off again, so the two numbers must change together.
        path.addRect(picture.adjusted(10, 10, -10, -10));
    } else {
        const QPointF centre = Tip();
        path.addEllipse(centre, kSmallDiameter / 2, kSmallDiameter / 2);
    }
    SetPath(path);
}

void TDrawNeedle::Bind(const QString& meridian, int point)
{
    m_meridian = meridian;
    m_point = point;
    m_free = point == 0;
    SnapToPoint();
}

void TDrawNeedle::SetArrowDirection(int direction)
{
    // The tip has to be read under the old direction and converted under the new one. With an
    // unturned picture of 40 by 20 at (100, 100), the tip is (100, 110); turning to direction 1
    // makes the picture 20 by 40 and moves the corner to (90, 110).
    const QPointF tip = Tip();
    m_arrowDirection = direction;
    SetPosition(Large() || m_free ? ConvertNeedlePoint(tip, true) : tip);
}

void TDrawNeedle::SnapToPoint()
{
    if (m_free)
        return;
    IXMLImageData holder(XmlDocument::Create(QStringLiteral("ImageData")));
    if (const std::optional<TXMLAcupuncture> map = PointMap(Context(), holder))
        if (const std::optional<TXMLNeedle> found = map->Find(m_meridian, m_point)) {
            const QPointF tip(found->X(), found->Y());
            SetPosition(Large() ? ConvertNeedlePoint(tip, true) : tip);
            return;
        }
    // Without a map or a matching point the needle stays where it is, but its outline is still
    // rebuilt, as the binding may have changed how the tip is found.
    BuildOutline();
}

void TDrawNeedle::FindNearestPoint(const QPointF& at, bool snap)
{
    QString meridian = QStringLiteral("Free");
    int point = 0;
    QPointF nearest;
    if (!m_free) {
        // A placed large needle passes its corner, which is turned into the tip first; a preview
        // needle passes the pointer, which already is the tip.
        const QPointF tip = Large() && !m_preview ? ConvertNeedlePoint(at, false) : at;
        IXMLImageData holder(XmlDocument::Create(QStringLiteral("ImageData")));
        if (const std::optional<TXMLAcupuncture> map = PointMap(Context(), holder))
            if (const std::optional<TXMLNeedle> found = map->Nearest(tip.toPoint())) {
                meridian = found->Meridian();
                point = found->Point();
                nearest = QPointF(found->X(), found->Y());
            }
    }
    m_meridian = meridian;
    m_point = point;
    if (snap && !m_free && point != 0)
        SetPosition(Large() ? ConvertNeedlePoint(nearest, true) : nearest);
    else
        SetPosition(at);
    // A free needle and a bound one that found nothing share "Free" and 0 but are labelled "Free"
    // and "Free 0", so the free flag is tested too. While free, each call without snap hands over
    // a new cursor.
    const bool labelChanged = m_meridian != m_labelMeridian || m_point != m_labelPoint || m_free;
    if (!snap && labelChanged && Context().needleCursor) {
        Context().needleCursor(CursorPicture(), CursorHotSpot());
        m_labelMeridian = m_meridian;
        m_labelPoint = m_point;
    }
}

void TDrawNeedle::TakePointOf(const TDrawNeedle& preview)
{
    m_meridian = preview.m_meridian;
    m_point = preview.m_point;
}

QString TDrawNeedle::Label() const
{
    return m_free ? QStringLiteral("Free") : QStringLiteral("%1 %2").arg(m_meridian).arg(m_point);
}

QImage TDrawNeedle::Picture(const QColor& box) const
{
    // Recolouring the needle's black to the box colour makes picture and label box look like one
    // piece.
    return Recoloured(RotatedNeedle(m_arrowDirection), 0xFF000000u, box.rgba());
}

// Leaves its font and pen set on the painter; Paint() relies on that for the placement symbol.
void TDrawNeedle::WriteLabel(QPainter& painter, const QImage& picture, const QColor& box, const QColor& text) const
{
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF labelBox = LabelBox(picture);
    painter.fillRect(labelBox, box);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(text);
    painter.drawText(labelBox, Qt::AlignCenter, Label());
}

QImage TDrawNeedle::CursorPicture() const
{
    QImage cursor(PictureSize(), QImage::Format_RGB32);
    // A new QImage has undefined pixels and this format has no transparency, so white is what
    // shows wherever the needle picture is see-through.
    cursor.fill(Qt::white);
    QPainter painter(&cursor);
    const QImage picture = Picture(Qt::black);
    painter.drawImage(0, 0, picture);
    WriteLabel(painter, picture, Qt::black, QColor(0xFA, 0xEB, 0xD7));
    return cursor;
}

QPoint TDrawNeedle::CursorHotSpot() const
{
    // Converting the zero point leaves just the tip's offset within the picture, which is the hot
    // spot.
    return ConvertNeedlePoint(QPointF(), false).toPoint();
}

void TDrawNeedle::Paint(QPainter& painter) const
{
    const QColor stimuli = QColor::fromRgba(StimuliColor());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (Large()) {
        QImage picture = Picture(stimuli);
        // A bound needle that found no point carries no label.
        if (m_free || m_point != 0) {
            // This painter lives only in the inner block, so it has finished with the picture
            // before the picture itself is drawn.
            QPainter label(&picture);
            WriteLabel(label, picture, stimuli, QColor(2, 2, 2));
            const QRectF box = LabelBox(picture);
            label.drawText(QRectF(box.left(), box.top() + 10, box.width(), 10), Qt::AlignCenter, PlacementSymbol());
        }
        painter.drawImage(StartPoint(), picture);
    } else {
        const QRectF bounds = Path().boundingRect();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // Drawn first and 2 pixels larger on each side, so a black ring remains around the
        // coloured dot.
        painter.drawEllipse(bounds.adjusted(-2, -2, 2, 2));
        painter.setBrush(stimuli);
        painter.drawEllipse(bounds);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(6);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(bounds, Qt::AlignCenter, PlacementSymbol());
    }
    painter.restore();
}

void TDrawNeedle::ApplyPath(const QPainterPath& path)
{
    // A collapsed outline leaves the needle unchanged.
    if (path.boundingRect().width() < 1)
        return;
    const QPointF corner = path.boundingRect().topLeft() - QPointF(10, 10);
    // The tracked outline's corner, less the 10 pixel inset, is the large picture's corner. A
    // small needle uses the outline's centre, converted back to a corner when it is free.
    if (Large())
        SetPosition(corner);
    else
        SetPosition(m_free ? ConvertNeedlePoint(path.boundingRect().center(), true) : path.boundingRect().center());
}

QRectF TDrawNeedle::PaintBounds() const
{
    // The small dot's margin of 4 covers the black ring of 2 pixels and leaves room for smoothed
    // edges.
    return Large() ? QRectF(StartPoint(), PictureSize()).adjusted(-2, -2, 2, 2) : Path().boundingRect().adjusted(-4, -4, 4, 4);
}

void TDrawNeedle::WriteElement(TXMLGraphic& graphic) const
{
    TXMLNeedleType needle = graphic.Needle();
    // Point 0 is written with the meridian "Free", whatever meridian is held, and is read back as
    // a free needle.
    needle.SetMeridian(m_point != 0 ? m_meridian : QStringLiteral("Free"));
    needle.SetPoint(m_point);
    needle.SetCun(m_cun);
    needle.SetPlacement(m_placement);
    needle.SetStimuli(m_stimuli);
    needle.SetManualCount(m_manualCount);
    needle.SetHertzLow(m_hertzLow);
    needle.SetHertzHigh(m_hertzHigh);
    needle.SetCombineHertz(m_combineHertz);
    needle.SetMilliAmpere(m_milliAmpere);
    needle.SetArrowDirection(m_arrowDirection);
    needle.SetMinutes(m_minutes);
}

QString TDrawNeedle::BuildDisplayText() const
{
    const QString stimuli = NameOfValue(TDrawValueTables::NeedleStimuli(), m_stimuli);
    // The number is left out when there is no point: Lu 7 with 20 minutes starts "Lu 7, " and ends
    // "20 min.", a free needle starts "Free, ".
    const QString details = m_free || m_point == 0
                                ? QStringLiteral("%1, %2, %3 min.").arg(m_meridian, stimuli).arg(m_minutes)
                                : QStringLiteral("%1 %2, %3, %4 min.").arg(m_meridian).arg(m_point).arg(stimuli).arg(m_minutes);
    return MakeDrawDisplayLine(DrawKindCaption(GraphicType::Needle), details);
}

void TDrawNeedle::StoreSettings()
{
    TDrawGraphic::StoreSettings();
    // Beyond what the base class stores, direction and free flag go back to the tools, where the
    // next new needle picks them up; the treatment values are not written here.
    Tools().ArrowDirection = m_arrowDirection;
    Tools().FreeNeedle = m_free;
}

} // namespace qor
