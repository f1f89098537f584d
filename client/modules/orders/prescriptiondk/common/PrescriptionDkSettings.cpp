/*
 * Names the Danish module's settings folders, finds or makes such a folder in the settings tree,
 * and reads and writes the graph bar colours. Reading and writing share one key builder, which
 * also checks the index.
 */
#include "PrescriptionDkSettings.h"

#include "Error.h"
#include "ModuleIds.h"

#include <array>

namespace qor {

namespace {

// Windows colour references: blue, yellow, lime, navy, olive, green.
constexpr std::array<int, TZVPrescriptionDkSettings::kGrafBarColorCount> kDkGrafBarColors{0xFF0000, 0x00FFFF, 0x00FF00,
                                                                                          0x800000, 0x008080, 0x008000};

QString DkGrafBarColorKey(int index)
{
    // Keys count from 1 while the default colours count from 0, so bar 1 is "GrafBarColor1" with
    // the first colour. An index of 0 or 7 throws before a key is built.
    if (index < 1 || index > TZVPrescriptionDkSettings::kGrafBarColorCount)
        throw Exception(QStringLiteral("No graph bar colour %1").arg(index));
    return QStringLiteral("GrafBarColor") + QString::number(index);
}

} // namespace

QString PrescriptionDkSettingsFolder()
{
    return QStringLiteral("dbUser\\Module\\") + ModuleIDToStr(TModuleID::miPrescriptionDk);
}

QString PrescriptionDkIniSettingsFolder()
{
    return QStringLiteral("IniUser\\Module\\") + ModuleIDToStr(TModuleID::miPrescriptionDk);
}

TRegItem* PrescriptionDkSettingsRoot(TRegItem& settingsTree, const QString& folder)
{
    bool created = true;
    TRegItem* root = settingsTree.FindOrAdd(folder, created);
    // A folder that was already there keeps its data type.
    if (created)
        root->SetDataType(TRegDataType::dtKey);
    return root;
}

int TZVPrescriptionDkSettings::GetGrafBarColor(int index) const
{
    return ReadColor(DkGrafBarColorKey(index), kDkGrafBarColors[index - 1]);
}

void TZVPrescriptionDkSettings::SetGrafBarColor(int index, int color)
{
    WriteColor(DkGrafBarColorKey(index), color);
}

} // namespace qor
