/*
 * Drives the note editor frame through its actions, buttons and key presses, and checks the result
 * in the editor's document, in the dialogs it opens and in the stored notes. A test usually writes
 * its settings and rows first, opens the frame with Open(), fills it with Write() or by typing,
 * and then saves, signs or triggers an action. Settings have to be written before Open(), as the
 * frame is set up there. What was stored is read back through the server session and not from the
 * frame. The suite is run for the backends the test library lists.
 */
#include "BookMemoCasebookFixture.h"
#include "BookMemoEditPanel.h"
#include "BookMemoSettings.h"
#include "CaseBookMemoFacade.h"
#include "FacadeProxy.h"
#include "IDataRow.h"
#include "JournalAccessLogFacade.h"
#include "JournalFacade.h"
#include "KeywordEditor.h"
#include "KeywordTextEdit.h"
#include "ModalDialogs.h"
#include "NoteSearchDialog.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "ServerTestData.h"
#include "SpellCheckDialog.h"
#include "SqlQuery.h"
#include "ZVShadowPanel.h"
#include "frmBookMemoEditRV.h"
#include "frmBookMemo_SelectTemplate.h"
#include "frmNotatInfo.h"
#include "TermPopupControl.h"
#include "ZVSlidePanel.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QPushButton>
#include <QToolButton>

namespace qor {
namespace {

using test::FakeTerms;

// The note editor frame as the container opens it for a new note or the newest version of one.
class BookMemoEditFrameTest : public test::BookMemoCasebookTest {
protected:
    // Returns a fresh wrapper around the settings the frame data holds. Values set through such a
    // temporary stay after it is gone, and a frame opened later finds them.
    TZVBookMemoSettings Settings() { return TZVBookMemoSettings(m_frameData.Settings()); }

    // Makes and initializes a frame that the caller owns. Only vsNew leads to the command for a
    // new note; another state opens the row given, so Open(TViewState::vsEdit, row) needs a row
    // stored before. The default of -1 stands for no row.
    std::unique_ptr<TfrmBookMemoEditRV> Open(TViewState viewState, int dataRowId = -1)
    {
        std::unique_ptr<TfrmBookMemoEditRV> frame(OpenFrame<TfrmBookMemoEditRV>(
            viewState == TViewState::vsNew ? TModuleCommand::mcNew : TModuleCommand::mcEdit, viewState, dataRowId));
        frame->resize(900, 600);
        frame->InitializeFrame();
        return frame;
    }

    // A template of the journal type: Weight with the value 72, then Status.
    void AddVisitTemplate()
    {
        Exec("INSERT INTO terms (term_id, term_name, input_type) VALUES (12, 'Weight', 'N'), (14, 'Status', '')");
        Exec("INSERT INTO casebook_templates (journal_type_id, template_name) VALUES (:a, 'Visit')", {{"a", m_journalType}});
        // The id is read back without naming the template, so this helper counts on its own
        // template being the only one in the table.
        const int visit = SqlQuery(Db(), QStringLiteral("SELECT template_id FROM casebook_templates")).ExecScalar().toInt();
        Exec("INSERT INTO casebook_template_terms (template_id, tterm_id, term_id, term_value, term_text) "
             "VALUES (:t, 1, 12, '72', ''), (:t, 2, 14, '', '')",
             {{"t", visit}});
    }

    // Runs one statement on the test database. Bind names are given without the colon: "a" fills
    // :a.
    void Exec(const char* sql, std::initializer_list<std::pair<const char*, QVariant>> binds = {})
    {
        SqlQuery query(Db(), QString::fromLatin1(sql));
        for (const auto& [name, value] : binds)
            query.Bind(QLatin1String(name), value);
        query.Exec();
    }

    // Puts paragraphs straight into the document, past the keyboard, and then marks the note as
    // modified by hand, so that the frame treats it as a note with changes to save.
    static void Write(TfrmBookMemoEditRV& frame, const QList<NoteParagraph>& paragraphs)
    {
        frame.Panel().Document().LoadTaggedParagraphs(paragraphs, true);
        frame.MarkModified();
    }

