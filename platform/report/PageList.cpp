/*
 * Holds finished pages as lists of positioned items and either paints them or dumps them as text.
 * Each operation on an item visits the variant with one lambda per kind, so a new kind needs a
 * branch in Translated, DumpLine and Paint. Image items carry only an index into the list that
 * AddImage fills, so they make sense only together with that PageList.
 */
#include "PageList.h"

#include "ReportImage.h"
#include "ReportOverloaded.h"
#include "TextMeasure.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintDevice>
#include <QTextStream>

namespace qor {

namespace {

// Rounds to one decimal, which hides tiny differences in layout arithmetic: 12.34 gives "12.3" and
// 12.0 gives "12". Going through an integer also turns -0.04 into "0", not "-0".
QString Num(double value)
{
    return QString::number(qRound(value * 10) / 10.0);
}

QString Point(const QPointF& p)
{
    return Num(p.x()) + u',' + Num(p.y());
}

QString Box(const QRectF& r)
{
    return Point(r.topLeft()) + u' ' + Num(r.width()) + u'x' + Num(r.height());
}

QString Colour(const QColor& c)
{
    return c.alpha() == 0 ? QStringLiteral("none") : c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

QString DumpLine(const PageItem& item)
{
    return std::visit(
        Overloaded{
            [](const TextRun& t) {
                // The clip text brings its own leading space, so a run without a clip leaves no
                // gap in the line.
                const QString clip = t.clip ? QStringLiteral(" clip ") + Box(*t.clip) : QString();
                // One arg() call with all the texts replaces the markers in a single pass. Chained
                // calls would also replace a "%1" that occurs in the printed text itself.
                return QStringLiteral("text %1 [%2] %3%4 %5")
                    .arg(Point(t.baseline), t.font.ToText(), Colour(t.color), clip, t.text);
            },
            [](const LineItem& l) {
                return QStringLiteral("line %1 %2 w%3 %4").arg(Point(l.from), Point(l.to), Num(l.penWidth), Colour(l.color));
            },
            [](const RectItem& r) {
                return QStringLiteral("%1 %2 w%3 %4 fill %5")
                    .arg(r.kind == ReportShapeKind::Ellipse ? QStringLiteral("ellipse") : QStringLiteral("rect"), Box(r.rect),
                         Num(r.penWidth), Colour(r.pen), Colour(r.fill));
            },
            [](const ImageItem& i) { return QStringLiteral("image %1 #%2").arg(Box(i.rect)).arg(i.image); },
        },
        item);
}

QPen PenOf(const QColor& colour, double width)
{
    // Qt draws a pen of width 0 as a one-pixel line, so no outline has to be asked for explicitly.
    if (width <= 0)
        return Qt::NoPen;
    QPen pen(colour, width);
    // Qt's default square cap would lengthen a line by half its width at both ends: at width 4, a
    // line from 0 to 100 would cover -2 to 102.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

} // namespace

// The lambdas take their item by value, so the original stays where it is. The explicit return
// type is needed because std::visit wants the same type from each branch.
PageItem Translated(const PageItem& item, const QPointF& offset)
{
    return std::visit(Overloaded{
                          [&](TextRun t) -> PageItem {
                              t.baseline += offset;
                              // The clip is in page coordinates too; left behind, it would cut off
                              // the moved text.
                              if (t.clip)
                                  t.clip->translate(offset);
                              return t;
                          },
                          [&](LineItem l) -> PageItem {
                              l.from += offset;
                              l.to += offset;
                              return l;
                          },
                          [&](RectItem r) -> PageItem {
                              r.rect.translate(offset);
                              return r;
                          },
                          [&](ImageItem i) -> PageItem {
                              i.rect.translate(offset);
                              return i;
                          },
                      },
                      item);
}

// Stores equal bytes once: adding A, B and A again returns 0, 1 and 0. New entries go to the end,
// so indices handed out earlier stay valid.
int PageList::AddImage(const QByteArray& bytes)
{
    for (std::size_t i = 0; i < m_images.size(); ++i) {
        if (m_images[i] == bytes)
            return int(i);
    }
    m_images.push_back(bytes);
    return int(m_images.size() - 1);
}

QString PageList::Dump() const
{
    QString text;
    QTextStream out(&text);
    for (std::size_t p = 0; p < m_pages.size(); ++p) {
        const Page& page = m_pages[p];
        // Pages are numbered from 1 here, while Paint takes an index from 0.
        out << "page " << (p + 1) << ' ' << Num(page.size.width()) << 'x' << Num(page.size.height()) << '\n';
        for (const PageItem& item : page.items)
            out << "  " << DumpLine(item) << '\n';
    }
    return text;
}

// The page index is checked by at(), which throws std::out_of_range. The scale multiplies whatever
// transform the painter already has, so a caller can position the page beforehand.
void PageList::Paint(QPainter& painter, int page, double scale) const
{
    const Page& target = m_pages.at(std::size_t(page));
    // Fonts are given in points of a 96 dpi page, whatever the device's resolution.
    const double fontScale = 96.0 / painter.device()->logicalDpiY();
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PageItem& item : target.items) {
        std::visit(Overloaded{
                       [&](const TextRun& t) {
                           QFont font = ReportFont(t.font);
                           // At 600 dpi a 10 point font is set to 1.6 points, which is 13.3 units,
                           // the same as 10 points at 96 dpi.
                           font.setPointSizeF(t.font.pointSize * fontScale);
                           painter.setFont(font);
                           painter.setPen(t.color);
                           if (!t.clip) {
                               painter.drawText(t.baseline, t.text);
                               return;
                           }
                           // The inner save and restore confine the clip to this run.
                           // IntersectClip narrows a clip the caller has set instead of replacing
                           // it.
                           painter.save();
                           painter.setClipRect(*t.clip, Qt::IntersectClip);
                           painter.drawText(t.baseline, t.text);
                           painter.restore();
                       },
                       [&](const LineItem& l) {
                           painter.setPen(PenOf(l.color, l.penWidth));
                           painter.drawLine(l.from, l.to);
                       },
                       [&](const RectItem& r) {
                           painter.setPen(PenOf(r.pen, r.penWidth));
                           // The brush stays set between items, so a transparent fill has to clear
                           // the one left by an earlier shape.
                           painter.setBrush(r.fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(r.fill));
                           if (r.kind == ReportShapeKind::Ellipse)
                               painter.drawEllipse(r.rect);
                           else
                               painter.drawRect(r.rect);
                       },
                       [&](const ImageItem& i) {
                           const QImage image = DecodeReportImage(m_images.at(std::size_t(i.image)));
                           if (!image.isNull())
                               painter.drawImage(i.rect, image);
                       },
                   },
                   item);
    }
    painter.restore();
}

} // namespace qor
