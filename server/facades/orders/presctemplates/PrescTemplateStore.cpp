/*
 * Stores template lists and their tree of items, and checks the caller's rights before it reads or
 * changes them. The two EditableTable descriptions supply table and column names, so the same SQL
 * serves different editions. Reads look up the owner of the list, check it and answer rows through
 * ListRows or ItemRows. Saves take a delta of one row, check the stored state and then the new
 * one, and only then hand the delta to ApplyEditedRows. An item has no owner of its own: its
 * rights come from the list it belongs to.
 */
#include "PrescTemplateStore.h"

#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <QSet>

#include <optional>

namespace qor {

namespace {

// The user_id of a common list. The SQL in TemplateListsResult writes the same 0 out, so the two
// must agree.
constexpr int kCommonOwner = 0;

// Values are held by field position, so the delta translates the name to an index. An empty value
// list gives null, which lets StoreTemplateItem ask for the original ItemID before it looks at the
// row's status.
QVariant ValueOf(const DataSet& delta, const QList<QVariant>& values, const char* field)
{
    return values.isEmpty() ? QVariant() : values[delta.FieldByName(QString::fromLatin1(field)).Index()];
}

// The one row a save takes.
DeltaRow TheOneDeltaRow(const DataSet& delta)
{
    // Zero rows are refused as well as two or more, since a save answers a single id.
    const QList<DeltaRow> rows = delta.DeltaRows();
    if (rows.size() != 1)
        throw FacadeProtocolError(QStringLiteral("a template save takes exactly one changed row, not %1").arg(rows.size()));
    return rows.first();
}

// The hash has no fixed order, which does no harm because values are bound by name.
void BindAll(SqlQuery& query, const QVariantHash& bindings)
{
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
}

// The level is looked up for the user together with the session's unit, so the same user can get
// another answer in another unit.
bool IsAdministrator(const CallContext& context)
{
    const Session& session = context.CurrentSession();
    const int level = AdminLevelOf(context.Db(), session.userId, session.unitId);
    return level == kUnitAdminLevel || level == kSystemAdminLevel;
}

// For caller 7, owners 0 and 7 pass and owner 8 raises 366.
void RequireReadable(const CallContext& context, int owner)
{
    if (owner != kCommonOwner && owner != context.CurrentSession().userId)
        throw FacadeError(kTemplateListNoAccessCode);
}

// Being an administrator opens common lists only. For caller 7, owner 7 passes at any level, owner
// 0 needs an admin level, and owner 8 raises 365 even for an administrator.
void RequireWritable(const CallContext& context, int owner)
{
    const bool allowed = owner == kCommonOwner ? IsAdministrator(context) : owner == context.CurrentSession().userId;
    if (!allowed)
        throw FacadeError(kTemplateListReadOnlyCode);
}

} // namespace

// A null scalar means no such list. Owner 0 is a real answer, so callers must test the optional
// itself and not the number in it.
std::optional<int> TemplateStore::ListOwner(Database& database, qint64 listId) const
{
    const QVariant owner = SqlQuery(database, QStringLiteral("SELECT user_id FROM %1 WHERE list_id = :id").arg(m_lists.table))
                               .Bind(QStringLiteral("id"), listId)
                               .ExecScalar();
    if (owner.isNull())
        return std::nullopt;
    return owner.toInt();
}

// A null id, as from a delta without a ListID, ends in the same 367 as an unknown list.
int TemplateStore::RequireListOwner(Database& database, const QVariant& listId) const
{
    const std::optional<int> owner = listId.isNull() ? std::nullopt : ListOwner(database, listId.toLongLong());
    if (!owner)
        throw FacadeError(kTemplateNotFoundCode);
    return *owner;
}

std::optional<TemplateStore::StoredItem> TemplateStore::StoredItemOf(Database& database, qint64 itemId) const
{
    SqlQuery query(database, QStringLiteral("SELECT list_id, folder FROM %1 WHERE item_id = :id").arg(m_items.table));
    query.Bind(QStringLiteral("id"), itemId).Exec();
    if (!query.Next())
        return std::nullopt;
    return StoredItem{query.Value(0).toLongLong(), query.Value(1).toBool()};
}

// Turns both a null id and an unknown item into 367, so callers can use the result unchecked.
TemplateStore::StoredItem TemplateStore::RequireStoredItem(Database& database, const QVariant& itemId) const
{
    const std::optional<StoredItem> item = itemId.isNull() ? std::nullopt : StoredItemOf(database, itemId.toLongLong());
    if (!item)
        throw FacadeError(kTemplateNotFoundCode);
    return *item;
}

// Walks the tree level by level with a queue. If 1 holds 2 and 3, and 2 holds 4, the answer is 2,
// 3, 4, without 1 itself. The loop ends only if no item lies below itself, the rule
// RequireValidParent keeps on each save.
QList<qint64> TemplateStore::DescendantsOf(Database& database, qint64 itemId) const
{
    QList<qint64> found;
    QList<qint64> parents = {itemId};
    while (!parents.isEmpty()) {
        SqlQuery children(database, QStringLiteral("SELECT item_id FROM %1 WHERE parent_item_id = :id").arg(m_items.table));
        children.Bind(QStringLiteral("id"), parents.takeFirst()).Exec();
        while (children.Next()) {
            found << children.Value(0).toLongLong();
            parents << found.last();
        }
    }
    return found;
}

void TemplateStore::DeleteItems(Database& database, const QList<qint64>& itemIds) const
{
    for (const qint64 itemId : itemIds)
        SqlQuery(database, QStringLiteral("DELETE FROM %1 WHERE item_id = :id").arg(m_items.table))
            .Bind(QStringLiteral("id"), itemId)
            .Exec();
}

// The condition becomes part of the SQL text, so values from a caller belong in the bindings. It
// must use the aliases i for items and l for lists.
QCborArray TemplateStore::ItemRows(CallContext& context, const QString& condition, const QVariantHash& bindings) const
{
    QString columns;
    // Each column brings its own trailing comma, so l.user_id can follow directly in the SELECT.
    for (const EditableColumn& column : m_items.columns)
        columns += QStringLiteral("i.%1 AS %2, ").arg(column.column, column.field.name);
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1l.user_id AS UserID FROM %2 i JOIN %3 l ON l.list_id = i.list_id "
                                                "WHERE %4 ORDER BY i.item_id")
                                     .arg(columns, m_items.table, m_lists.table, condition));
    BindAll(query, bindings);
    // UserID is appended last here because it stands last in the SELECT; the field list must
    // follow the column order.
    return RowsResult(query, m_items.Fields() << IntegerField(QStringLiteral("UserID")));
}

