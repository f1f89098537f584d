/*
 * Defines the co-class records that the creators in the header take as template arguments; the
 * header's extern declarations give these constants external linkage, so other units can link to
 * them.
 */
#include "OrganisationFacades.h"

namespace qor {

const TAdminCoClass kAdminUnitClass{"CoAdminUnit", "{98EF5CDD-FCE2-43CB-B596-A5E5C99F26F6}", {"AdminUnit"}};
const TAdminCoClass kAdminJournalTypeClass{"CoAdminJournalType", "{95367810-658A-438D-B4C4-6E99ECBF7C05}", {"AdminJournalType"}};
const TAdminCoClass kAdminAccessLevelClass{"CoAdminAccessLevel", "{ABE528C1-0444-4376-821F-BA029060BFF0}", {"AdminAccessLevel"}};
const TAdminCoClass kAdminAccessTypeClass{"CoAdminAccessType", "{FAE0E30E-F162-4558-B41A-7D548DF85F3B}", {"AdminAccessType"}};

} // namespace qor
