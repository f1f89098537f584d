#pragma once

#include "EDkTypedDataSets.h"

#include <QDate>
#include <functional>
#include <memory>

namespace qor {
class DataSet;
class TZVPatient;
class TZVPerson;
} // namespace qor

// The print datasets of bills and their article lines, in the fields the printouts know.
namespace qor::economydk {

class TEconomyDk;

// The user of a data id, as the frame data knows them.
using TUserOfDataID = std::function<TZVPerson(int dataId)>;
// The patient of an id, as the frame data reads them.
using TPatientOf = std::function<TZVPerson(int patientId)>;
// The patient's whole record with the address, as the frame data reads it.
using TPatientRecordOf = std::function<TZVPatient(int patientId)>;

// The amount times the quantity, rounded half to even to a ten-thousandth.
qint64 AmountTimes(qint64 amount, double quantity);

// The agreement fields every printout carries.
void AddAgreementFieldDefs(DataSet& data);
// Writes them into the current record from the current agreement row; the address and phone
// number are those of the agreement's unit, from the session's unit cache (empty without a session).
void FillAgreementFields(DataSet& data, const TAgreements& agreements);

// What the "Bills" records are filled from besides the bills.
struct TBillPrintSources {
    TInconvenienceCodes& inconvenienceCodes;
    TAgreements* agreements; // none: no agreement fields
    const TUserOfDataID& userOf;
};

// "Bills": one record per bill from the first; the text of the bill's inconvenience code when it
// is among the codes; the patient's name and code number only for the list classes that carry
// them, the referral only for a bill that has one, the agreement fields with agreements, filled
// when the bill's agreement is among the agreements.
std::unique_ptr<DataSet> BuildBillsDataSet(TBillSet& bills, const TBillPrintSources& sources);

void AddPatientArticleFieldDefs(DataSet& data);
// The current line into the current record.
void FillPatientArticleFields(DataSet& data, const TPatientArticleSet& lines, const TUserOfDataID& userOf);
// "PatientArticles": one record per line from the first.
std::unique_ptr<DataSet> BuildPatientArticlesDataSet(TPatientArticleSet& lines, const TUserOfDataID& userOf);

// "Invoices": one record per invoice from the first, with the users who made it and answer for
// it; the agreement fields with agreements (as in "Bills"); with patientRecordOf the debtor's name,
// code number, address and home phone from the whole record, else, for a TInvoiceList, its name
// and code number.
std::unique_ptr<DataSet> BuildInvoicesDataSet(TInvoiceSet& invoices, TAgreements* agreements, const TUserOfDataID& userOf,
                                              const TPatientRecordOf& patientRecordOf);

// "Referrals": one record per referral from the first, as the referral list shows it.
std::unique_ptr<DataSet> BuildReferralsDataSet(TReferralList& referrals);

// "Articles": one record per article from the first; money as currency, 0 when null.
std::unique_ptr<DataSet> BuildArticlesDataSet(TArticleSet& articles);

// The latest date of the lines' DataDate, or the date when it is later or there is no line.
QDate LatestArticleDate(TPatientArticleSet& lines, const QDate& date);
QDate LatestBillArticleDate(const TEconomyDk& economy, int billId, const QDate& date);

} // namespace qor::economydk
