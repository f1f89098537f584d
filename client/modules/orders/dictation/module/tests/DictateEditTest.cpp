/*
 * Drives the dictation editor through its real buttons, memos and lists, then reads the stored row
 * back through the facade to see what the server kept. Each test opens frames with Open, which
 * hands them the fixture's party, module and a command text. The shared state steers them: m_party
 * holds the rights, m_session the user's settings, m_dialogs the prepared answers to message
 * boxes, and m_executed the commands a frame sends out. State that a frame reads while it opens is
 * therefore set before Open, and answers are queued before the click that asks. The whole suite
 * runs once for each backend.
 */
#include "ChildControls.h"
#include "DictateFixture.h"
#include "Dictate_Edit.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "RegItem.h"
#include "ShownCaptions.h"
#include "SqlQuery.h"
#include "ZVDropDownMonthCalendar.h"
#include "frmNotatInfo.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using namespace DictateFacade::Fields;

// The four zero bytes are added as a counted array, because a QByteArray made from a plain literal
// ends at the first zero. The result is 4 + 4 + 22 = 30 bytes, which look like a WAV header only
// at the start; the test compares bytes and plays nothing.
const QByteArray kRecorded = QByteArray("RIFF") + QByteArray(4, '\0') + QByteArray("WAVEfmt dictated words");

// Anna's casebook with two dictation templates, the second with two terms.
class DictateEditTest : public test::DictateCasebookTest {
protected:
    // The base comes first, since the database, m_journalType and Anna's login are made there.
    void SetUp() override
    {
        DictateCasebookTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be asked for again here
        // before the database is used.
        if (IsSkipped())
            return;
        // Both rights are given at the start, so the buttons depend on the changes alone until a
        // test takes a right away.
        m_party.SetAllowEdit(true);
        m_party.SetAllowNew(true);
        m_party.CareLiable() = m_session.LoginUser();
        // Each statement ends in RETURNING, so ExecScalar gives the id of the new row.
        const auto insert = [this](const QString& statement) { return SqlQuery(Db(), statement).ExecScalar().toInt(); };
        // Sort order 1 puts this template at index 0 of the combo box. Its id is not needed later.
        insert(QStringLiteral("INSERT INTO dictate_templates (journal_type_id, name, sort_order) VALUES (%1, 'Visit note', 1) "
                              "RETURNING template_id")
                   .arg(m_journalType));
        // Sort order 2 makes this index 1, the one the tests choose when they want a template
        // other than the first.
        m_referral = insert(QStringLiteral("INSERT INTO dictate_templates (journal_type_id, name, sort_order) "
                                           "VALUES (%1, 'Referral', 2) RETURNING template_id")
                                .arg(m_journalType));
        const int question = insert(QStringLiteral("INSERT INTO terms (term_name) VALUES ('Question') RETURNING term_id"));
        // A term without a parent is the top level of the template.
        const int top = insert(QStringLiteral("INSERT INTO dictate_template_terms (template_id, term_id) VALUES (%1, %2) "
                                              "RETURNING tterm_id")
                                   .arg(m_referral)
                                   .arg(question));
        // The same term hangs below the first one, so the two list entries differ only in their
        // indentation.
        insert(QStringLiteral("INSERT INTO dictate_template_terms (template_id, parent_tterm_id, term_id, sort_order) "
                              "VALUES (%1, %2, %3, 1) RETURNING tterm_id")
                   .arg(m_referral)
                   .arg(top)
                   .arg(question));
        // An empty settings tree replaces what the session had, so no template is remembered when
        // a test begins.
        m_session.SetSettings(std::make_unique<TRegItem>());
    }

    // Builds a frame the way a command opens it: party, module, id and parameters are in place
    // before InitializeFrame runs. A dataRowId of -1 means no stored row. The caller owns the
    // frame, which points to the fixture's party and module and so must not outlive the test.
    std::unique_ptr<TfrmDictateEdit> Open(TViewState viewState, int dataRowId = -1)
    {
        auto frame = std::make_unique<TfrmDictateEdit>();
        frame->SetParty(&m_party);
        frame->SetDataModule(&m_module);
        frame->SetModuleId(TModuleID::miDictate);
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(dataRowId);
        frame->SetParams(params.ToString());
        frame->InitializeFrame();
        return frame;
    }

