#pragma once

#include "ZVToolFrame.h"

class QToolButton;

namespace qor {

class TZVAddressPropFrame;

// "New address" / "Edit address": the property editor of the address the command names
// ("AddressID", "GroupID", "PersonID"); closes itself when the address cannot be found.
class TfrmAddressEdit : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmAddressEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;
    bool Save() override;

    TZVAddressPropFrame* PropFrame() const { return m_frame; }

protected:
    bool MarkModified() override;
    void ClearModified() override;

private:
    void ParseCommand();
    void UpdateToolBar();

    TZVAddressPropFrame* m_frame;
    QToolButton* m_btnSave;
    int m_addressId = -1;
    int m_groupId = -1;
    int m_personId = -1;
};

} // namespace qor
