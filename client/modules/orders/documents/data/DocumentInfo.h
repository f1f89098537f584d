#pragma once

#include <QString>

namespace qor {

class DataSet;

// The print record "DocumentInfo" of a document, with which its attachments are printed: the
// journal-row fields, then DocName, DocRub, comm, Dir, DocWatch, PName, PTitle, AddrName,
// Address1, Address2, ZipCode, City, Printing, AddressId, Evaluated, EvalPrio, EvalComment,
// Confirmed, Answered, ToBeEvaluated, ToBeAnswered, ToBeConfirmed; one empty record, posted.
void DefineDocumentInfoFields(DataSet& dataSet);

// Fills the current "DocumentInfo" record from a stored document (its row, the receiver's
// address and person rows, none or one row each, and the follow-up text) and posts it: Dir
// "From:", "To:" or "Address:" by the direction; the evaluation only for a document that was
// evaluated, its priority only when accepted.
void FillDocumentInfo(DataSet& info, const DataSet& document, const DataSet& address, const DataSet& person,
                      const QString& watchText);

} // namespace qor
