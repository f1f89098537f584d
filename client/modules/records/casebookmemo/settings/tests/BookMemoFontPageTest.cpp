/*
 * Drives the font sub-page inside a real settings frame and checks what its controls do to the
 * process-wide style set. Each test starts with an empty settings tree and an activated page,
 * finds controls by object name, changes them, and reads the styles back through Style(). Since
 * that set outlives a test, the fixture copies it before the page exists and puts it back at the
 * end. The tests cover the sample's layout, the limits of each style entry, styles that change
 * together, Cancel and OK, and choosing a style from the sample.
 */
#include "BookMemoFontPage.h"
#include "BookMemoSettings.h"
#include "BookMemoSettingsFrame.h"
#include "ImageModules.h"
#include "NoteStyles.h"
#include "RegItem.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "ZVFrameData.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace ns = NoteStyles;

// The font sub-page on the process's shared styles, given back as they were after each test.
class BookMemoFontPageTest : public ::testing::Test {
protected:
    // The copy is taken before the page is built, so it holds the untouched styles. The settings
    // tree has to be in place before the frame too, because the frame's constructor already reads
    // from it.
    BookMemoFontPageTest() : m_saved(RichViewStyle().RVStyle())
    {
        m_frameData.SetSettings(std::make_unique<TRegItem>());
        m_pageOwned = std::make_unique<TZVBookMemoSettingsFrame>();
        m_pageOwned->ActivatePage();
    }
    // The body runs before the members are destroyed, so m_saved is still there to copy from.
    ~BookMemoFontPageTest() override { RichViewStyle().RVStyle() = m_saved; }

    template <typename Widget>
    Widget& Control(const char* name)
    {
        // A wrong name or widget type makes findChild return null, so both must match what the
        // page creates.
        return *Page().findChild<Widget*>(QString::fromLatin1(name));
    }
    // Refers into the shared set itself, so calling it again after an edit gives the edited style.
    static const RichTextStyle& Style(int number) { return RichViewStyle().RVStyle().TextStyle(number); }
    TBookMemoFontPage& Fonts() { return Page().FontPage(); }
    TZVBookMemoSettingsFrame& Page() { return *m_pageOwned; }

    // Members are destroyed in reverse order, so the page goes first and the frame data last.
    TZVFrameData m_frameData;
    const RichStyleSheet m_saved;
    std::unique_ptr<TZVBookMemoSettingsFrame> m_pageOwned;
};

// The sample shows each keyword's value, or its text's first line, on the name's line.
TEST_F(BookMemoFontPageTest, TheSampleShowsValuesAndTextsOnTheirNamesLines)
{
    // Laid out at a width of its own: the view lays its document out at the view's width.
    const std::unique_ptr<QTextDocument> laidOut(Control<QTextBrowser>("RichView1").document()->clone());
    // A clone, so that the fixed width does not disturb the document the view itself shows.
    QTextDocument& sample = *laidOut;
    sample.setTextWidth(600);
    // Asking for the size makes the layout run to the end; without it the blocks might have no
    // lines to examine.
    sample.documentLayout()->documentSize();
    for (const char* line : {"Author\tW. Shakespeare", "Sonnet\tXVIII", "First part\tRough winds"}) {
        SCOPED_TRACE(line);
        QTextBlock block = sample.begin();
        while (block.isValid() && !block.text().startsWith(QLatin1String(line)))
            block = block.next();
        ASSERT_TRUE(block.isValid());
        // The position just after the tab: in "Author\tW. Shakespeare" the tab is at 6, so the
        // value starts at 7.
        const int value = int(QString::fromLatin1(line).indexOf(u'\t')) + 1;
        EXPECT_EQ(block.layout()->lineForTextPosition(value).lineNumber(), 0);
        // The tab must have a width above zero, so that the value stands to the right of the name
        // and not on it.
        EXPECT_GT(block.layout()->lineAt(0).cursorToX(value), block.layout()->lineAt(0).cursorToX(value - 1));
    }
}

// The style buttons show the shared pictures of their attribute, not letters.
TEST_F(BookMemoFontPageTest, TheStyleButtonsShowTheirAttributesPictures)
{
    const ImageList& images = ImageModule2().Common_Images16();
    // The numbers are indexes into the shared 16-pixel image list.
    const std::pair<const char*, int> cases[] = {{"sbBold", 27}, {"sbItalic", 28}, {"sbStrikeOut", 29}, {"sbUnderline", 30}};
    for (const auto& [name, image] : cases) {
        SCOPED_TRACE(name);
        const QToolButton& button = Control<QToolButton>(name);
        EXPECT_TRUE(button.text().isEmpty());
        ASSERT_FALSE(button.icon().isNull());
        const QImage expected = images.GetPixmap(image).toImage();
        // Brought to one format first, since images of different formats do not compare as equal.
        EXPECT_EQ(button.icon().pixmap(expected.size()).toImage().convertToFormat(expected.format()), expected);
    }
}

