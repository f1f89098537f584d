#pragma once

#include "ZVCustomSettings.h"
#include "ZVSettingsFrame.h"

class QCheckBox;

namespace qor {

// The contact module's settings folder of the user, "dbUser\Module\miContact" below the settings
// tree's root, made when missing.
TRegItem* ContactSettingsRoot(TRegItem& settingsTree);

// The module's user settings below the item given (kept, not owned).
class TZVContactSettings : public TZVCustomSettings {
public:
    explicit TZVContactSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // "CheckContactNewData": remind of a contact when other modules store rows; on when absent.
    bool GetCheckContactNewData() const { return ReadBool(QStringLiteral("CheckContactNewData"), true); }
    void SetCheckContactNewData(bool value) { WriteBool(QStringLiteral("CheckContactNewData"), value); }
    // "DefaultContact": the term id of the contact type new contacts start with; 0 for none.
    int GetDefaultContact() const { return ReadInteger(QStringLiteral("DefaultContact"), 0); }
    void SetDefaultContact(int termId) { WriteInteger(QStringLiteral("DefaultContact"), termId); }
};

// The module's page "Contact" of the settings dialog: whether the contact reminder shows. Saving
// a change posts 1039 with the value 1, so the data module reads its settings again.
class TZVKontaktSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 6005;

    explicit TZVKontaktSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    TZVContactSettings Settings() const;

    QCheckBox* m_cbCheckContact;
};

} // namespace qor
