#pragma once

#include "CommunicationSettings.h"
#include "ZVSettingsFrame.h"

class QCheckBox;
class QComboBox;
class QVBoxLayout;

namespace qor {

// The communication module's page of the settings dialog: whether a send is confirmed to the
// user, "When message sent" (chkConfOutBox) and "When added to 'To send' list" (chkConfToSend),
// and the casebook type received messages are filed into by default (cmbQorCaseBook: an empty
// item, -1, and the casebooks the user may write to, with a session). Saving writes only what
// the user changed since the page was loaded; a casebook list without a selection writes
// nothing.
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
    // The unit's casebook types of access level 3 for the logged-in user.
    static constexpr int kFileAccessLevel = 3;
    static void LoadCasebooks(QComboBox& casebooks);

    // A check box of the confirmations bound to its setting.
    void AddConfirmation(QVBoxLayout* layout, const QString& name, const QString& text,
                         bool (TZVCommunicationSettings::*read)() const, void (TZVCommunicationSettings::*write)(bool));
};

} // namespace qor