    // The same parameters as in Open, but as text for TakeSameCommand and IsSameCommand on a frame
    // that is already open.
    static QString Params(TViewState viewState, int dataRowId)
    {
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(dataRowId);
        return params.ToString();
    }

    // Fetches the row anew from the facade, so an expectation sees what was stored and not what
    // the frame still holds.
    std::unique_ptr<DataSet> Row(int dataRowId) { return m_module.Facade().GetDataRow(dataRowId); }

    // The template_id of 'Referral', set anew in SetUp for each test.
    int m_referral = 0;
};

// Both buttons go through the same input and differ only in the stored status: "F" for btnSave and
// "D" for btnSaveAsDraft.
TEST_P(DictateEditTest, ANewDictationIsStoredCompletedOrAsDraftWithItsTemplateAndTexts)
{
    for (const char* button : {"btnSave", "btnSaveAsDraft"}) {
        auto frame = Open(TViewState::vsNew);
        auto* combo = Control<QComboBox>(*frame, "ComboBox1");
        ASSERT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->currentIndex(), -1) << "no template is chosen at first";
        EXPECT_FALSE(Control<QToolButton>(*frame, "btnSave")->isEnabled());
        combo->setCurrentIndex(1);
        // Choosing 'Referral' lists its two terms, the child indented by two spaces below its
        // parent.
        EXPECT_EQ(Control<QListWidget>(*frame, "ListBox1")->count(), 2);
        EXPECT_EQ(Control<QListWidget>(*frame, "ListBox1")->item(1)->text(), QStringLiteral("  Question"));
        // The third radio button in child order is the one stored as "H", so the order of the
        // buttons in the group matters to this test.
        Control<QGroupBox>(*frame, "radgrpPriority")->findChildren<QRadioButton*>()[2]->click();
        // The blanks at both ends are there to show that the comment is stored trimmed.
        Control<QPlainTextEdit>(*frame, "Memo1")->setPlainText(QStringLiteral("  Referral to cardiology "));
        Control<QPlainTextEdit>(*frame, "Memo2")->setPlainText(QStringLiteral("Send today"));
        // click() does nothing on a disabled button, so this tells a disabled button apart from a
        // save that failed.
        ASSERT_TRUE(Control<QToolButton>(*frame, button)->isEnabled());
        Control<QToolButton>(*frame, button)->click();
        const int id = frame->DataRowID();
        ASSERT_GT(id, 0) << button;
        auto row = Row(id);
        // string_view compares the characters; comparing the two const char pointers would compare
        // addresses.
        EXPECT_EQ(row->FieldByName(kStatus).AsString(), QString::fromLatin1(std::string_view(button) == "btnSave" ? "F" : "D"));
        EXPECT_EQ(row->FieldByName(kName).AsString(), QStringLiteral("Referral"));
        EXPECT_EQ(row->FieldByName(kTemplateID).AsInteger(), m_referral);
        EXPECT_EQ(row->FieldByName(kPriority).AsString(), QStringLiteral("H"));
        EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("Referral to cardiology"));
        EXPECT_EQ(row->FieldByName(kInstruction).AsString(), QStringLiteral("Send today"));
        EXPECT_EQ(row->FieldByName(kDuration).AsInteger(), 0) << "the plug-in never held the tape";
        EXPECT_TRUE(row->FieldByName(kRecordingID).IsNull());
    }
}

