#pragma once

#include "Error.h"

namespace qor {

enum class ReportFault {
    ForeignFormat, // a blob that is not one of our layouts
    InvalidLayout, // our format, but it does not validate
    UnknownPipeline,
    AmbiguousPipeline,
    UnknownField,
    DamagedArchive,
    OutputFailed,
};

// Raised by the report engine; the message is meant for the user.
class ReportError : public Exception {
public:
    ReportError(ReportFault fault, QString message);

    ReportFault Fault() const noexcept { return m_fault; }

private:
    ReportFault m_fault;
};

} // namespace qor
