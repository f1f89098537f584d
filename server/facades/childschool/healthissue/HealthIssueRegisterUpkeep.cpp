/*
 * Reads and saves the registers and their issues for the administration console. Both kinds of row
 * are described by an EditableTable, from which the reads take their columns and the saves their
 * mapping. A save walks the whole delta first, checking each row and recording its event, then
 * applies all rows at once, and last moves the added ones to the end of their order. The checks
 * must come before the write, as they compare the delta with what is stored.
 */
#include "HealthIssueRegisterUpkeep.h"

#include "AdminEvents.h"
#include "AdminHealthIssuesFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "HealthIssueQueries.h"
#include "LookupRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace AdminHealthIssuesFacade;

// Pairs each column with the field the console sees. The sort order and the casebook type are not
// listed, so an added register starts with the column default 0 and no type until PlaceLast gives
// it its position.
const EditableTable kRegisters = {QStringLiteral("health_issue_registers"),
                                  {{QStringLiteral("health_issues_list_id"), IntegerField("HealthIssuesListID")},
                                   {QStringLiteral("name"), TextField("Name", kNameSize), QString()},
                                   {QStringLiteral("active"), BooleanField("Active"), true}}};

// The sort order is left out here too, and the console reads it only as the order of the rows.
const EditableTable kIssues = {QStringLiteral("health_issue_items"),
                               {{QStringLiteral("health_issues_item_id"), IntegerField("HealthIssuesItemID")},
                                {QStringLiteral("health_issues_list_id"), IntegerField("HealthIssuesListID"), {}, true},
                                {QStringLiteral("name"), TextField("Name", kNameSize), QString()},
                                {QStringLiteral("description"), MemoField("Description"), QString()},
                                {QStringLiteral("active"), BooleanField("Active"), false}}};

// The tail is pasted into the statement as it stands, so it must be fixed text from this code, and
// values belong in the bindings.
FacadeDataSet ReadAll(CallContext& context, const EditableTable& table, const QString& tail, const QVariantHash& bindings = {})
{
    return ReadRows(context, QStringLiteral("SELECT %1 FROM %2 %3").arg(table.SelectList(), table.table, tail), table.Fields(),
                    bindings);
}

QVariantHash Id(int id)
{
    return {{QStringLiteral("id"), id}};
}

// The select must return a constant such as 1: a valid scalar is taken to mean that a row was
// found, and no row gives an invalid one.
bool Exists(CallContext& context, const QString& select, const QVariant& id)
{
    return SqlQuery(context.Db(), select).Bind(QStringLiteral("id"), id).ExecScalar().isValid();
}

// A name of blanks only counts as empty. Deleted rows pass, since they bring no new name to judge.
void RequireName(const DataSet& rows, const DeltaRow& row)
{
    if (row.status != RowStatus::Deleted && DeltaCell(rows, row, QStringLiteral("Name")).toString().trimmed().isEmpty())
        throw FacadeError(kNameInvalidCode);
}

// Rows the delta added go after the others (of their register, for issues).
void PlaceLast(CallContext& context, const QString& statement, const QList<qint64>& newIds)
{
    // The rows are placed one at a time, so each sees the position given to the one before. With
    // stored positions 0 to 2 and two new rows at the default 0, the first gets 2 + 1 = 3 and the
    // second 3 + 1 = 4. A row with no others beside it gets -1 + 1 = 0.
    for (const qint64 id : newIds)
        SqlQuery(context.Db(), statement).Bind(QStringLiteral("id"), id).Exec();
}

// Saves a delta of registers. A register that still has issues cannot be deleted, so its issues
// have to be deleted in an earlier call.
int UpdateRegisters(CallContext& context, const DataSet& registers)
{
    for (const DeltaRow& row : registers.DeltaRows()) {
        const bool deleted = row.status == RowStatus::Deleted;
        RequireName(registers, row);
        // The key of a deleted row is read as its original value, which is what the last argument
        // asks for; the event below reads the name the same way.
        if (deleted && Exists(context, QStringLiteral("SELECT 1 FROM health_issue_items WHERE health_issues_list_id = :id"),
                              DeltaCell(registers, row, QStringLiteral("HealthIssuesListID"), true)))
            throw FacadeError(kRegisterNotEmptyCode);
        RecordAdminRowEvent(context, QStringLiteral("HIsL"), row,
                            DeltaCell(registers, row, QStringLiteral("Name"), deleted).toString(), QString());
    }
    // A deleted register is offered to no casebook type any more.
    for (const qint64 listId : DeletedKeysOf(registers, QStringLiteral("HealthIssuesListID")))
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM health_issue_register_journal_types "
                                              "WHERE health_issues_list_id = :id"))
            .Bind(QStringLiteral("id"), listId)
            .Exec();
    // The pairs with casebook types refer to the register by foreign key, so they have to be gone
    // before its row is deleted here.
    const QList<qint64> newIds = ApplyEditedRows(context.Db(), kRegisters, registers);
    PlaceLast(context,
              QStringLiteral("UPDATE health_issue_registers SET sort_order = (SELECT COALESCE(MAX(o.sort_order), -1) + 1 "
                             "FROM health_issue_registers o WHERE o.health_issues_list_id <> :id) "
                             "WHERE health_issues_list_id = :id"),
              newIds);
    return LastSavedKey(registers, QStringLiteral("HealthIssuesListID"), newIds);
}

