/*
 * Supplies the database schema, facade registration and sample data that the group tests share.
 * GroupWorld builds on the casebook fixture by adding three patients and a resource, and its
 * helpers create groups and appointments by calling the facade as Anna, so test data passes
 * through the same saves that the tests examine. The helpers fill the empty sets returned by the
 * facade, post each row and return the result of the save.
 */
#include "GroupServer.h"

#include "ContactRows.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FrameSetSchema.h"
#include "GroupFacadeOperations.h"
#include "GroupSchema.h"
#include "MeasureRows.h"
#include "PatientSchema.h"
#include "PlannerSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"

namespace qor::test {

using namespace GroupFacade;
using namespace GroupFacade::Fields;

QList<Migration> GroupServer::Migrations() const
{
    // Contact and measurement tables are included beside the group ones because appointments lead
    // to data rows; the demo test loads contacts and queries contact_rows on this schema.
    return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
           ContactEngine().TableMigrations() + ContactMigrations() + MeasureEngine().TableMigrations() + MeasureMigrations() +
           PlannerMigrations() + GroupMigrations();
}

void GroupServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterGroupFacade(dispatcher);
}

void GroupWorld::SetUp()
{
    CasebookWorld::SetUp();
    if (IsSkipped())
        return;
    // Each id is appended before the next patient is created, and AddPatient relies on that for
    // its numbering.
    for (const char* name : {"Öberg, Märta", "Kjaergaard, Søren", "Ozola, Līga"})
        m_patients << AddPatient(QString::fromUtf8(name));
    m_resource = SqlQuery(Db(), QStringLiteral("INSERT INTO tm_resources (unit_id, name) VALUES (:unit, 'Gym') "
                                               "RETURNING tm_resource_id"))
                     .Bind(QStringLiteral("unit"), m_norrby)
                     .ExecScalar()
                     .toInt();
}

int GroupWorld::AddPatient(const QString& name)
{
    const QDate birthDate(1960, 1, 1);
    // The serial is the current size of m_patients plus one, padded to four digits: the first
    // patient gets 196001010001 and the second 196001010002. Calling this twice without appending
    // the id to m_patients would repeat a number.
    return AddTestPatient(Db(), {.name = name,
                                 .codeNumber = QStringLiteral("19600101%1").arg(m_patients.size() + 1, 4, 10, QLatin1Char('0')),
                                 .codeNumberType = QStringLiteral("P"),
                                 .birthDate = birthDate,
                                 .sex = QStringLiteral("F"),
                                 .created = birthDate.startOfDay()});
}

int GroupWorld::AddGroup(const QString& name, const QList<int>& patients, const QList<int>& users, const QDate& start,
                         const QDate& end)
{
    auto [group, members, leaders] = FacadeProxy::Call(Anna(), NewGroup);
    group->Append();
    group->FieldByName(kUnitId).SetAsInteger(m_norrby);
    group->FieldByName(kName).SetAsString(name);
    // An invalid date, such as a default QDate, leaves the field null, so a test can have a group
    // without a start or an end.
    if (start.isValid())
        group->FieldByName(kStartDate).SetAsDateTime(start.startOfDay());
    if (end.isValid())
        group->FieldByName(kEndDate).SetAsDateTime(end.startOfDay());
    group->Post();
    for (const int patient : patients) {
        members->Append();
        // Only the patient is set. The new group has no id yet, so the member rows cannot name it
        // before the save.
        members->FieldByName(kPatientId).SetAsInteger(patient);
        members->Post();
    }
    for (const int user : users) {
        leaders->Append();
        leaders->FieldByName(kUserId).SetAsInteger(user);
        leaders->Post();
    }
    return FacadeProxy::Call(Anna(), SaveGroup, *group, *members, *leaders);
}

int GroupWorld::AddAppointment(int groupId, const QDateTime& start, int minutes, const QList<int>& users,
                               const QList<int>& resources, const QList<int>& patients, const QList<int>& additionalGroups)
{
    auto [links, bookings, booked] = FacadeProxy::Call(Anna(), NewAppointment);
    // The main group is linked first, followed by the additional ones. Its id is also passed to
    // SaveAppointment separately.
    for (const int group : QList<int>{groupId} + additionalGroups) {
        links->Append();
        links->FieldByName(kGrGroupId).SetAsInteger(group);
        links->Post();
    }
    // The field name decides whether a booking is for a user or a resource. The offset moves only
    // the start: at 09:00 for 45 minutes, a user's booking runs from 09:00:00.001 and a resource's
    // from 09:00:00.000, and both stop at 09:45.
    const auto book = [&](const QString& field, int id, qint64 offsetMs) {
        bookings->Append();
        bookings->FieldByName(field).SetAsInteger(id);
        bookings->FieldByName(kUnitId).SetAsInteger(m_norrby);
        bookings->FieldByName(kDescription).SetAsString(QStringLiteral("Exercises"));
        bookings->FieldByName(kAppStart).SetAsDateTime(start.addMSecs(offsetMs));
        bookings->FieldByName(kAppStop).SetAsDateTime(start.addSecs(qint64(minutes) * 60));
        bookings->Post();
    };
    for (const int user : users)
        book(kUserId, user, 1);
    for (const int resource : resources)
        book(kTMResourceId, resource, 0);
    for (const int patient : patients) {
        booked->Append();
        booked->FieldByName(kPatientId).SetAsInteger(patient);
        booked->Post();
    }
    return FacadeProxy::Call(Anna(), SaveAppointment, *links, *bookings, *booked, groupId);
}

// Returns the values in row order, duplicates included. It moves the caller's cursor and leaves it
// past the last row, so call First() before reading fields from the same set.
QList<int> ColumnIds(DataSet& rows, const QString& field)
{
    QList<int> ids;
    for (rows.First(); !rows.Eof(); rows.Next())
        ids << rows.FieldByName(field).AsInteger();
    return ids;
}

} // namespace qor::test
