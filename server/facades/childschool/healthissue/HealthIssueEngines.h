#pragma once

#include "DataRowEngine.h"

namespace qor {

// The health issues' data rows (HealthIssueFacade.h), listed with the server's data-row engines.
const DataRowEngine& HealthIssueEngine();

// The discontinuations of health issues: data rows of their own (table
// health_issue_discontinuations: HealthIssueID, Comment), made only by DiscontinueHealthIssue and
// not offered on any co-class.
const DataRowEngine& HealthIssueDiscontinuationEngine();

namespace HealthIssueDiscontinuationFields {
inline const QString kHealthIssueID = QStringLiteral("HealthIssueID");
inline const QString kComment = QStringLiteral("Comment");
} // namespace HealthIssueDiscontinuationFields

} // namespace qor
