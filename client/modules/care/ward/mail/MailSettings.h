#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The mail module's settings folder of the user, "dbUser\Module\miMail", made when missing.
TRegItem* GetMailSettingsRoot(TRegItem& settingsTree);

// The new-mail notification settings below the item given (kept, not owned); Booleans are
// written as 1 and 0.
class TZVMailSettings : public TZVCustomSettings {
public:
    static constexpr int kDefaultInterval = 7;

    explicit TZVMailSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // Polls every NInterval ticks of the main window's notification timer.
    int NInterval() const { return ReadInteger(QStringLiteral("NInterval"), kDefaultInterval); }
    bool NHigh() const { return ReadBool(QStringLiteral("NHigh"), true); }
    bool NNormal() const { return ReadBool(QStringLiteral("NNormal"), false); }
    bool NLow() const { return ReadBool(QStringLiteral("NLow"), false); }
    bool SoundOn() const { return ReadBool(QStringLiteral("SoundOn"), false); }
    QString SelSound() const { return ReadString(QStringLiteral("SelSound"), QStringLiteral("MailBeep")); }

    void SetNInterval(int value) { WriteInteger(QStringLiteral("NInterval"), value); }
    void SetNHigh(bool value) { WriteBool(QStringLiteral("NHigh"), value); }
    void SetNNormal(bool value) { WriteBool(QStringLiteral("NNormal"), value); }
    void SetNLow(bool value) { WriteBool(QStringLiteral("NLow"), value); }
    void SetSoundOn(bool value) { WriteBool(QStringLiteral("SoundOn"), value); }
    void SetSelSound(const QString& value) { WriteString(QStringLiteral("SelSound"), value); }
};

} // namespace qor
