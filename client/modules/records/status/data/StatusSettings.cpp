/*
 * Maps the status module's user settings to typed values on top of the base class's read and write
 * calls, with one key of prechosen templates for each journal type.
 */
#include "StatusSettings.h"

#include "SettingsPaths.h"

namespace qor {

namespace {

const auto kGridStartFrom = QStringLiteral("GridStartFrom");

QString PrechoosenKey(int journalTypeID)
{
    // Journal type 3 gives "TemplatesPrechoosen3".
    return QStringLiteral("TemplatesPrechoosen%1").arg(journalTypeID);
}

} // namespace

TRegItem* StatusSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miStatus);
}

int TZVStatusSettings::GetGridStartFrom() const
{
    return ReadInteger(kGridStartFrom, kDefaultGridStartFrom);
}

void TZVStatusSettings::SetGridStartFrom(int months)
{
    WriteInteger(kGridStartFrom, months);
}

QList<int> TZVStatusSettings::GetTemplatesPrechoosen(int journalTypeID) const
{
    QList<int> ids;
    for (const QString& element : ReadArray(PrechoosenKey(journalTypeID))) {
        // toInt returns 0 for text that is no number, so only the flag tells it from a real 0. The
        // elements "12", " 15" and "x" give 12 and 15.
        bool isNumber = false;
        const int id = element.trimmed().toInt(&isNumber);
        if (isNumber)
            ids << id;
    }
    return ids;
}

void TZVStatusSettings::SetTemplatesPrechoosen(int journalTypeID, const QList<int>& templateIDs)
{
    QStringList elements;
    for (int id : templateIDs)
        elements << QString::number(id);
    WriteArray(PrechoosenKey(journalTypeID), elements);
}

} // namespace qor
