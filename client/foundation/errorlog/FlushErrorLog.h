#pragma once

#include "FacadeSession.h"

#include <QString>

namespace qor {

class ErrorReportContext;

// The software name incidents of this client carry.
inline constexpr auto kIncidentSoftwareClient = QLatin1StringView("QorClient");

// Sends the entries of the current user's error log as incidents to the session's server,
// oldest first, and removes each entry from the log as soon as the server has stored it. The
// first entry the server refuses (any exception it throws) stops the flush: it and the entries after it stay for the
// next flush, and the refusal is not passed on. Entries written while the flush runs stay too.
// Returns the number of entries sent. Throws qor::Exception only when the log file cannot be
// read or rewritten; entries already removed by then were sent.
int FlushErrorLog(const FacadeSession& session, const ErrorReportContext& context);

} // namespace qor
