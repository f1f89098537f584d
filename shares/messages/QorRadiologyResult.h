/*
 * Describes the XML of an imaging result as nested repeatable elements: the result holds performed
 * examinations, an examination holds methods, and a method holds findings.
 */
#pragma once

#include "QorDocument.h"

namespace qor::QorMessage {

// One finding, despite the plural name; several are held by TXMLFindingsList.
class TXMLFindings : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Name, Code)
};

using TXMLFindingsList = ModuleXmlList<TXMLFindings>;

class TXMLMethod : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    // Findings belong to their own method: three findings added to one method become three sibling
    // Findings elements after its Name.
    QOR_XML_TEXT(Name, Code)
    QOR_XML_LIST(TXMLFindingsList, Findings)
};

using TXMLMethodList = ModuleXmlList<TXMLMethod>;

class TXMLPerformedExamination : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Name, Code, Location, Date, Comment, ExamninationReference)
    QOR_XML_LIST(TXMLMethodList, Method)
};

using TXMLPerformedExaminationList = ModuleXmlList<TXMLPerformedExamination>;

// "QorRadiologyResult": a document body with the examinations performed and the opinion.
class TXMLQorRadiologyResult : public TXMLQorDocumentType {
public:
    using TXMLQorDocumentType::TXMLQorDocumentType;

    QOR_XML_TEXT(Status)
    QOR_XML_LIST(TXMLPerformedExaminationList, PerformedExamination)
    QOR_XML_TEXT(MedicalOpinion)
};

} // namespace qor::QorMessage
