#pragma once

#include "QorMessageTypes.h"

#include "XmlDocument.h"

namespace qor::QorMessage {

// "QorTalonLvReport": a batch of Latvian outpatient talons; Data is the talon export
// document as UTF-8 XML (declaration included), Base64 on one line.
class TXMLQorTalonLvReport : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Data)
};

void PackTalonExport(TXMLQorTalonLvReport body, const XmlDocument& talonExport);
// Data that is not Base64 or does not parse as XML throws XmlError.
XmlDocument UnpackTalonExport(TXMLQorTalonLvReport body);

} // namespace qor::QorMessage
