#pragma once

#include "Error.h"

namespace qor {

// A picture operation got arguments it cannot work with, or a picture could not be read or written.
class ImagingError : public Exception {
public:
    using Exception::Exception;
};

} // namespace qor
