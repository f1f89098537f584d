#pragma once

#include <exception>

namespace qor {

// Shows a failed user action through the dialog service: a facade error as
// HandleFacadeException shows it (an ended session starts the re-login instead of a message),
// any other exception as an error message (OK) with its text.
void ShowActionFailure(const std::exception& error);

} // namespace qor
