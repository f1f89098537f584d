/*
 * Drives a real editor widget with key clicks, mouse events, the clipboard and direct calls, then
 * checks the model, the block text and the caret. SetUp loads the same note before each test, and
 * the paragraph numbers and offsets in the tests rest on it: 0 Status, 1 Pain, 2 Site, 3 the
 * closing words and 4 an empty paragraph. Paragraphs count from 0 and caret offsets from 1, so
 * offset 1 is the paragraph's start. The clipboard is shared by the whole process, so tests that
 * use it put it into a known state first.
 */
#include "KeywordEditor.h"
#include "KeywordRuler.h"
#include "KeywordTextEdit.h"
#include "RichFormats.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

// An editor with a note of keywords "Status" (12, text value, valid when "ok"), "Pain" (7) and
// "Site" (8, child of Pain).
class KeywordEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.resize(500, 300);
        // Both handlers are set before the note is loaded, so "ok" is already judged by them. For
        // keywords other than Status the properties stay as they were passed in.
        Model().SetGetKeywordPropHandler([](const TParagraph& para, const TParentKeywords&, TKeywordProperties& props) {
            if (para.KeywordText == QLatin1String("Status"))
                props = {TKeywordValueType::kvtText, 12};
        });
        Model().SetIsValidValueHandler([](const TParagraph&, const QString& value) { return value == QLatin1String("ok"); });
        editor.show();
        Model().SetTagSet(NoteTagSet());
        editor.LoadTaggedParagraphs(
            {TParaRec{QStringLiteral("Status"), 12, 1, QStringLiteral("ok"), QStringLiteral("free"), TKeywordValueType::kvtText},
             TParaRec{QStringLiteral("Pain"), 7, 1, QString(), QString(), TKeywordValueType::kvtNone},
             TParaRec{QStringLiteral("Site"), 8, 2, QString(), QString(), TKeywordValueType::kvtNone},
             TParaRec{QString(), 0, 0, QString(), QStringLiteral("closing words"), TKeywordValueType::kvtNone}},
            true);
        // Loading must not count as a step: some tests expect no undo to be left after taking back
        // their own.
        editor.ClearUndo();
    }
    TKeywordDocument& Model() { return editor.Model(); }
    QWidget* Edit() { return &editor.TextEdit(); }
    // This is the raw block text, in which a line break is the character U+2028 and not "\n".
    QString Text(int para) { return editor.TextEdit().document()->findBlockByNumber(para).text(); }
    int StyleAtCaret() { return TextStyleOf(editor.TextEdit().textCursor().charFormat()); }

    TKeywordEditor editor;
};

