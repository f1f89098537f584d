#include "AdminXFacades.h"

#include "AdminErrorLogFacade.h"
#include "AdminJournalAccessLogFacade.h"

namespace qor {

const TAdminCoClass kAdminErrorLogClass{"CoAdminErrorLog", AdminErrorLogFacade::kClassId,
                                        AdminErrorLogFacade::kCoClass};
const TAdminCoClass kAdminJournalAccessLogClass{"CoAdminJournalAccessLog", AdminJournalAccessLogFacade::kClassId,
                                                AdminJournalAccessLogFacade::kCoClass};

} // namespace qor
