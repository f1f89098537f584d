#include "AdminXFacades.h"

#include "AdminErrorLogFacade.h"

namespace qor {

const TAdminCoClass kAdminErrorLogClass{"CoAdminErrorLog", AdminErrorLogFacade::kClassId,
                                        AdminErrorLogFacade::kCoClass};

} // namespace qor
