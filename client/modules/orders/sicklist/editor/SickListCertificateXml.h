#pragma once

#include "SickListCertificateFields.h"

#include <QString>

#include <optional>

namespace qor {

// The editor's fields as the 2007 certificate document. Throws qor::Exception when it cannot be
// built (a date that is not a date).
QString BuildCertificateXml(const TSickListCertificateFields& fields);

// Reads either certificate document into fields. With copy (an extension) only the points whose
// flag is set are read, and the period that ended last is continued from the next day. A choice
// outside its codes, an absent point or an incomplete period leaves the field as it was. The
// error to show when the text is no certificate or does not read; fields are then unchanged.
std::optional<QString> ReadCertificateXml(const QString& text, TSickListCertificateFields& fields,
                                          const std::optional<TSickListFlags>& copy);

} // namespace qor
