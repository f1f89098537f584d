/*
 * Tests the note settings, the colour text form and the loading and saving of font styles against
 * a settings tree held in memory. Values are written through the settings class and then checked
 * twice, as raw items in the tree and through a fresh settings object, so both the key names and
 * the reading are pinned down. The font tests start from the style sheet that TdmRichViewStyle
 * delivers and compare whole styles with SameLook.
 */
#include "BookMemoSettings.h"
#include "ColorText.h"
#include "NoteStyles.h"
#include "RegItem.h"
#include "RichStyleSheet.h"
#include "RichViewStyle.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Reads the tree directly, past the settings class, so that a key misspelt alike in getter and
// setter still shows. A missing item gives an invalid QVariant.
QVariant Stored(TRegItem& root, const QString& path)
{
    const TRegItem* item = root.Find(QStringLiteral("dbUser\\Module\\miBookMemo\\") + path);
    return item ? item->Value() : QVariant();
}

TEST(BookMemoSettingsTest, AUserWithoutStoredSettingsGetsTheDefaults)
{
    TRegItem root;
    // Const, so only the getters can be called and nothing is written to the empty tree before the
    // defaults are read.
    const TZVBookMemoSettings settings(&root);
    EXPECT_EQ(settings.TemplateDialogBehaviour(), TemplateBehaviour::kUnset);
    EXPECT_EQ(settings.TemplateDialogDefault(3), "");
    EXPECT_EQ(settings.DefaultCaption(), "CaseBook Note");
    EXPECT_EQ(settings.TitleType(), DefaultTitleType::DefaultCaption);
    EXPECT_FALSE(settings.DoAutoCorr());
    EXPECT_EQ(settings.KeyWordIndent(), 10);
    EXPECT_EQ(settings.KeyWordValueIndent(), 260);
    EXPECT_TRUE(settings.ShowInputControlButtonKeywords());
    EXPECT_TRUE(settings.ShowInputControlButtonValues());
}

TEST(BookMemoSettingsTest, EachSettingIsStoredUnderItsKeyAndReadBack)
{
    TRegItem root;
    {
        // The writing object ends with this block, so the checks below depend on nothing but the
        // tree.
        TZVBookMemoSettings settings(&root);
        // 11 is the sum of kShowDialog (1) and kLastTemplateDirectly (10), which shows that a
        // combination is kept as one number.
        settings.SetTemplateDialogBehaviour(11);
        settings.SetTemplateDialogDefault(3, "Checkup");
        settings.SetDefaultCaption("Visit");
        settings.SetTitleType(DefaultTitleType::TemplateName);
        settings.SetDoAutoCorr(true);
        settings.SetKeyWordIndent(15);
        settings.SetKeyWordValueIndent(300);
        settings.SetShowInputControlButtonKeywords(false);
        settings.SetShowInputControlButtonValues(false);
    }
    EXPECT_EQ(Stored(root, "TemplateDialogBehaviour").toInt(), 11);
    EXPECT_EQ(Stored(root, "TemplateDialogDefault_3").toString(), "Checkup");
    EXPECT_EQ(Stored(root, "DefaultTitle\\DefaultCaption").toString(), "Visit");
    // The title type is stored as the number of its enumerator, so renumbering DefaultTitleType
    // would change the meaning of stored settings.
    EXPECT_EQ(Stored(root, "DefaultTitle\\Type").toInt(), 1);
    EXPECT_EQ(Stored(root, "CBM_Binary_DoAutoCorr").toInt(), 1);
    EXPECT_EQ(Stored(root, "CBM_Integer_KeyWordIndent").toInt(), 15);
    EXPECT_EQ(Stored(root, "CBM_Integer_KeyWordValueIndent").toInt(), 300);
    EXPECT_EQ(Stored(root, "ShowInputControlButtonKeywords").toInt(), 0);
    EXPECT_EQ(Stored(root, "ShowInputControlButtonValues").toInt(), 0);

    const TZVBookMemoSettings reread(&root);
    EXPECT_EQ(reread.TemplateDialogBehaviour(), 11);
    EXPECT_EQ(reread.TemplateDialogDefault(3), "Checkup");
    // The journal type is part of the key: the template stored for type 3 must not turn up for
    // type 4.
    EXPECT_EQ(reread.TemplateDialogDefault(4), "");
    EXPECT_EQ(reread.DefaultCaption(), "Visit");
    EXPECT_EQ(reread.TitleType(), DefaultTitleType::TemplateName);
    EXPECT_TRUE(reread.DoAutoCorr());
    EXPECT_EQ(reread.KeyWordIndent(), 15);
    EXPECT_EQ(reread.KeyWordValueIndent(), 300);
    // The default of both button settings is true, so false here can only come from the stored 0.
    EXPECT_FALSE(reread.ShowInputControlButtonKeywords());
    EXPECT_FALSE(reread.ShowInputControlButtonValues());
}

