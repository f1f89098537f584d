#pragma once

#include <QString>

namespace qor {

class RichStyleSheet;

// The numbers of the note's text and paragraph styles in the client's shared style set.
namespace NoteStyles {
inline constexpr int kTitleText = 0;        // "CBM_Titel"
inline constexpr int kLevel1Text = 1;       // "KeyWord_Level1" .. kLevel1Text + 3 "KeyWord_Level4"
inline constexpr int kValueText = 5;        // "KeyWord_Value"
inline constexpr int kBodyText = 6;         // "KeyWord_Text"
inline constexpr int kEmphasizedText = 7;   // "KeyWord_EmhasizedText"
inline constexpr int kLinkText = 8;         // "KeyWord_HyperLinkText"
inline constexpr int kSubscriptText = 9;    // "KeyWord_BsuBscripts"
inline constexpr int kSuperscriptText = 10; // "KeyWord_PsuPerscript"
inline constexpr int kStrikeOutText = 11;   // "KeyWord_StrikeOut"

inline constexpr int kNamePara = 2;            // "KeyWordName"
inline constexpr int kValuePara = 3;           // "KeyWordValue"
inline constexpr int kInfoPara = 4;            // "KeyWordInfo"
inline constexpr int kJournalValuePara = 6;    // "KeyWordValue_Journal"
inline constexpr int kJournalInfoPara = 7;     // "KeyWordInfo_Journal"
inline constexpr int kJournalTitlePara = 9;    // "MemoTitle_Journal"
inline constexpr int kJournalNamePara = 10;    // "KeyWordName_Journal"
inline constexpr int kStandAloneInfoPara = 14; // "KeyWordInfoStandAlone"

// The name text style of a keyword level (0 for a keyword without parent).
inline int NameTextOfLevel(int level)
{
    return kLevel1Text + (level < 0 ? 3 : level > 3 ? 3 : level);
}
} // namespace NoteStyles

// The height of a text style's font for tall and descending characters.
int ProbeHeight(const RichStyleSheet& sheet, int textStyle);

// Negative spacing that puts a value or body paragraph on the line of the keyword name before
// it: the journal's name paragraphs and the indented name paragraphs get space after minus the
// value's height, the stand-alone body the difference of value and body heights.
void AdjustKeywordSpacing(RichStyleSheet& sheet);

// The name paragraph style of a level: the base indented by level x indent (no space after
// when asked), an alike style of that name taken when there is one, else added as "KeyWordName_Indent<level>".
// The base itself when it does not exist.
int GetIndentedNameParaStyle(RichStyleSheet& sheet, int baseParaNo, int level, bool noSpaceAfter, int indent);

// The paragraph style of a keyword whose value or body stands beside its name: columnParaNo's
// style whose first line starts at the name's indent, with a tab stop at the column, and the
// name's space before (the text layout does not honour the name's negative space after, which
// puts them on one line). An alike style is taken when there is one, else one named after the
// column's style with "_NameLine" is added. -1 when the column does not lie right of the name.
int GetNameLineParaStyle(RichStyleSheet& sheet, int nameParaNo, int columnParaNo);

// Moves the value column right of a keyword name too wide for it; never narrows it.
void WidenValueColumn(RichStyleSheet& sheet, const QString& name, int nameParaNo, int nameTextStyle);

// 99 tab stops every 25 pixels from the paragraph style's left indent.
void SetTabStops(RichStyleSheet& sheet, int paraNo);

// The value column at the user's keyword column width, the stand-alone body at the name's
// indent plus 2, and the tab stops of both body styles.
void ApplyIndentSettings(RichStyleSheet& sheet, int keywordValueIndent);

} // namespace qor
