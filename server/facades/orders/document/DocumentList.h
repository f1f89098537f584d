#pragma once

#include "FacadeOp.h"

namespace qor {

class CallContext;
class DataRowEngine;

// GetDocumentList: the rows of the casebook the caller may read, as the engine's GetDataRows
// gives them, each with the receiver names of its version (AddressName, PersonName) and the
// document's follow-up (WatchFrom, DoneBefore); null where there is none.
FacadeDataSet DocumentList(CallContext& context, const DataRowEngine& documents, int patientId, int journalTypeId);

// GetMultiList: DocumentList's rows once per attachment of their version, with the attachment's
// AttachmentName, AttachmentType, DocAttachmentId and SortOrder; no row for a document without
// attachments.
FacadeDataSet MultiList(CallContext& context, const DataRowEngine& documents, int patientId, int journalTypeId);

} // namespace qor
