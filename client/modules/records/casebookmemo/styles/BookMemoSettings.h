#pragma once

#include "ZVCustomSettings.h"

#include <QColor>

namespace qor {

class RichStyleSheet;

// How a new note gets its template: the stored number is the sum of the ways chosen.
namespace TemplateBehaviour {
inline constexpr int kUnset = -1;
inline constexpr int kNone = 0;
inline constexpr int kShowDialog = 1;
inline constexpr int kLastTemplateDirectly = 10;
} // namespace TemplateBehaviour
// How a new note gets its title.
enum class DefaultTitleType { None = 0, TemplateName = 1, DefaultCaption = 2 };

// The casebook note module's user settings below "dbUser\Module\miBookMemo" of a settings tree,
// with the fonts of the note's text styles below its "CBMfontStyles". Made for one access: nothing
// is cached. Reads give the defaults while the item is missing; the first write creates it.
class TZVBookMemoSettings : public TZVCustomSettings {
public:
    // settingsRoot is the root of the whole settings tree; Exception when it is null.
    explicit TZVBookMemoSettings(TRegItem* settingsRoot);

    // Any stored number; the settings page stores only 0, 1 and 10 and their sum.
    int TemplateDialogBehaviour() const;
    void SetTemplateDialogBehaviour(int behaviour);
    // The template chosen last for the journal type.
    QString TemplateDialogDefault(int journalTypeId) const;
    void SetTemplateDialogDefault(int journalTypeId, const QString& templateName);
    QString DefaultCaption() const;
    void SetDefaultCaption(const QString& caption);
    DefaultTitleType TitleType() const;
    void SetTitleType(DefaultTitleType type);
    bool DoAutoCorr() const;
    void SetDoAutoCorr(bool autoCorrect);
    // Pixels each deeper keyword level is indented.
    int KeyWordIndent() const;
    void SetKeyWordIndent(int indent);
    // Pixels of the keyword column, where values and keyword texts start.
    int KeyWordValueIndent() const;
    void SetKeyWordValueIndent(int indent);
    bool ShowInputControlButtonKeywords() const;
    void SetShowInputControlButtonKeywords(bool show);
    bool ShowInputControlButtonValues() const;
    void SetShowInputControlButtonValues(bool show);

    // Each text style takes what is stored for its name (Size, FontName, Color, BackColor, Style);
    // what is not stored stays. Then the keyword spacing follows the loaded fonts.
    void LoadFontStyles(RichStyleSheet& sheet) const;
    // Every text style of the sheet, all five values.
    void SaveFontStyles(const RichStyleSheet& sheet);

    // The text colour of the value style; not a stored value.
    static QColor KeywordValueColor(const RichStyleSheet& sheet);
};

} // namespace qor
