/*
 * Runs the appointment operations through the facade proxy, as the users Anna and Bo, on the
 * backends the test data offers. A typical test books an appointment for the group made in SetUp,
 * changes it by a further call and reads it back, often with a direct query on the planner or
 * contact tables to see what the facade does not show. Between them the tests cover booking,
 * editing, deleting, busy times, attendance and the data rows linked to an appointment. Refused
 * calls are compared by error code, in several cases followed by a check that nothing was stored.
 */
#include "ContactFacade.h"
#include "ContactRows.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "GroupServer.h"
#include "MeasureFacade.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;
using test::ColumnIds;
using test::FacadeErrorCodeOf;
using test::kNoFacadeError;

// Puts the times of the tests on one fixed day, so that expected values can be written as plain
// hours and do not depend on the clock.
QDateTime At(int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, 2), QTime(hour, minute));
}

// Builds the XML text GetBusyTimes takes. The kind becomes the element name, so {"User", 7, At(9),
// 60} gives a User element with ID 7 and one occasion with AppStart 2026-03-02T09:00:00.000 and
// Duration 60, in minutes.
QString Occasions(const QList<std::tuple<const char*, int, QDateTime, int>>& occasions)
{
    QString text = QStringLiteral("<GrAppointments>");
    for (const auto& [kind, id, start, minutes] : occasions)
        text += QStringLiteral("<%1><ID>%2</ID><Occasion><AppStart>%3</AppStart><Duration>%4</Duration></Occasion></%1>")
                    .arg(QString::fromLatin1(kind))
                    .arg(id)
                    .arg(start.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")))
                    .arg(minutes);
    return text + QStringLiteral("</GrAppointments>");
}

// Adds to the shared test world one group, "Back school", with the world's patients as members and
// Anna as its user.
class GroupAppointmentTest : public test::GroupWorld {
protected:
    void SetUp() override
    {
        GroupWorld::SetUp();
        // A skip in the base SetUp ends just that function, so it has to be asked for here;
        // otherwise AddGroup would run in a world that was not set up.
        if (IsSkipped())
            return;
        m_group = AddGroup(QStringLiteral("Back school"), m_patients, {m_annaUserId});
    }

    // The contact co-class too, to read back and write rows past the group facade.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        GroupWorld::RegisterFacades(dispatcher);
        ContactEngine().Register(dispatcher);
    }

    // Counts the appointment's planner items in one state, deleted or not. It reads the table
    // directly, because cancelled bookings do not come back from GetAppointment. The key is bound
    // as text, the form in which planner items hold the appointment id.
    int PlannerItems(int appointmentId, bool deleted)
    {
        return SqlQuery(Db(),
                        QStringLiteral("SELECT COUNT(*) FROM tm_items WHERE gr_appointment_id = :key AND deleted = :deleted"))
            .Bind(QStringLiteral("key"), QString::number(appointmentId))
            .Bind(QStringLiteral("deleted"), deleted)
            .ExecScalar()
            .toInt();
    }

    // Set anew in SetUp for each test; 0 until then.
    int m_group = 0;
};

