#pragma once

namespace qor {

class DataSet;

// The print record "DocumentInfo" of a document, with which its attachments are printed: the
// journal-row fields, then DocName, DocRub, comm, Dir, DocWatch, PName, PTitle, AddrName,
// Address1, Address2, ZipCode, City, Printing, AddressId, Evaluated, EvalPrio, EvalComment,
// Confirmed, Answered, ToBeEvaluated, ToBeAnswered, ToBeConfirmed; one empty record, posted.
void DefineDocumentInfoFields(DataSet& dataSet);

} // namespace qor
