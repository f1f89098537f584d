#pragma once

#include "DataRowEngine.h"
#include "DataRowTable.h"
#include "DocumentFacade.h"

namespace qor {

class CallContext;
class DataSet;

// The versions of the document rows, statements only.
const DataRowTable& DocumentTable();
// The document rows: versions, rights, private rows and signing are the data row engine's.
const DataRowEngine& DocumentEngine();

namespace Documents {

using DocumentFacade::DocumentRecordsets;
using DocumentFacade::DocumentWithWatch;

DocumentRecordsets NewDocument();
// The newest version with its attachments (contents or only their sizes), receiver and
// follow-up; empty recordsets when there is no such document. Reading as the engine's GetDataRow.
DocumentWithWatch GetDocument(CallContext& context, int dataRowId, bool withContents);
DocumentRecordsets GetDocumentVersion(CallContext& context, int dataRowId, int version);

// One transaction: the document row of the delta (exactly one) becomes a new document or the
// next version, with the attachments of DocumentAttachments::NextVersion and the receiver of
// the first address and person rows (DocumentReceivers; a register person of another register
// address, or an unknown register address, is refused). A row with
// SignedBy set is signed by the session's user at once. A ParentDataRowId above 0 must name
// another document of the same patient that the caller sees and that has no parent itself, and
// the document must have no linked documents then (kDocumentLinkRefusedCode). A Deleted row
// deletes the document, refused with 80 while documents are linked to it: a document never
// signed goes with its versions, attachments and follow-up, one signed once gets a deleted
// version with the attachments of the version before. Answers the DataRowID.
int SaveDocument(CallContext& context, const DataSet& document, DataSet& attachments, const DataSet& address,
                 const DataSet& person);

// The documents whose newest version names the document as parent and is not deleted.
QList<int> LinkedDocuments(CallContext& context, int dataRowId);
// 0 when none. Reading as GetDocument.
int ParentDocument(CallContext& context, int dataRowId);
// Links under the rules of SaveDocument (0 unlinks); the newest version keeps its signature.
void SetParentDocument(CallContext& context, int dataRowId, int parentDataRowId);
void SetHeading(CallContext& context, int dataRowId, int headingId);
// value -1 sets the mark, 0 clears it.
void SetConfirmed(CallContext& context, int dataRowId, int value);
void SetAnswered(CallContext& context, int dataRowId, int value);

// FindDocumentsByReference of DocumentFacade.h.
FacadeDataSet FindDocumentsByReference(CallContext& context, const QString& ourRef, int addressId, int patientId);

// The newest version the caller may change: write access and a row it sees; 310 otherwise.
DataRowValues ChangeableDocument(CallContext& context, int dataRowId);
// The newest version the caller may read; 310 when there is none or it is deleted.
DataRowValues ReadableDocument(CallContext& context, int dataRowId);

} // namespace Documents

} // namespace qor
