/*
 * Checks the "My work" list of sick-leave certificates once per backend: its two groups, order,
 * marks, casebook commands, report and registration. A test first writes certificates through the
 * facade with Write or WriteAnna, then calls Open, which binds a frame to the module and fills it,
 * so rows written later would need a reload. Lines and CellText turn the list into strings to
 * compare. Commands and reports are not carried out but gathered in the fixture's m_executed and
 * m_printed. The dates are offsets from one fixed day, which the manual clock also shows.
 */
#include "ChildControls.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MacroCommand.h"
#include "ManualClock.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "SickLeaveLvCasebookTest.h"
#include "SickLeaveLv_OverViewUser.h"
#include "ZVTreeListColumn.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QRadioButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;
using test::Control;
using Col = TfrmSickLeaveLvOverViewUser::TColumn;

// The days in the tests are offsets from this date, and m_clock stands at 10:00 on it, so days
// left and the default range come out the same whenever the tests run.
const QDate kToday(2026, 5, 20);

class SickLeaveLvOverViewUserTest : public test::SickLeaveLvCasebookTest {
protected:
    void SetUp() override
    {
        // A skip raised inside the base SetUp returns from that function alone, so it has to be
        // asked for here before a session is opened on a backend that was not set up.
        SickLeaveLvCasebookTest::SetUp();
        if (IsSkipped())
            return;
        RecordReports();
        // Bo's session is opened at the unit m_norrby, so his certificates can show the difference
        // between the user's own list and the whole unit's.
        m_boAtNorrby = {kEmbeddedServerName, OpenSession(m_boUserId, m_norrby, kNoAdminLevel, m_boDataId), m_norrby};
    }

    // The frame must be bound before InitializeFrame, as the module, the party and the overview
    // command reach it through the binding.
    std::unique_ptr<TfrmSickLeaveLvOverViewUser> Open()
    {
        auto frame = std::make_unique<TfrmSickLeaveLvOverViewUser>();
        frame->BindToModule({&m_party, TZVModuleParamCommand().ToString(), QString(), TModuleCommand::mcOverView, m_module.get(),
                             TModuleID::miSickLeaveLv});
        frame->InitializeFrame();
        return frame;
    }

    // A certificate written on the day by the session's user from `start` to `end` (none when
    // invalid) with the work status; its DataRowID.
    int Write(const FacadeSession& session, int ownedBy, const QDate& start, const QDate& end, int workStatus = 3)
    {
        // Saves through the given session but sets OwnedBy from the argument, so the caller has to
        // pass a session and a data ID of the same user. The number comes from m_next, which goes
        // up by one per call: the first certificate of a test is 1, the second 2, unless the test
        // sets m_next itself.
        FacadeDataSet row = Certificate(kPatient, start);
        row->Edit();
        row->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(ownedBy);
        row->FieldByName(kWorkStatus).SetAsInteger(workStatus);
        if (end.isValid())
            row->FieldByName(kEndDate).SetAsDateTime(end.startOfDay());
        else
            row->FieldByName(kEndDate).Clear();
        row->Post();
        return FacadeProxy::Call(session, SaveSickLeave, *row, m_next++);
    }

    int WriteAnna(const QDate& start, const QDate& end, int workStatus = 3)
    {
        return Write(Anna(), m_annaDataId, start, end, workStatus);
    }

    // Each group's caption followed by its certificates' numbers and days left.
    static QStringList Lines(const TfrmSickLeaveLvOverViewUser& frame)
    {
        // A row without a DataRowID is a group row and gives its caption. A certificate gives
        // number, space, days left, so one with no days left to show ends in a space, as in "4 ".
        QStringList lines;
        for (int index = 0; index < frame.TreeList().GetRowCount(); ++index) {
            const TZVTreeListRow* row = frame.TreeList().GetRow(index);
            lines << (CellText(row, Col::colDataRowID).isEmpty()
                          ? CellText(row, 0)
                          : CellText(row, Col::colRecno) + " " + CellText(row, Col::colDaysLeft));
        }
        return lines;
    }

    static void Focus(TfrmSickLeaveLvOverViewUser& frame, int dataRowId)
    {
        // Goes by DataRowID and not by row index, since the index shifts with the sort order and
        // the group rows.
        frame.TreeList().SetSelectedIndex(frame.TreeList().FindRow(Col::colDataRowID, QString::number(dataRowId)));
    }

    test::ManualClock m_clock{kToday.startOfDay().addSecs(10 * 3600)};
    FacadeSession m_boAtNorrby;
    int m_next = 1;
};