// Each case runs both ways, so a text written for a colour has to read back as that same colour.
TEST(ColorTextTest, NamedColoursByNameOthersAsHexOfBlueGreenRed)
{
    const struct {
        QColor color;
        const char* text;
    } cases[] = {{Qt::black, "clBlack"},
                 {QColor(0, 0, 128), "clNavy"},
                 {Qt::red, "clRed"},
                 {QColor(192, 192, 192), "clSilver"},
                 {QColor(0x12, 0x34, 0x56), "$00563412"},
                 {QColor(), "clNone"}};
    for (const auto& [color, text] : cases) {
        EXPECT_EQ(ColorToText(color), text);
        const auto read = ColorFromText(QString::fromLatin1(text));
        // Stops the test here, since the next line dereferences the optional.
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(*read, color) << text;
    }
    // Among these are a name without its "cl", a "$" without digits, a text longer than nine
    // characters, a digit that is not hex and a number above 0xFFFFFF.
    for (const char* bad : {"", "black", "$", "$1000000000", "$0G000000", "$01000000"})
        EXPECT_FALSE(ColorFromText(QString::fromLatin1(bad)).has_value()) << bad;
}

class NoteFontStylesTest : public ::testing::Test {
protected:
    // Each test gets its own sheet and an empty tree, so changed styles do not carry over from one
    // test to the next.
    RichStyleSheet m_sheet = TdmRichViewStyle().RVStyle();
    TRegItem m_root;
};

TEST_F(NoteFontStylesTest, EveryTextStyleIsSavedWithItsFiveValuesAndLoadsBackUnchanged)
{
    // All attributes are changed on a copy and set in one go; bold is left as the style sheet has
    // it.
    RichTextStyle value = m_sheet.TextStyle(NoteStyles::kValueText);
    value.pointSize = 11;
    value.fontFamily = "DejaVu Serif";
    value.color = QColor(0x12, 0x34, 0x56);
    value.backColor = Qt::yellow;
    value.italic = true;
    value.underline = true;
    m_sheet.SetTextStyle(NoteStyles::kValueText, value);
    TZVBookMemoSettings(&m_root).SaveFontStyles(m_sheet);

    const QString valuePath = "CBMfontStyles\\Style_KeyWord_Value\\";
    EXPECT_EQ(Stored(m_root, valuePath + "Size").toString(), "11");
    EXPECT_EQ(Stored(m_root, valuePath + "FontName").toString(), "DejaVu Serif");
    EXPECT_EQ(Stored(m_root, valuePath + "Color").toString(), "$00563412");
    EXPECT_EQ(Stored(m_root, valuePath + "BackColor").toString(), "clYellow");
    // Bold was not set above and comes from the value style itself. The text ends with a space
    // after the last attribute.
    EXPECT_EQ(Stored(m_root, valuePath + "Style").toString(), "Styles : Bold Italic Underline ");
    // The last style stands for those beyond the numbers in NoteStyles; it shows that saving walks
    // the whole sheet.
    const RichTextStyle& last = m_sheet.TextStyle(m_sheet.TextStyleCount() - 1);
    EXPECT_TRUE(Stored(m_root, "CBMfontStyles\\Style_" + last.name + "\\Size").isValid())
        << "a style the settings page does not list is saved too";

    // A fresh sheet without the changes above, so the value style can match only if loading brings
    // them back.
    RichStyleSheet designed = TdmRichViewStyle().RVStyle();
    TZVBookMemoSettings(&m_root).LoadFontStyles(designed);
    for (int number = 0; number < m_sheet.TextStyleCount(); ++number)
        EXPECT_TRUE(designed.TextStyle(number).SameLook(m_sheet.TextStyle(number))) << number;
}

