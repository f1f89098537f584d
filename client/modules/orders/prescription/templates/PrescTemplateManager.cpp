/*
 * Keeps two in-memory sets, the template lists and the items of those the user may edit, and turns
 * user actions into store operations called through FacadeProxy. LoadLists comes first, because it
 * builds the id string that LoadItems sends; FolderTree reloads the items but not the lists. An
 * edit takes a row from the store, changes and posts it, sends its delta and reloads the set it
 * touched, so folder nodes and rows handed out earlier are snapshots. Import writes straight to
 * the store and leaves both sets as they were.
 */
#include "PrescTemplateManager.h"

#include "DataSetRecord.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "PrescSVTemplatesFacade.h"
#include "PrescTemplateExchange.h"
#include "PrescriptionSvTemplate.h"
#include "QorData.h"
#include "XmlDocument.h"
#include "ZVFrameData.h"

namespace qor {

namespace {

// A list node has itemId 0 or -1, so an item placed directly in a list gets a null ParentItemID,
// while 12 stays 12. On reading, IntOf turns the null into 0, which FolderTree and TemplatesOf
// take as top level.
QVariant IdOrNull(int id)
{
    return id > 0 ? QVariant(id) : QVariant();
}

// The CR becomes the space and the LF goes, so "1 tablet\r\nat most 4 a day" gives "1 tablet at
// most 4 a day" without a doubled space.
QString OneLine(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).remove(QLatin1Char('\n'));
}

int IntOf(const DataSet& rows, const char* field)
{
    return rows.FieldByName(QString::fromLatin1(field)).AsInteger();
}

QString TextOf(const DataSet& rows, const char* field)
{
    return rows.FieldByName(QString::fromLatin1(field)).AsString();
}

} // namespace

TTemplateUser TemplateUserOf(const TZVFrameData& frameData)
{
    return {frameData.Facade(), frameData.GetUserRec().userId, frameData.AdminLevel()};
}

TPrescTemplateManager::TPrescTemplateManager(TTemplateUser user)
    : TPrescTemplateManager(std::move(user), PrescSVTemplatesFacade::kTemplateStore)
{
}

// Both sets start as empty DataSets, so Lists, Items and MayEdit have an object to work on before
// the first load.
TPrescTemplateManager::TPrescTemplateManager(TTemplateUser user, const TemplateStoreOperations& store)
    : m_user(std::move(user)), m_store(store), m_lists(std::make_unique<DataSet>()), m_items(std::make_unique<DataSet>())
{
}

void TPrescTemplateManager::LoadLists()
{
    m_lists = FacadeProxy::Call(m_user.session, m_store.getTemplateLists, m_user.userId);
    QString ids;
    // A common list reads as UserID 0 and so stays out of the ids of a user without administration
    // level.
    for (m_lists->First(); !m_lists->Eof(); m_lists->Next())
        if (IsAdministrator() || IntOf(*m_lists, "UserID") == m_user.userId)
            ids += QString::number(IntOf(*m_lists, "ListID")) + QLatin1Char(',');
    // Commas on both sides keep an id apart from a longer one: lists 3 and 13 give ",3,13,", in
    // which ",3," occurs once.
    m_editableListIds = ids.isEmpty() ? QString() : QLatin1Char(',') + ids;
}

// Must run again after LoadLists whenever the lists changed, since the request carries the id
// string built there.
void TPrescTemplateManager::LoadItems()
{
    m_items = FacadeProxy::Call(m_user.session, m_store.getTemplateItems, m_editableListIds);
    // FolderTree relies on this order to meet a parent before its children: a group 10 in the list
    // has no parent and comes before group 11, whose parent is 10. That holds while a subgroup's
    // id is greater than its parent's.
    m_items->SetSort(QStringLiteral("ParentItemID ASC"));
}

