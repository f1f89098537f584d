/*
 * Builds the two data-row engines behind health issues and their discontinuations, each once, on
 * first use, and shared by every later caller. The facade operations pair them for discontinuing,
 * and the schema takes the discontinuations' table migrations from the second.
 */
#include "HealthIssueEngines.h"

#include "FieldDefBuilders.h"
#include "HealthIssueFacade.h"

namespace qor {

const DataRowEngine& HealthIssueEngine()
{
    static const DataRowEngine engine(HealthIssueFacade::HealthIssueModule());
    return engine;
}

const DataRowEngine& HealthIssueDiscontinuationEngine()
{
    using namespace FieldDefBuilders;
    static const DataRowEngine engine(DataRowModule{.coClass = {"HealthIssueDiscontinuation"},
                                                    .table = QStringLiteral("health_issue_discontinuations"),
                                                    .fields = {Integer(HealthIssueDiscontinuationFields::kHealthIssueID),
                                                               Memo(HealthIssueDiscontinuationFields::kComment)}});
    return engine;
}

} // namespace qor
