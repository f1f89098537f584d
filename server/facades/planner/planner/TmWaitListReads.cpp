/*
 * Answers the read calls on waiting lists, with one SQL query per call turned into a DataSet. The
 * dispatcher hands a call to its function, which first asks for the caller's right to the list,
 * entry or unit, then binds the ids, runs the query and passes the rows on with their field
 * definitions. The queries on entries share SQL fragments that refer to tm_wait_entries by the
 * alias e, so a query using them has to give the table that alias. Field lists are written in the
 * order of the selected columns, and a new column belongs at the same place in both.
 */
#include "TmWaitListReads.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "TmWaitEntryRows.h"
#include "TmWaitListFacade.h"

namespace qor {

namespace {

// A waiting entry is one that is neither booked nor deleted.
const QString kWaiting = QStringLiteral("e.booked = FALSE AND e.deleted = FALSE");

// Counts by subquery rather than by joining the two tables: an entry with 2 patients and 3 links
// would come out of such joins as 6 rows, while here it stays one row with 2 and 3. An entry
// without patients or links gets 0.
const QString kCounts = QStringLiteral(
    "(SELECT COUNT(*) FROM tm_wait_entry_patients c WHERE c.tm_w_item_id = e.tm_w_item_id) AS PatientCount, "
    "(SELECT COUNT(*) FROM tm_wait_entry_links k WHERE k.tm_w_item_id = e.tm_w_item_id) AS DataRowCount");

// Takes the list by value, so the caller's own list is left as it was. The two counts go last, as
// kCounts stands last in the select lists that use it.
QList<FieldDef> WithCounts(QList<FieldDef> fields)
{
    return fields << IntegerField("PatientCount") << IntegerField("DataRowCount");
}

// Gives the waiting entries with the earliest waited_since first. Equal dates fall back to
// book_from and then to the id, which keeps the order the same from one call to the next.
std::unique_ptr<DataSet> ListItems(CallContext& context, int listId)
{
    // Comes before the query, since a list that does not exist would otherwise look just like an
    // empty one: both match no row.
    RequireReadableWaitList(context, listId);
    // The values put in by arg are SQL fragments of the server's own; the caller's list id goes in
    // as a bound parameter.
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1, %2 FROM tm_wait_entries e WHERE e.tm_wait_list_id = :list "
                                                "AND %3 ORDER BY e.waited_since, e.book_from, e.tm_w_item_id")
                                     .arg(WaitingEntryColumns(), kCounts, kWaiting));
    query.Bind(QStringLiteral("list"), listId).Exec();
    return QueryToDataSet(query, WithCounts(WaitingEntryFields()));
}

// Follows the list's own sort order, and the name where two categories share a position. The inner
// join leaves out a category whose term is no longer in terms.
std::unique_ptr<DataSet> ListCategories(CallContext& context, int listId)
{
    RequireReadableWaitList(context, listId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName FROM "
                                                "tm_wait_list_categories c JOIN terms t ON t.term_id = c.term_id "
                                                "WHERE c.tm_wait_list_id = :list ORDER BY c.sort_order, t.term_name"));
    query.Bind(QStringLiteral("list"), listId).Exec();
    return QueryToDataSet(query, {IntegerField("TermID"), TextField("TermName", 200)});
}

// Gives the saved versions of one entry, newest first. The query itself does not look at booked or
// deleted, as the history covers those states too.
std::unique_ptr<DataSet> EntryVersions(CallContext& context, const QString& entryId)
{
    // The query is bound to the id that the check returns, not to the text the caller sent.
    const QString id = RequireReadableWaitingEntry(context, entryId);
    // A user can have several user_data rows. MIN reduces them to one name, so that the subquery
    // yields a single value and a version is not repeated: with the names Berg and Holm it gives
    // Berg. A user without such a row gives null.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT v.version AS TmWItemVersion, v.saved_by AS CreatedBy, "
                                  "(SELECT MIN(d.name) FROM user_data d WHERE d.user_id = v.saved_by) AS CreatedByName, "
                                  "v.saved_at AS Created FROM tm_wait_entry_versions v WHERE v.tm_w_item_id = :id "
                                  "ORDER BY v.version DESC"));
    query.Bind(QStringLiteral("id"), id).Exec();
    return QueryToDataSet(query, {IntegerField("TmWItemVersion"), IntegerField("CreatedBy"), TextField("CreatedByName", 200),
                                  DateTimeField("Created")});
}

