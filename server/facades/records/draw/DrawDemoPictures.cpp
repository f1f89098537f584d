/*
 * Builds SVG pictures as text: body figures with something drawn over them, square thumbnails of
 * the same figures, and small symbols. The picture functions choose their shapes and hand them to
 * Svg, which adds the header, the view box and a white background. The acupuncture points sit in
 * one list that feeds both the dots of the acupuncture figure and the needle document, so a point
 * moved there moves in both. That list, built once, is the only state kept.
 */
#include "DrawDemoPictures.h"

#include <QRect>

namespace qor::DrawDemoPictures {

namespace {

// A standing figure: head, neck, trunk, arms and legs as one outline.
const char* const kBodyOutline =
    "<ellipse cx=\"150\" cy=\"52\" rx=\"34\" ry=\"40\"/>"
    "<path d=\"M136 90 L136 108 L92 120 Q70 128 66 160 L48 300 Q44 318 56 320 L64 318 L88 190 L96 300 "
    "L98 330 L104 560 Q104 580 120 580 L138 580 L146 340 L154 340 L162 580 L180 580 Q196 580 196 560 "
    "L202 330 L204 300 L212 190 L236 318 L244 320 Q256 318 252 300 L234 160 Q230 128 208 120 L164 108 "
    "L164 90 Z\"/>";

// The outline comes first and the details after it, since SVG paints later elements over earlier
// ones. All coordinates are in the 300 by 600 figure space, whatever size the finished picture
// has.
QString FigureContent(Figure figure)
{
    // The group carries the fill and stroke, which the ellipse and the path inherit; they set none
    // of their own.
    QString body =
        QStringLiteral("<g fill=\"#F6E3D4\" stroke=\"#5A4636\" stroke-width=\"2\">%1</g>").arg(QString::fromLatin1(kBodyOutline));
    switch (figure) {
    case Figure::Front:
        body += QStringLiteral("<g fill=\"none\" stroke=\"#5A4636\" stroke-width=\"1.5\">"
                               "<circle cx=\"137\" cy=\"46\" r=\"4\"/><circle cx=\"163\" cy=\"46\" r=\"4\"/>"
                               "<path d=\"M138 70 Q150 78 162 70\"/><circle cx=\"150\" cy=\"238\" r=\"3\"/></g>");
        break;
    case Figure::Back:
        body += QStringLiteral("<g fill=\"none\" stroke=\"#5A4636\" stroke-width=\"1.5\">"
                               "<path d=\"M150 110 L150 300\"/><path d=\"M112 150 Q130 170 118 200\"/>"
                               "<path d=\"M188 150 Q170 170 182 200\"/></g>");
        break;
    case Figure::Acupuncture:
        body += QStringLiteral("<g fill=\"#2E6B3A\">");
        for (const AcuPoint& point : AcupuncturePoints())
            body += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"3\"/>").arg(point.at.x()).arg(point.at.y());
        body += QStringLiteral("</g>");
        break;
    }
    return body;
}

// The white background covers the view box; a percentage size would be read against another box.
QByteArray Svg(int width, int height, const QRect& viewBox, const QString& content)
{
    // The order is the one viewBox requires: left, top, width, height. A whole figure gives "0 0
    // 300 600", a thumbnail "-150 0 600 600".
    const QString box =
        QStringLiteral("%1 %2 %3 %4").arg(viewBox.x()).arg(viewBox.y()).arg(viewBox.width()).arg(viewBox.height());
    // Each arg call fills the lowest marker left, so the calls must follow the numbering. The
    // content goes in last: a percent sign followed by a digit in it would otherwise be taken for
    // a marker by a later call. The rectangle starts at the view box's own corner, which for a
    // thumbnail is x -150, not 0.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"%3\">"
                          "<rect x=\"%4\" y=\"%5\" width=\"%6\" height=\"%7\" fill=\"#FFFFFF\"/>%8</svg>\n")
        .arg(width)
        .arg(height)
        .arg(box)
        .arg(viewBox.x())
        .arg(viewBox.y())
        .arg(viewBox.width())
        .arg(viewBox.height())
        .arg(content)
        .toUtf8();
}

