#pragma once

#include "KeywordTypes.h"
#include "RichStyles.h"

#include <QColor>

namespace qor {

class RichStyleSheet;

// Text styles the editor's processing keeps.
inline constexpr int kPlainTextStyle = 0;
inline constexpr int kKeywordTextStyle = 1;
inline constexpr int kValidValueTextStyle = 2;
inline constexpr int kKeywordStyleCount = 14;
// Paragraph style k serves level k; deeper levels use the last.
inline constexpr int kMaxParaLevel = 24;

// Yellow as the emphasis background.
inline const QColor kEmphasisBackColor = QColor(0xFF, 0xFF, 0x00);

// Where the editor's columns and stops lie, in pixels.
struct TKeywordLayout {
    int tabOffset = 0;
    int keywordTextStartPos = 150;
    int tabWidth = 30;   // at least 20
    int indentStep = 30; // at least 10
    QString fontName = QStringLiteral("Tahoma");
    int fontSize = 8;
    QColor valueColor = QColor(0x8B, 0x00, 0x00);
    QColor valueBackColor = Qt::white;
};

int ClampTabWidth(int width);
int ClampIndentStep(int step);

// Sets text styles 0..13 and paragraph styles 0..24 of the sheet from the layout; styles
// added on demand behind them stay.
void BuildKeywordStyles(RichStyleSheet& sheet, const TKeywordLayout& layout);
void BuildKeywordParaStyles(RichStyleSheet& sheet, const TKeywordLayout& layout);
// The tab stops of the paragraph style of a level: indent stops up to the text column, then
// 100 text stops. They do not depend on the editor's width, so that a resize changes no format
// (and adds no undo step); stops beyond the right margin only wrap the line.
QList<int> KeywordTabStops(int level, const TKeywordLayout& layout);
inline int ParaStyleOfLevel(int level)
{
    return level > kMaxParaLevel ? kMaxParaLevel : level;
}

// The formatting commands as changes to a copied style.
enum class TStyleCommand { Normal, Emphasized, Strikethrough, Raised, Lowered };
RichTextStyle ConvertStyle(RichTextStyle style, TStyleCommand command);

TTextAttributes AttributesOf(const RichTextStyle& style);
// The style of plain text carrying the attributes: normal, then Emphasized, Raised, Lowered and
// Strike applied in this order; found in the sheet or added.
int StyleWithAttributes(RichStyleSheet& sheet, const TTextAttributes& attributes);

} // namespace qor
