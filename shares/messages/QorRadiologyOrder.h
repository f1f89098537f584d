/*
 * Describes the XML of an imaging order as typed nodes: the order body extends the common document
 * body, holds lists of diagnoses, medications and requested examinations, and nests patient facts
 * with a creatinine value.
 */
#pragma once

#include "QorDocument.h"

namespace qor::QorMessage {

class TXMLCreatinin : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Value, Unit, Date)
};

// Body measures and related facts of the patient; Length and Weight are singles.
class TXMLPatientInfo : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    // Written in short float form: a Weight of 0.1f becomes the text 0.1 and reads back as the
    // same float.
    QOR_XML_SINGLE(Length, Weight)
    QOR_XML_BOOLEAN(Pregnant)
    QOR_XML_TEXT(LastMenstruation)
    QOR_XML_ELEMENT(TXMLCreatinin, Creatinin)
};

class TXMLRequestedExamination : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Name, Code, Location)
};

using TXMLRequestedExaminationList = ModuleXmlList<TXMLRequestedExamination>;

// "QorRadiologyOrder": a document body that orders imaging examinations.
class TXMLQorRadiologyOrder : public TXMLQorDocumentType {
public:
    using TXMLQorDocumentType::TXMLQorDocumentType;

    // List members repeat their element directly under the order, with no wrapper: two diagnoses
    // give two sibling Diagnosis elements.
    QOR_XML_TEXT(Anamnesis, PreviousExamination, QuestionAtIssue, ReferralComment)
    QOR_XML_LIST(TXMLDiagnosisTypeList, Diagnosis)
    QOR_XML_LIST(TXMLLabMedicationTypeList, Medication)
    QOR_XML_BOOLEAN(Urgent, Images, PreliminaryAnswer)
    QOR_XML_ELEMENT(TXMLPatientInfo, PatientInfo)
    QOR_XML_TEXT(RequestedExaminationDate)
    QOR_XML_LIST(TXMLRequestedExaminationList, RequestedExamination)
};

} // namespace qor::QorMessage
