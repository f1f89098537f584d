/*
 * Turns a received lab result message into rows of the caller's datasets. LabResultDocToDataSets
 * first reads the message into plain structures and then passes each part to an append function,
 * which adds, fills and posts one row at a time. Analyses are tied to their specimen through the
 * shared GroupId. The small setters leave a field untouched when the text is empty or the time
 * invalid, so such a field stays null.
 */
#include "LabResultMapping.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "QorLabResult.h"

namespace qor {

namespace {

using namespace QorMessage;

// Sets the text unless it is empty.
void SetText(DataSet& rows, const char* name, const QString& text)
{
    if (!text.isEmpty())
        rows.FieldByName(QLatin1String(name)).SetAsString(text);
}

// A missing time arrives as an invalid QDateTime and leaves the field unset.
void SetMoment(DataSet& rows, const char* name, const QDateTime& moment)
{
    if (moment.isValid())
        rows.FieldByName(QLatin1String(name)).SetAsDateTime(moment);
}

// Writes unconditionally, as 0 is a meaningful value here: the first SortOrder is 0.
void SetInteger(DataSet& rows, const char* name, int value)
{
    rows.FieldByName(QLatin1String(name)).SetAsInteger(value);
}

void AppendAnalysis(DataSet& analyses, int groupId, const LabResultAnalysis& analysis)
{
    analyses.Append();
    SetInteger(analyses, "GroupId", groupId);
    // Set directly and not through SetText, so the name is written even when it is empty.
    analyses.FieldByName(QStringLiteral("Analysis")).SetAsString(analysis.analysis);
    SetText(analyses, "Status", analysis.status);
    SetText(analyses, "AnalysisComment", analysis.comment);
    // The flag is optional. When the message does not give it, the field is left unset, which
    // keeps "not stated" apart from false.
    if (analysis.pathological)
        analyses.FieldByName(QStringLiteral("Pathological")).SetAsBoolean(*analysis.pathological);
    SetText(analyses, "Result", analysis.value);
    SetText(analyses, "Unit", analysis.unit);
    SetText(analyses, "Range", analysis.range);
    SetText(analyses, "ExternalCode", analysis.analysisCode);
    // An absent image and an empty one are treated alike; the field is set only when there are
    // bytes to store.
    if (analysis.image && !analysis.image->isEmpty())
        analyses.FieldByName(QStringLiteral("ResultImage")).SetAsBytes(*analysis.image);
    if (analysis.text)
        SetText(analyses, "ResultText", *analysis.text);
    analyses.Post();
}

void AppendSpecimens(DataSet& groups, DataSet& analyses, const QList<LabResultSpecimen>& specimens)
{
    for (const LabResultSpecimen& specimen : specimens) {
        groups.Append();
        SetMoment(groups, "ReportedTime", specimen.reportedTime);
        SetMoment(groups, "SampleTime", specimen.sampleTime);
        SetInteger(groups, "GroupId", specimen.number);
        SetText(groups, "Specimen", specimen.specimen);
        SetText(groups, "Location", specimen.location);
        SetText(groups, "GroupComment", specimen.comment);
        // The group is posted before its analyses are appended. A specimen numbered 2 with three
        // results gives one group row and three analysis rows, all with GroupId 2.
        groups.Post();
        for (const LabResultAnalysis& analysis : specimen.results)
            AppendAnalysis(analyses, specimen.number, analysis);
    }
}

void AppendMedications(DataSet& medications, const QList<LabMedication>& items)
{
    for (int i = 0; i < items.size(); ++i) {
        medications.Append();
        medications.FieldByName(QStringLiteral("Medication")).SetAsString(items[i].medication);
        SetText(medications, "Dosage", items[i].dosage);
        SetMoment(medications, "StartDate", items[i].startDate);
        SetMoment(medications, "EndDate", items[i].endDate);
        SetInteger(medications, "SortOrder", i);
        medications.Post();
    }
}

void AppendCopyReceivers(DataSet& copyTo, const QList<LabCopyReceiver>& items)
{
    for (int i = 0; i < items.size(); ++i) {
        const LabCopyReceiver& item = items[i];
        // Skipped receivers still use up their index, so SortOrder can have gaps: of three
        // receivers whose second has no name, the others get 0 and 2.
        if (item.name.isEmpty())
            continue;
        copyTo.Append();
        copyTo.FieldByName(QStringLiteral("Name")).SetAsString(item.name);
        SetText(copyTo, "Address1", item.address1);
        SetText(copyTo, "Address2", item.address2);
        SetText(copyTo, "Zipcode", item.zipCode);
        SetText(copyTo, "City", item.city);
        SetText(copyTo, "Receiver", item.receiver);
        SetInteger(copyTo, "SortOrder", i);
        copyTo.Post();
    }
}

} // namespace

// The name is written even when empty, while the address lines go through SetText.
void AppendSendingSystemAddress(DataSet& address, TXMLFromSystem from)
{
    address.Append();
    address.FieldByName(QStringLiteral("Name")).SetAsString(from.Name());
    SetText(address, "Address1", from.Address1());
    SetText(address, "Address2", from.Address2());
    SetText(address, "ZipCode", from.ZipCode());
    SetText(address, "City", from.City());
    address.Post();
}

void LabResultDocToDataSets(TXMLQorMessage document, const TLabResultDataSets& targets, bool takeSenderAddress)
{
    // Everything is read before the first Append, so an exception while reading leaves all the
    // datasets as they were.
    const LabResultMessage result = ReadQorLabResult(document.Body().QorLabResult());
    AppendSpecimens(targets.groups, targets.analyses, result.specimens);
    if (takeSenderAddress)
        AppendSendingSystemAddress(targets.address, document.Envelope().FromSystem());
    AppendMedications(targets.medications, result.medication);
    AppendCopyReceivers(targets.copyTo, result.copyTo);
}

} // namespace qor
