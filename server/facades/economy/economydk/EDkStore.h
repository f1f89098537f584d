#pragma once

#include "EDkClientFacade.h"
#include "Migrations.h"

namespace qor {

class CallContext;
class Database;
class DataSet;
class Dispatcher;
struct EditableTable;

inline constexpr auto kEDkSchemaArea = QLatin1StringView("economydk");
// Payments and collective bills.
inline constexpr int kEDkPaymentsMigration = 6;
// Invoice and organization types, the agreements' respite, VAT and bill statistics, and the
// referral type lists.
inline constexpr int kEDkCatalogueMigration = 10;

// The Danish economy's tables: each column named as its dataset field, in lower case.
namespace EDkTables {
const EditableTable& Agreements();
const EditableTable& Articles();
const EditableTable& ArticleCodes();
const EditableTable& Bills();
const EditableTable& PatientArticles();
const EditableTable& ReferralTypes();
const EditableTable& Referrals();
const EditableTable& Invoices();
const EditableTable& PaymentTypes();
const EditableTable& Payments();
const EditableTable& CollectiveBills();
const EditableTable& ValidationLibraries();
const EditableTable& AddressCodeSysSettings();
const EditableTable& ReferralTypeLists();
} // namespace EDkTables

QList<Migration> EDkMigrations();

// The co-class "EDkClient" (shares/facades/economy/EDkClientFacade.h): agreements and bills are read and
// written by the members of the agreement's unit; the price list by every user.
void RegisterEDkClientFacade(Dispatcher& dispatcher);
// Its operations that send invoices and collective bills, and what they read for it
// (EDkMessageSending.h).
void RegisterEDkMessageSending(Dispatcher& dispatcher);

// The co-class "EDkAdmin" (shares/facades/economy/EDkAdminFacade.h): the stored bill validation
// libraries and the address code-system settings, read and written by system administrators
// only, and the billing catalogue.
void RegisterEDkAdminFacade(Dispatcher& dispatcher);

// The console's catalogue (EDkAdminCatalogue.cpp, EDkAdminLists.cpp): code registers, agreements,
// referral types and their lists, the price list's import.
void RegisterEDkAdminCatalogue(Dispatcher& dispatcher);
void RegisterEDkAdminLists(Dispatcher& dispatcher);

// The agreement's unit for a member of it: 1221 for no such agreement, 244 for a caller who is
// no member of its unit.
void RequireAgreementMember(CallContext& context, int agreementId);
// The condition that the unit column names one of the caller's units, with the caller's user id
// bound as :caller: a query that selects by it serves only rows the caller may read, which it notes.
QString OfCallersUnits(const CallContext& context, const QString& unitColumn);

// Created and CreatedBy of a saved delta are the server's: now and the caller for the rows just
// inserted (newIds), the stored values for changed rows.
void KeepServerCreated(CallContext& context, const EditableTable& table, const DataSet& delta, const QList<qint64>& newIds);

// The patient's columns of a list answer, of the patients table under the alias p.
QString PatientListColumns();

namespace EDkBills {
FacadeDataSet Get(CallContext& context, int billId);
FacadeDataSet List(CallContext& context, int agreementId, int patientId, const QDate& fromDate, const QDate& toDate,
                   const QList<int>& statusFlags);
FacadeDataSet PatientArticles(CallContext& context, int billId);
int Save(CallContext& context, DataSet& bill, DataSet& patientArticles);
// The condition that a bill of alias b is to be invoiced.
const QString& ToBeInvoicedCondition();
} // namespace EDkBills

namespace EDkInvoices {
FacadeDataSet Get(CallContext& context, int invoiceId);
int Save(CallContext& context, DataSet& invoice, DataSet& invoiceBills);
FacadeDataSet List(CallContext& context, int agreementId, int patientId, int addressId, int group2Filter, const QDate& fromDate,
                   const QDate& toDate, const QList<int>& statusFlags);
FacadeDataSet ByBillNr(CallContext& context, int agreementId, int billNr);
FacadeDataSet ByInvoiceNr(CallContext& context, int agreementId, int invoiceNr);
FacadeDataSet CreateBatch(CallContext& context, int agreementId, int responsible, const QDate& invoiceDate, const QDate& fromDate,
                          const QDate& toDate);
EDkClientFacade::InvoiceData Data(CallContext& context, const QList<int>& invoiceIds);
} // namespace EDkInvoices

namespace EDkReferrals {
FacadeDataSet Get(CallContext& context, int referralId);
FacadeDataSet List(CallContext& context, int patientId, int agreementId, const QDate& fromDate, const QDate& toDate);
FacadeDataSet New();
FacadeDataSet Types(CallContext& context, const QString& specialityNr, const QString& specialityType);
int Save(CallContext& context, DataSet& referrals);
} // namespace EDkReferrals

namespace EDkPayments {
FacadeDataSet List(CallContext& context, int agreementId, bool invoices, const QDate& fromDate, const QDate& toDate, bool bills);
FacadeDataSet Get(CallContext& context, int paymentId);
} // namespace EDkPayments

namespace EDkCollectiveBills {
int Create(CallContext& context, const QDate& fromDate, const QDate& toDate, int agreementId);
FacadeDataSet List(CallContext& context, int agreementId, const QDate& fromDate, const QDate& toDate);
FacadeDataSet Get(CallContext& context, int collectiveBillId);
EDkClientFacade::CollectiveBillData Data(CallContext& context, int collectiveBillId);
} // namespace EDkCollectiveBills

namespace EDkArticleSearch {
EDkClientFacade::ArticleSearchAnswer ByNr(CallContext& context, const QString& pattern, const QString& inconvenienceCode,
                                          const QString& specialityNr, const QString& specialityType);
EDkClientFacade::ArticleSearchAnswer ByCode(CallContext& context, const QString& pattern, const QString& inconvenienceCode,
                                            const QString& specialityNr, const QString& specialityType);
EDkClientFacade::ArticleSearchAnswer ByText(CallContext& context, const QString& pattern, const QString& inconvenienceCode,
                                            const QString& specialityNr, const QString& specialityType);
FacadeDataSet Find(CallContext& context, const QString& specialityType, const QString& specialityNr, const QString& pattern);
} // namespace EDkArticleSearch

namespace EDkArticles {
void SaveArticles(CallContext& context, DataSet& articles);
void SaveArticleCodes(CallContext& context, DataSet& codes);
} // namespace EDkArticles

namespace EDkPatientData {
FacadeDataSet Get(CallContext& context, int patientId);
void Save(CallContext& context, DataSet& patientData);
} // namespace EDkPatientData

// The patient and health insurance groups, an agreement of Vårdcentralen Norrby with the regional
// payer used by anna, a price list of a few articles and one bill of a demo patient; nothing is
// added twice.
void AddEDkDemoData(Database& database);

} // namespace qor
