#pragma once

#include "RichStyleSheet.h"
#include "RichWriter.h"

#include <QTextBrowser>

namespace qor {

// Numbers of the patient card's style table; the attribute modules' previews write with them.
namespace PatientCardStyles {
inline constexpr int kNormalText = 0;           // "Normal text"
inline constexpr int kHeadingText = 1;          // "Heading"
inline constexpr int kSubheadingText = 2;       // "Subheading"
inline constexpr int kKeywordsText = 3;         // "Keywords"
inline constexpr int kJump1Text = 4;            // "Jump 1"
inline constexpr int kJump2Text = 5;            // "Jump 2"
inline constexpr int kHeadingUnderlineText = 6; // "Heading Underline"
inline constexpr int kHighlightText = 7;        // "Qor_HigLight"
inline constexpr int kJump3Text = 8;            // "Jump 3"

inline constexpr int kPlainPara = 0;          // "Paragraph Style"
inline constexpr int kCenteredPara = 1;       // "Centered"
inline constexpr int kNormalPara = 2;         // "Normal"
inline constexpr int kHeadingPara = 3;        // "Heading"
inline constexpr int kSubHeadingPara = 4;     // "SubHeading"
inline constexpr int kAddressesOtherPara = 5; // "AddressesOther"
inline constexpr int kRightAlignPara = 6;     // "Normal RightAlign"
inline constexpr int kPatDeceasedPara = 7;    // "PatDeceased"
} // namespace PatientCardStyles

// The tag of a link whose text is an e-mail address; a positive tag is a patient id.
inline constexpr int kEmailLinkTag = -1234;

// The style table of the patient card: text styles 0-8 and paragraph styles 0-7 at their
// numbers, the colours taken from the palette.
RichStyleSheet NewPatientCardStyleTable();

// The read-only rich view of the patient card. Links written with its Writer report their tag
// and text through Jump.
class TPatientCardView : public QTextBrowser {
    Q_OBJECT

public:
    explicit TPatientCardView(QWidget* owner = nullptr);

    const RichStyleSheet& StyleTable() const { return m_styles; }
    // Writes at the end of the view's document.
    RichWriter Writer() { return RichWriter(*document(), m_styles); }
    // "Jump 2" and "Jump 3" take the colour and hover colour of the shared link style,
    // "Qor_HigLight" the colour of the shared highlight style; the text is rendered again.
    void ApplyStyles(const RichStyleSheet& shared);

signals:
    void Jump(int tag, const QString& linkText);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnAnchorClicked(const QUrl& href);

    RichStyleSheet m_styles;
    int m_pressedPosition = -1;
};

} // namespace qor
