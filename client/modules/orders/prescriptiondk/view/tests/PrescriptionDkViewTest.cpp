/*
 * Tests the prescription view against the real server code, once for each database backend. Each
 * test saves rows through the fixture, opens the view by way of the module's frame maker and
 * compares the preview's caption and text pairs or the state of its controls. The setup registers
 * the maker and gives the user initials, which the expected history and form lines depend on. The
 * teardown clears the maker again, since it is registered outside the fixture object.
 */
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "MacroCommand.h"
#include "ModuleFrameTesting.h"
#include "ModuleParamCommand.h"
#include "PreviewRecording.h"
#include "PrescriptionDkFrames.h"
#include "PrescriptionDkServerFixture.h"
#include "PrescriptionDk_View.h"
#include "SqlQuery.h"
#include "frmNotatInfo.h"

#include <QLocale>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

namespace dk = PrescDkFacade;
using namespace PrescDkFacade::Fields;
using Rows = QList<QPair<QString, QString>>;

// Expected dates are built with the default locale's short format, so the comparisons do not
// depend on one fixed date pattern.
QString Date(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

class PrescriptionDkViewTest : public PrescriptionDkServerCasebookTest {
protected:
    void SetUp() override
    {
        PrescriptionDkServerCasebookTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before the database is used.
        if (IsSkipped())
            return;
        RegisterPrescriptionDkViewFrames();
        // The client keeps the users it read, so it starts again once Anna has her initials.
        SqlQuery(Db(), "UPDATE user_data SET initial = 'AB' WHERE user_data_id = :id").Bind("id", m_annaDataId).Exec();
        // Without the restart the client would go on with the user it read before the update, and
        // the "AB" in the expected lines would be missing.
        RestartCasebook();
    }
    void TearDown() override
    {
        // An empty maker replaces the one from SetUp, so it does not stay registered for later
        // tests.
        PrescriptionDkFrameMakers::Set(TPrescriptionDkFrame::View, {});
        PrescriptionDkServerCasebookTest::TearDown();
    }

    // Takes the path of a real open command: the module creates the frame, then the party, module
    // and parameters are set, and InitializeFrame comes last because rendering needs all three.
    // The caller owns the view, which has no parent widget.
    std::unique_ptr<TfrmPrescriptionDkView> Open(int dataRowId, TViewState viewState = TViewState::vsView)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPrescriptionDk));
        command.SetCommand(TModuleCommand::mcView);
        command.ParamCommand().SetViewState(viewState);
        command.ParamCommand().SetDataRowID(dataRowId);
        QWidget* frame = nullptr;
        m_module->CreateFrameForCommand(nullptr, frame, command);
        // The cast gives null when the module made no frame or one of another type, and the
        // expectation below then reports it.
        std::unique_ptr<TfrmPrescriptionDkView> view(qobject_cast<TfrmPrescriptionDkView*>(frame));
        EXPECT_NE(view, nullptr) << "the module makes the view through its maker";
        if (!view)
            return view;
        view->SetParty(&m_party);
        view->SetDataModule(m_module.get());
        view->SetParams(command.ParamCommand().ToString());
        view->InitializeFrame();
        return view;
    }

    static Rows PreviewRows(const TfrmPrescriptionDkView& view) { return PreviewTableRows(view.Preview()); }

    // Saves a new Simvastatin row with the given dosage as a change of dataRowId and returns the
    // new row's id, so calls can be chained.
    int ChangeDose(int dataRowId, const QString& dosage)
    {
        FacadeDataSet row = NewPrescriptionRow({QStringLiteral("Simvastatin")});
        row->Edit();
        row->FieldByName(kDosage).SetAsString(dosage);
        row->Post();
        return FacadeProxy::Call(Anna(), dk::SaveDoseChange, *row, dataRowId);
    }

    // The start of a history or form line: today's date, the initials stored in SetUp and a space,
    // ready for the dosage to follow.
    QString ByAnnaToday() const { return Date(QDate::currentDate()) + QStringLiteral(" AB "); }
};

