#pragma once

#include "FacadeOp.h"

namespace qor {

class CallContext;
class DataRowEngine;

// GetDocumentList: the rows of the casebook the caller may read, as the engine's GetDataRows
// gives them, each with the receiver names of its version (AddressName, PersonName) and the
// document's follow-up (WatchFrom, DoneBefore); null where there is none.
FacadeDataSet DocumentList(CallContext& context, const DataRowEngine& documents, int patientId, int journalTypeId);

} // namespace qor
