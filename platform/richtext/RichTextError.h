#pragma once

#include "Error.h"

namespace qor {

// A style number or name the style sheet does not hold.
class RichTextError : public Exception {
public:
    using Exception::Exception;
};

} // namespace qor
