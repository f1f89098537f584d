/*
 * Reads, saves and deletes the to-do items of the signed-in user together with their ordered links
 * to casebooks or rows in them. List, Open and Count take a user id, which RequireSessionUser
 * holds against the session; Get, Save and Delete take an item and check its stored owner. A save
 * picks the one changed row, inserts or updates it with BindContent checking the values on the
 * way, and then replaces the links under the item's id.
 */
#include "CallContext.h"
#include "Clock.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "ToDoRows.h"
#include "StoredLimits.h"

#include <optional>

namespace qor {

namespace {

using namespace ToDoFacade;
using namespace ToDoFacade::Fields;

const QString kItemColumns = QStringLiteral(
    "t.todo_id AS ToDoID, t.owner AS Owner, t.created_date AS CreatedDate, t.subject AS Subject, "
    "t.description AS Description, t.start_date AS StartDate, t.due_date AS DueDate, t.done_date AS DoneDate, "
    "t.priority AS Priority, t.category_id AS CategoryID, t.patient_id AS PatientID");
// Callers append further conditions or an ORDER BY and must bind :owner. PriorityOrder gives H, M,
// L the ranks 1, 2, 3, where sorting the letters would put L before M. The left join keeps items
// without a patient. As it is built from kItemColumns, it must stay below it in the file.
const QString kListSelect = QStringLiteral("SELECT ") + kItemColumns +
                            QStringLiteral(
                                ", CASE t.priority WHEN 'H' THEN 1 WHEN 'L' THEN 3 ELSE 2 END AS PriorityOrder, "
                                "(SELECT COUNT(*) FROM todo_links l WHERE l.todo_id = t.todo_id) AS AttachmentCount, "
                                "p.name AS PatientName, p.code_number AS CodeNumber, p.code_number_type AS CodeNumberType, "
                                "p.birth_date AS BirthDate FROM todo_items t LEFT JOIN patients p ON p.patient_id = t.patient_id "
                                "WHERE t.owner = :owner ");

FacadeDataSet EmptySet(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& def : fields)
        rows->AddFieldDef(def);
    return rows;
}

// The item's owner; 616 for no item, 615 for another user's.
void RequireOwnItem(CallContext& context, const QVariant& toDoId)
{
    const QVariant owner = SqlQuery(context.Db(), QStringLiteral("SELECT owner FROM todo_items WHERE todo_id = :id"))
                               .Bind(QStringLiteral("id"), toDoId)
                               .ExecScalar();
    // Must come before the comparison, since a null owner would turn into user id 0 there.
    if (owner.isNull())
        throw FacadeError(kToDoNotFoundCode);
    if (owner.toInt() != context.CurrentSession().userId)
        throw FacadeError(kToDoOfOtherUserCode);
}

// The item row of a save: exactly one New or Modified row.
DeltaRow TheItemRow(const DataSet& item)
{
    QList<DeltaRow> rows = item.DeltaRows();
    // Unchanged and deleted rows are dropped first, so they may accompany the changed row; no
    // changed row, or two of them, is refused.
    rows.removeIf([](const DeltaRow& row) { return row.status != RowStatus::New && row.status != RowStatus::Modified; });
    if (rows.size() != 1)
        throw FacadeProtocolError(QStringLiteral("One to-do item is saved at a time"));
    return rows.front();
}

// The comparison is case-sensitive and has no default: "h" and an empty or null value are refused.
QString PriorityOf(const DeltaValues& change)
{
    const QString priority = change.Value(kPriority).toString();
    if (priority != u"H" && priority != u"M" && priority != u"L")
        throw FacadeError(kToDoPriorityCode);
    return priority;
}

// Null passes and clears the category; any other id must be a category of the session's user.
QVariant CheckedCategory(CallContext& context, const DeltaValues& change)
{
    const QVariant category = change.Value(kCategoryID);
    if (!category.isNull())
        ToDoCategories::RequireOwn(context, category);
    return category;
}

// Null passes without a query and means an item for no patient; an id that is not in patients is
// refused.
QVariant CheckedPatient(CallContext& context, const DeltaValues& change)
{
    const QVariant patient = change.Value(kPatientID);
    if (!patient.isNull() && SqlQuery(context.Db(), QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :id"))
                                 .Bind(QStringLiteral("id"), patient)
                                 .ExecScalar()
                                 .isNull())
        throw FacadeError(kToDoPatientNotFoundCode);
    return patient;
}

// Binds the values that insert and update share, so both statements must use these parameter
// names. It does not run the query but returns it for the caller's own parameters. Every check
// throws from here, before the item's statement is executed.
SqlQuery& BindContent(CallContext& context, SqlQuery& query, const DeltaValues& change)
{
    const QString subject = change.Value(kSubject).toString();
    if (subject.size() > kSubjectSize)
        throw FacadeProtocolError(QStringLiteral("A subject has at most 50 characters"));
    RequireStoredWithinLimits({change.Value(kDescription)});
    return query.Bind(QStringLiteral("subject"), subject)
        .Bind(QStringLiteral("description"), change.Value(kDescription).toString())
        .Bind(QStringLiteral("start"), change.Value(kStartDate))
        .Bind(QStringLiteral("due"), change.Value(kDueDate))
        .Bind(QStringLiteral("done"), change.Value(kDoneDate))
        .Bind(QStringLiteral("priority"), PriorityOf(change))
        .Bind(QStringLiteral("category"), CheckedCategory(context, change))
        .Bind(QStringLiteral("patient"), CheckedPatient(context, change));
}

// Owner and creation time come from the session and the server clock, not from the incoming row.
// RETURNING hands back the new id in the same statement, for the links to use.
int InsertItem(CallContext& context, const DeltaValues& change)
{
    SqlQuery insert(context.Db(), QStringLiteral("INSERT INTO todo_items (owner, created_date, subject, description, "
                                                 "start_date, due_date, done_date, priority, category_id, patient_id) "
                                                 "VALUES (:owner, :created, :subject, :description, :start, :due, :done, "
                                                 ":priority, :category, :patient) RETURNING todo_id"));
    BindContent(context, insert, change)
        .Bind(QStringLiteral("owner"), context.CurrentSession().userId)
        .Bind(QStringLiteral("created"), Now());
    return insert.ExecScalar().toInt();
}

int UpdateItem(CallContext& context, const DeltaValues& change)
{
    // The original id serves for both the owner check and the update. The update's WHERE clause
    // does not repeat the owner, so the check has to come first.
    const QVariant toDoId = change.Original(kToDoID);
    RequireOwnItem(context, toDoId);
    // Owner and creation date are not in the SET list and keep their stored values.
    SqlQuery update(context.Db(), QStringLiteral("UPDATE todo_items SET subject = :subject, description = :description, "
                                                 "start_date = :start, due_date = :due, done_date = :done, "
                                                 "priority = :priority, category_id = :category, patient_id = :patient "
                                                 "WHERE todo_id = :id"));
    BindContent(context, update, change).Bind(QStringLiteral("id"), toDoId).Exec();
    return toDoId.toInt();
}

// The module of the linked row, which must lie in the casebook and be readable by the session.
int LinkedModule(CallContext& context, int journalTypeId, const QVariant& dataRowId, const ModuleIdOfTable& moduleIdOfTable)
{
    // Checked before the row id is looked at, so a link to a whole casebook needs read access too.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // No row id means the link is to the casebook itself, stored with module 0.
    if (dataRowId.isNull())
        return 0;
    SqlQuery row(context.Db(), QStringLiteral("SELECT module_table, journal_type_id, is_private, unit_id "
                                              "FROM data_rows WHERE data_row_id = :id"));
    row.Bind(QStringLiteral("id"), dataRowId).Exec();
    // A missing row, a row of another casebook and a private row of another unit all give the same
    // error. For a session in unit 9, a private row of unit 7 is refused, while the same row
    // without the private flag passes.
    if (!row.Next() || row.Value(1).toInt() != journalTypeId ||
        (row.Value(2).toBool() && row.Value(3).toInt() != context.CurrentSession().unitId))
        throw FacadeError(kLinkOutsideCasebookCode);
    return moduleIdOfTable(row.Value(0).toString());
}

// Replaces the links as a whole: what the data set does not contain is gone afterwards, and an
// empty set leaves the item without links. The caller must have settled that the item belongs to
// the session's user.
void WriteLinks(CallContext& context, int toDoId, DataSet& links, const ModuleIdOfTable& moduleIdOfTable)
{
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM todo_links WHERE todo_id = :id"))
        .Bind(QStringLiteral("id"), toDoId)
        .Exec();
    // Numbers the links 1, 2, 3 in the order of the data set; Get sorts by this number to return
    // them in the same order.
    int sortOrder = 0;
    for (links.First(); !links.Eof(); links.Next()) {
        const int journalTypeId = links.FieldByName(kJournalTypeID).AsInteger();
        // Null has to stay null here, because LinkedModule tells a link to a casebook from a link
        // to a row by it.
        const QVariant dataRowId = links.FieldByName(kDataRowID).IsNull() ? QVariant()
                                                                          : QVariant(links.FieldByName(kDataRowID).AsInteger());
        // The module is worked out from the stored row; a module id in the incoming links is not
        // read.
        const int moduleId = LinkedModule(context, journalTypeId, dataRowId, moduleIdOfTable);
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO todo_links (todo_id, sort_order, journal_type_id, data_row_id, "
                                              "module_id) VALUES (:item, :sort, :type, :row, :module)"))
            .Bind(QStringLiteral("item"), toDoId)
            .Bind(QStringLiteral("sort"), ++sortOrder)
            .Bind(QStringLiteral("type"), journalTypeId)
            .Bind(QStringLiteral("row"), dataRowId)
            .Bind(QStringLiteral("module"), moduleId)
            .Exec();
    }
}

} // namespace

