/*
 * Checks a received lab result and writes it into the recordsets that the lab module's store takes
 * back. LabResultErrors works on the XML body and reports why it can't be filed; FillLabResult
 * works on the parsed message and appends one result row, then groups with their analyses,
 * medications and copy receivers. The small setters leave a field untouched when the message has
 * no value for it. The store itself is a single pointer shared by the whole process.
 */
#include "LabResultInput.h"

#include "DataSet.h"

namespace qor {

namespace {

// Returns a reference to the static pointer, so the setter assigns through it and the getter reads
// the same variable. It is null until a store is registered.
ILabResultStore*& Store()
{
    static ILabResultStore* store = nullptr;
    return store;
}

// Sets the text unless it is empty.
void SetText(DataSet& rows, const char* name, const QString& text)
{
    // An empty text leaves the field as Append made it, so a missing value is not stored as an
    // empty string.
    if (!text.isEmpty())
        rows.FieldByName(QLatin1String(name)).SetAsString(text);
}

void SetMoment(DataSet& rows, const char* name, const QDateTime& moment)
{
    // A default-constructed or unparsable QDateTime is invalid and writes nothing.
    if (moment.isValid())
        rows.FieldByName(QLatin1String(name)).SetAsDateTime(moment);
}

void SetInteger(DataSet& rows, const char* name, int value)
{
    rows.FieldByName(QLatin1String(name)).SetAsInteger(value);
}

void AppendResultRow(DataSet& result, const QorMessage::LabResultMessage& message, const TLabResultChoices& choices)
{
    result.Append();
    SetInteger(result, "PatientID", choices.patientId);
    result.FieldByName(QStringLiteral("Private")).SetAsBoolean(choices.isPrivate);
    SetInteger(result, "JournalTypeID", choices.journalTypeId);
    SetInteger(result, "OwnedBy", choices.ownedBy);
    SetInteger(result, "UnitID", choices.unitId);
    SetMoment(result, "DataDate", choices.dataDate);
    SetText(result, "Anamnesis", message.anamnesis);
    SetText(result, "Status", message.status);
    SetText(result, "Priority", message.priority);
    SetText(result, "ObserversComment", message.observersComment);
    // The order must exist and belong to the chosen journal type. With an order of type 3 and a
    // chosen type 3, the row gets OrderDataRowId and the order's ReferredBy; with a chosen type 4
    // it gets no order id, and ReferredBy falls back to ownedBy.
    const bool linked = choices.orderDataRowId > 0 && choices.journalTypeId == choices.orderJournalTypeId;
    if (linked)
        SetInteger(result, "OrderDataRowId", choices.orderDataRowId);
    SetInteger(result, "ReferredBy", linked ? choices.orderReferredBy : choices.ownedBy);
    result.Post();
}

void AppendAnalysis(DataSet& analyses, int groupId, const QorMessage::LabResultAnalysis& analysis)
{
    analyses.Append();
    SetInteger(analyses, "GroupId", groupId);
    // The name is set without the empty check, unlike the texts below; LabResultErrors is what
    // reports a nameless analysis.
    analyses.FieldByName(QStringLiteral("Analysis")).SetAsString(analysis.analysis);
    SetText(analyses, "Status", analysis.status);
    SetText(analyses, "AnalysisComment", analysis.comment);
    // Three states are kept apart: true, false, and not stated, which leaves the field unset.
    if (analysis.pathological)
        analyses.FieldByName(QStringLiteral("Pathological")).SetAsBoolean(*analysis.pathological);
    SetText(analyses, "Result", analysis.value);
    SetText(analyses, "Unit", analysis.unit);
    SetText(analyses, "Range", analysis.range);
    SetText(analyses, "ExternalCode", analysis.analysisCode);
    if (analysis.image && !analysis.image->isEmpty())
        analyses.FieldByName(QStringLiteral("ResultImage")).SetAsBytes(*analysis.image);
    if (analysis.text)
        SetText(analyses, "ResultText", *analysis.text);
    analyses.Post();
}

} // namespace

void SetLabResultStore(ILabResultStore* store)
{
    Store() = store;
}

ILabResultStore* LabResultStore()
{
    return Store();
}

QStringList LabResultErrors(QorMessage::TXMLQorLabResult body)
{
    const QorMessage::TXMLSpecimenList specimens = body.Specimen();
    // Without specimens there is nothing to check further, so this is then the sole error.
    if (specimens.Count() == 0)
        return {QObject::tr("No specimen in report")};
    QStringList errors;
    // Errors are collected, not stopped at the first: a specimen with no results and no sample
    // time gives two lines, and two nameless results give the same line twice.
    for (int i = 0; i < specimens.Count(); ++i) {
        QorMessage::TXMLSpecimen specimen = specimens.Items(i);
        const QString head = QObject::tr("Specimen") + QStringLiteral(" \"") + specimen.Specimen() + QStringLiteral("\" ");
        const QorMessage::TXMLResultList results = specimen.Result();
        if (results.Count() == 0)
            errors << head + QObject::tr("has no analysies.");
        for (int r = 0; r < results.Count(); ++r)
            if (results.Items(r).Analysis().isEmpty())
                errors << head + QObject::tr("has analysies with no name.");
        if (specimen.SampleTime().isEmpty())
            errors << head + QObject::tr("has no sample time.");
    }
    return errors;
}

void FillLabResult(TLabResultRecordsets& recordsets, const QorMessage::LabResultMessage& message,
                   const TLabResultChoices& choices)
{
    AppendResultRow(*recordsets.result, message, choices);
    for (const QorMessage::LabResultSpecimen& specimen : message.specimens) {
        DataSet& groups = *recordsets.groups;
        groups.Append();
        // The specimen number is the key between the recordsets: the analyses appended below carry
        // the same GroupId, so it has to be unique within a message for them to stay with their
        // own group.
        SetInteger(groups, "GroupId", specimen.number);
        SetMoment(groups, "ReportedTime", specimen.reportedTime);
        SetMoment(groups, "SampleTime", specimen.sampleTime);
        SetText(groups, "Specimen", specimen.specimen);
        SetText(groups, "Location", specimen.location);
        SetText(groups, "GroupComment", specimen.comment);
        groups.Post();
        for (const QorMessage::LabResultAnalysis& analysis : specimen.results)
            AppendAnalysis(*recordsets.analyses, specimen.number, analysis);
    }
    for (int i = 0; i < message.medication.size(); ++i) {
        const QorMessage::LabMedication& item = message.medication[i];
        DataSet& medications = *recordsets.medications;
        medications.Append();
        medications.FieldByName(QStringLiteral("Medication")).SetAsString(item.medication);
        SetText(medications, "Dosage", item.dosage);
        SetMoment(medications, "StartDate", item.startDate);
        SetMoment(medications, "EndDate", item.endDate);
        // The position in the message is stored, so the order survives however the rows are read
        // back.
        SetInteger(medications, "SortOrder", i);
        medications.Post();
    }
    for (int i = 0; i < message.copyTo.size(); ++i) {
        const QorMessage::LabCopyReceiver& item = message.copyTo[i];
        // A receiver without a name is skipped but still uses up its index: with the second of
        // three nameless, the rows get SortOrder 0 and 2. The order holds, the numbers may have
        // gaps.
        if (item.name.isEmpty())
            continue;
        DataSet& copyTo = *recordsets.copyTo;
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

} // namespace qor
