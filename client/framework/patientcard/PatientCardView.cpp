/*
 * Builds the patient card's style table and shows the card's text in a browser that turns clicks
 * on links into Jump signals. The constructor makes the table from the application palette, and
 * Writer hands it to whoever fills the document. ApplyStyles later replaces a few colours with
 * shared ones and restyles what is already written. For a click, mousePressEvent notes the text
 * position first and OnAnchorClicked uses it to find the link's text.
 */
#include "PatientCardView.h"

#include "RichFormats.h"
#include "RichViewStyle.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>

namespace qor {

namespace {

constexpr int kLargeSize = 9;
constexpr int kSmallSize = 7;

// AddTextStyles fills this by position, so the order of the fields matters; trailing ones left out
// keep their defaults.
struct TextLook {
    const char* name;
    int pointSize = kLargeSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    bool isLink = false;
};

RichTextStyle MakeText(const TextLook& look)
{
    RichTextStyle style;
    style.name = QString::fromLatin1(look.name);
    style.fontFamily = QString::fromLatin1(TdmRichViewStyle::kDefaultFontFamily);
    style.pointSize = look.pointSize;
    style.bold = look.bold;
    style.italic = look.italic;
    style.underline = look.underline;
    style.color = look.color;
    style.isLink = look.isLink;
    return style;
}

// The order of the calls gives each style its number, which must match PatientCardStyles: "Jump 1"
// is added fifth and so is kJump1Text, 4. A style inserted in between would shift the later ones
// and change the look of text written by number.
void AddTextStyles(RichStyleSheet& sheet, const QPalette& palette)
{
    // Styles using this size follow the default of RichTextStyle instead of the card's own two
    // sizes.
    const int defaultSize = RichTextStyle{}.pointSize;
    const QColor highlight = palette.color(QPalette::Highlight);
    sheet.AddTextStyle(MakeText({"Normal text"}));
    sheet.AddTextStyle(MakeText({"Heading", defaultSize, true}));
    sheet.AddTextStyle(MakeText({"Subheading", kLargeSize, true, false, false, QColor(0x00, 0x00, 0x80)}));
    sheet.AddTextStyle(MakeText({"Keywords", defaultSize, false, true, false, QColor(0x80, 0x00, 0x00)}));
    sheet.AddTextStyle(MakeText({"Jump 1", kSmallSize, false, false, true, highlight, true}));
    RichTextStyle jump2 = MakeText({"Jump 2", defaultSize, true, false, true, highlight, true});
    jump2.hoverColor = palette.color(QPalette::Inactive, QPalette::Highlight);
    sheet.AddTextStyle(jump2);
    sheet.AddTextStyle(MakeText({"Heading Underline", kLargeSize, false, false, true}));
    sheet.AddTextStyle(MakeText({"Qor_HigLight", defaultSize}));
    RichTextStyle jump3 = MakeText({"Jump 3", kLargeSize, false, false, true, Qt::blue, true});
    jump3.hoverColor = palette.color(QPalette::Link);
    sheet.AddTextStyle(jump3);
}

RichParaStyle MakePara(const char* name)
{
    RichParaStyle style;
    style.name = QString::fromLatin1(name);
    return style;
}

// Numbered by order like the text styles: "PatDeceased" comes eighth and is kPatDeceasedPara, 7.
void AddParaStyles(RichStyleSheet& sheet, const QPalette& palette)
{
    constexpr int kLineSpacing = 133;
    sheet.AddParaStyle(MakePara("Paragraph Style"));

    RichParaStyle centered = MakePara("Centered");
    centered.alignment = RichAlignment::Center;
    sheet.AddParaStyle(centered);

    RichParaStyle normal = MakePara("Normal");
    normal.leftIndent = 40;
    normal.lineSpacing = kLineSpacing;
    sheet.AddParaStyle(normal);

    RichParaStyle heading = MakePara("Heading");
    heading.firstIndent = -10;
    heading.leftIndent = 35;
    heading.rightIndent = 35;
    heading.spaceBefore = 6;
    heading.spaceAfter = 6;
    heading.backColor = palette.color(QPalette::Button);
    sheet.AddParaStyle(heading);

    RichParaStyle subHeading = MakePara("SubHeading");
    subHeading.leftIndent = 35;
    subHeading.rightIndent = 50;
    subHeading.spaceBefore = 6;
    subHeading.spaceAfter = 6;
    sheet.AddParaStyle(subHeading);

    RichParaStyle addressesOther = MakePara("AddressesOther");
    addressesOther.leftIndent = 200;
    // The spacing before and after adds up to zero: -16 + 16.
    addressesOther.spaceBefore = -16;
    addressesOther.spaceAfter = 16;
    addressesOther.lineSpacing = kLineSpacing;
    sheet.AddParaStyle(addressesOther);

    RichParaStyle right = MakePara("Normal RightAlign");
    right.alignment = RichAlignment::Right;
    sheet.AddParaStyle(right);

    RichParaStyle deceased = MakePara("PatDeceased");
    deceased.firstIndent = -10;
    deceased.leftIndent = 35;
    deceased.rightIndent = 35;
    deceased.spaceBefore = 35;
    deceased.spaceAfter = 10;
    deceased.backColor = palette.color(QPalette::ToolTipBase);
    sheet.AddParaStyle(deceased);
}

} // namespace

RichStyleSheet NewPatientCardStyleTable()
{
    // The palette is read once per call, so a table already built keeps its colours when the
    // application palette changes later.
    const QPalette palette = QApplication::palette();
    RichStyleSheet sheet;
    AddTextStyles(sheet, palette);
    AddParaStyles(sheet, palette);
    return sheet;
}

TPatientCardView::TPatientCardView(QWidget* owner) : QTextBrowser(owner), m_styles(NewPatientCardStyleTable())
{
    // Otherwise QTextBrowser would try to open the clicked link as a document; anchorClicked is
    // emitted either way.
    setOpenLinks(false);
    setFrameShape(QFrame::NoFrame);
    connect(this, &QTextBrowser::anchorClicked, this, &TPatientCardView::OnAnchorClicked);
}

// Each style is copied, recoloured and put back under its number, so size, bold and underline
// survive. "Jump 1" is not in the list and keeps its palette colour.
void TPatientCardView::ApplyStyles(const RichStyleSheet& shared)
{
    const RichTextStyle& link = shared.TextStyle(RichViewStyles::kLinkText);
    for (int number : {PatientCardStyles::kJump2Text, PatientCardStyles::kJump3Text}) {
        RichTextStyle style = m_styles.TextStyle(number);
        style.color = link.color;
        style.hoverColor = link.hoverColor;
        m_styles.SetTextStyle(number, style);
    }
    RichTextStyle highlight = m_styles.TextStyle(PatientCardStyles::kHighlightText);
    highlight.color = shared.TextStyle(RichViewStyles::kHighlightText).color;
    m_styles.SetTextStyle(PatientCardStyles::kHighlightText, highlight);
    // Changing the table alone does not reach text already in the document, so it is restyled
    // here.
    RestyleDocument(*document(), m_styles);
}

void TPatientCardView::mousePressEvent(QMouseEvent* event)
{
    // Recorded before the base class handles the press. The event position is in viewport
    // coordinates, which is what cursorForPosition expects.
    m_pressedPosition = cursorForPosition(event->position().toPoint()).position();
    QTextBrowser::mousePressEvent(event);
}

void TPatientCardView::OnAnchorClicked(const QUrl& href)
{
    // A link without a tag was not written as a card link and is ignored.
    const std::optional<int> tag = RichWriter::LinkTag(href);
    if (!tag)
        return;
    // A keyboard activation selects the link; a click leaves the pressed position.
    const int position = textCursor().hasSelection() ? textCursor().selectionStart() : m_pressedPosition;
    // The text goes along because a tag need not identify the target: e-mail links share the tag
    // -1234, and only their text holds the address.
    emit Jump(*tag, RichWriter::LinkTextAt(*document(), position));
}

} // namespace qor
