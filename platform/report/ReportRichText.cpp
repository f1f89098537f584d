/*
 * Turns HTML into lines of positioned text, image and rectangle items that can be placed or split
 * over pages without the document they came from. LayoutRichText reads the HTML into a document
 * that fetches nothing, has its images and font sizes put in order, and then lays it out at the
 * reference resolution; a LineFlattener reads each laid-out line back as items. That order
 * matters, since layout must already find the images under their new names. Accepted images are
 * tied to their bytes by an index carried in the name. Lengths stay in measuring pixels until they
 * are multiplied by kToPx96.
 */
#include "ReportRichText.h"

#include "ReportImage.h"
#include "ReportLayout.h"
#include "TextMeasure.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <QUrl>

#include <algorithm>

namespace qor {

namespace {

// One measuring pixel is 96 / 1200 = 0.08 of 1/96 inch, so a layout position of 3750 becomes 300.
constexpr double kToPx96 = kMeasurePixelPx96;
constexpr double kMaxPointSize = 400;
constexpr double kPointsPerPx96 = 72.0 / 96;
// KeepSafeContent writes the index of an image after this prefix and LineFlattener::AddImages
// reads it back, so both must keep the same form.
constexpr QStringView kImagePrefix = u"qor-image:";

// QTextDocument asks loadResource for a resource it has not been given, so the empty answer stops
// every such lookup. Images registered with addResource are found before it comes to that.
class IsolatedDocument final : public QTextDocument {
protected:
    // Nothing the HTML names is loaded.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// The image of a base64 data: URI; empty for any other name and beyond the limits.
QByteArray DataUriImage(const QString& uri)
{
    // Base64 spends four characters on three bytes, so 4 MiB needs about 5.59 million characters;
    // the 256 extra leave room for the part before the comma. Checking the length first avoids
    // decoding a huge string just to refuse it.
    constexpr qsizetype kMaxUriLength = kMaxRichTextImageBytes / 3 * 4 + 256;
    if (uri.size() > kMaxUriLength || !uri.startsWith(u"data:", Qt::CaseInsensitive))
        return {};
    // The first comma ends the header. A data: URI whose header does not end in ";base64" is
    // refused, even if it names an image type.
    const qsizetype comma = uri.indexOf(u',');
    if (comma < 0 || !QStringView(uri).first(comma).endsWith(u";base64", Qt::CaseInsensitive))
        return {};
    QString payload = uri.sliced(comma + 1);
    // An attribute may wrap its base64 over several lines. The strict decoding below would refuse
    // those blanks, so they are taken out first.
    payload.removeIf([](QChar c) { return c.isSpace(); });
    const auto decoded = QByteArray::fromBase64Encoding(payload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The byte limit is checked again because the length limit is slightly loose: with a short
    // header, its 256 spare characters can hold payload and decode to a little more than 4 MiB.
    if (!decoded || decoded.decoded.size() > kMaxRichTextImageBytes || !ReportImageSize(decoded.decoded).isValid())
        return {};
    return decoded.decoded;
}

// The size an image is shown at: as the HTML gives it, else its own, never wider than maxWidth.
QSizeF ShownImageSize(const QTextImageFormat& format, const QSize& natural, double maxWidth)
{
    // With a natural size of 200 x 100, a given width of 50 alone yields a height of 25.
    double width = format.width() > 0 ? format.width() : natural.width();
    double height = format.height() > 0 ? format.height() : natural.height() * width / natural.width();
    // Both sides shrink by the same factor: 600 x 200 in a width of 300 becomes 300 x 100. A
    // maxWidth of zero or less sets no limit.
    if (width > maxWidth && maxWidth > 0) {
        height *= maxWidth / width;
        width = maxWidth;
    }
    return {width, height};
}

// A copy of a fragment's place and look. The position counts from the start of the document, not
// of the block.
struct FragmentSpan {
    int position;
    int length;
    QTextCharFormat format;
};

// The spans are collected as values before anything is edited, because KeepSafeContent changes the
// document while it goes through them and live fragment iterators would not survive that.
std::vector<FragmentSpan> Fragments(const QTextDocument& document)
{
    std::vector<FragmentSpan> spans;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            spans.push_back({it.fragment().position(), it.fragment().length(), it.fragment().charFormat()});
    }
    return spans;
}

// Font sizes in pixels are taken as 1/96 inch and turned into points, and every size is
// kept within what a text run may have.
bool NormaliseFontSize(QTextCharFormat& format)
{
    // A size of 16 px becomes 12 points, and 600 points are cut to 400. Left in pixels, 16 would
    // be taken as measuring pixels, which is just 1.28 of 1/96 inch. Returns false when the format
    // needs no change, which spares the caller an edit.
    const QFont font = format.font();
    const double points = font.pixelSize() > 0 ? font.pixelSize() * kPointsPerPx96 : font.pointSizeF();
    const double bounded = std::clamp(points, 1.0, kMaxPointSize);
    if (bounded == font.pointSizeF() && !format.hasProperty(QTextFormat::FontPixelSize))
        return false;
    // The pixel size is removed so that the point size is the one size the format carries.
    format.clearProperty(QTextFormat::FontPixelSize);
    format.setFontPointSize(bounded);
    return true;
}

// Leaves out every image that is not an acceptable data: URI and names the others by their
// index in the list returned, with their shown size; runs before the first layout, so that
// nothing is loaded for an image.
std::vector<QByteArray> KeepSafeContent(QTextDocument& document, double maxWidth)
{
    std::vector<QByteArray> images;
    const std::vector<FragmentSpan> spans = Fragments(document);
    QTextCursor cursor(&document);
    // From the end, so that a removal keeps the positions before it.
    for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
        cursor.setPosition(span->position);
        cursor.setPosition(span->position + span->length, QTextCursor::KeepAnchor);
        QTextCharFormat format = span->format;
        // Font sizes matter for text alone; an image fragment goes on to the check of its name.
        if (!format.isImageFormat()) {
            if (NormaliseFontSize(format))
                cursor.setCharFormat(format);
            continue;
        }
        QTextImageFormat image = format.toImageFormat();
        const QByteArray bytes = DataUriImage(image.name());
        if (bytes.isEmpty()) {
            cursor.removeSelectedText();
            continue;
        }
        // The index follows the backward walk: of three accepted images in different fragments,
        // the last in the document is number 0 and the first is number 2. It must be taken before
        // the bytes are appended below.
        const QString name = kImagePrefix.toString() + QString::number(images.size());
        const QSizeF size = ShownImageSize(image, ReportImageSize(bytes), maxWidth);
        image.setName(name);
        image.setWidth(size.width());
        image.setHeight(size.height());
        // Registering the picture under the new name lets layout find it without reaching
        // loadResource.
        document.addResource(QTextDocument::ImageResource, QUrl(name), DecodeReportImage(bytes));
        cursor.setCharFormat(image);
        images.push_back(bytes);
    }
    return images;
}

// Takes the first family the format lists. The fallback supplies a missing family or size; the
// style flags come from the format alone.
FontSpec FontOf(const QTextCharFormat& format, const FontSpec& fallback)
{
    const QFont font = format.font();
    FontSpec spec;
    spec.family = font.families().value(0, font.family());
    if (spec.family.isEmpty())
        spec.family = fallback.family;
    spec.pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : fallback.pointSize;
    spec.bold = font.bold();
    spec.italic = font.italic();
    spec.underline = font.underline();
    spec.strikeOut = font.strikeOut();
    return spec;
}

// A brush without a style means that the HTML set no colour here.
QColor ColourOf(const QBrush& brush, const QColor& fallback)
{
    return brush.style() == Qt::NoBrush ? fallback : brush.color();
}

struct ScriptFont {
    FontSpec font;
    double shift = 0; // of the baseline, downwards
};

// Superscripts and subscripts print at two thirds of the size (in whole points, as they are
// laid out), above or below the baseline.
ScriptFont ForScript(FontSpec font, QTextCharFormat::VerticalAlignment alignment)
{
    const bool super = alignment == QTextCharFormat::AlignSuperScript;
    if (!super && alignment != QTextCharFormat::AlignSubScript)
        return {font, 0};
    // The shift is worked out from the full size, before it is reduced. At 12 points the em is 16,
    // so a superscript rises by 5.33 and a subscript sinks by 2.67, both at 8 points.
    const double em = font.pointSize / kPointsPerPx96;
    // Whole-number division rounds down, so 10 points give 6; the lower bound keeps a size of 1
    // from becoming 0.
    font.pointSize = std::max(1, qRound(font.pointSize) * 2 / 3);
    return {font, super ? -em / 3 : em / 6};
}

// The runs of [start, end) of a block's text, without blanks at their ends: split at tabs,
// and at every blank for a justified line, whose blanks are stretched.
std::vector<std::pair<int, int>> RunSpans(const QString& text, int start, int end, bool byWord)
{
    // For "a b", a tab and "c", the spans are [0, 3) and [4, 5); by word they are [0, 1), [2, 3)
    // and [4, 5). Each span is later placed at its own x, so the width of a tab or a stretched
    // blank comes from the layout. Text of nothing but blanks gives no span.
    std::vector<std::pair<int, int>> spans;
    for (int i = start; i < end;) {
        while (i < end && text[i].isSpace())
            ++i;
        int next = i;
        while (next < end && !(byWord ? text[next].isSpace() : text[next] == u'\t'))
            ++next;
        int last = next;
        while (last > i && text[last - 1].isSpace())
            --last;
        if (last > i)
            spans.emplace_back(i, last);
        i = next;
    }
    return spans;
}

// The line being flattened: positions are in measuring pixels until they go into an item.
class LineFlattener {
public:
    // Serves one line and one call of Flatten, which moves the items out. Style, images and pages
    // are held by reference and must outlive it.
    LineFlattener(QTextBlock block, QTextLine line, const QPointF& blockOrigin, const ComponentBase& style,
                  const std::vector<QByteArray>& images, PageList& pages)
        : m_block(block), m_line(line), m_origin(blockOrigin), m_style(style), m_images(images), m_pages(pages)
    {
    }

