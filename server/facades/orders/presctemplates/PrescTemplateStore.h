#pragma once

#include "TemplateStoreOperations.h"

#include <QCborArray>
#include <QList>
#include <QString>
#include <QVariantHash>

#include <optional>

namespace qor {

class CallContext;
class DataSet;
class Database;
class Dispatcher;
struct EditableTable;

// Server codes of the template store (texts in PrescTemplatesErrorTexts.cpp).
inline constexpr int kTemplateListReadOnlyCode = 365; // a common list without admin level 1 or 2, another's list
inline constexpr int kTemplateListNoAccessCode = 366; // another user's private list
inline constexpr int kTemplateNotFoundCode = 367;
inline constexpr int kTemplateGroupInvalidCode = 368; // a parent that is no subgroup of the item's list
inline constexpr int kTemplateNameMissingCode = 369;

// Template lists and their items (subgroups and templates) in two tables: the lists' with
// list_id, name and user_id (0: common), the items' with item_id, list_id, parent_item_id, name,
// folder and the edition's own template columns.
// Rights, read per call: a common list (UserID 0) is read by everyone and written with admin
// level 1 or 2; a private list is read and written by its owner only.
class TemplateStore {
public:
    // The tables live as long as the store.
    TemplateStore(const EditableTable& lists, const EditableTable& items);

    // userId 0: the common lists; the caller's id: the common lists and the caller's own; 366 for
    // another user's id.
    QCborArray TemplateListsResult(CallContext& context, int userId) const;
    // The list's row; no row for an unknown list; 366.
    QCborArray TemplateListResult(CallContext& context, int listId) const;
    QCborArray NewTemplateListResult(CallContext& context) const;
    // One New or Modified row; the stored list's id. 369 without a name, 367 for an unknown list, 365.
    int StoreTemplateList(CallContext& context, const DataSet& delta) const;
    // The list and all its items; 367, 365.
    void RemoveTemplateList(CallContext& context, int listId) const;

    // listIds ",1,2,"; FacadeProtocolError for anything but ids between the commas; 366.
    QCborArray TemplateItemsResult(CallContext& context, const QString& listIds) const;
    // The item's row with the UserID of its list; no row for an unknown item; 366.
    QCborArray TemplateItemResult(CallContext& context, int itemId) const;
    QCborArray NewTemplateItemResult(CallContext& context) const;
    // One New, Modified or Deleted row; the stored item's id. A deleted subgroup takes everything
    // below it. 369, 367, 368 (also for a subgroup moved below itself), 365.
    int StoreTemplateItem(CallContext& context, const DataSet& delta) const;
    // The subgroup and everything below it; 367, 368 for an item that is no subgroup, 365.
    void RemoveTemplateGroup(CallContext& context, int itemId) const;
    // A template, or a subgroup with everything below it; 367, 365.
    void RemoveTemplateItem(CallContext& context, int itemId) const;

private:
    struct StoredItem {
        qint64 listId = 0;
        bool folder = false;
    };

    std::optional<int> ListOwner(Database& database, qint64 listId) const;
    int RequireListOwner(Database& database, const QVariant& listId) const;
    std::optional<StoredItem> StoredItemOf(Database& database, qint64 itemId) const;
    StoredItem RequireStoredItem(Database& database, const QVariant& itemId) const;
    // Every item below the item, nearest first.
    QList<qint64> DescendantsOf(Database& database, qint64 itemId) const;
    void DeleteItems(Database& database, const QList<qint64>& itemIds) const;
    QCborArray ItemRows(CallContext& context, const QString& condition, const QVariantHash& bindings = {}) const;
    QCborArray ListRows(CallContext& context, const QString& condition, const QVariantHash& bindings = {}) const;
    // A parent is none (null or 0) or a subgroup of the same list that does not lie below the item.
    void RequireValidParent(Database& database, const QVariant& parentId, qint64 listId, const QVariant& itemId) const;

    const EditableTable& m_lists;
    const EditableTable& m_items;
};

// Registers the operations on the store but deleteGroup, whose handler is the edition's; the store
// lives as long as the dispatcher.
void RegisterTemplateStore(Dispatcher& dispatcher, const TemplateStore& store, const TemplateStoreOperations& operations);

} // namespace qor
