#pragma once

#include "FacadeOp.h"

namespace qor {

class CallContext;

// The current sessions as the console's logged-in users view shows and ends them.
namespace AdminUserSessions {

FacadeDataSet LoggedIn(CallContext& context);
void Logout(CallContext& context, int userId, const QString& application);

} // namespace AdminUserSessions

} // namespace qor
