#pragma once

#include "DataRowFacade.h"

#include <QList>

namespace qor {

class Dispatcher;

// Server codes of the journal besides the core's (FacadeError.h).
inline constexpr int kJournalRowNotFoundCode = 250;

// The largest rendered row SaveDataCache keeps, inflated.
inline constexpr qint64 kMaxCachedRowSize = 4 * 1024 * 1024;

// The Journal co-class over the rows of the data-row modules given (ServerJournalModules()):
//   - GetJournal / GetNewDataRows: every module's newest version of the patient's rows in the
//     journal types the caller's unit may read, private rows of that unit only, deleted rows too,
//     with the caller's own cached rendering; GetJournal records the opening in the access log
//     (one open entry per user, unit, patient and journal type), CloseJournal closes it;
//   - SaveDataCache keeps a rendering for the caller alone and only for the newest version of a
//     row the caller may read, so nobody's rendering is shown to anyone else; other records are
//     left out, Data must be one zlib stream of at most kMaxCachedRowSize bytes;
//   - SetPrivate needs write access to the row's journal type and the row to be of the caller's
//     unit (244); it changes the flag of the newest version in place (a signature stays valid)
//     and writes one audit entry per row.
void RegisterJournalFacade(Dispatcher& dispatcher, QList<DataRowModule> modules);

} // namespace qor
