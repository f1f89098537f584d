#pragma once

#include "DataSet.h"

#include <QString>
#include <memory>

namespace qor {

class CallContext;
class Dispatcher;

// The setting "PasswordPolicy" as a recordset (AdminUserFacade::SettingFields): no row when it
// was never saved, else its text zlib-compressed. Administrators only (197); 1030 for another
// setting name.
std::unique_ptr<DataSet> ReadPasswordPolicySetting(CallContext& context, const QString& settingName);

// The co-class "AdminPasswordPolicy" (shares/facades/administration/AdminPasswordPolicyFacade.h).
void RegisterAdminPasswordPolicyFacade(Dispatcher& dispatcher);

} // namespace qor