TEST_P(PrescriptionDkViewTest, ADoseChangeChainListsTheReplacedDosagesNewestFirst)
{
    const int first = SavePrescription({QStringLiteral("Simvastatin")});
    const int second = ChangeDose(first, QStringLiteral("2 daglig"));
    const int third = ChangeDose(second, QStringLiteral("3 daglig"));

    // The rows are returned by value, so they outlive the temporary view they were read from.
    const Rows latest = PreviewRows(*Open(third));
    EXPECT_TRUE(latest.value(0).second.startsWith(QStringLiteral("Simvastatin, 3 daglig\n")));
    // The chain runs from "1 tablet daglig" through 2 to 3. Opened at the third row, the history
    // holds 2 and then 1, but not the current dosage 3.
    EXPECT_EQ(PreviewRowText(latest, QStringLiteral("Dosage history")),
              ByAnnaToday() + QStringLiteral("2 daglig\n") + ByAnnaToday() + QStringLiteral("1 tablet daglig\n"));
    for (const auto& row : PreviewRows(*Open(first)))
        EXPECT_NE(row.first, QStringLiteral("Dosage history")) << "the first of a chain replaced nothing";
}

TEST_P(PrescriptionDkViewTest, AFormShowsEachDrugWithTheViewsWords)
{
    const int metformin = SavePrescription({QStringLiteral("Metformin")});
    // A package count of 0 is dropped from the text, so "0x100 stk." shows as "100 stk." while
    // "2x50 stk." keeps its count.
    const int form = SaveForm({{QStringLiteral("Metformin"), 1, metformin, {"0x100 stk.", "2x50 stk."}}});
    const Rows rows = PreviewRows(*Open(form));
    EXPECT_EQ(PreviewRowText(rows, QStringLiteral("Package")), QStringLiteral("100 stk.\n2x50 stk."));
    EXPECT_EQ(PreviewRowText(rows, QStringLiteral("Dispenses:")), QStringLiteral("1, Not interchangeable"));
    EXPECT_EQ(PreviewRowText(rows, QStringLiteral("Interchangeable")), QStringLiteral("No"));

    const Rows prescription = PreviewRows(*Open(metformin));
    EXPECT_EQ(PreviewRowText(prescription, QStringLiteral("Prescription forms")),
              ByAnnaToday() + QStringLiteral("\nDispenses: 1\n"));
}

TEST_P(PrescriptionDkViewTest, OnlyAViewStateOfViewLoadsAndEditReplacesTheView)
{
    const int id = SavePrescription({QStringLiteral("Metformin")});
    auto empty = Open(id, TViewState::vsEdit);
    // isHidden() reports the strip's own hidden flag, so it can be checked although the view is
    // never shown on screen.
    EXPECT_TRUE(empty->NoteStrip().isHidden());
    auto view = Open(id);
    EXPECT_FALSE(view->NoteStrip().isHidden());
    EXPECT_EQ(view->Version(), 1);
    const QStringList shown = ShownToolButtonNames(*view->findChild<QToolBar*>());
    EXPECT_TRUE(shown.contains(QStringLiteral("btnEdit")));
    EXPECT_FALSE(shown.contains(QStringLiteral("btnPatInfo"))) << "Patient info... stays hidden";
    view->findChild<QToolButton*>(QStringLiteral("btnEdit"))->click();
    ASSERT_FALSE(m_executed.isEmpty());
    TZVMacroCommand command;
    // The click leaves its command as text in m_executed. Parsing it back shows that one macro
    // both closes the view and opens the editor on the same row.
    command.Parse(m_executed.last());
    EXPECT_TRUE(command.Close());
    EXPECT_EQ(command.Module().GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(command.Module().ParamCommand().DataRowID(), id);
    EXPECT_EQ(command.Module().ParamCommand().GetParamsText(), QStringLiteral("Edit"));

    view->Sign();
    // SignedBy holds the user data id, so it is compared with m_annaDataId.
    EXPECT_EQ(FacadeProxy::Call(Anna(), dk::GetPrescription, id)->FieldByName(QStringLiteral("SignedBy")).AsInteger(),
              m_annaDataId);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionDkViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