// Puts the list nodes first and appends the groups behind them, so a node's index never changes
// and can serve as the parent link. Walking the sets moves their current row.
QList<TTemplateFolder> TPrescTemplateManager::FolderTree()
{
    QList<TTemplateFolder> tree;
    const auto addLists = [&](bool common) {
        for (m_lists->First(); !m_lists->Eof(); m_lists->Next())
            if ((IntOf(*m_lists, "UserID") == 0) == common)
                tree.append({common ? TTemplateFolder::Kind::CommonList : TTemplateFolder::Kind::PrivateList,
                             TextOf(*m_lists, "Name"), 0, IntOf(*m_lists, "ListID")});
    };
    addLists(false);
    if (IsAdministrator())
        addLists(true);
    LoadItems();
    // The count is fixed before groups are appended, so the loop covers list nodes alone. With one
    // list at index 0, group 10 lands at index 1 with parent 0, and group 11 below it at index 2
    // with parent 1.
    const qsizetype listCount = tree.size();
    for (qsizetype list = 0; list < listCount; ++list) {
        for (m_items->First(); !m_items->Eof(); m_items->Next()) {
            if (IntOf(*m_items, "ListID") != tree[list].listId || !m_items->FieldByName(QStringLiteral("Folder")).AsBoolean())
                continue;
            const int parentId = IntOf(*m_items, "ParentItemID");
            qsizetype parent = list;
            // List nodes carry itemId 0, so the search for a nonzero parent id cannot hit one of
            // them.
            if (parentId != 0) {
                const auto found = std::find_if(tree.begin(), tree.end(),
                                                [&](const TTemplateFolder& node) { return node.itemId == parentId; });
                // A group whose parent is not in the tree is left out, and so is what lies below
                // it, as those groups then find no parent either.
                if (found == tree.end())
                    continue;
                parent = found - tree.begin();
            }
            tree.append({TTemplateFolder::Kind::Group, TextOf(*m_items, "Name"), IntOf(*m_items, "ItemID"), tree[list].listId,
                         int(parent)});
        }
    }
    return tree;
}

bool TPrescTemplateManager::MayEdit(const TTemplateFolder& folder) const
{
    if (IsAdministrator())
        return true;
    // Searching a clone leaves the current row of m_lists where the caller had it. A list that is
    // not among those loaded may not be edited.
    std::unique_ptr<DataSet> lists = m_lists->Clone();
    return lists->Locate(QStringLiteral("ListID"), folder.listId) && IntOf(*lists, "UserID") == m_user.userId;
}

QList<TTemplateRow> TPrescTemplateManager::TemplatesOf(const TTemplateFolder& folder) const
{
    QList<TTemplateRow> rows;
    std::unique_ptr<DataSet> items = m_items->Clone();
    for (items->First(); !items->Eof(); items->Next()) {
        // A subgroup is matched by its item id alone; a list needs both tests, because top-level
        // items of different lists share the missing parent.
        const bool inFolder = folder.itemId > 0 ? IntOf(*items, "ParentItemID") == folder.itemId
                                                : IntOf(*items, "ParentItemID") == 0 && IntOf(*items, "ListID") == folder.listId;
        if (inFolder && !items->FieldByName(QStringLiteral("Folder")).AsBoolean())
            rows.append({TextOf(*items, "Name"), TextOf(*items, "DrugName"), TextOf(*items, "Strength"), TextOf(*items, "Form"),
                         OneLine(TextOf(*items, "Dosage")), IntOf(*items, "ItemID")});
    }
    return rows;
}

int TPrescTemplateManager::SaveNewList(const QString& name, int owner)
{
    std::unique_ptr<DataSet> list = FacadeProxy::Call(m_user.session, m_store.newTemplateList);
    list->Append();
    list->FieldByName(QStringLiteral("Name")).SetValue(name);
    // Without an owner UserID stays unset, which is what marks a list as common.
    if (owner > 0)
        list->FieldByName(QStringLiteral("UserID")).SetValue(owner);
    list->Post();
    return FacadeProxy::Call(m_user.session, m_store.saveTemplateList, FacadeDelta(*list));
}

// The lists are reloaded so that the new id joins the editable ids; the items need no reload, as a
// new list has none.
int TPrescTemplateManager::NewList(const QString& name, bool common)
{
    const int listId = SaveNewList(name, common ? 0 : m_user.userId);
    LoadLists();
    return listId;
}

