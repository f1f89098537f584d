#pragma once

#include "EDkPrintData.h"
#include "ReportRunner.h"

namespace qor {
class TZVParty;
}

namespace qor::economydk {

class TEconomyDk;

// What the bill printouts print with: the party, the facade, the users and the report runner.
struct TBillPrinting {
    const TZVParty* party = nullptr;
    const TEconomyDk& economy;
    TUserOfDataID userOf;
    TReportRunner runner;
};

inline const QString kBillReport = QStringLiteral("EconomyDk_Bill");

// The bill's lines by SortOrder under "EconomyDk_Bill", the bill as the related dataset "Bill"
// with its agreement, for the bill's patient and its responsible user; true when printed.
bool PrintBill(const TBillPrinting& printing, int billId, bool directPrint);
// The bills as the main dataset "Bill" with their agreements, and the lines when given as the
// related dataset "PatientArticle", under the report name for the patient; true when printed.
bool PrintBillList(const TBillPrinting& printing, const QString& reportName, TBillSet& bills, int patientId,
                   TPatientArticleSet* lines);

} // namespace qor::economydk
