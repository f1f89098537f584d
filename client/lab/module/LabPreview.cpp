/*
 * Writes a lab order or a lab result into a rich preview as captioned text rows. Both entry points
 * start with BeginPreview, add their own rows in reading order and finish with EndLoad. Nearly all
 * optional values pass through AddIfGiven, which leaves out the caption when the value is empty.
 * Reading moves the current record of the datasets in the caller's set.
 */
#include "LabPreview.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ExamCodes.h"

#include <QCoreApplication>
#include <QLocale>

namespace qor {

namespace {

using namespace LabFacade::Fields;

// Free functions have no tr() of their own; the translations are looked up under the context
// "LabPreview".
QString Tr(const char* text)
{
    return QCoreApplication::translate("LabPreview", text);
}

// Trimming makes a value of blanks only, such as the status code " ", count as empty for
// AddIfGiven.
QString Text(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString().trimmed();
}

void AddIfGiven(TfrmDataRowPreViewRich& preview, const QString& caption, const QString& value)
{
    if (!value.isEmpty())
        preview.AddTextRow(caption, value);
}

QString DateText(const Field& field)
{
    if (field.IsNull())
        return QString();
    const QDateTime value = field.AsDateTime();
    const QLocale locale;
    // A time of exactly 00:00 is taken as a date without a time, so only the date is shown; 08:30
    // shows both.
    return value.time() == QTime(0, 0) ? locale.toString(value.date(), QLocale::ShortFormat)
                                       : locale.toString(value, QLocale::ShortFormat);
}

// The head row's header, caption, laboratory and priority.
void BeginPreview(TfrmDataRowPreViewRich& preview, DataSet& head, DataSet& laboratory, const QString& caption,
                  const QString& laboratoryCaption)
{
    // Opens the load that the calling function has to close with EndLoad.
    preview.BeginLoad();
    // Fields are read from the current record, so both datasets are put on their first one before
    // use.
    head.First();
    laboratory.First();
    preview.LoadHeaderFromDataSet(head);
    preview.SetCaption(caption);
    if (!laboratory.IsEmpty())
        AddIfGiven(preview, laboratoryCaption, Text(laboratory, kName));
    // The stored code is shown by its name, "S" as "Urgent"; an empty name adds no row.
    AddIfGiven(preview, Tr("Priority"), CoExamCodes::GetPriorityCodes()->FindName(Text(head, kPriority)));
}

void AddMedication(TfrmDataRowPreViewRich& preview, DataSet& medication)
{
    QStringList lines;
    // The trim removes the joining blank when the medication or the dosage is missing.
    for (medication.First(); !medication.Eof(); medication.Next())
        lines << (Text(medication, kMedication) + u' ' + Text(medication, kDosage)).trimmed();
    AddIfGiven(preview, Tr("Medication"), lines.join(u'\n'));
}

void AddCopyTo(TfrmDataRowPreViewRich& preview, DataSet& copyTo)
{
    QStringList names;
    for (copyTo.First(); !copyTo.Eof(); copyTo.Next())
        names << Text(copyTo, kName);
    AddIfGiven(preview, Tr("Copy to"), names.join(QStringLiteral(", ")));
}

// Result 5.4, unit mmol/L, range 3.5-5.0 and a true mark give "5.4 mmol/L (3.5-5.0) *". Missing
// parts are left out together with their blanks and brackets, and a null mark counts as not
// pathological.
QString ResultValue(const DataSet& line)
{
    QString value = (Text(line, kResult) + u' ' + Text(line, kUnit)).trimmed();
    if (!Text(line, kRange).isEmpty())
        value += QStringLiteral(" (") + Text(line, kRange) + u')';
    if (!line.FieldByName(kPathological).IsNull() && line.FieldByName(kPathological).AsBoolean())
        value += QStringLiteral(" *");
    return value;
}

} // namespace

void LoadOrderPreview(TfrmDataRowPreViewRich& preview, LabFacade::OrderSet& set)
{
    // The names bind by position, so they must follow the member order of OrderSet.
    auto& [order, items, addInfo, laboratory, medication, copyTo] = set;
    BeginPreview(preview, *order, *laboratory, Tr("Lab order"), Tr("Order to"));
    AddIfGiven(preview, Tr("Requested sample time"), DateText(order->FieldByName(kRequestedSampleTime)));
    QStringList analyses;
    for (items->First(); !items->Eof(); items->Next()) {
        const QString specimen = Text(*items, kSpecimen);
        analyses << (specimen.isEmpty() ? Text(*items, kAnalysis) : Text(*items, kAnalysis) + QStringLiteral(" (") + specimen + u')');
    }
    AddIfGiven(preview, Tr("Analyses"), analyses.join(u'\n'));
    // Here the caption comes from the data: each record brings its own name and value.
    for (addInfo->First(); !addInfo->Eof(); addInfo->Next())
        AddIfGiven(preview, Text(*addInfo, kName), Text(*addInfo, kValue));
    AddIfGiven(preview, Tr("Comment"), Text(*order, kComment));
    AddIfGiven(preview, Tr("Referral comment"), Text(*order, kReferralComment));
    AddIfGiven(preview, Tr("Anamnesis"), Text(*order, kAnamnesis));
    AddMedication(preview, *medication);
    AddCopyTo(preview, *copyTo);
    preview.EndLoad();
}

void LoadResultPreview(TfrmDataRowPreViewRich& preview, LabFacade::ResultSet& set)
{
    auto& [result, groups, lines, laboratory, medication, copyTo] = set;
    BeginPreview(preview, *result, *laboratory, Tr("Lab result"), Tr("Result from"));
    AddIfGiven(preview, Tr("LID"), Text(*result, kLID));
    AddIfGiven(preview, Tr("Reply status"), Text(*result, kStatus));
    for (groups->First(); !groups->Eof(); groups->Next()) {
        const int groupId = groups->FieldByName(kGroupID).AsInteger();
        // Added even when the sample time is empty, since this row heads the lines of its group.
        preview.AddTextRow(Text(*groups, kSpecimen), DateText(groups->FieldByName(kSampleTime)));
        // The lines are gone through from the start for each group and picked by group id, so they
        // need not be sorted by group; within a group they keep their order.
        for (lines->First(); !lines->Eof(); lines->Next())
            if (lines->FieldByName(kGroupID).AsInteger() == groupId)
                preview.AddTextRow(Text(*lines, kAnalysis), ResultValue(*lines));
    }
    AddIfGiven(preview, Tr("Comment"), Text(*result, kComment));
    AddIfGiven(preview, Tr("Observer's comment"), Text(*result, kObserversComment));
    preview.EndLoad();
}

} // namespace qor