TEST_P(GroupAppointmentTest, AnAppointmentBooksEachParticipantInThePlanner)
{
    const int other = AddGroup(QStringLiteral("Aqua"));
    const int appointment = AddAppointment(m_group, At(10, 30), 45, {m_annaUserId, m_boUserId}, {m_resource},
                                           {m_patients[0], m_patients[2]}, {other});
    ASSERT_GT(appointment, 0);
    // Two users and one resource make three planner items. The two patients are booked on the
    // appointment and get none.
    EXPECT_EQ(PlannerItems(appointment, false), 3);

    auto [links, bookings, patients] = FacadeProxy::Call(Anna(), GetAppointment, appointment);
    EXPECT_EQ(ColumnIds(*links, kGrGroupId), (QList<int>{m_group, other})) << "the creator first";
    links->First();
    EXPECT_EQ(links->FieldByName(kCreatorGrGroupId).AsInteger(), m_group);
    EXPECT_EQ(test::ColumnTexts(*links, kName), (QStringList{"Back school", "Aqua"}));
    // A booking row has either a user or a resource, and the other id reads as 0 here. The
    // resource row therefore shows 0 in the first list and the two user rows show 0 in the second.
    EXPECT_EQ(ColumnIds(*bookings, kUserId), (QList<int>{m_annaUserId, m_boUserId, 0})) << "users first";
    EXPECT_EQ(ColumnIds(*bookings, kTMResourceId), (QList<int>{0, 0, m_resource}));
    EXPECT_EQ(ColumnIds(*bookings, kGrAppointmentId), (QList<int>{appointment, appointment, appointment}));
    // The last row is the resource's, so this also shows that times and description reach more
    // than the first booking: 10:30 plus 45 minutes is 11:15.
    bookings->Last();
    EXPECT_EQ(bookings->FieldByName(kAppStart).AsDateTime(), At(10, 30));
    EXPECT_EQ(bookings->FieldByName(kAppStop).AsDateTime(), At(11, 15));
    EXPECT_EQ(bookings->FieldByName(kDescription).AsString(), QStringLiteral("Exercises"));
    // Sorted first, so that the check does not depend on the order in which the patients are
    // answered.
    QList<int> booked = ColumnIds(*patients, kPatientId);
    std::sort(booked.begin(), booked.end());
    EXPECT_EQ(booked, (QList<int>{m_patients[0], m_patients[2]}));

    // The appointment is listed for the linked group as well as for the one that created it.
    for (const int group : {m_group, other})
        EXPECT_EQ(ColumnIds(*FacadeProxy::Call(Anna(), GetGroupAppointments, group), kGrAppointmentId), QList<int>{appointment});
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetPatientAppointments, m_patients[0], m_norrby)->RecordCount(), 1);
    // This patient is a member of the group but was not booked, and membership alone gives no
    // appointment.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetPatientAppointments, m_patients[1], m_norrby)->RecordCount(), 0);
    // The name shown is that of the creating group, although "Aqua" is linked too.
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Anna(), GetUserAppointments, m_boUserId, m_norrby), kName),
              QStringList{"Back school"});
}

TEST_P(GroupAppointmentTest, AnEditMovesTheBookingsAndCancelsThoseMarkedDeleted)
{
    const int other = AddGroup(QStringLiteral("Aqua"));
    const int appointment = AddAppointment(m_group, At(10), 60, {m_annaUserId, m_boUserId}, {m_resource}, {m_patients[0]},
                                           {other});
    auto [links, bookings, patients] = FacadeProxy::Call(Anna(), GetAppointment, appointment);
    // Moves the three bookings from 10:00-11:00 to 13:00-14:00 and marks Bo's as deleted in the
    // same edit. The resource row has no user, so the comparison leaves it unmarked.
    for (bookings->First(); !bookings->Eof(); bookings->Next()) {
        bookings->Edit();
        bookings->FieldByName(kAppStart).SetAsDateTime(At(13));
        bookings->FieldByName(kAppStop).SetAsDateTime(At(14));
        bookings->FieldByName(kDeleted).SetAsBoolean(bookings->FieldByName(kUserId).AsInteger() == m_boUserId);
        bookings->Post();
    }
    // Locate also moves the cursor to the row, so the Delete that follows takes out the link to
    // "Aqua" and not the creator's.
    ASSERT_TRUE(links->Locate(kGrGroupId, other));
    links->Delete();
    patients->First();
    patients->Delete();
    // Saving under an existing appointment answers the same id, so the edit made no second
    // appointment.
    EXPECT_EQ(FacadeProxy::Call(Anna(), SaveAppointment, *links, *bookings, *patients, m_group), appointment);

    auto [savedLinks, saved, savedPatients] = FacadeProxy::Call(Anna(), GetAppointment, appointment);
    EXPECT_EQ(ColumnIds(*savedLinks, kGrGroupId), QList<int>{m_group}) << "only the removed group's link goes";
    // Anna and the resource, shown as 0, are left.
    EXPECT_EQ(ColumnIds(*saved, kUserId), (QList<int>{m_annaUserId, 0}));
    saved->First();
    EXPECT_EQ(saved->FieldByName(kAppStart).AsDateTime(), At(13));
    EXPECT_EQ(savedPatients->RecordCount(), 0);
    // Bo's booking is still in the planner table with its deleted flag set; cancelling does not
    // remove the row.
    EXPECT_EQ(PlannerItems(appointment, true), 1);
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetGroupAppointments, other)->RecordCount() == 0);
}

