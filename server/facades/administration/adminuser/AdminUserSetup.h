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

namespace AdminUserAccessLevels {
// The user joins or leaves the access level (the admin event "AccU" either way); the user must be
// in the caller's reach, a level to join must exist (1280).
void Link(CallContext& context, int accessLevelId, int userId);
void Unlink(CallContext& context, int accessLevelId, int userId);
} // namespace AdminUserAccessLevels

} // namespace qor