QString Escaped(QString text)
{
    // The ampersand goes first; the other way round a less-than sign would become &lt; and then
    // &amp;lt;. Quotes stay as they are, so the result suits element text but not attribute
    // values.
    return text.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;"));
}

} // namespace

const QList<AcuPoint>& AcupuncturePoints()
{
    // Positions are in figure pixels, x within 0 to 300 and y within 0 to 600. The list is built
    // at the first call and lives until the program ends, so callers may keep the reference.
    static const QList<AcuPoint> points = {
        {QStringLiteral("GB"), 20, {128, 84}, QStringLiteral("Below the occiput, between the neck muscles")},
        {QStringLiteral("LI"), 15, {96, 126}, QStringLiteral("Front of the shoulder joint")},
        {QStringLiteral("PC"), 6, {64, 262}, QStringLiteral("Inner forearm above the wrist")},
        {QStringLiteral("LI"), 4, {52, 306}, QStringLiteral("Back of the hand between thumb and index finger")},
        {QStringLiteral("ST"), 36, {122, 430}, QStringLiteral("Below the knee, outside the shin")},
        {QStringLiteral("SP"), 6, {160, 520}, QStringLiteral("Inner lower leg above the ankle")},
        {QStringLiteral("LR"), 3, {178, 572}, QStringLiteral("Top of the foot")},
    };
    return points;
}

QString AcupunctureImageData()
{
    QString needles;
    // Only the description is free text and needs escaping; it is also filled in last, so nothing
    // in it can be taken for a marker.
    for (const AcuPoint& point : AcupuncturePoints())
        needles += QStringLiteral("<Needle><X>%1</X><Y>%2</Y><Meridian>%3</Meridian><Point>%4</Point>"
                                  "<Description>%5</Description></Needle>")
                       .arg(point.at.x())
                       .arg(point.at.y())
                       .arg(point.meridian)
                       .arg(point.point)
                       .arg(Escaped(point.description));
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ImageData><Acupuncture>%1</Acupuncture></ImageData>\n")
        .arg(needles);
}

QByteArray FigureSvg(Figure figure, const QString& overlay)
{
    // The view box equals the pixel size, so one unit is one pixel and the overlay uses the
    // figure's coordinates unchanged.
    return Svg(kFigureWidth, kFigureHeight, QRect(0, 0, kFigureWidth, kFigureHeight), FigureContent(figure) + overlay);
}

QByteArray ThumbNailSvg(Figure figure, const QString& overlay)
{
    // The figure's height fills the square, centred across.
    const int side = kFigureHeight;
    // The side is 600 and the shift -(600 - 300) / 2 = -150, so the box runs from -150 to 450 with
    // the figure at 0 to 300. Scaled by 90 / 600 = 0.15, the figure is 45 pixels wide with 22.5
    // free on each side.
    return Svg(kThumbNailSize, kThumbNailSize, QRect(-(side - kFigureWidth) / 2, 0, side, side), FigureContent(figure) + overlay);
}

QByteArray SymbolSvg(SymbolFigure figure)
{
    // Shapes are drawn in a 32 by 32 space, one unit a pixel. A new enum value without its own
    // case would leave this empty and give a plain white square.
    QString shape;
    switch (figure) {
    case SymbolFigure::Scar:
        shape = QStringLiteral("<path d=\"M3 16 L29 16 M7 11 L7 21 M13 11 L13 21 M19 11 L19 21 M25 11 L25 21\" "
                               "stroke=\"#000000\" stroke-width=\"2\" fill=\"none\"/>");
        break;
    case SymbolFigure::Fracture:
        shape = QStringLiteral("<path d=\"M18 2 L8 17 L15 17 L11 30 L24 12 L17 12 L22 2 Z\" fill=\"#000000\"/>");
        break;
    case SymbolFigure::Swelling:
        shape = QStringLiteral("<circle cx=\"16\" cy=\"16\" r=\"12\" stroke=\"#000000\" stroke-width=\"3\" fill=\"none\"/>");
        break;
    }
    return Svg(kSymbolSize, kSymbolSize, QRect(0, 0, kSymbolSize, kSymbolSize), shape);
}

} // namespace qor::DrawDemoPictures
