/*
 * Drives the modal spelling dialog against a real keyword editor and tiny dictionaries, through
 * its methods, its signals and its named buttons. A test loads tagged text, builds the dialog on
 * the editor, steps to the first error with LoadNextItemForSpellCheck or lets the timers do it,
 * and compares the shown word with what stands in the note. Corrections are expected in the note
 * right after the step that makes them, added words in the personal file once the dialog is gone.
 */
#include "SpellCheckDialog.h"
#include "TinyDictionaries.h"

#include "KeywordEditor.h"
#include "KeywordTextEdit.h"
#include "ManualTimers.h"
#include "ScriptedDialogs.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

// GoogleTest builds a new fixture for each test, so the editor starts empty and a word added in
// one test is unknown in the next.
class SpellCheckDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.resize(500, 300);
        editor.show();
    }
    // Internal tagged text: "\t" tab, "\n" line break, "\r\n" paragraph end.
    void Load(const QString& tagged)
    {
        editor.Model().SetTagSet(InternalTagSet());
        editor.Model().InsertKeywordTaggedText(tagged);
        editor.Model().ProcessAll();
    }
    QString NoteText() const { return editor.TextEdit().toPlainText(); }
    // The suggestion made current, or nullptr when the list lacks it.
    static QListWidgetItem* PickSuggestion(TfrmModalSpellChecker& dialog, const QString& text)
    {
        // Makes the item current without taking it; the caller still has to press Change or send a
        // click signal. The match is on the whole text, so "better" does not find a longer
        // suggestion that contains it.
        QListWidget& suggestions = dialog.SuggestionList();
        const auto found = suggestions.findItems(text, Qt::MatchExactly);
        if (found.isEmpty())
            return nullptr;
        suggestions.setCurrentItem(found.first());
        return found.first();
    }

    // The order of these members matters: checker is built from tiny's settings, so tiny must come
    // first, and its temporary folder is removed only after checker is destroyed.
    ManualTimers timers;
    TTinyDictionaries tiny;
    TSpellChecker checker{tiny.Settings(QStringLiteral("en_XX"))};
    TKeywordEditor editor;
};

TEST_F(SpellCheckDialogTest, ANoteWithoutErrorsGoesStraightToDone)
{
    Load(QStringLiteral("Status\tok\r\nthe patient feels better"));
    TfrmModalSpellChecker dialog(editor, checker);
    ASSERT_TRUE(dialog.Connected());
    // The prefix is 13 characters long, counting the blanks on both sides of the colon; what
    // follows it is left open here.
    EXPECT_EQ(dialog.windowTitle().left(13), QStringLiteral("Spellcheck : "));
    dialog.show();
    // Time moves only by hand: after 100 the done page must still be hidden, after 200 in total it
    // must be there. All the words are in the tiny dictionary, so no error halts the walk in
    // between.
    timers.Advance(100);
    EXPECT_FALSE(dialog.DoneShown());
    timers.Advance(100);
    EXPECT_TRUE(dialog.DoneShown());
}

TEST_F(SpellCheckDialogTest, ErrorsAreShownWithSuggestionsAndIgnoredAcrossItems)
{
    Load(QStringLiteral("Status\tok\nthe pateint feels bettr\r\npateint in back"));
    TfrmModalSpellChecker dialog(editor, checker);
    // Called directly, so the test needs neither a visible dialog nor the timers to reach the
    // first error.
    dialog.LoadNextItemForSpellCheck();
    EXPECT_EQ(dialog.ShownWord(), QStringLiteral("pateint"));
    EXPECT_TRUE(dialog.Suggestions().contains(QStringLiteral("patient")));
    // The note itself must show the user which word is meant, so its selection has to match the
    // word in the dialog.
    EXPECT_EQ(editor.TextEdit().textCursor().selectedText(), QStringLiteral("pateint"));
    // Saves a picture of the dialog when the variable names a folder; without it the test runs the
    // same checks and writes nothing.
    if (const QByteArray dir = qgetenv("QOR_SCREENSHOT_DIR"); !dir.isEmpty())
        dialog.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/spelling-dialog.png"));
    dialog.IgnoreAll();
    EXPECT_EQ(dialog.ShownWord(), QStringLiteral("bettr"));
    dialog.Ignore();
    // The next paragraph's "pateint" is ignored already: nothing stops the walk.
    EXPECT_TRUE(dialog.ShownWord().isEmpty());
    dialog.ShowDoneTimer();
    EXPECT_TRUE(dialog.DoneShown());
}

