#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

// Kinds of the group tree's nodes.
enum class AddressNodeKind { Find = 0, System = 1, Unit = 2, Personal = 3, Search = 4, Group = 5, None = -1 };

// The drag format of addresses dragged from the address list.
inline constexpr auto kAddressDragFormat = "application/x-qor-address-ids";

// Group ids of the fixed nodes.
inline constexpr int kFindNodeGroupId = -4;
inline constexpr int kSearchNodeGroupId = -5;

// Whether a user of the administration level may change groups of the kind: personal groups
// everyone, unit groups administrators of the unit, system groups system administrators.
bool MayEditAddressGroupKind(int adminLevel, AddressNodeKind kind);

// The tree of address groups (cxTreeGroup, column "Address groups"): the Find node with the
// search node, where the user types the search text, and the system, unit and personal groups
// with their groups below.
class TZVAddressGroup : public QWidget {
    Q_OBJECT

public:
    explicit TZVAddressGroup(QWidget* owner = nullptr);

    void SetShowFind(bool value) { m_showFind = value; }
    void SetShowAllKinds(bool value) { m_showAllKinds = value; }

    // The fixed nodes: Find (when shown), system and unit groups (when all kinds are shown or the
    // user may change them), personal groups.
    void BuildTree();
    // Reloads the groups below the top node of the kind; nothing when that node is absent.
    void LoadGroups(AddressNodeKind kind);
    // The groups of every kind, the tree expanded.
    void Refresh();
    void Rebuild();
    // Focuses the first node with the id; false when there is none.
    bool FocusGroup(int groupId);

    QTreeWidget* Tree() const { return m_tree; }
    QTreeWidgetItem* FocusedNode() const;
    int FocusedGroupID() const { return m_focusedGroupId; }
    const QString& SearchText() const { return m_searchText; }

    static AddressNodeKind NodeKind(const QTreeWidgetItem* node);
    static int NodeGroupID(const QTreeWidgetItem* node);
    static QString NodeName(const QTreeWidgetItem* node);
    // The kind of a top node, or of the parent of a group node.
    static AddressNodeKind OwnerKind(const QTreeWidgetItem* node);
    bool MayEditKind(AddressNodeKind kind) const;
    // False for top nodes; else whether the user may change the parent's kind.
    bool MayEditNodeGroup(const QTreeWidgetItem* node) const;
    // Whether addresses dragged from the list may be dropped on the node: a group the user may
    // change.
    bool AcceptsDropOn(const QTreeWidgetItem* node) const;

    std::function<void(const QString& text)> OnSearchTextChange;
    std::function<void(int groupId)> OnDropOnGroup;
    std::function<void(QTreeWidgetItem* node)> OnGroupChanged;

    void BeginTreeUpdate();
    void EndTreeUpdate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidgetItem* AddTopNode(AddressNodeKind kind, int groupId, const QString& caption);
    QTreeWidgetItem* TopNode(AddressNodeKind kind) const;
    void FocusedNodeChanged();
    void OpenSearchEditor(QTreeWidgetItem* node);

    QTreeWidget* m_tree;
    QLineEdit* m_searchEditor = nullptr;
    bool m_showFind = true;
    bool m_showAllKinds = true;
    int m_focusedGroupId = -1;
    QString m_searchText;
    int m_updates = 0;
};

} // namespace qor
