#pragma once

#include "SoapErrors.h"
#include "SoapValue.h"

#include <QByteArray>

namespace qor {

inline const QString kSoapEnvelopeNamespace = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// One RPC call: the operation element's namespace and name, and its parameters in order.
struct SoapCall {
    QString namespaceUri;
    QString operation;
    QList<SoapValue> parameters;
};

// SOAP 1.1 envelopes of RPC calls in SOAP encoding, as UTF-8.
//
// Reading is strict about the envelope and lenient about values: an element with child
// elements is a value with members, one without is a text, xsi:nil="true" a nil; references
// (href="#id") to the body's multi-ref elements are followed. Input comes from outside: the
// XML layer refuses DOCTYPEs, and reference chains and nesting deeper than kMaxSoapDepth are
// refused, so cyclic references end with SoapProtocolError.
inline constexpr int kMaxSoapDepth = 64;

QByteArray WriteSoapRequest(const SoapCall& call);
SoapCall ReadSoapRequest(const QByteArray& message);

// The response element is the operation followed by "Response"; its one value is the result
// named after the operation followed by "Return". A nil result is written as xsi:nil.
QByteArray WriteSoapResponse(const QString& namespaceUri, const QString& operation, const SoapValue& result);
// The result value; a nil value when the response element holds none. A fault is raised as
// SoapFault.
SoapValue ReadSoapResponse(const QByteArray& message);

QByteArray WriteSoapFault(const SoapFault& fault);

} // namespace qor
