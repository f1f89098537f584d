#pragma once

#include "SickListNodes.h"

namespace qor::SickListDocument {

inline constexpr auto kRootOld = QLatin1StringView("sicklist");

// The root of a certificate saved before the 2007 form; read only. It has no workcapacity and
// an avstamning that nothing reads.
class TXMLSicklist : public TXMLSicklistRoot {
public:
    using TXMLSicklistRoot::TXMLSicklistRoot;

    QOR_SICKLIST_INT8(Avstamning, "avstamning")
};

// Parses the text as characters; XmlError for text that is not well-formed or whose root is not
// sicklist.
TXMLSicklist LoadSickListDocument(const QString& text);

} // namespace qor::SickListDocument