    RichTextLine Flatten()
    {
        const int lineStart = m_line.textStart();
        const int lineEnd = lineStart + m_line.textLength();
        // Just the first line of a list item starts at 0 in its block, so the lines it wraps to
        // get no second marker.
        if (m_block.textList() && lineStart == 0)
            AddListMarker();
        for (auto it = m_block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Fragments count from the start of the document and lines from the start of their
            // block, hence the subtraction. In a block at 100, a fragment at 104 of length 10
            // covers 4 to 14; a line covering 8 to 20 takes 8 to 14 of it.
            const int start = std::max(fragment.position() - m_block.position(), lineStart);
            const int end = std::min(fragment.position() - m_block.position() + fragment.length(), lineEnd);
            if (start >= end)
                continue;
            if (fragment.charFormat().isImageFormat())
                AddImages(fragment.charFormat().toImageFormat(), start, end);
            else
                AddText(fragment.charFormat(), start, end);
        }
        return {Px96(m_origin.y() + m_line.y()), Px96(m_line.height()), std::move(m_items)};
    }

private:
    static double Px96(double measured) { return measured * kToPx96; }
    double X(int position) const { return Px96(m_origin.x() + m_line.cursorToX(position)); }
    double Top() const { return Px96(m_origin.y() + m_line.y()); }
    // The line's ascent is shared by its runs, so runs of different sizes stand on one baseline.
    double Baseline() const { return Px96(m_origin.y() + m_line.y() + m_line.ascent()); }