    // Loads the list from the server on each call, so a test sees what is stored at that moment. A
    // list fetched before a save does not show the saved note.
    std::unique_ptr<TCaseBookMemo> Notes() { return TCaseBookMemo::LoadNotes(m_session, kPatient, m_journalType); }
};

TEST_P(BookMemoEditFrameTest, ANewNoteFromTheLastTemplateIsSignedAndShowsInTheRecordAndTheAccessLog)
{
    AddVisitTemplate();
    Settings().SetTemplateDialogBehaviour(TemplateBehaviour::kLastTemplateDirectly);
    TemplateDialogDefault(m_frameData.Settings(), m_journalType).Write("Visit");
    Settings().SetTitleType(DefaultTitleType::TemplateName);
    const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsNew);
    EXPECT_EQ(frame->Panel().TitleEdit().text(), "Visit");
    EXPECT_TRUE(frame->IsModified()) << "a template was inserted";
    TKeywordDocument& model = frame->Panel().Editor().Model();
    ASSERT_GE(model.ParagraphCount(), 2);
    EXPECT_EQ(model.GetKeywordText(0), "Weight");
    EXPECT_EQ(model.GetValueText(0), "72");
    EXPECT_FALSE(!frame->NoteInfo().isHidden()) << "a new note has no information strip";

    // Clicks the button itself, so the link from the button to signing is tested too. The note has
    // not been saved yet, so this one click must both store and sign it.
    frame->findChild<QToolButton*>("btnSign")->click();
    const std::unique_ptr<TCaseBookMemo> notes = Notes();
    ASSERT_EQ(notes->Rows().RecordCount(), 1);
    TCaseBookNote saved;
    saved.Load(m_session, notes->DataRowID());
    EXPECT_EQ(saved.Title(), "Visit");
    EXPECT_EQ(saved.Rows().FieldByName("SignedBy").AsInteger(), m_annaDataId);
    EXPECT_EQ(saved.Rows().FieldByName("OwnedBy").AsInteger(), m_annaDataId);
    EXPECT_EQ(saved.Rows().FieldByName("DataDate").AsDateTime().date(), QDate(2026, 12, 27));
    EXPECT_FALSE(frame->IsModified());

    const std::unique_ptr<DataSet> journal = FacadeProxy::Call(m_session, JournalFacade::GetJournal, kPatient, m_journalType);
    ASSERT_EQ(journal->RecordCount(), 1);
    EXPECT_EQ(journal->FieldByName("ModuleID").AsInteger(), ModuleIDToInt(TModuleID::miBookMemo));
    // Asked for after the journal was read, as that reading makes the entry. A count of one also
    // means that opening, signing and loading the note left no entries of their own.
    const std::unique_ptr<DataSet> log = FacadeProxy::Call(m_session, JournalAccessLogFacade::GetAccessLog, m_journalType,
                                                           kPatient);
    EXPECT_EQ(log->RecordCount(), 1) << "reading the record was logged";
}

// Undo right after opening takes the automatically inserted template back out.
// The template chosen in the dialog goes in with the wait cursor.
TEST_P(BookMemoEditFrameTest, ATemplateChosenInTheDialogIsInsertedWithTheWaitCursor)
{
    AddVisitTemplate();
    // No template setting is written here, so the note opens without one and the keywords seen
    // later come from the dialog.
    const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsNew);
    ASSERT_EQ(m_frameData.BusyCount(), 0);
    QList<int> busyWhileInserting;
    // Notes the busy count at each change of the editor. The smallest count must be above 0:
    // counts of 1, 1, 0 would fail, because one change then came after the wait cursor was gone.
    QObject::connect(&frame->Panel().Editor(), &TKeywordEditor::Changed, frame.get(),
                     [&] { busyWhileInserting.append(m_frameData.BusyCount()); });
    test::OnNextModal<TfrmBookMemo_SelectTemplate>(
        [](TfrmBookMemo_SelectTemplate& dialog) { dialog.findChild<QPushButton*>("btn_OK")->click(); });
    frame->FindAction("actAddTemplate")->trigger();

    EXPECT_EQ(frame->Panel().Editor().Model().GetKeywordText(0), "Weight");
    // Checked before the minimum is taken, since min_element on an empty list returns the end,
    // which must not be read.
    ASSERT_FALSE(busyWhileInserting.isEmpty());
    EXPECT_GT(*std::min_element(busyWhileInserting.begin(), busyWhileInserting.end()), 0);
    EXPECT_EQ(m_frameData.BusyCount(), 0);
}