TEST_P(GroupAppointmentTest, AnOccasionWithoutAParticipantLeftIsRefusedAndStoresNothing)
{
    // One row per refusal. The stop is given in minutes after 10:00, so -5 makes it 9:55, before
    // the start. A booking marked deleted counts as no participant, even in an appointment that
    // was never saved.
    struct Case {
        const char* name;
        QList<int> users;
        bool deleted;
        int stopMinutes;
        int errorCode;
    };
    const Case cases[] = {
        {"NoParticipantRow", {}, false, 60, kNoParticipantCode},
        {"EveryParticipantDeleted", {m_annaUserId}, true, 60, kNoParticipantCode},
        {"StopBeforeStart", {m_annaUserId}, false, -5, kStopBeforeStartCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [links, bookings, patients] = FacadeProxy::Call(Anna(), NewAppointment);
        // The group link and the patient below are valid in each case, which leaves the bookings
        // as the only reason for a refusal.
        links->Append();
        links->FieldByName(kGrGroupId).SetAsInteger(m_group);
        links->Post();
        for (const int user : c.users) {
            bookings->Append();
            bookings->FieldByName(kUserId).SetAsInteger(user);
            bookings->FieldByName(kAppStart).SetAsDateTime(At(10));
            bookings->FieldByName(kAppStop).SetAsDateTime(At(10).addSecs(c.stopMinutes * 60));
            bookings->FieldByName(kDeleted).SetAsBoolean(c.deleted);
            bookings->Post();
        }
        patients->Append();
        patients->FieldByName(kPatientId).SetAsInteger(m_patients[0]);
        patients->Post();
        EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveAppointment, *links, *bookings, *patients, m_group); }),
                  c.errorCode);
    }
    // Counted once after the loop: none of the three refused saves may leave an appointment or a
    // planner item behind.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM gr_appointments")).ExecScalar().toInt(), 0);
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM tm_items")).ExecScalar().toInt(), 0);
}

TEST_P(GroupAppointmentTest, AnAppointmentWhoseBookingsAreGoneStillAnswersOneRowWithItsTimes)
{
    const int appointment = AddAppointment(m_group, At(9), 30, {m_annaUserId}, {}, {m_patients[1]});
    // Goes past the facade to cancel the bookings while the appointment itself stays. No condition
    // is needed, as this test has a single appointment.
    SqlQuery(Db(), QStringLiteral("UPDATE tm_items SET deleted = TRUE")).Exec();
    auto [links, bookings, patients] = FacadeProxy::Call(Anna(), GetAppointment, appointment);
    // The row stands for the appointment and has neither user nor resource; without it the client
    // would get no times at all.
    ASSERT_EQ(bookings->RecordCount(), 1);
    bookings->First();
    EXPECT_EQ(bookings->FieldByName(kGrAppointmentId).AsInteger(), appointment);
    EXPECT_TRUE(bookings->FieldByName(kUserId).IsNull());
    EXPECT_TRUE(bookings->FieldByName(kTMResourceId).IsNull());
    // The appointment's own start reads back one millisecond after 9:00, whereas a start taken
    // from a booking is exact, as the first test shows with 10:30. The stop is exact in both.
    EXPECT_EQ(bookings->FieldByName(kAppStart).AsDateTime(), At(9).addMSecs(1));
    EXPECT_EQ(bookings->FieldByName(kAppStop).AsDateTime(), At(9, 30));
    EXPECT_EQ(ColumnIds(*patients, kPatientId), QList<int>{m_patients[1]});
}

