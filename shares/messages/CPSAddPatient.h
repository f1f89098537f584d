#pragma once

#include "QorMessageTypes.h"

namespace qor::QorMessage {

// One patient and unit pair to be registered; both ids are text.
class TXMLAddPatient : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(PatientID, UnitID)
};

// "CPSAddPatient": the body element is the list of its "AddPatient" items.
using TXMLCPSAddPatient = ModuleXmlListNode<TXMLAddPatient, "AddPatient">;

} // namespace qor::QorMessage
