#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace qor {

// The standard navigator groups.
enum TNavigatorGroupID : int {
    ngAdministration = 1001,
    ngLinks = 1002,
    ngOverviews = 1003,
    ngCommon = 1004,
    ngPrivate = 1005,
    ngPatientAdministration = 1006,
    ngCasebook = 1007,
    ngOther = 1008,
    ngCommunication = 1009,
    ngTracking = 1010,
    // Takes the items of the modules listed as hidden.
    ngHidden = 1099,
};

// A node of the module navigator: a group (or sub-group) item, or a module item with its
// overview and new-item actions, a tag (-1 none) and the modules linked to it.
class TZVNavigatorItem final : public QTreeWidgetItem {
public:
    // A group item.
    TZVNavigatorItem(int groupId, const QString& caption);
    // A module item.
    TZVNavigatorItem(int groupId, int moduleId, const QString& caption, QAction* overviewAction, int tag, QAction* newAction);

    bool IsGroup() const { return m_isGroup; }
    int GetGroupID() const { return m_groupId; }
    int GetModuleID() const { return m_moduleId; }
    int GetTag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    QAction* GetOverviewAction() const { return m_overviewAction; }
    QAction* GetNewAction() const { return m_newAction; }

    void AddLinkedModule(int moduleId);
    const QList<int>& GetLinkedModules() const { return m_linkedModules; }

    // Case-insensitive by caption.
    bool operator<(const QTreeWidgetItem& other) const override;

private:
    bool m_isGroup;
    int m_groupId;
    int m_moduleId = 0;
    int m_tag = -1;
    QPointer<QAction> m_overviewAction;
    QPointer<QAction> m_newAction;
    QList<int> m_linkedModules;
};

// The module navigator of a frameset container: group items by id, module items under them.
class TZVCustomTreeNavigator : public QTreeWidget {
    Q_OBJECT

public:
    explicit TZVCustomTreeNavigator(QWidget* parent = nullptr);

    // The caption of a standard group (TNavigatorGroupID); empty for other ids.
    static QString GroupCaption(int groupId);

    // Adds a standard group at the end, or returns the one there is; throws qor::Exception for
    // other ids.
    TZVNavigatorItem* AddGroup(int groupId);
    // Adds a sub-group under parent unless a group of that id exists; returns that group.
    TZVNavigatorItem* AddSubGroup(TZVNavigatorItem* parent, const QString& caption, int groupId);
    // The first group item of that id, null when there is none.
    TZVNavigatorItem* FindGroup(int groupId) const;

    // Items of these modules go under the group ngHidden, which is added on demand.
    void SetHiddenModules(const QList<int>& moduleIds) { m_hiddenModules = moduleIds; }

    // A module item under the group of that id; an empty caption takes the overview action's.
    // Null when the group does not exist.
    TZVNavigatorItem* AddModuleItem(int groupId, int moduleId, const QString& caption, QAction* overviewAction, int tag,
                                    QAction* newAction);
    // A child item under a module item of the same module; throws qor::Exception otherwise.
    TZVNavigatorItem* AddChildModuleItem(TZVNavigatorItem* parent, int groupId, int moduleId, const QString& caption,
                                         QAction* overviewAction, int tag, QAction* newAction);
    // Deletes every item of the module under the group.
    void DeleteModuleItems(int moduleId, int groupId);
    // Sorts the children of every item by caption; the groups keep their order.
    void SortItems();

    // The width that shows every entry in full, frame and vertical scroll bar included (the bar
    // comes whenever the entries are higher than the navigator).
    int FullEntriesWidth() const;
    // Keeps the navigator at least FullEntriesWidth wide, again after a change of its font or
    // style.
    void FitWidthToEntries();

    TZVNavigatorItem* GetSelectedItem() const;
    // Shown on a right click, after the item under the mouse became the selected one.
    void SetPopupMenu(QMenu* popupMenu) { m_popupMenu = popupMenu; }
    // Give the action the item's tag (unless -1) and trigger it; nothing without the action.
    void ExecuteOverview(TZVNavigatorItem* item);
    void ExecuteNew(TZVNavigatorItem* item);

protected:
    void changeEvent(QEvent* event) override;

private:
    TZVNavigatorItem* TargetGroup(int groupId, int moduleId);
    static void Execute(QAction* action, int tag);

    QList<int> m_hiddenModules;
    QPointer<QMenu> m_popupMenu;
    bool m_fitsEntries = false;
};

} // namespace qor