// Follows a recording both ways: from the tape to the server with Save, then from the server into
// a second frame's tape file.
TEST_P(DictateEditTest, AChangedRecordingIsUploadedWithTheRowAndLoadsAgainForEditing)
{
    auto frame = Open(TViewState::vsNew);
    QBuffer recording;
    // setData has no effect on an open buffer, so it comes before open.
    recording.setData(kRecorded);
    recording.open(QIODevice::ReadOnly);
    frame->Tape()->LoadFromStream(recording);
    // The fixture's client offers no plug-in that could record, so the test itself sets the state
    // and marks the frame as a recording would.
    frame->Tape()->SetState(TapeState::Changed);
    frame->MarkModified();
    ASSERT_TRUE(frame->Save());
    const int id = frame->DataRowID();
    // A successful save takes the tape from Changed back to Loaded.
    EXPECT_EQ(frame->Tape()->State(), TapeState::Loaded);
    EXPECT_FALSE(Row(id)->FieldByName(kRecordingID).IsNull());
    // The first frame is gone before the second opens, so the second has to get the sound from the
    // stored row.
    frame.reset();

    auto edit = Open(TViewState::vsEdit, id);
    EXPECT_EQ(edit->Tape()->State(), TapeState::Loaded);
    EXPECT_TRUE(edit->Tape()->Key().startsWith(QStringLiteral("Edit_")));
    QFile file(edit->Tape()->GetFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // All 30 bytes must come back, the zero bytes included.
    EXPECT_EQ(file.readAll(), kRecorded);
    EXPECT_EQ(edit->Caption(), QStringLiteral("Edit dictate"));
}

// One click on btnSign does both steps. No template is chosen, so the text in Memo1 is enough to
// enable it.
TEST_P(DictateEditTest, SigningAModifiedDictationSavesAndSignsIt)
{
    auto frame = Open(TViewState::vsNew);
    Control<QPlainTextEdit>(*frame, "Memo1")->setPlainText(QStringLiteral("Signed at once"));
    Control<QToolButton>(*frame, "btnSign")->click();
    auto row = Row(frame->DataRowID());
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_session.LoginUser().DataID());
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("Signed at once"));
}

// The client still believes it may save while the server says no. For each button the refusal must
// give one error box, no row id and an untouched text, and the same frame must save later.
TEST_P(DictateEditTest, ASaveTheServerRefusesIsToldAndKeepsWhatWasDictated)
{
    // Changes the level in the database only. The party's rights stay as they were, so the buttons
    // remain enabled and the refusal comes from the server: level 1 is refused, level 3 accepted.
    const auto setAccess = [this](int level) {
        SqlQuery(Db(), QStringLiteral("UPDATE journal_type_access SET access_level = :level WHERE journal_type_id = :type"))
            .Bind(QStringLiteral("level"), level)
            .Bind(QStringLiteral("type"), m_journalType)
            .Exec();
    };
    for (const char* button : {"btnSave", "btnSaveAsDraft", "btnSign"}) {
        SCOPED_TRACE(button);
        // Needed in each round, because the round before ended with level 3.
        setAccess(1);
        auto frame = Open(TViewState::vsNew);
        Control<QComboBox>(*frame, "ComboBox1")->setCurrentIndex(0);
        Control<QPlainTextEdit>(*frame, "Memo1")->setPlainText(QStringLiteral("Kept after the refusal"));
        // Dialogs add up over the rounds, so the expectation is one more than this count.
        const size_t asked = m_dialogs.Calls().size();
        // The answer must be waiting before the click, since the error box opens during it.
        m_dialogs.AnswerMessage(mrOk);
        ASSERT_TRUE(Control<QToolButton>(*frame, button)->isEnabled());
        EXPECT_NO_THROW(Control<QToolButton>(*frame, button)->click());
        ASSERT_EQ(m_dialogs.Calls().size(), asked + 1);
        EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtError);
        // A refused new row leaves the frame without a stored id, which is zero or less.
        EXPECT_LE(frame->DataRowID(), 0);
        EXPECT_EQ(Control<QPlainTextEdit>(*frame, "Memo1")->toPlainText(), QStringLiteral("Kept after the refusal"));

        setAccess(3);
        Control<QToolButton>(*frame, "btnSave")->click();
        ASSERT_GT(frame->DataRowID(), 0) << "the same frame saves once the server takes it";
        EXPECT_EQ(Row(frame->DataRowID())->FieldByName(kComment).AsString(), QStringLiteral("Kept after the refusal"));
        EXPECT_TRUE(Row(frame->DataRowID())->FieldByName(QStringLiteral("SignedBy")).IsNull())
            << "a refused Sign does not sign the next save";
    }
}

