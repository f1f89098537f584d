#pragma once

#include "QorRadiologyOrder.h"
#include "ReferralXml.h"

#include <optional>

namespace qor::Referrals {

// "QorRadiologyOrder": the stored form of a radiology order, the content of an electronic
// attachment with the extension "~R1".

class TXMLMedication : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    // The dosage element is spelled "Doasage".
    QOR_XML_TEXT(Medication, Doasage, StartDate, EndDate)
};

using TXMLMedicationList = ModuleXmlList<TXMLMedication>;

// The patient's measures have the shape of the order message body's.
using TXMLCreatinin = QorMessage::TXMLCreatinin;
using TXMLPatientInfo = QorMessage::TXMLPatientInfo;

// The message body's examination (Name, Code, Location) with what the order editor needs.
class TXMLRequestedExamination : public QorMessage::TXMLRequestedExamination {
public:
    using QorMessage::TXMLRequestedExamination::TXMLRequestedExamination;

    QOR_XML_BOOLEAN(RequestedLocation, RequestedCreatinin, RequestedMeasure)
    QOR_XML_INTEGER(MaxCreatininAge)
};

using TXMLRequestedExaminationList = ModuleXmlList<TXMLRequestedExamination>;

class TXMLRadiologyOrder : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_INTEGER(CatID)
    QOR_XML_TEXT(Anamnesis, PreviousExamination, QuestionAtIssue, ReferralComment)
    QOR_XML_LIST(TXMLDiagnosisList, Diagnosis)
    QOR_XML_LIST(TXMLMedicationList, Medication)
    QOR_XML_BOOLEAN(Urgent, Images, PreliminaryAnswer)
    QOR_XML_ELEMENT(TXMLPatientInfo, PatientInfo)
    // XML date-time without zone.
    QOR_XML_TEXT(RequestedExaminationDate)
    QOR_XML_LIST(TXMLRequestedExaminationList, RequestedExamination)
};

TXMLRadiologyOrder NewQorRadiologyOrder();
// Throws XmlError when the root element is not "QorRadiologyOrder".
TXMLRadiologyOrder GetQorRadiologyOrder(XmlDocument document);

// The order as plain values. Dates of the medication, the menstruation and the creatinine are
// the short-date text the user entered.
struct RadiologyMedication {
    QString medication;
    QString dosage;
    QString startDate;
    QString endDate;

    bool operator==(const RadiologyMedication&) const = default;
};

struct Creatinine {
    QString value;
    QString unit;
    QString date;

    bool operator==(const Creatinine&) const = default;
};

struct RadiologyPatientInfo {
    std::optional<float> length;
    std::optional<float> weight;
    bool pregnant = false;
    QString lastMenstruation;
    // Left out when its value is empty.
    Creatinine creatinine;

    bool operator==(const RadiologyPatientInfo&) const = default;
};

struct RequestedExamination {
    QString name;
    QString code;
    QString location = QStringLiteral("N");
    bool requestedLocation = false;
    bool requestedCreatinin = false;
    bool requestedMeasure = false;
    int maxCreatininAge = 30;

    bool operator==(const RequestedExamination&) const = default;
};

struct RadiologyOrder {
    std::optional<int> catId;
    QString anamnesis;
    QString previousExamination;
    QString questionAtIssue;
    QString referralComment;
    QList<Diagnosis> diagnoses;
    QList<RadiologyMedication> medications;
    bool urgent = false;
    bool images = false;
    bool preliminaryAnswer = false;
    RadiologyPatientInfo patientInfo;
    // Null when no date is wanted.
    QDateTime requestedExaminationDate;
    QList<RequestedExamination> examinations;

    bool operator==(const RadiologyOrder&) const = default;
};

// Always writes Urgent, Images, PreliminaryAnswer and PatientInfo with Pregnant; texts, the
// catalogue, the measures and the date only when set.
QByteArray WriteRadiologyOrder(const RadiologyOrder& order);
// Refuses malformed XML, another root, a repeated single element, a missing Urgent, Images,
// PreliminaryAnswer, RequestedLocation or RequestedCreatinin, and any value that does not
// convert; absent optional values read as the defaults above.
RadiologyOrder ReadRadiologyOrder(const QByteArray& bytes);

} // namespace qor::Referrals
