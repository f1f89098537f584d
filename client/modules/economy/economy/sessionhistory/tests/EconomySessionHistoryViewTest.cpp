/*
 * Opens the session history view through the economy module's own command path and checks what its
 * tree shows and which command it sends on. The fixture supplies two closed sessions on two
 * registers, only one of them with an event, so the session list and the event list must differ.
 * Commands the view executes are collected in m_executed and not carried out, which lets a test
 * take them apart. A last test without a database calls FillCashSessionList directly to see how it
 * copes with an exception.
 */
#include "CashSessionList.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EconomyFrameWorld.h"
#include "EconomySessionHistoryView.h"
#include "ManualClock.h"
#include "OverviewRows.h"
#include "TreeListModel.h"
#include "ZVTreeList.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeListRow.h"

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace qor {
namespace {

using View = TfrmEconomySessionHistoryView;

class EconomySessionHistoryViewTest : public test::EconomyFrameWorld {
protected:
    void SetUp() override
    {
        EconomyFrameWorld::SetUp();
        // A skip in the base SetUp returns only from the base function, so it has to be checked
        // here before the database is used.
        if (IsSkipped())
            return;
        RegisterEconomySessionHistoryView();
        m_first = AddCashSession(m_desk1, At(5), At(5, 17));
        AddCashEvent(m_first, 1, 500'0000, At(5, 8));
        // This session gets no event, so Desk 2 appears in the session list but must be missing
        // from the event list.
        m_second = AddCashSession(m_desk2, At(6), At(6, 17));
    }
    void TearDown() override
    {
        EconomyFrameWorld::TearDown();
        // The maker is held statically and would outlive the fixture, so it is replaced by an
        // empty one.
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::SessionHistory, {});
    }

    // An id of 0 leaves the parameter out, which gives a command that names no cash register.
    View* OpenHistory(int ecCashRegId)
    {
        QList<std::pair<QString, QString>> params = {{QStringLiteral("Name"), QStringLiteral("SessionHistory")},
                                                     {QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                                     {QStringLiteral("EcModuleName"), QStringLiteral("Clinic")}};
        if (ecCashRegId > 0)
            params.append({QStringLiteral("EcCashRegID"), QString::number(ecCashRegId)});
        return Open<View>(Command(TModuleCommand::mcOverView, params));
    }

    // Each group row's text and whether it is expanded.
    static QStringList Groups(const TZVTreeList& list)
    {
        QStringList groups;
        for (int row = 0; row < list.GetRowCount(); ++row)
            if (list.GetRow(row)->GetIsGroup())
                groups << CellText(list.GetRow(row), 0) + (list.GetRow(row)->GetExpanded() ? QStringLiteral("+") : QString());
        return groups;
    }

    // Finds the first row below a group whose column 0 has the text, or -1. Because event rows
    // show their session id there, the same call finds a session in one list and its event in the
    // other.
    static int RowOf(const TZVTreeList& list, const QString& text)
    {
        for (int row = 0; row < list.GetRowCount(); ++row)
            if (!list.GetRow(row)->GetIsGroup() && CellText(list.GetRow(row), 0) == text)
                return row;
        return -1;
    }

    // The view counts its start date back from this clock, which puts both sessions of SetUp
    // inside the range.
    test::ManualClock m_clock{At(20, 14)};
    int m_first = 0;
    int m_second = 0;
};

TEST_P(EconomySessionHistoryViewTest, OnlyTheCommandsCashRegisterStartsExpanded)
{
    View* withRegister = OpenHistory(m_desk2);
    ASSERT_NE(withRegister, nullptr);
    EXPECT_EQ(withRegister->Caption(), QStringLiteral("Session overview (Clinic)"));
    EXPECT_EQ(Groups(withRegister->List()), QStringList({QStringLiteral("Desk 1"), QStringLiteral("Desk 2+")}));
    delete withRegister;
    View* without = OpenHistory(0);
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(Groups(without->List()), QStringList({QStringLiteral("Desk 1"), QStringLiteral("Desk 2")}));
}

// A session's start and stop are shown whole, not cut to "5 Nov 2026 08:...".
TEST_P(EconomySessionHistoryViewTest, ASessionsStartAndStopAreShownWhole)
{
    View* view = OpenHistory(m_desk1);
    ASSERT_NE(view, nullptr);
    // The cell is measured in the laid-out grid, so the view needs a size and must be shown. The
    // session must also lie in an expanded group, hence the command with m_desk1; a row in a
    // collapsed group has an empty rectangle.
    view->resize(900, 500);
    view->show();
    TZVTreeList& list = view->List();
    const int session = RowOf(list, QString::number(m_first));
    ASSERT_GE(session, 0);
    for (const int column : {int(cscStart), int(cscStop)}) {
        const QModelIndex moment = list.GetModel().IndexOf(*list.GetRow(session), column);
        const QRect cell = list.GetGrid().visualRect(moment);
        ASSERT_FALSE(cell.isEmpty()) << column;
        EXPECT_GE(cell.width(), list.GetGrid().sizeHintForIndex(moment).width())
            << CellText(list.GetRow(session), column).toStdString();
    }
}

TEST_P(EconomySessionHistoryViewTest, TheEventListFollowsTheRadioButtonsOnUpdateAndListsOnlyRegistersWithEvents)
{
    View* view = OpenHistory(m_desk1);
    ASSERT_NE(view, nullptr);
    view->EventListButton().setChecked(true);
    // Checking the button alone must not change the mode, since the rows on screen are still
    // sessions.
    EXPECT_FALSE(view->ShowsEvents());
    view->findChild<QPushButton*>(QStringLiteral("ButtonUpdate"))->click();
    EXPECT_TRUE(view->ShowsEvents());
    EXPECT_EQ(Groups(view->List()), QStringList{QStringLiteral("Desk 1+")});
    const int event = RowOf(view->List(), QString::number(m_first));
    ASSERT_GE(event, 0);
    EXPECT_EQ(CellText(view->List().GetRow(event), View::ecDescription), QStringLiteral("Opening cash register "));
}

// Shown as the sessions are: the command's cash register open, the event's moment not cut.
TEST_P(EconomySessionHistoryViewTest, TheEventListShowsTheCommandsCashRegisterOpenAndItsMomentsWhole)
{
    View* view = OpenHistory(m_desk1);
    ASSERT_NE(view, nullptr);
    view->resize(900, 500);
    view->show();
    view->EventListButton().setChecked(true);
    view->findChild<QPushButton*>(QStringLiteral("ButtonUpdate"))->click();
    TZVTreeList& list = view->List();
    const int event = RowOf(list, QString::number(m_first));
    ASSERT_GE(event, 0);
    const TZVTreeListRow& group = *list.GetRow(event)->GetParent();
    EXPECT_TRUE(list.GetGrid().isExpanded(list.GetModel().IndexOf(group, 0)));
    const QModelIndex moment = list.GetModel().IndexOf(*list.GetRow(event), View::ecWhen);
    const QRect cell = list.GetGrid().visualRect(moment);
    ASSERT_FALSE(cell.isEmpty());
    EXPECT_GE(cell.width(), list.GetGrid().sizeHintForIndex(moment).width())
        << CellText(list.GetRow(event), View::ecWhen).toStdString();
}

TEST_P(EconomySessionHistoryViewTest, ASessionOpensItsReportAndAGroupRowNothing)
{
    View* view = OpenHistory(m_desk1);
    ASSERT_NE(view, nullptr);
    // Row 0 is the group row of Desk 1, which has no session to open.
    view->List().SetSelectedIndex(0);
    view->ViewSession();
    EXPECT_TRUE(m_executed.isEmpty());

    const struct Case {
        const char* what;
        bool events;
    } cases[] = {{"session list", false}, {"event list", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Qt does not let the checked button of an exclusive group be unchecked directly, so the
        // call that passes true does the switching and the other changes nothing.
        view->EventListButton().setChecked(c.events);
        view->findChild<QRadioButton*>(QStringLiteral("RadioButtonSessionList"))->setChecked(!c.events);
        view->LoadList();
        // Loading rebuilds the rows, so the selection is made afterwards.
        view->List().SetSelectedIndex(RowOf(view->List(), QString::number(m_first)));
        view->findChild<QToolButton*>(QStringLiteral("btnViewSession"))->click();
        ASSERT_EQ(m_executed.size(), 1);
        // Taking the command out empties m_executed, so the next case again expects exactly one.
        const auto command = Parsed(m_executed.takeFirst());
        EXPECT_EQ(ParamOf(*command, "Name"), QStringLiteral("SessionReport"));
        EXPECT_EQ(ParamOf(*command, "SessionID"), QString::number(m_first));
        EXPECT_EQ(ParamOf(*command, "EcCashRegID"), QString::number(m_desk1));
        // The name takes two routes: from a hidden column in the session list, and from the cash
        // register data set in the event list.
        EXPECT_EQ(ParamOf(*command, "EcCashRegName"), QStringLiteral("Desk 1"));
    }
}

// A user name that cannot be read (the server is gone) fails the fill, and the list paints again.
TEST(CashSessionListTest, AFailedUserLookupLeavesTheListPainting)
{
    DataSet sessions;
    for (const FieldDef& def :
         {FieldDef{QStringLiteral("EcCashRegID"), FieldType::Integer}, FieldDef{QStringLiteral("CashRegName"), FieldType::String},
          FieldDef{QStringLiteral("TrSessionID"), FieldType::Integer}, FieldDef{QStringLiteral("Start"), FieldType::DateTime},
          FieldDef{QStringLiteral("Closed"), FieldType::DateTime}, FieldDef{QStringLiteral("Diff"), FieldType::Currency},
          FieldDef{QStringLiteral("ClosedBy"), FieldType::Integer}})
        sessions.AddFieldDef(def);
    sessions.Append();
    sessions.FieldByName(QStringLiteral("EcCashRegID")).SetAsInteger(3);
    sessions.FieldByName(QStringLiteral("CashRegName")).SetAsString(QStringLiteral("Desk 1"));
    sessions.FieldByName(QStringLiteral("TrSessionID")).SetAsInteger(41);
    // An id above 0 is needed here, as the user lookup that has to throw is skipped otherwise.
    sessions.FieldByName(QStringLiteral("ClosedBy")).SetAsInteger(7);
    sessions.Post();
    TZVTreeList list;

    EXPECT_THROW(FillCashSessionList(list, sessions, kExpandAllCashRegisters,
                                     [](int) -> QString { throw std::runtime_error("the server is gone"); }),
                 std::runtime_error);
    // The exception passes through the fill while an update is running. If the update were not
    // ended on the way out, the grid would stay frozen.
    EXPECT_FALSE(list.IsUpdating());
    EXPECT_TRUE(list.GetGrid().updatesEnabled());

    // The same list is filled again after the failure. Two rows, the group and its session, show
    // that nothing of the broken first fill is left.
    FillCashSessionList(list, sessions, kExpandAllCashRegisters, [](int) { return QStringLiteral("Anna"); });
    ASSERT_EQ(list.GetRowCount(), 2);
    EXPECT_EQ(CellText(list.GetRow(1), cscClosedBy), QStringLiteral("Anna"));
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomySessionHistoryViewTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
