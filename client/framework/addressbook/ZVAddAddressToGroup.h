#pragma once

#include "ZVStoredPosForm.h"

class QPushButton;

namespace qor {

class TZVAddressGroup;

// "Add address to group": the group tree without the Find node and with only the kinds the
// user may change; OK is enabled on a group node and gives its id.
class TZVAddAddressToGroup : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVAddAddressToGroup(QWidget* owner = nullptr);

    // The chosen group's id; -1 until OK.
    int GroupID() const { return m_groupId; }
    TZVAddressGroup* GroupTree() const { return m_groups; }

private:
    TZVAddressGroup* m_groups;
    QPushButton* m_btnOK;
    int m_groupId = -1;
};

} // namespace qor
