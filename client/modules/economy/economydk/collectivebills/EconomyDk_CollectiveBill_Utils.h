#pragma once

#include "EDkBillPrint.h"
#include "EDkPrintData.h"
#include "EDkTypedDataSets.h"

#include <memory>

namespace qor::economydk {

// How the patients' cards were presented on the bills of a collective bill, how many bills and
// how much reimbursement: one row, made by BuildCollectiveBillStatistics.
class TCollectiveBillStatistics : public TTypedADODataSet {
public:
    TCollectiveBillStatistics();
#define QOR_EDK_COLLECTIVE_STATISTICS_FIELDS(X) \
    X(CardUnknownCount, Int, ReadWrite) \
    X(CardRegisteredCount, Int, ReadWrite) \
    X(CardOutOfOrderCount, Int, ReadWrite) \
    X(CardUnreadableCount, Int, ReadWrite) \
    X(CardForgottenCount, Int, ReadWrite) \
    X(CardNoCardCount, Int, ReadWrite) \
    X(CardTelephoneCount, Int, ReadWrite) \
    X(CardHomeVisitCount, Int, ReadWrite) \
    X(TotalBillsCount, Int, ReadWrite) \
    X(TotalReimbursement, Money, ReadWrite) \
    X(TotalDriven, Real, ReadWrite)
    QOR_EDK_DECLARE_FIELDS(QOR_EDK_COLLECTIVE_STATISTICS_FIELDS)

    // The count of the patient card status, 0 to 7.
    int CardCount(int patientCardStatus) const;
};

// Per card status the bills, the bills in all, and the lines' reimbursement (each line's amount
// once, whatever its quantity).
std::unique_ptr<TCollectiveBillStatistics> BuildCollectiveBillStatistics(TBillSet& bills, TPatientArticleSet& patientArticles);

// "-" for no bills; else the share in percent to one decimal (half to even) in the locale's
// shortest form, then " %".
QString CardShareText(int count, int total);

// "CollectiveBills": one record per collective bill from the first, with its creator, and the
// agreement fields when agreements are given (filled when the agreement is among them).
std::unique_ptr<DataSet> BuildCollectiveBillsDataSet(TCollectiveBillSet& collectiveBills, TAgreements* agreements,
                                                     const TUserOfDataID& userOf);

// The current collective bill of the set as "EconomyDk_CollectiveBill": its bills by date as the
// main dataset "Bills", their lines by date related by "BillID", then "CollectiveBill" and
// "Statistics"; true when printed.
bool PrintCollectiveBillData(const TEDkPrinting& printing, TCollectiveBillSet& collectiveBill, bool directPrint);
bool PrintCollectiveBill(const TEDkPrinting& printing, int collectiveBillId, bool directPrint);
// The collective bills with their agreements as the main dataset "CollectiveBills".
bool PrintCollectiveBillList(const TEDkPrinting& printing, const QString& reportName, TCollectiveBillSet& collectiveBills,
                             int patientId);

} // namespace qor::economydk
