/*
 * Fills the style sheet that the rich views share and keeps its highlight colour in step with the
 * colour schema. The constructor adds the text styles and then the paragraph styles with built-in
 * colours. ApplyColorSchema later replaces one text style and announces the change. RichViewStyle
 * hands out the single instance, so a change made through it reaches every user of the sheet.
 */
#include "RichViewStyle.h"

#include "PreviewColors.h"
#include "ZVFramesetColor.h"

namespace qor {

namespace {

// The parts in which most text styles differ. Members left out keep their defaults, so
// {"KeyWord_Level4", false, true} is italic, not bold and black.
struct TextLook {
    const char* name;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
};

// Gives each style the default font at 8 points. Traits that TextLook lacks, such as underline,
// position or background, are set on the result before it is added.
RichTextStyle MakeText(const TextLook& look)
{
    RichTextStyle style;
    style.name = QString::fromLatin1(look.name);
    style.fontFamily = QString::fromLatin1(TdmRichViewStyle::kDefaultFontFamily);
    style.pointSize = 8;
    style.bold = look.bold;
    style.italic = look.italic;
    style.color = look.color;
    return style;
}

// Styles are fetched later through the RichViewStyles constants and not by name, so keep the order
// of these calls and put a new style at the end.
void AddTextStyles(RichStyleSheet& sheet)
{
    const QColor navy(0x00, 0x00, 0x80);
    sheet.AddTextStyle(MakeText({"CBM_Titel", true}));
    sheet.AddTextStyle(MakeText({"KeyWord_Level1", true}));
    sheet.AddTextStyle(MakeText({"KeyWord_Level2", true}));
    sheet.AddTextStyle(MakeText({"KeyWord_Level3", true, true}));
    sheet.AddTextStyle(MakeText({"KeyWord_Level4", false, true}));
    sheet.AddTextStyle(MakeText({"KeyWord_Value", true, false, navy}));
    sheet.AddTextStyle(MakeText({"KeyWord_Text"}));
    sheet.AddTextStyle(MakeText({"KeyWord_EmhasizedText", false, true}));

    RichTextStyle link = MakeText({"KeyWord_HyperLinkText", false, false, Qt::blue});
    link.underline = true;
    // The hover colour and the link mark belong to the style itself, so text becomes a link in
    // looks and behaviour by using this style.
    link.hoverColor = Qt::red;
    link.isLink = true;
    sheet.AddTextStyle(link);

    RichTextStyle subscript = MakeText({"KeyWord_BsuBscripts"});
    subscript.position = RichVerticalPosition::Subscript;
    sheet.AddTextStyle(subscript);
    RichTextStyle superscript = MakeText({"KeyWord_PsuPerscript"});
    superscript.position = RichVerticalPosition::Superscript;
    sheet.AddTextStyle(superscript);

    RichTextStyle strikeOut = MakeText({"KeyWord_StrikeOut", false, false, Qt::red});
    strikeOut.strikeOut = true;
    sheet.AddTextStyle(strikeOut);

    sheet.AddTextStyle(MakeText({"Heading", true}));
    RichTextStyle badgeA = MakeText({"BadgeA", true, false, Qt::white});
    badgeA.backColor = Qt::darkRed;
    sheet.AddTextStyle(badgeA);
    RichTextStyle badgeB = MakeText({"BadgeB", true, false, Qt::white});
    badgeB.backColor = navy;
    sheet.AddTextStyle(badgeB);
    sheet.AddTextStyle(MakeText({"QorHighLight", false, false, Qt::red}));
    RichTextStyle mono = MakeText({"MonoSpace"});
    // Replaces only the font family; size and colour stay as MakeText set them.
    mono.fontFamily = QString::fromLatin1(TdmRichViewStyle::kMonoFontFamily);
    sheet.AddTextStyle(mono);
    RichTextStyle small = MakeText({"SmallText"});
    // Overrides the common 8 points after MakeText has set them.
    small.pointSize = 7;
    sheet.AddTextStyle(small);
    sheet.AddTextStyle(MakeText({"OftaTitle", true}));
}

RichParaStyle MakePara(const char* name, RichAlignment alignment = RichAlignment::Left, int leftIndent = 0)
{
    RichParaStyle style;
    style.name = QString::fromLatin1(name);
    style.alignment = alignment;
    style.leftIndent = leftIndent;
    return style;
}

// As with the text styles, the order counts. The styles in the loop differ only in name:
// left-aligned and without indent, as MakePara's defaults give them.
void AddParaStyles(RichStyleSheet& sheet)
{
    for (const char* name : {"Default", "MemoTitle", "KeyWordName", "KeyWordValue", "KeyWordInfo", "JournalText",
                             "KeyWordValue_Journal", "KeyWordInfo_Journal"})
        sheet.AddParaStyle(MakePara(name));
    sheet.AddParaStyle(MakePara("JournalSubKeyword", RichAlignment::Left, 10));
    sheet.AddParaStyle(MakePara("MemoTitle_Journal"));
    sheet.AddParaStyle(MakePara("KeyWordName_Journal"));
    sheet.AddParaStyle(MakePara("Centered", RichAlignment::Center));
    sheet.AddParaStyle(MakePara("Indented", RichAlignment::Left, 20));
    sheet.AddParaStyle(MakePara("TableText"));
    sheet.AddParaStyle(MakePara("KeyWordInfoStandAlone"));
    sheet.AddParaStyle(MakePara("Heading"));
    sheet.AddParaStyle(MakePara("RightAligned", RichAlignment::Right));
}

} // namespace

TdmRichViewStyle::TdmRichViewStyle()
{
    AddTextStyles(m_sheet);
    AddParaStyles(m_sheet);
}

// Reads the schema in force at the moment of the call; a later change of schema needs another
// call.
void TdmRichViewStyle::ApplyColorSchema()
{
    ApplyColorSchema(CurrentFramesetColor());
}

void TdmRichViewStyle::ApplyColorSchema(const TZVFramesetColor& colors)
{
    // Works on a copy and changes only its colour, so the font, size and other traits of the
    // highlight style survive.
    RichTextStyle highlight = m_sheet.TextStyle(RichViewStyles::kHighlightText);
    highlight.color = colors.GetDivWorkSpaceColor().GetHighlightTextColor();
    m_sheet.SetTextStyle(RichViewStyles::kHighlightText, highlight);
    // Comes after the sheet is updated, so whoever reads the style in response gets the new
    // colour.
    NotifyChanged();
}

// Built on the first call and kept until the program ends. It starts with the constructor's
// colours; the schema's highlight colour arrives only with ApplyColorSchema.
TdmRichViewStyle& RichViewStyle()
{
    static TdmRichViewStyle shared;
    return shared;
}

} // namespace qor
