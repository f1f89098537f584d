#pragma once

#include "DataSet.h"
#include "FacadeSession.h"
#include "TemplateStoreOperations.h"
#include "XmlNode.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace qor {

class TZVFrameData;
class TZVPrescTemplate;
class TXMLQorData;

// Who manages templates: the session, the logged-in user and the user's administration level
// (2 system administrator, 1 unit administrator, 0 none).
struct TTemplateUser {
    FacadeSession session;
    int userId = 0;
    quint8 adminLevel = 0;
};

// The logged-in user of the frame data's session.
TTemplateUser TemplateUserOf(const TZVFrameData& frameData);

// A node of the folder tree: a list (ItemID 0, or -1 when made in this dialog) or a subgroup.
struct TTemplateFolder {
    enum class Kind { PrivateList, CommonList, Group };
    Kind kind = Kind::PrivateList;
    QString name;
    int itemId = 0;
    int listId = 0;
    int parent = -1; // index of the parent node in the tree; -1 for a list

    bool IsList() const { return kind != Kind::Group; }
};

// A template of a folder as the template list shows it.
struct TTemplateRow {
    QString name;
    QString drugName;
    QString strength;
    QString form;
    QString dosage; // on one line
    int itemId = 0;
};

// The template lists of a user and their items, and every change to them through the template
// store of an edition (the Swedish one's unless given); what the management dialog shows and
// does, without its widgets. Facade errors pass on.
class TPrescTemplateManager {
public:
    explicit TPrescTemplateManager(TTemplateUser user);
    TPrescTemplateManager(TTemplateUser user, const TemplateStoreOperations& store);

    bool IsAdministrator() const { return m_user.adminLevel == 1 || m_user.adminLevel == 2; }
    const TTemplateUser& User() const { return m_user; }

    // The user's lists and the ids of those he may edit: his own, or every list for an
    // administrator, as ",1,2," (empty without lists).
    void LoadLists();
    const QString& EditableListIDs() const { return m_editableListIds; }
    DataSet& Lists() { return *m_lists; }
    // The items of the editable lists.
    void LoadItems();
    DataSet& Items() { return *m_items; }

    // The private lists, then (for an administrator) the common ones, each followed by its
    // subgroups, parents before children; reloads the items.
    QList<TTemplateFolder> FolderTree();
    // Whether the user may change the folder's list.
    bool MayEdit(const TTemplateFolder& folder) const;
    // The templates directly in the folder, from the items loaded.
    QList<TTemplateRow> TemplatesOf(const TTemplateFolder& folder) const;

    // Each returns the new id and reloads what it changed.
    int NewList(const QString& name, bool common);
    int NewGroup(const QString& name, const TTemplateFolder& parent);
    void RenameFolder(const TTemplateFolder& folder, const QString& name);
    // A list with all its items, a subgroup with everything below it.
    void DeleteFolder(const TTemplateFolder& folder);
    void RenameTemplate(int itemId, const QString& name);
    void DeleteTemplate(int itemId);
    // A new template into the folder (itemId 0 or less) or the stored template itemId; its id.
    int SaveTemplate(const TZVPrescTemplate& prescTemplate, int itemId, const TTemplateFolder* folder);
    // The same for any edition: write fills the item row (in edit or insert) from the template;
    // -1 for a new template without folder or a stored one the store no longer knows.
    int SaveTemplateRow(const std::function<void(DataSet& item)>& write, int itemId, const TTemplateFolder* folder);
    // Moves the templates into the folder, skipping those the store no longer knows; how many moved.
    int MoveTemplates(const QList<int>& itemIds, const TTemplateFolder& folder);

    // A register exchange document with the list as its one entry.
    TXMLQorData ExportList(const TTemplateFolder& list);
    // "Prescription templates: " and the entry's name, with " (Overwrite)" when the owner has a
    // list of that name already. owner 0: a common list, else the user's id.
    QString DescribeImport(const XmlNode& entry, int owner);
    // Replaces the owner's list of the entry's name (when there is one) by a new list with the
    // entry's items; the new list's id.
    int ImportList(const XmlNode& entry, int owner);

private:
    // The first list of the owner of that name; -1 without one.
    int FindList(const QString& name, int owner);
    int SaveNewList(const QString& name, int owner);
    void ImportItems(const XmlNode& parent, int parentId, int listId);
    std::unique_ptr<DataSet> StoredItem(int itemId);
    int SaveItem(DataSet& item);

    TTemplateUser m_user;
    TemplateStoreOperations m_store;
    std::unique_ptr<DataSet> m_lists;
    std::unique_ptr<DataSet> m_items;
    QString m_editableListIds;
};

} // namespace qor
