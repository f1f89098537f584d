#include "AdminXFacades.h"

#include "AdminErrorLogFacade.h"
#include "AdminJournalAccessLogFacade.h"
#include "AdminSessionLogFacade.h"

namespace qor {

const TAdminCoClass kAdminErrorLogClass{"CoAdminErrorLog", AdminErrorLogFacade::kClassId,
                                        AdminErrorLogFacade::kCoClass};
const TAdminCoClass kAdminJournalAccessLogClass{"CoAdminJournalAccessLog", AdminJournalAccessLogFacade::kClassId,
                                                AdminJournalAccessLogFacade::kCoClass};
const TAdminCoClass kAdminSessionLogClass{"CoAdminSessionLog", AdminSessionLogFacade::kClassId,
                                          AdminSessionLogFacade::kCoClass};

} // namespace qor