TEST_P(GroupAppointmentTest, DeletingAnAppointmentRemovesItForEveryGroupAndFromThePlanner)
{
    const int other = AddGroup(QStringLiteral("Aqua"));
    const int appointment = AddAppointment(m_group, At(10), 60, {m_annaUserId}, {m_resource}, {}, {other});
    // Bo is refused for not being a member of the unit. The appointment must survive this call, or
    // Anna's delete below would have nothing to work on.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), DeleteAppointment, appointment); }), kNotUnitMemberCode);
    FacadeProxy::Call(Anna(), DeleteAppointment, appointment);
    EXPECT_EQ(PlannerItems(appointment, false), 0);
    // Once deleted, the appointment is answered as missing and not as an empty one.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetAppointment, appointment); }), kAppointmentMissingCode);
    for (const int group : {m_group, other})
        EXPECT_EQ(FacadeProxy::Call(Anna(), GetGroupAppointments, group)->RecordCount(), 0);
}

// Three calls change the bookings: the first save, the move to 13:00 and the delete. Each must add
// a version, so an item ends at version 3 with versions 1, 2 and 3 kept.
TEST_P(GroupAppointmentTest, EveryStateOfABookingIsKeptAsAPlannerVersion)
{
    const int appointment = AddAppointment(m_group, At(10), 60, {m_annaUserId}, {m_resource});
    auto [links, bookings, patients] = FacadeProxy::Call(Anna(), GetAppointment, appointment);
    for (bookings->First(); !bookings->Eof(); bookings->Next()) {
        bookings->Edit();
        bookings->FieldByName(kAppStart).SetAsDateTime(At(13));
        bookings->FieldByName(kAppStop).SetAsDateTime(At(14));
        bookings->Post();
    }
    FacadeProxy::Call(Anna(), SaveAppointment, *links, *bookings, *patients, m_group);
    FacadeProxy::Call(Anna(), DeleteAppointment, appointment);

    // No condition on the deleted flag here, since after the last call the items are deleted ones.
    SqlQuery items(Db(), QStringLiteral("SELECT tm_item_id, version FROM tm_items WHERE gr_appointment_id = :key"));
    items.Bind(QStringLiteral("key"), QString::number(appointment)).Exec();
    int checked = 0;
    while (items.Next()) {
        SCOPED_TRACE(items.Value(0).toString().toStdString());
        EXPECT_EQ(items.Value(1).toInt(), 3) << "booked, moved, deleted";
        // The version table must hold the current state too, not just the earlier ones.
        SqlQuery versions(Db(), QStringLiteral("SELECT version FROM tm_item_versions WHERE tm_item_id = :id ORDER BY version"));
        versions.Bind(QStringLiteral("id"), items.Value(0)).Exec();
        QList<int> kept;
        while (versions.Next())
            kept << versions.Value(0).toInt();
        EXPECT_EQ(kept, (QList<int>{1, 2, 3}));
        ++checked;
    }
    // Guards the loop, which would pass without checking anything if the query found no items.
    // Anna and the resource make two.
    EXPECT_EQ(checked, 2);
}