TEST_F(KeywordEditorTest, TypingIsProcessedAtOnceAndMarksTheNoteModified)
{
    // Four paragraphs were loaded; the fifth is the empty one that the load leaves at the end.
    ASSERT_EQ(Model().ParagraphCount(), 5);
    EXPECT_FALSE(editor.TextEdit().document()->isModified());
    QSignalSpy changes(&editor, &TKeywordEditor::Change);
    editor.SetCaretParaPos(4, 1);
    QTest::keyClicks(Edit(), QStringLiteral("Site"));
    QTest::keyClick(Edit(), Qt::Key_Tab);
    QTest::keyClicks(Edit(), QStringLiteral("x"));
    EXPECT_EQ(Model().GetLevel(4), 1);
    EXPECT_EQ(Model().GetKeywordText(4), QStringLiteral("Site"));
    // Four letters, the tab and "x" make six changes, so the restyling after a key reports no
    // change of its own.
    EXPECT_EQ(changes.count(), 6);
    EXPECT_TRUE(editor.TextEdit().document()->isModified());
    // Each BeginUpdate during the keys must have met its EndUpdate, or the editor would no longer
    // repaint.
    EXPECT_FALSE(editor.TextEdit().UpdatesSuppressed());
    // Shift+Enter breaks the line inside the paragraph.
    QTest::keyClick(Edit(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(Edit(), QStringLiteral("y"));
    EXPECT_EQ(Model().ParagraphCount(), 5);
    EXPECT_EQ(Model().GetFreeText(4), QStringLiteral("x\ny"));
}

TEST_F(KeywordEditorTest, UndoKeyTakesTheCharacterAndItsStyling)
{
    editor.SetCaretParaPos(0, 10); // after "ok"
    // Makes the value "ok!", which the handler refuses, so the key also causes a restyling step.
    QTest::keyClicks(Edit(), QStringLiteral("!"));
    ASSERT_FALSE(Model().IsValueValid(0));
    // One key press has to undo both steps. Nothing is left to undo then, as SetUp cleared the
    // history.
    QTest::keyClick(Edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(0), QStringLiteral("Status\tok\u2028free"));
    EXPECT_TRUE(Model().IsValueValid(0));
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_TRUE(editor.CanRedo());
}

TEST_F(KeywordEditorTest, EmphasisOnlyInFreeTextAndTypingFollowsIt)
{
    editor.SetCaretParaPos(0, 2);
    EXPECT_EQ(editor.CaretZone(), TKeywordZone::kzKeyword);
    EXPECT_FALSE(editor.ApplyEmphasized());
    editor.SetCaretParaPos(0, 15); // end of "free"
    // Nothing is selected, so the command changes no existing text and sets the format for what is
    // typed next.
    ASSERT_TRUE(editor.ApplyEmphasized());
    EXPECT_TRUE(editor.CurrentAttributes().emphasized);
    QTest::keyClicks(Edit(), QStringLiteral(" hot"));
    Model().SetTagSet(NoteTagSet());
    // The keyword and its valid value are not part of this text; it starts after the line break.
    EXPECT_EQ(Model().GetParaTaggedText(0), QStringLiteral("free<em> hot</em>"));
}

TEST_F(KeywordEditorTest, EmptyKeywordsGoUnlessTheyHaveSubKeywords)
{
    editor.SetCaretParaPos(0, 3);
    editor.DeleteAllEmptyParagraphs();
    // Site is empty and goes, so does the empty paragraph the load left; Pain had a child.
    ASSERT_EQ(Model().ParagraphCount(), 3);
    EXPECT_EQ(Model().GetKeywordText(1), QStringLiteral("Pain"));
    EXPECT_EQ(editor.GetCaretParaPos().para, 0);
    EXPECT_EQ(editor.GetCaretParaPos().offset, 3);
    // A single call does not work its way up: Pain was kept for the child that went in the same
    // call. Now it has none and goes too.
    editor.DeleteAllEmptyParagraphs();
    ASSERT_EQ(Model().ParagraphCount(), 2);
    EXPECT_EQ(Text(1), QStringLiteral("closing words"));
    // Each call is one undo step, so only Pain comes back.
    editor.Undo();
    EXPECT_EQ(Model().ParagraphCount(), 3);
}

TEST_F(KeywordEditorTest, DeletingTheCurrentParagraphPutsTheCaretAtTheNextTextStart)
{
    editor.SetCaretParaPos(1, 2);
    editor.DeleteCurrentParagraph();
    EXPECT_EQ(Model().ParagraphCount(), 4);
    EXPECT_EQ(Model().GetKeywordText(1), QStringLiteral("Site"));
    EXPECT_EQ(editor.GetCaretParaPos().offset, 7); // after "\tSite\t"
    // A QTextDocument keeps at least one block, so an empty paragraph remains.
    editor.DeleteAllParagraphs();
    EXPECT_EQ(Model().ParagraphCount(), 1);
    EXPECT_TRUE(Text(0).isEmpty());
}

TEST_F(KeywordEditorTest, KeywordNavigationWalksTextStarts)
{
    editor.SetCaretParaPos(0, 1);
    // Each step starts where the one before left the caret. From inside "Status" the next keyword
    // is its own text start, 8. The text steps also stop at the plain paragraph 3, at offset 1.
    // Pain has no text, so its text end equals its text start, 6. From the end of "free" (15) the
    // previous text position is first 8 and then the paragraph's start, 1.
    struct Step {
        bool (TKeywordEditor::*go)();
        int para, offset;
    } steps[] = {
        {&TKeywordEditor::GotoNextKeyword, 0, 8},     {&TKeywordEditor::GotoNextKeyword, 1, 6},
        {&TKeywordEditor::GotoNextKeyword, 2, 7},     {&TKeywordEditor::GotoNextTextPos, 3, 1},
        {&TKeywordEditor::GotoPrevKeyword, 2, 7},     {&TKeywordEditor::GotoPrevTextPos, 1, 6},
        {&TKeywordEditor::GotoCurrentTextEnd, 1, 6},  {&TKeywordEditor::GotoPrevKeyword, 0, 8},
        {&TKeywordEditor::GotoCurrentTextEnd, 0, 15}, {&TKeywordEditor::GotoPrevTextPos, 0, 8},
        {&TKeywordEditor::GotoPrevTextPos, 0, 1},
    };
    int n = 0;
    for (const Step& step : steps) {
        (editor.*step.go)();
        EXPECT_EQ(editor.GetCaretParaPos().para, step.para) << "step " << n;
        EXPECT_EQ(editor.GetCaretParaPos().offset, step.offset) << "step " << n;
        ++n;
    }
    // Paragraph 4 is plain and has no keyword to go to.
    EXPECT_FALSE(editor.GotoKeywordStart(4));
    EXPECT_TRUE(editor.GotoKeywordEnd(2));
    // One leading tab and the four letters of "Site" put the keyword's end at 6.
    EXPECT_EQ(editor.GetCaretParaPos().offset, 6);
}

TEST_F(KeywordEditorTest, CopyOffersKeywordTextThatPastesBackWithItsId)
{
    // Content left by another test would make the next check meaningless.
    QApplication::clipboard()->clear();
    editor.SetCaretParaPos(0, 1);
    // Without a selection nothing of the keyword format may be offered.
    editor.CopyKeywordText();
    const QMimeData* nothing = QApplication::clipboard()->mimeData();
    EXPECT_TRUE(!nothing || !nothing->hasFormat(KeywordTextMimeType()));
    // The selection runs to the start of the next paragraph and so includes the paragraph end,
    // which shows as the closing "\r\n" of the decoded block.
    editor.SetSelectionParaBounds(0, 1, 1, 1);
    QTest::keyClick(Edit(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(KeywordTextMimeType()));
    const QByteArray block = data->data(KeywordTextMimeType());
    // The data ends with four zero bytes, which DecodeKeywordText does not hand back.
    EXPECT_TRUE(block.endsWith(QByteArray(4, '\0')));
    EXPECT_EQ(DecodeKeywordText(block),
              QStringLiteral("<Keyword><ID>12</ID><ValueType>kvtText</ValueType>Status</Keyword>\tok\nfree\r\n"));
    EXPECT_TRUE(data->hasText());
    EXPECT_TRUE(data->hasFormat(QStringLiteral("text/rtf")));
    // This text uses the editor's current tags, the note set from SetUp: no ids, and "\r\n" for
    // the line break where the clipboard block has "\n".
    EXPECT_EQ(editor.GetSelectedTaggedText(), QStringLiteral("Status\tok\r\nfree"));

    // This editor has no property handler, so the id 12 can only come from the pasted block.
    TKeywordEditor other;
    other.show();
    ASSERT_TRUE(other.CanPaste());
    other.Paste();
    EXPECT_EQ(other.Model().GetKeywordId(0), 12);
    EXPECT_EQ(other.Model().GetLevel(0), 1);
    EXPECT_TRUE(other.TextEdit().document()->isModified());
    // The copied data also holds RTF, so allowing nothing but RTF is enough; with no option set
    // nothing can be pasted.
    other.SetPasteOptions(TPasteOption::poPasteRTF);
    EXPECT_TRUE(other.CanPaste());
    other.SetPasteOptions({});
    EXPECT_FALSE(other.CanPaste());
}

TEST_F(KeywordEditorTest, PastedRtfAndTextArePlainedIntoTheStructure)
{
    auto* rtf = new QMimeData;
    rtf->setData(QStringLiteral("text/rtf"), "{\\rtf1 Pain\\tab {\\b bold}{\\strike gone}\\par}");
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(rtf);
    editor.SetCaretParaPos(4, 1);
    editor.Paste();
    EXPECT_EQ(Model().GetKeywordText(4), QStringLiteral("Pain"));
    Model().SetTagSet(InternalTagSet());
    // Bold is none of the four text attributes and is lost, while the strike-out is kept. The RTF
    // tab became the separator that makes "Pain" a keyword.
    EXPECT_EQ(Model().GetParaTaggedText(4), QStringLiteral("bold<strike>gone</strike>"));
    // The line end splits the pasted text into two paragraphs, and "b" runs on into the text that
    // stood after the caret.
    QApplication::clipboard()->setText(QStringLiteral("a\r\nb"));
    editor.SetCaretParaPos(3, 1);
    editor.Paste();
    EXPECT_EQ(Text(3), QStringLiteral("a"));
    EXPECT_EQ(Text(4), QStringLiteral("bclosing words"));
}

TEST_F(KeywordEditorTest, RulerFollowsTheLayoutAndMovesTheTextColumn)
{
    TKeywordRuler& ruler = editor.Ruler();
    const int left = ruler.LeftMarginPos();
    // Ruler positions include the left margin; the layout's own text column is 150 here and does
    // not.
    EXPECT_EQ(ruler.KeywordTextStartPos(), left + 150);
    editor.SetCaretParaPos(2, 2);
    // The ruler shows the tab stops of the caret's paragraph, here a keyword of level 2.
    EXPECT_EQ(ruler.TabMarkCount(), Model().StyleSheet().ParaStyle(2).tabStops.size());
    QSignalSpy moved(&editor, &TKeywordEditor::KeywordTextStartPosMoved);
    QTest::mouseMove(&ruler, QPoint(left + 150, 5));
    // The press must hit the text column's mark at left + 150; dragging it by 50 gives the new
    // column 200.
    QTest::mousePress(&ruler, Qt::LeftButton, {}, QPoint(left + 150, 5));
    QTest::mouseMove(&ruler, QPoint(left + 200, 5));
    QTest::mouseRelease(&ruler, Qt::LeftButton, {}, QPoint(left + 200, 5));
    // The whole drag is reported once.
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(editor.KeywordTextStartPos(), 200);
    // The note's paragraphs have to follow the ruler, not just the layout values.
    EXPECT_EQ(editor.TextEdit().document()->findBlockByNumber(0).blockFormat().leftMargin(), 200);
    editor.SetTabWidth(10);
    // 10 lies below the smallest tab width and is raised to 20.
    EXPECT_EQ(Model().Layout().tabWidth, 20);
}

TEST_F(KeywordEditorTest, LiveSpellingAsksForEachWordWithItsStyle)
{
    QStringList asked;
    // Returning true marks the word. The number after the colon is the word's text style: 1 at the
    // keyword, 2 at the valid value, 0 in plain text.
    editor.SetSpellingCheckHandler([&](const QString& word, int style) {
        asked << QStringLiteral("%1:%2").arg(word).arg(style);
        return word == QLatin1String("closing");
    });
    // The words are asked for while the event loop runs, so pending events must be handled before
    // the checks.
    QApplication::processEvents();
    EXPECT_TRUE(asked.contains(QStringLiteral("Status:1")));
    EXPECT_TRUE(asked.contains(QStringLiteral("ok:2")));
    EXPECT_TRUE(asked.contains(QStringLiteral("words:0")));
    // The marks lie in the block's layout and not in the characters' formats, which is why the
    // note does not become modified. The single mark covers the 7 letters of "closing".
    const QList<QTextLayout::FormatRange> marks = editor.TextEdit().document()->findBlockByNumber(3).layout()->formats();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].length, 7);
    EXPECT_FALSE(editor.TextEdit().document()->isModified());
}

TEST_F(KeywordEditorTest, SearchAndTheSmartPopupButton)
{
    editor.SetCaretParaPos(0, 1);
    EXPECT_TRUE(editor.SearchText(QStringLiteral("closing")));
    EXPECT_EQ(editor.GetCaretParaPos().para, 3);
    EXPECT_FALSE(editor.SearchText(QStringLiteral("absent")));
    QSignalSpy clicks(&editor, &TKeywordEditor::SmartPopupClick);
    editor.SetSmartPopupVisible(true);
    ASSERT_TRUE(editor.IsSmartPopupShown());
    // The button is a child of the viewport, so it is searched for there.
    auto* button = editor.TextEdit().viewport()->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    editor.SetSmartPopupVisible(false);
    EXPECT_FALSE(editor.IsSmartPopupShown());
    EXPECT_GT(editor.GetCaretRect().height(), 0);
}

// A keyword chosen for the shown button's paragraph, laid out as the editor takes the focus back,
// moves the caret to the text column; the button stands beside the caret there, clear of the keyword.
TEST_F(KeywordEditorTest, TheSmartPopupButtonFollowsTheCaretIntoTheTextColumn)
{
    editor.SetCaretParaPos(4, 1);
    editor.SetSmartPopupVisible(true);
    const TKeywordProperties props{TKeywordValueType::kvtText, 12};
    Model().SetKeywordAndKeywordProp(4, QStringLiteral("Reason for visit"), &props, 1);
    editor.SetFocus();
    // Layout and button placement may still be pending; the geometry is only meaningful after
    // these events.
    QApplication::processEvents();
    auto* button = editor.TextEdit().viewport()->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    const QRect caret = editor.TextEdit().cursorRect();
    EXPECT_GE(caret.left(), Model().Layout().keywordTextStartPos);
    // The button has to start right of the caret's left edge and at most 4 pixels beyond its right
    // edge.
    EXPECT_GT(button->x(), caret.left());
    EXPECT_LE(button->x(), caret.right() + 4);
}

TEST_F(KeywordEditorTest, OwnerKeysCanBeSwallowed)
{
    // Returning true swallows the key, so "#" never reaches the text while "a" and "b" do.
    editor.SetKeyPressHandler([](QKeyEvent* event) { return event->text() == QLatin1String("#"); });
    editor.SetCaretParaPos(4, 1);
    QTest::keyClicks(Edit(), QStringLiteral("a#b"));
    EXPECT_EQ(Text(4), QStringLiteral("ab"));
}

TEST_F(KeywordEditorTest, AScreenshotShowsTheNote)
{
    // The texts below hold "<em>", "<sub>" and "\r\n", which are read as tags only with this set.
    Model().SetTagSet(NoteTagSet());
    editor.LoadTaggedParagraphs(
        {TParaRec{QStringLiteral("Status"), 12, 1, QStringLiteral("ok"), QStringLiteral("Feels <em>much</em> better"),
                  TKeywordValueType::kvtText},
         TParaRec{QStringLiteral("Pain"), 7, 1, QString(),
                  QStringLiteral("Mild pain in the lower back,\r\nworse in the morning."), TKeywordValueType::kvtNone},
         TParaRec{QStringLiteral("Site"), 8, 2, QString(), QStringLiteral("Lumbar L4<sub>5</sub>"), TKeywordValueType::kvtNone}},
        true);
    const QImage image = editor.grab().toImage();
    ASSERT_FALSE(image.isNull());
    // Text was painted: some dark pixels right of the text column.
    int dark = 0;
    // The scan starts 2 pixels right of the text column, so the line drawn there is not counted. A
    // pixel counts as dark below gray 100.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = editor.Ruler().KeywordTextStartPos() + 2; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    }
    EXPECT_GT(dark, 50);
    // The picture is written only when the variable names a folder; otherwise the test leaves no
    // file.
    if (const QByteArray dir = qgetenv("QOR_SCREENSHOT_DIR"); !dir.isEmpty())
        image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/keyword-editor.png"));
}

} // namespace
} // namespace qor::test