// One row per patient of each waiting entry with the patient's name, phones and address, by
// priority (H, N, L) and call/book date.
std::unique_ptr<DataSet> ListReport(CallContext& context, int listId)
{
    RequireReadableWaitList(context, listId);
    // The inner joins to the patients set this apart from ListItems: an entry with two patients
    // gives two rows, and one without patients gives none. The category is joined from the left,
    // so an entry without one stays, with a null CategoryName. In the CASE, H sorts as 0 and N as
    // 1; L, a null and any other value share 2.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1, l.name AS TmWaitListName, t.term_name AS CategoryName, "
                                  "p.patient_id AS PatientID, p.name AS Name, p.title AS Title, p.code_number AS CodeNumber, "
                                  "p.birth_date AS BirthDate, p.sex AS Sex, p.home_phone AS HomePhone, "
                                  "p.mobile_phone AS MobilePhone, p.address1 AS Address1, p.address2 AS Address2, "
                                  "p.zip_code AS ZipCode, p.city AS City, p.country AS Country "
                                  "FROM tm_wait_entries e JOIN tm_wait_lists l ON l.tm_wait_list_id = e.tm_wait_list_id "
                                  "JOIN tm_wait_entry_patients wp ON wp.tm_w_item_id = e.tm_w_item_id "
                                  "JOIN patients p ON p.patient_id = wp.patient_id "
                                  "LEFT JOIN terms t ON t.term_id = e.category_id "
                                  "WHERE e.tm_wait_list_id = :list AND %2 ORDER BY CASE e.priority WHEN 'H' THEN 0 "
                                  "WHEN 'N' THEN 1 ELSE 2 END, e.book_from, e.tm_w_item_id, wp.tm_wait_patient_id")
                       .arg(WaitingEntryColumns(), kWaiting));
    query.Bind(QStringLiteral("list"), listId).Exec();
    return QueryToDataSet(query, WaitingEntryFields()
                                     << TextField("TmWaitListName", 100) << TextField("CategoryName", 200)
                                     << IntegerField("PatientID") << TextField("Name", 200) << TextField("Title", 100)
                                     << TextField("CodeNumber", 40) << DateTimeField("BirthDate") << TextField("Sex", 10)
                                     << TextField("HomePhone", 40) << TextField("MobilePhone", 40) << TextField("Address1", 200)
                                     << TextField("Address2", 200) << TextField("ZipCode", 20) << TextField("City", 100)
                                     << TextField("Country", 100));
}

