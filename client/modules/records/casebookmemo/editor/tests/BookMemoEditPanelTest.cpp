/*
 * Tests the note panel by sending key presses to its editor and pop-ups and by calling its methods
 * directly, then reads the result back from the document, the note's rows or the pop-up. The
 * fixture holds one panel over fake terms; tests that need the keyword chooser or typed keywords
 * first hand it a catalogue, then load paragraphs, place the caret and press Ctrl+Space or type.
 * Several tests run a table of cases over that one panel, so they reload the text or hide the
 * pop-up between cases. The new-note test builds a panel for each case instead.
 */
#include "BookMemoEditPanel.h"
#include "BookMemoSettings.h"
#include "CaseBookTemplates.h"
#include "RegItem.h"
#include "KeywordEditor.h"
#include "KeywordTextEdit.h"
#include "NoteTestSupport.h"
#include "QtPrinters.h"
#include "SpellChecker.h"
#include "TermKeywordChooser.h"
#include "TermPopupControl.h"
#include "TermValueControls.h"
#include "ZVfrmPopUp.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace test;
using namespace test::noterows;

class BookMemoEditPanelTest : public ::testing::Test {
protected:
    BookMemoEditPanelTest()
    {
        // A fixed size and a shown panel give the pop-ups real screen positions and the screenshot
        // something to draw.
        m_panel.resize(640, 420);
        m_panel.show();
    }

    // Paragraphs count from 0, so Weight is paragraph 2. The two last rows are the choices of
    // paragraph 1, in the order of its value text "Pollen,Nuts".
    void LoadDemoNote(bool draft = false)
    {
        Fill(m_note,
             {{0, FakeTerms::kStatus, "Status", "", "Rested, <em>no complaints</em>."},
              {1, FakeTerms::kAllergy, "Allergy", "Pollen,Nuts", "Since childhood.", 0},
              {2, FakeTerms::kWeight, "Weight", "64", "", 1},
              {3, FakeTerms::kNote, "Note", "follow up", "In two weeks, sooner if needed."}},
             {{1, 0, 101, "Pollen"}, {1, 1, 102, "Nuts"}});
        AttachNoteRow(m_note, "Yearly checkup", false, draft);
        QStringList messages;
        m_panel.LoadNote(m_note, {m_terms.Lookup(), *m_catalogue}, messages);
        // A fatal check leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    }

    // The terms stand before the panel because the panel is built with their lookup. Members are
    // destroyed in reverse order, so the panel goes first while the terms still exist.
    FakeTerms m_terms;
    std::unique_ptr<TAvailableKeyWords> m_catalogue = Catalogue({});
    TCaseBookNote m_note;
    TBookMemoEditPanel m_panel{m_terms.Lookup()};
};

TEST_F(BookMemoEditPanelTest, ANoteLoadsWithItsTitleAndDraftMarkAndStoresBackUnchanged)
{
    LoadDemoNote(true);
    // The rows are read before anything is edited, so the last check shows that changing the title
    // and the draft mark leaves the paragraph rows as they were.
    const QStringList stored = Stored(m_note);
    EXPECT_EQ(m_panel.TitleEdit().text(), "Yearly checkup");
    EXPECT_TRUE(m_panel.DraftBox().isChecked());
    EXPECT_FALSE(m_panel.Validate([] { return false; }).has_value());

    m_panel.TitleEdit().setText("Checkup");
    m_panel.DraftBox().setChecked(false);
    m_panel.StoreInto(m_note);
    EXPECT_EQ(m_note.Title(), "Checkup");
    EXPECT_FALSE(m_note.Draft());
    EXPECT_EQ(Stored(m_note), stored);
}

// The journal type's rule is asked only of a note that has something to save.
TEST_F(BookMemoEditPanelTest, AnEmptyNoteOrAKeywordOutsideTheCatalogueIsRefusedWithTheCaretOnIt)
{
    // Counts how often the rule is asked. It stays 0 for the empty note, since Validate refuses
    // that before asking, and reaches 2 after the two calls on the filled note.
    int asked = 0;
    const auto onlyPredefined = [&asked](bool answer) {
        return [&asked, answer] {
            ++asked;
            return answer;
        };
    };
    // If Validate found no failure, value_or gives an empty message, so the comparison fails
    // instead of the test reading an empty optional.
    EXPECT_EQ(m_panel.Validate(onlyPredefined(true)).value_or(NoteValidationFailure{}).message, "Nothing to save");
    EXPECT_EQ(asked, 0);

    // Mood carries the id -1, a keyword without a term. It passes while the rule answers false and
    // is refused once it answers true.
    m_panel.Document().LoadTaggedParagraphs(
        {{.keywordText = "Status", .keywordId = FakeTerms::kStatus, .level = 1, .text = "Fine."},
         {.keywordText = "Mood", .keywordId = -1, .level = 1, .text = "Good."}},
        true);
    EXPECT_FALSE(m_panel.Validate(onlyPredefined(false)).has_value());
    const auto failure = m_panel.Validate(onlyPredefined(true));
    EXPECT_EQ(asked, 2);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->message.startsWith("You can only use predefined keywords in this casebook, keyword 'Mood'"));
    EXPECT_EQ(m_panel.Editor().Model().CaretParaNo(), 1);
}

