#pragma once

#include "EcAdminFacade.h"
#include "EcClientFacade.h"
#include "EcReportFacade.h"
#include "Migrations.h"

#include <QHash>

namespace qor {

class CallContext;
class Database;
class DataSet;
class Dispatcher;

// The newest name of the user aliased u in a query, its login name while it has no data.
extern const QString kEconomyUserName;

inline constexpr auto kEconomySchemaArea = QLatin1StringView("economy");

// The economy modules (ec_modules, with their settings documents and code rules), the cash
// registers of the units (ec_cash_registers) with their users, the cash register sessions
// (ec_cash_sessions, at most one open per cash register) and their cash events.
QList<Migration> EconomyMigrations();

namespace EconomySchema {
// SQLite changes no column in place, and rebuilding a table others refer to would mean rebuilding
// them too. Where the change leaves the stored rows valid (a NOT NULL or a default dropped), the
// table's definition is rewritten in the schema, SQLite's documented way for such changes: the
// column's definition `from` becomes `to`, and the schema version is raised so every connection
// reads it again. An Exception when the definition does not hold `from` once.
void RewriteColumnOnSqlite(Database& database, const QString& table, const QString& from, const QString& to);
} // namespace EconomySchema

// The co-classes "EcClient", "EcAdmin" and "EcReport" (shares/facades/economy/EcClientFacade.h, EcAdminFacade.h,
// EcReportFacade.h). A cash register is used by its
// users who are members of its unit; a module is read by the users of its cash registers.
void RegisterEconomyFacade(Dispatcher& dispatcher);
// The articles a cashier makes from the items chosen (NewEcArticle, SaveEcArticle,
// AddEcArticleToCategory).
void RegisterEconomyCashRegisterArticleOperations(Dispatcher& dispatcher);

namespace EconomyRights {
// 1100 for no such cash register, 244 when the caller is not a member of its unit, 1102 when not
// one of its users.
void RequireCashRegisterUser(const CallContext& context, int ecCashRegId);
// 1101 unless the caller is a user of a cash register of the module at a unit he is a member of.
void RequireEcModuleUser(const CallContext& context, int ecModuleId);
// 1101 unless the caller is a user of a cash register at a unit he is a member of.
void RequireEconomyUser(const CallContext& context);
// RequireEcModuleUser, or RequireEconomyUser, unless the caller is a system administrator (the console).
void RequireEcModuleReader(const CallContext& context, int ecModuleId);
void RequireEconomyReader(const CallContext& context);
// The condition that the caller (bound as :caller) uses the cash register of the transaction m at
// a unit the caller is a member of: a query that selects by it serves only the caller's rows,
// which it notes.
QString CallerUsesCashRegisterOfMain(const CallContext& context);
} // namespace EconomyRights

namespace EconomyDeltas {
// 1108 unless every row of the delta is new.
void RequireOnlyNewRows(const DataSet& delta);
// A FacadeProtocolError that names the first of the fields the delta lacks.
void RequireFields(const DataSet& delta, const QStringList& fields);
} // namespace EconomyDeltas

namespace EconomyArguments {
// A FacadeProtocolError that names the argument unless the date is given.
void RequireDate(const QDateTime& date, const QString& argument);
} // namespace EconomyArguments

// The modules, cash registers and code rules the caller may use.
namespace EconomyModules {
FacadeDataSet UnitCashRegisters(CallContext& context, int unitId);
FacadeDataSet CommonSettings(CallContext& context, int ecModuleId);
FacadeDataSet CodeRules(CallContext& context, int ecModuleId);
FacadeDataSet Modules(CallContext& context);
// 1101 unless the caller is a user of a cash register of the module or a system administrator.
FacadeDataSet ItemTypes(CallContext& context, int ecModuleId);
// Active agreements by name; an addressId above 0 keeps those with that company.
FacadeDataSet Contracts(CallContext& context, int ecModuleId, int addressId);
} // namespace EconomyModules

// The patient as a payer: the patient, relatives, default payer, rebates and codes.
namespace EconomyPatients {
FacadeDataSet Patient(CallContext& context, int patientId);
FacadeDataSet Relatives(CallContext& context, int patientId);
FacadeDataSet DefaultPayer(CallContext& context, int patientId);
FacadeDataSet NewDefaultPayer(CallContext& context);
void SaveDefaultPayer(CallContext& context, DataSet& payer);
FacadeDataSet Rebates(CallContext& context, int ecModuleId, int patientId);
void SaveRebates(CallContext& context, DataSet& rebates);
FacadeDataSet Codes(CallContext& context, int ecModuleId, int patientId);
Migration CodesFromCardMigration();
FacadeDataSet Items(CallContext& context, int patientId, int ecModuleId);
} // namespace EconomyPatients

// Opening cash register sessions and adding their cash events.
namespace CashSessions {
struct StoredSession {
    int ecCashRegId = 0;
    bool closed = false;
};
// 1104 for no such session.
StoredSession Of(const CallContext& context, int trSessionId);
std::tuple<int, QDateTime> Open(CallContext& context, int ecCashRegId);
int LastClosed(CallContext& context, int ecCashRegId);
FacadeDataSet Events(CallContext& context, int trSessionId);
FacadeDataSet Empty(const QList<FieldDef>& fields);
int Save(CallContext& context, DataSet& session);
void SaveEvents(CallContext& context, DataSet& events);
} // namespace CashSessions

// Closing a cash register session.
namespace CashAccounting {
// Adds the closing events and stops the open session once; 1260 when it is closed already.
void Close(CallContext& context, int trSessionId);
// The session's receipt number and date range; no row without receipts.
FacadeDataSet TransactionRange(CallContext& context, int trSessionId);
} // namespace CashAccounting

// The article lines of receipts: stored with their receipt, read back, and the priced articles.
namespace ArticleLines {
struct Details {
    DataSet& itemCodes;
    DataSet& itemFuncs;
    DataSet& claims;
};
// 1141 for no such line, 1102 unless the caller uses the cash register of its transaction.
void RequireLineUser(const CallContext& context, int trArticleId);
// The stored id of every line by the TrArticleID the client gave it; lines of the module, of the
// receipt trMainId (null: pending lines, stored without a receipt).
QHash<int, int> Insert(CallContext& context, DataSet& articles, const QVariant& trMainId, int ecModuleId);
// 1114 for an item of no line.
void InsertItems(CallContext& context, DataSet& items, const QHash<int, int>& lines);
// 1108 for a stored row, 1140 for a detail of no line, 1142 for a claim under an agreement of
// another module. A claim names a pending line taken into the receipt (one of pendingLines) by
// its stored TrArticleID negated.
void InsertDetails(CallContext& context, const Details& details, const QHash<int, int>& lines, int ecModuleId,
                   const QList<int>& pendingLines = {});
EcClientFacade::ArticleDetailRecordsets EmptyDetails();
FacadeDataSet OfTransaction(CallContext& context, int trMainId);
FacadeDataSet Line(CallContext& context, int trArticleId);
FacadeDataSet Items(CallContext& context, int trArticleId);
FacadeDataSet ItemCodes(CallContext& context, int trArticleId);
FacadeDataSet ItemFuncs(CallContext& context, int trArticleId);
FacadeDataSet Claim(CallContext& context, int trArticleId);
// The visit date and paying company of each changed open pending line; 2350 for any other row or
// line, and for a line left without payer.
void UpdatePendingLines(CallContext& context, DataSet& lines);
} // namespace ArticleLines

// Confirming claims and setting the diagnosis of claimed lines.
namespace ArticleClaims {
// The caller confirms the claim now; 1261 for no such claim, the line's rights as above.
void Confirm(CallContext& context, int trArticleClaimId);
// The line's diagnosis code, and its name unless empty.
void SetDiagnosis(CallContext& context, int trArticleId, const QString& code, const QString& name);
} // namespace ArticleClaims

// Receipts stored whole.
namespace Transactions {
struct Sums {
    qint64 fee = 0;
    qint64 comp = 0;
    qint64 tax = 0;
};
// The economy module of the transaction row's cash register, which the caller uses, in its open
// session (1104, 1105, 1106).
int RequireOpenSession(const CallContext& context, DataSet& main);
// The transaction row numbered, dated and made by the caller now, with these sums; its TrMainID.
int InsertRow(CallContext& context, DataSet& main, int ecModuleId, const Sums& total);
// The paying patient's domicile kept on each receipt.
Migration DomicileMigration();
Migration DomicileCodesMigration();
EcClientFacade::TransactionRecordsets Empty();
// The receipt with its new lines and the stored pending lines it takes over; its TrMainID.
int Save(CallContext& context, DataSet& main, DataSet& articles, DataSet& items, const ArticleLines::Details& details,
         const QList<int>& pendingTrArticleIds = {});
// The agreements the receipt's lines are claimed under, each once, with their current
// reimbursement level (EcContractID, CurrentReimbLevel).
FacadeDataSet AgreementLevels(CallContext& context, int trMainId);
FacadeDataSet Get(CallContext& context, int trMainId);
FacadeDataSet SessionSums(CallContext& context, int trSessionId, int paymentKind, int userId, const QList<int>& ecArticleIds);
FacadeDataSet PeriodSums(CallContext& context, const QDateTime& fromDate, const QDateTime& toDate, int paymentKind, int userId,
                         const QList<int>& ecArticleIds);
// The condition on receipts m of PeriodSums: dated from :from to :to at the cash registers the
// user :caller uses at the units the caller is a member of.
QString CallersPeriodReceipts();
} // namespace Transactions

// Refunds and cancellations of stored receipts.
namespace Refunds {
Migration Migration();
FacadeDataSet Types(CallContext& context, int termList);
int SaveRefund(CallContext& context, DataSet& main, int orgTrMainId, int refundTypeId, const QList<int>& trArticleIds,
               const QString& comment);
std::tuple<FacadeDataSet, int> SaveCancellation(CallContext& context, DataSet& main, int orgTrMainId, int cancellationTypeId,
                                                const QString& comment);
FacadeDataSet RefundOf(CallContext& context, int trMainId);
FacadeDataSet CancellationOf(CallContext& context, int trMainId);
FacadeDataSet SessionTotals(CallContext& context, int trSessionId);
} // namespace Refunds

// A patient's transactions with their refund and cancellation links, and their lines.
namespace PatientTransactions {
FacadeDataSet Transactions(CallContext& context, int ecModuleId, int patientId);
FacadeDataSet Articles(CallContext& context, int ecModuleId, int patientId);
} // namespace PatientTransactions

// The transactions of a cash session or of a module's period with their article lines.
namespace TransactionList {
std::tuple<FacadeDataSet, FacadeDataSet> Read(CallContext& context, int ecModuleId, const QDateTime& fromDate,
                                              const QDateTime& toDate, int trSessionId);
// The transactions holding the article lines and those lines, at the cash registers the caller uses.
std::tuple<FacadeDataSet, FacadeDataSet> ReadByArticles(CallContext& context, const QList<int>& trArticleIds);
} // namespace TransactionList

// Article lines stored without a receipt, to be paid later.
namespace PendingArticles {
Migration Migration();
FacadeDataSet Patients(CallContext& context, int ecModuleId);
// The patient's pending lines her receipt can take over.
FacadeDataSet OfPatient(CallContext& context, int ecModuleId, int patientId);
// New lines saved without a receipt in the module.
void Save(CallContext& context, int ecModuleId, DataSet& articles, DataSet& items, DataSet& itemCodes, DataSet& itemFuncs);
// The sums of the pending lines listed; 1901 unless each is a pending line of the module and of
// the payer of main (its company, else its patient) not removed from its company's list.
Transactions::Sums SumsOf(CallContext& context, DataSet& main, int ecModuleId, const QList<int>& trArticleIds);
// The pending lines taken into the receipt; 1901 for one taken meanwhile.
void TakeInto(CallContext& context, int trMainId, const QList<int>& trArticleIds);
} // namespace PendingArticles
// The transaction articles and their items that the economy reports count, in the order stored.
namespace EconomyReports {
inline constexpr int kUnrecordedSelectionCode = 1116;
inline constexpr int kNoSessionCode = 1117;
inline constexpr int kNoPeriodCode = 1118;

// The restrictions shared by both runs; an empty list restricts nothing.
struct Selection {
    EcReportFacade::IdSelection cashRegisterIDs = {};
    EcReportFacade::IdSelection ecUnitIDs = {};
    EcReportFacade::IdSelection cashierIDs = {};      // user ids of the receipts' makers
    EcReportFacade::IdSelection careProviderIDs = {}; // user ids of the lines' care providers
    EcReportFacade::TextSelection includeStates = {};
    EcReportFacade::TextSelection excludeStates = {};
    EcReportFacade::IdSelection companyIDs = {};
    EcReportFacade::IdSelection qorUnitIDs = {}; // the receipts' units
};

// 1117 without a session, 1104 for an unknown one, 244 or 1102 unless the caller uses its cash
// register; 1116 for a non-empty list of states, which the receipts do not record. Cash register
// units and care providers restrict by the lines', companies by the receipt's paying company.
EcReportFacade::ReportData SessionData(CallContext& context, const EcReportFacade::IdSelection& sessionIDs,
                                       const Selection& selection);
// The module's receipts dated from fromDate to toDate, both included; 1118 for an invalid date,
// 1101 unless the caller uses a cash register of the module, 1116 as above.
EcReportFacade::ReportData PeriodData(CallContext& context, int ecModuleId, const QDateTime& fromDate, const QDateTime& toDate,
                                      const Selection& selection);
} // namespace EconomyReports

// The report and list definitions of the economy modules (ec_reports) and the lookups their
// editor offers; a module's definitions are read and saved by the users of its cash registers.
namespace EconomyReportDefinitions {
// 1560 for a row whose Type is neither a report nor a list.
inline constexpr int kReportKindCode = 1560;
// 1561 for the cash registers of another user than the caller.
inline constexpr int kOtherUsersCashRegistersCode = 1561;
Migration Migration();
void Register(Dispatcher& dispatcher);
} // namespace EconomyReportDefinitions

// The module "Ekonomi Norrby" with the cash register "Kassa 1" at Vårdcentralen Norrby, anna as
// its user, an open session with the day's payments and the visit items; nothing is added twice.
// Beside it the module "Fotvård Norrby" in fee calculation mode (EconomyDemoSteps.h).
void AddEconomyDemoData(Database& database);
// More profiles, price levels, fee formulas and summation types of "Ekonomi Norrby", added after
// every other area's demo data so that no earlier demo row changes its key.
void AddFurtherEconomyDemoData(Database& database);

} // namespace qor
