/*
 * Formats a fault's code and string into the base message first, then moves both into the members.
 */
#include "SoapErrors.h"

namespace qor {

SoapFault::SoapFault(QString faultCode, QString faultString, SoapValue detail)
    : SoapError(QStringLiteral("The service answered with a fault (%1): %2").arg(faultCode, faultString)),
      m_faultCode(std::move(faultCode)), m_faultString(std::move(faultString)), m_detail(std::move(detail))
{
}

} // namespace qor
