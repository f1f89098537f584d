#pragma once

#include "ZVdaModule.h"

namespace qor {

// The address register module "Addresses": the overview of the address book (mcOverView), the
// edit frame for new and stored addresses (mcNew, mcEdit, mcView), a preview of an address
// (mcPreView) and the settings page (mcSettings). Actions: act0BNewAddress, act0BViewAddress.
class TZVAddressData : public TZVdaModuleOf<TZVAddressData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miAddress;
    static constexpr qor::ModuleContexts kModuleContexts = kContextSettings | kContextMyWork;
    // The module's picture in the module image lists, also the head of its previews.
    static constexpr int kModuleImage = 3;

    explicit TZVAddressData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // New address under the create menu, the overview under the view menu.
    QMenu* GetMainMenu() override;

private:
    QAction* m_newAddress;
    QAction* m_viewAddresses;
};

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterAddressModule();

} // namespace qor
