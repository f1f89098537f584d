#pragma once

#include "FacadeOp.h"

namespace qor {

class CallContext;
class DataSet;
class Database;

// The follow-up of documents: at most one per document, not versioned.
namespace DocumentWatch {

// The document's follow-up (DocumentFacade::WatchFields), none or one row.
FacadeDataSet Read(Database& database, int dataRowId);
void Remove(Database& database, int dataRowId);

// GetDocWatch: reading as the document (310 for none the caller may read); no row for a
// DataRowID of 0 or less, a document not saved yet.
FacadeDataSet GetDocWatch(CallContext& context, int dataRowId);
// SaveDocWatch: each New or Modified row stores the follow-up of its DataRowID, each Deleted row
// removes that of its original DataRowID; the caller must be able to change the document (310,
// 242). A UserId must be a user data id of a member of the document's unit, WatchFrom is
// required (FacadeProtocolError).
void SaveDocWatch(CallContext& context, const DataSet& watch);
// GetWatchUsers: the users of the unit (UserId their user data id, Name, Active); the caller
// must be a member of the unit and read the journal type.
FacadeDataSet GetWatchUsers(CallContext& context, int unitId, int journalTypeId);

} // namespace DocumentWatch

} // namespace qor
