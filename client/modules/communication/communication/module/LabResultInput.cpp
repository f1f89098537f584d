/*
 * Checks a received lab result and turns it into rows to be stored. LabResultErrors collects the
 * reasons against filing; FillLabResult does not run that check itself, so callers have to do so
 * beforehand. FillLabResult appends the result row and leaves the remaining record sets to
 * LabResultDocToDataSets.
 */
#include "LabResultInput.h"

#include "DataSet.h"
#include "LabResultMapping.h"
#include "StrUtils.h"

namespace qor {

namespace {

// Sets the text unless it is empty.
void SetText(DataSet& rows, const char* name, const QString& text)
{
    // An empty text leaves the field as Append made it, instead of storing an empty string.
    if (!text.isEmpty())
        rows.FieldByName(QLatin1String(name)).SetAsString(text);
}

void SetInteger(DataSet& rows, const char* name, int value)
{
    rows.FieldByName(QLatin1String(name)).SetAsInteger(value);
}

void AppendResultRow(DataSet& result, QorMessage::TXMLQorLabResult body, const TLabResultChoices& choices)
{
    // Append opens the new row and Post completes it, so the fields have to be set between the
    // two.
    result.Append();
    SetInteger(result, "PatientID", choices.patientId);
    result.FieldByName(QStringLiteral("Private")).SetAsBoolean(choices.isPrivate);
    SetInteger(result, "JournalTypeID", choices.journalTypeId);
    SetInteger(result, "OwnedBy", choices.ownedBy);
    SetInteger(result, "UnitID", choices.unitId);
    if (choices.dataDate.isValid())
        result.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(choices.dataDate);
    SetText(result, "Anamnesis", NormalizeLineBreaks(body.Anamnesis()));
    SetText(result, "Status", body.Status());
    SetText(result, "Priority", body.Priority());
    SetText(result, "ObserversComment", NormalizeLineBreaks(body.ObserversComment()));
    // An order is linked only when its journal type is the chosen one. Order row 57 of journal
    // type 3 is linked when type 3 is chosen; with type 4, or with the default row id -1,
    // OrderDataRowId is not set and ReferredBy becomes ownedBy.
    const bool linked = choices.orderDataRowId > 0 && choices.journalTypeId == choices.orderJournalTypeId;
    if (linked)
        SetInteger(result, "OrderDataRowId", choices.orderDataRowId);
    SetInteger(result, "ReferredBy", linked ? choices.orderReferredBy : choices.ownedBy);
    result.Post();
}

} // namespace

QStringList LabResultErrors(QorMessage::TXMLQorLabResult body)
{
    const QorMessage::TXMLSpecimenList specimens = body.Specimen();
    // Without specimens there is nothing more to check, so this reason is returned alone.
    if (specimens.Count() == 0)
        return {QObject::tr("No specimen in report")};
    QStringList errors;
    for (int i = 0; i < specimens.Count(); ++i) {
        QorMessage::TXMLSpecimen specimen = specimens.Items(i);
        // The trailing blank joins the head to the reason, as in: Specimen "Blood" has no sample
        // time.
        const QString head = QObject::tr("Specimen") + QStringLiteral(" \"") + specimen.Specimen() + QStringLiteral("\" ");
        const QorMessage::TXMLResultList results = specimen.Result();
        if (results.Count() == 0)
            errors << head + QObject::tr("has no analysies.");
        // Adds one entry per nameless result, so two of them in a specimen give the same line
        // twice.
        for (int r = 0; r < results.Count(); ++r)
            if (results.Items(r).Analysis().isEmpty())
                errors << head + QObject::tr("has analysies with no name.");
        if (specimen.SampleTime().isEmpty())
            errors << head + QObject::tr("has no sample time.");
    }
    return errors;
}

void FillLabResult(TLabResultRecordsets& recordsets, QorMessage::TXMLQorMessage message, const TLabResultChoices& choices,
                   bool takeSenderAddress)
{
    // Each record set is dereferenced here or in the next call, so all six must exist beforehand.
    AppendResultRow(*recordsets.result, message.Body().QorLabResult(), choices);
    LabResultDocToDataSets(
        message, {*recordsets.groups, *recordsets.analyses, *recordsets.address, *recordsets.medications, *recordsets.copyTo},
        takeSenderAddress);
}

} // namespace qor
