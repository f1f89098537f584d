#pragma once

#include "ZVSettingsFrame.h"

class QCheckBox;
class QPushButton;
class QTreeWidgetItem;

namespace qor {

class DataSet;
class TZVAddressGroup;

// The address module's settings page "Addresses": the two remembered positions of the address
// book and the maintenance of the address groups the user may change.
class TZVAddressSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    explicit TZVAddressSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

    TZVAddressGroup* GroupTree() const { return m_groups; }

private:
    void GroupChanged(QTreeWidgetItem* node);
    void NewGroup();
    void RenameGroup();
    void DeleteGroup();
    void SaveGroup(DataSet& groups);
    void ReloadTree();
    int FocusedIndex() const;
    void FocusIndex(int index);

    TZVAddressGroup* m_groups;
    QPushButton* m_btnEdit;
    QPushButton* m_btnDelete;
    QCheckBox* m_cbSavePosOnExit;
    QCheckBox* m_cbSaveSearchOption;
    bool m_activated = false;
    QString m_groupName;
    int m_groupId = -1;
    int m_groupKind = -1;
};

} // namespace qor
