/*
 * Checks the view of a single waiting-list entry: which actions each version offers, calling by
 * letter, scrolling, restyling of the preview and the links it gives. Every test gets a fresh
 * entry that already has two versions, and the entry is deleted afterwards. The view is opened
 * from a command, as the module does it, and its state is mostly read from which of its three
 * buttons are enabled.
 */
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "PlannerActions.h"
#include "PlannerModuleFixture.h"
#include "PlannerPrintouts.h"
#include "PreViewRich.h"
#include "PreviewRestyleProbe.h"
#include "Planner_ResourcesAndFunctions.h"
#include "Planner_WaitingView.h"
#include "ScopedDefaultLocale.h"
#include "SheetWheelTurns.h"
#include "TmWaitListFacade.h"
#include "ZVBusClient.h"
#include "frmVersionInfo.h"

#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The view of a waiting-list entry of anna's unit, saved twice; the suite shares one demo
// database, so the entry is deleted again.
class WaitingViewTest : public test::PlannerModuleServerTest {
protected:
    void SetUp() override
    {
        // The base comes first, because the session used below belongs to the module it prepares.
        test::PlannerModuleServerTest::SetUp();
        const FacadeSession session = m_module.Session();
        auto [entry, patients, links] = FacadeProxy::Call(session, TmWaitListFacade::NewWaitingEntry);
        entry->Append();
        entry->FieldByName("TmWaitListID").SetAsInteger(WaitingListId("Minor surgery"));
        entry->FieldByName("Description").SetAsString(" 1 Viewed, Patient");
        entry->FieldByName("Priority").SetAsString("H");
        // From today to day 10, so the entry can be called and booked at once; the test of the
        // links expects this tenth day again.
        entry->FieldByName("BookFrom").SetAsDateTime(QDate::currentDate().startOfDay());
        entry->FieldByName("BookBefore").SetAsDateTime(QDate::currentDate().addDays(10).startOfDay());
        entry->Post();
        patients->Append();
        patients->FieldByName("PatientID").SetAsInteger(Ids().obergPatientId);
        patients->Post();
        m_entryId = FacadeProxy::Call(session, TmWaitListFacade::SaveWaitingEntry, *entry, *patients, *links);
        // Reads the stored entry back and saves it without a change. Every save makes a version,
        // so the tests start at version 2 with an older version 1 to look at.
        PlannerTriple stored;
        GetWaitingEntry(session, m_entryId, -1, stored);
        SaveWaitingEntry(session, stored.Items(), *stored.patients, *stored.links);
    }
    void TearDown() override
    {
        // Deleted before the base is torn down, while there is still a session to delete with.
        DeleteWaitingEntry(m_module.Session(), m_entryId);
        test::PlannerModuleServerTest::TearDown();
    }

    // Takes the id as a parameter so that a test can also ask for an entry that does not exist.
    // The result is null when the module made no view of this class.
    std::unique_ptr<TfrmPlannerWaitingView> OpenView(const QString& entryId)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
        command.SetCommand(TModuleCommand::mcView);
        command.ParamCommand().SetViewState(TViewState::vsView);
        command.ParamCommand().ParamList().AddParam("WLstID", QString::number(WaitingListId("Minor surgery")));
        command.ParamCommand().ParamList().AddParam("TmWaitingID", entryId);
        command.ParamCommand().ParamList().AddParam("ViewType", "vWaitingItem");
        QWidget* made = nullptr;
        m_module.CreateFrameForCommand(nullptr, made, command);
        std::unique_ptr<TfrmPlannerWaitingView> view(qobject_cast<TfrmPlannerWaitingView*>(made));
        if (view)
            view->InitializeFrame();
        return view;
    }

    // Gives the names in the fixed order edit, book, call, so that a test can compare the whole
    // state with one list and also notices a button enabled by mistake.
    static QStringList Enabled(TfrmPlannerWaitingView& view)
    {
        QStringList enabled;
        for (const char* name : {"btnEdit", "btnBook", "btnCall"})
            if (view.findChild<QToolButton*>(name)->isEnabled())
                enabled << name;
        return enabled;
    }

    QString m_entryId;
};

TEST_F(WaitingViewTest, TheNewestVersionOffersItsActionsAnOlderOneNone)
{
    auto view = OpenView(m_entryId);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Caption(), "View place on waitinglist");
    EXPECT_EQ(view->VersionBar().Version(), 2);
    EXPECT_EQ(Enabled(*view), QStringList({"btnEdit", "btnBook", "btnCall"}));
    // Going back to version 1 must take away all three actions, as they apply to the newest state
    // only.
    view->ShowVersion(1);
    EXPECT_EQ(view->VersionBar().Version(), 1);
    EXPECT_EQ(Enabled(*view), QStringList()) << "an older version";

    // Back to the newest version before the actions run, since the older one offers none.
    view->ShowVersion(2);
    view->EditEntry();
    view->BookEntry();
    ASSERT_EQ(executed.size(), 2);
    EXPECT_TRUE(executed.at(0).contains("eWaitingItem"));
    // Compared without braces, so the check does not depend on how the command writes the id.
    EXPECT_TRUE(executed.at(0).contains(QString(m_entryId).remove(u'{').remove(u'}')));
    EXPECT_TRUE(executed.at(1).contains("ePlannerItem"));
    EXPECT_TRUE(executed.at(1).contains("AppointmentDetail"));
}