int TPrescTemplateManager::NewGroup(const QString& name, const TTemplateFolder& parent)
{
    std::unique_ptr<DataSet> item = FacadeProxy::Call(m_user.session, m_store.newTemplateItem);
    item->Append();
    item->FieldByName(QStringLiteral("ParentItemID")).SetValue(IdOrNull(parent.itemId));
    item->FieldByName(QStringLiteral("Name")).SetValue(name);
    item->FieldByName(QStringLiteral("Folder")).SetValue(true);
    item->FieldByName(QStringLiteral("ListID")).SetValue(parent.listId);
    item->Post();
    return SaveItem(*item);
}

// The result may hold no row when the item is gone from the store, which is why SaveTemplateRow
// and MoveTemplates look at RecordCount.
std::unique_ptr<DataSet> TPrescTemplateManager::StoredItem(int itemId)
{
    return FacadeProxy::Call(m_user.session, m_store.getTemplateItem, itemId);
}

int TPrescTemplateManager::SaveItem(DataSet& item)
{
    const int itemId = FacadeProxy::Call(m_user.session, m_store.saveTemplateItem, FacadeDelta(item));
    LoadItems();
    return itemId;
}

void TPrescTemplateManager::RenameFolder(const TTemplateFolder& folder, const QString& name)
{
    // A subgroup is itself an item row, so renaming it takes the same path as renaming a template.
    if (!folder.IsList()) {
        RenameTemplate(folder.itemId, name);
        return;
    }
    std::unique_ptr<DataSet> list = FacadeProxy::Call(m_user.session, m_store.getTemplateList, folder.listId);
    list->Edit();
    list->FieldByName(QStringLiteral("Name")).SetValue(name);
    list->Post();
    FacadeProxy::Call(m_user.session, m_store.saveTemplateList, FacadeDelta(*list));
    LoadLists();
}

void TPrescTemplateManager::DeleteFolder(const TTemplateFolder& folder)
{
    if (folder.IsList()) {
        FacadeProxy::Call(m_user.session, m_store.deleteTemplateList, folder.listId);
        // Comes before LoadItems below, which would otherwise still ask for the deleted list's id.
        LoadLists();
    } else {
        FacadeProxy::Call(m_user.session, m_store.deleteGroup, folder.itemId);
    }
    LoadItems();
}

void TPrescTemplateManager::RenameTemplate(int itemId, const QString& name)
{
    std::unique_ptr<DataSet> item = StoredItem(itemId);
    item->Edit();
    item->FieldByName(QStringLiteral("Name")).SetValue(name);
    item->Post();
    SaveItem(*item);
}

void TPrescTemplateManager::DeleteTemplate(int itemId)
{
    std::unique_ptr<DataSet> item = StoredItem(itemId);
    // The deletion is recorded in the row set and reaches the store as a delta, through the same
    // operation as an edit.
    item->Delete();
    SaveItem(*item);
}

int TPrescTemplateManager::SaveTemplate(const TZVPrescTemplate& prescTemplate, int itemId, const TTemplateFolder* folder)
{
    return SaveTemplateRow([&prescTemplate](DataSet& item) { WriteTemplateToItemRow(prescTemplate, item); }, itemId, folder);
}

int TPrescTemplateManager::SaveTemplateRow(const std::function<void(DataSet& item)>& write, int itemId,
                                           const TTemplateFolder* folder)
{
    std::unique_ptr<DataSet> item;
    // A new row takes its place from the folder. A stored one stays where it is and the folder
    // argument is ignored; MoveTemplates changes the place.
    if (itemId <= 0) {
        if (!folder)
            return -1;
        item = FacadeProxy::Call(m_user.session, m_store.newTemplateItem);
        item->Append();
        item->FieldByName(QStringLiteral("ParentItemID")).SetValue(IdOrNull(folder->itemId));
        item->FieldByName(QStringLiteral("ListID")).SetValue(folder->listId);
    } else {
        item = StoredItem(itemId);
        if (item->RecordCount() != 1)
            return -1;
        item->Edit();
    }
    write(*item);
    item->Post();
    return SaveItem(*item);
}

