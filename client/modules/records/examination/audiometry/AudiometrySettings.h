#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The audiometry module's settings folder of the user, "dbUser\Module\miAudiometry" below the
// settings tree's root, made when missing.
TRegItem* AudiometrySettingsRoot(TRegItem& settingsTree);

// The audiometry module's user settings, one value per key directly below the item given (kept,
// not owned), each read with its default when missing.
class TZVAudiometrySettings : public TZVCustomSettings {
public:
    explicit TZVAudiometrySettings(TRegItem* item) : TZVCustomSettings(item) {}

    // What the editor's no-remark boxes write into the open inputs of an ear.
    int GetNoRemarkValue() const { return ReadInteger(QStringLiteral("NoRemarkValue"), 20); }
    void SetNoRemarkValue(int value) { WriteInteger(QStringLiteral("NoRemarkValue"), value); }
    // Whether the editor opens the frequency (in Hz) disabled: key "Frequenci" and the frequency.
    bool GetFrequencyDisabled(int frequency) const { return ReadBool(FrequencyKey(frequency), false); }
    void SetFrequencyDisabled(int frequency, bool disabled) { WriteBool(FrequencyKey(frequency), disabled); }

private:
    static QString FrequencyKey(int frequency) { return QStringLiteral("Frequenci%1").arg(frequency); }
};

} // namespace qor
