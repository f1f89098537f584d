/*
 * Checks the frame that shows a single dictation: workflow steps, versions, printing, commands and
 * its hold on the sound plug-in. Open builds the frame from a parameter string, as a command
 * would, with or without a workflow step. Stored results are read back through the module's
 * facade, separately from what the view displays. Several tests change a dictation or the current
 * tape while a view is open, to show which version it acts on and when it may take the plug-in.
 * The order in which local objects are declared matters where a client or a player host is shared
 * with views.
 */
#include "ChildControls.h"
#include "DictateFixture.h"
#include "Error.h"
#include "Dictate_View.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "frmNotatInfo.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using namespace DictateFacade::Fields;

class DictateViewTest : public test::DictateCasebookTest {
protected:
    void SetUp() override
    {
        DictateCasebookTest::SetUp();
        // Editing is allowed by default; the tool bar test overrides this for each of its cases
        // before it opens a view.
        m_party.SetAllowEdit(true);
    }

    // Without updateStatus the view opens for reading and leaves the status alone. With it, the
    // view opens as a workflow step, which can store a new status before Open returns. An
    // exception raised while opening passes through to the caller.
    std::unique_ptr<TfrmDictateView> Open(int dataRowId, std::optional<int> updateStatus = std::nullopt)
    {
        auto view = std::make_unique<TfrmDictateView>();
        view->resize(900, 600); // wide enough for every tool-bar button
        view->SetParty(&m_party);
        view->SetDataModule(&m_module);
        view->SetModuleId(TModuleID::miDictate);
        TZVModuleParamCommand params;
        params.SetViewState(TViewState::vsView);
        params.SetDataRowID(dataRowId);
        // The two parameters go in together: the kind of work to start and the mark that the view
        // was opened from the workflow.
        if (updateStatus) {
            params.ParamList().AddParam(QStringLiteral("UpdateStatus"), QString::number(*updateStatus));
            params.ParamList().AddParam(QStringLiteral("InMyWorkFlow"), QStringLiteral("-1"));
        }
        // The parameters name the dictation to show, so they must be set before InitializeFrame.
        view->SetParams(params.ToString());
        view->InitializeFrame();
        return view;
    }

    // A dictation in that status whose second version says "Second thoughts".
    int SaveTwice(const QString& status)
    {
        const int id = Save(status);
        // Saving the edited row again adds version 2, while version 1 keeps the fixture's comment
        // "Blood pressure". Tests tell the two versions apart by that text.
        auto row = m_module.Facade().GetDataRow(id);
        row->Edit();
        row->FieldByName(kComment).SetAsString(QStringLiteral("Second thoughts"));
        row->Post();
        EXPECT_TRUE(m_module.Facade().SaveDataRows(*row));
        return id;
    }

    // Reads the row anew at each call, so it gives the stored status and not the one a view may
    // still be showing.
    QString StatusOf(int dataRowId) { return m_module.Facade().GetDataRow(dataRowId)->FieldByName(kStatus).AsString(); }
};

TEST_P(DictateViewTest, OpeningInTheWorkflowStartsTheTranscriptionAndCompletingItMarksItTranscribed)
{
    const int id = Save(QStringLiteral("F"));
    auto view = Open(id, int(DictateCodes::TWorkKind::Transcribe));
    // The status goes from F to T merely by opening in the workflow, and from T to X when the
    // button is clicked below.
    EXPECT_EQ(StatusOf(id), QStringLiteral("T")) << "stored before anything is shown";
    EXPECT_EQ(Control<QLabel>(*view, "lblStatus")->text(), QStringLiteral("Transcription started"));
    EXPECT_EQ(view->Caption(), QStringLiteral("Work with dictation - Transcription"));
    EXPECT_FALSE(Control<QToolButton>(*view, "btnEndTranscription")->isHidden());
    EXPECT_TRUE(Control<QToolButton>(*view, "btnEdit")->isHidden());
    Control<QToolButton>(*view, "btnEndTranscription")->click();
    EXPECT_EQ(StatusOf(id), QStringLiteral("X"));
}