    // Bullets are drawn as their character, numbers as the list gives them.
    void AddListMarker()
    {
        const QTextList* list = m_block.textList();
        QString marker;
        switch (list->format().style()) {
        case QTextListFormat::ListDisc:
            marker = QChar(0x2022);
            break;
        case QTextListFormat::ListCircle:
            marker = QChar(0x25e6);
            break;
        case QTextListFormat::ListSquare:
            marker = QChar(0x25aa);
            break;
        default:
            marker = list->itemText(m_block);
            break;
        }
        const FontSpec font = FontOf(m_block.charFormat(), m_style.font);
        const QColor colour = ColourOf(m_block.charFormat().foreground(), m_style.color);
        // The marker ends one blank's width before the line's left edge; the blank is measured but
        // not printed.
        const double x = Px96(m_origin.x() + m_line.x()) - TextWidth(marker + u' ', font);
        m_items.push_back(TextRun{QPointF(x, Baseline()), font, colour, marker});
    }

    void AddImages(const QTextImageFormat& format, int start, int end)
    {
        // Every image still in the document was renamed by KeepSafeContent, so the rest of the
        // name is an index into m_images.
        const auto index = std::size_t(format.name().mid(kImagePrefix.size()).toInt());
        const int image = m_pages.AddImage(m_images.at(index));
        // Equal neighbouring images can share one fragment, with one position for each, so the
        // bytes are added once and every position gets an item.
        for (int position = start; position < end; ++position) {
            // The image stands on the baseline. Its width and height are already in 1/96 inch,
            // unlike the positions, and must not be scaled again.
            const QRectF rect(X(position), Baseline() - format.height(), format.width(), format.height());
            m_items.push_back(ImageItem{rect, image});
        }
    }

