#pragma once

#include "QorMessageTypes.h"

namespace qor::QorMessage {

// "QorReport": one report with its name, type and data as text.
class TXMLQorReport : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(ReportName, ReportType, ReportData)
};

} // namespace qor::QorMessage
