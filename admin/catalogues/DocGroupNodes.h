#pragma once

#include "CatalogueNodes.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// "Document template groups" below a casebook type: one node per group of the type, kept in the
// groups read last, which a new, renamed or deleted group is written through.
class TZVDocGroupRootItem : public TZVScopeItem {
public:
    explicit TZVDocGroupRootItem(TScopeItems& collection);
    ~TZVDocGroupRootItem() override;

    int JournalTypeID = 0;

    void Populate() override;
    QAction* ActionNewGroup() const { return m_newGroup; }

    // "New document template group": the name asked, an empty one accepted.
    void NewGroup();
    // The group's name asked again; nothing for a group the kept rows lack.
    void RenameGroup(int groupId);
    // Asks, then deletes the group; its templates stay. True when the console is to remove the
    // group's node.
    bool DeleteGroup(int groupId, const QString& caption);

private:
    // Sends the kept rows' changes and reads the groups again.
    void SaveGroups();

    FacadeDataSet m_groups;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newGroup = nullptr;
};

// A document template group: the templates in it. "Add document template" puts templates of the
// casebook type that stand in no group into it; delete takes one out. A double click renames
// the group.
class TZVDocGroupItem : public TZVCatalogueRootItem {
public:
    TZVDocGroupItem(TScopeItems& collection, int groupId);
    ~TZVDocGroupItem() override;

    int DocGroupID() const { return m_groupId; }
    int Key() const override { return m_groupId; }
    QString DeleteQuestion(const QString& caption) const override;
    QAction* ActionAddDocType() const { return m_addDocType; }

    // The add-items dialog on the type's templates outside the group.
    void AddDocTypes();

private:
    TZVDocGroupRootItem& Groups() const;

    int m_groupId;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_addDocType = nullptr;
};

} // namespace qor
