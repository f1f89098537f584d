#pragma once

#include "Error.h"

namespace qor {

// The scanner library is missing or failed, or a source could not be opened or read.
class ScannerError : public Exception {
public:
    using Exception::Exception;
};

} // namespace qor
