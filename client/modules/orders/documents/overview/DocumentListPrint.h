#pragma once

namespace qor {

class DataSet;

// The datasets of the document list printout, from the facade's document list and attachment
// list of the casebook: "Documents" (the journal-row fields, DocName, Direction, Comment,
// AddressName, PersonName, WatchFrom, DoneBefore; one record per document, newest first) and
// "Attachments" (AttachmentName, AttachmentType, AttachmentTypeName, DataRowId), related by
// DataRowId. The journal-row names come from the process's frame data.
void BuildDocumentListPrint(DataSet& documentList, DataSet& attachmentList, DataSet& documents, DataSet& attachments);

} // namespace qor