TEST_P(GroupAppointmentTest, BusyTimesAreTheBookingsThatOverlapAnOccasion)
{
    // The first booking holds Anna and the resource from 9:00 to 10:00, the second holds Bo from
    // 13:00 to 17:00.
    const int booked = AddAppointment(m_group, At(9), 60, {m_annaUserId}, {m_resource});
    const int longOne = AddAppointment(m_group, At(13), 240, {m_boUserId});
    struct Case {
        const char* name;
        const char* kind;
        int id;
        QDateTime start;
        int minutes;
        QList<int> appointments;
    };
    // Times that merely touch count as busy: an occasion starting at 10:00 meets the booking that
    // ends then, and one from 8:30 to 9:00 meets the booking that starts then, while 10:01 is
    // free. The occasion from 14:00 to 14:30 contains neither end of Bo's booking, so comparing
    // only the booking's start or stop with the occasion would miss it.
    const Case cases[] = {
        {"StartsWhenTheBookingEnds", "User", m_annaUserId, At(10), 30, {booked}},
        {"EndsWhenTheResourcesBookingStarts", "Resource", m_resource, At(8, 30), 30, {booked}},
        {"AfterTheBooking", "User", m_annaUserId, At(10, 1), 30, {}},
        {"InsideALongerBooking", "User", m_boUserId, At(14), 30, {longOne}},
        {"TheResourceToo", "Resource", m_resource, At(9, 15), 10, {booked}},
        {"AnotherUsersTime", "User", m_boUserId, At(9, 15), 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FacadeDataSet busy = FacadeProxy::Call(Anna(), GetBusyTimes, Occasions({{c.kind, c.id, c.start, c.minutes}}));
        EXPECT_EQ(ColumnIds(*busy, kGrAppointmentId), c.appointments);
    }
    // One booking held by a user and a resource gives two rows when both are asked for, each with
    // just its own id set and the other read as 0.
    FacadeDataSet both = FacadeProxy::Call(Anna(), GetBusyTimes,
                                           Occasions({{"User", m_annaUserId, At(9), 60}, {"Resource", m_resource, At(9), 60}}));
    EXPECT_EQ(ColumnIds(*both, kBusyUserId), (QList<int>{m_annaUserId, 0}));
    EXPECT_EQ(ColumnIds(*both, kBusyResourceId), (QList<int>{0, m_resource}));
    // A list without occasions is valid and finds nothing; what follows is refused instead.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetBusyTimes, QStringLiteral("<GrAppointments/>"))->RecordCount(), 0);
    // In turn a wrong root element, an id that is no number, a start that is no date, and XML that
    // breaks off. They share one error code.
    for (const char* bad : {"<Other/>", "<GrAppointments><User><ID>x</ID></User></GrAppointments>",
                            "<GrAppointments><User><ID>1</ID><Occasion><AppStart>yesterday</AppStart>"
                            "<Duration>5</Duration></Occasion></User></GrAppointments>",
                            "<GrAppointments><User>"})
        EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetBusyTimes, QString::fromLatin1(bad)); }),
                  kBadOccasionsCode)
            << bad;
}

TEST_P(GroupAppointmentTest, BusyTimesOfAResourceAreReadOnlyInItsUnit)
{
    AddAppointment(m_group, At(9), 60, {m_annaUserId}, {m_resource});
    struct Case {
        const char* name;
        const char* kind;
        int id;
        int errorCode;
    };
    // An unknown resource is refused with the same code as one of another unit, so the answer does
    // not tell whether the id exists. The last case shows that the unit check is on resources: Bo
    // can read his own times without being a member there.
    const Case cases[] = {
        {"AnotherUnitsResource", "Resource", m_resource, kNotUnitMemberCode},
        {"AnUnknownResource", "Resource", m_resource + 100, kNotUnitMemberCode},
        {"AUser", "User", m_boUserId, kNoFacadeError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FacadeErrorCodeOf([&] {
                      FacadeProxy::Call(Bo(), GetBusyTimes, Occasions({{c.kind, c.id, At(9), 60}}));
                  }),
                  c.errorCode);
    }
}

