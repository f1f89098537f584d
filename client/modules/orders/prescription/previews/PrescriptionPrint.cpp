/*
 * Builds the data sets behind the printed medication lists and hands them to the report manager.
 * PrintPrescriptions drives the path: PrescriptionPrintRows copies each medication into a new flat
 * set and gives it a sort group, FinishPrintout filters and orders that set, and the report then
 * prints it. The group number links the steps, since both the filter for current medications and
 * the final order read it. For the report of current prescriptions, the user is also asked for a
 * comment, which travels as a second set.
 */
#include "PrescriptionPrint.h"

#include "DataSet.h"
#include "DataSetRecord.h"
#include "JournalRowFields.h"
#include "PrescSVFacade.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "Clock.h"

namespace qor {

namespace {

using namespace PrescSVFacade::Fields;

// Added to the groups 1 to 3 of running medications to give 4 to 6 for ended ones. It is also the
// highest group that counts as current, so it must not be smaller than the number of groups.
constexpr int kEndedSortOffset = 3;

// Must run before the first row is appended. The literal names have to match those used when the
// rows are filled, filtered and sorted.
void AddPrintFields(DataSet& data)
{
    AddJournalRowFields(data);
    const QList<FieldDef> fields{{kName, FieldType::String, 150},
                                 {QStringLiteral("StrengthStr"), FieldType::String, 52},
                                 {kForm, FieldType::String, 200},
                                 {kFormCode, FieldType::String, 10},
                                 {kDosage, FieldType::Memo},
                                 {kShortDosage, FieldType::String, 20},
                                 {kStartDate, FieldType::DateTime},
                                 {kEndDate, FieldType::DateTime},
                                 {kWhenNecessary, FieldType::Boolean},
                                 {kATCCode, FieldType::String, 23},
                                 {kComment, FieldType::Memo},
                                 {QStringLiteral("Canceledby"), FieldType::Integer},
                                 {QStringLiteral("CanceledByName"), FieldType::String, 50},
                                 {kCanceledDate, FieldType::DateTime},
                                 {kDoseChangedBy, FieldType::Integer},
                                 {QStringLiteral("DoseChangedByName"), FieldType::String, 50},
                                 {kDoseChangedDate, FieldType::DateTime},
                                 {QStringLiteral("Sort"), FieldType::Integer}};
    for (const FieldDef& field : fields)
        data.AddFieldDef(field);
}

QString StrengthText(const DataSet& row)
{
    const QString strength = row.FieldByName(kStrength).AsString();
    // A stored strength text wins; otherwise it is put together from number and unit, as in "5
    // mg".
    if (!strength.isEmpty())
        return strength;
    return row.FieldByName(kStrengthNum).AsString() + u' ' + row.FieldByName(kStrengthUnit).AsString();
}

} // namespace

void CopyPrintValue(DataSet& target, const DataSet& source, const QString& from, const QString& to)
{
    const Field& value = source.FieldByName(from);
    Field& field = target.FieldByName(to);
    // Null is carried over as null, so an open end date or a missing cancel date does not turn
    // into a value in the print.
    if (value.IsNull())
        field.Clear();
    else
        field.SetValue(value.Value());
}

QString PrintUserNameAndTitle(int userDataId)
{
    TZVFrameData* frameData = FrameData();
    if (!frameData)
        return QString();
    const TZVPerson& user = frameData->GetUserByDataID(userDataId);
    const QString title = user.Title().trimmed();
    // A title made of blanks counts as none, which avoids a dangling comma after the name.
    return title.isEmpty() ? user.Name() : user.Name() + QStringLiteral(", ") + user.Title();
}

int PrescriptionPrintSort(const DataSet& medication, const QDate& today)
{
    const bool hasEnd = !medication.FieldByName(kEndDate).IsNull();
    // A cancelled medication, one replaced by a dose change and one whose end date is reached all
    // count as ended. The end date itself is included: with an end on 10 May, the medication is
    // current on 9 May and ended on 10 May.
    const bool ended = !medication.FieldByName(kCanceledDate).IsNull() || !medication.FieldByName(kDoseChangedDate).IsNull() ||
                       (hasEnd && today >= medication.FieldByName(kEndDate).AsDateTime().date());
    // Continuous is 1, when necessary 2 and time limited 3, where "when necessary" goes before the
    // end date. One of that kind whose end has passed gets 2 + 3 = 5.
    const int sort = medication.FieldByName(kWhenNecessary).AsBoolean() ? 2 : !hasEnd ? 1 : 3;
    return ended ? sort + kEndedSortOffset : sort;
}

std::unique_ptr<DataSet> PrescriptionPrintRows(DataSet& medications, const QDate& today)
{
    auto data = std::make_unique<DataSet>();
    AddPrintFields(*data);
    // These fields have the same name in source and print set. The cancelling user is copied
    // separately because its target name is given on its own.
    const QStringList copied{kName,    kForm,          kFormCode, kComment,      kDosage,        kShortDosage,    kStartDate,
                             kEndDate, kWhenNecessary, kATCCode,  kCanceledDate, kDoseChangedBy, kDoseChangedDate};
    for (medications.First(); !medications.Eof(); medications.Next()) {
        data->Append();
        for (const QString& field : copied)
            CopyPrintValue(*data, medications, field, field);
        CopyPrintValue(*data, medications, kCanceledBy, QStringLiteral("Canceledby"));
        data->FieldByName(QStringLiteral("StrengthStr")).SetAsString(StrengthText(medications));
        if (!medications.FieldByName(kCanceledBy).IsNull())
            data->FieldByName(QStringLiteral("CanceledByName"))
                .SetAsString(PrintUserNameAndTitle(medications.FieldByName(kCanceledBy).AsInteger()).left(50));
        if (!medications.FieldByName(kDoseChangedBy).IsNull())
            data->FieldByName(QStringLiteral("DoseChangedByName"))
                .SetAsString(PrintUserNameAndTitle(medications.FieldByName(kDoseChangedBy).AsInteger()).left(50));
        data->FieldByName(QStringLiteral("Sort")).SetAsInteger(PrescriptionPrintSort(medications, today));
        FillJournalRowFields(*data, medications);
    }
    return data;
}

TPrescriptionPrintout PrescriptionPrintout(const QString& reportName, DataSet& medications, const QDate& today,
                                           const TPrintoutCommentAsker& askComment)
{
    TPrescriptionPrintout printout{PrescriptionPrintRows(medications, today), nullptr};
    // The report name alone decides whether the list is limited to current medications and a
    // comment is asked for.
    FinishPrintout(printout, reportName == kCurrentPrescriptionsReport, askComment);
    return printout;
}

void FinishPrintout(TPrescriptionPrintout& printout, bool currentOnly, const TPrintoutCommentAsker& askComment)
{
    if (currentOnly) {
        printout.comment = std::make_unique<DataSet>();
        printout.comment->AddFieldDef({kComment, FieldType::Memo});
        printout.comment->Append();
        // The row exists even when no text is given, so the report gets a comment set with one row
        // whose comment is left unset.
        if (const std::optional<QString> text = askComment())
            printout.comment->FieldByName(kComment).SetAsString(*text);
        printout.comment->Post();
        // Keeps groups 1 to 3, so cancelled, replaced and expired medications drop out. They
        // remain in the set and are merely hidden by the filter.
        printout.rows->SetFilter([](const Record& row) { return row["Sort"].AsInteger() <= kEndedSortOffset; });
        printout.rows->SetFiltered(true);
    }
    // Groups come in ascending order, which puts running medications before ended ones, with the
    // newest first inside each group.
    printout.rows->SetSort(QStringLiteral("Sort ASC, DataDate DESC"));
    printout.rows->First();
}

void PrintPrescriptions(const TZVParty& party, const QString& reportName, DataSet& medications,
                        const TPrintoutCommentAsker& askComment)
{
    // Declared before the report, so the sets it owns are destroyed after the report that was
    // given references to them.
    TPrescriptionPrintout printout = PrescriptionPrintout(reportName, medications, Today(), askComment);
    TZVReportManager report;
    report.Party = &party;
    report.ReportName = reportName;
    report.AddMainDataSet(*printout.rows, QStringLiteral("Prescriptions"));
    // Null for every report but the one of current prescriptions, which is then printed without a
    // comment set.
    if (printout.comment)
        report.AddXDataset(*printout.comment, QStringLiteral("Comment"));
    report.SelectAndPrint();
}

} // namespace qor
