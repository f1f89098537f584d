/*
 * Turns prescriptions into the data sets of a report and prints them. PrintPrescRows asks
 * PrescPrintout for the data, which takes its rows from PrescPrintRows and, except for the card
 * report, passes them on to FinishPrintout. The report name decides at each stage: the card has
 * four more fields, and its print result is the one that reaches the caller. Building the rows
 * moves the cursor of the given prescriptions to their end.
 */
#include "PrescPrint.h"

#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "JournalRowFields.h"
#include "PrescFacade.h"
#include "ZVReportManager.h"

namespace qor {

namespace {

using namespace PrescFacade::Fields;

// The report knows the field by this name, so the value is copied from kCanceledBy in a step of
// its own.
const QString kCanceledByPrinted = QStringLiteral("Canceledby");
const QString kSort = QStringLiteral("Sort");
// Serves both as the size of the name fields and as the length names are cut to, so the two cannot
// drift apart.
constexpr int kUserNameSize = 50;

QList<FieldDef> PrintFields(bool card)
{
    QList<FieldDef> fields{{kName, FieldType::String, 50},
                           {kStrength, FieldType::String, 52},
                           {kForm, FieldType::String, 80},
                           {kShortForm, FieldType::String, 20},
                           {kDosage, FieldType::Memo},
                           {kShortDosage, FieldType::String, 10},
                           {kStartDate, FieldType::DateTime},
                           {kEndDate, FieldType::DateTime},
                           {kWhenNecessary, FieldType::Boolean},
                           {kATC, FieldType::String, 10},
                           {kComment, FieldType::Memo},
                           {kCanceledByPrinted, FieldType::Integer},
                           {QStringLiteral("CanceledByName"), FieldType::String, kUserNameSize},
                           {kCanceledDate, FieldType::DateTime},
                           {kDoseChangedBy, FieldType::Integer},
                           {QStringLiteral("DoseChangedByName"), FieldType::String, kUserNameSize},
                           {kDoseChangedDate, FieldType::DateTime},
                           {kSort, FieldType::Integer},
                           {kExternalPrescription, FieldType::Boolean},
                           {kDiagnoseCode, FieldType::String, 10}};
    if (card)
        fields += QList<FieldDef>{{kDiagnose, FieldType::String, 500},
                                  {kIteration, FieldType::Integer},
                                  {kSubstitute, FieldType::Boolean},
                                  {kReimbursment, FieldType::Integer}};
    return fields;
}

void SetUserName(DataSet& target, const DataSet& source, const QString& byField, const QString& nameField)
{
    // A null user leaves the name null too, as for a prescription that was not canceled or whose
    // dose was not changed.
    if (!source.FieldByName(byField).IsNull())
        target.FieldByName(nameField).SetAsString(
            PrintUserNameAndTitle(source.FieldByName(byField).AsInteger()).left(kUserNameSize));
}

} // namespace

std::unique_ptr<DataSet> PrescPrintRows(const QString& reportName, DataSet& prescriptions, const QDate& today)
{
    const bool card = reportName == kPrescCardReport;
    auto data = std::make_unique<DataSet>();
    AddJournalRowFields(*data);
    for (const FieldDef& field : PrintFields(card))
        data->AddFieldDef(field);
    // These fields have the same name on both sides. A name added here also needs a definition in
    // PrintFields, and one for the card alone belongs in the card parts of both.
    QStringList copied{kName,          kStrength,      kForm,
                       kShortForm,     kComment,       kDosage,
                       kShortDosage,   kStartDate,     kEndDate,
                       kWhenNecessary, kATC,           kExternalPrescription,
                       kCanceledDate,  kDoseChangedBy, kDoseChangedDate,
                       kDiagnoseCode};
    if (card)
        copied += QStringList{kDiagnose, kIteration, kSubstitute, kReimbursment};
    // Each prescription gives one row; none is filtered out here, canceled ones included.
    for (prescriptions.First(); !prescriptions.Eof(); prescriptions.Next()) {
        data->Append();
        for (const QString& field : copied)
            CopyPrintValue(*data, prescriptions, field, field);
        CopyPrintValue(*data, prescriptions, kCanceledBy, kCanceledByPrinted);
        SetUserName(*data, prescriptions, kCanceledBy, QStringLiteral("CanceledByName"));
        SetUserName(*data, prescriptions, kDoseChangedBy, QStringLiteral("DoseChangedByName"));
        // The sort value depends on the day, which comes in as a parameter so that the rows can be
        // built for a fixed date.
        data->FieldByName(kSort).SetAsInteger(PrescriptionPrintSort(prescriptions, today));
        FillJournalRowFields(*data, prescriptions);
    }
    return data;
}

TPrescriptionPrintout PrescPrintout(const QString& reportName, DataSet& prescriptions, const QDate& today,
                                    const TPrintoutCommentAsker& askComment)
{
    TPrescriptionPrintout printout{PrescPrintRows(reportName, prescriptions, today), nullptr};
    // The card goes without FinishPrintout, so askComment is not used for it; its rows are just
    // set to the first one.
    if (reportName == kPrescCardReport)
        printout.rows->First();
    else
        FinishPrintout(printout, reportName == kPrescCurrentReport, askComment);
    return printout;
}

bool PrintPrescRows(const TZVParty& party, const QString& reportName, DataSet& prescriptions, bool directPrint,
                    const TPrintoutCommentAsker& askComment)
{
    TPrescriptionPrintout printout = PrescPrintout(reportName, prescriptions, Today(), askComment);
    // Declared after printout, so the manager is destroyed before the data sets it is given by
    // reference.
    TZVReportManager report;
    report.Party = &party;
    report.ReportName = reportName;
    report.SetDirectPrint(directPrint);
    report.SetKeepLastReport(reportName == kPrescCardReport);
    report.AddMainDataSet(*printout.rows, QStringLiteral("Prescriptions"));
    if (printout.comment)
        report.AddXDataset(*printout.comment, QStringLiteral("Prescription_Comment"));
    const bool printed = report.SelectAndPrint();
    // For the other reports the result is true even when SelectAndPrint returned false, so only a
    // card tells the caller whether it was printed.
    return reportName == kPrescCardReport ? printed : true;
}

} // namespace qor