int TPrescTemplateManager::MoveTemplates(const QList<int>& itemIds, const TTemplateFolder& folder)
{
    int moved = 0;
    for (const int itemId : itemIds) {
        std::unique_ptr<DataSet> item = StoredItem(itemId);
        if (item->RecordCount() != 1)
            continue;
        item->Edit();
        item->FieldByName(QStringLiteral("ParentItemID")).SetValue(IdOrNull(folder.itemId));
        item->FieldByName(QStringLiteral("ListID")).SetValue(folder.listId);
        item->Post();
        // Saved directly rather than through SaveItem, so that the items are reloaded once after
        // the loop and not per template.
        FacadeProxy::Call(m_user.session, m_store.saveTemplateItem, FacadeDelta(*item));
        ++moved;
    }
    if (moved > 0)
        LoadItems();
    return moved;
}

TXMLQorData TPrescTemplateManager::ExportList(const TTemplateFolder& list)
{
    // Fetches the items afresh, so the document holds what is stored now. The filter goes on a
    // clone to keep the other lists visible in m_items.
    LoadItems();
    std::unique_ptr<DataSet> items = m_items->Clone();
    const int listId = list.listId;
    items->SetFilter([listId](const Record& row) { return row[QStringLiteral("ListID")].AsInteger() == listId; });
    items->SetFiltered(true);
    TXMLQorData document = NewQorData();
    WriteTemplateListEntry(document.Data().Node(), list.name, *items);
    return document;
}

int TPrescTemplateManager::FindList(const QString& name, int owner)
{
    std::unique_ptr<DataSet> lists = FacadeProxy::Call(m_user.session, m_store.getTemplateLists, owner);
    // For a user the owner is compared as well, so a common list of the same name is not taken for
    // his own; for owner 0 the name decides.
    for (lists->First(); !lists->Eof(); lists->Next())
        if (TextOf(*lists, "Name") == name && (owner == 0 || IntOf(*lists, "UserID") == owner))
            return IntOf(*lists, "ListID");
    return -1;
}

QString TPrescTemplateManager::DescribeImport(const XmlNode& entry, int owner)
{
    const QString name = TemplateListEntryName(entry);
    QString text = QStringLiteral("Prescription templates: ") + name;
    if (FindList(name, owner) != -1)
        text += QStringLiteral(" (Overwrite)");
    return text;
}

int TPrescTemplateManager::ImportList(const XmlNode& entry, int owner)
{
    const QString name = TemplateListEntryName(entry);
    // Looked up before the new list is saved, because afterwards two lists have this name and the
    // search could return the new one, which would then be deleted.
    const int existing = FindList(name, owner);
    const int listId = SaveNewList(name, owner);
    try {
        ImportItems(entry, 0, listId);
    } catch (const Exception&) {
        // A list that cannot be read whole leaves the stored one of its name as it was.
        FacadeProxy::Call(m_user.session, m_store.deleteTemplateList, listId);
        throw;
    }
    if (existing != -1)
        FacadeProxy::Call(m_user.session, m_store.deleteTemplateList, existing);
    return listId;
}

// Saves an element before going down into it, as its children need the id the store returns for
// their ParentItemID. An element without item children ends the recursion.
void TPrescTemplateManager::ImportItems(const XmlNode& parent, int parentId, int listId)
{
    for (const XmlNode& element : TemplateItemElements(parent)) {
        std::unique_ptr<DataSet> item = FacadeProxy::Call(m_user.session, m_store.newTemplateItem);
        item->Append();
        item->FieldByName(QStringLiteral("ListID")).SetValue(listId);
        item->FieldByName(QStringLiteral("ParentItemID")).SetValue(IdOrNull(parentId));
        ReadTemplateItemElement(element, *item);
        item->Post();
        const int itemId = FacadeProxy::Call(m_user.session, m_store.saveTemplateItem, FacadeDelta(*item));
        ImportItems(element, itemId, listId);
    }
}

} // namespace qor
