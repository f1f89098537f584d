/*
 * Opens the view the way the module does, through a command and the registered frame maker,
 * against a test server. The tests compare the preview's plain text, the version number and the
 * commands that were sent. Open needs the maker from SetUp, and TearDown removes it again.
 */
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "OpenModuleCommand.h"
#include "PrescCasebookTest.h"
#include "PrescFacade.h"
#include "Presc_View.h"
#include "frmNotatInfo.h"

#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescFacade::Fields;

class PrescViewTest : public PrescCasebookTest {
protected:
    void SetUp() override
    {
        PrescCasebookTest::SetUp();
        // A skip in the base class ends only its own SetUp, so it has to be asked for here before
        // going on.
        if (IsSkipped())
            return;
        RegisterPrescViewFrames();
    }
    void TearDown() override
    {
        // The maker is shared state outside the fixture; emptying it keeps later tests from
        // getting this view.
        PrescFrameMakers::Set(TPrescFrame::View, {});
        PrescCasebookTest::TearDown();
    }

    // The view the module makes for the row, initialised with that view state.
    std::unique_ptr<TfrmPrescView> Open(int dataRowId, TViewState viewState = TViewState::vsView)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPresc));
        command.SetCommand(TModuleCommand::mcView);
        command.ParamCommand().SetViewState(viewState);
        command.ParamCommand().SetDataRowID(dataRowId);
        QWidget* frame = nullptr;
        // The frame comes back through the reference parameter and has no owner, so the unique_ptr
        // below takes it over.
        m_module->CreateFrameForCommand(nullptr, frame, command);
        // The cast gives null for a frame of another type, which the check after it reports.
        std::unique_ptr<TfrmPrescView> view(qobject_cast<TfrmPrescView*>(frame));
        EXPECT_NE(view, nullptr);
        if (!view)
            return view;
        // Party, data module and parameters are set before InitializeFrame, since rendering the
        // row needs the module and the row's id.
        view->SetParty(&m_party);
        view->SetDataModule(m_module.get());
        view->SetParams(command.ParamCommand().ToString());
        view->InitializeFrame();
        return view;
    }

    // Stores a new row marked as an external prescription and returns its id. The mark gives the
    // tests a text to look for in the preview.
    int SaveRow(const QString& name, const QString& comment = QString())
    {
        FacadeDataSet row = NewRow(name);
        row->Edit();
        row->FieldByName(kExternalPrescription).SetAsBoolean(true);
        row->FieldByName(kComment).SetAsString(comment);
        row->Post();
        return FacadeProxy::Call(Anna(), PrescFacade::SavePrescription, *row);
    }

    // Reads the text from the edit inside the preview; without such an edit it is empty, so a
    // check for contained text fails instead of crashing.
    static QString Shown(const TfrmPrescView& view)
    {
        const auto* text = view.Preview().findChild<QTextEdit*>();
        return text ? text->document()->toPlainText() : QString();
    }
};

TEST_P(PrescViewTest, TheViewShowsTheRowAsAViewAndAnOlderVersionOnRequest)
{
    const int id = SaveRow(QStringLiteral("Paramol"));
    // Saving the fetched row again under its id makes version 2. Version 1 keeps the empty
    // comment, which is what tells the two apart below.
    FacadeDataSet row = FacadeProxy::Call(Anna(), PrescFacade::GetPrescription, id);
    row->First();
    row->Edit();
    row->FieldByName(kComment).SetAsString(QStringLiteral("Second version"));
    row->Post();
    FacadeProxy::Call(Anna(), PrescFacade::SavePrescription, *row);

    const std::unique_ptr<TfrmPrescView> view = Open(id);
    // Without a request for a certain version the view opens on the newest one.
    EXPECT_EQ(view->Version(), 2);
    EXPECT_TRUE(Shown(*view).contains(QStringLiteral("External prescription"))) << Shown(*view).toStdString();
    EXPECT_TRUE(Shown(*view).contains(QStringLiteral("Second version")));
    // Going back to version 1 has to render the text anew, so the comment of version 2 disappears.
    view->ShowRow(1);
    EXPECT_EQ(view->Version(), 1);
    EXPECT_FALSE(Shown(*view).contains(QStringLiteral("Second version")));
}

TEST_P(PrescViewTest, SignSignsTheShownVersionAndEditOpensTheEditorInItsPlace)
{
    const int id = SaveRow(QStringLiteral("Paramol"));
    const std::unique_ptr<TfrmPrescView> view = Open(id);
    view->Edit();
    // A single command both closes the view and opens the editor, so one entry holds "Close" at
    // its start and "Edit" further on.
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("Close"))) << m_executed[0].toStdString();
    EXPECT_TRUE(m_executed[0].contains(QStringLiteral("Edit")));
    // The command was only recorded and the test owns the view, so it still exists and can sign.
    view->Sign();
    FacadeDataSet signedRow = FacadeProxy::Call(Anna(), PrescFacade::GetPrescription, id);
    signedRow->First();
    // SignedBy holds Anna's data id, not the user id that the template tests pass.
    EXPECT_EQ(signedRow->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
}

TEST_P(PrescViewTest, AViewOpenedInAnotherStateStaysEmpty)
{
    // The row exists, so it is the edit state alone that keeps the view empty: the note strip is
    // hidden and the version stays -1.
    const std::unique_ptr<TfrmPrescView> view = Open(SaveRow(QStringLiteral("Paramol")), TViewState::vsEdit);
    EXPECT_TRUE(view->NoteStrip().isHidden());
    EXPECT_EQ(view->Version(), -1);
}

// Runs each test of the fixture on SQLite; a further backend would be added to these values.
INSTANTIATE_TEST_SUITE_P(Backends, PrescViewTest, ::testing::Values(TestBackend::SQLite), BackendParamName);

} // namespace
} // namespace qor::test
