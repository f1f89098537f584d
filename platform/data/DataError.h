#pragma once

#include "Error.h"

namespace qor {

// Raised by the dataset layer: a value a field cannot take, an operation the dataset's
// state does not allow, or data that does not read back.
class DataError : public Exception {
public:
    using Exception::Exception;
};

} // namespace qor
