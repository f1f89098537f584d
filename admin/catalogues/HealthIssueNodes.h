#pragma once

#include "QorAdminUtils.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// "Health issues-register" below "Registers": one node per register; "New register" and "Import".
class TZVHealthIssuesListItem : public TZVScopeItem {
public:
    explicit TZVHealthIssuesListItem(TScopeItems& collection);
    ~TZVHealthIssuesListItem() override;

    void Populate() override;
    // Asks for the name and adds an active register of it.
    void NewRegister();
    QAction* ActionNewRegister() const { return m_newRegister; }
    QAction* ActionImport() const { return m_import; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newRegister = nullptr;
    QAction* m_import = nullptr;
};

// The health issues of one register, its active ones or its inactive ones, as rows; a double
// click edits one.
class TZVHealthIssuesFolderItem : public TZVScopeItem {
public:
    TZVHealthIssuesFolderItem(TScopeItems& collection, int healthIssuesListId, bool inactive);

    const int HealthIssuesListID;

    void Populate() override;
    // The issue dialog on the issue, or on a new one of the register for 0; saves on OK and
    // refreshes this node. Facade errors pass on.
    void EditIssue(int healthIssuesItemId);

private:
    bool m_inactive;
};

// One register with its active issues and its child "Inactive"; "New health issue", "Export",
// properties and delete of the register, and delete of an issue, which offers to inactivate one
// in use.
class TZVHealthIssuesRootItem : public TZVHealthIssuesFolderItem {
public:
    TZVHealthIssuesRootItem(TScopeItems& collection, int healthIssuesListId, bool active);
    ~TZVHealthIssuesRootItem() override;

    const bool Active;

    // "Properties Health issues-register"; the registers are read again after OK.
    void EditProperties();
    // Asks, deletes the register and reads the registers again; never lets the console free the node.
    bool DeleteRegister();
    // Asks, deletes the issue or, while it is in use, inactivates it when the user agrees; true
    // when it left the active issues. A failure is shown.
    bool DeleteIssue(int healthIssuesItemId, const QString& caption);
    QAction* ActionNewIssue() const { return m_newIssue; }
    QAction* ActionExport() const { return m_export; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_newIssue = nullptr;
    QAction* m_export = nullptr;
};

// "Inactive" of a register: its inactive issues, edited but not deleted here.
class TZVHealthIssuesInactiveItem : public TZVHealthIssuesFolderItem {
public:
    TZVHealthIssuesInactiveItem(TScopeItems& collection, int healthIssuesListId);
};

} // namespace qor