    void AddText(const QTextCharFormat& format, int start, int end)
    {
        // The background goes in before the text so that it lies beneath it. It covers the blanks
        // that the runs leave out, and the full height of the line.
        if (format.background().style() != Qt::NoBrush) {
            const QRectF area(X(start), Top(), X(end) - X(start), Px96(m_line.height()));
            m_items.push_back(RectItem{area, ReportShapeKind::Rectangle, 0, Qt::transparent, format.background().color()});
        }
        const ScriptFont shown = ForScript(FontOf(format, m_style.font), format.verticalAlignment());
        const QColor colour = ColourOf(format.foreground(), m_style.color);
        // Read from the block, so the last line of a justified paragraph is split by word too.
        const bool byWord = m_block.blockFormat().alignment() & Qt::AlignJustify;
        const QString text = m_block.text();
        for (const auto& [from, to] : RunSpans(text, start, end, byWord)) {
            const QPointF baseline(X(from), Baseline() + shown.shift);
            m_items.push_back(TextRun{baseline, shown.font, colour, text.mid(from, to - from)});
        }
    }

    QTextBlock m_block;
    QTextLine m_line;
    QPointF m_origin;
    const ComponentBase& m_style;
    const std::vector<QByteArray>& m_images;
    PageList& m_pages;
    std::vector<PageItem> m_items;
};

} // namespace

LaidOutRichText LayoutRichText(const QString& html, const ComponentBase& style, PageList& pages)
{
    IsolatedDocument document;
    // Qt's own document margin would shift the text away from the component's corner.
    document.setDocumentMargin(0);
    document.setDefaultFont(ReportFont(style.font));
    QTextOption option(AlignmentOf(style.align));
    // A word longer than the width is broken rather than left to run out of the box.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setHtml(html);
    const std::vector<QByteArray> images = KeepSafeContent(document, style.geometry.width);

    QAbstractTextDocumentLayout* layout = document.documentLayout();
    layout->setPaintDevice(&MeasureDevice());
    // A width of 300 is 3750 measuring pixels. The lower bound matters because a negative text
    // width tells Qt not to wrap.
    document.setTextWidth(std::max(1.0, style.geometry.width / kToPx96));

    LaidOutRichText result;
    result.height = document.size().height() * kToPx96;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            RichTextLine line = LineFlattener(block, lines->lineAt(i), origin, style, images, pages).Flatten();
            // A blank line yields no entry, but it still counts in the height, and the lines after
            // it keep their place.
            if (!line.items.empty())
                result.lines.push_back(std::move(line));
        }
    }
    return result;
}

} // namespace qor
