#pragma once

#include "AdminFacades.h"

namespace qor {

// The co-classes the views create.
extern const TAdminCoClass kAdminErrorLogClass;
extern const TAdminCoClass kAdminJournalAccessLogClass;

using CoAdminErrorLog = TAdminCoCreator<kAdminErrorLogClass>;
using CoAdminJournalAccessLog = TAdminCoCreator<kAdminJournalAccessLogClass>;

} // namespace qor