TEST_P(SickLeaveLvOverViewUserTest, OpenAndClosedCertificatesWithTheDaysLeftOfTheOpenOnes)
{
    // In the order of writing: 1 ended yesterday (-1 days left), 2 ends today (0), 3 has work
    // status 1 and so is closed, 4 has no end, 5 starts 40 days back, and 6 is Bo's with 4 days
    // left. All but 3 keep the default status 3, which puts them under "Open".
    WriteAnna(kToday.addDays(-8), kToday.addDays(-1));
    WriteAnna(kToday.addDays(-6), kToday);
    WriteAnna(kToday.addDays(-5), kToday.addDays(-2), 1);
    WriteAnna(kToday.addDays(-4), QDate());
    WriteAnna(kToday.addDays(-40), kToday.addDays(-35));
    Write(m_boAtNorrby, m_boDataId, kToday.addDays(-3), kToday.addDays(4));
    auto frame = Open();

    EXPECT_EQ(frame->DateFrom().GetDate(), kToday.addDays(-30));
    EXPECT_EQ(frame->DateTo().GetDate(), kToday);
    EXPECT_EQ(Lines(*frame), (QStringList{"Open", "4 ", "2 0", "1 -1", "Closed", "3 "}))
        << "newest first; the one of 40 days ago is outside the range, Bo's is not Anna's";
    const int overdue = frame->TreeList().FindRow(Col::colRecno, "1");
    const int today = frame->TreeList().FindRow(Col::colRecno, "2");
    // Number 2 ends today and has 0 days left, so the comparison also pins the limit: the mark
    // begins the day after the end, not on it.
    EXPECT_NE(frame->TreeList().GetRow(overdue)->GetCell(Col::colDaysLeft)->GetFontColor(),
              frame->TreeList().GetRow(today)->GetCell(Col::colDaysLeft)->GetFontColor())
        << "an open certificate past its end is marked";
    const TZVTreeListRow* noEnd = frame->TreeList().GetRow(frame->TreeList().FindRow(Col::colRecno, "4"));
    // Without an end there is neither a last day nor a number of days to count, and both cells
    // have to stay empty.
    EXPECT_EQ(CellText(noEnd, Col::colTo) + CellText(noEnd, Col::colCount), "");
    EXPECT_TRUE(CellText(noEnd, Col::colPatient).endsWith("Ozola, Ilze"));

    // Choosing a button or a date is enough to refill the list; the test never asks for a reload.
    // Bo's certificate 6 started last, so it leads the open ones in descending order and ends them
    // in ascending order.
    Control<QRadioButton>(*frame, "rbShowByUnit")->setChecked(true);
    EXPECT_EQ(Lines(*frame), (QStringList{"Open", "6 4", "4 ", "2 0", "1 -1", "Closed", "3 "}));
    Control<QRadioButton>(*frame, "rdoAscending")->setChecked(true);
    EXPECT_EQ(Lines(*frame), (QStringList{"Open", "1 -1", "2 0", "4 ", "6 4", "Closed", "3 "}));
    // Moving the start back to 50 days ago takes in certificate 5 from 40 days ago, which makes
    // the seven lines eight.
    frame->DateFrom().SetDate(kToday.addDays(-50));
    EXPECT_EQ(Lines(*frame).size(), 8);
}

// Under the group rows' indentation a period's dates, four-digit years included, stand whole.
TEST_P(SickLeaveLvOverViewUserTest, ThePeriodsDatesAreShownWhole)
{
    WriteAnna(kToday.addDays(-12), kToday.addDays(7));
    auto frame = Open();
    const TZVTreeList& list = frame->TreeList();
    const int row = list.FindRow(Col::colRecno, "1");
    ASSERT_GE(row, 0);
    for (const int column : {Col::colFrom, Col::colTo}) {
        // The view's own size hint for the cell is the width its text needs with the current font
        // and style, so no pixel number is fixed here.
        const QModelIndex cell = list.GetModel().IndexOf(*list.GetRow(row), column);
        EXPECT_GE(list.GetColumn(column)->GetWidth(), list.GetGrid().sizeHintForIndex(cell).width())
            << list.GetColumn(column)->GetCaption().toStdString();
    }
}

