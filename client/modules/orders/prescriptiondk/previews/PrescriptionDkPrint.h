#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qor {

class DataSet;
class TZVParty;

inline const QString kPrescriptionDkCardReport = QStringLiteral("PrescriptionDk_Card1");
inline const QString kAllPrescriptionsDkReport = QStringLiteral("PrescriptionDk_ListAll");
inline const QString kCurrentPrescriptionsDkReport = QStringLiteral("PrescriptionDk_ListCurrent");

// The order of a prescription row in the printed list: current rows (neither discontinued nor
// dose-changed, without an end or ending after today) 1 continuous, 3 time-limited; the others 4
// without and 6 with an end date.
int PrescriptionDkPrintSort(const DataSet& prescription, const QDate& today);

// The "Prescriptions" data set of the printed list: the journal-row fields, then the drug,
// period and mark fields of every row of prescriptions in its order, the users' names and
// titles, and Sort. Names come from the process's frame data.
std::unique_ptr<DataSet> PrescriptionDkPrintRows(DataSet& prescriptions, const QDate& today);

// Asks for the printout comment; nullopt when cancelled.
using TPrintoutCommentDkAsker = std::function<std::optional<QString>()>;

// What a list printout hands to the report: the rows by Sort and the newest date first, and for
// "PrescriptionDk_ListCurrent" only the current rows and a one-row "Comment" data set. Nothing
// (rows nullptr) when the comment was cancelled.
struct TPrescriptionDkPrintout {
    std::unique_ptr<DataSet> rows;
    std::unique_ptr<DataSet> comment;
};
TPrescriptionDkPrintout PrescriptionDkListPrintout(const QString& reportName, DataSet& prescriptions, const QDate& today,
                                                   const TPrintoutCommentDkAsker& askComment);

// Prints the rows (a GetPrescriptions recordset): "PrescriptionDk_Card1" with the last printout
// and printer kept, directly when asked, answering the print's result; any other printout as a
// list (PrescriptionDkListPrintout), true unless the comment was cancelled.
bool PrintPrescriptionsDk(const TZVParty& party, const QString& reportName, DataSet& prescriptions, bool directPrint,
                          const TPrintoutCommentDkAsker& askComment);

} // namespace qor
