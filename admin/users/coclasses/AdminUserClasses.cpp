/*
 * Defines the two co-class descriptors that the creator aliases in the header take as template
 * arguments, each pairing a name with its facade's identifiers.
 */
#include "AdminUserClasses.h"

#include "AdminPasswordPolicyFacade.h"
#include "AdminUserFacade.h"

namespace qor {

const TAdminCoClass kAdminUserClass{"CoAdminUser", AdminUserFacade::kClassId, AdminUserFacade::kCoClass};
const TAdminCoClass kAdminPasswordPolicyClass{"CoAdminPasswordPolicy", AdminPasswordPolicyFacade::kClassId,
                                              AdminPasswordPolicyFacade::kCoClass};

} // namespace qor
