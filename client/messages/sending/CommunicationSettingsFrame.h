#pragma once

#include "CommunicationSettings.h"
#include "ZVSettingsFrame.h"

class QCheckBox;
class QVBoxLayout;

namespace qor {

// The communication module's page of the settings dialog: whether a send is confirmed to the
// user, "When message sent" (chkConfOutBox) and "When added to 'To send' list" (chkConfToSend).
// Saving writes only what the user changed since the page was loaded.
class TZVCommunicationSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    // Caption "Communication", module miCommunication.
    explicit TZVCommunicationSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void SavePage() override;
    void CancelPage() override {}
    // The first time: loads the values from the module's settings and clears every change mark.
    void ActivatePage() override;

private:
    // A check box of the confirmations bound to its setting.
    void AddConfirmation(QVBoxLayout* layout, const QString& name, const QString& text,
                         bool (TZVCommunicationSettings::*read)() const, void (TZVCommunicationSettings::*write)(bool));
};

} // namespace qor