QCborArray TemplateStore::ListRows(CallContext& context, const QString& condition, const QVariantHash& bindings) const
{
    SqlQuery query(
        context.Db(),
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY list_id").arg(m_lists.SelectList(), m_lists.table, condition));
    BindAll(query, bindings);
    return RowsResult(query, m_lists.Fields());
}

namespace {

// Empty parts are dropped, so ",1,2," gives 1 and 2, and an empty text gives no ids. A part of
// blanks only is not empty: it is trimmed to nothing, fails as a number and raises the error.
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

// Null, empty and blank names are all refused. The trimming serves the test only; the name is
// stored as it was sent.
void RequireName(const QVariant& name)
{
    if (name.toString().trimmed().isEmpty())
        throw FacadeError(kTemplateNameMissingCode);
}

} // namespace

void TemplateStore::RequireValidParent(Database& database, const QVariant& parentId, qint64 listId, const QVariant& itemId) const
{
    if (parentId.isNull() || parentId.toLongLong() == 0)
        return;
    const std::optional<StoredItem> parent = StoredItemOf(database, parentId.toLongLong());
    if (!parent || !parent->folder || parent->listId != listId)
        throw FacadeError(kTemplateGroupInvalidCode);
    // A new item has no id yet, so nothing can lie below it and the loop check is skipped.
    if (itemId.isNull())
        return;
    // If 5 holds 6 and 6 holds 7, moving 5 under 7 is refused, because the descendants of 5 are 6
    // and 7. Without this the branch would form a ring that DescendantsOf never leaves.
    if (parentId.toLongLong() == itemId.toLongLong() ||
        DescendantsOf(database, itemId.toLongLong()).contains(parentId.toLongLong()))
        throw FacadeError(kTemplateGroupInvalidCode);
}

TemplateStore::TemplateStore(const EditableTable& lists, const EditableTable& items) : m_lists(lists), m_items(items) {}

// With userId 0 both halves of the condition select the common lists.
QCborArray TemplateStore::TemplateListsResult(CallContext& context, int userId) const
{
    RequireReadable(context, userId);
    return ListRows(context, QStringLiteral("user_id = 0 OR user_id = :user"), {{QStringLiteral("user"), userId}});
}

QCborArray TemplateStore::TemplateListResult(CallContext& context, int listId) const
{
    // An unknown list has no owner to check and falls through to a query that finds no row.
    if (const std::optional<int> owner = ListOwner(context.Db(), listId))
        RequireReadable(context, *owner);
    return ListRows(context, QStringLiteral("list_id = :id"), {{QStringLiteral("id"), listId}});
}

// The condition matches nothing, so the answer holds the field descriptions without rows, ready
// for a client to append to.
QCborArray TemplateStore::NewTemplateListResult(CallContext& context) const
{
    return ListRows(context, QStringLiteral("1 = 0"));
}

int TemplateStore::StoreTemplateList(CallContext& context, const DataSet& delta) const
{
    const DeltaRow row = TheOneDeltaRow(delta);
    if (row.status == RowStatus::Deleted)
        throw FacadeProtocolError(QStringLiteral("a template list is deleted with DeleteTemplateList"));
    // The stored owner is checked first, so a caller can't take over a list by writing another
    // UserID into the row.
    if (row.status == RowStatus::Modified)
        RequireWritable(context, RequireListOwner(context.Db(), ValueOf(delta, row.originals, "ListID")));
    RequireName(ValueOf(delta, row.values, "Name"));
    // The new owner is checked too. User 7 who changes an own list to UserID 0 passes the check
    // above but needs an admin level here. A null UserID converts to 0 and counts as common.
    RequireWritable(context, ValueOf(delta, row.values, "UserID").toInt());
    const QList<qint64> newIds = ApplyEditedRows(context.Db(), m_lists, delta);
    return int(newIds.isEmpty() ? ValueOf(delta, row.values, "ListID").toLongLong() : newIds.first());
}

// Items are found by list_id, so subgroups at any depth go without a walk through the tree. They
// are deleted before the list, so no item is left pointing at a missing list.
void TemplateStore::RemoveTemplateList(CallContext& context, int listId) const
{
    RequireWritable(context, RequireListOwner(context.Db(), listId));
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM %1 WHERE list_id = :id").arg(m_items.table))
        .Bind(QStringLiteral("id"), listId)
        .Exec();
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM %1 WHERE list_id = :id").arg(m_lists.table))
        .Bind(QStringLiteral("id"), listId)
        .Exec();
}

// Every list is checked before any row is read, so one private list of another user refuses the
// whole call. Unknown ids pass and bring no rows.
QCborArray TemplateStore::TemplateItemsResult(CallContext& context, const QString& listIds) const
{
    QStringList placeholders;
    QVariantHash bindings;
    for (const qint64 listId : ListIdsOf(listIds)) {
        if (const std::optional<int> owner = ListOwner(context.Db(), listId))
            RequireReadable(context, *owner);
        // Placeholders are numbered by position: ",4,9," becomes IN (:l0,:l1) with l0 = 4 and l1 =
        // 9. A repeated id gets a placeholder of its own and adds no rows.
        const QString name = QStringLiteral("l%1").arg(placeholders.size());
        placeholders << QLatin1Char(':') + name;
        bindings.insert(name, listId);
    }
    // An IN with empty parentheses is not valid SQL in common databases, so no ids gives the empty
    // result instead.
    if (placeholders.isEmpty())
        return NewTemplateItemResult(context);
    return ItemRows(context, QStringLiteral("i.list_id IN (%1)").arg(placeholders.join(QLatin1Char(','))), bindings);
}

QCborArray TemplateStore::TemplateItemResult(CallContext& context, int itemId) const
{
    if (const std::optional<StoredItem> item = StoredItemOf(context.Db(), itemId))
        RequireReadable(context, RequireListOwner(context.Db(), item->listId));
    return ItemRows(context, QStringLiteral("i.item_id = :id"), {{QStringLiteral("id"), itemId}});
}

QCborArray TemplateStore::NewTemplateItemResult(CallContext& context) const
{
    return ItemRows(context, QStringLiteral("1 = 0"));
}

// Rights are checked on the list the item is in and on the list it goes to, so moving a template
// needs write access to both.
int TemplateStore::StoreTemplateItem(CallContext& context, const DataSet& delta) const
{
    Database& database = context.Db();
    const DeltaRow row = TheOneDeltaRow(delta);
    const QVariant storedId = ValueOf(delta, row.originals, "ItemID");
    std::optional<StoredItem> stored;
    if (row.status != RowStatus::New) {
        stored = RequireStoredItem(database, storedId);
        RequireWritable(context, RequireListOwner(database, stored->listId));
    }
    // Stays empty for a New or Modified row, which makes the DeleteItems call at the end do
    // nothing.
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
        // For a new row storedId is null, which tells RequireValidParent to leave out the loop
        // check.
        RequireValidParent(database, ValueOf(delta, row.values, "ParentItemID"), listId.toLongLong(), storedId);
    }
    const QList<qint64> newIds = ApplyEditedRows(database, m_items, delta);
    DeleteItems(database, below);
    // New rows answer the id just given; changed and deleted rows answer the id they had.
    return int(newIds.isEmpty() ? storedId.toLongLong() : newIds.first());
}

