/*
 * Computes the spacing, indents and tab stops of a note's paragraph styles from font measurements
 * and from other styles of the same sheet. The style sheet passed in holds all the state; a
 * paragraph style is copied, changed and written back or added. Because values are derived from
 * what the sheet holds at the time of the call, fonts and the name paragraph's indent have to be
 * set before the functions that read them.
 */
#include "NoteStyles.h"

#include "RichFormats.h"
#include "RichStyleSheet.h"

#include <QFontMetrics>

namespace qor {

namespace {

const QString kIndentedNamePrefix = QStringLiteral("KeyWordName_Indent");
constexpr int kTabStopCount = 99;
constexpr int kTabStopStep = 25;

QFont FontOf(const RichStyleSheet& sheet, int textStyle)
{
    return RichCharFormat(sheet, textStyle).font();
}

// Works on a copy, so the sheet sees the change only through SetParaStyle, once change has
// finished.
template <typename Change>
void ChangeParaStyle(RichStyleSheet& sheet, int paraNo, Change change)
{
    RichParaStyle style = sheet.ParaStyle(paraNo);
    change(style);
    sheet.SetParaStyle(paraNo, style);
}

void SetSpaceAfter(RichStyleSheet& sheet, int paraNo, int spaceAfter)
{
    ChangeParaStyle(sheet, paraNo, [spaceAfter](RichParaStyle& style) { style.spaceAfter = spaceAfter; });
}

void SetLeftIndent(RichStyleSheet& sheet, int paraNo, int leftIndent)
{
    ChangeParaStyle(sheet, paraNo, [leftIndent](RichParaStyle& style) { style.leftIndent = leftIndent; });
}

} // namespace

int ProbeHeight(const RichStyleSheet& sheet, int textStyle)
{
    return QFontMetrics(FontOf(sheet, textStyle)).size(Qt::TextSingleLine, QStringLiteral("||W00jgyq")).height();
}

void AdjustKeywordSpacing(RichStyleSheet& sheet)
{
    const int valueHeight = ProbeHeight(sheet, NoteStyles::kValueText);
    const int bodyHeight = ProbeHeight(sheet, NoteStyles::kBodyText);
    ChangeParaStyle(sheet, NoteStyles::kStandAloneInfoPara, [&](RichParaStyle& style) {
        // The two values cancel out: with a value height of 20 and a body height of 16 they are 4
        // and -4, so the total spacing of the paragraph stays zero.
        style.spaceBefore = valueHeight - bodyHeight;
        style.spaceAfter = bodyHeight - valueHeight;
    });
    SetSpaceAfter(sheet, NoteStyles::kJournalNamePara, -valueHeight);
    // Starts at level 2 and ends at the first level that has no style, so no upper limit has to be
    // known here.
    for (int level = 2;; ++level) {
        const int indented = sheet.FindParaStyle(kIndentedNamePrefix + QString::number(level));
        if (indented < 0)
            break;
        SetSpaceAfter(sheet, indented, -valueHeight);
    }
}

int GetIndentedNameParaStyle(RichStyleSheet& sheet, int baseParaNo, int level, bool noSpaceAfter, int indent)
{
    if (baseParaNo < 0 || baseParaNo >= sheet.ParaStyleCount())
        return baseParaNo;
    RichParaStyle style = sheet.ParaStyle(baseParaNo);
    style.leftIndent += level * indent;
    // Done before the search below, so that a style with the base's own spacing is not taken for
    // one without space after.
    if (noSpaceAfter)
        style.spaceAfter = 0;
    style.name = kIndentedNamePrefix + QString::number(level);
    // Only a style of that name: the spacing of indented names finds them by it.
    for (int number = 0; number < sheet.ParaStyleCount(); ++number) {
        const RichParaStyle& existing = sheet.ParaStyle(number);
        if (existing.name == style.name && existing.SameLook(style))
            return number;
    }
    return sheet.AddParaStyle(style);
}

int GetNameLineParaStyle(RichStyleSheet& sheet, int nameParaNo, int columnParaNo)
{
    const RichParaStyle& name = sheet.ParaStyle(nameParaNo);
    RichParaStyle style = sheet.ParaStyle(columnParaNo);
    // With a column at 260, no first-line indent and a name at 10, the gap is 250: the first line
    // moves back to 10, and an old tab stop at 260 becomes 510 behind the new one at 250.
    const int gap = style.leftIndent + style.firstIndent - name.leftIndent;
    if (gap <= 0)
        return -1;
    style.name += QStringLiteral("_NameLine");
    style.firstIndent -= gap;
    style.spaceBefore = name.spaceBefore;
    QList<int> stops{gap};
    for (int stop : std::as_const(style.tabStops))
        stops << stop + gap;
    style.tabStops = stops;
    return sheet.FindOrAddParaStyle(style);
}

void WidenValueColumn(RichStyleSheet& sheet, const QString& name, int nameParaNo, int nameTextStyle)
{
    const int nameStart = sheet.ParaStyle(nameParaNo).leftIndent;
    const int nameWidth = QFontMetrics(FontOf(sheet, nameTextStyle)).horizontalAdvance(name);
    // The test asks for 5 pixels of room but the move gives 20. A name 100 wide starting at 0
    // leaves a column at 105 alone and moves one at 104 to 120.
    if (sheet.ParaStyle(NoteStyles::kValuePara).leftIndent >= nameStart + nameWidth + 5)
        return;
    for (int paraNo : {NoteStyles::kValuePara, NoteStyles::kInfoPara})
        SetLeftIndent(sheet, paraNo, nameStart + nameWidth + 20);
}

void SetTabStops(RichStyleSheet& sheet, int paraNo)
{
    ChangeParaStyle(sheet, paraNo, [](RichParaStyle& style) {
        // The stops are computed from the left indent of this moment, so a later change of the
        // indent needs another call.
        style.tabStops.clear();
        for (int stop = 0; stop < kTabStopCount; ++stop)
            style.tabStops << style.leftIndent + stop * kTabStopStep;
    });
}

void ApplyIndentSettings(RichStyleSheet& sheet, int keywordValueIndent)
{
    for (int paraNo : {NoteStyles::kValuePara, NoteStyles::kInfoPara})
        SetLeftIndent(sheet, paraNo, keywordValueIndent);
    // The tab stops come last because they start from the indents set here and above.
    SetLeftIndent(sheet, NoteStyles::kStandAloneInfoPara, sheet.ParaStyle(NoteStyles::kNamePara).leftIndent + 2);
    for (int paraNo : {NoteStyles::kInfoPara, NoteStyles::kStandAloneInfoPara})
        SetTabStops(sheet, paraNo);
}

} // namespace qor
