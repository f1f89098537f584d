#pragma once

#include "AdminFacades.h"

namespace qor {

// The co-classes of the units, casebook types, access levels and access types.
extern const TAdminCoClass kAdminUnitClass;
extern const TAdminCoClass kAdminJournalTypeClass;
extern const TAdminCoClass kAdminAccessLevelClass;
extern const TAdminCoClass kAdminAccessTypeClass;

using CoAdminUnit = TAdminCoCreator<kAdminUnitClass>;
using CoAdminJournalType = TAdminCoCreator<kAdminJournalTypeClass>;
using CoAdminAccessLevel = TAdminCoCreator<kAdminAccessLevelClass>;
using CoAdminAccessType = TAdminCoCreator<kAdminAccessTypeClass>;

} // namespace qor
