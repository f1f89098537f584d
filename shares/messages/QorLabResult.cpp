/*
 * Converts laboratory results to and from their message body. Both directions follow the same
 * nesting: the body holds specimens, and each specimen holds its results, with one helper per
 * level. Writing sets nearly every member, empty or not, while reading checks for the presence of
 * optional elements, unifies line breaks in comments and texts, and turns time text into QDateTime
 * through ReadTime. Specimen numbers are not written; the reader derives them from position.
 */
#include "QorLabResult.h"

#include "StrUtils.h"
#include "XmlError.h"
#include "XmlValue.h"

namespace qor::QorMessage {

namespace {

void FillResult(TXMLResult item, const LabResultAnalysis& result)
{
    item.SetAnalysis(result.analysis);
    item.SetAnalysisCode(result.analysisCode);
    item.SetStatus(result.status);
    item.SetComment(result.comment);
    // An unset flag is written as false, so reading this body back gives false and not an unset
    // value.
    item.SetPathological(result.pathological.value_or(false));
    item.SetValue(result.value);
    item.SetUnit(result.unit);
    item.SetRange(result.range);
    // The test is whether a text is set, not whether it has content; the same holds for the image.
    if (result.text)
        item.SetText(*result.text);
    if (result.image)
        item.SetImage(BytesToBase64(*result.image));
}

// Sample and reported times carry their zone, unlike the medication dates of the same body.
void FillSpecimen(TXMLSpecimen item, const LabResultSpecimen& specimen)
{
    item.SetSampleTime(ZonedDateTimeToXml(specimen.sampleTime));
    item.SetReportedTime(ZonedDateTimeToXml(specimen.reportedTime));
    item.SetSpecimen(specimen.specimen);
    item.SetLocation(specimen.location);
    item.SetComment(specimen.comment);
    TXMLResultList results = item.Result();
    for (const LabResultAnalysis& result : specimen.results)
        FillResult(results.Add(), result);
}

// An XML date or date-time, a zone cut off; a date alone is its midnight.
QDateTime ReadTime(const QString& elementName, const QString& text)
{
    try {
        const QString value = text.trimmed();
        // Ten characters is the length of a plain date: "2024-03-05" becomes 00:00 on that day,
        // while "2024-03-05T14:30:00" goes to XmlToDateTime. Trimming first keeps surrounding
        // blanks out of the count.
        if (value.size() == 10)
            return QDateTime(XmlToDate(value), QTime(0, 0));
        return XmlToDateTime(value);
    } catch (const XmlError& error) {
        // The error is thrown again with the element name in front of its detail, since the
        // converters are given only the text and cannot tell which element it came from.
        throw XmlError(QStringLiteral("Element \"%1\": %2").arg(elementName, error.Detail()));
    }
}

LabResultAnalysis ReadResult(TXMLResult item)
{
    LabResultAnalysis result;
    result.analysis = item.Analysis();
    result.analysisCode = item.AnalysisCode();
    result.status = item.Status();
    result.comment = NormalizeLineBreaks(item.Comment());
    // HasChild separates a missing element, which leaves the optional unset, from one that is
    // present and says false.
    if (item.HasChild(QStringLiteral("Pathological")))
        result.pathological = item.Pathological();
    result.value = item.Value();
    result.unit = item.Unit();
    result.range = item.Range();
    // A Text element that is present but empty gives a set, empty text; a missing one leaves the
    // optional unset.
    if (item.HasChild(QStringLiteral("Text")))
        result.text = NormalizeLineBreaks(item.Text());
    if (item.HasChild(QStringLiteral("Image")))
        result.image = Base64ToBytes(QStringLiteral("Image"), item.Image());
    return result;
}

LabResultSpecimen ReadSpecimen(TXMLSpecimen item, int number)
{
    LabResultSpecimen specimen;
    specimen.number = number;
    specimen.sampleTime = ReadTime(QStringLiteral("SampleTime"), item.SampleTime());
    const QString reported = item.ReportedTime();
    // An empty ReportedTime never reaches ReadTime, so the member stays null. SampleTime has no
    // such check.
    if (!reported.isEmpty())
        specimen.reportedTime = ReadTime(QStringLiteral("ReportedTime"), reported);
    specimen.specimen = item.Specimen();
    specimen.location = item.Location();
    specimen.comment = NormalizeLineBreaks(item.Comment());
    const TXMLResultList results = item.Result();
    for (int i = 0; i < results.Count(); ++i)
        specimen.results.append(ReadResult(results.Items(i)));
    return specimen;
}

} // namespace

// Nothing here goes through SetWhenGiven, so empty texts are passed to the setters as well, unlike
// in FillQorLabOrder.
void FillQorLabResult(TXMLQorLabResult body, const LabResultMessage& result)
{
    body.SetOurRef(QString::number(result.dataRowId));
    body.SetOurRefVer(QString::number(result.version));
    body.SetPriority(result.priority);
    body.SetAnamnesis(result.anamnesis);
    TXMLLabMedicationTypeList medication = body.Medication();
    for (const LabMedication& drug : result.medication) {
        TXMLLabMedicationType item = medication.Add();
        item.SetMedication(drug.medication);
        item.SetDosage(drug.dosage);
        item.SetStartDate(DateTimeToXml(drug.startDate));
        item.SetEndDate(DateTimeToXml(drug.endDate));
    }
    TXMLLabCopyToTypeList copyTo = body.CopyTo();
    for (const LabCopyReceiver& copy : result.copyTo) {
        TXMLLabCopyToType item = copyTo.Add();
        item.SetName(copy.name);
        item.SetReceiver(copy.receiver);
        item.SetAddress1(copy.address1);
        item.SetAddress2(copy.address2);
        item.SetZipcode(copy.zipCode);
        item.SetCity(copy.city);
    }
    // TXMLQorLabResult declares Status before ObserversComment; the calls here keep the documented
    // writing order instead.
    body.SetObserversComment(result.observersComment);
    body.SetStatus(result.status);
    TXMLSpecimenList specimens = body.Specimen();
    for (const LabResultSpecimen& specimen : result.specimens)
        FillSpecimen(specimens.Add(), specimen);
}

// The sender's OurRef and OurRefVer are not read, so dataRowId and version stay 0 in the returned
// message.
LabResultMessage ReadQorLabResult(TXMLQorLabResult body)
{
    LabResultMessage result;
    result.priority = body.Priority();
    result.anamnesis = body.Anamnesis();
    const TXMLLabMedicationTypeList medication = body.Medication();
    for (int i = 0; i < medication.Count(); ++i) {
        TXMLLabMedicationType item = medication.Items(i);
        // The values are given by position and must stay in the order LabMedication takes them.
        // One date that fails to read ends the whole read with an XmlError.
        result.medication.append({item.Medication(), item.Dosage(), ReadTime(QStringLiteral("StartDate"), item.StartDate()),
                                  ReadTime(QStringLiteral("EndDate"), item.EndDate())});
    }
    const TXMLLabCopyToTypeList copyTo = body.CopyTo();
    for (int i = 0; i < copyTo.Count(); ++i) {
        TXMLLabCopyToType item = copyTo.Items(i);
        result.copyTo.append({item.Name(), item.Address1(), item.Address2(), item.Zipcode(), item.City(), item.Receiver()});
    }
    result.status = body.Status();
    result.observersComment = NormalizeLineBreaks(body.ObserversComment());
    const TXMLSpecimenList specimens = body.Specimen();
    // Numbers start at 1, so three specimens get 1, 2 and 3 in body order.
    for (int i = 0; i < specimens.Count(); ++i)
        result.specimens.append(ReadSpecimen(specimens.Items(i), i + 1));
    return result;
}

} // namespace qor::QorMessage