TEST_P(BookMemoEditFrameTest, TheTemplateANewNoteStartsFromCanBeUndone)
{
    AddVisitTemplate();
    Settings().SetTemplateDialogBehaviour(TemplateBehaviour::kLastTemplateDirectly);
    TemplateDialogDefault(m_frameData.Settings(), m_journalType).Write("Visit");
    const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsNew);
    TKeywordDocument& model = frame->Panel().Editor().Model();
    ASSERT_EQ(model.GetKeywordText(0), "Weight");
    ASSERT_TRUE(model.CanUndo());
    // One undo must take out the whole template, both keywords and the value 72, and leave nothing
    // more to undo. Inserting it therefore has to be a single step in the undo history.
    frame->findChild<QAction*>("actUndo")->trigger();
    // A note counts as empty with no paragraph at all or with a first one of length 0. The
    // paragraph count is tested first, so paragraph 0 is not asked for when there is none.
    EXPECT_FALSE(model.ParagraphCount() > 0 && model.ParaLength(0) > 0) << "the note is empty again";
    EXPECT_FALSE(model.CanUndo()) << "nothing before the template";
}

TEST_P(BookMemoEditFrameTest, ANewNoteWithoutTemplateSettingsStartsEmptyAndUnchangedAndCannotBeSavedEmpty)
{
    test::ScriptedDialogs dialogs;
    // The answer is laid ready before the frame opens, since SaveNote() shows its message and
    // waits for it. The single recorded call shows that opening the note asked nothing.
    dialogs.AnswerMessage(mrOk);
    const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsNew);
    EXPECT_EQ(frame->Panel().TitleEdit().text(), "CaseBook Note");
    EXPECT_FALSE(frame->IsModified());
    EXPECT_FALSE(frame->SaveNote(false));
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, "Nothing to save");
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtWarning);
    EXPECT_EQ(Notes()->Rows().RecordCount(), 0);
}

TEST_P(BookMemoEditFrameTest, ANewNoteIsNotSavedWhileTheUserDoesNotConfirmTheWorkingDate)
{
    m_party.SetUseTime(true);
    m_party.SetWorkingDateConfirmed(false);
    // The container stands in for the user, who refuses to confirm the date. SaveNote() then
    // returns false, stores nothing and leaves the note modified, so the same frame can try again
    // below.
    m_container.confirmsWorkingDate = false;
    const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsNew);
    Write(*frame, {{.keywordText = "Status", .keywordId = FakeTerms::kStatus, .level = 1, .text = "Well."}});
    EXPECT_FALSE(frame->SaveNote(false));
    EXPECT_EQ(Notes()->Rows().RecordCount(), 0);
    EXPECT_TRUE(frame->IsModified()) << "the note stays to be saved";

    m_container.confirmsWorkingDate = true;
    const QDateTime confirmed(QDate(2026, 12, 20), QTime(14, 30));
    test::CoreRows rows(Db());
    // AddUser gives the user's id and AddUserData the id of that user's data. The second is kept,
    // because it is the one that CareLiable() and the OwnedBy field hold.
    const int bertil = rows.AddUserData(rows.AddUser({"bertil", "pw"}), "Bertil Ek");
    // Changes the party during the confirmation, as a user does who picks another date and care
    // provider. The saved row must show both, so the note may take them from the party only after
    // the confirmation.
    m_container.onConfirm = [confirmed, bertil](TZVParty& party) {
        party.SetDataDate(confirmed);
        party.CareLiable().SetDataID(bertil);
    };
    EXPECT_TRUE(frame->SaveNote(false));
    const std::unique_ptr<TCaseBookMemo> notes = Notes();
    ASSERT_EQ(notes->Rows().RecordCount(), 1);
    TCaseBookNote saved;
    saved.Load(m_session, notes->DataRowID());
    EXPECT_EQ(saved.Rows().FieldByName("DataDate").AsDateTime(), confirmed) << "the date the user confirmed";
    EXPECT_EQ(saved.Rows().FieldByName("OwnedBy").AsInteger(), bertil) << "and the care provider";
}

TEST_P(BookMemoEditFrameTest, AnUnchangedNoteIsSignedInItsShownVersionAChangedOneSavedFirst)
{
    const int row = AddNote("Visit", "Well.", true);
    {
        const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsEdit, row);
        EXPECT_TRUE(!frame->NoteInfo().isHidden());
        EXPECT_EQ(frame->Version(), 1);
        EXPECT_FALSE(frame->IsModified());
        frame->SignClicked();
    }
    TCaseBookNote signedNote;
    signedNote.Load(m_session, row);
    EXPECT_EQ(signedNote.Version(), 1) << "signing alone makes no new version";
    EXPECT_EQ(signedNote.Rows().FieldByName("SignedBy").AsInteger(), m_annaDataId);

    const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsEdit, row);
    frame->Panel().TitleEdit().setText("Visit, revised");
    // Set by hand, as setText does not send textEdited the way typing does. The modified flag
    // decides what signing does: without it version 1 would be signed as it is, with it the note
    // is first saved as version 2.
    frame->MarkModified();
    frame->SignClicked();
    TCaseBookNote revised;
    revised.Load(m_session, row);
    EXPECT_EQ(revised.Version(), 2);
    EXPECT_EQ(revised.Title(), "Visit, revised");
    EXPECT_EQ(revised.Rows().FieldByName("SignedBy").AsInteger(), m_annaDataId);
}

