#pragma once

#include "ZVStoredPosForm.h"

class QPushButton;

namespace qor {

class TZVAddressPropFrame;

// "Edit address": the address property editor in a dialog; OK saves and closes only when the
// save wrote the address.
class TZVAddressFormEdit : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVAddressFormEdit(QWidget* owner = nullptr);

    // 0 for a new address.
    void SetAddressID(int addressId) { m_addressId = addressId; }
    void SetGroupID(int groupId) { m_groupId = groupId; }
    void SetPersonID(int personId) { m_personId = personId; }
    // Loads the address; false when it was not found.
    bool Initialize();

    TZVAddressPropFrame* PropFrame() const { return m_frame; }
    // The id the last save wrote; -1 before.
    int SavedAddressID() const { return m_savedAddressId; }

private:
    TZVAddressPropFrame* m_frame;
    QPushButton* m_btnOK;
    int m_addressId = 0;
    int m_groupId = -1;
    int m_personId = -1;
    int m_savedAddressId = -1;
    bool m_initialized = false;
};

} // namespace qor
