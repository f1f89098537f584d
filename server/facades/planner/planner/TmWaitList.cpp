/*
 * Reads, saves and versions waiting-list entries, each travelling as three recordsets: the entry
 * row, its patients and its links. A save writes the row, replaces the patients and links, reads
 * the result back and keeps it as a snapshot under the row's new version number. An earlier
 * version is rebuilt from such a snapshot, not from the tables. Access depends on the unit of the
 * waiting list, which is checked before anything is read out or written. The functions here reach
 * callers through the registration at the end, which also adds the reads defined elsewhere.
 */
#include "TmWaitList.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "PlannerAccess.h"
#include "PlannerRows.h"
#include "QueryToDataSet.h"
#include "RecordsetSnapshot.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "TmWaitEntryRows.h"
#include "TmWaitListFacade.h"
#include "TmWaitListReads.h"
#include "StoredLimits.h"

namespace qor {

namespace {

using TmWaitListFacade::WaitingTriple;

QList<FieldDef> PatientFields()
{
    return {IntegerField("PatientID"), TextField("PatientName", 200)};
}
QList<FieldDef> LinkFields()
{
    return {IntegerField("DataRowID"), IntegerField("ModuleID"), IntegerField("JournalTypeID")};
}

// Checks no rights, so callers have to do that first. Patients and links come in the order of
// their row ids. The inner join leaves out a patient who has no row in patients.
WaitingTriple ReadStoredEntry(Database& database, const QString& id)
{
    SqlQuery entry(database,
                   QStringLiteral("SELECT %1 FROM tm_wait_entries e WHERE e.tm_w_item_id = :id").arg(WaitingEntryColumns()));
    entry.Bind(QStringLiteral("id"), id).Exec();
    SqlQuery patients(database, QStringLiteral("SELECT wp.patient_id AS PatientID, p.name AS PatientName "
                                               "FROM tm_wait_entry_patients wp JOIN patients p ON p.patient_id = wp.patient_id "
                                               "WHERE wp.tm_w_item_id = :id ORDER BY wp.tm_wait_patient_id"));
    patients.Bind(QStringLiteral("id"), id).Exec();
    SqlQuery links(database, QStringLiteral("SELECT data_row_id AS DataRowID, module_id AS ModuleID, "
                                            "journal_type_id AS JournalTypeID FROM tm_wait_entry_links "
                                            "WHERE tm_w_item_id = :id ORDER BY tm_wait_link_row_id"));
    links.Bind(QStringLiteral("id"), id).Exec();
    return {QueryToDataSet(entry, WaitingEntryFields()), QueryToDataSet(patients, PatientFields()),
            QueryToDataSet(links, LinkFields())};
}

WaitingTriple ReadEntry(CallContext& context, const QString& entryId)
{
    return ReadStoredEntry(context.Db(), RequireReadableWaitingEntry(context, entryId));
}

// Rights follow the list the entry is in now, not the one it was in when the version was kept.
WaitingTriple ReadEntryVersion(CallContext& context, const QString& entryId, int version)
{
    const QString id = RequireReadableWaitingEntry(context, entryId);
    // For a version that was not stored, content is null; the code passed below is the one for an
    // unknown entry.
    const QVariant content = SqlQuery(context.Db(), QStringLiteral("SELECT content FROM tm_wait_entry_versions "
                                                                   "WHERE tm_w_item_id = :id AND version = :version"))
                                 .Bind(QStringLiteral("id"), id)
                                 .Bind(QStringLiteral("version"), version)
                                 .ExecScalar();
    return TripleOfVersion(content, kWaitingEntryNotFoundCode);
}

// Zero and negative numbers count as not set, so a UserID of 0 is stored as NULL and not as a
// reference to user 0. A Duration of 0 becomes NULL in the same way.
QVariant PositiveOrNull(const QVariant& value)
{
    return value.isNull() || value.toInt() <= 0 ? QVariant() : value;
}

// H, N or L; an entry without one is normal, any other text 454.
QString PriorityOf(const DataSet& entry)
{
    // The comparison is exact, so a lower-case h is refused.
    const QString priority = ValueOf(entry, "Priority").toString();
    if (priority.isEmpty())
        return QStringLiteral("N");
    if (priority != u"H" && priority != u"N" && priority != u"L")
        throw FacadeError(kWaitingPriorityInvalidCode);
    return priority;
}

// 455 when the entry is to be booked before the day it may be called or booked from.
void RequireBookingWindow(const DataSet& entry)
{
    // Only the dates are compared: from 14:00 and before 08:00 on the same day passes, while the
    // day before fails. If either is missing there is nothing to check.
    const QDateTime from = ValueOf(entry, "BookFrom").toDateTime();
    const QDateTime before = ValueOf(entry, "BookBefore").toDateTime();
    if (from.isValid() && before.isValid() && before.date() < from.date())
        throw FacadeError(kWaitingBookBeforeTooEarlyCode);
}

// Inserts or updates the row from one shared set of values. An insert starts at version 1; an
// update lets the database add 1 to the stored number, so the version sent in by the caller is not
// used. An update leaves created_by and created as they were.
void WriteEntryRow(CallContext& context, const QString& id, bool isNew, const DataSet& entry)
{
    // The length checks come before the statement runs, so text that is too long leaves the row
    // untouched.
    RequireStoredWithinLimits({ValueOf(entry, "Why"), ValueOf(entry, "ToDo")});
    RequireWithinLimit(ValueOf(entry, "Description"), kAppointmentDescriptionLimit);
    SqlQuery query(context.Db(),
                   isNew ? QStringLiteral("INSERT INTO tm_wait_entries (tm_w_item_id, tm_wait_list_id, user_id, "
                                          "tm_resource_id, tm_code_id, description, why, todo, priority, category_id, "
                                          "book_from, book_before, waited_since, called, duration, booked, deleted, "
                                          "tm_item_id, tm_item_link_id, version, created_by, created) VALUES (:id, :list, "
                                          ":user, :resource, :code, :description, :why, :todo, :priority, :category, "
                                          ":from, :before, :since, :called, :duration, :booked, :deleted, :item, :link, 1, "
                                          ":by, :at)")
                         : QStringLiteral("UPDATE tm_wait_entries SET tm_wait_list_id = :list, user_id = :user, "
                                          "tm_resource_id = :resource, tm_code_id = :code, description = :description, "
                                          "why = :why, todo = :todo, priority = :priority, category_id = :category, "
                                          "book_from = :from, book_before = :before, waited_since = :since, "
                                          "called = :called, duration = :duration, "
                                          "booked = :booked, deleted = :deleted, tm_item_id = :item, "
                                          "tm_item_link_id = :link, version = version + 1 WHERE tm_w_item_id = :id"));
    // PriorityOf is called while binding, and its error likewise comes before Exec. The list id is
    // bound as given, because SaveEntry has already found its unit and so knows that it exists.
    query.Bind(QStringLiteral("id"), id)
        .Bind(QStringLiteral("list"), ValueOf(entry, "TmWaitListID"))
        .Bind(QStringLiteral("user"), PositiveOrNull(ValueOf(entry, "UserID")))
        .Bind(QStringLiteral("resource"), PositiveOrNull(ValueOf(entry, "TmResourceID")))
        .Bind(QStringLiteral("code"), PositiveOrNull(ValueOf(entry, "TmCodeID")))
        .Bind(QStringLiteral("description"), ValueOf(entry, "Description"))
        .Bind(QStringLiteral("why"), ValueOf(entry, "Why"))
        .Bind(QStringLiteral("todo"), ValueOf(entry, "ToDo"))
        .Bind(QStringLiteral("priority"), PriorityOf(entry))
        .Bind(QStringLiteral("category"), PositiveOrNull(ValueOf(entry, "CategoryID")))
        .Bind(QStringLiteral("from"), ValueOf(entry, "BookFrom"))
        .Bind(QStringLiteral("before"), ValueOf(entry, "BookBefore"))
        .Bind(QStringLiteral("since"), ValueOf(entry, "WaitedSince"))
        .Bind(QStringLiteral("called"), ValueOf(entry, "Called"))
        .Bind(QStringLiteral("duration"), PositiveOrNull(ValueOf(entry, "Duration")))
        .Bind(QStringLiteral("booked"), FlagOf(entry, "Booked"))
        .Bind(QStringLiteral("deleted"), FlagOf(entry, "Deleted"))
        .Bind(QStringLiteral("item"), OptionalGuid(ValueOf(entry, "TmItemID")))
        .Bind(QStringLiteral("link"), OptionalGuid(ValueOf(entry, "TmItemLinkID")));
    // Only the INSERT has the placeholders :by and :at.
    if (isNew)
        query.Bind(QStringLiteral("by"), context.CurrentSession().userId).Bind(QStringLiteral("at"), WallClockMs(Now()));
    query.Exec();
}

// The recordsets given are taken as complete: a patient or link missing from them is gone after
// the save, and empty ones clear all. Both cursors are moved.
void ReplaceEntryChildren(Database& database, const QString& id, DataSet& patients, DataSet& links)
{
    for (const QString& table : {QStringLiteral("tm_wait_entry_patients"), QStringLiteral("tm_wait_entry_links")})
        SqlQuery(database, QStringLiteral("DELETE FROM %1 WHERE tm_w_item_id = :id").arg(table))
            .Bind(QStringLiteral("id"), id)
            .Exec();
    SqlQuery addPatient(database, QStringLiteral("INSERT INTO tm_wait_entry_patients (tm_w_item_id, patient_id) "
                                                 "VALUES (:id, :patient)"));
    // The rows are inserted in the order given, which ReadStoredEntry returns through the
    // ascending row id.
    for (patients.First(); !patients.Eof(); patients.Next())
        addPatient.Bind(QStringLiteral("id"), id)
            .Bind(QStringLiteral("patient"), patients.FieldByName("PatientID").Value())
            .Exec();
    InsertDataRowLinks(database, QStringLiteral("tm_wait_entry_links"), QStringLiteral("tm_w_item_id"), id, links);
}

// Saves the first row of entry only and returns the id it is stored under. All checks on lists and
// dates come before the first write, and the snapshot comes last, because it has to show the row
// together with its new patients and links.
QString SaveEntry(CallContext& context, DataSet& entry, DataSet& patients, DataSet& links)
{
    entry.First();
    if (entry.Eof())
        throw FacadeProtocolError(QStringLiteral("TmWaitList.SaveWaitingEntry needs the entry row"));
    // The caller must belong to the unit of the list the entry is to be in.
    RequireUnitMember(context, UnitOfWaitList(context.Db(), ValueOf(entry, "TmWaitListID")));
    RequireBookingWindow(entry);
    // Upper case is the form in which ids are looked up, so the same id in lower case finds its
    // entry and does not create a second one.
    const QString given = ValueOf(entry, "TmWItemID").toString().toUpper();
    const bool known = IsGuidText(given) && !WaitListOfEntry(context.Db(), given).isNull();
    // A stored entry may sit in a list of another unit. Without this second check, a member of the
    // target unit could move it over from a unit they do not belong to.
    if (known)
        RequireUnitMember(context, UnitOfWaitList(context.Db(), WaitListOfEntry(context.Db(), given)));
    // A well-formed id that is not stored yet is kept for the new entry; anything else, such as an
    // empty text, gets a fresh one.
    const QString id = IsGuidText(given) ? given : NewGuidText();
    WriteEntryRow(context, id, !known, entry);
    ReplaceEntryChildren(context.Db(), id, patients, links);
    // Reading back supplies what the request does not hold reliably: the version number set by the
    // database, the defaults such as priority N, and the patient names.
    auto [storedEntry, storedPatients, storedLinks] = ReadStoredEntry(context.Db(), id);
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO tm_wait_entry_versions (tm_w_item_id, version, content, "
                                          "saved_by, saved_at) VALUES (:id, :version, :content, :by, :at)"))
        .Bind(QStringLiteral("id"), id)
        .Bind(QStringLiteral("version"), storedEntry->FieldByName("TmWItemVersion").AsInteger())
        .Bind(QStringLiteral("content"), SnapshotOf({storedEntry.get(), storedPatients.get(), storedLinks.get()}))
        .Bind(QStringLiteral("by"), context.CurrentSession().userId)
        .Bind(QStringLiteral("at"), WallClockMs(Now()))
        .Exec();
    return id;
}

// Lists with equal names are put in order by id, which keeps the result steady.
std::unique_ptr<DataSet> UnitWaitLists(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT tm_wait_list_id AS TmWaitListID, name AS Name FROM tm_wait_lists "
                                                "WHERE unit_id = :unit ORDER BY name, tm_wait_list_id"));
    query.Bind(QStringLiteral("unit"), unitId).Exec();
    return QueryToDataSet(query, {IntegerField("TmWaitListID"), TextField("Name", 100)});
}

} // namespace