TEST_P(DictateViewTest, CompletingATranscriptionChangedMeanwhileMarksTheNewestVersionAndKeepsItsChange)
{
    const int id = Save(QStringLiteral("F"));
    auto view = Open(id, int(DictateCodes::TWorkKind::Transcribe));
    // The row is fetched and saved past the open view, which is left holding an older version than
    // the stored one.
    auto row = FacadeProxy::Call(m_bo, DataRowOperations(DictateFacade::kCoClass).GetDataRow, id);
    row->Edit();
    row->FieldByName(kComment).SetAsString(QStringLiteral("Added by Bo"));
    row->Post();
    FacadeProxy::Call(m_bo, DataRowOperations(DictateFacade::kCoClass).SaveRecordset, *row);

    // Completing has to put X on the newest version. Writing back the view's own copy would lose
    // the comment added in between, and refusing the stale copy would bring up a message; both are
    // ruled out below.
    Control<QToolButton>(*view, "btnEndTranscription")->click();
    const auto newest = m_module.Facade().GetDataRow(id);
    EXPECT_EQ(newest->FieldByName(kStatus).AsString(), QStringLiteral("X"));
    EXPECT_EQ(newest->FieldByName(kComment).AsString(), QStringLiteral("Added by Bo"));
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "no failure to report";
}

TEST_P(DictateViewTest, ATranscribedDictationIsNotSavedAgainAndOffersNoWork)
{
    const int id = Save(QStringLiteral("X"));
    const int versions = m_module.Facade().GetDataRow(id)->FieldByName(QStringLiteral("Version")).AsInteger();
    auto view = Open(id);
    EXPECT_EQ(view->Caption(), QStringLiteral("View dictate"));
    EXPECT_TRUE(Control<QToolButton>(*view, "btnAssignToMySelf")->isHidden());
    // The button is clicked directly, although this view offers no work. An unchanged version
    // number then shows that nothing was saved, since a save would have added a version.
    view->findChild<QToolButton*>(QStringLiteral("btnEndTranscription"))->click();
    EXPECT_EQ(m_module.Facade().GetDataRow(id)->FieldByName(QStringLiteral("Version")).AsInteger(), versions);

    // The opposite case: a dictation that is only started does offer its work button.
    auto started = Open(Save(QStringLiteral("D")));
    EXPECT_EQ(Control<QToolButton>(*started, "btnAssignToMySelf")->text(), QStringLiteral("Continue &dictate"));
    EXPECT_FALSE(Control<QToolButton>(*started, "btnAssignToMySelf")->isHidden());
}

