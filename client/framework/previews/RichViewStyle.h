#pragma once

#include "RichStyleSheet.h"

#include <QObject>

namespace qor {

class TZVFramesetColor;

// Numbers of the shared style set that callers address directly.
namespace RichViewStyles {
inline constexpr int kTitleText = 0;        // "CBM_Titel"
inline constexpr int kCaptionText = 1;      // "KeyWord_Level1"
inline constexpr int kValueHeadingText = 5; // "KeyWord_Value"
inline constexpr int kNormalText = 6;       // "KeyWord_Text"
inline constexpr int kLinkText = 8;         // "KeyWord_HyperLinkText"
inline constexpr int kStrikeOutText = 11;   // "KeyWord_StrikeOut"
inline constexpr int kHighlightText = 15;   // "QorHighLight"
inline constexpr int kTableTitleText = 18;  // "OftaTitle"
inline constexpr int kDefaultPara = 0;      // "Default"
inline constexpr int kJournalTextPara = 5;  // "JournalText"
inline constexpr int kSubKeywordPara = 8;   // "JournalSubKeyword"
inline constexpr int kRightPara = 16;       // "RightAligned"
} // namespace RichViewStyles

// The client's one style set every rich view writes with: text styles 0-18 and paragraph
// styles 0-16 at fixed numbers and names, in kDefaultFontFamily at 8 points. Views follow
// StyleChanged to render again.
class TdmRichViewStyle : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kDefaultFontFamily = "DejaVu Sans";
    static constexpr const char* kMonoFontFamily = "DejaVu Sans Mono";

    TdmRichViewStyle();

    const RichStyleSheet& RVStyle() const { return m_sheet; }
    // Whoever changes the sheet calls NotifyChanged afterwards.
    RichStyleSheet& RVStyle() { return m_sheet; }
    void NotifyChanged() { emit StyleChanged(); }

    // The highlight style takes the marking colour of the frame data's colour schema.
    void ApplyColorSchema();
    void ApplyColorSchema(const TZVFramesetColor& colors);

signals:
    void StyleChanged();

private:
    RichStyleSheet m_sheet;
};

// The process's shared style set.
TdmRichViewStyle& RichViewStyle();

} // namespace qor
