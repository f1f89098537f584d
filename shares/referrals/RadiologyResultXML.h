#pragma once

#include "QorRadiologyResult.h"
#include "ReferralXml.h"

namespace qor::Referrals {

// "QorRadiologyResult": the examinations a radiology department performed, their methods
// and findings, a result status (EdifactCodes.h) and the medical opinion; the content of an
// electronic attachment with the extension "~R2".

// Examinations, methods and findings have the shape of the result message body's; the
// reference element is spelled "ExamninationReference".
using QorMessage::TXMLFindings;
using QorMessage::TXMLFindingsList;
using QorMessage::TXMLMethod;
using QorMessage::TXMLMethodList;
using QorMessage::TXMLPerformedExamination;
using QorMessage::TXMLPerformedExaminationList;

class TXMLQorRadiologyResultType : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Status)
    QOR_XML_LIST(TXMLPerformedExaminationList, PerformedExamination)
    QOR_XML_TEXT(MedicalOpinion)
};

TXMLQorRadiologyResultType NewQorRadiologyResult();
// Throws XmlError when the root element is not "QorRadiologyResult".
TXMLQorRadiologyResultType GetQorRadiologyResult(XmlDocument document);

// The result as plain values; codes and the status are written only when not empty.
struct RadiologyFinding {
    QString name;
    QString code;

    bool operator==(const RadiologyFinding&) const = default;
};

struct RadiologyMethod {
    QString name;
    QString code;
    QList<RadiologyFinding> findings;

    bool operator==(const RadiologyMethod&) const = default;
};

struct PerformedExamination {
    QString name;
    QString code;
    QString location = QStringLiteral("N");
    // Null when none is known.
    QDateTime date;
    QString comment;
    QString reference;
    QList<RadiologyMethod> methods;

    bool operator==(const PerformedExamination&) const = default;
};

struct RadiologyResult {
    // A code of the result status list, trimmed; blank writes no "Status".
    QString status;
    QList<PerformedExamination> examinations;
    QString medicalOpinion;

    bool operator==(const RadiologyResult&) const = default;
};

// Examinations without a name are left out, as the result editor does.
QByteArray WriteRadiologyResult(const RadiologyResult& result);
// Refuses malformed XML, another root, a repeated single element, a location that is not
// a code and a Date that is not an XML date or date-time. The status is returned trimmed.
RadiologyResult ReadRadiologyResult(const QByteArray& bytes);

} // namespace qor::Referrals