TEST_P(DictateViewTest, TheOpenViewServesItsOwnDictationAndHandsEditingToTheEditFrame)
{
    const int id = Save(QStringLiteral("F"));
    auto view = Open(id);
    const auto params = [](TViewState state, int dataRowId) {
        TZVModuleParamCommand command;
        command.SetViewState(state);
        command.SetDataRowID(dataRowId);
        return command.ToString();
    };
    // A view command is taken only for the dictation on show: the next id is refused, and so is
    // the right id with no view state.
    EXPECT_TRUE(view->TakeSameCommand(params(TViewState::vsView, id)));
    EXPECT_FALSE(view->TakeSameCommand(params(TViewState::vsView, id + 1)));
    EXPECT_FALSE(view->TakeSameCommand(params(TViewState::vsNone, id)));
    // IsSameCommand only answers the question, whereas TakeSameCommand with the same parameters
    // also runs the edit command. The count of executed commands is checked in between to keep the
    // two apart.
    EXPECT_TRUE(view->IsSameCommand(params(TViewState::vsEdit, id)));
    EXPECT_TRUE(m_executed.isEmpty()) << "the question alone runs nothing";
    EXPECT_TRUE(view->TakeSameCommand(params(TViewState::vsEdit, id)));
    ASSERT_EQ(m_executed.size(), 1);
    TZVMacroCommand command;
    // The one command that ran must do two things: close this view and open the same dictation for
    // editing.
    command.Parse(m_executed.back());
    EXPECT_TRUE(command.Close());
    EXPECT_EQ(command.Module().GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(command.Module().ParamCommand().DataRowID(), id);
}

TEST_P(DictateViewTest, AViewNeverTakesThePluginFromARecordingTape)
{
    // The tape is not made read-only, so as the current tape it counts as a recording that a view
    // must not push aside.
    TzvDictationTape* recording = m_client.Tapes().Add();
    m_client.Tapes().SetCurrent(recording);
    auto view = Open(Save(QStringLiteral("F"), QByteArray("RIFF....WAVEfmt x")));
    EXPECT_EQ(m_client.Tapes().Current(), recording);
    EXPECT_EQ(view->Tape()->State(), TapeState::Loaded) << "the recording is loaded all the same";
    // A changed tape blocks more than a merely current one. The first view could still load its
    // sound without taking the plug-in, but the next view's tape stays empty.
    recording->SetState(TapeState::Changed);
    auto busy = Open(Save(QStringLiteral("F"), QByteArray("RIFF....WAVEfmt y")));
    EXPECT_EQ(busy->Tape()->State(), TapeState::Empty) << "nothing is loaded while a tape is busy";
}

TEST_P(DictateViewTest, EnteringAViewAgainTakesThePluginBackForItsRecording)
{
    TzvDictationClient client(std::make_unique<test::RecordedSoundPlugin>(), std::make_unique<test::RecordedSoundSession>());
    m_module.SetClient(&client);
    // Locals are destroyed in reverse order: the views go first, then this guard points the module
    // back at m_client, and the local client goes last. Declared elsewhere, the guard could leave
    // the module with a pointer to a destroyed client.
    const auto views = qScopeGuard([this] { m_module.SetClient(&m_client); });
    QFile sound(QStringLiteral(QOR_RECORDED_SOUND));
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    const QByteArray recorded = sound.readAll();
    auto first = Open(Save(QStringLiteral("F"), recorded));
    ASSERT_EQ(client.Tapes().Current(), first->Tape());
    auto second = Open(Save(QStringLiteral("F"), recorded));
    // The view opened last takes the plug-in from the first, which sets up the return by
    // FrameEntered.
    ASSERT_EQ(client.Tapes().Current(), second->Tape());
    first->FrameEntered();
    EXPECT_EQ(client.Tapes().Current(), first->Tape());
    // From here on a tape that is not read-only is current, so the same FrameEntered call must now
    // leave the plug-in alone.
    TzvDictationTape* recording = client.Tapes().Add();
    client.Tapes().SetCurrent(recording);
    second->FrameEntered();
    EXPECT_EQ(client.Tapes().Current(), recording) << "a recording tape keeps the plug-in";
}

TEST_P(DictateViewTest, AViewThatGoesWhileThePluginPlaysItHidesThePlayer)
{
    TzvDictationClient& client = UseRecordedSoundPlugin();
    // Declared before both views, so it outlives them and the player's control can still be
    // checked after they are gone.
    QWidget host;
    QWidget* control = TakePlayerHost(host);
    ASSERT_NE(control, nullptr);
    const QByteArray recorded = test::RecordedSound();
    ASSERT_FALSE(recorded.isEmpty());

    auto playing = Open(Save(QStringLiteral("F"), recorded));
    auto other = Open(Save(QStringLiteral("F"), recorded));
    ASSERT_EQ(client.Tapes().Current(), other->Tape());
    control->show();
    // The client holds the other view's tape by now, so destroying this view must change neither
    // the player nor the active tape.
    playing.reset();
    EXPECT_FALSE(control->isHidden()) << "a view whose tape the plug-in does not hold leaves the player";
    EXPECT_EQ(m_module.ActiveTape(), other->Tape());
    // This view's tape is the current one, so its end has to close the tape, clear the module's
    // active tape and hide the control.
    other.reset();
    EXPECT_TRUE(control->isHidden()) << "the player goes with the tape it played";
    EXPECT_EQ(client.Tapes().Current(), nullptr);
    EXPECT_EQ(m_module.ActiveTape(), nullptr);
}

TEST_P(DictateViewTest, PrintingPrintsTheShownVersionAsTheCard)
{
    PlaceIn(ContainerType::ctCasebook);
    const int id = Save(QStringLiteral("F"));
    auto view = Open(id);
    ASSERT_TRUE(view->CanPrint());
    // A second version is saved while the view still shows the first. Printing must use the
    // version on the screen, so "Changed elsewhere" may not appear on the card.
    auto row = m_module.Facade().GetDataRow(id);
    row->Edit();
    row->FieldByName(kComment).SetAsString(QStringLiteral("Changed elsewhere"));
    row->Post();
    ASSERT_TRUE(m_module.Facade().SaveDataRows(*row));
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed.front().name, kDictateCardCasebookReport);
    EXPECT_FALSE(m_printed.front().directPrint);
    ASSERT_EQ(m_printed.front().mainRows.size(), 1);
    EXPECT_EQ(m_printed.front().mainRows.front().value(kComment), QStringLiteral("Blood pressure")) << "the version shown";
    // The card carries the readable status, not the stored letter F.
    EXPECT_EQ(m_printed.front().mainRows.front().value(kStatus), QStringLiteral("Dictation completed"));
}

