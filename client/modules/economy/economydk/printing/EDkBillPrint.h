#pragma once

#include "EDkPrintData.h"
#include "ReportRunner.h"

namespace qor {
class TZVParty;
}

namespace qor::economydk {

class TEconomyDk;

// What the printouts of the Danish economy print with: the party, the facade, the users and the report runner.
struct TEDkPrinting {
    const TZVParty* party = nullptr;
    const TEconomyDk& economy;
    TUserOfDataID userOf;
    TReportRunner runner;
};

inline const QString kBillReport = QStringLiteral("EconomyDk_Bill");

// The bill's lines by SortOrder under "EconomyDk_Bill", the bill as the related dataset "Bill"
// with its agreement, for the bill's patient and its responsible user; true when printed.
bool PrintBill(const TEDkPrinting& printing, int billId, bool directPrint);
// The bills as the main dataset "Bill" with their agreements, and the lines when given as the
// related dataset "PatientArticle", under the report name for the patient; true when printed.
bool PrintBillList(const TEDkPrinting& printing, const QString& reportName, TBillSet& bills, int patientId,
                   TPatientArticleSet* lines);

// The referrals as the main dataset "Referrals" under the report name; true when printed.
bool PrintReferrals(const TEDkPrinting& printing, const QString& reportName, TReferralList& referrals);

// The articles as the main dataset "Articles" of "EconomyDk_Article_List", for the party's own
// patient; true when printed.
bool PrintArticles(const TEDkPrinting& printing, TArticleSet& articles);

} // namespace qor::economydk
