#pragma once

#include "Error.h"

namespace qor {

// The scanner library is missing or failed, or a source could not be opened or read.
// Code is the scanner library's status number, 0 when it gave none.
class ScannerError : public Exception {
public:
    explicit ScannerError(QString message, int code = 0) : Exception(std::move(message)), m_code(code) {}

    int Code() const noexcept { return m_code; }

private:
    int m_code;
};

} // namespace qor
