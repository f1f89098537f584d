/*
 * Supplies the graph bar colours with their defaults and reads the region from the frame data's
 * settings tree. Reading and writing a colour both pass through GrafBarColorKey, which rejects a
 * bad index before any setting is touched. The region depends on a path held for the whole
 * process, so SetPrescriptionSettingsPath has to come first.
 */
#include "PrescriptionSettings.h"

#include "Error.h"
#include "ZVFrameData.h"

#include <array>

namespace qor {

namespace {

// Windows colour references: blue, yellow, lime, navy, olive, green.
constexpr std::array<int, TZVPrescriptionSettings::kGrafBarColorCount> kGrafBarColorDefaults{0xFF0000, 0x00FFFF, 0x00FF00,
                                                                                             0x800000, 0x008080, 0x008000};

QString& StoredSettingsPath()
{
    static QString path;
    return path;
}

} // namespace

QString GrafBarColorKey(int index)
{
    if (index < 1 || index > TZVPrescriptionSettings::kGrafBarColorCount)
        throw Exception(QStringLiteral("No graph bar colour %1").arg(index));
    return QStringLiteral("GrafBarColor%1").arg(index);
}

int DefaultGrafBarColor(int index)
{
    // Called for its index check alone, which must precede the array access below; index 1 takes
    // element 0.
    GrafBarColorKey(index);
    return kGrafBarColorDefaults[index - 1];
}

int TZVPrescriptionSettings::GetGrafBarColor(int index) const
{
    return ReadColor(GrafBarColorKey(index), DefaultGrafBarColor(index));
}

void TZVPrescriptionSettings::SetGrafBarColor(int index, int color)
{
    WriteColor(GrafBarColorKey(index), color);
}

void SetPrescriptionSettingsPath(const QString& path)
{
    StoredSettingsPath() = path;
}

QString PrescriptionSettingsPath()
{
    return StoredSettingsPath();
}

int GetPrescriptionRegionID()
{
    TZVFrameData* frameData = FrameData();
    TRegItem* tree = frameData ? frameData->Settings() : nullptr;
    if (!tree || StoredSettingsPath().isEmpty())
        return -1;
    // The flag is read again after the call, and the item is typed as a key only if it is still
    // true.
    bool create = true;
    TRegItem* item = tree->FindOrAdd(StoredSettingsPath(), create);
    if (create)
        item->SetDataType(TRegDataType::dtKey);
    return TZVPrescriptionSettings(item).GetRegionID();
}

} // namespace qor
