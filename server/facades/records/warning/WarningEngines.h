#pragma once

#include "DataRowEngine.h"

namespace qor {

// The warnings' data rows (WarningFacade.h), listed with the server's data-row engines.
const DataRowEngine& WarningEngine();

// The discontinuations of warnings: data rows of their own (table warning_discontinuations:
// WarningID, Comment), made only by DiscontinueWarning and not offered on any co-class.
const DataRowEngine& WarningDiscontinuationEngine();

namespace WarningDiscontinuationFields {
inline const QString kWarningID = QStringLiteral("WarningID");
inline const QString kComment = QStringLiteral("Comment");
} // namespace WarningDiscontinuationFields

} // namespace qor
