/*
 * Connects the economy operations to their handlers, from cash sessions and patients to
 * transactions, refunds and reports. RegisterEconomyFacade registers a first group itself, then
 * passes the same dispatcher to the registration functions of the other economy areas, and ends
 * with the report reads. Where a handler's parameters differ from the operation's, a lambda adapts
 * them: it dereferences data sets, supplies a constant, bundles selections or shapes the result.
 * The lambdas add no rights checks of their own, so such checks belong in the handlers.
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

void RegisterEconomyFacade(Dispatcher& dispatcher)
{
    using namespace EcClientFacade;
    using EcReportFacade::IdSelection;
    using EcReportFacade::TextSelection;
    dispatcher.Register(GetUnitCashRegisters, EconomyModules::UnitCashRegisters);
    dispatcher.Register(GetEcModuleCommonSettings, EconomyModules::CommonSettings);
    dispatcher.Register(GetEcModuleCodeRules, EconomyModules::CodeRules);
    dispatcher.Register(GetOpenCashSession, CashSessions::Open);
    dispatcher.Register(GetLastCashSessionID, CashSessions::LastClosed);
    dispatcher.Register(GetSessionEvents, CashSessions::Events);
    // NewCashSession and NewSessionEvents share CashSessions::Empty, and the field list passed in
    // decides which columns the empty data set gets.
    dispatcher.Register(NewCashSession, [](CallContext&) { return CashSessions::Empty(CashSessionFields()); });
    dispatcher.Register(SaveCashSession,
                        [](CallContext& context, const FacadeDataSet& session) { return CashSessions::Save(context, *session); });
    dispatcher.Register(NewSessionEvents, [](CallContext&) { return CashSessions::Empty(SessionEventFields()); });
    // Returns nothing, unlike SaveCashSession above, which hands back the result of its Save.
    dispatcher.Register(SaveSessionEvents,
                        [](CallContext& context, const FacadeDataSet& events) { CashSessions::SaveEvents(context, *events); });
    dispatcher.Register(CloseCashSession, CashAccounting::Close);
    dispatcher.Register(GetSessionTransactionRange, CashAccounting::TransactionRange);
    dispatcher.Register(GetEcPatient, EconomyPatients::Patient);
    dispatcher.Register(GetPatientRelatives, EconomyPatients::Relatives);
    dispatcher.Register(GetPatientDefaultPayer, EconomyPatients::DefaultPayer);
    dispatcher.Register(NewPatientDefaultPayer, EconomyPatients::NewDefaultPayer);
    dispatcher.Register(SavePatientDefaultPayer, [](CallContext& context, const FacadeDataSet& payer) {
        EconomyPatients::SaveDefaultPayer(context, *payer);
    });
    dispatcher.Register(GetPatientRebates, EconomyPatients::Rebates);
    dispatcher.Register(GetPatientModuleCodes, EconomyPatients::Codes);
    dispatcher.Register(GetEcModules, EconomyModules::Modules);
    dispatcher.Register(GetPatientEcItems, EconomyPatients::Items);
    // Written with its namespace because the operation belongs to EcAdminFacade, while the using
    // directive above opens EcClientFacade.
    dispatcher.Register(EcAdminFacade::GetEcItemTypes, EconomyModules::ItemTypes);
    dispatcher.Register(NewTransactionRecordsets, [](CallContext&) { return Transactions::Empty(); });
    dispatcher.Register(NewArticleDetailRecordsets, [](CallContext&) { return ArticleLines::EmptyDetails(); });
    // The item codes, item functions and claims travel as one braced argument, in that order. The
    // three have the same type, so the compiler would not notice if two of them changed places.
    dispatcher.Register(SaveTransaction, [](CallContext& context, const FacadeDataSet& main, const FacadeDataSet& articles,
                                            const FacadeDataSet& items, const FacadeDataSet& itemCodes,
                                            const FacadeDataSet& itemFuncs, const FacadeDataSet& claims) {
        return Transactions::Save(context, *main, *articles, *items, {*itemCodes, *itemFuncs, *claims});
    });
    // Uses the same Save as SaveTransaction, with the ids of the pending articles as an extra last
    // argument. Save has to run first, because the id it returns is what AgreementLevels is asked
    // about. The tuple gives the levels first and the transaction id second, and that order is
    // part of the operation's answer.
    dispatcher.Register(SaveTransactionWithPendingArticles,
                        [](CallContext& context, const FacadeDataSet& main, const FacadeDataSet& articles,
                           const FacadeDataSet& items, const FacadeDataSet& itemCodes, const FacadeDataSet& itemFuncs,
                           const FacadeDataSet& claims, const QList<int>& pendingTrArticleIds) {
                            const int trMainId = Transactions::Save(context, *main, *articles, *items,
                                                                    {*itemCodes, *itemFuncs, *claims}, pendingTrArticleIds);
                            return std::tuple{Transactions::AgreementLevels(context, trMainId), trMainId};
                        });
    // Pending articles are saved without a main row or claims, so the module id comes as an
    // argument of its own.
    dispatcher.Register(SavePendingArticles,
                        [](CallContext& context, int ecModuleId, const FacadeDataSet& articles, const FacadeDataSet& items,
                           const FacadeDataSet& itemCodes, const FacadeDataSet& itemFuncs) {
                            PendingArticles::Save(context, ecModuleId, *articles, *items, *itemCodes, *itemFuncs);
                        });
    dispatcher.Register(GetTrMain, Transactions::Get);
    dispatcher.Register(GetTrMainArticles, ArticleLines::OfTransaction);
    dispatcher.Register(GetTrArticle, ArticleLines::Line);
    dispatcher.Register(GetTrArticleItems, ArticleLines::Items);
    dispatcher.Register(GetTrArticleItemCodes, ArticleLines::ItemCodes);
    dispatcher.Register(GetTrArticleItemFuncs, ArticleLines::ItemFuncs);
    dispatcher.Register(GetTrArticleClaim, ArticleLines::Claim);
    dispatcher.Register(UpdateTrArticle,
                        [](CallContext& context, const FacadeDataSet& article) { ArticleLines::UpdateDates(context, *article); });
    dispatcher.Register(ConfirmTrArticleClaim, ArticleClaims::Confirm);
    dispatcher.Register(SaveTrArticleDiagnosis, ArticleClaims::SetDiagnosis);
    // Shares Contracts with GetEcContractsByAddress below. Here the third argument is fixed at 0,
    // whereas that operation takes it from its caller.
    dispatcher.Register(GetActiveEcContracts,
                        [](CallContext& context, int ecModuleId) { return EconomyModules::Contracts(context, ecModuleId, 0); });
    dispatcher.Register(GetEcContractsByAddress, EconomyModules::Contracts);
    dispatcher.Register(GetSessionSums, Transactions::SessionSums);
    dispatcher.Register(GetPeriodSums, Transactions::PeriodSums);
    // Refund types and cancellation types are read by the same function, and the term list
    // constant alone tells them apart.
    dispatcher.Register(GetRefundTypes, [](CallContext& context) { return Refunds::Types(context, kRefundTypeTermList); });
    dispatcher.Register(GetCancellationTypes,
                        [](CallContext& context) { return Refunds::Types(context, kCancellationTypeTermList); });
    // A refund names the article lines it covers through trArticleIds. The cancellation below has
    // no such list and refers to the original transaction by its id alone.
    dispatcher.Register(SaveTrRefund, [](CallContext& context, const FacadeDataSet& main, int orgTrMainId, int refundTypeId,
                                         const QList<int>& trArticleIds, const QString& comment) {
        return Refunds::SaveRefund(context, *main, orgTrMainId, refundTypeId, trArticleIds, comment);
    });
    dispatcher.Register(SaveTrCancellation, [](CallContext& context, const FacadeDataSet& main, int orgTrMainId,
                                               int cancellationTypeId, const QString& comment) {
        return Refunds::SaveCancellation(context, *main, orgTrMainId, cancellationTypeId, comment);
    });
    dispatcher.Register(GetTrRefund, Refunds::RefundOf);
    dispatcher.Register(GetTrCancellation, Refunds::CancellationOf);
    dispatcher.Register(GetSessionCancelRefundTotals, Refunds::SessionTotals);
    dispatcher.Register(GetPatientTransactions, PatientTransactions::Transactions);
    dispatcher.Register(GetPatientTransactionArticles, PatientTransactions::Articles);
    dispatcher.Register(GetPatientsWithPendingArticles, PendingArticles::Patients);
    dispatcher.Register(GetPendingArticles, PendingArticles::OfPatient);
    dispatcher.Register(GetTransactionList, TransactionList::Read);
    // The rows are saved as rebates, which matches the reading side: GetPatientEcItems takes its
    // rows from ec_patient_rebates as well.
    dispatcher.Register(SavePatientEcItems, [](CallContext& context, const FacadeDataSet& rebates) {
        EconomyPatients::SaveRebates(context, *rebates);
    });
    // From here on each function registers the operations of its own area on the same dispatcher.
    // A new area needs its call in this list, or the dispatcher never learns of its operations
    // through this function.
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
    // ReadByArticles takes the plain list, so the values are taken out of the selection here. The
    // two report operations below pass their selections on whole.
    dispatcher.Register(EcReportFacade::GetTransactionsByArticles,
                        [](CallContext& context, const IdSelection& trArticleIDs) {
                            return TransactionList::ReadByArticles(context, trArticleIDs.values);
                        });
    // The session ids choose what the report covers and stay a separate argument, while the other
    // eight selections are bundled into one braced value. Their order there must follow the
    // members they fill: six of the eight are IdSelection, so two swapped ones would still compile
    // and filter by the wrong ids.
    dispatcher.Register(EcReportFacade::GetSessionReportData,
                        [](CallContext& context, const IdSelection& sessionIDs, const IdSelection& cashRegisterIDs,
                           const IdSelection& ecUnitIDs, const IdSelection& cashierIDs, const IdSelection& careProviderIDs,
                           const TextSelection& includeStates, const TextSelection& excludeStates,
                           const IdSelection& companyIDs, const IdSelection& qorUnitIDs) {
                            return EconomyReports::SessionData(context, sessionIDs,
                                                               {cashRegisterIDs, ecUnitIDs, cashierIDs, careProviderIDs,
                                                                includeStates, excludeStates, companyIDs, qorUnitIDs});
                        });
    // Passes the same eight selections in the same order as the session report, but the range
    // comes from a module and two dates instead of session ids. A selection added to one report's
    // bundle has to be added to the other as well, since both fill it by position.
    dispatcher.Register(EcReportFacade::GetPeriodReportData,
                        [](CallContext& context, int ecModuleId, const QDateTime& fromDate, const QDateTime& toDate,
                           const IdSelection& cashRegisterIDs, const IdSelection& ecUnitIDs, const IdSelection& cashierIDs,
                           const IdSelection& careProviderIDs, const TextSelection& includeStates,
                           const TextSelection& excludeStates, const IdSelection& companyIDs,
                           const IdSelection& qorUnitIDs) {
                            return EconomyReports::PeriodData(context, ecModuleId, fromDate, toDate,
                                                              {cashRegisterIDs, ecUnitIDs, cashierIDs, careProviderIDs,
                                                               includeStates, excludeStates, companyIDs, qorUnitIDs});
                        });
}

} // namespace qor
