#pragma once

#include <QString>

namespace qor {

class TZVFrameData;

// Where the common start list of a casebook type is kept in the settings tree.
QString JournalTypeRunListPath(int journalTypeId);

// Stores the command as the common start list of the casebook type ("dbCommonOverView") and
// saves the changed settings at once. Facade errors pass on.
void SaveJournalTypeRunList(TZVFrameData& frameData, int journalTypeId, const QString& command);

} // namespace qor