// Each list of the session's unit: its waiting entries that may be called or booked by now
// (ItemCount) and, of those, the ones whose book-before day has passed (ItemPassed).
std::unique_ptr<DataSet> ListSummary(CallContext& context)
{
    // The call has no unit parameter: the unit comes from the session, and membership of it is
    // still asked for before counting.
    const int unitId = context.CurrentSession().unitId;
    RequireUnitMember(context, unitId);
    // The clock is read once, so that :now and :today belong to the same day even when the call
    // runs at midnight.
    const QDateTime now = Now();
    // ItemPassed repeats the conditions of ItemCount and adds one, so it cannot exceed it. A null
    // book_from means that the entry may be called at once; a null book_before compares as unknown
    // and is not counted as passed. A list without entries still gives its row, with 0 and 0.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT l.tm_wait_list_id AS TmWaitListID, l.name AS Name, "
                                  "(SELECT COUNT(*) FROM tm_wait_entries e WHERE e.tm_wait_list_id = l.tm_wait_list_id "
                                  "AND %1 AND (e.book_from IS NULL OR e.book_from <= :now)) AS ItemCount, "
                                  "(SELECT COUNT(*) FROM tm_wait_entries e WHERE e.tm_wait_list_id = l.tm_wait_list_id "
                                  "AND %1 AND (e.book_from IS NULL OR e.book_from <= :now) AND e.book_before < :today) "
                                  "AS ItemPassed FROM tm_wait_lists l WHERE l.unit_id = :unit "
                                  "ORDER BY l.name, l.tm_wait_list_id")
                       .arg(kWaiting));
    // The limit for ItemPassed is the start of today: on the 10th at 14:00, an entry to be booked
    // before the 10th at 08:00 is not yet passed, one of the 9th is.
    query.Bind(QStringLiteral("now"), WallClockMs(now))
        .Bind(QStringLiteral("today"), WallClockMs(now.date().startOfDay()))
        .Bind(QStringLiteral("unit"), unitId)
        .Exec();
    return QueryToDataSet(query, {IntegerField("TmWaitListID"), TextField("Name", 100), IntegerField("ItemCount"),
                                  IntegerField("ItemPassed")});
}

// The deleted entries or the others; past: the booked ones, else those still waiting.
std::unique_ptr<DataSet> PatientWaitings(CallContext& context, int patientId, int unitId, bool past, bool deleted)
{
    RequireUnitMember(context, unitId);
    // The two flags are independent and give four selections. With both false the condition equals
    // kWaiting; with both true it picks entries that were booked and then deleted. The text is put
    // together from fixed words alone.
    const QString state = QStringLiteral("e.deleted = %1 AND e.booked = %2")
                              .arg(deleted ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
                                   past ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    // The fragments are placed by number, not by position: %3, the counts, stands in the text
    // before %2, the state. EXISTS keeps an entry to one row however many of its patient rows
    // match, and the unit condition limits the result to the unit whose membership was checked.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1, l.name AS TmWaitListName, "
                                  "%3 FROM tm_wait_entries e "
                                  "JOIN tm_wait_lists l ON l.tm_wait_list_id = e.tm_wait_list_id "
                                  "WHERE l.unit_id = :unit AND %2 AND EXISTS (SELECT 1 FROM tm_wait_entry_patients wp "
                                  "WHERE wp.tm_w_item_id = e.tm_w_item_id AND wp.patient_id = :patient) "
                                  "ORDER BY e.waited_since, e.tm_w_item_id")
                       .arg(WaitingEntryColumns(), state, kCounts));
    query.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("patient"), patientId).Exec();
    // TmWaitListName is added before the counts, as in the select list.
    return QueryToDataSet(query, WithCounts(WaitingEntryFields() << TextField("TmWaitListName", 100)));
}

} // namespace

// Ties the facade's read methods to the functions above. GetPatientWaitingEntries and
// GetPatientWaitings share one function, so a change to PatientWaitings reaches the callers of
// both.
void RegisterTmWaitListReads(Dispatcher& dispatcher)
{
    namespace facade = TmWaitListFacade;
    dispatcher.Register(facade::GetItems, FacadeCaller::UnitData, ListItems);
    dispatcher.Register(facade::GetCategories, FacadeCaller::UnitData, ListCategories);
    dispatcher.Register(facade::GetItemVersions, FacadeCaller::UnitData, EntryVersions);
    dispatcher.Register(facade::GetPatientWaitingEntries, FacadeCaller::UnitData, PatientWaitings);
    dispatcher.Register(facade::GetPatientWaitings, FacadeCaller::UnitData, PatientWaitings);
    dispatcher.Register(facade::GetListSummary, FacadeCaller::UnitData, ListSummary);
    dispatcher.Register(facade::GetListReport, FacadeCaller::UnitData, ListReport);
}

} // namespace qor
