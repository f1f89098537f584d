#pragma once

#include <QString>

namespace qor::test {

// The namespace the tests' talon exports are written in.
inline const QString kExportNamespace = QStringLiteral("urn:test:apans_import");

} // namespace qor::test