void RegisterTmWaitListFacade(Dispatcher& dispatcher)
{
    namespace facade = TmWaitListFacade;
    dispatcher.Register(facade::GetWaitingEntry, FacadeCaller::UnitData, ReadEntry);
    // Open to any user, since it reads nothing stored and only gives empty recordsets with the
    // fields a save expects.
    dispatcher.Register(facade::NewWaitingEntry, FacadeCaller::AnyUser, [](CallContext&) -> WaitingTriple {
        return {EmptyRows(WaitingEntryFields()), EmptyRows(PatientFields()), EmptyRows(LinkFields())};
    });
    dispatcher.Register(facade::GetWaitingEntryVersion, FacadeCaller::UnitData, ReadEntryVersion);
    // The lambda owns the three recordsets until SaveEntry returns, which works on them by
    // reference.
    dispatcher.Register(facade::SaveWaitingEntry, FacadeCaller::UnitData,
                        [](CallContext& context, std::unique_ptr<DataSet> entry, std::unique_ptr<DataSet> patients,
                           std::unique_ptr<DataSet> links) { return SaveEntry(context, *entry, *patients, *links); });
    dispatcher.Register(facade::GetUnitWaitLists, FacadeCaller::UnitData, UnitWaitLists);
    RegisterTmWaitListReads(dispatcher);
}

} // namespace qor
