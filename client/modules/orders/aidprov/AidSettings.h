#pragma once

#include "ZVCustomSettings.h"

namespace qor {

class TRegItem;

// The aid module's user settings folder "dbUser\Module\miAidProvisions", made when missing.
TRegItem* AidSettingsRoot(TRegItem& settingsTree);

// The aid module's user settings below its folder (kept, not owned).
class TZVAidSettings : public TZVCustomSettings {
public:
    explicit TZVAidSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // The index of the editor's initial output type.
    int GetOutputType() const { return ReadInteger(QStringLiteral("OutputType"), 0); }
    void SetOutputType(int value) { WriteInteger(QStringLiteral("OutputType"), value); }
    bool GetShowPrinterSettings() const { return ReadBool(QStringLiteral("ShowPrinterSettings"), false); }
    void SetShowPrinterSettings(bool value) { WriteBool(QStringLiteral("ShowPrinterSettings"), value); }
    // The register proposed for new aid and provision sets; negative for the drug database's.
    int GetAidRegister() const { return ReadInteger(QStringLiteral("AidRegister"), 0); }
    void SetAidRegister(int value) { WriteInteger(QStringLiteral("AidRegister"), value); }
    int GetProvisionRegister() const { return ReadInteger(QStringLiteral("ProvisionRegister"), 0); }
    void SetProvisionRegister(int value) { WriteInteger(QStringLiteral("ProvisionRegister"), value); }
};

} // namespace qor
