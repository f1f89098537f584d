/*
 * Keeps the preselected template ids as one text array per journal type, and finds the settings
 * folder and facade session for time series code.
 */
#include "TimeSerieSettings.h"

#include "Error.h"
#include "ModuleIds.h"
#include "SettingsPaths.h"
#include "PartyServices.h"
#include "ZVParty.h"

namespace qor {

namespace {

// Reader and writer both build the key here, so they agree: journal type 7 gives
// "TemplatesPrechoosen7".
QString TemplatesKey(int journalTypeId)
{
    return QStringLiteral("TemplatesPrechoosen%1").arg(journalTypeId);
}

} // namespace

TRegItem* TimeSerieSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miTimeSerie);
}

FacadeSession TimeSerieSession(const TZVParty* party)
{
    IFrameDataServices* frameData = party ? party->FrameData() : nullptr;
    if (!frameData)
        throw Exception(QStringLiteral("The time series module has no session"));
    return frameData->Facade();
}

QList<int> TZVTimeSerieSettings::GetTemplatesPrechoosen(int journalTypeId) const
{
    QList<int> ids;
    for (const QString& text : ReadArray(TemplatesKey(journalTypeId))) {
        bool ok = false;
        const int id = text.trimmed().toInt(&ok);
        // Entries that are not whole numbers are dropped: "12", "x", " 7 " reads as 12 and 7.
        if (ok)
            ids << id;
    }
    return ids;
}

void TZVTimeSerieSettings::SetTemplatesPrechoosen(int journalTypeId, const QList<int>& groupIds)
{
    QStringList texts;
    for (const int id : groupIds)
        texts << QString::number(id);
    WriteArray(TemplatesKey(journalTypeId), texts);
}

} // namespace qor
