#pragma once

#include "QorMessageTypes.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

namespace qor::QorMessage {

// One additional question of a laboratory order and its answer.
class TXMLAdditionalInfo : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Name, Code, Value)
};

// One ordered analysis; AnalysisCode is the laboratory's code of the analysis.
class TXMLAnalysis : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Analysis, AnalysisCode, Specimen, SpecimenCode, Location, LocationCode)
};

using TXMLAdditionalInfoList = ModuleXmlList<TXMLAdditionalInfo>;
using TXMLAnalysisList = ModuleXmlList<TXMLAnalysis>;

// "QorLabOrder": the analyses a care provider orders for a patient's specimens. Its times are
// XML dateTime text without zone.
class TXMLQorLabOrder : public TXMLRefType {
public:
    using TXMLRefType::TXMLRefType;

    QOR_XML_TEXT(Tag, Priority, Anamnesis)
    QOR_XML_LIST(TXMLLabMedicationTypeList, Medication)
    QOR_XML_LIST(TXMLLabCopyToTypeList, CopyTo)
    QOR_XML_BOOLEAN(ContagiousBlood, Pregnant)
    QOR_XML_TEXT(ReferralComment, RequestedSampleTime)
    QOR_XML_LIST(TXMLAdditionalInfoList, AdditionalInfo)
    QOR_XML_LIST(TXMLAnalysisList, Analysis)
};

// A saved laboratory order as the laboratory module sends it. Empty texts and null times are
// left out of the body.
struct LabAdditionalInfo {
    QString name;
    QString code;
    QString value;
};

struct LabOrderedAnalysis {
    int sortOrder = 0;
    QString analysis;
    QString externalCode;
    QString specimen;
    QString specimenCode;
    QString location;
    QString locationCode;
};

// The patient's lab rows of the categories "B" (contagious blood) and "P" (pregnant), as the
// laboratory facade answers for the order's patient and journal type.
struct LabRiskCategories {
    bool contagiousBlood = false;
    bool pregnant = false;
};

struct LabOrderMessage {
    int dataRowId = 0;
    int version = 0;
    QString tag;
    QString priority;
    QString anamnesis;
    QList<LabMedication> medication;
    QList<LabCopyReceiver> copyTo;
    LabRiskCategories risks;
    QString referralComment;
    QDateTime requestedSampleTime;
    QList<LabAdditionalInfo> additionalInfo;
    QList<LabOrderedAnalysis> analyses;
};

// The category letters of the patient's risk rows ("B", "P", others ignored) as flags.
LabRiskCategories LabRiskCategoriesOf(const QStringList& categories);

// Fills an order body in declaration order: OurRef, OurRefVer, Tag; Priority and Anamnesis
// when set; the medication and copy receivers; ContagiousBlood and Pregnant; ReferralComment
// and RequestedSampleTime when set; additional information whose Value is set; the analyses in
// ascending sortOrder (entry order among equals).
void FillQorLabOrder(TXMLQorLabOrder body, const LabOrderMessage& order);

} // namespace qor::QorMessage