// Guards the operations that are given a user id: asking for anyone but the session's user is an
// error, not an empty answer.
void RequireSessionUser(const CallContext& context, int userId)
{
    if (userId != context.CurrentSession().userId)
        throw FacadeError(kOtherUsersToDosCode);
}

FacadeDataSet ToDoItems::List(CallContext& context, int userId)
{
    RequireSessionUser(context, userId);
    // The id breaks ties between equal due dates, which keeps the order stable from call to call.
    SqlQuery query(context.Db(), kListSelect + QStringLiteral("ORDER BY t.due_date, t.todo_id"));
    query.Bind(QStringLiteral("owner"), userId);
    return ExecToDataSet(query, ListFields());
}

// The user's items without a done date, most urgent first. Patient 0 stands for no restriction: it
// binds :all as true, so the patient comparison no longer matters. With patient 12 only that
// patient's items remain, and items without a patient drop out.
FacadeDataSet ToDoItems::Open(CallContext& context, int userId, int patientId)
{
    RequireSessionUser(context, userId);
    SqlQuery query(context.Db(), kListSelect + QStringLiteral("AND t.done_date IS NULL AND (:all OR "
                                                              "t.patient_id = :patient) ORDER BY PriorityOrder, "
                                                              "t.due_date, t.todo_id"));
    query.Bind(QStringLiteral("owner"), userId)
        .Bind(QStringLiteral("all"), patientId == 0)
        .Bind(QStringLiteral("patient"), patientId);
    return ExecToDataSet(query, ListFields());
}

