#include "OrganisationFacades.h"

namespace qor {

const TAdminCoClass kAdminUnitClass{"CoAdminUnit", "{4C1F3E2A-7B5D-4E8F-9A61-2D3B4C5E6F70}", {"AdminUnit"}};
const TAdminCoClass kAdminJournalTypeClass{"CoAdminJournalType", "{5D2A4F3B-8C6E-4F90-AB72-3E4C5D6F7081}",
                                           {"AdminJournalType"}};
const TAdminCoClass kAdminAccessLevelClass{"CoAdminAccessLevel", "{6E3B5A4C-9D7F-4A01-BC83-4F5D6E7A8192}",
                                           {"AdminAccessLevel"}};
const TAdminCoClass kAdminAccessTypeClass{"CoAdminAccessType", "{7F4C6B5D-AE80-4B12-CD94-5A6E7F8B92A3}",
                                          {"AdminAccessType"}};

} // namespace qor
