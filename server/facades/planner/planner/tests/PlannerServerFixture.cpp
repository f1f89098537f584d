/*
 * Builds the server state that the planner's tests share: migrations, facades, and a database with
 * units, users, sessions, resources, codes and patients. SetUp keeps the new ids in members and
 * the insert helpers return theirs, so tests refer to rows without fixed numbers. The order
 * matters, because later steps use earlier ids: a session takes its user, user data and unit, and
 * a resource takes its unit.
 */
#include "PlannerServerFixture.h"

#include "CoreSchema.h"
#include "DataSetValue.h"
#include "FacadeErrors.h"
#include "PatientSchema.h"
#include "PlannerFacadeOperations.h"
#include "PlannerSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"
#include "TmCancelReasons.h"
#include "TmWaitList.h"
#include "UserList.h"

namespace qor::test {

// CallError runs the call and hands back its failure, from which FacadeErrorCode takes the number
// the tests compare, such as 244.
int CodeOf(const std::function<void()>& call)
{
    return FacadeErrorCode(CallError(call).ErrorCode());
}

QList<Migration> PlannerServerTest::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + PlannerMigrations() + PlannerCancelMigrations();
}

void PlannerServerTest::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterTmClientFacade(dispatcher);
    RegisterTmWaitListFacade(dispatcher);
    RegisterTmTemplateAdminFacade(dispatcher);
    RegisterUserListFacade(dispatcher);
    RegisterTmClientHistoryFacade(dispatcher);
}

void PlannerServerTest::SetUp()
{
    EmbeddedFacadeTest::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the rows
    // below would still be inserted for a skipped test.
    if (IsSkipped())
        return;
    CoreRows rows(Db());
    m_norrby = rows.AddUnit("Norrby");
    m_soderby = rows.AddUnit("Söderby");
    m_kontor = rows.AddUnit("Kontor");
    // m_kontor gets no planner row. The sms value is the comparison itself: true for m_norrby,
    // false for m_soderby.
    for (int unit : {m_norrby, m_soderby})
        SqlQuery(Db(), "INSERT INTO tm_planner_units (unit_id, sms_reminders) VALUES (:unit, :sms)")
            .Bind("unit", unit)
            .Bind("sms", unit == m_norrby)
            .Exec();
    m_anna = rows.AddUser({"anna", "pw"});
    m_berit = rows.AddUser({"berit", "pw"});
    m_bo = rows.AddUser({"bo", "pw"});
    const int annaData = rows.AddUserData(m_anna, "Anna Berg");
    const int beritData = rows.AddUserData(m_berit, "Berit Holm");
    const int boData = rows.AddUserData(m_bo, "Bo Ek");
    // The unit given here has to match the one that Anna(), Berit() and Bo() put beside the
    // ticket, so change both together.
    m_annaTicket = OpenSession(m_anna, m_norrby, kNoAdminLevel, annaData);
    m_beritTicket = OpenSession(m_berit, m_norrby, kNoAdminLevel, beritData);
    m_boTicket = OpenSession(m_bo, m_soderby, kNoAdminLevel, boData);
    rows.AddMembership(m_anna, m_kontor);
    m_room = AddResource(m_norrby, "Room", true);
    m_oldRoom = AddResource(m_norrby, "Old room", false);
    m_lab = AddResource(m_soderby, "Lab", true);
    m_visit = AddCode("Visit", 0x00FF00);
    m_phone = AddCode("Phone", 0x0000FF);
    m_karin = AddPatient("Lund, Karin", "19500101-1234");
    m_olle = AddPatient("Ek, Olle", "19600202-2345");
}

int PlannerServerTest::AddPatient(const QString& name, const QString& codeNumber)
{
    return AddTestPatient(Db(), {.name = name, .codeNumber = codeNumber, .created = QDateTime(QDate(2026, 1, 5), QTime(8, 0))});
}

int PlannerServerTest::AddResource(int unitId, const QString& name, bool active)
{
    SqlQuery(Db(), "INSERT INTO tm_resources (unit_id, name, description, active) VALUES (:unit, :name, :name, :active)")
        .Bind("unit", unitId)
        .Bind("name", name)
        .Bind("active", active)
        .Exec();
    // MAX finds the row just inserted as long as ids rise and nothing else inserts in between.
    // AddCode and AddPeriod rely on the same rule.
    return SqlQuery(Db(), "SELECT MAX(tm_resource_id) FROM tm_resources").ExecScalar().toInt();
}

int PlannerServerTest::AddCode(const QString& name, int color, bool active)
{
    SqlQuery(Db(), "INSERT INTO tm_codes (name, color, active) VALUES (:name, :color, :active)")
        .Bind("name", name)
        .Bind("color", color)
        .Bind("active", active)
        .Exec();
    return SqlQuery(Db(), "SELECT MAX(tm_code_id) FROM tm_codes").ExecScalar().toInt();
}

// The owner id goes into one of two columns and the other gets an empty QVariant: with m_room and
// resource true, tm_resource_id is set and user_id is not.
int PlannerServerTest::AddPeriod(int unitId, int ownerId, bool resource, const QDate& from, const QDate& to, int numDays,
                                 int sortOrder, const QList<SlotSpec>& slotSpecs)
{
    SqlQuery(Db(), "INSERT INTO tm_periods (unit_id, user_id, tm_resource_id, name, from_date, to_date, num_days, "
                   "sort_order) VALUES (:unit, :user, :resource, 'Week', :from, :to, :days, :sort)")
        .Bind("unit", unitId)
        .Bind("user", resource ? QVariant() : QVariant(ownerId))
        .Bind("resource", resource ? QVariant(ownerId) : QVariant())
        .Bind("from", WallClockMs(from.startOfDay()))
        .Bind("to", WallClockMs(to.startOfDay()))
        .Bind("days", numDays)
        .Bind("sort", sortOrder)
        .Exec();
    const int periodId = SqlQuery(Db(), "SELECT MAX(tm_period_id) FROM tm_periods").ExecScalar().toInt();
    // The slots carry the period's id, so they follow its insert. An empty list leaves a period
    // without slots.
    for (const SlotSpec& slot : slotSpecs)
        SqlQuery(Db(), "INSERT INTO tm_slots (tm_period_id, tm_code_id, day_of_period, start_time, length, num_slots) "
                       "VALUES (:period, :code, :day, :start, :length, :count)")
            .Bind("period", periodId)
            .Bind("code", slot.codeId)
            .Bind("day", slot.dayOfPeriod)
            .Bind("start", slot.startMinute)
            .Bind("length", slot.length)
            .Bind("count", slot.count)
            .Exec();
    return periodId;
}

} // namespace qor::test
