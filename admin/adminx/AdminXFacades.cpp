/*
 * Defines the descriptors that tell the creator types which co-class to create. The header
 * included here declares them extern; without that, a const at namespace scope would be local to
 * this file and the other files would fail to link.
 */
#include "AdminXFacades.h"

#include "AdminATCCodeFacade.h"
#include "AdminDrawFacade.h"
#include "AdminErrorLogFacade.h"
#include "AdminEventFacade.h"
#include "AdminJournalAccessLogFacade.h"
#include "AdminSessionLogFacade.h"
#include "AdminSymbolListFacade.h"
#include "AdminTmFacades.h"
#include "AdminZipCodeFacade.h"

namespace qor {

// The name is spelled out in each entry, while the class id and co-class come from the facade's
// own constants, so a change to those needs no edit here.
const TAdminCoClass kAdminErrorLogClass{"CoAdminErrorLog", AdminErrorLogFacade::kClassId, AdminErrorLogFacade::kCoClass};
const TAdminCoClass kAdminJournalAccessLogClass{"CoAdminJournalAccessLog", AdminJournalAccessLogFacade::kClassId,
                                                AdminJournalAccessLogFacade::kCoClass};
const TAdminCoClass kAdminSessionLogClass{"CoAdminSessionLog", AdminSessionLogFacade::kClassId, AdminSessionLogFacade::kCoClass};
const TAdminCoClass kAdminEventClass{"CoAdminEvent", AdminEventFacade::kClassId, AdminEventFacade::kCoClass};
const TAdminCoClass kAdminZipCodeClass{"CoAdminZipCode", AdminZipCodeFacade::kClassId, AdminZipCodeFacade::kCoClass};
const TAdminCoClass kAdminSymbolListClass{"CoAdminSymbolList", AdminSymbolListFacade::kClassId, AdminSymbolListFacade::kCoClass};
const TAdminCoClass kAdminDrawClass{"CoAdminDraw", AdminDrawFacade::kClassId, AdminDrawFacade::kCoClass};
const TAdminCoClass kAdminTmCodeClass{"CoAdminTmCode", AdminTmCodeFacade::kClassId, AdminTmCodeFacade::kCoClass};
const TAdminCoClass kAdminATCCodeClass{"CoAdminATCCode", AdminATCCodeFacade::kClassId, AdminATCCodeFacade::kCoClass};

} // namespace qor
