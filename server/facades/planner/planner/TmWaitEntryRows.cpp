/*
 * Supplies the column and field lists for waiting-list entries and the lookups that lead from an
 * entry to its list and from the list to its unit. Membership of that unit decides whether the
 * caller may read. The Require functions and UnitOfWaitList throw for something unknown, while
 * WaitListOfEntry returns null and so can also serve as a test whether an entry exists.
 */
#include "TmWaitEntryRows.h"

#include "CallContext.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "PlannerAccess.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

// Built on the first call and then shared by reference. The aliases match WaitingEntryFields in
// name and order, so a new column has to go into both.
const QString& WaitingEntryColumns()
{
    static const QString columns = QStringLiteral(
        "e.tm_w_item_id AS TmWItemID, e.tm_wait_list_id AS TmWaitListID, e.user_id AS UserID, "
        "e.tm_resource_id AS TmResourceID, e.tm_code_id AS TmCodeID, e.description AS Description, e.why AS Why, "
        "e.todo AS ToDo, e.priority AS Priority, e.category_id AS CategoryID, e.book_from AS BookFrom, "
        "e.book_before AS BookBefore, e.waited_since AS WaitedSince, e.called AS Called, e.duration AS Duration, "
        "e.booked AS Booked, e.deleted AS Deleted, e.tm_item_id AS TmItemID, e.tm_item_link_id AS TmItemLinkID, "
        "e.version AS TmWItemVersion, e.created_by AS CreatedBy, e.created AS Created");
    return columns;
}

QList<FieldDef> WaitingEntryFields()
{
    return {TextField("TmWItemID", 38),
            IntegerField("TmWaitListID"),
            IntegerField("UserID"),
            IntegerField("TmResourceID"),
            IntegerField("TmCodeID"),
            TextField("Description", 200),
            MemoField("Why"),
            MemoField("ToDo"),
            TextField("Priority", 1),
            IntegerField("CategoryID"),
            DateTimeField("BookFrom"),
            DateTimeField("BookBefore"),
            DateTimeField("WaitedSince"),
            DateTimeField("Called"),
            IntegerField("Duration"),
            BooleanField("Booked"),
            BooleanField("Deleted"),
            TextField("TmItemID", 38),
            TextField("TmItemLinkID", 38),
            IntegerField("TmWItemVersion"),
            IntegerField("CreatedBy"),
            DateTimeField("Created")};
}

// A null list id matches no row and therefore ends as an unknown list too.
int UnitOfWaitList(Database& database, const QVariant& listId)
{
    const QVariant unit = SqlQuery(database, QStringLiteral("SELECT unit_id FROM tm_wait_lists WHERE tm_wait_list_id = :id"))
                              .Bind(QStringLiteral("id"), listId)
                              .ExecScalar();
    if (unit.isNull())
        throw FacadeError(kWaitListNotFoundCode);
    return unit.toInt();
}

// Hands the id back so that the check can stand inside the expression that uses the list.
int RequireReadableWaitList(const CallContext& context, int listId)
{
    RequireUnitMember(context, UnitOfWaitList(context.Db(), listId));
    return listId;
}

QVariant WaitListOfEntry(Database& database, const QString& entryId)
{
    return SqlQuery(database, QStringLiteral("SELECT tm_wait_list_id FROM tm_wait_entries WHERE tm_w_item_id = :id"))
        .Bind(QStringLiteral("id"), entryId)
        .ExecScalar();
}

// Callers should go on with the returned id and not with their own text, since that is the form
// the lookup was made with.
QString RequireReadableWaitingEntry(const CallContext& context, const QString& entryId)
{
    const QString id = RequireGuidText(entryId);
    const QVariant list = WaitListOfEntry(context.Db(), id);
    if (list.isNull())
        throw FacadeError(kWaitingEntryNotFoundCode);
    RequireUnitMember(context, UnitOfWaitList(context.Db(), list));
    return id;
}

} // namespace qor