// A new issue belongs to an existing register, a stored one stays in its own; an issue a patient's
// health issue was picked from is not deleted.
void RequireIssueKept(CallContext& context, const DataSet& issues, const DeltaRow& row)
{
    const QString listField = QStringLiteral("HealthIssuesListID");
    if (row.status == RowStatus::Deleted) {
        // The rows of a health issue are kept by version, and this select filters neither on the
        // newest version nor on deleted ones. An issue that was picked only in an older version is
        // therefore still in use.
        if (Exists(context, QStringLiteral("SELECT 1 FROM health_issue_rows WHERE m_healthissuesitemid = :id"),
                   DeltaCell(issues, row, QStringLiteral("HealthIssuesItemID"), true)))
            throw FacadeError(kIssueInUseCode);
        return;
    }
    // A new row has no stored register to compare with, so its register is looked up. For a
    // changed row the new and the original value must be equal: an issue stored in register 4 and
    // sent with 7 is refused with kIssuePlaceInvalidCode.
    const bool placed = row.status == RowStatus::New
                            ? Exists(context,
                                     QStringLiteral("SELECT 1 FROM health_issue_registers WHERE health_issues_list_id = :id"),
                                     DeltaCell(issues, row, listField))
                            : DeltaCell(issues, row, listField) == DeltaCell(issues, row, listField, true);
    if (!placed)
        throw FacadeError(kIssuePlaceInvalidCode);
}

// Gives an empty string when no register has the ID.
QString RegisterName(CallContext& context, const QVariant& listId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT name FROM health_issue_registers WHERE health_issues_list_id = :id"))
        .Bind(QStringLiteral("id"), listId)
        .ExecScalar()
        .toString();
}

// Saves a delta of issues in the same steps as the registers, with the register's name added to
// each event so that it tells where the issue belongs.
int UpdateIssues(CallContext& context, const DataSet& issues)
{
    for (const DeltaRow& row : issues.DeltaRows()) {
        const bool deleted = row.status == RowStatus::Deleted;
        RequireName(issues, row);
        RequireIssueKept(context, issues, row);
        RecordAdminRowEvent(context, QStringLiteral("HIsI"), row,
                            DeltaCell(issues, row, QStringLiteral("Name"), deleted).toString(),
                            RegisterName(context, DeltaCell(issues, row, QStringLiteral("HealthIssuesListID"), deleted)));
    }
    const QList<qint64> newIds = ApplyEditedRows(context.Db(), kIssues, issues);
    // The highest position is sought among the issues of the same register only, so each register
    // counts its own order. The row itself is left out, or its own default would take part in the
    // maximum.
    PlaceLast(context,
              QStringLiteral("UPDATE health_issue_items SET sort_order = (SELECT COALESCE(MAX(o.sort_order), -1) + 1 "
                             "FROM health_issue_items o WHERE o.health_issues_list_id = health_issue_items.health_issues_list_id "
                             "AND o.health_issues_item_id <> :id) WHERE health_issues_item_id = :id"),
              newIds);
    return LastSavedKey(issues, QStringLiteral("HealthIssuesItemID"), newIds);
}

} // namespace

// Administrators may read, but the two updates are open to the system administrator alone.
void RegisterHealthIssueRegisterUpkeep(Dispatcher& dispatcher)
{
    dispatcher.Register(GetHealthIssuesList, FacadeCaller::Administrator, [](CallContext& context, int listId) {
        return ReadAll(context, kRegisters, QStringLiteral("WHERE health_issues_list_id = :id"), Id(listId));
    });
    // The condition is false for every row, so the console gets an empty set that still carries
    // the fields, ready for a new row to be filled in.
    dispatcher.Register(NewHealthIssuesList, FacadeCaller::Administrator,
                        [](CallContext& context) { return ReadAll(context, kRegisters, QStringLiteral("WHERE 1 = 0")); });
    dispatcher.Register(GetHealthIssuesLists, FacadeCaller::Administrator, [](CallContext& context) {
        return ReadAll(context, kRegisters, QStringLiteral("ORDER BY name, health_issues_list_id"));
    });
    dispatcher.Register(UpdateHealthIssuesLists, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return UpdateRegisters(context, *rows); });
    dispatcher.Register(GetHealthIssuesItem, FacadeCaller::Administrator, [](CallContext& context, int itemId) {
        return ReadAll(context, kIssues, QStringLiteral("WHERE health_issues_item_id = :id"), Id(itemId));
    });
    dispatcher.Register(NewHealthIssuesItem, FacadeCaller::Administrator,
                        [](CallContext& context) { return ReadAll(context, kIssues, QStringLiteral("WHERE 1 = 0")); });
    dispatcher.Register(UpdateHealthIssuesItems, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return UpdateIssues(context, *rows); });
    // Issues come in their stored order, unlike the registers above, which are listed by name.
    dispatcher.Register(GetHealthIssuesItems, FacadeCaller::Administrator, [](CallContext& context, int listId) {
        return ReadAll(context, kIssues,
                       QStringLiteral("WHERE health_issues_list_id = :id ORDER BY sort_order, health_issues_item_id"),
                       Id(listId));
    });
}

} // namespace qor