TEST_P(DictateViewTest, AMissingDictationIsRefused)
{
    // Adding 100 to the id just saved gives one that no dictation has.
    EXPECT_THROW(Open(Save(QStringLiteral("F")) + 100), Exception);
}

TEST_P(DictateViewTest, TheNoteStripShowsTheNewestVersionAndAPickedOneIsShownAndPrinted)
{
    PlaceIn(ContainerType::ctCasebook);
    const int id = SaveTwice(QStringLiteral("F"));
    auto view = Open(id);
    TfrmNotatInfo& strip = *view->NoteStrip();
    EXPECT_FALSE(strip.isHidden());
    EXPECT_FALSE(strip.IsEditMode());
    EXPECT_EQ(strip.GetVersion(), 2);
    EXPECT_EQ(Control<QPlainTextEdit>(*view, "Memo1")->toPlainText(), QStringLiteral("Second thoughts"));

    QMenu* versions = Control<QToolButton>(*view, "btnVersions")->menu();
    // The signal is sent by hand in place of opening the menu, which gives the view its chance to
    // list the versions without a popup on the screen.
    emit versions->aboutToShow();
    ASSERT_EQ(versions->actions().size(), 2);
    // The newest version comes first, so with two versions index 1 is version 1.
    versions->actions()[1]->trigger();
    EXPECT_EQ(strip.GetVersion(), 1);
    EXPECT_EQ(Control<QPlainTextEdit>(*view, "Memo1")->toPlainText(), QStringLiteral("Blood pressure"));
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    ASSERT_EQ(m_printed.front().mainRows.size(), 1);
    EXPECT_EQ(m_printed.front().mainRows.front().value(kComment), QStringLiteral("Blood pressure"));
}

TEST_P(DictateViewTest, TheToolBarFollowsTheNoteRuleAndOnlyTheNewestVersionOffersItsLink)
{
    PlaceIn(ContainerType::ctCasebook);
    const int id = SaveTwice(QStringLiteral("D"));
    struct Case {
        const char* what;
        bool allowEdit;
        bool older;
        bool edit;
        bool sign;
        bool copyLink;
    };
    // Edit needs both the right and the newest version, while signing and copying the link need
    // only the newest. An older version therefore offers none of them, even with the right to
    // edit.
    const Case cases[] = {
        {"the newest version with rights", true, false, true, true, true},
        {"the newest version without rights", false, false, false, true, true},
        {"an older version", true, true, false, false, false},
    };
    for (const Case& test : cases) {
        // The right is set before the view opens, and each case opens a view of its own, so no
        // state carries over from the case before.
        m_party.SetAllowEdit(test.allowEdit);
        auto view = Open(id);
        if (test.older) {
            QMenu* versions = Control<QToolButton>(*view, "btnVersions")->menu();
            emit versions->aboutToShow();
            ASSERT_EQ(versions->actions().size(), 2) << test.what;
            versions->actions()[1]->trigger();
        }
        EXPECT_EQ(Control<QToolButton>(*view, "btnEdit")->isEnabled(), test.edit) << test.what;
        EXPECT_EQ(Control<QToolButton>(*view, "btnSign")->isEnabled(), test.sign) << test.what;
        EXPECT_EQ(view->CanCopyLink(), test.copyLink) << test.what;
        EXPECT_EQ(Control<QToolButton>(*view, "btnAssignToMySelf")->isEnabled(), test.edit)
            << test.what << ": the work button goes with Edit";
    }
}

TEST_P(DictateViewTest, TheReadOnlyMemosShowNoCaretWhenEnteredTypedInOrClicked)
{
    auto view = Open(Save(QStringLiteral("F")));
    view->show();
    // A widget has keyboard focus only while its window is active, so the focus checks below would
    // fail without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    for (const char* name : {"Memo1", "Memo2"}) {
        auto* memo = Control<QPlainTextEdit>(*view, name);
        // Focus is taken away first, because the picture without it is the yardstick for the three
        // comparisons that follow.
        memo->clearFocus();
        const QImage unfocused = memo->viewport()->grab().toImage();
        memo->setFocus();
        // If the memo had not received focus, the pictures would match for the wrong reason.
        ASSERT_TRUE(memo->hasFocus()) << name;
        EXPECT_EQ(memo->viewport()->grab().toImage(), unfocused) << name << ": entered";
        QTest::keyClick(memo, Qt::Key_End);
        EXPECT_EQ(memo->viewport()->grab().toImage(), unfocused) << name << ": a key pressed";
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(memo->viewport()->grab().toImage(), unfocused) << name << ": clicked";
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DictateViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