// Counts finished items as well as open ones. Patient 0 has no special meaning here, unlike in
// Open.
int ToDoItems::Count(CallContext& context, int userId, int patientId)
{
    RequireSessionUser(context, userId);
    return SqlQuery(context.Db(),
                    QStringLiteral("SELECT COUNT(*) FROM todo_items WHERE owner = :owner AND patient_id = :patient"))
        .Bind(QStringLiteral("owner"), userId)
        .Bind(QStringLiteral("patient"), patientId)
        .ExecScalar()
        .toInt();
}

// An id that does not exist gives an empty item set, whereas another user's item raises an error.
ItemRecordsets ToDoItems::Get(CallContext& context, int toDoId)
{
    SqlQuery item(context.Db(), QStringLiteral("SELECT ") + kItemColumns +
                                    QStringLiteral(" FROM todo_items t WHERE t.todo_id = :id AND t.owner = :owner"));
    item.Bind(QStringLiteral("id"), toDoId).Bind(QStringLiteral("owner"), context.CurrentSession().userId);
    FacadeDataSet items = ExecToDataSet(item, ItemFields());
    if (items->IsEmpty()) {
        // The first query cannot tell a missing item from a foreign one, so only when it finds
        // nothing is the id looked up again without the owner.
        const bool exists = !SqlQuery(context.Db(), QStringLiteral("SELECT todo_id FROM todo_items WHERE todo_id = :id"))
                                 .Bind(QStringLiteral("id"), toDoId)
                                 .ExecScalar()
                                 .isNull();
        if (exists)
            throw FacadeError(kToDoOfOtherUserCode);
    }
    // Selects by item id alone and therefore has to follow the owner check above.
    SqlQuery links(context.Db(), QStringLiteral("SELECT journal_type_id AS JournalTypeID, data_row_id AS DataRowID, "
                                                "module_id AS ModuleID FROM todo_links WHERE todo_id = :id "
                                                "ORDER BY sort_order"));
    links.Bind(QStringLiteral("id"), toDoId);
    return {std::move(items), ExecToDataSet(links, LinkFields())};
}

// Sets with field definitions but no rows, for a client to fill in and send to Save.
ItemRecordsets ToDoItems::Empty()
{
    return {EmptySet(ItemFields()), EmptySet(LinkFields())};
}

int ToDoItems::Save(CallContext& context, const DataSet& item, DataSet& links, const ModuleIdOfTable& moduleIdOfTable)
{
    const DeltaRow row = TheItemRow(item);
    const DeltaValues change(item, row);
    // The item goes first because a new one has no id until it is inserted, and the links are
    // stored under that id.
    const int toDoId = row.status == RowStatus::New ? InsertItem(context, change) : UpdateItem(context, change);
    WriteLinks(context, toDoId, links, moduleIdOfTable);
    return toDoId;
}

// Handles only the rows marked as deleted and ignores the rest. Each is checked against its owner
// right before its own deletion.
void ToDoItems::Delete(CallContext& context, const DataSet& item)
{
    for (const DeltaRow& row : item.DeltaRows()) {
        if (row.status != RowStatus::Deleted)
            continue;
        const QVariant toDoId = DeltaValues(item, row).Original(kToDoID);
        RequireOwnItem(context, toDoId);
        // Links go before the item, so that none is left pointing at an item that no longer
        // exists.
        for (const char* statement : {"DELETE FROM todo_links WHERE todo_id = :id", "DELETE FROM todo_items WHERE todo_id = :id"})
            SqlQuery(context.Db(), QString::fromLatin1(statement)).Bind(QStringLiteral("id"), toDoId).Exec();
    }
}

} // namespace qor
