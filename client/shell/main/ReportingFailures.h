#pragma once

#include <functional>

namespace qor {

// Runs run for a user's request; a failure is shown to the user, or starts the re-login when it
// ended the session.
void RunReportingFailures(const std::function<void()>& run);

} // namespace qor
