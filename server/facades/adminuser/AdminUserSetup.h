#pragma once

#include <QCborArray>
#include <QList>

namespace qor {

class CallContext;

namespace AdminUserSetup {
// Links the user to the units and access levels and stores his settings branches ([name, blob]
// pairs) and auto-corrections ([key, substitute] pairs). Runs inside the call's transaction, so
// a refusal of any part stores nothing.
void Apply(CallContext& context, int userId, const QList<int>& unitIds, const QList<int>& accessLevelIds,
           const QCborArray& settingBranches, const QCborArray& autoCorrections);
} // namespace AdminUserSetup

} // namespace qor