// Three steps on one settings tree: the setting off stores nothing, the setting on stores the
// template's name, and a remembered name is chosen in the next new frame unless it is the first
// template.
TEST_P(DictateEditTest, TheLastTemplateIsRememberedOnlyWithTheSettingAndNeverPreselectedFirst)
{
    // The path ends in the journal type's id, so each journal type remembers its own template.
    // Find gives nullptr while nothing is stored there.
    const QString remembered = QStringLiteral("dbUser\\Module\\miDictate\\TemplateName_ByJournalTypeID_%1").arg(m_journalType);
    {
        auto frame = Open(TViewState::vsNew);
        Control<QComboBox>(*frame, "ComboBox1")->setCurrentIndex(1);
        ASSERT_TRUE(frame->Save());
        EXPECT_EQ(m_session.Settings()->Find(remembered), nullptr) << "the setting is off";
    }
    // Switched on between the two blocks, so the frame that saves next is opened with it already
    // in force.
    m_module.WriteBoolSetting(QStringLiteral("RemeberTemplateType"), true);
    {
        auto frame = Open(TViewState::vsNew);
        Control<QComboBox>(*frame, "ComboBox1")->setCurrentIndex(1);
        ASSERT_TRUE(frame->Save());
        ASSERT_NE(m_session.Settings()->Find(remembered), nullptr);
        // The template is remembered by its name, not by its id.
        EXPECT_EQ(m_session.Settings()->Find(remembered)->GetValueText(), QStringLiteral("Referral"));
    }
    // The temporary frame lives until the end of the full expression, so the combo box is still
    // there when its index is read.
    EXPECT_EQ(Control<QComboBox>(*Open(TViewState::vsNew), "ComboBox1")->currentIndex(), 1);
    // 'Visit note' does exist, at index 0, so the -1 below comes from the rule about the first
    // template and not from an unknown name.
    m_session.Settings()->Find(remembered)->SetValue(QStringLiteral("Visit note"));
    EXPECT_EQ(Control<QComboBox>(*Open(TViewState::vsNew), "ComboBox1")->currentIndex(), -1)
        << "the first template is never preselected";
}

// Save and draft need both the right and a change. Sign follows them for a new dictation, but
// stays enabled for a stored one whatever the right or the change.
TEST_P(DictateEditTest, SaveDraftAndSignFollowTheNoteRuleOfTheRightsAndTheChanges)
{
    const int id = Save(QStringLiteral("D"));
    struct Case {
        const char* what;
        TViewState viewState;
        bool rights;
        bool modify;
        bool save;
        bool sign;
    };
    // The last row, for example, has a change but no right to edit: both save buttons are disabled
    // while Sign is still offered.
    const Case cases[] = {
        {"a new one untouched", TViewState::vsNew, true, false, false, false},
        {"a new one written", TViewState::vsNew, true, true, true, true},
        {"a new one without the right to add", TViewState::vsNew, false, true, false, false},
        {"a stored one untouched", TViewState::vsEdit, true, false, false, true},
        {"a stored one changed", TViewState::vsEdit, true, true, true, true},
        {"a stored one without the right to edit", TViewState::vsEdit, false, true, false, true},
    };
    for (const Case& test : cases) {
        // The two rights are set together before the frame opens; a new row then shows the effect
        // of the one and a stored row that of the other.
        m_party.SetAllowEdit(test.rights);
        m_party.SetAllowNew(test.rights);
        auto frame = Open(test.viewState, test.viewState == TViewState::vsEdit ? id : -1);
        if (test.modify)
            Control<QPlainTextEdit>(*frame, "Memo2")->setPlainText(QStringLiteral("Call back"));
        EXPECT_EQ(Control<QToolButton>(*frame, "btnSave")->isEnabled(), test.save) << test.what;
        EXPECT_EQ(Control<QToolButton>(*frame, "btnSaveAsDraft")->isEnabled(), test.save) << test.what;
        EXPECT_EQ(Control<QToolButton>(*frame, "btnSign")->isEnabled(), test.sign) << test.what;
    }
}

