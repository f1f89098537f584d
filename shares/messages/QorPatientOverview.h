#pragma once

#include "QorMessageTypes.h"

namespace qor::QorMessage {

// "CPSPatient": the patient ids of an index, as text items "PatientID".
using TXMLCPSPatient = ModuleXmlTextListNode<"PatientID">;

class TXMLPatientIndex : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(FromDate, ToDate)
    QOR_XML_ELEMENT(TXMLCPSPatient, CPSPatient)
};

// "QorPatientOverview": a patient index for the external patient overview.
class TXMLQorPatientOverview : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_ELEMENT(TXMLPatientIndex, PatientIndex)
};

} // namespace qor::QorMessage
