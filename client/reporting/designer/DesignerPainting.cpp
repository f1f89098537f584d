/*
 * Draws one report component into a rectangle for the designer. PaintComponent picks a painter by
 * the kind the variant holds, and most kinds end in PaintText with the text, expression or source
 * they stand for. Rich text and check boxes first build a one-page PageList in coordinates that
 * start at 0,0 and then paint it with the painter moved to the frame's corner. Helpers that change
 * pen, font, clip or origin put the painter's state back, so components can be painted one after
 * another.
 */
#include "DesignerPainting.h"

#include "CheckSymbol.h"
#include "DesignerItems.h"
#include "ReportImage.h"
#include "PageList.h"
#include "ReportOverloaded.h"
#include "ReportRichText.h"
#include "TextMeasure.h"

#include <QPainter>
#include <QPen>

namespace qor {

namespace {

int TextFlags(const ComponentBase& common)
{
    int flags = Qt::AlignTop;
    switch (common.align) {
    case TextAlign::Left:
        flags |= Qt::AlignLeft;
        break;
    case TextAlign::Center:
        flags |= Qt::AlignHCenter;
        break;
    case TextAlign::Right:
        flags |= Qt::AlignRight;
        break;
    }
    // Without this flag text breaks only at its own newlines.
    if (common.wordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

// The font at 1/96 inch a pixel, whatever the screen's resolution.
QFont PageFont(const FontSpec& wanted)
{
    QFont font = ReportFont(wanted);
    // 72 points and 96 units make an inch, so 12 pt becomes 12 * 96 / 72 = 16 pixels. QFont takes
    // no pixel size below 1, hence the lower bound.
    font.setPixelSize(std::max(1, qRound(wanted.pointSize * 96 / 72)));
    return font;
}

void PaintText(QPainter& painter, const ComponentBase& common, const QRect& rect, const QString& text)
{
    painter.save();
    if (!common.transparent)
        painter.fillRect(rect, Qt::white);
    painter.setClipRect(rect);
    painter.setFont(PageFont(common.font));
    painter.setPen(common.color);
    painter.drawText(rect, TextFlags(common), text);
    painter.restore();
}

// As it prints, at the width shown, cut at the frame.
void PaintRichText(QPainter& painter, const RichText& rich, const QRect& rect)
{
    RichText shown = rich;
    // The width goes into a copy because the frame shown can differ from the stored geometry, and
    // the lines have to wrap at the frame.
    shown.geometry.width = rect.width();
    // The list handed to the layout is also the one that paints, so anything the layout puts into
    // it stays with the items.
    PageList pages;
    Page page;
    for (const RichTextLine& line : LayoutRichText(rich.html, shown, pages).lines)
        page.items.insert(page.items.end(), line.items.begin(), line.items.end());
    pages.Pages().push_back(std::move(page));
    painter.save();
    if (!rich.transparent)
        painter.fillRect(rect, Qt::white);
    // Intersecting keeps a clip that is already set on the painter.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.translate(rect.topLeft());
    pages.Paint(painter, 0, 1);
    painter.restore();
}

// In layout units, 96 to the inch, as the line prints.
void PaintLine(QPainter& painter, const Line& line, const QRect& rect)
{
    painter.save();
    painter.setPen(QPen(line.color, 1));
    // The strokes are computed from the size alone and so are relative to the frame's corner.
    painter.translate(rect.topLeft());
    painter.drawLines(LineStrokes(line, rect.size(), 96));
    painter.restore();
}

// The outline takes the component's common colour and the inside its own fill. A transparent shape
// keeps the outline. The pen is centred on the edge, so a width of 4 reaches 2 units outside the
// frame.
void PaintShape(QPainter& painter, const Shape& shape, const QRect& rect)
{
    painter.save();
    painter.setPen(QPen(shape.color, shape.penWidth));
    painter.setBrush(shape.transparent ? QBrush(Qt::NoBrush) : QBrush(shape.fill));
    if (shape.kind == ReportShapeKind::Ellipse)
        painter.drawEllipse(rect);
    else
        painter.drawRect(rect);
    painter.restore();
}

// The picture is stretched to the frame without keeping its proportions. Data that gives no
// picture shows the component's name instead, so the item can still be found on the page.
void PaintImage(QPainter& painter, const Image& image, const QRect& rect)
{
    const QImage decoded = DecodeReportImage(image.data);
    if (decoded.isNull())
        PaintText(painter, image, rect, image.name);
    else
        painter.drawImage(rect, decoded);
}

void PaintSubReport(QPainter& painter, const SubReport& sub, const QRect& rect)
{
    painter.save();
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    painter.drawRect(rect);
    painter.restore();
    PaintText(painter, sub, rect, KindWord(ComponentKind::SubReport) + u' ' + sub.pipeline);
}

// The symbol is a square as high as the frame, set at its left edge: a frame of 60 by 16 gets a
// symbol of 16 by 16, and the width has no influence.
void PaintCheckBox(QPainter& painter, const CheckBox& box, const QRect& rect)
{
    PageList symbol;
    const QColor background = box.transparent ? QColor() : QColor(Qt::white);
    symbol.Pages().push_back(
        {QSizeF(rect.height(), rect.height()),
         CheckSymbolItems(QRectF(0, 0, rect.height(), rect.height()), box.style, box.checked, box.color, background)});
    painter.save();
    painter.translate(rect.topLeft());
    symbol.Paint(painter, 0, 1);
    painter.restore();
}

} // namespace

// The visitor has one lambda for each kind and no catch-all, so a kind added to the variant does
// not compile until it is given a painter here.
void PaintComponent(QPainter& painter, const Component& component, const QRect& rect)
{
    std::visit(Overloaded{
                   [&](const Label& c) { PaintText(painter, c, rect, c.text); },
                   [&](const Memo& c) { PaintText(painter, c, rect, c.text); },
                   [&](const DbText& c) { PaintText(painter, c, rect, DataFieldText(c.source)); },
                   [&](const DbMemo& c) { PaintText(painter, c, rect, DataFieldText(c.source)); },
                   [&](const RichText& c) { PaintRichText(painter, c, rect); },
                   [&](const DbRichText& c) { PaintText(painter, c, rect, DataFieldText(c.source)); },
                   [&](const Variable& c) { PaintText(painter, c, rect, c.expression); },
                   [&](const Line& c) { PaintLine(painter, c, rect); },
                   [&](const Shape& c) { PaintShape(painter, c, rect); },
                   [&](const Image& c) { PaintImage(painter, c, rect); },
                   [&](const SubReport& c) { PaintSubReport(painter, c, rect); },
                   [&](const Input& c) { PaintText(painter, c, rect, c.text); },
                   [&](const CheckBox& c) { PaintCheckBox(painter, c, rect); },
               },
               component);
}

} // namespace qor