// The buttons must follow the party's rights while the frame stays open, without losing the text
// already written.
TEST_P(DictateEditTest, WorkingForAnotherUserUpdatesWhatTheToolBarOffers)
{
    auto frame = Open(TViewState::vsNew);
    Control<QPlainTextEdit>(*frame, "Memo2")->setPlainText(QStringLiteral("Call back"));
    ASSERT_TRUE(Control<QToolButton>(*frame, "btnSave")->isEnabled());
    m_party.SetAllowNew(false);
    // Changing the party does not call the frame, so the test sends the notice itself, through the
    // TZVBusClient base.
    static_cast<TZVBusClient&>(*frame).DoWorkForChanged(&m_party);
    EXPECT_FALSE(Control<QToolButton>(*frame, "btnSave")->isEnabled()) << "no right to add for the user worked for";
    m_party.SetAllowNew(true);
    static_cast<TZVBusClient&>(*frame).DoWorkForChanged(&m_party);
    // The button comes back without new typing, so the earlier change still counts.
    EXPECT_TRUE(Control<QToolButton>(*frame, "btnSave")->isEnabled());
}

// The default is set before each frame opens, and both values are tried so that a fixed one could
// not pass.
TEST_P(DictateEditTest, ANewDictationTakesThePartysPrivacyDefault)
{
    for (const bool isPrivate : {true, false}) {
        m_party.SetNewRowsPrivate(isPrivate);
        auto frame = Open(TViewState::vsNew);
        // No control is touched here, so the frame is marked by hand as changed.
        frame->MarkModified();
        ASSERT_TRUE(frame->Save());
        EXPECT_EQ(Row(frame->DataRowID())->FieldByName(QStringLiteral("Private")).AsBoolean(), isPrivate);
    }
}

// IsSameCommand only asks, while TakeSameCommand also loads the row. An unmodified frame loads at
// once, so nothing is left for FrameEntered to run.
TEST_P(DictateEditTest, ASecondEditCommandReloadsAnUnmodifiedFrame)
{
    const int id = Save(QStringLiteral("D"));
    auto frame = Open(TViewState::vsNew);
    // A command without a view state is turned down, even though it names a stored row.
    EXPECT_FALSE(frame->TakeSameCommand(Params(TViewState::vsNone, id)));
    EXPECT_TRUE(frame->IsSameCommand(Params(TViewState::vsEdit, id)));
    EXPECT_EQ(frame->DataRowID(), -1) << "the question alone loads nothing";
    ASSERT_TRUE(frame->TakeSameCommand(Params(TViewState::vsEdit, id)));
    EXPECT_EQ(frame->DataRowID(), id);
    EXPECT_EQ(frame->Caption(), QStringLiteral("Edit dictate"));
    // "Blood pressure" is the comment the fixture's Save gives to its rows.
    EXPECT_EQ(Control<QPlainTextEdit>(*frame, "Memo1")->toPlainText(), QStringLiteral("Blood pressure"));
    frame->FrameEntered();
    EXPECT_TRUE(m_executed.isEmpty()) << "nothing waited";
}

