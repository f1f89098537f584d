#pragma once

#include "Error.h"
#include "SoapValue.h"

namespace qor {

// Every failure of a SOAP call.
class SoapError : public Exception {
public:
    using Exception::Exception;
};

// The service could not be reached, or answered with an HTTP failure that carries no fault.
class SoapTransportError : public SoapError {
public:
    SoapTransportError(QString message, int httpStatus = 0) : SoapError(std::move(message)), m_httpStatus(httpStatus) {}
    // 0 when no HTTP answer came.
    int HttpStatus() const { return m_httpStatus; }

private:
    int m_httpStatus;
};

// A message that is no SOAP envelope of the expected form.
class SoapProtocolError : public SoapError {
public:
    using SoapError::SoapError;
};

// A fault the service answered with; the detail holds its fault records as members.
class SoapFault : public SoapError {
public:
    SoapFault(QString faultCode, QString faultString, SoapValue detail = {});

    const QString& FaultCode() const { return m_faultCode; }
    const QString& FaultString() const { return m_faultString; }
    const SoapValue& Detail() const { return m_detail; }

private:
    QString m_faultCode;
    QString m_faultString;
    SoapValue m_detail;
};

} // namespace qor
