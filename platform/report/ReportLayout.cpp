/*
 * Implements the layout model's behaviour: paper size in pixels, font text in both directions,
 * deep copying of nested reports, access to the fields components share, and the strokes of a
 * line. Parsing a font is the one step here that raises a ReportError; an unknown paper name falls
 * back to A4, a missing band gives null and a diagonal line gives no strokes.
 */
#include "ReportLayout.h"

#include "ReportError.h"

#include <QPageSize>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// The match is exact, case included, so "a5" ends up as A4.
QPageSize::PageSizeId PaperId(const QString& paper)
{
    static const std::pair<const char*, QPageSize::PageSizeId> papers[] = {{"A3", QPageSize::A3},
                                                                           {"A4", QPageSize::A4},
                                                                           {"A5", QPageSize::A5},
                                                                           {"Letter", QPageSize::Letter},
                                                                           {"Legal", QPageSize::Legal}};
    for (const auto& [name, id] : papers) {
        if (paper == QLatin1String(name))
            return id;
    }
    return QPageSize::A4;
}

} // namespace

QSizeF PageSizePx96(const PageSetup& page)
{
    // Millimetres to 1/96 inch: Letter is 215.9 x 279.4 mm, which gives 816 x 1056, or 1056 x 816
    // once turned for landscape.
    QSizeF px = QPageSize(PaperId(page.paper)).size(QPageSize::Millimeter) * (96 / 25.4);
    if (page.orientation == Orientation::Landscape)
        px.transpose();
    return px;
}

QString FontSpec::ToText() const
{
    QString text = family + u',' + QString::number(pointSize);
    if (bold)
        text += QStringLiteral(",bold");
    if (italic)
        text += QStringLiteral(",italic");
    if (underline)
        text += QStringLiteral(",underline");
    if (strikeOut)
        text += QStringLiteral(",strikeout");
    return text;
}

// The family and size come first and are required; the style words after them may stand in any
// order and may repeat. Style words are compared exactly, so "Bold" or " bold" with a leading
// space is refused.
FontSpec FontSpec::Parse(const QString& text)
{
    const QStringList parts = text.split(u',');
    FontSpec font;
    // Doubles as the verdict on the whole text: it stays false with fewer than two parts or an
    // unreadable size, and an unknown style word clears it, which also ends the loop.
    bool sizeOk = false;
    if (parts.size() >= 2) {
        font.family = parts[0].trimmed();
        font.pointSize = parts[1].toDouble(&sizeOk);
    }
    for (qsizetype i = 2; sizeOk && i < parts.size(); ++i) {
        if (parts[i] == u"bold")
            font.bold = true;
        else if (parts[i] == u"italic")
            font.italic = true;
        else if (parts[i] == u"underline")
            font.underline = true;
        else if (parts[i] == u"strikeout")
            font.strikeOut = true;
        else
            sizeOk = false;
    }
    if (!sizeOk || font.family.isEmpty() || font.pointSize <= 0 || font.pointSize > 1000)
        throw ReportError(ReportFault::InvalidLayout, QStringLiteral("Invalid font \"%1\".").arg(text));
    return font;
}

// The special members are defined in this file because the header only forward-declares Report at
// that point, and unique_ptr needs the complete type to destroy it.
SubReport::SubReport() : report(std::make_unique<Report>()) {}

// Copies the nested report itself, so the two never share one; subreports inside it are copied the
// same way, level by level.
SubReport::SubReport(const SubReport& other)
    : ComponentBase(other), pipeline(other.pipeline), mode(other.mode), report(std::make_unique<Report>(*other.report))
{
}

SubReport& SubReport::operator=(const SubReport& other)
{
    if (this != &other) {
        // The copy is finished before anything here is replaced. If copying throws, this object is
        // unchanged, and other may even lie inside the report tree that the move then destroys.
        SubReport copy(other);
        *this = std::move(copy);
    }
    return *this;
}

SubReport::SubReport(SubReport&&) noexcept = default;
SubReport& SubReport::operator=(SubReport&&) noexcept = default;
SubReport::~SubReport() = default;

const ComponentBase& Common(const Component& component)
{
    // The explicit return type matters: each alternative must yield the same type for std::visit,
    // and without it the lambda would return a copy, leaving a dangling reference.
    return std::visit([](const auto& kind) -> const ComponentBase& { return kind; }, component);
}

ComponentBase& Common(Component& component)
{
    return std::visit([](auto& kind) -> ComponentBase& { return kind; }, component);
}

Qt::Alignment AlignmentOf(TextAlign align)
{
    switch (align) {
    case TextAlign::Center:
        return Qt::AlignHCenter;
    case TextAlign::Right:
        return Qt::AlignRight;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Comparisons are exact, case included. With booleanTrue empty and booleanFalse "N", "Y" shows
// checked and "N" unchecked.
bool CheckBox::CheckedForValue(const QString& value) const
{
    if (!booleanTrue.isEmpty())
        return value == booleanTrue;
    if (!booleanFalse.isEmpty())
        return value != booleanFalse;
    return !value.isEmpty();
}

// Gives the first band of that kind, or null. The pointer refers into bands, so adding or removing
// bands can invalidate it.
const Band* Report::FindBand(BandKind kind) const
{
    for (const Band& band : bands) {
        if (band.kind == kind)
            return &band;
    }
    return nullptr;
}

QList<QLine> LineStrokes(const Line& line, QSize box, double pixelsPerInch)
{
    // A point is 1/72 inch: a weight of 1.5 at 96 pixels per inch is 2 pixels. The minimum of 1
    // keeps hairlines visible at low resolutions.
    const int thickness = std::max(1, int(std::lround(pixelsPerInch * line.weight / 72.0)));
    const int right = box.width() - 1;
    const int bottom = box.height() - 1;
    QList<int> offsets;
    for (int i = 0; i < thickness; ++i)
        offsets.append(i);
    if (line.style == LineStyle::Double) {
        // Starting at twice the thickness leaves a gap as wide as one stroke band: thickness 2
        // gives offsets 0, 1, 4 and 5, which at the bottom of a box 20 high are rows 19, 18, 15
        // and 14.
        for (int i = 0; i < thickness; ++i)
            offsets.append(2 * thickness + i);
    }
    QList<QLine> strokes;
    for (const int offset : std::as_const(offsets)) {
        switch (line.position) {
        case LinePosition::Top:
            strokes.append(QLine(0, offset, right, offset));
            break;
        case LinePosition::Bottom:
            strokes.append(QLine(0, bottom - offset, right, bottom - offset));
            break;
        case LinePosition::Left:
            strokes.append(QLine(offset, 0, offset, bottom));
            break;
        case LinePosition::Right:
            strokes.append(QLine(right - offset, 0, right - offset, bottom));
            break;
        case LinePosition::DiagLeft:
        case LinePosition::DiagRight:
            return {};
        }
    }
    return strokes;
}

} // namespace qor