TEST_F(BookMemoFontPageTest, EachStyleEntryOffersOnlyWhatItsStyleMayChange)
{
    struct Case {
        int entry;
        // Stands for the font list and the size box together; the two are enabled and disabled as
        // one.
        bool font;
        bool color;
        const char* colorLabel;
        int minimum;
        int maximum;
    };
    // Entry 7 relabels the colour box because it edits the back colour. Entries 9 and 10 leave
    // just bold and italic to change. The size range is checked even where the size box is
    // disabled.
    const Case cases[] = {
        {0, true, true, "Color:  ", 8, 16},    {1, true, true, "Color:  ", 8, 14},      {5, true, true, "Color:  ", 8, 14},
        {6, true, true, "Color:  ", 7, 13},    {7, false, true, "Backcolor:  ", 7, 13}, {9, false, false, "Color:  ", 7, 13},
        {10, false, false, "Color:  ", 7, 13}, {11, false, true, "Color:  ", 7, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Fonts().ChooseEntry(c.entry);
        EXPECT_EQ(Control<QComboBox>("ZVComboBox2").isEnabled(), c.font);
        EXPECT_EQ(Control<QSpinBox>("cxSpinEdit1").isEnabled(), c.font);
        EXPECT_EQ(Control<QComboBox>("cxColorComboBox1").isEnabled(), c.color);
        EXPECT_EQ(Control<QLabel>("Label1").text(), c.colorLabel);
        EXPECT_EQ(Control<QSpinBox>("cxSpinEdit1").minimum(), c.minimum);
        EXPECT_EQ(Control<QSpinBox>("cxSpinEdit1").maximum(), c.maximum);
        EXPECT_TRUE(Control<QToolButton>("sbBold").isEnabled());
        EXPECT_TRUE(Control<QToolButton>("sbItalic").isEnabled());
        // isHidden tells of an explicit hide. Testing isVisible would prove nothing, as the page
        // itself is not shown here.
        EXPECT_TRUE(Control<QToolButton>("sbUnderline").isHidden());
        EXPECT_TRUE(Control<QToolButton>("sbStrikeOut").isHidden());
    }
}

TEST_F(BookMemoFontPageTest, NormalTextTakesItsFollowersColourAndSizeAlongButNotTheSizeOfLoweredAndRaised)
{
    // Taken before the edit, to compare against after the size of normal text has changed.
    const int loweredSize = Style(ns::kSubscriptText).pointSize;
    const int raisedSize = Style(ns::kSuperscriptText).pointSize;
    Fonts().ChooseEntry(ns::kBodyText);
    auto& color = Control<QComboBox>("cxColorComboBox1");
    color.setCurrentIndex(color.findText("maroon"));
    // 12 lies within each size range in the table above, so the spin box does not clip it.
    Control<QSpinBox>("cxSpinEdit1").setValue(12);
    const QColor maroon("maroon");
    for (const int style : {ns::kBodyText, ns::kEmphasizedText, ns::kSubscriptText, ns::kSuperscriptText})
        EXPECT_EQ(Style(style).color, maroon) << style;
    // Lowered and raised text are missing from this list: they follow the colour but keep their
    // own size, as the next two checks show.
    for (const int style : {ns::kBodyText, ns::kEmphasizedText, ns::kLinkText, ns::kStrikeOutText})
        EXPECT_EQ(Style(style).pointSize, 12) << style;
    EXPECT_EQ(Style(ns::kSubscriptText).pointSize, loweredSize);
    EXPECT_EQ(Style(ns::kSuperscriptText).pointSize, raisedSize);
    EXPECT_TRUE(Page().IsModified());
}

TEST_F(BookMemoFontPageTest, SelectedTextEditsItsBackColour)
{
    // Kept to show that the colour box leaves the text colour alone when it edits the back colour.
    const QColor textColor = Style(ns::kEmphasizedText).color;
    Fonts().ChooseEntry(ns::kEmphasizedText);
    auto& color = Control<QComboBox>("cxColorComboBox1");
    color.setCurrentIndex(color.findText("yellow"));
    EXPECT_EQ(Style(ns::kEmphasizedText).backColor, QColor("yellow"));
    EXPECT_EQ(Style(ns::kEmphasizedText).color, textColor);
}

TEST_F(BookMemoFontPageTest, CancelGivesTheSharedStylesBackAndOkStoresEveryTextStyle)
{
    Fonts().ChooseEntry(ns::kTitleText);
    Control<QToolButton>("sbItalic").setChecked(!Style(ns::kTitleText).italic);
    // Makes sure the edit reached the shared set; otherwise the check after CancelPage would pass
    // without anything having been undone.
    ASSERT_NE(Style(ns::kTitleText).italic, m_saved.TextStyle(ns::kTitleText).italic);
    Page().CancelPage();
    EXPECT_EQ(Style(ns::kTitleText).italic, m_saved.TextStyle(ns::kTitleText).italic);
    // Undo covers the whole sheet, so a paragraph style is compared as well.
    EXPECT_EQ(RichViewStyle().RVStyle().ParaStyle(ns::kValuePara).leftIndent, m_saved.ParaStyle(ns::kValuePara).leftIndent);

    Control<QToolButton>("sbItalic").setChecked(!Style(ns::kTitleText).italic);
    Page().SavePage();
    TRegItem* styles = m_frameData.Settings()->Find("dbUser\\Module\\miBookMemo\\CBMfontStyles");
    ASSERT_NE(styles, nullptr);
    // Each style is stored under a node named after it, so the node count equals the style count
    // as long as the names differ.
    EXPECT_EQ(styles->Count(), RichViewStyle().RVStyle().TextStyleCount()) << "styles the list does not show are stored too";
}

TEST_F(BookMemoFontPageTest, AClickIntoTheSampleChoosesTheClickedTextsStyle)
{
    QTextDocument& sample = *Fonts().Sample().document();
    // If the text is not found, the cursor is null and selectionStart gives -1, which the next
    // line catches.
    const int position = sample.find(QStringLiteral("the darling buds")).selectionStart();
    ASSERT_GE(position, 0);
    Fonts().ChooseAtSamplePosition(position);
    EXPECT_EQ(Fonts().Entry(), ns::kEmphasizedText);
    // The list index and the text style number are the same, so one constant serves for both
    // checks.
    EXPECT_EQ(Control<QComboBox>("ZVComboBox1").currentIndex(), ns::kEmphasizedText);
}

} // namespace
} // namespace qor
