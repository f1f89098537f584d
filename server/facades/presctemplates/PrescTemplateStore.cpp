/*
 * Reads and changes prescription template lists and the items in them, which form a tree of
 * subgroups through parent_item_id. Rights hang on the owner of a list: a list of owner 0 is
 * common, readable by every caller and writable by administrators, while another list is open to
 * its own user alone. Item operations therefore go from the item to its list and from there to the
 * owner before they act. A save takes one changed row, checks the stored row as well as the new
 * values, and leaves the writing to ApplyEditedRows.
 */
#include "PrescTemplateStore.h"

#include "CallContext.h"
#include "DataSet.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "LookupRows.h"
#include "PrescTemplatesSchema.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <QSet>

#include <optional>

namespace qor {

namespace {

// The SQL in TemplateListsResult has this 0 written out, so the two have to change together.
constexpr int kCommonOwner = 0;

// A row without values on the side asked for gives null, which the callers take as no id or no
// name.
QVariant ValueOf(const DataSet& delta, const QList<QVariant>& values, const char* field)
{
    return values.isEmpty() ? QVariant() : values[delta.FieldByName(QString::fromLatin1(field)).Index()];
}

// The one row a save takes.
DeltaRow TheOneDeltaRow(const DataSet& delta)
{
    const QList<DeltaRow> rows = delta.DeltaRows();
    if (rows.size() != 1)
        throw FacadeProtocolError(QStringLiteral("a template save takes exactly one changed row, not %1").arg(rows.size()));
    return rows.first();
}

// The level is that of the user in the session's unit, so the same user can pass in one unit and
// fail in another.
bool IsAdministrator(const CallContext& context)
{
    const Session& session = context.CurrentSession();
    const int level = AdminLevelOf(context.Db(), session.userId, session.unitId);
    return level == kUnitAdminLevel || level == kSystemAdminLevel;
}

void RequireReadable(const CallContext& context, int owner)
{
    if (owner != kCommonOwner && owner != context.CurrentSession().userId)
        throw FacadeError(kTemplateListNoAccessCode);
}

// Administrators get no right to other users' lists: for a list of user 12, an administrator with
// user id 7 is refused.
void RequireWritable(const CallContext& context, int owner)
{
    const bool allowed = owner == kCommonOwner ? IsAdministrator(context) : owner == context.CurrentSession().userId;
    if (!allowed)
        throw FacadeError(kTemplateListReadOnlyCode);
}

// Empty when the list does not exist. Owner 0 is a real answer, so test the optional itself and
// not the number.
std::optional<int> ListOwner(Database& database, qint64 listId)
{
    const QVariant owner = SqlQuery(database, QStringLiteral("SELECT user_id FROM presc_template_lists WHERE list_id = :id"))
                               .Bind(QStringLiteral("id"), listId)
                               .ExecScalar();
    if (owner.isNull())
        return std::nullopt;
    return owner.toInt();
}

// A null id and an unknown id end in the same error.
int RequireListOwner(Database& database, const QVariant& listId)
{
    const std::optional<int> owner = listId.isNull() ? std::nullopt : ListOwner(database, listId.toLongLong());
    if (!owner)
        throw FacadeError(kTemplateNotFoundCode);
    return *owner;
}

// What the checks need of an item: its list, which leads to the owner, and whether it can hold
// other items.
struct StoredItem {
    qint64 listId = 0;
    bool folder = false;
};

std::optional<StoredItem> StoredItemOf(Database& database, qint64 itemId)
{
    SqlQuery query(database, QStringLiteral("SELECT list_id, folder FROM presc_template_items WHERE item_id = :id"));
    query.Bind(QStringLiteral("id"), itemId).Exec();
    if (!query.Next())
        return std::nullopt;
    return StoredItem{query.Value(0).toLongLong(), query.Value(1).toBool()};
}

StoredItem RequireStoredItem(Database& database, const QVariant& itemId)
{
    const std::optional<StoredItem> item = itemId.isNull() ? std::nullopt : StoredItemOf(database, itemId.toLongLong());
    if (!item)
        throw FacadeError(kTemplateNotFoundCode);
    return *item;
}

// Every item below the item, nearest first.
QList<qint64> DescendantsOf(Database& database, qint64 itemId)
{
    // Walks the tree level by level, with the items still to be expanded waiting in parents. If 1
    // holds 2 and 3, and 2 holds 4, the answer for 1 is 2, 3, 4, without 1 itself. The walk ends
    // because the parents form no loop, a rule RequireValidParent keeps.
    QList<qint64> found;
    QList<qint64> parents = {itemId};
    while (!parents.isEmpty()) {
        SqlQuery children(database, QStringLiteral("SELECT item_id FROM presc_template_items WHERE parent_item_id = :id"));
        children.Bind(QStringLiteral("id"), parents.takeFirst()).Exec();
        while (children.Next()) {
            found << children.Value(0).toLongLong();
            parents << found.last();
        }
    }
    return found;
}

void DeleteItems(Database& database, const QList<qint64>& itemIds)
{
    for (const qint64 itemId : itemIds)
        SqlQuery(database, QStringLiteral("DELETE FROM presc_template_items WHERE item_id = :id"))
            .Bind(QStringLiteral("id"), itemId)
            .Exec();
}

void BindAll(SqlQuery& query, const QVariantHash& bindings)
{
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
}

// The condition goes into the statement as SQL text, so values belong in bindings. Its columns
// need the prefix i. or l., because both tables have a list_id.
QString ItemSelect(const QString& condition)
{
    QString columns;
    // Each column ends in a comma and a space, so the list joins directly onto l.user_id.
    for (const EditableColumn& column : PrescTemplateItemsTable().columns)
        columns += QStringLiteral("i.%1 AS %2, ").arg(column.column, column.field.name);
    return QStringLiteral("SELECT %1l.user_id AS UserID FROM presc_template_items i "
                          "JOIN presc_template_lists l ON l.list_id = i.list_id WHERE %2 ORDER BY i.item_id")
        .arg(columns, condition);
}

QCborArray ItemRows(CallContext& context, const QString& condition, const QVariantHash& bindings = {})
{
    SqlQuery query(context.Db(), ItemSelect(condition));
    BindAll(query, bindings);
    // UserID is appended last, matching its place in ItemSelect; the fields have to follow the
    // order of the selected columns.
    return RowsResult(query, PrescTemplateItemsTable().Fields() << IntegerField(QStringLiteral("UserID")));
}

QCborArray ListRows(CallContext& context, const QString& condition, const QVariantHash& bindings = {})
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM presc_template_lists WHERE %2 ORDER BY list_id")
                                     .arg(PrescTemplateListsTable().SelectList(), condition));
    BindAll(query, bindings);
    return RowsResult(query, PrescTemplateListsTable().Fields());
}

