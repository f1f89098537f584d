#pragma once

#include "DataRowEngine.h"

namespace qor {

// The attention signals' data rows (AttentionFacade.h), listed with the server's data-row engines.
const DataRowEngine& AttentionEngine();

// The discontinuations of attention signals: data rows of their own (table
// attention_discontinuations: AttentionID, Comment), made only by DiscontinueAttention and not
// offered on any co-class.
const DataRowEngine& AttentionDiscontinuationEngine();

namespace AttentionDiscontinuationFields {
inline const QString kAttentionID = QStringLiteral("AttentionID");
inline const QString kComment = QStringLiteral("Comment");
} // namespace AttentionDiscontinuationFields

} // namespace qor
