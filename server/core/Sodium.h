#pragma once

namespace qor {

// Initialises libsodium once for the process; throws qor::Exception when it cannot.
void EnsureSodium();

} // namespace qor
