#pragma once

#include "AdminFacades.h"

namespace qor {

// The co-classes the views create.
extern const TAdminCoClass kAdminErrorLogClass;

using CoAdminErrorLog = TAdminCoCreator<kAdminErrorLogClass>;

} // namespace qor