TEST_F(NoteFontStylesTest, AStoredStyleTextSetsEachAttributeAndWhatIsNotStoredStays)
{
    TZVCustomSettings raw(&m_root, "dbUser\\Module\\miBookMemo");
    // The style text names italic alone. Because a stored text sets each attribute, the bold of
    // the title must go, while its size, for which nothing is stored, stays.
    raw.WriteString("CBMfontStyles\\Style_CBM_Titel\\Style", "Styles : Italic ");
    // A colour that ColorFromText cannot read must count as not stored and leave the body style as
    // it was.
    raw.WriteString("CBMfontStyles\\Style_KeyWord_Text\\Color", "not a colour");
    const RichStyleSheet designed = m_sheet;
    // Without a bold title to begin with, the check that bold is cleared would prove nothing.
    ASSERT_TRUE(designed.TextStyle(NoteStyles::kTitleText).bold);

    TZVBookMemoSettings(&m_root).LoadFontStyles(m_sheet);
    const RichTextStyle& title = m_sheet.TextStyle(NoteStyles::kTitleText);
    EXPECT_TRUE(title.italic);
    EXPECT_FALSE(title.bold);
    EXPECT_EQ(title.pointSize, designed.TextStyle(NoteStyles::kTitleText).pointSize);
    EXPECT_TRUE(m_sheet.TextStyle(NoteStyles::kBodyText).SameLook(designed.TextStyle(NoteStyles::kBodyText)));
}

TEST_F(NoteFontStylesTest, LoadingPutsValuesOnTheNamesLineByTheLoadedFonts)
{
    TZVCustomSettings raw(&m_root, "dbUser\\Module\\miBookMemo");
    raw.WriteString("CBMfontStyles\\Style_KeyWord_Value\\Size", "16");
    // The indented style has to exist before loading, since the spacing is adjusted just for the
    // styles then in the sheet.
    GetIndentedNameParaStyle(m_sheet, NoteStyles::kNamePara, 2, false, 10);
    TZVBookMemoSettings(&m_root).LoadFontStyles(m_sheet);

    const int valueHeight = ProbeHeight(m_sheet, NoteStyles::kValueText);
    const int bodyHeight = ProbeHeight(m_sheet, NoteStyles::kBodyText);
    // Makes sure that the stored size of 16 took effect; with equal heights the differences
    // checked below would be zero and show nothing.
    ASSERT_GT(valueHeight, bodyHeight);
    EXPECT_EQ(m_sheet.ParaStyle(NoteStyles::kJournalNamePara).spaceAfter, -valueHeight);
    EXPECT_EQ(m_sheet.ParaStyle(m_sheet.FindParaStyle("KeyWordName_Indent2")).spaceAfter, -valueHeight);
    EXPECT_EQ(m_sheet.ParaStyle(NoteStyles::kStandAloneInfoPara).spaceBefore, valueHeight - bodyHeight);
    EXPECT_EQ(m_sheet.ParaStyle(NoteStyles::kStandAloneInfoPara).spaceAfter, bodyHeight - valueHeight);
}

TEST(BookMemoSettingsTest, TheValueColourIsTheValueStylesTextColour)
{
    RichStyleSheet sheet = TdmRichViewStyle().RVStyle();
    EXPECT_EQ(TZVBookMemoSettings::KeywordValueColor(sheet), sheet.TextStyle(NoteStyles::kValueText).color);
}

} // namespace
} // namespace qor