TEST_F(BookMemoEditPanelTest, CtrlSpaceOpensTheCaretKeywordsValueAndTheChosenValueGoesIn)
{
    LoadDemoNote();
    // The text start of a keyword paragraph with a value lies on the value, so Ctrl+Space opens
    // the value input and not the keyword chooser.
    m_panel.Editor().GotoTextStart(2);
    QTest::keyClick(&m_panel.Editor().TextEdit(), Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(m_panel.TermPopup().IsShown());
    auto* edit = static_cast<TPopupMaskEdit*>(m_panel.TermPopup().PopUp().Content());
    EXPECT_EQ(edit->text(), "64");
    // With all of the text selected, the typed digits replace 64 instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, "65");
    QTest::keyClick(edit, Qt::Key_Return);

    EXPECT_FALSE(m_panel.TermPopup().IsShown());
    EXPECT_EQ(m_panel.Document().ValidValueText(2), "65");
}

TEST_F(BookMemoEditPanelTest, CtrlSpaceOnAPlainFirstLineChoosesAKeywordForIt)
{
    // The panel keeps a bare pointer to the catalogue, so the test holds it for as long as keys
    // are sent.
    auto catalogue = Catalogue({{FakeTerms::kWeight, "Weight"}, {FakeTerms::kNote, "Note"}});
    m_panel.SetKeywordCatalogues(catalogue.get(), nullptr);
    m_panel.Document().LoadTaggedParagraphs({{.text = "we"}}, true);
    m_panel.Editor().GotoTextStart(0);
    QTest::keyClick(&m_panel.Editor().TextEdit(), Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(m_panel.TermPopup().IsShown());
    QTest::keyClick(&m_panel.TermPopup().KeywordChooser()->SearchBox(), Qt::Key_Return);

    EXPECT_EQ(m_panel.Document().KeywordText(0), "Weight");
    EXPECT_EQ(m_panel.Document().KeywordId(0), FakeTerms::kWeight);
    // No tab stands before the text, so the keyword lands on the first level.
    EXPECT_EQ(m_panel.Document().Level(0), 1);
}

TEST_F(BookMemoEditPanelTest, AKeywordChosenOnAPlainLineReplacesWhatWasTypedAtTheLevelOfItsTabs)
{
    auto catalogue = Catalogue({{FakeTerms::kWeight, "Weight"}, {FakeTerms::kNote, "Note"}});
    m_panel.SetKeywordCatalogues(catalogue.get(), nullptr);
    m_panel.Document().LoadTaggedParagraphs({{.text = "Status"}, {.text = "\twei"}}, true);
    TKeywordEditor& editor = m_panel.Editor();
    // Caret positions count from 1: the tab and "wei" are four characters, so 5 is the place after
    // the last one. The search takes what stands before the caret without the leading tab, which
    // gives "wei".
    editor.SetCaretParaPos(1, 5);
    QTest::keyClick(&editor.TextEdit(), Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(m_panel.TermPopup().IsShown());
    EXPECT_EQ(m_panel.TermPopup().KeywordChooser()->SearchBox().text(), "wei");
    QTest::keyClick(&m_panel.TermPopup().KeywordChooser()->SearchBox(), Qt::Key_Return);

    EXPECT_EQ(m_panel.Document().KeywordText(1), "Weight");
    EXPECT_EQ(m_panel.Document().Level(1), 2) << "one tab before the typed text";
    EXPECT_FALSE(editor.Model().GetParaPlainText(1).contains("wei")) << "the typed text is gone";
}

// A keyword written in the editor is stored with its term on the first save: typed by name or
// chosen, its value read without the tab the user may press to reach the value column.
TEST_F(BookMemoEditPanelTest, AKeywordTypedOrChosenIsStoredWithItsTermAndValueOnTheFirstSave)
{
    auto catalogue = Catalogue({{FakeTerms::kAllergy, "Allergy"},
                                {FakeTerms::kWeight, "Weight"},
                                {FakeTerms::kNote, "Note"},
                                {FakeTerms::kStatus, "Status"}});
    m_panel.SetKeywordCatalogues(catalogue.get(), nullptr);
    // One way of writing a keyword and the rows expected from it. In a stored row the value stands
    // between "=" and "|", the free text after "|", and the term id in braces, empty when the
    // keyword has no term.
    struct Case {
        const char* written;
        bool chosen;       // picked in the keyword chooser after typing the keyword's start
        const char* typed; // the keyword's name, or its start for the chooser
        bool tabToValue;   // Tab pressed once more before the value
        const char* value;
        QStringList stored;
    };
    // The name "allergy" finds the term Allergy and still keeps the case it was typed in; its two
    // choices are stored as rows of their own. Mood has no term and so takes no value, which is
    // why "Good" ends up as free text.
    const Case cases[] = {
        {"a choice keyword typed",
         false,
         "allergy",
         false,
         "Pollen,Nuts",
         {">0 allergy=Pollen,Nuts| {10}", "0:0 Pollen", "0:1 Nuts"}},
        {"a number keyword typed", false, "Weight", false, "72", {">0 Weight=72| {12}"}},
        {"a number keyword typed, Tab to its value", false, "Weight", true, "72", {">0 Weight=72| {12}"}},
        {"a text keyword chosen, Tab to its value", true, "No", true, "135/85", {">0 Note=135/85| {13}"}},
        {"a keyword without value typed", false, "Status", false, "", {">0 Status=| {14}"}},
        {"a keyword outside the catalogue", false, "Mood", false, "Good", {">0 Mood=|Good {}"}},
    };
    TKeywordTextEdit& edit = m_panel.Editor().TextEdit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // The cases share one panel, so each starts again from a single empty paragraph.
        m_panel.Document().LoadTaggedParagraphs({{.text = ""}}, true);
        m_panel.Editor().GotoTextStart(0);
        QTest::keyClicks(&edit, c.typed);
        if (c.chosen) {
            QTest::keyClick(&edit, Qt::Key_Space, Qt::ControlModifier);
            ASSERT_TRUE(m_panel.TermPopup().IsShown());
            QTest::keyClick(&m_panel.TermPopup().KeywordChooser()->SearchBox(), Qt::Key_Return);
        } else {
            // Tab after the typed name turns the plain text into a keyword, which then gets its
            // term from the catalogue by name.
            QTest::keyClick(&edit, Qt::Key_Tab);
        }
        if (c.tabToValue)
            QTest::keyClick(&edit, Qt::Key_Tab);
        QTest::keyClicks(&edit, c.value);

        // A fresh note without rows means that all that is stored comes from the panel.
        TCaseBookNote note;
        Fill(note, {}, {});
        AttachNoteRow(note, "Visit");
        m_panel.StoreInto(note);
        EXPECT_EQ(Stored(note), c.stored);
    }
}

TEST_F(BookMemoEditPanelTest, CtrlSpaceOpensTheInputControlOfTheCaretsZoneSearchingWhatWasTyped)
{
    auto catalogue = Catalogue({{FakeTerms::kWeight, "Weight"}, {FakeTerms::kNote, "Note"}});
    m_panel.SetKeywordCatalogues(catalogue.get(), nullptr);
    m_panel.Document().LoadTaggedParagraphs({{.keywordText = "Weight",
                                              .keywordId = FakeTerms::kWeight,
                                              .level = 1,
                                              .valueText = "64",
                                              .text = "Stable.",
                                              .valueType = NoteValueType::Custom},
                                             {.text = "no"}},
                                            true);
    TKeywordEditor& editor = m_panel.Editor();
    // indexOf counts from 0 and the caret from 1, so adding 1 gives the place before the "S" and
    // adding 2 the place just after it, inside the free text. An index of 10 gives position 12.
    const int freeText = int(editor.Model().GetParaPlainText(0).indexOf("Stable")) + 2;
    struct Case {
        const char* where;
        std::function<void()> place;
        bool chooser;
        bool value;
        const char* search;
    };
    // The search text follows from the caret: position 4 has the three characters "Wei" before it,
    // position 3 on the plain line has "no". In the free text neither control may open.
    const Case cases[] = {
        {"in the keyword", [&] { editor.SetCaretParaPos(0, 4); }, true, false, "Wei"},
        {"on the value", [&] { editor.GotoTextStart(0); }, false, true, ""},
        {"in the free text", [&] { editor.SetCaretParaPos(0, freeText); }, false, false, ""},
        {"on a plain first line", [&] { editor.SetCaretParaPos(1, 3); }, true, false, "no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        c.place();
        QTest::keyClick(&editor.TextEdit(), Qt::Key_Space, Qt::ControlModifier);
        TTermPopupControl& popup = m_panel.TermPopup();
        // Visibility is checked as well as existence, because the chooser made for an earlier case
        // may still be there while the value input is showing.
        const bool chooserShown = popup.IsShown() && popup.KeywordChooser() && popup.KeywordChooser()->isVisible();
        EXPECT_EQ(chooserShown, c.chooser);
        // A pop-up that is shown without the chooser counts as the value input.
        EXPECT_EQ(popup.IsShown() && !chooserShown, c.value);
        if (chooserShown) {
            EXPECT_EQ(popup.KeywordChooser()->SearchBox().text(), c.search);
        }
        // A pop-up left open would make IsShown true in the next case, even if Ctrl+Space opened
        // nothing there.
        popup.Hide();
    }
    // Positions 1 to 3 of paragraph 1 select the whole of "no".
    editor.SetSelectionParaBounds(1, 1, 1, 3);
    EXPECT_FALSE(m_panel.ShowKeywordChooser()) << "nothing while text is selected";
}

TEST_F(BookMemoEditPanelTest, InputControlsOpenAtTheKeywordsIndentOrTheValueColumnNotAtTheCaret)
{
    auto catalogue = Catalogue({{FakeTerms::kWeight, "Weight"}, {FakeTerms::kNote, "Note"}});
    m_panel.SetKeywordCatalogues(catalogue.get(), nullptr);
    m_panel.Document().LoadTaggedParagraphs(
        {{.keywordText = "Status", .keywordId = FakeTerms::kStatus, .level = 1, .text = "Rested."},
         {.keywordText = "Weight",
          .keywordId = FakeTerms::kWeight,
          .level = 2,
          .valueText = "64",
          .text = "Stable.",
          .valueType = NoteValueType::Custom},
         {.text = "\twei"},
         {.text = "no"}},
        true);
    TKeywordEditor& editor = m_panel.Editor();
    const TKeywordLayout& layout = editor.Model().Layout();
    // The frame width comes from the panel's own style, so the expected position follows the
    // platform the test runs on.
    const int edge = m_panel.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &m_panel);
    struct Case {
        const char* where;
        std::function<void()> place;
        TKeywordZone zone;
        int x; // from the left of the text area, without the frame edge
    };
    // The first level starts at 0 and each further level adds one indentStep, so level 2 and a
    // plain line after one tab both give one step. Caret positions 3 and 6 in the same first-level
    // keyword must give the same x. The second-level keyword has to come before the value case,
    // which compares its height with the chooser opened there.
    const Case cases[] = {
        {"early in a first-level keyword", [&] { editor.SetCaretParaPos(0, 3); }, TKeywordZone::kzKeyword, 0},
        {"late in a first-level keyword", [&] { editor.SetCaretParaPos(0, 6); }, TKeywordZone::kzKeyword, 0},
        {"in a second-level keyword", [&] { editor.SetCaretParaPos(1, 5); }, TKeywordZone::kzKeyword, layout.indentStep},
        {"on a value", [&] { editor.GotoTextStart(1); }, TKeywordZone::kzValidValue, layout.keywordTextStartPos},
        {"on a plain line after a tab", [&] { editor.SetCaretParaPos(2, 5); }, TKeywordZone::kzPlainFirstLine, layout.indentStep},
        {"on a plain line", [&] { editor.SetCaretParaPos(3, 3); }, TKeywordZone::kzPlainFirstLine, 0},
    };
    // Remembers how high the last pop-up opened on each paragraph, so that chooser and value input
    // can be compared on the same line.
    QMap<int, int> topByPara;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        c.place();
        // The zone is checked first, so that a wrong position below can't come from a caret that
        // landed in another zone.
        ASSERT_EQ(editor.CaretZone(), c.zone);
        ASSERT_TRUE(m_panel.ShowInputControl());
        const QRect popup = m_panel.TermPopup().PopUp().geometry();
        // Pop-up geometry is in screen coordinates, so the expected x is mapped from the editor's
        // viewport, which is the text area without its frame.
        EXPECT_EQ(popup.left(), editor.TextEdit().viewport()->mapToGlobal(QPoint(c.x + edge, 0)).x());
        if (c.zone == TKeywordZone::kzValidValue) {
            EXPECT_EQ(popup.top() - topByPara.value(1), 2) << "the chooser opens 2 pixels higher";
        }
        topByPara[editor.GetCaretParaPos().para] = popup.top();
        m_panel.TermPopup().Hide();
    }
}

TEST_F(BookMemoEditPanelTest, WithoutADictionaryTheSpellingCheckShowsNothingAndTheNoteStaysWritable)
{
    EXPECT_FALSE(m_panel.CheckSpelling()) << "no checker";
    // This checker exists but is pointed at a folder meant to hold no dictionaries, the second way
    // for the check to be refused.
    TSpellChecker checker(TSpellSettings{.dictionaryDirs = {QDir::current().filePath("no-dictionaries-here")},
                                         .language = "",
                                         .personalWordsPath = QDir::current().filePath("words.txt")});
    m_panel.SetSpellChecker(&checker);
    EXPECT_FALSE(m_panel.CheckSpelling());
    // The editor is read-only while a check runs, so a refused check must not leave it in that
    // state.
    EXPECT_FALSE(m_panel.Editor().ReadOnly());
}

TEST_F(BookMemoEditPanelTest, ANewNoteTakesItsTemplateAndTitleAsTheSettingsSay)
{
    // Behaviours -1 and 0 never ask for a template, 1 asks through the dialog, and 10 and 11 take
    // the last one. Asking for the template's name as the title falls back to "Visit note" when no
    // template was asked for or chosen.
    const struct {
        int behaviour;
        DefaultTitleType titleType;
        bool templateChosen;
        const char* dialogAsked; // "" not asked, "dialog", "last"
        const char* title;
        int paragraphs;
    } cases[] = {
        {-1, DefaultTitleType::DefaultCaption, true, "", "Visit note", 0},
        {0, DefaultTitleType::TemplateName, true, "", "Visit note", 0},
        {1, DefaultTitleType::TemplateName, true, "dialog", "Checkup", 2},
        {11, DefaultTitleType::TemplateName, true, "last", "Checkup", 2},
        {1, DefaultTitleType::TemplateName, false, "dialog", "Visit note", 0},
        {10, DefaultTitleType::None, true, "last", "", 2},
    };
    for (const auto& [behaviour, titleType, templateChosen, dialogAsked, title, paragraphs] : cases) {
        // Settings and panel are new in each case, so no title or paragraph is carried over from
        // the one before.
        TRegItem root;
        TZVBookMemoSettings settings(&root);
        settings.SetTemplateDialogBehaviour(behaviour);
        settings.SetTitleType(titleType);
        settings.SetDefaultCaption("Visit note");
        TBookMemoEditPanel panel(m_terms.Lookup());
        // Stays empty when StartNewNote does not call the chooser, and an empty QString equals the
        // "" in the table.
        QString asked;
        panel.StartNewNote(settings, [&](bool showDialog) -> std::optional<ChosenTemplate> {
            // For behaviour 11 the chooser gets false and records "last"; it then hands over the
            // two rows below, which become two keyword paragraphs under the title "Checkup".
            asked = showDialog ? "dialog" : "last";
            if (!templateChosen)
                return std::nullopt;
            auto rows = EmptyRows(facade::TemplateTermFields());
            // Each row has its own key and one term. Post completes a row before the next is
            // appended.
            for (const auto& [key, term] : {std::pair{1, FakeTerms::kStatus}, std::pair{2, FakeTerms::kWeight}}) {
                rows->Append();
                rows->FieldByName(kTTermID).SetAsInteger(key);
                rows->FieldByName(kTermID).SetAsInteger(term);
                rows->Post();
            }
            auto terms = std::make_unique<TCBTemplateTerm>();
            terms->Attach(std::move(rows));
            return ChosenTemplate{"Checkup", std::move(terms)};
        });
        EXPECT_EQ(asked, dialogAsked) << behaviour;
        EXPECT_EQ(panel.TitleEdit().text(), title) << behaviour;
        // Counts only paragraphs with a keyword, since an editor without a template may still hold
        // an empty plain paragraph.
        int keywords = 0;
        for (int para = 0; para < panel.Document().ParagraphCount(); ++para)
            keywords += !panel.Document().KeywordText(para).isEmpty();
        EXPECT_EQ(keywords, paragraphs) << behaviour;
    }
}

// The note editor as a user meets it; the picture lands beside the test for a look.
TEST_F(BookMemoEditPanelTest, Screenshot)
{
    LoadDemoNote();
    // Lets waiting layout and paint events run before the panel is grabbed.
    QApplication::processEvents();
    const QImage picture = m_panel.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // A pixel near the lower right corner serves as the background colour, on the understanding
    // that nothing is drawn there.
    const QRgb background = picture.pixel(picture.width() - 2, picture.height() - 2);
    int inked = 0;
    // Looking at every second pixel both ways is enough to tell a drawn note from a blank one: 640
    // by 420 pixels give 320 by 210 samples, 67200 in all, of which more than 500 must differ from
    // the background.
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            inked += picture.pixel(x, y) != background;
    EXPECT_GT(inked, 500) << "the note is drawn";
    EXPECT_TRUE(picture.save(QDir::current().filePath("casebook-note-editor.png")));
}

} // namespace
} // namespace qor
