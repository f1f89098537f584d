#pragma once

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace qor {

class DataSet;
class TZVAddressGroup;

// How the search node's text finds addresses by name.
enum class AddressSearchOption { Standard = 0, FullText = 1, GuthMatch = 2 };

// The address book's list: the group tree at the left, the addresses of the focused group or
// of the search at the right (TreeAddressCx: "Name", "Address 1", "Address 2"; persons below
// their address, loaded when it is first expanded), and the list actions.
class TZVAddressListFrame : public QWidget {
    Q_OBJECT

public:
    explicit TZVAddressListFrame(QWidget* owner = nullptr);
    ~TZVAddressListFrame() override;

    // Once: the group tree, the filter bar, the remembered search option and group.
    void Initialize();
    bool IsInitialized() const { return m_initialized; }
    // Writes the remembered search option and group where the settings ask for it.
    void SaveState();

    void SetFilterAddressIDs(const QList<int>& ids) { m_filterAddressIds = ids; }
    void SetFilterCaption(const QString& text);

    void RefreshList();
    void ApplySearch(const QString& text);
    void DropOnGroup(int groupId, const QList<int>& addressIds);

    int GetFocusedAddressID() const;
    int GetFocusedPersonID() const;
    int GetFocusedGroupID() const;
    int IndexOfAddress(int addressId) const;
    AddressSearchOption GetSearchOption() const { return m_searchOption; }
    void SelectSearchOption(AddressSearchOption option);

    TZVAddressGroup* GroupTree() const { return m_groups; }
    QTreeWidget* AddressTree() const { return m_addresses; }
    QAction* ActionSOStandard() const { return m_actionStandard; }
    QAction* ActionSOFullText() const { return m_actionFullText; }
    QAction* ActionGuthMatch() const { return m_actionGuthMatch; }
    QAction* ActionShowInactive() const { return m_actionShowInactive; }
    QAction* ActionAddToGroup() const { return m_actionAddToGroup; }
    QAction* ActionRemoveFromGroup() const { return m_actionRemoveFromGroup; }
    QAction* ActionDeleteAddress() const { return m_actionDeleteAddress; }

    std::function<void(int addressId, int personId)> OnAddressChange;
    std::function<void(QTreeWidgetItem* groupNode)> OnGroupChange;
    std::function<void()> OnSelect;

    void UpdateActions();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GroupChanged(QTreeWidgetItem* node);
    void LoadList(QTreeWidgetItem* groupNode);
    void FillAddressTree(DataSet& rows);
    void LoadPersons(QTreeWidgetItem* addressNode);
    void NotifyAddressChange();
    void AddToGroup();
    void RemoveFromGroup();
    void DeleteAddress();
    void StartDrag();
    QAction* AddSearchAction(const QString& name, const QString& caption, AddressSearchOption option);
    bool ShowsAll() const;

    TZVAddressGroup* m_groups;
    QTreeWidget* m_addresses;
    QWidget* m_filterBar;
    QLabel* m_labelFilter;
    QCheckBox* m_cbNoCustomFilter;
    QTimer* m_timerNodeChange;
    QAction* m_actionStandard;
    QAction* m_actionFullText;
    QAction* m_actionGuthMatch;
    QAction* m_actionShowInactive;
    QAction* m_actionAddToGroup;
    QAction* m_actionRemoveFromGroup;
    QAction* m_actionDeleteAddress;
    QList<QIcon> m_images; // the node pictures, by index
    std::unique_ptr<DataSet> m_empty;
    std::unique_ptr<DataSet> m_groupList;
    std::unique_ptr<DataSet> m_addressList; // every address, kept until the list is refreshed
    QList<int> m_filterAddressIds;
    QList<int> m_draggedIds;
    QPoint m_pressPosition;
    QString m_searchText;
    AddressSearchOption m_searchOption = AddressSearchOption::Standard;
    bool m_showInactive = false;
    bool m_initialized = false;
};

} // namespace qor