TEST_P(GroupAppointmentTest, AttendanceIsReplacedAsAWholeAndOnlyForBookedPatients)
{
    const int appointment = AddAppointment(m_group, At(10), 60, {m_annaUserId}, {}, {m_patients[0], m_patients[1]});
    // A save hands over the complete lists of those present, patients first and then users.
    FacadeProxy::Call(Anna(), SaveAttendance, appointment, QList<int>{m_patients[0], m_patients[1]}, QList<int>{m_annaUserId});
    {
        auto [patients, users] = FacadeProxy::Call(Anna(), GetAttendance, appointment);
        EXPECT_EQ(patients->RecordCount(), 2);
        EXPECT_EQ(ColumnIds(*users, kUserId), QList<int>{m_annaUserId});
    }
    // The third patient belongs to the group but is not booked on this appointment. The user list
    // sent along is empty, so a save that stored part of the call would also lose Anna.
    EXPECT_EQ(FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Anna(), SaveAttendance, appointment, QList<int>{m_patients[2]}, QList<int>{}); }),
              kPatientNotBookedCode);
    {
        auto [patients, users] = FacadeProxy::Call(Anna(), GetAttendance, appointment);
        EXPECT_EQ(patients->RecordCount(), 2) << "a refused save keeps the attendance";
    }
    // Empty lists are a valid save and clear the attendance.
    FacadeProxy::Call(Anna(), SaveAttendance, appointment, QList<int>{}, QList<int>{});
    auto [patients, users] = FacadeProxy::Call(Anna(), GetAttendance, appointment);
    EXPECT_EQ(patients->RecordCount(), 0);
    EXPECT_EQ(users->RecordCount(), 0);
}

// A data row of the recordset for the patient in the casebook.
void AppendRow(DataSet& rows, int unitId, int journalTypeId, int patientId, const QString& name)
{
    // Fills the record in memory; nothing is stored until the recordset goes to a save operation.
    // The date is the start of the appointments that the callers book.
    rows.Append();
    rows.FieldByName(QStringLiteral("UnitID")).SetAsInteger(unitId);
    rows.FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(journalTypeId);
    rows.FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
    rows.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(At(10));
    rows.FieldByName(QStringLiteral("Name")).SetAsString(name);
    rows.Post();
}

TEST_P(GroupAppointmentTest, DataRowsAreWrittenThroughTheirModulesAndLinkedToTheAppointment)
{
    const int appointment = AddAppointment(m_group, At(10), 60, {m_annaUserId}, {}, {m_patients[0], m_patients[1]});
    FacadeDataSet contacts = FacadeProxy::Call(Anna(), NewContactRows);
    // One recordset carries the rows of both patients, and a single save writes and links the two.
    for (const int patient : {m_patients[0], m_patients[1]})
        AppendRow(*contacts, m_norrby, m_primary, patient, QStringLiteral("Visit"));
    FacadeProxy::Call(Anna(), SaveContactRows, *contacts, appointment);
    FacadeDataSet measures = FacadeProxy::Call(Anna(), NewMeasureRows);
    AppendRow(*measures, m_norrby, m_primary, m_patients[0], QStringLiteral("Back exercises"));
    FacadeProxy::Call(Anna(), SaveMeasureRows, *measures, appointment);

    FacadeDataSet written = FacadeProxy::Call(Anna(), GetAppointmentDataRows, appointment);
    // Rows are grouped by patient, and the first patient has the contact before the measure: two
    // contacts and one measure make three links.
    EXPECT_EQ(ColumnIds(*written, kPatientId), (QList<int>{m_patients[0], m_patients[0], m_patients[1]}));
    EXPECT_EQ(ColumnIds(*written, kModuleId), (QList<int>{kContactModuleId, kMeasureModuleId, kContactModuleId}));
    const auto rowsIn = [&](const char* table) {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table))).ExecScalar().toInt();
    };
    EXPECT_EQ(rowsIn("contact_rows"), 2);
    EXPECT_EQ(rowsIn("measure_rows"), 1);

    struct Case {
        const char* name;
        int journalTypeId;
        int patientId;
        int errorCode;
    };
    // Both rows would be valid but for one thing: the patient is not booked, or the casebook is
    // one the unit may read and not write.
    const Case refused[] = {
        {"PatientNotBooked", m_primary, m_patients[2], kPatientNotBookedCode},
        {"CasebookTheUnitOnlyReads", m_child, m_patients[0], kNoWriteAccessCode},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        FacadeDataSet rows = FacadeProxy::Call(Anna(), NewContactRows);
        AppendRow(*rows, m_norrby, c.journalTypeId, c.patientId, QStringLiteral("Visit"));
        EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveContactRows, *rows, appointment); }), c.errorCode);
    }
    // Refused saves must leave both the contact table and the links as they were, 2 and 3 rows.
    EXPECT_EQ(rowsIn("contact_rows"), 2);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetAppointmentDataRows, appointment)->RecordCount(), 3);
}

