/*
 * Writes one command text into the session's settings tree and saves the tree's changes in the
 * same call.
 */
#include "JournalTypeRunList.h"

#include "Error.h"
#include "RegItem.h"
#include "SessionWaitScope.h"
#include "ZVFrameData.h"
#include "ZVSettings.h"

namespace qor {

QString JournalTypeRunListPath(int journalTypeId)
{
    // Type 7 gives dbCommonOverView\JournalType_7\RunList.
    return QStringLiteral("dbCommonOverView\\JournalType_%1\\RunList").arg(journalTypeId);
}

void SaveJournalTypeRunList(TZVFrameData& frameData, int journalTypeId, const QString& command)
{
    TRegItem* tree = frameData.Settings();
    if (!tree)
        throw Exception(QStringLiteral("No settings are loaded"));
    bool created = false;
    // The first save for a type creates the item, so the data type is set along with the value.
    TRegItem* item = tree->FindOrAdd(JournalTypeRunListPath(journalTypeId), created);
    item->SetDataType(TRegDataType::dtString);
    item->SetValue(command);
    TZVSettings settings;
    settings.SetUserRec(frameData.GetUserRec());
    SessionWaitScope busy(frameData);
    settings.SaveChanged(*tree);
}

} // namespace qor
