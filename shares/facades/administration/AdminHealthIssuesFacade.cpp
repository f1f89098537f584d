/*
 * Builds the column layouts for health-issue registers and their issues.
 */
#include "AdminHealthIssuesFacade.h"

#include "FieldDefBuilders.h"

namespace qor::AdminHealthIssuesFacade {

using namespace Fields;
using namespace FieldDefBuilders;

QList<FieldDef> RegisterFields()
{
    return {Integer(kHealthIssuesListID), Text(kName, kNameSize), Flag(kActive)};
}

// Differs from RegisterFields only in the id column; both size the name by kNameSize, 50.
QList<FieldDef> RegisterItemFields()
{
    return {Integer(kHealthIssuesItemId), Text(kName, kNameSize), Flag(kActive)};
}

} // namespace qor::AdminHealthIssuesFacade
