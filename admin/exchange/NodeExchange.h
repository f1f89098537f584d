#pragma once

#include "DialogService.h"

#include <functional>

namespace qor {

class TFormRegExport;
class TZVScopeItem;

// A node's "Import": the register import in the normal mode on the node's server, then the
// node refreshed. Failures are shown.
void ImportIntoNode(TZVScopeItem& node, int journalTypeId = 0);

// A row's "Export": the export dialog on the node's server, shown while the export runs.
// Failures are shown in a message box of the given kind.
void ExportFromNode(TZVScopeItem& node, const std::function<void(TFormRegExport&)>& runExport,
                    MsgDlgType failureType = MsgDlgType::mtCustom);

} // namespace qor
