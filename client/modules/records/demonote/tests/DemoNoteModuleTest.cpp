/*
 * Tests the demo note module from its frames down to stored rows, once for each backend. SetUp
 * fills the database, opens a session and binds the party to the module; the tests then open
 * frames through module commands, as a container would, and work on the frames' own controls.
 * Notes saved in the editor are checked through the list, so both frames and the facade between
 * them take part.
 */
#include "ChildControls.h"
#include "DataRowTable.h"
#include "DemoNoteEngineFixture.h"
#include "DemoNoteModule.h"
#include "DemoNote_Data.h"
#include "FakeFrameDataServices.h"
#include "OpenModuleCommand.h"
#include "QtPrinters.h"
#include "ServerTestData.h"
#include "ZVActionManager.h"
#include "ZVParty.h"
#include "frmDemoNoteEdit.h"
#include "frmDemoNoteList.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// The module in anna's primary care casebook of one patient, on the data-row engine of the demo
// note description.
class DemoNoteModuleTest : public test::DemoNoteEngineTest {
protected:
    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop as
        // well before it uses the database.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int unit = rows.AddUnit("Norrby");
        const int journal = rows.AddJournalType("Primary care");
        rows.SetAccess(unit, journal, 3);
        const int anna = rows.AddUser({"anna", "pw"});
        m_session.ticket = OpenSession(anna, unit, kNoAdminLevel, rows.AddUserData(anna, "Anna Berg"));
        m_session.unitId = unit;
        m_session.serverName = kEmbeddedServerName;
        // The party and the module get pointers to members of the fixture. These are declared in
        // the order session, party, module and destroyed in reverse, so each outlives its user.
        m_party.SetFrameData(&m_session);
        m_party.Patient().SetID(4711);
        m_party.SetJournalTypeID(journal);
        m_module.SetParty(&m_party);
    }

    // Builds the frame for a command and returns it as the expected class. The default row id of
    // -1 is for commands that name no row.
    template <typename Frame>
    Frame* Open(TModuleCommand kind, TViewState viewState, int dataRowId = -1)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TZVDemoNoteData::kModuleID));
        command.SetCommand(kind);
        command.ParamCommand().SetViewState(viewState);
        command.ParamCommand().SetDataRowID(dataRowId);
        QWidget* frame = nullptr;
        m_module.CreateFrameForCommand(&m_owner, frame, command);
        // The cast gives null for a missing frame as well as for one of another class. The
        // expectation only records the failure, so the tests assert on the pointer before they use
        // it.
        auto* typed = qobject_cast<Frame*>(frame);
        EXPECT_NE(typed, nullptr) << "command kind " << int(kind);
        return typed;
    }

    // A failing ASSERT_TRUE leaves only this helper; the calling test goes on.
    void SaveNote(TfrmDemoNoteEdit& editor, const QString& note, int value)
    {
        Control<QPlainTextEdit>(editor, "edtNote")->setPlainText(note);
        Control<QSpinBox>(editor, "edtValue")->setValue(value);
        ASSERT_TRUE(editor.Save());
    }

    // Refreshes first, so that a list opened earlier also shows notes saved since. A row reads
    // note, value and version, as in "Sore throat|3|1".
    static QStringList Rows(TfrmDemoNoteList& list)
    {
        list.RefreshData();
        QStringList rows;
        auto* notes = Control<QTreeWidget>(list, "lstNotes");
        for (int index = 0; index < notes->topLevelItemCount(); ++index) {
            const QTreeWidgetItem* item = notes->topLevelItem(index);
            rows << item->text(0) + "|" + item->text(1) + "|" + item->text(2);
        }
        return rows;
    }

    test::FakeFrameDataServices m_session;
    TZVParty m_party;
    TZVDemoNoteData m_module{nullptr};
    QWidget m_owner;
};

TEST_P(DemoNoteModuleTest, ANoteSavedInTheEditorIsListedAndEditingItMakesTheNextVersion)
{
    TfrmDemoNoteEdit* editor = Open<TfrmDemoNoteEdit>(TModuleCommand::mcNew, TViewState::vsNew);
    ASSERT_NE(editor, nullptr);
    SaveNote(*editor, "Sore throat", 3);
    EXPECT_TRUE(Control<QPlainTextEdit>(*editor, "edtNote")->toPlainText().isEmpty()) << "a new note starts";

    TfrmDemoNoteList* list = Open<TfrmDemoNoteList>(TModuleCommand::mcOverView, TViewState::vsNone);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(Rows(*list), QStringList({"Sore throat|3|1"}));

    // The database assigns the row id, so the test takes it from the list item, where a double
    // click would find it too.
    const int dataRowId = Control<QTreeWidget>(*list, "lstNotes")->topLevelItem(0)->data(0, Qt::UserRole).toInt();
    TfrmDemoNoteEdit* existing = Open<TfrmDemoNoteEdit>(TModuleCommand::mcEdit, TViewState::vsEdit, dataRowId);
    ASSERT_NE(existing, nullptr);
    EXPECT_EQ(Control<QPlainTextEdit>(*existing, "edtNote")->toPlainText(), "Sore throat");
    EXPECT_EQ(Control<QSpinBox>(*existing, "edtValue")->value(), 3);
    SaveNote(*existing, "Sore throat, better", 1);
    // Still one row: the edit replaced the listed note and raised its version from 1 to 2.
    EXPECT_EQ(Rows(*list), QStringList({"Sore throat, better|1|2"}));
}

TEST_P(DemoNoteModuleTest, TheNewActionAndADoubleClickAskTheContainerForTheEditor)
{
    QStringList commands;
    // Collects the command texts in the order they are sent; the action must give the first and
    // the double click the second.
    m_module.SetOnExecuteCommand([&](QObject*, const QString& text) { commands << text; });
    ASSERT_EQ(m_module.GetActionManager(ContainerType::ctCasebook), &m_module.ModuleActions());
    m_module.ModuleActions().FindAction("act01NewDemoNote")->trigger();

    // The action only sent a command text, which the handler above stores without opening a frame.
    // The test therefore opens the editor itself, to have a note to click on.
    TfrmDemoNoteEdit* editor = Open<TfrmDemoNoteEdit>(TModuleCommand::mcNew, TViewState::vsNew);
    ASSERT_NE(editor, nullptr);
    SaveNote(*editor, "Cough", 0);
    TfrmDemoNoteList* list = Open<TfrmDemoNoteList>(TModuleCommand::mcOverView, TViewState::vsNone);
    ASSERT_NE(list, nullptr);
    list->RefreshData();
    auto* notes = Control<QTreeWidget>(*list, "lstNotes");
    // Emits the signal directly, so the test needs neither a shown window nor a mouse position.
    emit notes->itemDoubleClicked(notes->topLevelItem(0), 0);

    ASSERT_EQ(commands.size(), 2);
    TZVOpenModuleCommand opened;
    opened.Parse(commands[0]);
    EXPECT_EQ(opened.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(opened.ParamCommand().ViewState(), TViewState::vsNew);
    opened.Parse(commands[1]);
    EXPECT_EQ(opened.GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(opened.ParamCommand().DataRowID(), notes->topLevelItem(0)->data(0, Qt::UserRole).toInt());
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoNoteModuleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
