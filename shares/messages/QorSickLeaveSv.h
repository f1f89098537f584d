#pragma once

#include "QorMessageTypes.h"

#include <array>

namespace qor::QorMessage {

class TXMLDoctorCertificate : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_BOOLEAN(SuspendedBySml)
};

class TXMLDiagnosisOrSymptom : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Description, DiagnoseCode)
};

class TXMLInformationBasedOn : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(PersonalContact, PhoneContact, JournalInformation, Other)
};

class TXMLStatus : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(ObjectiveExaminationFindings)
    QOR_XML_ELEMENT(TXMLInformationBasedOn, InformationBasedOn)
};

// A measure that is only checked, and one that is checked and described.
class TXMLCheckedMeasure : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_BOOLEAN(Checked)
};

class TXMLDescribedMeasure : public TXMLCheckedMeasure {
public:
    using TXMLCheckedMeasure::TXMLCheckedMeasure;

    QOR_XML_TEXT(Description)
};

using TXMLPrescription = TXMLDescribedMeasure;
using TXMLPolyclinicContact = TXMLCheckedMeasure;
using TXMLAvoidWeight = TXMLDescribedMeasure;
using TXMLVisitWorkplace = TXMLCheckedMeasure;
using TXMLMeasureHealthCare = TXMLDescribedMeasure;
using TXMLMeasureOther = TXMLDescribedMeasure;
using TXMLOther = TXMLDescribedMeasure;

class TXMLRegulation : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_ELEMENT(TXMLPrescription, Prescription)
    QOR_XML_ELEMENT(TXMLPolyclinicContact, PolyclinicContact)
    QOR_XML_ELEMENT(TXMLAvoidWeight, AvoidWeight)
    QOR_XML_ELEMENT(TXMLVisitWorkplace, VisitWorkplace)
    QOR_XML_ELEMENT(TXMLMeasureHealthCare, MeasureHealthCare)
    QOR_XML_ELEMENT(TXMLMeasureOther, MeasureOther)
    QOR_XML_ELEMENT(TXMLOther, Other)
};

// The period in which the work capacity is reduced by one share.
class TXMLPercentPeriod : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(DateFrom, DateTo)
};

using TXMLPercent25 = TXMLPercentPeriod;
using TXMLPercent50 = TXMLPercentPeriod;
using TXMLPercent75 = TXMLPercentPeriod;
using TXMLPercent100 = TXMLPercentPeriod;

class TXMLWorkCapacity : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_ELEMENT(TXMLPercent25, Percent25)
    QOR_XML_ELEMENT(TXMLPercent50, Percent50)
    QOR_XML_ELEMENT(TXMLPercent75, Percent75)
    QOR_XML_ELEMENT(TXMLPercent100, Percent100)
};

class TXMLUsualWork : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_BOOLEAN(Checked)
    QOR_XML_TEXT(TypeOfWork)
};

class TXMLEstimatedWorkReduction : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_ELEMENT(TXMLWorkCapacity, WorkCapacity)
    QOR_XML_ELEMENT(TXMLUsualWork, UsualWork)
    QOR_XML_BOOLEAN(Unemployed, HomeWithChildren)
};

// Rehabilitation "Yes", "No", "NotEstimated" or "Referral"; Prognosis "Yes", "Partially" or
// "No"; OtherTransportMode and WishContactWithFK "Yes" or "No"; WishContactWithOHC "Yes".
class TXMLMedicalEstimation : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_ELEMENT(TXMLDiagnosisOrSymptom, DiagnosisOrSymptom)
    QOR_XML_TEXT(Anamnesis)
    QOR_XML_ELEMENT(TXMLStatus, Status)
    QOR_XML_TEXT(LimitationOfCapacity)
    QOR_XML_ELEMENT(TXMLRegulation, Regulation)
    QOR_XML_TEXT(Rehabilitation)
    QOR_XML_ELEMENT(TXMLEstimatedWorkReduction, EstimatedWorkReduction)
    QOR_XML_TEXT(WorkReductionExtend, Prognosis, OtherTransportMode, WishContactWithFK, WishContactWithOHC, OtherInformation)
};

// An element whose text is the date, with the attribute "format".
class TXMLDate : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QString Format() const { return Attribute(QStringLiteral("format")); }
    void SetFormat(const QString& value) { SetAttribute(QStringLiteral("format"), value); }
};

class TXMLSignature : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_ELEMENT(TXMLDate, Date)
    QOR_XML_TEXT(Signature, UnitNameAddressPhone)
};

// "QorSickLeaveSv": a medical certificate for sick leave of the Swedish edition.
class TXMLQorSickLeaveSv : public TXMLRefType {
public:
    using TXMLRefType::TXMLRefType;

    QOR_XML_ELEMENT(TXMLDoctorCertificate, DoctorCertificate)
    QOR_XML_ELEMENT(TXMLMedicalEstimation, MedicalEstimation)
    QOR_XML_ELEMENT(TXMLSignature, Signature)
};

// The certificate as the sick-leave module holds it: texts as entered, choices as numbers.
struct SickLeaveMeasure {
    int choice = 0;
    QString description;
};

struct SickLeavePeriod {
    QString dateFrom;
    QString dateTo;
};

struct SickLeaveCertificate {
    int dataRowId = 0;
    int version = 0;
    int suspendedBySml = 0;
    QString diagnosisDescription;
    QString diagnoseCode;
    QString anamnesis;
    QString objectiveExaminationFindings;
    QString personalContact;
    QString phoneContact;
    QString journalInformation;
    QString otherInformationBasedOn;
    QString limitationOfCapacity;
    // Prescription, PolyclinicContact, AvoidWeight, VisitWorkplace, MeasureHealthCare,
    // MeasureOther, Other; the description of a checked-only measure is not written.
    std::array<SickLeaveMeasure, 7> measures;
    // 1 usual work, 2 unemployed, 3 home with children.
    int occupation = 0;
    QString typeOfWork;
    int rehabilitation = 0;
    // 25, 50, 75 and 100 per cent.
    std::array<SickLeavePeriod, 4> workCapacity;
    QString workReductionExtend;
    int prognosis = 0;
    int otherTransportMode = 0;
    int wishContactWithFK = 0;
    bool wishContactWithOHC = false;
    QString otherInformation;
};

// Fills the body as the sick-leave module sends a certificate: texts only when not empty,
// choices as their words (no element for a choice without one), a period's element only
// when one of its dates is set. Signature is not written.
void FillQorSickLeaveSv(TXMLQorSickLeaveSv body, const SickLeaveCertificate& certificate);

} // namespace qor::QorMessage
