/*
 * Reads and writes the time series module's user settings, keeping the checked template ids as one
 * array per casebook type, and obtains the module's settings folder and the party's facade session
 * from shared helpers.
 */
#include "TimeSerieSettings.h"

#include "ModuleIds.h"
#include "PartySession.h"
#include "SettingsPaths.h"
#include "PartyServices.h"
#include "ZVParty.h"

namespace qor {

namespace {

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
    return PartySession(party);
}

QList<int> TZVTimeSerieSettings::GetTemplatesPrechoosen(int journalTypeId) const
{
    QList<int> ids;
    for (const QString& text : ReadArray(TemplatesKey(journalTypeId))) {
        bool ok = false;
        // Spaces around an entry do not matter; text that is no number leaves ok false and is
        // skipped.
        const int id = text.trimmed().toInt(&ok);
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
