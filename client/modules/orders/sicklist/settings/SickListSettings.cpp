/*
 * Converts point flags to and from a text of ones and zeros and keeps that text under a key in the
 * user's settings folder. Reads and writes use the same pair of conversions, so a position keeps
 * its meaning.
 */
#include "SickListSettings.h"

#include "SettingsPaths.h"

namespace qor {

namespace {

// Used when a key is missing. Its length must match kCertificatePoints, because a shorter text
// would leave the last points off.
const QString kAllOn = QStringLiteral("1111111111111");

} // namespace

TCertificatePointFlags PointFlagsOfText(const QString& text)
{
    TCertificatePointFlags flags{};
    for (int i = 0; i < kCertificatePoints && i < text.size(); ++i)
        flags[i] = text.at(i) == u'1';
    return flags;
}

QString TextOfPointFlags(const TCertificatePointFlags& flags)
{
    QString text;
    for (const bool flag : flags)
        text += flag ? u'1' : u'0';
    return text;
}

TRegItem* SickListSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miSickList);
}

TCertificatePointFlags TZVSickListSettings::ReadFlags(const QString& key) const
{
    return PointFlagsOfText(ReadString(key, kAllOn));
}

void TZVSickListSettings::WriteFlags(const QString& key, const TCertificatePointFlags& flags)
{
    WriteString(key, TextOfPointFlags(flags));
}

} // namespace qor
