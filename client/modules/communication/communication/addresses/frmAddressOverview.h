#pragma once

#include "ZVSlideFrame.h"

class QToolButton;

namespace qor {

class TfrmPreViewRich;
class TZVAddressListFrame;

// "Addresses": the address book's list with the register's actions and a preview of the
// focused address. New and Edit open the edit frame through module commands.
class TfrmAddressOverview : public TZVSlideFrame {
    Q_OBJECT

public:
    explicit TfrmAddressOverview(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmAddressOverview() override;

    void InitializeFrame() override;
    void RefreshData() override;
    // The address card of the focused address and person.
    void Print() override;

    // "Download address": opens the outside address-download page for the session's unit with
    // its identity encrypted with the unit's ticket, through the web-browser module; an error
    // without the unit's ticket or without exactly one configured download service.
    void DownloadAddress();

    TZVAddressListFrame* ListFrame() const { return m_list; }
    TfrmPreViewRich* Preview() const { return m_preview; }

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    // 1 after a group change on the settings page: the group tree is built again.
    void DoModuleNotify(int value) override;

private:
    void AddressChanged(int addressId);
    void UpdatePreview();
    void NewAddress();
    void EditAddress();
    void RunEditCommand(TViewState viewState, const QList<std::pair<QString, int>>& params);

    TZVAddressListFrame* m_list;
    TfrmPreViewRich* m_preview;
    QToolButton* m_btnEdit;
};

} // namespace qor