TEST_P(BookMemoEditFrameTest, ASpaceAfterAnAutocorrectionKeyReplacesItOnlyWithAutocorrectionOn)
{
    // Each round opens a new frame after the setting is written. The keys "bp" stay as typed until
    // the space comes, which is what sets off the replacement; trimmed() then takes that space out
    // of the comparison.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        Settings().SetDoAutoCorr(on);
        const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsNew);
        TKeywordEditor& editor = frame->Panel().Editor();
        editor.TextEdit().setFocus();
        QTest::keyClicks(&editor.TextEdit(), "bp");
        QTest::keyClick(&editor.TextEdit(), Qt::Key_Space);
        EXPECT_EQ(editor.Model().GetParaPlainText(0).trimmed(), on ? "blood pressure" : "bp");
    }
}

TEST_P(BookMemoEditFrameTest, ReplaceAllChangesEveryMatchAndSaysWhenItIsDone)
{
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsNew);
    Write(*frame, {{.text = "cough and cough again"}});
    frame->FindAction("actTextReplace")->trigger();
    TNoteSearchDialog* dialog = frame->SearchDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "ReplaceDialog");
    dialog->findChild<QLineEdit*>("edtFind")->setText("cough");
    dialog->findChild<QLineEdit*>("edtReplace")->setText("fever");
    // Sends the dialog's signal directly in place of a button click; the frame takes the texts
    // from the two fields filled above. Both matches change in one go, and the message comes once
    // at the end, not once for each match.
    emit dialog->ReplaceAll();
    EXPECT_EQ(frame->Panel().Editor().Model().GetParaPlainText(0).trimmed(), "fever and fever again");
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, "Finished searching");
}

TEST_P(BookMemoEditFrameTest, TheInformationPanelExplainsTheCaretsKeywordElseTheKeys)
{
    const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsNew);
    EXPECT_TRUE(frame->KeywordInfo().toPlainText().contains("CTRL-SPACE to show input control."));
    Write(*frame, {{.keywordText = "Weight", .keywordId = FakeTerms::kWeight, .level = 1, .text = "Stable."}});
    frame->Panel().Editor().GotoTextStart(0);
    // Called directly, so the check does not depend on when the frame refreshes the panel after
    // the caret has moved.
    frame->ShowKeywordInfo(false);
    const QString info = frame->KeywordInfo().toPlainText();
    EXPECT_TRUE(info.startsWith("Weight")) << info.toStdString();
    EXPECT_TRUE(info.contains("Numeric")) << info.toStdString();
    QTextDocument& document = *frame->KeywordInfo().document();
    // The picture needs two things: the text must refer to it by this address, and the document
    // must hold an image under the same address. With only the first, the panel would show a
    // broken picture.
    EXPECT_TRUE(document.toHtml().contains("input-kind:4")) << "the numeric input's picture";
    EXPECT_FALSE(document.resource(QTextDocument::ImageResource, QUrl("input-kind:4")).isNull());
}

// The input-control button carries the hint and shows the input the caret's place offers: the
// keyword chooser's picture on the keyword, the term's input kind on its value.
TEST_P(BookMemoEditFrameTest, TheInputButtonShowsThePictureOfTheCaretsInputAndTheCtrlSpaceHint)
{
    Settings().SetShowInputControlButtonKeywords(true);
    Settings().SetShowInputControlButtonValues(true);
    const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsNew);
    frame->show();
    Write(*frame, {{.keywordText = "Weight",
                    .keywordId = FakeTerms::kWeight,
                    .level = 1,
                    .valueText = "72",
                    .valueType = NoteValueType::Custom}});
    TKeywordEditor& editor = frame->Panel().Editor();
    auto* button = editor.TextEdit().viewport()->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    // Moves the caret and returns the button's picture as pixels, since icons themselves cannot be
    // compared. Offset 2 lies within the six letters of "Weight", and offset 9 lies past them, on
    // the value.
    const auto pictureAt = [&](int offset) {
        editor.SetCaretParaPos(0, offset);
        EXPECT_FALSE(button->isHidden()) << offset;
        EXPECT_EQ(button->toolTip(), "Use CTRL-SPACE to show input control.");
        EXPECT_FALSE(button->icon().isNull()) << offset;
        return button->icon().pixmap(16, 16).toImage();
    };
    const QImage onKeyword = pictureAt(2);
    const QImage onValue = pictureAt(9);
    EXPECT_NE(onKeyword, onValue) << "the keyword chooser's picture, then the numeric input's";
    EXPECT_TRUE(editor.TextEdit().toolTip().isEmpty()) << "the hint is the button's, not the text's";
}

