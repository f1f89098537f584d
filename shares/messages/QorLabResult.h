#pragma once

#include "QorMessageTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <optional>

namespace qor::QorMessage {

// The result of one analysis; Image is Base64, Pathological and Image and Text are optional.
class TXMLResult : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Analysis, Status, Comment)
    QOR_XML_BOOLEAN(Pathological)
    QOR_XML_TEXT(AnalysisCode, Value, Unit, Range, Image, Text)
};

using TXMLResultList = ModuleXmlList<TXMLResult>;

// One examined specimen with its results. A sender writes its times with the zone
// (ZonedDateTimeToXml); readers cut a zone off.
class TXMLSpecimen : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(ReportedTime, SampleTime, Specimen, Location, Comment)
    QOR_XML_LIST(TXMLResultList, Result)
};

using TXMLSpecimenList = ModuleXmlList<TXMLSpecimen>;

// "QorLabResult": the specimens a laboratory examined, each with its results, with the
// order's clinical data and the status and comment of the result as a whole.
class TXMLQorLabResult : public TXMLRefType {
public:
    using TXMLRefType::TXMLRefType;

    QOR_XML_TEXT(Priority, Anamnesis)
    QOR_XML_LIST(TXMLLabMedicationTypeList, Medication)
    QOR_XML_LIST(TXMLLabCopyToTypeList, CopyTo)
    QOR_XML_TEXT(Status, ObserversComment)
    QOR_XML_LIST(TXMLSpecimenList, Specimen)
};

// A laboratory result, as the result view sends it and the communication module files it.
struct LabResultAnalysis {
    QString analysis;
    QString analysisCode;
    QString status;
    QString comment;
    // Read back only when the element is present.
    std::optional<bool> pathological;
    QString value;
    QString unit;
    QString range;
    std::optional<QString> text;
    std::optional<QByteArray> image;

    bool operator==(const LabResultAnalysis&) const = default;
};

struct LabResultSpecimen {
    // From 1, by position in the body.
    int number = 0;
    QDateTime sampleTime;
    // Null when the body's ReportedTime is empty.
    QDateTime reportedTime;
    QString specimen;
    QString location;
    QString comment;
    QList<LabResultAnalysis> results;

    bool operator==(const LabResultSpecimen&) const = default;
};

struct LabResultMessage {
    int dataRowId = 0;
    int version = 0;
    QString priority;
    QString anamnesis;
    QList<LabMedication> medication;
    QList<LabCopyReceiver> copyTo;
    QString status;
    QString observersComment;
    QList<LabResultSpecimen> specimens;
};

// Fills a result body as the result view sends a result row: OurRef, OurRefVer, Priority,
// Anamnesis, every medication (dates without zone) and copy receiver with all members,
// ObserversComment, Status, then the specimens with their zoned times and their results (Text
// and Image only when set).
void FillQorLabResult(TXMLQorLabResult body, const LabResultMessage& result);

// Reads a received result body: specimens numbered by position, comments and texts with
// uniform line breaks, Pathological only when present. Times that do not read throw XmlError.
LabResultMessage ReadQorLabResult(TXMLQorLabResult body);

} // namespace qor::QorMessage
