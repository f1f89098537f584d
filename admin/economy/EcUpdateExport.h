#pragma once

#include "QorData.h"

namespace qor {

class TEcModuleItem;

// The economy update wizard on the node's application: a new update (isNew) or an update file
// the user opens, changed page by page; Finish, or Next on the last page, saves it. Cancel, or
// Back on the first page, writes nothing. Failures reach the caller.
void ExportEcUpdate(const TEcModuleItem& node, bool isNew);

// Asks for the file to write the document to; a file that exists is overwritten only after
// "File already exists. Overwrite?" was answered Yes.
void SaveEcUpdate(TXMLQorData document);

} // namespace qor
