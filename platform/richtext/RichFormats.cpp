/*
 * Turns the numbered styles of a sheet into Qt formats and stamps the style number, as a user
 * property, on what it makes. That stamp links the two directions: RichCharFormat and
 * RichBlockFormat go from number to format through the cache held by the sheet, and
 * RestyleDocument reads the number back from a document to fetch the current format. A changed
 * style therefore reaches a document only when RestyleDocument is run after the sheet's setter has
 * dropped the cached entry.
 */
#include "RichFormats.h"

#include "RichStyleSheet.h"

#include <QBrush>
#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace qor {

namespace {

QTextCharFormat::VerticalAlignment VerticalAlignmentOf(RichVerticalPosition position)
{
    switch (position) {
    case RichVerticalPosition::Subscript:
        return QTextCharFormat::AlignSubScript;
    case RichVerticalPosition::Superscript:
        return QTextCharFormat::AlignSuperScript;
    case RichVerticalPosition::Normal:
        break;
    }
    return QTextCharFormat::AlignNormal;
}

Qt::Alignment AlignmentOf(RichAlignment alignment)
{
    switch (alignment) {
    case RichAlignment::Center:
        return Qt::AlignHCenter;
    case RichAlignment::Right:
        return Qt::AlignRight;
    case RichAlignment::Justify:
        return Qt::AlignJustify;
    // Left shares the final return with values outside the enum, so the function has a result for
    // whatever it is given.
    case RichAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

void RestyleFragments(QTextDocument& document, const QTextBlock& block, const RichStyleSheet& sheet)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int textStyle = TextStyleOf(fragment.charFormat());
        if (textStyle < 0)
            continue;
        QTextCursor cursor(&document);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        // Merging overwrites just the properties the style sets; setting the format instead would
        // wipe the anchor and item tag of a link.
        cursor.mergeCharFormat(RichCharFormat(sheet, textStyle));
    }
}

QTextCharFormat MakeCharFormat(const RichTextStyle& style, int textStyle)
{
    QTextCharFormat format;
    format.setFontFamilies({style.fontFamily});
    format.setFontPointSize(style.pointSize);
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    format.setFontStrikeOut(style.strikeOut);
    format.setForeground(style.color);
    // The background is set even when the style has none: merged over an older format, an empty
    // brush replaces the old colour, while an unset property would leave it standing.
    format.setBackground(style.backColor.isValid() ? QBrush(style.backColor) : QBrush());
    format.setVerticalAlignment(VerticalAlignmentOf(style.position));
    format.setProperty(kRichTextStyleProperty, textStyle);
    return format;
}

QTextBlockFormat MakeBlockFormat(const RichParaStyle& style, int paraStyle)
{
    QTextBlockFormat format;
    format.setAlignment(AlignmentOf(style.alignment));
    format.setLeftMargin(style.leftIndent);
    format.setRightMargin(style.rightIndent);
    format.setTextIndent(style.firstIndent);
    format.setTopMargin(style.spaceBefore);
    format.setBottomMargin(style.spaceAfter);
    // Proportional height takes a percentage, so a lineSpacing of 150 gives lines one and a half
    // times their normal height.
    format.setLineHeight(style.lineSpacing, QTextBlockFormat::ProportionalHeight);
    format.setBackground(style.backColor.isValid() ? QBrush(style.backColor) : QBrush());
    QList<QTextOption::Tab> tabs;
    tabs.reserve(style.tabStops.size());
    for (int stop : style.tabStops)
        tabs.append(QTextOption::Tab(stop, QTextOption::LeftTab));
    format.setTabPositions(tabs);
    format.setProperty(kRichParaStyleProperty, paraStyle);
    return format;
}

// The format of style number, made once and kept in the sheet's cache until the style changes.
template <typename Format, typename Style, typename Make>
Format CachedFormat(QList<std::optional<Format>>& cache, const Style& style, int number, Make make)
{
    // The callers look the style up while passing it in, so a number the sheet doesn't hold has
    // thrown before it is used as an index here. The cache grows just as far as needed: number 4
    // on an empty cache makes five slots, of which 0 to 3 stay empty until they are asked for.
    if (cache.size() <= number)
        cache.resize(number + 1);
    if (!cache[number])
        cache[number] = make(style, number);
    return *cache[number];
}

} // namespace

QTextCharFormat RichCharFormat(const RichStyleSheet& sheet, int textStyle)
{
    return CachedFormat(sheet.FormatCache().charFormats, sheet.TextStyle(textStyle), textStyle, MakeCharFormat);
}

QTextBlockFormat RichBlockFormat(const RichStyleSheet& sheet, int paraStyle)
{
    return CachedFormat(sheet.FormatCache().blockFormats, sheet.ParaStyle(paraStyle), paraStyle, MakeBlockFormat);
}

int TextStyleOf(const QTextCharFormat& format)
{
    // A missing property would read as 0, which is a valid style number, hence the separate test
    // and the -1.
    return format.hasProperty(kRichTextStyleProperty) ? format.intProperty(kRichTextStyleProperty) : -1;
}

int ParaStyleOf(const QTextBlockFormat& format)
{
    return format.hasProperty(kRichParaStyleProperty) ? format.intProperty(kRichParaStyleProperty) : -1;
}

void SetItemTag(QTextCharFormat& format, int tag)
{
    format.setProperty(kRichItemTagProperty, tag);
}

int ItemTagOf(const QTextCharFormat& format)
{
    // A missing property reads as 0, so a tag of 0 can't be told from no tag.
    return format.intProperty(kRichItemTagProperty);
}

void PlaceInColumn(QTextCursor& cursor)
{
    // Works on a copy of the block's whole format, so its other properties stay. Call it after the
    // paragraph has its style, because setting a style's block format afterwards replaces both the
    // zeros and the marker.
    QTextBlockFormat format = cursor.blockFormat();
    format.setLeftMargin(0);
    format.setTopMargin(0);
    format.setProperty(kRichColumnPlacedProperty, true);
    cursor.setBlockFormat(format);
}

void RestyleDocument(QTextDocument& document, const RichStyleSheet& sheet)
{
    QTextCursor edit(&document);
    // Groups the changes of all blocks into one undo step and one layout update.
    edit.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int paraStyle = ParaStyleOf(block.blockFormat());
        if (paraStyle >= 0) {
            QTextCursor cursor(block);
            cursor.mergeBlockFormat(RichBlockFormat(sheet, paraStyle));
            // The merge has just brought back the style's left indent and space before. The marker
            // is not part of a style's format, so it survives the merge and tells that both must
            // be zeroed again.
            if (block.blockFormat().boolProperty(kRichColumnPlacedProperty))
                PlaceInColumn(cursor);
        }
        RestyleFragments(document, block, sheet);
    }
    edit.endEditBlock();
}

QTextImageFormat EmbeddedImageFormat(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QTextImageFormat format;
    // PNG keeps the pixels exactly, and base64 turns its bytes into plain ASCII that can stand in
    // a name.
    format.setName(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    return format;
}

} // namespace qor
