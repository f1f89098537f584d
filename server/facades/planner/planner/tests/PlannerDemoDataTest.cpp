/*
 * Opens an embedded server on a new database file and walks through its demo data as a client
 * would, with facade calls after a login. The ticket of the login carries the later calls. The
 * checks go from the unit's resources and codes over the week's appointments, today's reception
 * list and the free slots to the waiting lists, and end with a second login at another unit. Dates
 * are reckoned from the current day, so the test holds on any weekday.
 */
#include "Clock.h"
#include "DataSet.h"
#include "FacadeConnections.h"
#include "FacadeProxy.h"
#include "ServerAssembly.h"
#include "ServerVersion.h"
#include "SessionFacade.h"
#include "TmClientFacade.h"
#include "TmTemplateAdminFacade.h"
#include "TmWaitListFacade.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace qor {
namespace {

// The embedded server's demo gives a new user a planner with content: units, users, resources,
// codes, a week of appointments with patients, free template slots around them, and waiting
// lists with their categories and entries.
TEST(PlannerDemoDataTest, TheDemoUserMeetsAPlannerWithAWeekOfAppointmentsAndFreeSlots)
{
    // The directory and the database in it are removed when the test leaves this scope.
    QTemporaryDir dir;
    const QString path = dir.filePath("demo.db");
    // Has to be set before the first call, as the server address below starts with embedded: and
    // the factory is what opens such a file.
    SetEmbeddedEndpointFactory([](const QString& file) { return OpenEmbeddedServer(file, "demo-pw"); });
    const QString server = "embedded:" + path;
    // The client's version is sent as its first two parts, so 3.4.1 would go as 3.4. No unit is
    // chosen here; the login result names the one it opened.
    const LoginResult login = FacadeProxy::Call({server, {}}, SessionFacade::Login, "anna", "demo-pw", "QorClient",
                                                ServerVersion().section('.', 0, 1), std::nullopt);
    const FacadeSession anna{server, login.Ticket, login.UnitID};

    auto units = FacadeProxy::Call(anna, TmClientFacade::GetPlannerUnits);
    EXPECT_GE(units->RecordCount(), 2);
    auto resources = FacadeProxy::Call(anna, TmTemplateAdminFacade::GetUnitResources, login.UnitID);
    EXPECT_GE(resources->RecordCount(), 2);
    EXPECT_GE(FacadeProxy::Call(anna, TmClientFacade::GetPlannerCodes)->RecordCount(), 3);

    const QDate today = Now().date();
    // dayOfWeek counts from 1 for Monday to 7 for Sunday: on a Wednesday this adds 1 - 3 = -2
    // days, on a Sunday -6, and on a Monday none.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    auto week = FacadeProxy::Call(anna, TmClientFacade::GetUserItems, login.UserID, monday.startOfDay(),
                                  monday.addDays(6).startOfDay());
    // Six of the week's pattern and five of the front desk's day.
    ASSERT_EQ(week->RecordCount(), 6 + 5);
    // The demo's appointments have one patient and a description each; an empty description would
    // also be the sign of an item whose contents the caller may not read.
    for (week->First(); !week->Eof(); week->Next()) {
        EXPECT_EQ(week->FieldByName("PatientCount").AsInteger(), 1);
        EXPECT_FALSE(week->FieldByName("Description").AsString().isEmpty());
    }
    auto day = FacadeProxy::Call(anna, TmClientFacade::GetReceptionList, today.startOfDay(), QList<int>{}, QList<int>{},
                                 QList<int>{}, QList<int>{});
    int arrived = 0, cancelled = 0, ofToday = 0;
    for (day->First(); !day->Eof(); day->Next()) {
        // The comparison counts as 1 or 0, so the sums are numbers of rows.
        ofToday += day->FieldByName("AppStart").AsDateTime().date() == today;
        arrived += day->FieldByName("Arrived").AsBoolean();
        cancelled += !day->FieldByName("CancelType").IsNull();
    }
    // A lower bound, because the week's pattern may put an appointment on today besides the five
    // of the front desk.
    EXPECT_GE(ofToday, 5);
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(cancelled, 1);
    // The 0 stands in the resource's place, as the slots asked for are those of a user, from
    // Monday to Friday.
    auto free = FacadeProxy::Call(anna, TmClientFacade::GetEmptySlots, login.UnitID, 0, login.UserID, monday.startOfDay(),
                                  monday.addDays(4).startOfDay());
    EXPECT_GT(free->RecordCount(), 50);

    auto lists = FacadeProxy::Call(anna, TmWaitListFacade::GetListSummary);
    ASSERT_GE(lists->RecordCount(), 2);
    int ready = 0, passed = 0;
    for (lists->First(); !lists->Eof(); lists->Next()) {
        const int listId = lists->FieldByName("TmWaitListID").AsInteger();
        // Called with the id of each row, so every list of the summary must have its entries and
        // its categories.
        EXPECT_GE(FacadeProxy::Call(anna, TmWaitListFacade::GetItems, listId)->RecordCount(), 2);
        EXPECT_GE(FacadeProxy::Call(anna, TmWaitListFacade::GetCategories, listId)->RecordCount(), 2);
        ready += lists->FieldByName("ItemCount").AsInteger();
        passed += lists->FieldByName("ItemPassed").AsInteger();
    }
    // The passed entries are among the ready ones, so the strict comparison asks for at least one
    // entry that may be called and is not overdue.
    EXPECT_GT(ready, passed) << "some entries to call, fewer of them overdue";
    EXPECT_GT(passed, 0);

    // At her Latvian unit Anna has a planner of her own with free slots.
    const QList<LoginUnit> annasUnits = FacadeProxy::Call({server, {}}, SessionFacade::GetLoginUnits, "anna", "demo-pw");
    // The unit is found by its name, as its id is given by the database; the ASSERT_NE below keeps
    // the end iterator from being read.
    const auto latvian = std::find_if(annasUnits.begin(), annasUnits.end(), [](const LoginUnit& unit) {
        return unit.Name == QString::fromUtf8("Rīgas ģimenes ārstu prakse");
    });
    ASSERT_NE(latvian, annasUnits.end());
    // A session belongs to one unit, so working at the other unit takes a login of its own, this
    // time with the unit given.
    const LoginResult atRiga = FacadeProxy::Call({server, {}}, SessionFacade::Login, "anna", "demo-pw", "QorClient",
                                                 ServerVersion().section('.', 0, 1), latvian->UnitID);
    const FacadeSession annaAtRiga{server, atRiga.Ticket, atRiga.UnitID};
    EXPECT_GT(FacadeProxy::Call(annaAtRiga, TmClientFacade::GetEmptySlots, atRiga.UnitID, 0, atRiga.UserID, monday.startOfDay(),
                                monday.addDays(4).startOfDay())
                  ->RecordCount(),
              0);
    // The factory outlives the test body, so it is taken away again before other tests run in the
    // same process.
    SetEmbeddedEndpointFactory(nullptr);
}

} // namespace
} // namespace qor