TEST_P(BookMemoEditFrameTest, ANewNoteCommandReachesTheOpenEditorAndOnlyItsOwnEditDoes)
{
    const int row = AddNote("Visit", "Well.");
    const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsEdit, row);
    struct Case {
        QString params;
        bool same;
    };
    // The parameters read as view state, then row id, each closed by a colon. The open editor
    // answers to a new note although it shows a stored one, and to its own parameters, but not to
    // the next row id.
    const Case cases[] = {
        {QStringLiteral("vsNew:-1:"), true},
        {frame->Params(), true},
        {QStringLiteral("vsEdit:%1:").arg(row + 1), false},
        {QStringLiteral("vsNone:%1:").arg(row), false}, // only while the frame has the focus
    };
    for (const Case& c : cases)
        EXPECT_EQ(frame->IsSameCommand(c.params), c.same) << c.params.toStdString();
}

TEST_P(BookMemoEditFrameTest, TheSpellingCheckWalksTheNoteWithTheEditorReadOnly)
{
    const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsNew);
    Write(*frame, {{.text = "Teh patient"}});
    bool readOnlyMeanwhile = false;
    // The handler runs while the check is under way, so it is the one place where the read-only
    // state in between can be seen. After the dialog is rejected the editor must accept input
    // again.
    test::OnNextModal<TfrmModalSpellChecker>([&](TfrmModalSpellChecker& dialog) {
        readOnlyMeanwhile = frame->Panel().Editor().ReadOnly();
        dialog.reject();
    });
    frame->FindAction("actTextSpellCheck")->trigger();
    EXPECT_TRUE(readOnlyMeanwhile);
    EXPECT_FALSE(frame->Panel().Editor().ReadOnly());
}

TEST_P(BookMemoEditFrameTest, CtrlSpaceInThePopupDocksTheInformationPanelUntilThePopupHides)
{
    const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsNew);
    frame->show();
    Write(*frame, {{.keywordText = "Status", .keywordId = FakeTerms::kStatus, .level = 1}});
    TKeywordEditor& editor = frame->Panel().Editor();
    editor.GotoKeywordEnd(0);
    editor.TextEdit().setFocus();
    const TPanelState before = frame->SlidePanel()->PanelState();
    // The panel must not be docked beforehand, or the docking further down would prove nothing.
    ASSERT_NE(before, TPanelState::spFixed);
    QTest::keyClick(&editor.TextEdit(), Qt::Key_Space, Qt::ControlModifier);
    TTermPopupControl& popup = frame->Panel().TermPopup();
    ASSERT_TRUE(popup.IsShown()) << "the keyword chooser";
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    // The second Ctrl+Space goes to the widget that has the focus now, inside the pop-up, and not
    // to the editor. There it docks the panel, and hiding the pop-up puts the panel back into the
    // state noted before.
    QTest::keyClick(focused, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(frame->SlidePanel()->PanelState(), TPanelState::spFixed);
    popup.Hide();
    EXPECT_EQ(frame->SlidePanel()->PanelState(), before);
}