// The kind of item is checked before the rights, so a plain template raises 368 whoever asks.
// RemoveTemplateItem then reads the item again and checks the right to write.
void TemplateStore::RemoveTemplateGroup(CallContext& context, int itemId) const
{
    if (!RequireStoredItem(context.Db(), itemId).folder)
        throw FacadeError(kTemplateGroupInvalidCode);
    RemoveTemplateItem(context, itemId);
}

void TemplateStore::RemoveTemplateItem(CallContext& context, int itemId) const
{
    const StoredItem item = RequireStoredItem(context.Db(), itemId);
    RequireWritable(context, RequireListOwner(context.Db(), item.listId));
    // The walk leaves out the item itself, so it is appended to the list.
    DeleteItems(context.Db(), DescendantsOf(context.Db(), itemId) << itemId);
}

// AnyUser leaves the rights to the store's methods, which check the owner on each call. The
// handlers hold a reference to the store, not a copy.
void RegisterTemplateStore(Dispatcher& dispatcher, const TemplateStore& store, const TemplateStoreOperations& operations)
{
    dispatcher.Register(operations.getTemplateLists, FacadeCaller::AnyUser,
                        [&store](CallContext& context, int userId) { return store.TemplateListsResult(context, userId); });
    dispatcher.Register(operations.getTemplateList, FacadeCaller::AnyUser,
                        [&store](CallContext& context, int listId) { return store.TemplateListResult(context, listId); });
    dispatcher.Register(operations.newTemplateList, FacadeCaller::AnyUser,
                        [&store](CallContext& context) { return store.NewTemplateListResult(context); });
    dispatcher.Register(operations.saveTemplateList, FacadeCaller::AnyUser,
                        [&store](CallContext& context, const FacadeDataSet& delta) {
                            return store.StoreTemplateList(context, *delta);
                        });
    dispatcher.Register(operations.deleteTemplateList, FacadeCaller::AnyUser,
                        [&store](CallContext& context, int listId) { store.RemoveTemplateList(context, listId); });
    dispatcher.Register(operations.getTemplateItems, FacadeCaller::AnyUser,
                        [&store](CallContext& context, const QString& listIds) {
                            return store.TemplateItemsResult(context, listIds);
                        });
    dispatcher.Register(operations.getTemplateItem, FacadeCaller::AnyUser,
                        [&store](CallContext& context, int itemId) { return store.TemplateItemResult(context, itemId); });
    dispatcher.Register(operations.newTemplateItem, FacadeCaller::AnyUser,
                        [&store](CallContext& context) { return store.NewTemplateItemResult(context); });
    dispatcher.Register(operations.saveTemplateItem, FacadeCaller::AnyUser,
                        [&store](CallContext& context, const FacadeDataSet& delta) {
                            return store.StoreTemplateItem(context, *delta);
                        });
}

} // namespace qor