// Empty parts are skipped, but a part of blanks is an error: "3, 5,,7" gives 3, 5 and 7, while "3,
// " is refused. An id given twice stays twice.
QList<qint64> ListIdsOf(const QString& text)
{
    QList<qint64> ids;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (!ok)
            throw FacadeProtocolError(QStringLiteral("template list ids are numbers between commas"));
        ids << id;
    }
    return ids;
}

// Null, empty and blank names are all refused.
void RequireName(const QVariant& name)
{
    if (name.toString().trimmed().isEmpty())
        throw FacadeError(kTemplateNameMissingCode);
}

// A parent is none (null or 0) or a subgroup of the same list that does not lie below the item.
void RequireValidParent(Database& database, const QVariant& parentId, qint64 listId, const QVariant& itemId)
{
    // Null and 0 both put the item at the top level of its list, where there is nothing to check.
    if (parentId.isNull() || parentId.toLongLong() == 0)
        return;
    const std::optional<StoredItem> parent = StoredItemOf(database, parentId.toLongLong());
    if (!parent || !parent->folder || parent->listId != listId)
        throw FacadeError(kTemplateGroupInvalidCode);
    // Without a stored id the item is new and has nothing below it, so no loop can arise.
    if (itemId.isNull())
        return;
    // Refuses the item itself and everything below it. If 8 lies below 5, moving 5 into 8 would
    // cut both off from the top level and leave DescendantsOf walking in a circle.
    if (parentId.toLongLong() == itemId.toLongLong() || DescendantsOf(database, itemId.toLongLong()).contains(parentId.toLongLong()))
        throw FacadeError(kTemplateGroupInvalidCode);
}

} // namespace

// The user id has to be 0 or the session's own. With 0 the answer holds the common lists alone,
// otherwise the user's lists as well.
QCborArray TemplateListsResult(CallContext& context, int userId)
{
    RequireReadable(context, userId);
    return ListRows(context, QStringLiteral("user_id = 0 OR user_id = :user"), {{QStringLiteral("user"), userId}});
}

QCborArray TemplateListResult(CallContext& context, int listId)
{
    // An unknown list has no owner to check and gives an empty result, not an error.
    if (const std::optional<int> owner = ListOwner(context.Db(), listId))
        RequireReadable(context, *owner);
    return ListRows(context, QStringLiteral("list_id = :id"), {{QStringLiteral("id"), listId}});
}

QCborArray NewTemplateListResult(CallContext& context)
{
    // The condition matches no row, so the client gets the field definitions with no data.
    return ListRows(context, QStringLiteral("1 = 0"));
}

int StoreTemplateList(CallContext& context, const DataSet& delta)
{
    const DeltaRow row = TheOneDeltaRow(delta);
    if (row.status == RowStatus::Deleted)
        throw FacadeProtocolError(QStringLiteral("a template list is deleted with DeleteTemplateList"));
    // A changed list is checked twice, here by its stored owner and below by the new one. User 7
    // can neither take over a list of user 9 by writing UserID 7 into it nor, unless an
    // administrator, make an own list common with UserID 0.
    if (row.status == RowStatus::Modified)
        RequireWritable(context, RequireListOwner(context.Db(), ValueOf(delta, row.originals, "ListID")));
    RequireName(ValueOf(delta, row.values, "Name"));
    // A null UserID converts to 0 and so counts as a common list, which takes an administrator.
    RequireWritable(context, ValueOf(delta, row.values, "UserID").toInt());
    const QList<qint64> newIds = ApplyEditedRows(context.Db(), PrescTemplateListsTable(), delta);
    // No new id means an existing list was changed, and its own id is answered.
    return int(newIds.isEmpty() ? ValueOf(delta, row.values, "ListID").toLongLong() : newIds.first());
}