TEST_F(WaitingViewTest, CallingPrintsTheLetterAndThenOnlyBookingIsLeft)
{
    auto view = OpenView(m_entryId);
    ASSERT_NE(view, nullptr);
    bool printerWorks = false;
    QStringList printed;
    // Stands in for the printer; its result decides whether the entry counts as called. The flag
    // is captured by reference and switched between the two calls.
    m_module.Actions().SetPrinter([&](const TPlannerPrintout& printout) {
        printed << printout.reportName;
        return printerWorks;
    });
    view->CallEntry();
    EXPECT_EQ(printed, QStringList({"Waiting_Call1"}));
    EXPECT_TRUE(Enabled(*view).contains("btnCall")) << "a cancelled printout changes nothing";

    printerWorks = true;
    view->CallEntry();
    EXPECT_EQ(Enabled(*view), QStringList({"btnEdit", "btnBook"}));
    // The two saves of SetUp plus the call make 3; the failed attempt before it must not have
    // added a version.
    EXPECT_EQ(view->VersionBar().Version(), 3) << "the call is a save of its own";
    // A second view reads the entry from the server, which proves that the call was stored and not
    // just shown in the first view.
    auto reopened = OpenView(m_entryId);
    EXPECT_EQ(Enabled(*reopened), QStringList({"btnEdit", "btnBook"})) << "a called entry is booked, not called again";
}

TEST_F(WaitingViewTest, AShortIdShowsAnEmptyView)
{
    // Too short for a full id. Opening must neither throw nor fail to make a view; it shows one
    // without any enabled action.
    auto view = OpenView("{1234}");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Enabled(*view), QStringList());
}

TEST_F(WaitingViewTest, TheWheelScrollsTheSheetByTheSystemsLinesAndSidewaysWithShift)
{
    auto view = OpenView(m_entryId);
    ASSERT_NE(view, nullptr);
    test::ExpectWheelTurnsScrollTheSheet(*view);
}

TEST_F(WaitingViewTest, AStyleChangeOnTheBusFormatsThePreviewAgain)
{
    auto view = OpenView(m_entryId);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(test::PreviewIsRestyledBy(view->Preview(),
                                          [&] { static_cast<TZVBusClient&>(*view).DoStyleChanged(TModuleID::miPlanner); }));
    // The counter-check with an empty action: without it, a preview that restyles by itself would
    // pass the check above.
    EXPECT_FALSE(test::PreviewIsRestyledBy(view->Preview(), [] {})) << "nothing restyles without the message";
}

// The links of an entry with a category name it and the day to book before, in the program's date format.
TEST_F(WaitingViewTest, TheLinksOfAnEntryNameItsCategoryAndBookBeforeDay)
{
    const FacadeSession session = m_module.Session();
    // The category is taken from the list's own choices and not by a fixed number, so the test
    // relies only on there being at least one.
    auto categories = FacadeProxy::Call(session, TmWaitListFacade::GetCategories, WaitingListId("Minor surgery"));
    ASSERT_GT(categories->RecordCount(), 0);
    categories->First();
    PlannerTriple stored;
    GetWaitingEntry(session, m_entryId, -1, stored);
    stored.Items().First();
    // The stored row is changed in place and posted before it is saved with its patients and
    // links; the view opened afterwards shows this newest version.
    stored.Items().Edit();
    stored.Items().FieldByName("CategoryID").SetAsInteger(categories->FieldByName("TermID").AsInteger());
    stored.Items().Post();
    SaveWaitingEntry(session, stored.Items(), *stored.patients, *stored.links);
    // Under en_US the default short date has a two-digit year, so the link text matches only if
    // the view uses the program's own format.
    const test::ScopedDefaultLocale locale("en_US");
    auto view = OpenView(m_entryId);
    ASSERT_NE(view, nullptr);
    TZVDataRowLinkList links;
    view->GetDataRowLinks(links, 0);
    // The subject is the description exactly as SetUp stored it, leading space included.
    EXPECT_EQ(links.Subject, " 1 Viewed, Patient");
    EXPECT_EQ(links.Text, categories->FieldByName("TermName").AsString() + "Book before  " +
                              DateToShortStr(false, QDate::currentDate().addDays(10).startOfDay()));
}

} // namespace
} // namespace qor
