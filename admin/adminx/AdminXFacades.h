/*
 * Declares one descriptor for each co-class and a creator type bound to it. Being extern, a
 * descriptor is one object for the whole program, so its alias names the same type wherever it is
 * used.
 */
#pragma once

#include "AdminFacades.h"

namespace qor {

// The co-classes the views create.
extern const TAdminCoClass kAdminErrorLogClass;
// A further co-class needs a declaration here, a definition in the source file and a creator alias
// below.
extern const TAdminCoClass kAdminJournalAccessLogClass;
extern const TAdminCoClass kAdminSessionLogClass;
extern const TAdminCoClass kAdminEventClass;
extern const TAdminCoClass kAdminZipCodeClass;
extern const TAdminCoClass kAdminSymbolListClass;
extern const TAdminCoClass kAdminDrawClass;
extern const TAdminCoClass kAdminATCCodeClass;
extern const TAdminCoClass kAdminTmCodeClass;

using CoAdminErrorLog = TAdminCoCreator<kAdminErrorLogClass>;
using CoAdminJournalAccessLog = TAdminCoCreator<kAdminJournalAccessLogClass>;
using CoAdminSessionLog = TAdminCoCreator<kAdminSessionLogClass>;
using CoAdminEvent = TAdminCoCreator<kAdminEventClass>;
using CoAdminZipCode = TAdminCoCreator<kAdminZipCodeClass>;
using CoAdminSymbolList = TAdminCoCreator<kAdminSymbolListClass>;
using CoAdminDraw = TAdminCoCreator<kAdminDrawClass>;
using CoAdminATCCode = TAdminCoCreator<kAdminATCCodeClass>;
using CoAdminTmCode = TAdminCoCreator<kAdminTmCodeClass>;

} // namespace qor
