#pragma once

#include <QByteArray>

#include <functional>

namespace qor {

// An economy report definition (UTF-8 XML) with the article keys of its conditions and the item
// keys of its item tests and output cells passed through the maps; the document's text again.
QByteArray RemapEcReportDefinition(const QByteArray& definition, const std::function<int(int)>& mapArticle,
                                   const std::function<int(int)>& mapItem);

} // namespace qor