TEST_F(SpellCheckDialogTest, AChangeIsWrittenBackAndTheItemCheckedAgain)
{
    Load(QStringLiteral("Status\tok\r\nthe pateint feels bettr"));
    TfrmModalSpellChecker dialog(editor, checker);
    dialog.LoadNextItemForSpellCheck();
    ASSERT_EQ(dialog.ShownWord(), QStringLiteral("pateint"));
    ASSERT_NE(PickSuggestion(dialog, QStringLiteral("patient")), nullptr);
    dialog.Change();
    // Block 0 is the "Status" paragraph, so block 1 holds the edited text. Only the first error is
    // replaced; "bettr" stays until its own turn.
    EXPECT_EQ(editor.TextEdit().document()->findBlockByNumber(1).text(), QStringLiteral("the patient feels bettr"));
    EXPECT_TRUE(editor.TextEdit().document()->isModified());
    // The same item again: its remaining error comes next; typing a fix and Enter writes it.
    ASSERT_EQ(dialog.ShownWord(), QStringLiteral("bettr"));
    QTextEdit& edit = dialog.ItemEdit();
    // The typed letter has to land behind "bettr", the last word, which turns it into "bettre".
    edit.moveCursor(QTextCursor::End);
    QTest::keyClicks(&edit, QStringLiteral("e"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(editor.TextEdit().document()->findBlockByNumber(1).text(), QStringLiteral("the patient feels bettre"));
    // "bettre" is not in the dictionary either, so stopping on it shows that hand-typed text is
    // checked again after it is written back.
    EXPECT_EQ(dialog.ShownWord(), QStringLiteral("bettre"));
}

TEST_F(SpellCheckDialogTest, ADoubleClickTakesTheSuggestionAndEscapeEndsTheCheck)
{
    Load(QStringLiteral("bettr and pateint"));
    TfrmModalSpellChecker dialog(editor, checker);
    dialog.show();
    dialog.LoadNextItemForSpellCheck();
    ASSERT_EQ(dialog.ShownWord(), QStringLiteral("bettr"));
    QListWidgetItem* better = PickSuggestion(dialog, QStringLiteral("better"));
    ASSERT_NE(better, nullptr);
    // The signal is sent by hand in place of a real double click, so the test does not depend on
    // where the item is drawn.
    emit dialog.SuggestionList().itemDoubleClicked(better);
    EXPECT_EQ(NoteText(), QStringLiteral("better and pateint"));
    ASSERT_EQ(dialog.ShownWord(), QStringLiteral("and")); // not in the small dictionary
    QTest::keyClick(&dialog.ItemEdit(), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(NoteText(), QStringLiteral("better and pateint")); // corrections stay
}

TEST_F(SpellCheckDialogTest, ASuggestionReachedWithTheKeysCanBeTakenWithChange)
{
    Load(QStringLiteral("bettr and pateint"));
    TfrmModalSpellChecker dialog(editor, checker);
    dialog.show();
    dialog.LoadNextItemForSpellCheck();
    ASSERT_EQ(dialog.ShownWord(), QStringLiteral("bettr"));
    auto* change = dialog.findChild<QPushButton*>(QStringLiteral("btnChange"));
    ASSERT_NE(change, nullptr);
    // Suggestions are listed but none has been picked, so there is nothing for Change to write
    // yet.
    EXPECT_FALSE(change->isEnabled());
    QListWidget& suggestions = dialog.SuggestionList();
    suggestions.setFocus();
    // No particular suggestion is expected here: whichever item Down reaches must enable the
    // button and end up in the note.
    QTest::keyClick(&suggestions, Qt::Key_Down);
    const QListWidgetItem* reached = suggestions.currentItem();
    ASSERT_NE(reached, nullptr);
    ASSERT_TRUE(change->isEnabled());
    // Copied before the click, because the item belongs to the list, and the step to the next word
    // can replace the list's contents.
    const QString word = reached->text();
    QTest::mouseClick(change, Qt::LeftButton);
    EXPECT_EQ(NoteText(), word + QStringLiteral(" and pateint"));
}

TEST_F(SpellCheckDialogTest, AddedWordsReachThePersonalListWhenTheDialogCloses)
{
    Load(QStringLiteral("Lumbago in back\r\nLumbago"));
    {
        TfrmModalSpellChecker dialog(editor, checker);
        dialog.LoadNextItemForSpellCheck();
        ASSERT_EQ(dialog.ShownWord(), QStringLiteral("Lumbago"));
        dialog.AddWord();
        // Adding the word settles its second occurrence in the next paragraph as well, and "in"
        // and "back" are known, so the walk finds nothing more.
        EXPECT_TRUE(dialog.ShownWord().isEmpty());
        EXPECT_FALSE(QFile::exists(tiny.PersonalWordsPath()));
    }
    // The file is looked at after the inner block because the dialog's end is what writes it; the
    // check inside the block shows that AddWord alone does not.
    QFile file(tiny.PersonalWordsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Lumbago\n"));
}

TEST_F(SpellCheckDialogTest, ASelectionInEitherDirectionChecksTheItemsItTouches)
{
    Load(QStringLiteral("bettr one\r\nthe pateint\r\nfeels wrng"));
    // Both rounds select the same stretch of the middle paragraph with its ends swapped. The
    // errors in the outer paragraphs, "bettr" and "wrng", must not turn up. The second round meets
    // "pateint" again although the first ignored it, so Ignore must not outlast its dialog.
    for (bool backwards : {false, true}) {
        if (backwards)
            editor.SetSelectionParaBounds(1, 8, 1, 3);
        else
            editor.SetSelectionParaBounds(1, 3, 1, 8);
        TfrmModalSpellChecker dialog(editor, checker);
        EXPECT_EQ(dialog.ItemCount(), 1) << backwards;
        dialog.LoadNextItemForSpellCheck();
        EXPECT_EQ(dialog.ShownWord(), QStringLiteral("pateint")) << backwards;
        dialog.Ignore();
        EXPECT_TRUE(dialog.ShownWord().isEmpty());
    }
}

// The buttons, found by their names, each do their own step of the walk.
TEST_F(SpellCheckDialogTest, TheNamedButtonsIgnoreIgnoreAllAndAdd)
{
    struct Case {
        const char* button;
        const char* nextWord;
        bool added;
    };
    // The text is "pateint pateint bettr". Ignore passes over one occurrence and stops at the
    // second "pateint"; Ignore All and Add pass over both and stop at "bettr", and only Add
    // records the word. The adding case must stay last: its word goes into the shared personal
    // file when the dialog closes, and a checker made later would then accept "pateint".
    for (const Case& step :
         {Case{"btnIgnore", "pateint", false}, Case{"btnIgnoreAll", "bettr", false}, Case{"ZVButton3", "bettr", true}}) {
        editor.DeleteAllParagraphs();
        Load(QStringLiteral("pateint pateint bettr"));
        // A checker of its own for each round keeps the words ignored or added through one button
        // from changing what the next button meets.
        TSpellChecker own{tiny.Settings(QStringLiteral("en_XX"))};
        TfrmModalSpellChecker dialog(editor, own);
        dialog.LoadNextItemForSpellCheck();
        ASSERT_EQ(dialog.ShownWord(), QStringLiteral("pateint")) << step.button;
        auto* button = dialog.findChild<QPushButton*>(QLatin1String(step.button));
        ASSERT_NE(button, nullptr) << step.button;
        button->click();
        EXPECT_EQ(dialog.ShownWord(), QLatin1String(step.nextWord)) << step.button;
        EXPECT_EQ(own.AddedWords().contains(QStringLiteral("pateint")), step.added) << step.button;
    }
}

TEST_F(SpellCheckDialogTest, TheNamedChangeCancelAndOkButtonsEndTheirSteps)
{
    Load(QStringLiteral("bettr one"));
    TfrmModalSpellChecker dialog(editor, checker);
    dialog.show();
    dialog.LoadNextItemForSpellCheck();
    auto* suggestions = dialog.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    auto* change = dialog.findChild<QPushButton*>(QStringLiteral("btnChange"));
    ASSERT_NE(suggestions, nullptr);
    ASSERT_NE(change, nullptr);
    // The named widget and the accessor must lead to the same object, not merely to two similar
    // edits.
    EXPECT_EQ(dialog.findChild<QTextEdit*>(QStringLiteral("RichViewEdit1")), &dialog.ItemEdit());
    QListWidgetItem* better = PickSuggestion(dialog, QStringLiteral("better"));
    ASSERT_NE(better, nullptr);
    emit suggestions->itemClicked(better);
    ASSERT_TRUE(change->isEnabled());
    change->click();
    EXPECT_EQ(NoteText(), QStringLiteral("better one"));

    // Calling this directly switches to the done page without waiting for the walk to end; Panel1
    // gives way to it, and Button1 then accepts the dialog.
    dialog.ShowDoneTimer();
    ASSERT_NE(dialog.findChild<QWidget*>(QStringLiteral("Panel2")), nullptr);
    EXPECT_TRUE(dialog.findChild<QWidget*>(QStringLiteral("Panel1"))->isHidden());
    dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    TfrmModalSpellChecker again(editor, checker);
    again.show();
    again.findChild<QPushButton*>(QStringLiteral("btncancel"))->click();
    EXPECT_EQ(again.result(), QDialog::Rejected);
}

TEST_F(SpellCheckDialogTest, WithoutADictionaryTheCheckIsNotOffered)
{
    TSpellSettings settings;
    settings.dictionaryDirs = {QStringLiteral("/nonexistent/hunspell")};
    TSpellChecker none(settings);
    ScriptedDialogs dialogs;
    // The answer has to be queued before the dialog is built, since the message already appears
    // during construction: the one call is counted right after it.
    dialogs.AnswerMessage(mrOk);
    TfrmModalSpellChecker dialog(editor, none);
    EXPECT_FALSE(dialog.Connected());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("No dictionary is installed for the spelling check"));
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
}

} // namespace
} // namespace qor::test