TEST_P(GroupAppointmentTest, WrittenRowsAreCorrectedAndRemovedOnlyForBookedPatients)
{
    const int appointment = AddAppointment(m_group, At(10), 60, {m_annaUserId}, {}, {m_patients[0]});
    // Counts the links of the appointment, not the contact rows. The two differ as soon as a row
    // is written past the group facade.
    const auto links = [&] { return FacadeProxy::Call(Anna(), GetAppointmentDataRows, appointment)->RecordCount(); };
    // A contact row written through the group facade, or past it for a patient not booked.
    const auto written = [&](int patientId, bool throughGroup) {
        FacadeDataSet rows = FacadeProxy::Call(Anna(), NewContactRows);
        AppendRow(*rows, m_norrby, m_primary, patientId, QStringLiteral("Visit"));
        if (throughGroup)
            FacadeProxy::Call(Anna(), SaveContactRows, *rows, appointment);
        else
            FacadeProxy::Call(Anna(), ContactFacade::kRows.SaveRecordset, *rows);
        // The save gives back no row id here, so the newest row is taken by its highest id and
        // then read again as stored.
        const int rowId = SqlQuery(Db(), QStringLiteral("SELECT MAX(data_row_id) FROM contact_rows")).ExecScalar().toInt();
        return FacadeProxy::Call(Anna(), ContactFacade::kRows.GetDataRow, rowId);
    };
    struct Case {
        const char* name;
        int patientId;
        bool throughGroup;
        std::function<void(DataSet&)> change;
        int errorCode;
    };
    const auto rename = [](DataSet& row) {
        row.Edit();
        row.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Corrected"));
        row.Post();
    };
    const auto remove = [](DataSet& row) { row.Delete(); };
    // The row names a booked patient after this change, but the stored row belongs to one who is
    // not. The refusal shows that the patient stored before the change counts too.
    const auto moveToBooked = [&](DataSet& row) {
        row.Edit();
        row.FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_patients[0]);
        row.Post();
    };
    // The first two rows are written through the group facade and linked. The last two are written
    // past it for a patient not booked, and neither removing nor moving them through this
    // appointment is allowed.
    const Case cases[] = {
        {"Corrected", m_patients[0], true, rename, kNoFacadeError},
        {"Removed", m_patients[0], true, remove, kNoFacadeError},
        {"RemovedForAPatientNotBooked", m_patients[2], false, remove, kPatientNotBookedCode},
        {"MovedFromAPatientNotBooked", m_patients[2], false, moveToBooked, kPatientNotBookedCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FacadeDataSet row = written(c.patientId, c.throughGroup);
        // Read before the change, because after a Delete the recordset has no record left to take
        // the id from.
        const int rowId = row->FieldByName(QStringLiteral("DataRowID")).AsInteger();
        // Counted after the row was written, so its own link is included and the comparison below
        // sees just what the change does.
        const int linked = links();
        c.change(*row);
        EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveContactRows, *row, appointment); }), c.errorCode);
        EXPECT_EQ(links(), linked) << "a change links no row again";
        FacadeDataSet stored = FacadeProxy::Call(Anna(), ContactFacade::kRows.GetDataRow, rowId);
        // A correction and a removal both raise the version from 1 to 2, and a removed row can
        // still be read by its id. A refused change leaves version 1.
        EXPECT_EQ(stored->FieldByName(QStringLiteral("Version")).AsInteger(), c.errorCode == kNoFacadeError ? 2 : 1);
    }
}

// Repeats each test for the backends listed by the test data, so SQL used here has to work on all
// of them.
INSTANTIATE_TEST_SUITE_P(Backends, GroupAppointmentTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
