/*
 * Prints a bill, a list of bills, referrals or articles by copying their rows into in-memory
 * datasets and handing those to a report manager. The print functions share one course: open a
 * wait scope, fetch what is needed through the facade, build the datasets, set the report's name
 * and party, register the datasets, and return what RunReport gives. The datasets are passed by
 * reference and owned by the calling function, so they have to stay in scope until RunReport
 * returns.
 */
#include "EDkBillPrint.h"

#include "DataSet.h"
#include "EconomyDk.h"
#include "FrameDataWaitScope.h"
#include "ZVPerson.h"
#include "ZVReportManager.h"

namespace qor::economydk {

namespace {

// Sets what the patient-bound printouts have in common. PrintReferrals sets name and party itself,
// because it passes no patient id.
void Prepare(TZVReportManager& report, const TEDkPrinting& printing, const QString& reportName, int patientId)
{
    report.ReportName = reportName;
    report.Party = printing.party;
    report.SetPatientID(patientId);
}

} // namespace

bool PrintBill(const TEDkPrinting& printing, int billId, bool directPrint)
{
    TZVReportManager report;
    const TFrameDataWaitScope wait;
    const std::unique_ptr<TBillSet> bill = printing.economy.GetBill(billId);
    const std::unique_ptr<TPatientArticleSet> lines = printing.economy.GetPatientArticles(billId);
    // Sorted before the dataset is built, since the copy takes the rows in their current order.
    lines->SortBySortOrder();
    const std::unique_ptr<TAgreements> agreements = printing.economy.GetAgreements();
    const std::unique_ptr<TInconvenienceCodes> codes = printing.economy.GetInconvenienceCodes();
    const std::unique_ptr<DataSet> bills = BuildBillsDataSet(*bill, {*codes, agreements.get(), printing.userOf});
    const std::unique_ptr<DataSet> articles = BuildPatientArticlesDataSet(*lines, printing.userOf);
    // Building the bill dataset walked the cursor past the last row, so it goes back before
    // PatientID and Responsible are read.
    bill->Rows().First();
    Prepare(report, printing, kBillReport, bill->Get(TBillSet::PatientID));
    report.SetKeepLastReport(true);
    report.CareliableID = printing.userOf(bill->Get(TBillSet::Responsible)).ID();
    // The lines lead here and the bill is related to them; PrintBillList has it the other way
    // round and names its lines "PatientArticle".
    report.AddMainDataSet(*articles, QStringLiteral("PatientArticles"));
    report.AddRelaDataset(*bills, QStringLiteral("Bill"));
    return RunReport(printing.runner, report, directPrint);
}

bool PrintBillList(const TEDkPrinting& printing, const QString& reportName, TBillSet& bills, int patientId,
                   TPatientArticleSet* lines)
{
    TZVReportManager report;
    const TFrameDataWaitScope wait;
    const std::unique_ptr<TAgreements> agreements = printing.economy.GetAgreements();
    const std::unique_ptr<TInconvenienceCodes> codes = printing.economy.GetInconvenienceCodes();
    const std::unique_ptr<DataSet> billRows = BuildBillsDataSet(bills, {*codes, agreements.get(), printing.userOf});
    // Without lines the pointer stays empty, and no related dataset is registered below.
    const std::unique_ptr<DataSet> articles = lines ? BuildPatientArticlesDataSet(*lines, printing.userOf)
                                                    : std::unique_ptr<DataSet>();
    Prepare(report, printing, reportName, patientId);
    report.AddMainDataSet(*billRows, QStringLiteral("Bill"));
    if (articles)
        report.AddRelaDataset(*articles, QStringLiteral("PatientArticle"));
    return RunReport(printing.runner, report, false);
}

bool PrintReferrals(const TEDkPrinting& printing, const QString& reportName, TReferralList& referrals)
{
    TZVReportManager report;
    const TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> rows = BuildReferralsDataSet(referrals);
    report.ReportName = reportName;
    report.Party = printing.party;
    report.AddMainDataSet(*rows, QStringLiteral("Referrals"));
    return RunReport(printing.runner, report, false);
}

bool PrintArticles(const TEDkPrinting& printing, TArticleSet& articles)
{
    TZVReportManager report;
    const TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> rows = BuildArticlesDataSet(articles);
    // The article list belongs to no chosen patient, so -1 goes in where the others pass a patient
    // id.
    Prepare(report, printing, QStringLiteral("EconomyDk_Article_List"), -1);
    report.AddMainDataSet(*rows, QStringLiteral("Articles"));
    return RunReport(printing.runner, report, false);
}

} // namespace qor::economydk
