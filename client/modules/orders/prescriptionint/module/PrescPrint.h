#pragma once

#include "PrescriptionPrint.h"

#include <QDate>
#include <QString>

namespace qor {

class DataSet;
class TZVParty;

inline const QString kPrescCardReport = QStringLiteral("Presc_Card1");
inline const QString kPrescAllReport = QStringLiteral("Presc_List1");
inline const QString kPrescCurrentReport = QStringLiteral("Presc_List2");

// The "Prescriptions" data set of a printout: the journal-row fields, the drug, period,
// discontinuation, dose-change and diagnosis fields of every row in its order with the users'
// names and titles and Sort (PrescriptionPrintSort); "Presc_Card1" also the diagnosis text,
// iterations, substitution and reimbursement.
std::unique_ptr<DataSet> PrescPrintRows(const QString& reportName, DataSet& prescriptions, const QDate& today);

// The card prints the rows as they are; the lists sorted by Sort and the newest date first,
// "Presc_List2" only the current rows with the comment asked for.
TPrescriptionPrintout PrescPrintout(const QString& reportName, DataSet& prescriptions, const QDate& today,
                                    const TPrintoutCommentAsker& askComment);

// Prints through the report manager of the party; the card keeps the last report choice. The
// answer of the report choice.
bool PrintPrescRows(const TZVParty& party, const QString& reportName, DataSet& prescriptions, bool directPrint,
                    const TPrintoutCommentAsker& askComment);

} // namespace qor
