#pragma once

#include "ZVSettingsFrame.h"

namespace qor {

namespace economydk {
class TDataSetCombo;
}
class TZVEconomyDkData;

// The "Economy (DK)" page of the settings dialog: the agreement preselected in the module's
// agreement lists. Saving a changed choice refills the tool bars' default-agreement boxes.
class TZVEconomyDkSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 125100;

    TZVEconomyDkSettingsFrame(TZVEconomyDkData& module, QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    economydk::TDataSetCombo& DefaultAgreement() const { return *m_cbxDefAgreement; }

    // The first time: the login user's agreements with the stored default selected.
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    TZVEconomyDkData& m_module;
    economydk::TDataSetCombo* m_cbxDefAgreement;
};

} // namespace qor
