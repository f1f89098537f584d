/*
 * Checks the event search through the facade proxy, from session to returned rows, on each
 * backend. SetUp() opens one session for a system administrator and one for a unit administrator;
 * Event() writes rows straight into the table, and Find() reads them back as short texts. Events
 * therefore need no administration action to produce them, and their times can be set to the
 * minute.
 */
#include "AdminEventFacade.h"
#include "AdminEventOperations.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

const QDate kDay(2026, 3, 2);

class AdminEventFacadeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override { return CoreMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminEventFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int unit = rows.AddUnit("Norrby");
        m_adminId = rows.AddUser({"sysadmin", "pw"});
        // Two names for the same user, the newer one last, so that a search returning the older or
        // both would fail the tests.
        rows.AddUserData(m_adminId, "Old Name");
        rows.AddUserData(m_adminId, "System Admin");
        m_admin = {kEmbeddedServerName, OpenSession(m_adminId, unit, kSystemAdminLevel)};
        m_unitAdmin = {kEmbeddedServerName, OpenSession(rows.AddUser({"bo", "pw"}), unit, kUnitAdminLevel)};
    }

    void Event(const QDateTime& at, const QString& code, const QVariant& extra1 = {})
    {
        SqlQuery(Db(), "INSERT INTO admin_events (created, created_by, event_code, event_action, name1, name2, extra1) "
                       "VALUES (:at, :by, :code, 'M', 'one', 'two', :extra)")
            .Bind("at", WallClockMs(at))
            .Bind("by", m_adminId)
            .Bind("code", code)
            .Bind("extra", extra1)
            .Exec();
    }

    // "code|creator|extra" of each event served, extra "-" when null.
    QStringList Find(int firstRow = 0)
    {
        // Both limits are the same moment in the middle of the morning; events at other times of
        // kDay are found only because the search widens them to whole days.
        const FacadeDataSet rows = FacadeProxy::Call(m_admin, AdminEventFacade::FindEvents, QDateTime(kDay, QTime(9, 23, 28)),
                                                     QDateTime(kDay, QTime(9, 23, 28)), firstRow);
        QStringList texts;
        for (rows->First(); !rows->Eof(); rows->Next())
            texts << rows->FieldByName("EventCode").AsString() + '|' + rows->FieldByName("CreatedByName").AsString() + '|' +
                         (rows->FieldByName("Extra1").IsNull() ? "-" : rows->FieldByName("Extra1").AsString());
        return texts;
    }

    int m_adminId = 0;
    FacadeSession m_admin;
    FacadeSession m_unitAdmin;
};

TEST_P(AdminEventFacadeTest, ListsTheEventsOfTheWholeDaysOldestFirstWithTheCreatorsNewestName)
{
    // Stored out of order and on both edges: 00:00 and 23:59 of the day belong to it, while
    // midnight of the next day and 23:59 of the day before do not.
    Event(QDateTime(kDay, QTime(23, 59)), "JUni", 3);
    Event(QDateTime(kDay, QTime(0, 0)), "AccU");
    Event(QDateTime(kDay.addDays(1), QTime(0, 0)), "MsgT");
    Event(QDateTime(kDay.addDays(-1), QTime(23, 59)), "JSha");
    EXPECT_EQ(Find(), (QStringList{"AccU|System Admin|-", "JUni|System Admin|3"}));
}

TEST_P(AdminEventFacadeTest, PagesThroughTheEventsAndRefusesAnyoneButASystemAdministrator)
{
    // One event more than a page holds, a minute apart from 08:00, with the latest marked "Last"
    // so it must be alone on the second page. QTime wraps at midnight, so the page size has to
    // stay below 960 for that event to sort last.
    for (int minute = 0; minute < AdminEventFacade::kEventPageRows + 1; ++minute)
        Event(QDateTime(kDay, QTime(8, 0).addSecs(60 * minute)), minute == AdminEventFacade::kEventPageRows ? "Last" : "AccU");
    EXPECT_EQ(Find().size(), AdminEventFacade::kEventPageRows);
    EXPECT_EQ(Find(AdminEventFacade::kEventPageRows), QStringList{"Last|System Admin|-"});
    // The unit administrator's call is valid apart from the level of the session, so the error
    // code can only come from the rights check.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(m_unitAdmin, AdminEventFacade::FindEvents, QDateTime(kDay, {}), QDateTime(kDay, {}), 0);
              }),
              kAdminRightsRequiredCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminEventFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