// An editor that takes another command over renames its tab for what it now holds.
TEST_P(DictateEditTest, ACommandTakenOverRenamesTheEditorsTab)
{
    // The stored row serves as the one taken over in the first case and as the one first opened in
    // the second.
    const int id = Save(QStringLiteral("D"));
    const struct {
        TViewState opened;
        TViewState taken;
        const char* caption;
    } cases[] = {
        {TViewState::vsNew, TViewState::vsEdit, "Edit dictate"},
        {TViewState::vsEdit, TViewState::vsNew, "New dictation"},
    };
    for (const auto& c : cases) {
        auto frame = Open(c.opened, c.opened == TViewState::vsEdit ? id : -1);
        // Set up before the command is taken, so that it is there to see the caption change.
        const test::TShownCaptions tab(*frame);
        ASSERT_TRUE(frame->TakeSameCommand(Params(c.taken, c.taken == TViewState::vsEdit ? id : -1)));
        EXPECT_EQ(tab.Last(), QString::fromUtf8(c.caption));
    }
}

// When the frame cannot reload at once, the command is kept until FrameEntered. That asks about
// unsaved changes, then sends the command out as a macro or, if the user stays, sends nothing.
TEST_P(DictateEditTest, ACommandThatWaitsForAModifiedFrameRunsAfterTheLeaveQuestion)
{
    // The row the waiting command points to, not the one being written in the frame.
    const int other = Save(QStringLiteral("F"));
    struct Case {
        const char* what;
        TViewState viewState;
        bool modify;
        std::optional<ModalResult> answer; // none: no question
        bool runs;
        bool saved;
    };
    // With mrYes the frame's own new row is stored and the command runs; with mrNo it runs and
    // nothing is stored; with mrAbort neither happens. An unmodified frame is not asked at all.
    const Case cases[] = {
        {"a view waits even unmodified", TViewState::vsView, false, std::nullopt, true, false},
        {"changes saved", TViewState::vsEdit, true, mrYes, true, true},
        {"changes dropped", TViewState::vsEdit, true, mrNo, true, false},
        {"the user stays", TViewState::vsNew, true, mrAbort, false, false},
    };
    for (const Case& test : cases) {
        auto frame = Open(TViewState::vsNew);
        if (test.modify)
            Control<QPlainTextEdit>(*frame, "Memo1")->setPlainText(QStringLiteral("Unsaved words"));
        // True means here that the command is accepted, not that it has been carried out; the
        // caption stays that of the new dictation.
        ASSERT_TRUE(frame->TakeSameCommand(Params(test.viewState, other))) << test.what;
        EXPECT_EQ(frame->Caption(), QStringLiteral("New dictation")) << test.what << ": not reloaded";
        // Emptied so that only what FrameEntered sends is counted.
        m_executed.clear();
        const size_t asked = m_dialogs.Calls().size();
        // An answer is queued only where a question is expected, so none is left over for a later
        // round.
        if (test.answer)
            m_dialogs.AnswerMessage(*test.answer);
        frame->FrameEntered();
        ASSERT_EQ(m_dialogs.Calls().size() - asked, test.answer ? 1u : 0u) << test.what;
        if (test.answer) {
            EXPECT_EQ(m_dialogs.Calls().back().text,
                      QStringLiteral("Do you want to save the changes in the dictation before it closes ?"));
        }
        EXPECT_EQ(frame->DataRowID() > 0, test.saved) << test.what;
        // Only the user who stays still has a modified frame. Saving and dropping both clear the
        // mark.
        EXPECT_EQ(frame->IsModified(), test.modify && !test.runs) << test.what;
        ASSERT_EQ(m_executed.size(), test.runs ? 1 : 0) << test.what;
        if (!test.runs)
            continue;
        TZVMacroCommand command;
        command.Parse(m_executed.front());
        // The macro closes this editor as well as opening the other dictation.
        EXPECT_TRUE(command.Close()) << test.what;
        // The vsNew case has left the loop above, so only vsView and vsEdit get here and two
        // commands cover them.
        EXPECT_EQ(command.Module().GetCommand(),
                  test.viewState == TViewState::vsView ? TModuleCommand::mcView : TModuleCommand::mcEdit)
            << test.what;
        EXPECT_EQ(command.Module().ParamCommand().ViewState(), test.viewState) << test.what;
        EXPECT_EQ(command.Module().ParamCommand().DataRowID(), other) << test.what;
        // A second entry must find nothing waiting, or the command would run again each time the
        // user comes back.
        m_executed.clear();
        frame->FrameEntered();
        EXPECT_TRUE(m_executed.isEmpty()) << test.what << ": runs once";
    }
}

