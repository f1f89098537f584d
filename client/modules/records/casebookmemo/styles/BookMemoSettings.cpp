/*
 * Maps the note's settings to named values below one path of the settings tree, using the base
 * class's typed reads and writes. Each getter supplies the value that holds when nothing is
 * stored, so a new user needs no initial write. Text styles are stored as a node per style with
 * size, font, two colours and a line of attribute words. LoadFontStyles lays these over a sheet
 * that already has its defaults, and SaveFontStyles writes a whole sheet back in the same form.
 */
#include "BookMemoSettings.h"

#include "ColorText.h"
#include "NoteStyles.h"
#include "RichStyleSheet.h"

#include <QRegularExpression>
#include <QStringList>

namespace qor {

namespace {

// These names are the storage format: changing one makes values already stored under it
// unreachable, and the getter falls back to its default. A backslash separates the levels.
const auto kSettingsPath = QStringLiteral("dbUser\\Module\\miBookMemo");
const auto kTemplateDialogBehaviour = QStringLiteral("TemplateDialogBehaviour");
const auto kDefaultCaption = QStringLiteral("DefaultTitle\\DefaultCaption");
const auto kDefaultTitleType = QStringLiteral("DefaultTitle\\Type");
const auto kDoAutoCorr = QStringLiteral("CBM_Binary_DoAutoCorr");
const auto kKeyWordIndent = QStringLiteral("CBM_Integer_KeyWordIndent");
const auto kKeyWordValueIndent = QStringLiteral("CBM_Integer_KeyWordValueIndent");
const auto kShowButtonKeywords = QStringLiteral("ShowInputControlButtonKeywords");
const auto kShowButtonValues = QStringLiteral("ShowInputControlButtonValues");

const auto kSize = QStringLiteral("Size");
const auto kFontName = QStringLiteral("FontName");
const auto kColor = QStringLiteral("Color");
const auto kBackColor = QStringLiteral("BackColor");
const auto kStyle = QStringLiteral("Style");
// Written even when no attribute is set, so the stored text is not empty for a plain style and can
// be told from a missing value.
const auto kStylePrefix = QStringLiteral("Styles : ");

// A style named Abc keeps its size under "CBMfontStyles\Style_Abc\Size". Renaming a style
// therefore cuts it off from its stored values. Both parts go in with a single arg call, so a
// percent sign in the name is not taken for a placeholder.
QString StylePath(const RichTextStyle& style, const QString& value)
{
    return QStringLiteral("CBMfontStyles\\Style_%1\\%2").arg(style.name, value);
}

// The attributes in their stored order.
struct Attribute {
    const char* word;
    // A pointer to the member, so that writing and reading run over the same table and cannot
    // drift apart.
    bool RichTextStyle::*flag;
};
constexpr Attribute kAttributes[] = {{"Bold", &RichTextStyle::bold},
                                     {"Italic", &RichTextStyle::italic},
                                     {"Underline", &RichTextStyle::underline},
                                     {"StrikeOut", &RichTextStyle::strikeOut}};

// Bold and italic together give "Styles : Bold Italic " with a blank at the end.
QString StyleText(const RichTextStyle& style)
{
    QString text = kStylePrefix;
    for (const Attribute& attribute : kAttributes) {
        if (style.*attribute.flag)
            text += QLatin1String(attribute.word) + QLatin1Char(' ');
    }
    return text;
}

void ReadStyleText(const QString& text, RichTextStyle& style)
{
    // Splitting at blanks and colons turns "Styles : Bold Italic " into Styles, Bold and Italic.
    // The first word matches no attribute and is ignored.
    const QStringList words = text.split(QRegularExpression(QStringLiteral("[\\s:]+")), Qt::SkipEmptyParts);
    // Sets all four flags, so a word that is absent switches its attribute off. Case matters, but
    // the order of the words does not.
    for (const Attribute& attribute : kAttributes)
        style.*attribute.flag = words.contains(QLatin1String(attribute.word));
}

} // namespace

TZVBookMemoSettings::TZVBookMemoSettings(TRegItem* settingsRoot) : TZVCustomSettings(settingsRoot, kSettingsPath) {}

int TZVBookMemoSettings::TemplateDialogBehaviour() const
{
    return ReadInteger(kTemplateDialogBehaviour, TemplateBehaviour::kUnset);
}

void TZVBookMemoSettings::SetTemplateDialogBehaviour(int behaviour)
{
    WriteInteger(kTemplateDialogBehaviour, behaviour);
}

QString TZVBookMemoSettings::TemplateDialogDefault(int journalTypeId) const
{
    // One value for each journal type: type 12 uses "TemplateDialogDefault_12". An empty text
    // means that no template is stored.
    return ReadString(QStringLiteral("TemplateDialogDefault_%1").arg(journalTypeId), QString());
}

void TZVBookMemoSettings::SetTemplateDialogDefault(int journalTypeId, const QString& templateName)
{
    WriteString(QStringLiteral("TemplateDialogDefault_%1").arg(journalTypeId), templateName);
}

QString TZVBookMemoSettings::DefaultCaption() const
{
    return ReadString(kDefaultCaption, QStringLiteral("CaseBook Note"));
}

void TZVBookMemoSettings::SetDefaultCaption(const QString& caption)
{
    WriteString(kDefaultCaption, caption);
}

DefaultTitleType TZVBookMemoSettings::TitleType() const
{
    // The stored number is cast as it is, so a caller that uses it as an index has to limit it
    // first, as the settings page does.
    return DefaultTitleType(ReadInteger(kDefaultTitleType, int(DefaultTitleType::DefaultCaption)));
}

void TZVBookMemoSettings::SetTitleType(DefaultTitleType type)
{
    WriteInteger(kDefaultTitleType, int(type));
}

bool TZVBookMemoSettings::DoAutoCorr() const
{
    return ReadBool(kDoAutoCorr, false);
}

void TZVBookMemoSettings::SetDoAutoCorr(bool autoCorrect)
{
    WriteBool(kDoAutoCorr, autoCorrect);
}

int TZVBookMemoSettings::KeyWordIndent() const
{
    return ReadInteger(kKeyWordIndent, 10);
}

void TZVBookMemoSettings::SetKeyWordIndent(int indent)
{
    WriteInteger(kKeyWordIndent, indent);
}

int TZVBookMemoSettings::KeyWordValueIndent() const
{
    return ReadInteger(kKeyWordValueIndent, 260);
}

void TZVBookMemoSettings::SetKeyWordValueIndent(int indent)
{
    WriteInteger(kKeyWordValueIndent, indent);
}

bool TZVBookMemoSettings::ShowInputControlButtonKeywords() const
{
    return ReadBool(kShowButtonKeywords, true);
}

void TZVBookMemoSettings::SetShowInputControlButtonKeywords(bool show)
{
    WriteBool(kShowButtonKeywords, show);
}

bool TZVBookMemoSettings::ShowInputControlButtonValues() const
{
    return ReadBool(kShowButtonValues, true);
}

void TZVBookMemoSettings::SetShowInputControlButtonValues(bool show)
{
    WriteBool(kShowButtonValues, show);
}

void TZVBookMemoSettings::LoadFontStyles(RichStyleSheet& sheet) const
{
    for (int number = 0; number < sheet.TextStyleCount(); ++number) {
        // A copy, so that values missing from the store keep what the sheet already has; it goes
        // back into the sheet as a whole below.
        RichTextStyle style = sheet.TextStyle(number);
        bool isNumber = false;
        const int size = ReadString(StylePath(style, kSize), QString()).toInt(&isNumber);
        // A missing or unreadable size leaves isNumber false, and 0 or a negative size is passed
        // over; in both cases the sheet's size stays.
        if (isNumber && size > 0)
            style.pointSize = size;
        style.fontFamily = ReadString(StylePath(style, kFontName), style.fontFamily);
        // Without a readable colour the sheet's own stays. The back colour is handled in the same
        // way.
        if (const auto color = ColorFromText(ReadString(StylePath(style, kColor), QString())))
            style.color = *color;
        if (const auto backColor = ColorFromText(ReadString(StylePath(style, kBackColor), QString())))
            style.backColor = *backColor;
        const QString styleText = ReadString(StylePath(style, kStyle), QString());
        // An empty text means nothing was stored, so the sheet's attributes stay. A stored "Styles
        // : " is not empty and clears all four.
        if (!styleText.isEmpty())
            ReadStyleText(styleText, style);
        sheet.SetTextStyle(number, style);
    }
    // Comes after the loop so that it works on the final styles.
    AdjustKeywordSpacing(sheet);
}

// Writes every style in full, including values the user did not change. From then on later changes
// to the sheet's defaults no longer show for this user, because stored values win on loading.
void TZVBookMemoSettings::SaveFontStyles(const RichStyleSheet& sheet)
{
    for (int number = 0; number < sheet.TextStyleCount(); ++number) {
        const RichTextStyle& style = sheet.TextStyle(number);
        WriteString(StylePath(style, kSize), QString::number(style.pointSize));
        WriteString(StylePath(style, kFontName), style.fontFamily);
        WriteString(StylePath(style, kColor), ColorToText(style.color));
        WriteString(StylePath(style, kBackColor), ColorToText(style.backColor));
        WriteString(StylePath(style, kStyle), StyleText(style));
    }
}

// Taken from the sheet passed in and not from the store, so it also reflects edits that are not
// saved yet.
QColor TZVBookMemoSettings::KeywordValueColor(const RichStyleSheet& sheet)
{
    return sheet.TextStyle(NoteStyles::kValueText).color;
}

} // namespace qor
