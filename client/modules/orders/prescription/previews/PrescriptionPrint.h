#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qor {

class DataSet;
class TZVParty;

inline const QString kAllPrescriptionsReport = QStringLiteral("Prescription_List1");
inline const QString kCurrentPrescriptionsReport = QStringLiteral("Prescription_List2");

// The order of a medication row in the printed list: current rows 1 continuous, 2 when
// necessary, 3 temporary; ended rows (discontinued, dose-changed, or past their end date on or
// before today) 4, 5, 6 in the same order.
int PrescriptionPrintSort(const DataSet& medication, const QDate& today);

// The "Prescriptions" data set of the printed medication list: the journal-row fields, then the
// drug, period and discontinuation fields of every row of medications in its order, the users'
// names and titles, and Sort. Names come from the process's frame data.
std::unique_ptr<DataSet> PrescriptionPrintRows(DataSet& medications, const QDate& today);

// Asks for the printout comment; nullopt when cancelled.
using TPrintoutCommentAsker = std::function<std::optional<QString>()>;

// What a printout of the medication list hands to the report: the rows in print order, and for
// "Prescription_List2" only the current rows and a one-row "Comment" data set.
struct TPrescriptionPrintout {
    std::unique_ptr<DataSet> rows;
    std::unique_ptr<DataSet> comment; // nullptr for "Prescription_List1"
};
// What both editions' lists share: with currentOnly only the current rows (Sort 1 to 3) and a
// one-row "Comment" data set with the comment asked for (empty when cancelled); then the rows
// sorted by Sort and the newest date first, on the first row.
void FinishPrintout(TPrescriptionPrintout& printout, bool currentOnly, const TPrintoutCommentAsker& askComment);
// Copies a value between fields of the current records, null as null.
void CopyPrintValue(DataSet& target, const DataSet& source, const QString& from, const QString& to);
// The user's name, followed by ", " and the title when there is one; empty without frame data.
QString PrintUserNameAndTitle(int userDataId);

TPrescriptionPrintout PrescriptionPrintout(const QString& reportName, DataSet& medications, const QDate& today,
                                           const TPrintoutCommentAsker& askComment);

// Prints the medication list as report "Prescription_List1" (every row) or "Prescription_List2"
// (current rows only, with the printout comment asked for first; a cancelled question prints
// with an empty comment), sorted by Sort and the newest date first.
void PrintPrescriptions(const TZVParty& party, const QString& reportName, DataSet& medications,
                        const TPrintoutCommentAsker& askComment);

} // namespace qor
