/*
 * Turns the current record of a prescription recordset into captioned texts and into the message
 * structure for a receiver. The preview and the journal builder share the field readers and
 * EndingRows, so a dose change or discontinuation reads the same in both. The message builder
 * copies plain field values without captions. None of these functions positions the recordset, so
 * the caller has to do that first.
 */
#include "PrescRowTexts.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "IDataRow.h"
#include "PrescFacade.h"
#include "PrescriptionPreviews.h"

#include <QCoreApplication>

namespace qor {

namespace {

using namespace PrescFacade::Fields;

// Free functions have no tr(), so the context is named by hand. A text without a translation comes
// back as the English source.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TZVPrescData", text);
}

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

bool IsSet(const DataSet& row, const QString& field)
{
    return !row.FieldByName(field).IsNull();
}

// Brings its own separators, because the callers append it directly to the period text.
QString ExternalMark()
{
    return u' ' + Tr("External prescription") + u'\n';
}

// The dose change and the discontinuation, each only when its date is set.
QList<TPrescTextRow> EndingRows(const DataSet& row)
{
    QList<TPrescTextRow> rows;
    if (IsSet(row, kDoseChangedDate))
        rows.append({Tr("Dosage changed"), DoneByText(row, kDoseChangedDate, kDoseChangedBy)});
    if (IsSet(row, kCanceledDate))
        rows.append({Tr("Discontinued"), DoneByText(row, kCanceledDate, kCanceledBy)});
    return rows;
}

} // namespace

QList<TPrescTextRow> PrescPreviewRows(const DataSet& row, TPrescPreviewMode mode)
{
    QString prescription = Text(row, kName) + QStringLiteral(", ") + Text(row, kDosage) + u'\n' + MedicationPeriodText(row);
    if (mode == TPrescPreviewMode::View && row.FieldByName(kExternalPrescription).AsBoolean())
        prescription += ExternalMark();
    QList<TPrescTextRow> rows{{Tr("Prescription"), prescription}};
    rows += EndingRows(row);
    rows.append({Tr("Preparation form"), Text(row, kForm)});
    rows.append({Tr("Strength"), Text(row, kStrength)});
    rows.append({Tr("ATC code"), Text(row, kATC)});
    // Only the code is trimmed: " E11 " with "Diabetes" gives "E11 Diabetes".
    rows.append({Tr("Diagnose"), Text(row, kDiagnoseCode).trimmed() + u' ' + Text(row, kDiagnose)});
    if (row.FieldByName(kReimbursment).AsInteger() > 0)
        rows.append({Tr("Reimbursment"), Text(row, kReimbursment)});
    // Trimming only decides whether there is a comment; the text itself is shown as stored.
    if (!Text(row, kComment).trimmed().isEmpty())
        rows.append({Tr("Comment"), Text(row, kComment)});
    return rows;
}

QList<TPrescJournalLine> PrescJournalLines(const DataSet& row)
{
    QString text = Text(row, kName) + QStringLiteral(", ") + Text(row, kStrength);
    // Form and dosage each bring their separator along, so an empty one leaves no stray comma or
    // line break: "Paramol, 500 mg, Tablet", then "1 tablet daily" on the next line.
    if (!Text(row, kForm).isEmpty())
        text += QStringLiteral(", ") + Text(row, kForm);
    if (!Text(row, kDosage).isEmpty())
        text += u'\n' + Text(row, kDosage);
    text += u'\n' + MedicationPeriodText(row);
    // Unlike the preview, the journal has no mode and marks every external prescription.
    if (row.FieldByName(kExternalPrescription).AsBoolean())
        text += ExternalMark();
    QList<TPrescJournalLine> lines{{Tr("Prescription"), kDataRowHeadLevel, text}};
    for (const TPrescTextRow& ending : EndingRows(row))
        lines.append({ending.caption, kDataRowSubKeywordLevel, ending.text});
    if (!Text(row, kComment).trimmed().isEmpty())
        lines.append({QString(), kDataRowSubKeywordLevel, Text(row, kComment)});
    return lines;
}

QorMessage::PrescriptionIntMessage PrescMessageOf(const DataSet& row)
{
    const auto number = [&row](const QString& field) { return row.FieldByName(field).AsInteger(); };
    // Designated initializers have to follow the declaration order of the message structure; a new
    // field goes in at its declared place.
    return {.receiverAddressId = number(kAddressID),
            .name = Text(row, kName),
            .strength = Text(row, kStrength),
            .form = Text(row, kForm),
            .shortForm = Text(row, kShortForm),
            .atcCode = Text(row, kATC),
            .dosage = Text(row, kDosage),
            .package = Text(row, kPackage),
            .quantity = number(kPackageNum),
            .substitute = row.FieldByName(kSubstitute).AsBoolean(),
            .iteration = number(kIteration),
            .reimbursement = number(kReimbursment),
            .drugId = Text(row, kDrugID),
            .packageId = Text(row, kPackageID),
            .diagnosisCode = Text(row, kDiagnoseCode),
            .diagnosisName = Text(row, kDiagnose)};
}

} // namespace qor
