#pragma once

#include "AdminFacades.h"

namespace qor {

// The co-classes of the users and of the password policy as the console creates them.
extern const TAdminCoClass kAdminUserClass;
extern const TAdminCoClass kAdminPasswordPolicyClass;

using CoAdminUser = TAdminCoCreator<kAdminUserClass>;
using CoAdminPasswordPolicy = TAdminCoCreator<kAdminPasswordPolicyClass>;

} // namespace qor