TEST_P(SickLeaveLvOverViewUserTest, ADeletedCertificateIsStruckOut)
{
    const int deleted = WriteAnna(kToday.addDays(-3), kToday.addDays(2));
    WriteAnna(kToday.addDays(-2), kToday.addDays(2));
    // Deleting the row changes just the fetched dataset; the save that follows carries it to the
    // server. The certificate is expected to stay in the list afterwards, struck out, so it can
    // still be found by its DataRowID.
    const FacadeDataSet row = FacadeProxy::Call(Anna(), GetSickLeave, deleted);
    row->Delete();
    FacadeProxy::Call(Anna(), SaveSickLeave, *row, 0);
    auto frame = Open();

    const TZVTreeListRow* struck = frame->TreeList().GetRow(
        frame->TreeList().FindRow(Col::colDataRowID, QString::number(deleted)));
    ASSERT_NE(struck, nullptr);
    EXPECT_TRUE(struck->GetCell(Col::colDate)->GetFont().strikeOut());
    EXPECT_TRUE(struck->GetCell(Col::colRecno)->GetFont().strikeOut());
    const TZVTreeListRow* kept = frame->TreeList().GetRow(frame->TreeList().FindRow(Col::colRecno, "2"));
    EXPECT_FALSE(kept->GetCell(Col::colRecno)->GetFont().strikeOut());
}

TEST_P(SickLeaveLvOverViewUserTest, TheCertificateOpensInItsCasebookAndGroupRowsOpenNothing)
{
    const int id = WriteAnna(kToday.addDays(-3), kToday.addDays(2));
    auto frame = Open();
    // Index 0 is the first group row. Both actions must leave m_executed empty there, which also
    // lets the checks below count from zero.
    frame->TreeList().SetSelectedIndex(0);
    frame->ViewSelected();
    frame->OpenCasebook();
    EXPECT_TRUE(m_executed.isEmpty()) << "the group row \"Open\" names no certificate";

    Focus(*frame, id);
    frame->ViewSelected();
    frame->OpenCasebook();
    ASSERT_EQ(m_executed.size(), 2);
    TZVMacroCommand view;
    // The frame hands over its commands as text, so they are parsed back before their parts are
    // compared. The first one opens the certificate itself and keeps the casebook's pop-ups away;
    // the second opens the casebook with pop-ups and its default macro.
    view.Parse(m_executed[0]);
    EXPECT_EQ(view.Journal().PatientID(), kPatient);
    EXPECT_EQ(view.Journal().JournalTypeID(), m_primary);
    EXPECT_FALSE(view.Journal().ShowPopUps());
    EXPECT_EQ(view.Module().GetCommand(), TModuleCommand::mcView);
    EXPECT_EQ(view.Module().ParamCommand().DataRowID(), id);
    TZVMacroCommand casebook;
    casebook.Parse(m_executed[1]);
    EXPECT_TRUE(casebook.Journal().ShowPopUps());
    EXPECT_TRUE(casebook.Journal().RunDefaultMacro());
}

TEST_P(SickLeaveLvOverViewUserTest, TheReportListsTheCertificatesByNumber)
{
    // The numbers are set by hand so that the higher one is written first: the report has to give
    // 3 before 7, against the order of writing.
    m_next = 7;
    WriteAnna(kToday.addDays(-9), kToday.addDays(-5));
    m_next = 3;
    WriteAnna(kToday.addDays(-1), kToday.addDays(5));
    auto frame = Open();
    frame->Print();

    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, "SickLeaveLv_Report1");
    EXPECT_EQ(m_printed[0].mainName, "Sickleave");
    ASSERT_EQ(m_printed[0].rows.size(), 2);
    EXPECT_EQ(m_printed[0].rows[0].value("Sequence"), "3");
    EXPECT_EQ(m_printed[0].rows[1].value("Sequence"), "7");
    EXPECT_EQ(m_printed[0].rows[0].value("PatientName"), "Ozola, Ilze");
    // Both ends of the period count: from 9 days ago to 5 days ago is 4 days apart and makes 5
    // days.
    EXPECT_EQ(m_printed[0].rows[1].value("NumberOfDays"), "5");
}

TEST_P(SickLeaveLvOverViewUserTest, TheOverviewCommandGivesThisListOnlyInMyWork)
{
    // The class has to be registered before the module is asked for a frame. The same command is
    // then given twice and just the container's kind changes, so the kind alone decides whether
    // this list is made.
    RegisterSickLeaveLvOverViewUser();
    m_container.kind = ContainerType::ctUser;
    TZVOpenModuleCommand command;
    command.SetModuleID(kSickLeaveLvModuleID);
    command.SetCommand(TModuleCommand::mcOverView);
    QWidget* frame = nullptr;
    m_module->CreateFrameForCommand(&m_owner, frame, command);
    EXPECT_NE(qobject_cast<TfrmSickLeaveLvOverViewUser*>(frame), nullptr);

    m_container.kind = ContainerType::ctCasebook;
    QWidget* casebookFrame = nullptr;
    m_module->CreateFrameForCommand(&m_owner, casebookFrame, command);
    EXPECT_EQ(qobject_cast<TfrmSickLeaveLvOverViewUser*>(casebookFrame), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, SickLeaveLvOverViewUserTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
