/*
 * Builds the data sets behind the printed prescription reports and hands them to the report
 * manager. Each source row is copied into a new in-memory data set, extended with a strength text,
 * user names and a sort number. The card report prints those rows in source order, while list
 * reports are sorted and, for the current list, filtered to running prescriptions and given a
 * comment. The sort number carries both the order and the boundary between current and ended rows,
 * so a change to it affects the filter as well.
 */
#include "PrescriptionDkPrint.h"

#include "Clock.h"
#include "DataSet.h"
#include "DataSetRecord.h"
#include "JournalRowFields.h"
#include "PrescDkFacade.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVReportManager.h"

namespace qor {

namespace {

using namespace PrescDkFacade::Fields;

// These fields exist only in the print data set. The names are also written out as text in the
// sort expression, so the two must stay in step.
const QString kSort = QStringLiteral("Sort");
const QString kStrengthStr = QStringLiteral("StrengthStr");
const QString kCanceledByName = QStringLiteral("CanceledByName");
const QString kDoseChangedByName = QStringLiteral("DoseChangedByName");
// The boundary the current list filters on: 1 and 3 lie below it and are current, 4 and 6 are not.
constexpr int kFirstEndedSort = 4;
// Used both for the field definitions and for cutting the text in UserNameAndTitle, so a name fits
// its field.
constexpr int kUserNameSize = 50;

// A field copied in PrescriptionDkPrintRows needs a definition here under the same name. DataDate,
// which the list sorts by, is not in this list and comes with the journal-row fields.
void AddDkPrintFields(DataSet& data)
{
    AddJournalRowFields(data);
    for (const FieldDef& field : QList<FieldDef>{{kName, FieldType::String, 150},
                                                 {kStrengthStr, FieldType::String, 52},
                                                 {kForm, FieldType::String, 200},
                                                 {kFormCode, FieldType::String, 10},
                                                 {kDosage, FieldType::Memo},
                                                 {kStartDate, FieldType::DateTime},
                                                 {kEndDate, FieldType::DateTime},
                                                 {kATCCode, FieldType::String, 23},
                                                 {kComment, FieldType::Memo},
                                                 {kCanceledBy, FieldType::Integer},
                                                 {kCanceledByName, FieldType::String, kUserNameSize},
                                                 {kCanceledDate, FieldType::DateTime},
                                                 {kDoseChangedBy, FieldType::Integer},
                                                 {kDoseChangedByName, FieldType::String, kUserNameSize},
                                                 {kDoseChangedDate, FieldType::DateTime},
                                                 {kSort, FieldType::Integer}})
        data.AddFieldDef(field);
}

// The user's name, ", " and title when there is one; empty for a null user.
QString UserNameAndTitle(const Field& userDataId)
{
    TZVFrameData* frameData = FrameData();
    // A prescription that was neither discontinued nor dose-changed has null users here, and its
    // name stays empty. The same happens when the process has no frame data.
    if (userDataId.IsNull() || !frameData)
        return QString();
    const TZVPerson& user = frameData->GetUserByDataID(userDataId.AsInteger());
    const QString title = user.Title().trimmed();
    // The cut applies to name and title together, so a long name can lose part or all of its
    // title.
    return (title.isEmpty() ? user.Name() : user.Name() + QStringLiteral(", ") + title).left(kUserNameSize);
}

// The stored text wins unless it is blank. Otherwise number and unit are joined: "  " with 500 and
// "mg" gives "500 mg".
QString StrengthOf(const DataSet& row)
{
    const QString strength = row.FieldByName(kStrength).AsString();
    if (!strength.trimmed().isEmpty())
        return strength;
    return row.FieldByName(kStrengthNum).AsString() + u' ' + row.FieldByName(kStrengthUnit).AsString();
}

} // namespace

int PrescriptionDkPrintSort(const DataSet& prescription, const QDate& today)
{
    const Field& end = prescription.FieldByName(kEndDate);
    // Either mark is enough to end the row, even if its end date is still ahead.
    const bool marked = !prescription.FieldByName(kCanceledDate).IsNull() || !prescription.FieldByName(kDoseChangedDate).IsNull();
    // The end day itself no longer counts as current, and the time of day is ignored. With today
    // 15 June, an end on 16 June gives 3 and an end on 15 June gives 6.
    const bool current = !marked && (end.IsNull() || end.AsDateTime().date() > today);
    if (current)
        return end.IsNull() ? 1 : 3;
    return end.IsNull() ? kFirstEndedSort : 6;
}

std::unique_ptr<DataSet> PrescriptionDkPrintRows(DataSet& prescriptions, const QDate& today)
{
    auto data = std::make_unique<DataSet>();
    AddDkPrintFields(*data);
    const QStringList copied{kName,    kForm,    kFormCode,   kComment,      kDosage,        kStartDate,
                             kEndDate, kATCCode, kCanceledBy, kCanceledDate, kDoseChangedBy, kDoseChangedDate};
    // Starts from the first row wherever the cursor was, so one recordset can be printed several
    // times. The cursor is left at the end.
    for (prescriptions.First(); !prescriptions.Eof(); prescriptions.Next()) {
        data->Append();
        // Copied as raw values rather than through text, so a null date stays null in the print.
        for (const QString& field : copied)
            data->FieldByName(field).SetValue(prescriptions.FieldByName(field).Value());
        data->FieldByName(kStrengthStr).SetAsString(StrengthOf(prescriptions));
        data->FieldByName(kCanceledByName).SetAsString(UserNameAndTitle(prescriptions.FieldByName(kCanceledBy)));
        data->FieldByName(kDoseChangedByName).SetAsString(UserNameAndTitle(prescriptions.FieldByName(kDoseChangedBy)));
        data->FieldByName(kSort).SetAsInteger(PrescriptionDkPrintSort(prescriptions, today));
        data->Post();
        // Works on the current rows of both data sets, so it has to run before the loop advances
        // the source.
        FillJournalRowFields(*data, prescriptions);
    }
    return data;
}

TPrescriptionDkPrintout PrescriptionDkListPrintout(const QString& reportName, DataSet& prescriptions, const QDate& today,
                                                   const TPrintoutCommentDkAsker& askComment)
{
    TPrescriptionDkPrintout printout;
    if (reportName == kCurrentPrescriptionsDkReport) {
        // Asked before any rows are built. An empty answer is still an answer and prints with an
        // empty comment; only nullopt stops the printout.
        const std::optional<QString> text = askComment();
        if (!text)
            return printout;
        printout.comment = std::make_unique<DataSet>();
        printout.comment->AddFieldDef({kComment, FieldType::Memo});
        printout.comment->Append();
        printout.comment->FieldByName(kComment).SetAsString(*text);
        printout.comment->Post();
    }
    printout.rows = PrescriptionDkPrintRows(prescriptions, today);
    // From here on the presence of the comment stands for the current list, so the report name is
    // not compared again.
    if (printout.comment) {
        printout.rows->SetFilter([](const Record& row) { return row[kSort].AsInteger() < kFirstEndedSort; });
        printout.rows->SetFiltered(true);
    }
    // Groups by state first, then puts the newest date on top within each group.
    printout.rows->SetSort(QStringLiteral("Sort ASC, DataDate DESC"));
    // Sorting and filtering change which row comes first, so the cursor is placed again before the
    // rows are handed over.
    printout.rows->First();
    return printout;
}

bool PrintPrescriptionsDk(const TZVParty& party, const QString& reportName, DataSet& prescriptions, bool directPrint,
                          const TPrintoutCommentDkAsker& askComment)
{
    TZVReportManager report;
    report.Party = &party;
    report.ReportName = reportName;
    if (reportName == kPrescriptionDkCardReport) {
        // The card takes every row in the order given, ended ones included, and asks for no
        // comment.
        const std::unique_ptr<DataSet> rows = PrescriptionDkPrintRows(prescriptions, Today());
        report.SetKeepLastReport(true);
        report.SetDirectPrint(directPrint);
        report.AddMainDataSet(*rows, QStringLiteral("Prescriptions"));
        return report.SelectAndPrint();
    }
    TPrescriptionDkPrintout printout = PrescriptionDkListPrintout(reportName, prescriptions, Today(), askComment);
    if (!printout.rows)
        return true;
    // The report receives the data sets by reference; printout owns them and stays alive until
    // SelectAndPrint has returned.
    report.AddMainDataSet(*printout.rows, QStringLiteral("Prescriptions"));
    if (printout.comment)
        report.AddXDataset(*printout.comment, QStringLiteral("Comment"));
    report.SelectAndPrint();
    return true;
}

} // namespace qor
