#pragma once

#include "FacadeOp.h"

namespace qor {

class CallContext;
class Database;

// What documents are written from and listed with: template groups and templates of a
// casebook type (read access to it), headings, the receiver's register rows, and the lists.
namespace DocumentCatalogues {

FacadeDataSet TemplateGroups(CallContext& context, int journalTypeId);
// Nothing for an unknown group.
FacadeDataSet GroupTemplates(CallContext& context, int docGroupId);
// No row for an unknown template.
FacadeDataSet DocType(CallContext& context, int docTypeId);
FacadeDataSet DocumentTypes(CallContext& context, int journalTypeId);
FacadeDataSet Headings(CallContext& context);
// No row for an unknown form.
FacadeDataSet FormState(CallContext& context, int docFormId);
// The register's address and person in the document's receiver layouts; no row when unknown.
FacadeDataSet AddressRows(Database& database, int addressId);
FacadeDataSet PersonRows(Database& database, int personId);
FacadeDataSet AddressMessageTypes(CallContext& context, int addressId);
// The attachments of the newest versions of the casebook's documents the caller sees.
FacadeDataSet AttachmentList(CallContext& context, int patientId, int journalTypeId);
// The sent messages of a document the caller reads, oldest first.
FacadeDataSet SentMessages(CallContext& context, int dataRowId);
// The document's entry on the "To send" list, for a document the caller reads.
FacadeDataSet ToSendEntries(CallContext& context, int dataRowId);

} // namespace DocumentCatalogues

} // namespace qor
