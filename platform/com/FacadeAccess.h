#pragma once

namespace qor {

// Whether a facade operation only reads stored data or may write it. The server runs a reading
// operation in a read transaction, beside the writer.
enum class FacadeAccess {
    Read,
    Write,
};

} // namespace qor
