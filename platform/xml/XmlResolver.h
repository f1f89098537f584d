#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace qor {

// Supplies the bytes of a document a schema or stylesheet refers to (xs:include, xs:import,
// xsl:include, xsl:import, document()), by the name as written there; std::nullopt refuses it.
// It is the only way such documents are loaded: no file or network is ever read for them.
using XmlResolver = std::function<std::optional<QByteArray>(const QString& name)>;

} // namespace qor
