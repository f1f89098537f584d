/*
 * Fills a style sheet with the editor's numbered text and paragraph styles and translates between
 * attribute sets and text style numbers. BuildKeywordStyles writes the text styles in rising
 * number order and then hands over to BuildKeywordParaStyles; both overwrite a number that exists
 * and append one that does not, so a rebuild with a new layout keeps the numbers already used in
 * documents. ConvertStyle works on copies, StyleWithAttributes chains it to get from attributes to
 * a number, and AttributesOf reads the attributes back from a finished style.
 */
#include "KeywordStyles.h"

#include "RichStyleSheet.h"

#include <algorithm>

namespace qor {

namespace {

constexpr int kMaxTextStops = 100;

struct StyleRow {
    bool bold;
    bool strike;
    RichVerticalPosition position;
    bool emphasized;
};

// Text styles 3..13: the attribute combinations of free text.
constexpr StyleRow kAttributeStyles[] = {
    {true, false, RichVerticalPosition::Normal, true},        {true, false, RichVerticalPosition::Superscript, true},
    {true, true, RichVerticalPosition::Superscript, true},    {true, false, RichVerticalPosition::Subscript, true},
    {true, true, RichVerticalPosition::Subscript, true},      {true, true, RichVerticalPosition::Normal, true},
    {false, false, RichVerticalPosition::Superscript, false}, {false, true, RichVerticalPosition::Superscript, false},
    {false, false, RichVerticalPosition::Subscript, false},   {false, true, RichVerticalPosition::Subscript, false},
    {false, true, RichVerticalPosition::Normal, false},
};

// The add branch appends at the end of the sheet, so the style gets the wanted number only if the
// sheet holds exactly that many styles. Callers therefore go upwards from 0 without gaps.
void PutTextStyle(RichStyleSheet& sheet, int number, RichTextStyle style)
{
    style.name = QString::number(number);
    if (number < sheet.TextStyleCount())
        sheet.SetTextStyle(number, style);
    else
        sheet.AddTextStyle(style);
}

} // namespace

int ClampTabWidth(int width)
{
    return std::max(width, 20);
}

int ClampIndentStep(int step)
{
    return std::max(step, 10);
}

void BuildKeywordStyles(RichStyleSheet& sheet, const TKeywordLayout& layout)
{
    RichTextStyle plain;
    plain.fontFamily = layout.fontName;
    plain.pointSize = layout.fontSize;
    PutTextStyle(sheet, kPlainTextStyle, plain);
    RichTextStyle keyword = plain;
    keyword.bold = true;
    PutTextStyle(sheet, kKeywordTextStyle, keyword);
    RichTextStyle value = keyword;
    value.color = layout.valueColor;
    value.backColor = layout.valueBackColor;
    PutTextStyle(sheet, kValidValueTextStyle, value);
    // The eleven rows take 3 to 13 in table order, ending just below kKeywordStyleCount. Moving a
    // row changes the number its combination has.
    int number = kValidValueTextStyle + 1;
    for (const StyleRow& row : kAttributeStyles) {
        RichTextStyle style = plain;
        style.bold = row.bold;
        style.strikeOut = row.strike;
        style.position = row.position;
        if (row.emphasized)
            style.backColor = kEmphasisBackColor;
        PutTextStyle(sheet, number++, style);
    }
    BuildKeywordParaStyles(sheet, layout);
}

// With the default layout (text column 150, step 30), level 3 gets 30, 60, then 150, 180, 210 and
// so on. Level 0 divides by the step, so indentStep must not be 0.
QList<int> KeywordTabStops(int level, const TKeywordLayout& layout)
{
    const int start = layout.keywordTextStartPos;
    const int step = layout.indentStep;
    QList<int> stops;
    // Below the text column: at most level - 1 indent stops; plain paragraphs take them all.
    const int indentStops = level > 0 ? level - 1 : start / step + 1;
    bool startPlaced = false;
    for (int i = 1; i <= indentStops; ++i) {
        const int position = layout.tabOffset + i * step;
        // An indent stop too close to the text column is replaced by the column itself. With the
        // defaults the limit is 125: 120 stays, the next stop, 150, becomes the column and ends
        // the loop.
        if (position >= start - step + 5) {
            stops.append(start);
            startPlaced = true;
            break;
        }
        stops.append(position);
    }
    // A hanging indent stops a tab at the text column by itself; Qt's layout needs the stop.
    if (level > 0 && !startPlaced)
        stops.append(start);
    for (int j = 1; j <= kMaxTextStops; ++j)
        stops.append(start + j * layout.tabWidth);
    return stops;
}

void BuildKeywordParaStyles(RichStyleSheet& sheet, const TKeywordLayout& layout)
{
    for (int level = 0; level <= kMaxParaLevel; ++level) {
        RichParaStyle style;
        style.name = QString::number(level);
        if (level > 0) {
            // A hanging indent: the first line starts at 0 for the tabs and keyword, wrapped lines
            // start at the text column.
            style.leftIndent = layout.keywordTextStartPos;
            style.firstIndent = -layout.keywordTextStartPos;
        }
        style.spaceBefore = 10;
        style.spaceAfter = 10;
        style.tabStops = KeywordTabStops(level, layout);
        if (level < sheet.ParaStyleCount())
            sheet.SetParaStyle(level, style);
        else
            sheet.AddParaStyle(style);
    }
}

RichTextStyle ConvertStyle(RichTextStyle style, TStyleCommand command)
{
    switch (command) {
    case TStyleCommand::Normal:
        style.bold = style.italic = style.underline = style.strikeOut = false;
        style.isLink = false;
        style.position = RichVerticalPosition::Normal;
        style.color = Qt::black;
        style.backColor = Qt::white;
        break;
    case TStyleCommand::Emphasized:
        style.bold = true;
        style.backColor = kEmphasisBackColor;
        break;
    case TStyleCommand::Strikethrough:
        style.strikeOut = true;
        break;
    case TStyleCommand::Raised:
        style.position = RichVerticalPosition::Superscript;
        break;
    case TStyleCommand::Lowered:
        style.position = RichVerticalPosition::Subscript;
        break;
    }
    // The copy would otherwise carry the number of the style it came from as its name.
    style.name.clear();
    return style;
}

// Bold alone is not emphasis: the keyword style is bold but lacks the emphasis background, so it
// reports no attributes.
TTextAttributes AttributesOf(const RichTextStyle& style)
{
    TTextAttributes attributes;
    attributes.emphasized = style.bold && style.backColor == kEmphasisBackColor;
    attributes.raised = style.position == RichVerticalPosition::Superscript;
    attributes.lowered = style.position == RichVerticalPosition::Subscript;
    attributes.strike = style.strikeOut;
    return attributes;
}

// Raised and lowered share one position field, so with both set the later Lowered step wins and
// AttributesOf reports only lowered.
int StyleWithAttributes(RichStyleSheet& sheet, const TTextAttributes& attributes)
{
    if (attributes == TTextAttributes{})
        return kPlainTextStyle;
    RichTextStyle style = sheet.TextStyle(kPlainTextStyle);
    if (attributes.emphasized)
        style = ConvertStyle(style, TStyleCommand::Emphasized);
    if (attributes.raised)
        style = ConvertStyle(style, TStyleCommand::Raised);
    if (attributes.lowered)
        style = ConvertStyle(style, TStyleCommand::Lowered);
    if (attributes.strike)
        style = ConvertStyle(style, TStyleCommand::Strikethrough);
    return sheet.FindOrAddTextStyle(style);
}

} // namespace qor
