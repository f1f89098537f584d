/*
 * Stores the fault code beside the message, which goes to the base exception.
 */
#include "ReportError.h"

namespace qor {

ReportError::ReportError(ReportFault fault, QString message) : Exception(std::move(message)), m_fault(fault) {}

} // namespace qor
