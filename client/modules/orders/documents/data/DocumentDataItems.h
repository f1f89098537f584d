#pragma once

#include "DocumentDataXml.h"

#include <QString>

#include <optional>

namespace qor {

class DataSet;

// The DocumentData of a document for the new document that answers it, from its document,
// address and person recordsets: OurRef, HeadId, Direction ("I"/"O" only), YourRef (the
// message reference, when any), AddressID and PersonId (when above 0), Validated (unless "U"),
// VPrio and VComm (when not empty).
QString BuildReplyData(const DataSet& document, const DataSet& address, const DataSet& person);

// The source document's values in a new document's "XMLData"; nothing for an empty text or one
// that cannot be read (malformed, a key given twice, a reference that is not a number).
std::optional<Referrals::DocumentContext> ReadReplyData(const QString& xml);

} // namespace qor
