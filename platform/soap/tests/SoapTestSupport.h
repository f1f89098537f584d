#pragma once

#include <QString>

namespace qor::test {

// The namespace of the service the envelope and client tests call.
inline const QString kNs = QStringLiteral("urn:test-service");

} // namespace qor::test