// The pop-up is the frame's own: the actions stay on through it; they go off only while the
// focus is elsewhere.
TEST_P(BookMemoEditFrameTest, TheActionsStayOnThroughThePopupAndGoOffWhileTheFocusIsElsewhere)
{
    const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsNew);
    frame->show();
    QApplication::setActiveWindow(frame.get());
    Write(*frame, {{.keywordText = "Status", .keywordId = FakeTerms::kStatus, .level = 1}});
    TKeywordEditor& editor = frame->Panel().Editor();
    editor.GotoKeywordEnd(0);
    editor.TextEdit().setFocus();
    const QStringList names = {"actTextSearch",      "actTextReplace",         "actAddTemplate",
                               "actGotoNextTextPos", "actDeleteEmptyKeywords", "actForceAutoCorrection"};
    // Collects the enabled actions in the order of the list, so the result equals the list only
    // when all of them are on. An action that is not found counts as off and makes the comparison
    // fail.
    const auto enabled = [&frame, &names] {
        QStringList on;
        for (const QString& name : names) {
            if (QAction* action = frame->FindAction(name); action && action->isEnabled())
                on << name;
        }
        return on;
    };
    ASSERT_EQ(enabled(), names);

    QTest::keyClick(&editor.TextEdit(), Qt::Key_Space, Qt::ControlModifier);
    TTermPopupControl& popup = frame->Panel().TermPopup();
    ASSERT_TRUE(popup.IsShown());
    // The focus now sits outside the frame's widget tree. A rule that only asked whether the focus
    // is below the frame would switch the actions off here, so the pop-up has to be counted as the
    // frame's own.
    ASSERT_FALSE(frame->isAncestorOf(QApplication::focusWidget())) << "the pop-up is a window of its own";
    EXPECT_EQ(enabled(), names) << "while the pop-up shows";
    popup.Hide();
    EXPECT_EQ(enabled(), names) << "after the pop-up";

    QLineEdit elsewhere;
    elsewhere.show();
    // The window has to be made active as well as focused, because focusWidget() reports the focus
    // of the active window. The same two steps lead back to the editor below.
    QApplication::setActiveWindow(&elsewhere);
    elsewhere.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &elsewhere);
    EXPECT_TRUE(enabled().isEmpty());
    QApplication::setActiveWindow(frame.get());
    editor.TextEdit().setFocus();
    EXPECT_EQ(enabled(), names);
}

// The editor as the user meets it, saved for a look: title, strip, editing tool bar, keywords.
TEST_P(BookMemoEditFrameTest, AClickOnTheWorkAreaThePanelOrTheStripFocusesTheFrameWhoseActionsStayOn)
{
    const int row = AddNote("Visit", "Well.", true);
    const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsEdit, row);
    frame->show();
    QApplication::setActiveWindow(frame.get());
    QAction* nextTextPos = frame->FindAction("actGotoNextTextPos");
    ASSERT_NE(nextTextPos, nullptr);
    QWidget* areas[] = {frame->WorkSpace()->viewport(), frame->BackPanel(), &frame->NoteInfo()};
    for (QWidget* area : areas) {
        SCOPED_TRACE(area->objectName().toStdString());
        // The focus is put into the title in each round, so that its move to the frame is caused
        // by this press and is not left over from the area before.
        frame->Panel().TitleEdit().setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &frame->Panel().TitleEdit());
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), area->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // Sent straight to the area, so the press reaches it whatever lies above that point on the
        // screen.
        QCoreApplication::sendEvent(area, &press);
        EXPECT_EQ(QApplication::focusWidget(), frame.get());
        EXPECT_TRUE(nextTextPos->isEnabled()) << "the focus stayed in the frame";
    }
}

TEST_P(BookMemoEditFrameTest, Screenshot)
{
    const int row = AddNote("Check-up", "Blood pressure normal.");
    const std::unique_ptr<TfrmBookMemoEditRV> frame = Open(TViewState::vsEdit, row);
    Write(
        *frame,
        {{.keywordText = "Status", .keywordId = FakeTerms::kStatus, .level = 1, .text = "Feels well."},
         {.keywordText = "Weight", .keywordId = FakeTerms::kWeight, .level = 1, .valueText = "72", .text = "Stable since May."}});
    // Docked so that the information panel is in the picture. The paragraphs written above are
    // only shown and never saved, so the stored note keeps its first text.
    frame->SlidePanel()->SetPanelState(TPanelState::spFixed);
    frame->show();
    frame->Panel().Editor().GotoTextStart(1);
    frame->ShowKeywordInfo(false);
    // Lets pending layout and paint events run before the frame is grabbed. The picture is written
    // to the current directory and replaces one of the same name.
    QApplication::processEvents();
    const QImage shot = frame->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir::current().filePath("casebook-note-editor.png")));
    EXPECT_GT(shot.width(), 400);
}

// Runs each test of the suite once for each backend and adds the backend's name to the test's
// name, so a failure shows which one it belongs to.
INSTANTIATE_TEST_SUITE_P(Backends, BookMemoEditFrameTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