void RemoveTemplateList(CallContext& context, int listId)
{
    RequireWritable(context, RequireListOwner(context.Db(), listId));
    // The items go before their list, so none is left pointing to a list that is gone.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM presc_template_items WHERE list_id = :id"))
        .Bind(QStringLiteral("id"), listId)
        .Exec();
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM presc_template_lists WHERE list_id = :id"))
        .Bind(QStringLiteral("id"), listId)
        .Exec();
}

QCborArray TemplateItemsResult(CallContext& context, const QString& listIds)
{
    QStringList placeholders;
    QVariantHash bindings;
    for (const qint64 listId : ListIdsOf(listIds)) {
        // One list the caller may not read fails the whole request before any item is read.
        // Unknown ids pass and match no items.
        if (const std::optional<int> owner = ListOwner(context.Db(), listId))
            RequireReadable(context, *owner);
        // The name comes from the position, so a repeated id still gets a placeholder of its own:
        // "3,5" becomes IN (:l0,:l1).
        const QString name = QStringLiteral("l%1").arg(placeholders.size());
        placeholders << QLatin1Char(':') + name;
        bindings.insert(name, listId);
    }
    // Without ids there would be nothing to put between the parentheses of IN, so the empty result
    // is answered instead.
    if (placeholders.isEmpty())
        return NewTemplateItemResult(context);
    return ItemRows(context, QStringLiteral("i.list_id IN (%1)").arg(placeholders.join(QLatin1Char(','))), bindings);
}

QCborArray TemplateItemResult(CallContext& context, int itemId)
{
    // As with lists, an unknown item gives an empty result. For a known one the right comes from
    // the owner of its list.
    if (const std::optional<StoredItem> item = StoredItemOf(context.Db(), itemId))
        RequireReadable(context, RequireListOwner(context.Db(), item->listId));
    return ItemRows(context, QStringLiteral("i.item_id = :id"), {{QStringLiteral("id"), itemId}});
}

QCborArray NewTemplateItemResult(CallContext& context)
{
    return ItemRows(context, QStringLiteral("1 = 0"));
}

int StoreTemplateItem(CallContext& context, const DataSet& delta)
{
    Database& database = context.Db();
    const DeltaRow row = TheOneDeltaRow(delta);
    const QVariant storedId = ValueOf(delta, row.originals, "ItemID");
    std::optional<StoredItem> stored;
    if (row.status != RowStatus::New) {
        // The list is read from the database, not from the client's row. An item moved to another
        // list thus needs write access to both, this one here and the new one below.
        stored = RequireStoredItem(database, storedId);
        RequireWritable(context, RequireListOwner(database, stored->listId));
    }
    // Stays empty unless the row is deleted, so the DeleteItems call at the end does nothing for a
    // new or changed item.
    QList<qint64> below;
    if (row.status == RowStatus::Deleted) {
        below = DescendantsOf(database, storedId.toLongLong());
    } else {
        const QVariant listId = ValueOf(delta, row.values, "ListID");
        RequireWritable(context, RequireListOwner(database, listId));
        // A subgroup keeps its list: what lies below it would stay behind.
        if (stored && stored->folder && stored->listId != listId.toLongLong())
            throw FacadeError(kTemplateGroupInvalidCode);
        RequireName(ValueOf(delta, row.values, "Name"));
        // For a new item without original values storedId is null, which skips the loop test.
        RequireValidParent(database, ValueOf(delta, row.values, "ParentItemID"), listId.toLongLong(), storedId);
    }
    const QList<qint64> newIds = ApplyEditedRows(database, PrescTemplateItemsTable(), delta);
    // ApplyEditedRows deals with the item in the delta; what lay below a deleted one has to be
    // removed separately.
    DeleteItems(database, below);
    // A changed or deleted item answers the id it already had.
    return int(newIds.isEmpty() ? storedId.toLongLong() : newIds.first());
}

void RemoveTemplateGroup(CallContext& context, int itemId)
{
    const StoredItem item = RequireStoredItem(context.Db(), itemId);
    // An item that is no subgroup is refused here, before the rights are looked at.
    if (!item.folder)
        throw FacadeError(kTemplateGroupInvalidCode);
    RequireWritable(context, RequireListOwner(context.Db(), item.listId));
    // The descendants do not include the subgroup itself, so its id is added at the end.
    DeleteItems(context.Db(), DescendantsOf(context.Db(), itemId) << itemId);
}

} // namespace qor
