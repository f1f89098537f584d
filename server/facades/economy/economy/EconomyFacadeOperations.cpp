/*
 * Binds the operations of the economy area to the functions that carry them out, in one pass over
 * the given dispatcher. A binding names the operation, the kind of caller and a handler that takes
 * the call context first and the operation's arguments after it. Handlers whose parameters already
 * fit are passed by name; lambdas unwrap data sets, fix an argument, group selections or combine
 * two results. No state is kept here: what this code answers for is caller kind and argument
 * order. Further groups of operations are added by registration functions that receive the same
 * dispatcher.
 */
#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EconomyAdmin.h"
#include "EconomyClaimDiagnoses.h"
#include "EconomyArticles.h"
#include "EconomyClaimBases.h"
#include "EconomyClaimVersions.h"
#include "EconomyCompanies.h"
#include "EconomyItemStatistics.h"
#include "EconomyRegistrationReads.h"
#include "EconomySessionHistory.h"
#include "EconomyStore.h"
#include "EconomyStoredCodes.h"
#include "EconomySummations.h"

namespace qor {

// The using directive opens EcClientFacade only, so an operation of EcAdminFacade or
// EcReportFacade needs its qualifier, as GetEcItemTypes and GetSessionReportData show. From
// EcReportFacade just the two selection types are brought in by name.
void RegisterEconomyFacade(Dispatcher& dispatcher)
{
    using namespace EcClientFacade;
    using EcReportFacade::IdSelection;
    using EcReportFacade::TextSelection;
    dispatcher.Register(GetUnitCashRegisters, FacadeCaller::UnitData, EconomyModules::UnitCashRegisters);
    dispatcher.Register(GetEcModuleCommonSettings, FacadeCaller::UnitData, EconomyModules::CommonSettings);
    dispatcher.Register(GetEcModuleCodeRules, FacadeCaller::UnitData, EconomyModules::CodeRules);
    dispatcher.Register(GetOpenCashSession, FacadeCaller::UnitData, CashSessions::Open);
    dispatcher.Register(GetLastCashSessionID, FacadeCaller::UnitData, CashSessions::LastClosed);
    dispatcher.Register(GetSessionEvents, FacadeCaller::UnitData, CashSessions::Events);
    // AnyUser goes to the bindings that only build empty record sets and to GetEcModules; the
    // other bindings written out here are UnitData. The context stays unnamed because nothing is
    // read through it, but the parameter is part of a handler's shape. CashSessions::Empty also
    // serves NewSessionEvents, with the field list making the difference.
    dispatcher.Register(NewCashSession, FacadeCaller::AnyUser,
                        [](CallContext&) { return CashSessions::Empty(CashSessionFields()); });
    // The star passes on the data set inside the FacadeDataSet argument, which is why such
    // operations are bound through a lambda. This one returns what Save yields; the lambda of
    // SaveSessionEvents has no return and so hands back nothing.
    dispatcher.Register(SaveCashSession, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& session) { return CashSessions::Save(context, *session); });
    dispatcher.Register(NewSessionEvents, FacadeCaller::AnyUser,
                        [](CallContext&) { return CashSessions::Empty(SessionEventFields()); });
    dispatcher.Register(SaveSessionEvents, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& events) { CashSessions::SaveEvents(context, *events); });
    dispatcher.Register(CloseCashSession, FacadeCaller::UnitData, CashAccounting::Close);
    dispatcher.Register(GetSessionTransactionRange, FacadeCaller::UnitData, CashAccounting::TransactionRange);
    dispatcher.Register(GetEcPatient, FacadeCaller::UnitData, EconomyPatients::Patient);
    dispatcher.Register(GetPatientRelatives, FacadeCaller::UnitData, EconomyPatients::Relatives);
    dispatcher.Register(GetPatientDefaultPayer, FacadeCaller::UnitData, EconomyPatients::DefaultPayer);
    dispatcher.Register(NewPatientDefaultPayer, FacadeCaller::UnitData, EconomyPatients::NewDefaultPayer);
    dispatcher.Register(SavePatientDefaultPayer, FacadeCaller::UnitData, [](CallContext& context, const FacadeDataSet& payer) {
        EconomyPatients::SaveDefaultPayer(context, *payer);
    });
    dispatcher.Register(GetPatientRebates, FacadeCaller::UnitData, EconomyPatients::Rebates);
    dispatcher.Register(GetPatientModuleCodes, FacadeCaller::UnitData, EconomyPatients::Codes);
    dispatcher.Register(GetEcModules, FacadeCaller::AnyUser, EconomyModules::Modules);
    dispatcher.Register(GetPatientEcItems, FacadeCaller::UnitData, EconomyPatients::Items);
    dispatcher.Register(EcAdminFacade::GetEcItemTypes, FacadeCaller::UnitData, EconomyModules::ItemTypes);
    dispatcher.Register(NewTransactionRecordsets, FacadeCaller::AnyUser, [](CallContext&) { return Transactions::Empty(); });
    dispatcher.Register(NewArticleDetailRecordsets, FacadeCaller::AnyUser,
                        [](CallContext&) { return ArticleLines::EmptyDetails(); });
    // Six data sets of one type arrive in a fixed order, so two swapped names would still compile
    // and send the wrong rows to Save. The braces gather the last three, item codes, item
    // functions and claims, into one argument, again by position.
    dispatcher.Register(SaveTransaction, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& main, const FacadeDataSet& articles,
                           const FacadeDataSet& items, const FacadeDataSet& itemCodes, const FacadeDataSet& itemFuncs,
                           const FacadeDataSet& claims) {
                            return Transactions::Save(context, *main, *articles, *items, {*itemCodes, *itemFuncs, *claims});
                        });
    dispatcher.Register(SaveTransactionWithPendingArticles, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& main, const FacadeDataSet& articles,
                           const FacadeDataSet& items, const FacadeDataSet& itemCodes, const FacadeDataSet& itemFuncs,
                           const FacadeDataSet& claims, const QList<int>& pendingTrArticleIds) {
                            // The same save as for SaveTransaction, with the pending line ids as a
                            // last argument. It has to run before the return below, because the
                            // agreement levels are read by the id it yields.
                            const int trMainId = Transactions::Save(context, *main, *articles, *items,
                                                                    {*itemCodes, *itemFuncs, *claims}, pendingTrArticleIds);
                            // The order in the tuple is the order of the two results: the
                            // agreement levels first, then the transaction's id.
                            return std::tuple{Transactions::AgreementLevels(context, trMainId), trMainId};
                        });
    // No main set comes with pending articles, so the module id is an argument of its own, and
    // there is no claims set. The four sets are passed one by one, not braced as for
    // Transactions::Save.
    dispatcher.Register(SavePendingArticles, FacadeCaller::UnitData,
                        [](CallContext& context, int ecModuleId, const FacadeDataSet& articles, const FacadeDataSet& items,
                           const FacadeDataSet& itemCodes, const FacadeDataSet& itemFuncs) {
                            PendingArticles::Save(context, ecModuleId, *articles, *items, *itemCodes, *itemFuncs);
                        });
    dispatcher.Register(GetTrMain, FacadeCaller::UnitData, Transactions::Get);
    dispatcher.Register(GetTrMainArticles, FacadeCaller::UnitData, ArticleLines::OfTransaction);
    dispatcher.Register(GetTrArticle, FacadeCaller::UnitData, ArticleLines::Line);
    dispatcher.Register(GetTrArticleItems, FacadeCaller::UnitData, ArticleLines::Items);
    dispatcher.Register(GetTrArticleItemCodes, FacadeCaller::UnitData, ArticleLines::ItemCodes);
    dispatcher.Register(GetTrArticleItemFuncs, FacadeCaller::UnitData, ArticleLines::ItemFuncs);
    dispatcher.Register(GetTrArticleClaim, FacadeCaller::UnitData, ArticleLines::Claim);
    // The operation's name is general, but the work goes to UpdatePendingLines; look there for
    // which lines and columns may change.
    dispatcher.Register(UpdateTrArticle, FacadeCaller::UnitData, [](CallContext& context, const FacadeDataSet& article) {
        ArticleLines::UpdatePendingLines(context, *article);
    });
    dispatcher.Register(ConfirmTrArticleClaim, FacadeCaller::UnitData, ArticleClaims::Confirm);
    dispatcher.Register(SaveTrArticleDiagnosis, FacadeCaller::UnitData, ArticleClaims::SetDiagnosis);
    // Shares EconomyModules::Contracts with GetEcContractsByAddress, where the caller supplies the
    // third argument; here it is fixed to 0. A change in how Contracts treats 0 therefore changes
    // this operation.
    dispatcher.Register(GetActiveEcContracts, FacadeCaller::UnitData,
                        [](CallContext& context, int ecModuleId) { return EconomyModules::Contracts(context, ecModuleId, 0); });
    dispatcher.Register(GetEcContractsByAddress, FacadeCaller::UnitData, EconomyModules::Contracts);
    dispatcher.Register(GetSessionSums, FacadeCaller::UnitData, Transactions::SessionSums);
    dispatcher.Register(GetPeriodSums, FacadeCaller::UnitData, Transactions::PeriodSums);
    // Refund and cancellation types come from one function and are told apart by the term list
    // constant. The constant is fixed in the lambda, so the client has no argument to choose a
    // list with.
    dispatcher.Register(GetRefundTypes, FacadeCaller::UnitData,
                        [](CallContext& context) { return Refunds::Types(context, kRefundTypeTermList); });
    dispatcher.Register(GetCancellationTypes, FacadeCaller::UnitData,
                        [](CallContext& context) { return Refunds::Types(context, kCancellationTypeTermList); });
    // orgTrMainId and refundTypeId are neighbouring ints, so the compiler does not notice if they
    // change places. A refund names its article lines in trArticleIds; SaveTrCancellation has no
    // such list.
    dispatcher.Register(SaveTrRefund, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& main, int orgTrMainId, int refundTypeId,
                           const QList<int>& trArticleIds, const QString& comment) {
                            return Refunds::SaveRefund(context, *main, orgTrMainId, refundTypeId, trArticleIds, comment);
                        });
    dispatcher.Register(SaveTrCancellation, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& main, int orgTrMainId, int cancellationTypeId,
                           const QString& comment) {
                            return Refunds::SaveCancellation(context, *main, orgTrMainId, cancellationTypeId, comment);
                        });
    dispatcher.Register(GetTrRefund, FacadeCaller::UnitData, Refunds::RefundOf);
    dispatcher.Register(GetTrCancellation, FacadeCaller::UnitData, Refunds::CancellationOf);
    dispatcher.Register(GetSessionCancelRefundTotals, FacadeCaller::UnitData, Refunds::SessionTotals);
    dispatcher.Register(GetPatientTransactions, FacadeCaller::UnitData, PatientTransactions::Transactions);
    dispatcher.Register(GetPatientTransactionArticles, FacadeCaller::UnitData, PatientTransactions::Articles);
    dispatcher.Register(GetPatientsWithPendingArticles, FacadeCaller::UnitData, PendingArticles::Patients);
    dispatcher.Register(GetPendingArticles, FacadeCaller::UnitData, PendingArticles::OfPatient);
    dispatcher.Register(GetTransactionList, FacadeCaller::UnitData, TransactionList::Read);
    dispatcher.Register(SavePatientEcItems, FacadeCaller::UnitData, [](CallContext& context, const FacadeDataSet& rebates) {
        EconomyPatients::SaveRebates(context, *rebates);
    });
    // The calls from here to EconomyReportDefinitions::Register each add a group of operations
    // kept elsewhere. Leaving one out still compiles, but this function then no longer registers
    // that group.
    RegisterEconomyArticleOperations(dispatcher);
    RegisterEconomyCashRegisterArticleOperations(dispatcher);
    RegisterEconomyAdminOperations(dispatcher);
    RegisterEconomyClaimOperations(dispatcher);
    RegisterEconomyClaimVersionOperations(dispatcher);
    RegisterEconomyClaimDiagnosisOperations(dispatcher);
    StoredCodes::RegisterOperations(dispatcher);
    RegisterEconomySessionHistoryOperations(dispatcher);
    RegisterEconomySummationOperations(dispatcher);
    RegisterEconomyItemStatisticsOperations(dispatcher);
    RegisterEconomyCompanyOperations(dispatcher);
    RegisterEconomyRegistrationReads(dispatcher);
    EconomyReportDefinitions::Register(dispatcher);
    // The ids are taken out of the selection here because ReadByArticles gets the bare list,
    // whereas the two report operations below pass their selections on whole.
    dispatcher.Register(EcReportFacade::GetTransactionsByArticles, FacadeCaller::UnitData,
                        [](CallContext& context, const IdSelection& trArticleIDs) {
                            return TransactionList::ReadByArticles(context, trArticleIDs.values);
                        });
    // The session selection stays outside the braces; the other eight fill one filter argument by
    // position. Six of them are IdSelection and two TextSelection, so a swap within a kind, such
    // as include and exclude states, compiles and selects the wrong data.
    dispatcher.Register(EcReportFacade::GetSessionReportData, FacadeCaller::UnitData,
                        [](CallContext& context, const IdSelection& sessionIDs, const IdSelection& cashRegisterIDs,
                           const IdSelection& ecUnitIDs, const IdSelection& cashierIDs, const IdSelection& careProviderIDs,
                           const TextSelection& includeStates, const TextSelection& excludeStates, const IdSelection& companyIDs,
                           const IdSelection& qorUnitIDs) {
                            return EconomyReports::SessionData(context, sessionIDs,
                                                               {cashRegisterIDs, ecUnitIDs, cashierIDs, careProviderIDs,
                                                                includeStates, excludeStates, companyIDs, qorUnitIDs});
                        });
    // A module and two dates take the place of the sessions, followed by the same eight filters in
    // the same order as for GetSessionReportData. A new filter has to go into both brace lists at
    // the same position. The dates are handed on as they come; EconomyReports has its own code for
    // a period report without them.
    dispatcher.Register(EcReportFacade::GetPeriodReportData, FacadeCaller::UnitData,
                        [](CallContext& context, int ecModuleId, const QDateTime& fromDate, const QDateTime& toDate,
                           const IdSelection& cashRegisterIDs, const IdSelection& ecUnitIDs, const IdSelection& cashierIDs,
                           const IdSelection& careProviderIDs, const TextSelection& includeStates,
                           const TextSelection& excludeStates, const IdSelection& companyIDs, const IdSelection& qorUnitIDs) {
                            return EconomyReports::PeriodData(context, ecModuleId, fromDate, toDate,
                                                              {cashRegisterIDs, ecUnitIDs, cashierIDs, careProviderIDs,
                                                               includeStates, excludeStates, companyIDs, qorUnitIDs});
                        });
}

} // namespace qor
