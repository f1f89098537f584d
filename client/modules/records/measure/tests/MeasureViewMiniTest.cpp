/*
 * Tests the frame that shows one procedure and the mini grid that lists the newest ones. The view
 * tests store a procedure, open it by its id and follow the edit, version, print and sign actions
 * to the commands, reports and messages the fixture records. The mini test runs the grid on its
 * own, bound to the party and the module, and has it reload through a bus message.
 */
#include "BusMessages.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MeasureCasebookTest.h"
#include "Measure_Mini.h"
#include "Measure_View.h"
#include "ZVMiniStringGrid.h"

#include <QMenu>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MeasureFacade;

using test::kMarch2;

class MeasureViewMiniTest : public test::MeasureCasebookTest {
protected:
    // A second version of the procedure with another name.
    void Rename(int id, const QString& name)
    {
        // Fetches the row as a data set, changes the name in it and saves the data set. The edit
        // has to be posted before the save, so that the new name is part of what is sent.
        const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
        row->First();
        row->Edit();
        row->FieldByName(Fields::kName).SetAsString(name);
        row->Post();
        FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);
    }
};

TEST_P(MeasureViewMiniTest, TheViewEditsTheNewestVersionAndPrintsTheVersionPicked)
{
    const int id = AddProcedure({kMarch2, "Suture of wound", "QB001", {}, m_wounds});
    Rename(id, QStringLiteral("Suture of deep wound"));
    auto view = OpenFrame<TfrmMeasureView>(TViewState::vsView, id);
    EXPECT_EQ(view->Caption(), QStringLiteral("View procedure"));
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().contains(QStringLiteral("Suture of deep wound")));
    Child<QToolButton>(*view, "btnEdit").click();
    ASSERT_EQ(m_executed.size(), 1);
    // Only the start of the command is compared: the view closes and the editor opens for the same
    // id.
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("Close#miMeasure;mcEdit;vsEdit:%1:").arg(id)))
        << m_executed[0].toStdString();

    QMenu* versions = Child<QToolButton>(*view, "btnVersions").menu();
    // The menu is never really opened here, so the signal that comes before opening is sent by
    // hand for the version entries to be there.
    emit versions->aboutToShow();
    ASSERT_EQ(versions->actions().size(), 2);
    // The last entry is version 1, so the menu runs from the newest version to the oldest.
    versions->actions().last()->trigger();
    EXPECT_EQ(view->Version(), 1);
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kMeasureCardReport);
    // The report must carry the old name, "Suture of wound", although the procedure has been
    // renamed since.
    EXPECT_EQ(m_printed[0].rows.value(0).value(QStringLiteral("Name")), QStringLiteral("Suture of wound"))
        << "the version shown, not the newest";
    EXPECT_EQ(m_printed[0].rows.value(0).value(QStringLiteral("ListName")), QStringLiteral("Wound register"));
}

TEST_P(MeasureViewMiniTest, SigningFromTheViewSignsAsTheSessionsUserAndPosts1041)
{
    const int id = AddProcedure({kMarch2, "Ear irrigation"});
    auto view = OpenFrame<TfrmMeasureView>(TViewState::vsView, id);
    // Asked once before the click, so that messages from adding the procedure do not count below.
    Posted(WM_DATAROW_SIGNED);
    Child<QToolButton>(*view, "btnSign").click();
    EXPECT_EQ(Posted(WM_DATAROW_SIGNED), QList<qintptr>{id});
    const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
}

TEST_P(MeasureViewMiniTest, TheMiniShowsTheNewestProceduresAndOneRowMoreThanFits)
{
    TfrmMeasureMini mini;
    mini.BindToModule({.party = &m_party, .module = m_module.get()});
    // The height is exactly two rows, from which the number of rows to load follows.
    mini.Grid().resize(400, 2 * TZVCustomMiniColorGrid::kMiniRowHeight);
    mini.LoadData();
    EXPECT_EQ(mini.Grid().RowCount(), 0) << "no procedures";

    // Four procedures on consecutive days, with blanks after the code and a line break in the
    // comment, to check how the grid tidies both.
    for (int day = 0; day < 4; ++day)
        AddProcedure({kMarch2.addDays(day), QStringLiteral("Step %1").arg(day), QStringLiteral("QB00%1  ").arg(day),
                      QStringLiteral("first\r\nsecond")});
    // The message alone must make the grid load again; LoadData is not called a second time.
    mini.DoBusMessage(WM_DATAROW_ADDED, TModuleID::miMeasure, 0);
    ASSERT_EQ(mini.Grid().CalcVisibleRows(), 2);
    // Two rows fit and one more is loaded, so three of the four procedures appear and the oldest,
    // "Step 0", is left out.
    ASSERT_EQ(mini.Grid().RowCount(), 3);
    EXPECT_EQ(mini.Grid().Cells(1, 0), QStringLiteral("QB003")) << "the newest first, the code trimmed";
    EXPECT_EQ(mini.Grid().Cells(2, 0), QStringLiteral("Step 3"));
    EXPECT_EQ(mini.Grid().Cells(3, 0), QStringLiteral("AB"));
    // The pair "\r\n" becomes one single space.
    EXPECT_EQ(mini.Grid().Cells(4, 0), QStringLiteral("first second"));
    EXPECT_EQ(mini.Grid().Cells(2, 1), QStringLiteral("Step 2"));

    EXPECT_EQ(mini.GetNewCaption(), QStringLiteral("procedure"));
}

INSTANTIATE_TEST_SUITE_P(Backends, MeasureViewMiniTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