namespace qor::test {
namespace {

TEST_F(KeywordEditorTest, SelectionBoundsInItemCoordinatesCountTabsAndTextsAndRoundTrip)
{
    // Paragraph 0 is "Status", a tab, the value "ok", a line break and "free".
    const int value = int(Text(0).indexOf("ok")) + 1;
    // indexOf gives -1 for a missing text, which the added 1 turns into 0.
    ASSERT_GT(value, 0);
    editor.SetSelectionParaBounds(0, value, 0, value + 2);
    const auto [start, end] = editor.GetSelectionBounds();
    // Items count from 0 and offsets within them from 1: "Status" is item 0, the tab item 1 and
    // "ok" item 2. The place after its second character is therefore offset 3.
    EXPECT_EQ(start, (TKeywordDocument::ItemPos{2, 1})) << "after the keyword and its tab";
    EXPECT_EQ(end, (TKeywordDocument::ItemPos{2, 3})) << "after the value's last character";
    const int free = int(Text(0).indexOf("free")) + 1;
    editor.SetSelectionParaBounds(0, free, 0, free);
    EXPECT_EQ(editor.GetSelectionBounds().first, (TKeywordDocument::ItemPos{3, 1})) << "a line break is no item";

    struct Case {
        int startPara, startOffset, endPara, endOffset;
    };
    // An empty selection, one across two paragraphs, one across several, one given backwards from
    // paragraph 2 to 0, and one over the whole 13 characters of "closing words".
    const Case cases[] = {{0, 1, 0, 1}, {0, 3, 1, 2}, {1, 1, 3, 5}, {2, 2, 0, 4}, {3, 1, 3, 14}};
    for (const Case& c : cases) {
        // Names the failing case by its start: paragraph 2, offset 2 shows as 202.
        SCOPED_TRACE(c.startPara * 100 + c.startOffset);
        editor.SetSelectionParaBounds(c.startPara, c.startOffset, c.endPara, c.endOffset);
        const auto paraBounds = editor.GetSelectionParaBounds();
        const auto [from, to] = editor.GetSelectionBounds();
        // Moves the selection away first, so the check fails if SetSelectionBounds does nothing.
        editor.SetSelectionParaBounds(0, 1, 0, 1);
        editor.SetSelectionBounds(from.item, from.offset, to.item, to.offset);
        const auto back = editor.GetSelectionParaBounds();
        EXPECT_EQ(back.first.para, paraBounds.first.para);
        EXPECT_EQ(back.first.offset, paraBounds.first.offset);
        EXPECT_EQ(back.second.para, paraBounds.second.para);
        EXPECT_EQ(back.second.offset, paraBounds.second.offset);
    }
}

TEST_F(KeywordEditorTest, AnEmptyParagraphIsOneEmptyItemAndItemsPastTheEndMeanTheEnd)
{
    editor.LoadTaggedParagraphs({TParaRec{QString(), 0, 0, QString(), QStringLiteral("before"), TKeywordValueType::kvtNone},
                                 TParaRec{QString(), 0, 0, QString(), QString(), TKeywordValueType::kvtNone},
                                 TParaRec{QString(), 0, 0, QString(), QStringLiteral("after"), TKeywordValueType::kvtNone}},
                                true);
    editor.SetSelectionParaBounds(1, 1, 2, 1);
    const auto [empty, after] = editor.GetSelectionBounds();
    // "before" is item 0. The empty paragraph counts as item 1, so "after" is item 2 and not 1.
    EXPECT_EQ(empty, (TKeywordDocument::ItemPos{1, 1}));
    EXPECT_EQ(after, (TKeywordDocument::ItemPos{2, 1}));
    // There is no item 99, so the selection reaches to the end of the note, in the empty last
    // paragraph that the load leaves.
    editor.SetSelectionBounds(0, 1, 99, 1);
    const auto bounds = editor.GetSelectionParaBounds();
    EXPECT_EQ(bounds.second.para, Model().ParagraphCount() - 1);
    // characterCount includes the final paragraph end, so the last caret position is one less.
    EXPECT_EQ(editor.TextEdit().textCursor().position(), editor.TextEdit().document()->characterCount() - 1);
}

} // namespace
} // namespace qor::test
