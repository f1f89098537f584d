#pragma once

#include "ZVCustomSettings.h"

#include <QString>

#include <array>

namespace qor {

// The thirteen points of a certificate, one flag each (point 1 first).
inline constexpr int kCertificatePoints = 13;
using TCertificatePointFlags = std::array<bool, kCertificatePoints>;

// Character i of the text stands for flag i: "1" on, anything else off; flags beyond the
// text's end are off and characters beyond the 13th are ignored.
TCertificatePointFlags PointFlagsOfText(const QString& text);
// One "1" or "0" per flag.
QString TextOfPointFlags(const TCertificatePointFlags& flags);

// The sick-leave module's settings folder of the user, "dbUser\Module\miSickList" below the
// settings tree's root, made when missing.
TRegItem* SickListSettingsRoot(TRegItem& settingsTree);

// The sick-leave module's user settings, one value per key below the item given (kept, not
// owned), each read with its default when missing.
class TZVSickListSettings : public TZVCustomSettings {
public:
    explicit TZVSickListSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // The view starts with the compressed style sheet.
    bool GetCompressedView() const { return ReadBool(QStringLiteral("CompressedView"), false); }
    void SetCompressedView(bool value) { WriteBool(QStringLiteral("CompressedView"), value); }
    // The points copied into an extension of a certificate.
    TCertificatePointFlags GetSettingsExtend() const { return ReadFlags(QStringLiteral("SettingsExtend")); }
    void SetSettingsExtend(const TCertificatePointFlags& flags) { WriteFlags(QStringLiteral("SettingsExtend"), flags); }
    // The checks the editor requires, in the order of the settings page's list.
    TCertificatePointFlags GetMandatory() const { return ReadFlags(QStringLiteral("Mandatory")); }
    void SetMandatory(const TCertificatePointFlags& flags) { WriteFlags(QStringLiteral("Mandatory"), flags); }
    // The editor's "Send" box: send the certificate when it is saved.
    bool GetSendToOutBox() const { return ReadBool(QStringLiteral("SendToOutBox"), false); }
    void SetSendToOutBox(bool value) { WriteBool(QStringLiteral("SendToOutBox"), value); }

private:
    TCertificatePointFlags ReadFlags(const QString& key) const;
    void WriteFlags(const QString& key, const TCertificatePointFlags& flags);
};

} // namespace qor
