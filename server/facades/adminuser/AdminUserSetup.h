#pragma once

#include <QCborArray>
#include <QList>

namespace qor {

class CallContext;

namespace AdminUserSetup {
// Links the user to the units and access levels, stores his auto-corrections ([key, substitute]
// pairs) and gives him copies of the source user's settings branches that the source has (none
// for a source of 0 or less). Runs inside the call's transaction, so a refusal of any part
// stores nothing.
void Apply(CallContext& context, int userId, const QList<int>& unitIds, const QList<int>& accessLevelIds,
           int sourceUserId, const QCborArray& settingBranches, const QCborArray& autoCorrections);
} // namespace AdminUserSetup

} // namespace qor
