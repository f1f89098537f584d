#pragma once

#include "SickListNodes.h"

namespace qor::SickListDocument {

// The value of xslversion that marks a 2007 certificate, also the name of its style sheet.
inline constexpr auto kXslVersion2007 = QLatin1StringView("QorSickListXSL2007_1");
inline constexpr auto kRoot2007 = QLatin1StringView("sicklist_2007");

// The root of the 2007 certificate, the only one the program writes.
class TXMLSicklist_2007 : public TXMLSicklistRoot {
public:
    using TXMLSicklistRoot::TXMLSicklistRoot;

    QOR_SICKLIST_TEXT(Workcapacity, "workcapacity")
};

// An empty document (XML 1.0, declared UTF-8) with only its root.
TXMLSicklist_2007 NewSickListDocument2007();
// Parses the text (characters, as the record field holds them); XmlError for text that is not
// well-formed or whose root is not sicklist_2007.
TXMLSicklist_2007 LoadSickListDocument2007(const QString& text);
// The document's text: the declaration of version "1.0" and encoding "UTF-8", then the root.
QString SickListDocumentText(const TXMLSicklist_2007& root);

} // namespace qor::SickListDocument