// The strip is hidden for a new dictation and shown in edit mode for a stored one. A date picked
// in it belongs to the frame's changes and is stored by the frame's own Save.
TEST_P(DictateEditTest, TheNoteStripShowsWhileEditingAndADateChangedThereIsSaved)
{
    EXPECT_TRUE(Open(TViewState::vsNew)->NoteStrip()->isHidden());
    const int id = Save(QStringLiteral("D"));
    auto frame = Open(TViewState::vsEdit, id);
    TfrmNotatInfo& strip = *frame->NoteStrip();
    EXPECT_FALSE(strip.isHidden());
    EXPECT_TRUE(strip.IsEditMode());
    EXPECT_EQ(strip.DataRowID(), id);

    const QDate changed(2023, 4, 3);
    // The picker is worked as a user would: open it, choose a date, and confirm with OK.
    Control<QToolButton>(*frame, "btnDate")->click();
    Control<TZVDropDownMonthCalendar>(*frame, "edtDate")->SetDate(changed);
    Control<QPushButton>(*frame, "btnPickerOK")->click();
    ASSERT_TRUE(strip.IsChanged());
    EXPECT_TRUE(frame->IsModified()) << "a change in the strip marks the frame";
    ASSERT_TRUE(frame->Save());
    EXPECT_EQ(Row(id)->FieldByName(QStringLiteral("DataDate")).AsDateTime().date(), changed);
}

// Needs a row with two versions, so the stored comment is first changed through the facade, before
// any frame is open.
TEST_P(DictateEditTest, PickingAnotherVersionInTheStripShowsItWithoutMarkingTheFrame)
{
    const int id = Save(QStringLiteral("D"));
    auto row = Row(id);
    row->Edit();
    row->FieldByName(kComment).SetAsString(QStringLiteral("Second thoughts"));
    row->Post();
    ASSERT_TRUE(m_module.Facade().SaveDataRows(*row));
    auto frame = Open(TViewState::vsEdit, id);
    ASSERT_FALSE(frame->IsModified());

    QMenu* versions = Control<QToolButton>(*frame, "btnVersions")->menu();
    // The menu is never popped up here, so the signal is sent by hand to have the versions listed.
    emit versions->aboutToShow();
    ASSERT_EQ(versions->actions().size(), 2);
    // Action 1 is the older version, whose comment was "Blood pressure" before it became "Second
    // thoughts".
    versions->actions()[1]->trigger();
    EXPECT_EQ(Control<QPlainTextEdit>(*frame, "Memo1")->toPlainText(), QStringLiteral("Blood pressure"));
    EXPECT_FALSE(frame->IsModified()) << "showing a version is no change";
}

// The correction is stored before the frame opens. The text is typed key by key, as setPlainText
// would put it in without any typing to correct.
TEST_P(DictateEditTest, CommentAndGuidelinesTakeTheUsersAutoCorrections)
{
    // The user id is looked up by login name, so the correction belongs to the user the frame
    // works for.
    SqlQuery(Db(), QStringLiteral("INSERT INTO auto_corrections (UserID, KeySequence, Substitute) "
                                  "SELECT user_id, 'bp', 'blood pressure' FROM users WHERE login_name = 'anna'"))
        .Exec();
    auto frame = Open(TViewState::vsNew);
    frame->show();
    for (const char* name : {"Memo1", "Memo2"}) {
        auto* memo = Control<QPlainTextEdit>(*frame, name);
        // The blank after "bp" ends the word; the blank itself is kept after the replacement.
        QTest::keyClicks(memo, QStringLiteral("check bp "));
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("check blood pressure ")) << name;
    }
}

// Runs the tests once per backend, with the backend in the name of each run.
INSTANTIATE_TEST_SUITE_P(Backends, DictateEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
