/*
 * Binds each operation of the lab module to the function that carries it out, and states with each
 * binding which kind of caller it is for. The bindings fall into four groups, for orders, results,
 * catalogues and tracking, and RegisterLabFacade applies them to the dispatcher it is given. A
 * call goes straight to the lab function, or through a small lambda where that function's
 * parameters differ from what the operation passes. Nothing is kept here between calls.
 */
#include "LabFacadeOperations.h"

#include "CallContext.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "LabCatalogs.h"
#include "LabOrders.h"
#include "LabResults.h"
#include "LabRows.h"
#include "LabTracking.h"

#include <memory>

namespace qor {

namespace {

using namespace LabFacade;

void RegisterOrders(Dispatcher& dispatcher)
{
    // New needs neither session nor patient, so the lambda drops the context, and the operation is
    // open to AnyUser where reading and saving orders ask for UnitData.
    dispatcher.Register(NewOrder, FacadeCaller::AnyUser, [](CallContext&) { return LabOrders::New(); });
    dispatcher.Register(GetOrder, FacadeCaller::UnitData, LabOrders::Get);
    dispatcher.Register(GetOrderVersion, FacadeCaller::UnitData, LabOrders::GetVersion);
    // The operation brings six recordset handles and Save works on the recordsets themselves, so
    // the lambda dereferences them. All six have one type, so a swapped pair would still compile:
    // keep their order equal to that of LabOrders::Save.
    dispatcher.Register(SaveOrder, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& order, const FacadeDataSet& items,
                           const FacadeDataSet& addInfo, const FacadeDataSet& labAddress, const FacadeDataSet& medication,
                           const FacadeDataSet& copyTo) {
                            return LabOrders::Save(context, *order, *items, *addInfo, *labAddress, *medication, *copyTo);
                        });
    dispatcher.Register(GetOrders, FacadeCaller::UnitData, LabOrders::List);
    dispatcher.Register(GetOrderResults, FacadeCaller::UnitData, LabOrders::Results);
    // Serves order rows and result rows alike, because LabOrders::Sign looks at the row and picks
    // the engine. SignResult is the variant for results alone.
    dispatcher.Register(SignDataRow, FacadeCaller::UnitData, LabOrders::Sign);
    // The DataRowMsgOut object is gone at the end of this statement, while the table is under
    // shared ownership and can outlive it.
    DataRowMsgOut(std::make_shared<const DataRowTable>(OrderModule())).Register(dispatcher);
}

void RegisterResults(Dispatcher& dispatcher)
{
    dispatcher.Register(NewResult, FacadeCaller::AnyUser, [](CallContext&) { return LabResults::New(); });
    dispatcher.Register(GetResult, FacadeCaller::UnitData, LabResults::Get);
    dispatcher.Register(GetResultVersion, FacadeCaller::UnitData, LabResults::GetVersion);
    dispatcher.Register(SaveResult, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& result, const FacadeDataSet& groups,
                           const FacadeDataSet& lines, const FacadeDataSet& labAddress, const FacadeDataSet& medication,
                           const FacadeDataSet& copyTo) {
                            return LabResults::Save(context, *result, *groups, *lines, *labAddress, *medication, *copyTo);
                        });
    dispatcher.Register(GetResults, FacadeCaller::UnitData, LabResults::List);
    // The same test by which LabOrders::Sign tells a result from an order.
    dispatcher.Register(IsResult, FacadeCaller::UnitData, LabRows::IsResultRow);
    dispatcher.Register(GetResultOrder, FacadeCaller::UnitData, LabResults::Order);
    // The order id comes first and the result id second; both are plain integers, so the compiler
    // would not notice a swap.
    dispatcher.Register(LinkResultToOrder, FacadeCaller::UnitData, LabResults::LinkToOrder);
    dispatcher.Register(GetResultAnalyses, FacadeCaller::UnitData, LabResults::Analyses);
    dispatcher.Register(SignResult, FacadeCaller::UnitData, LabResults::Sign);
}

void RegisterCatalogs(Dispatcher& dispatcher)
{
    dispatcher.Register(GetLabs, FacadeCaller::UnitData, LabCatalogs::Labs);
    // The three catalogue reads are open to AnyUser, while the laboratories, referring users and
    // attention signals ask for UnitData.
    dispatcher.Register(GetLabCatalogs, FacadeCaller::AnyUser, LabCatalogs::LabCatalogs);
    dispatcher.Register(HasExternalCatalog, FacadeCaller::AnyUser, LabCatalogs::HasExternalCatalog);
    dispatcher.Register(GetCatalog, FacadeCaller::AnyUser, LabCatalogs::Catalog);
    dispatcher.Register(GetReferringUsers, FacadeCaller::UnitData, LabCatalogs::ReferringUsers);
    dispatcher.Register(GetAttentionSignals, FacadeCaller::UnitData, LabCatalogs::AttentionSignals);
}

void RegisterTracking(Dispatcher& dispatcher)
{
    dispatcher.Register(GetRecentEvents, FacadeCaller::UnitData, LabTracking::RecentEvents);
    dispatcher.Register(GetRecentResults, FacadeCaller::UnitData, LabTracking::RecentResults);
    dispatcher.Register(GetOrdersToTrack, FacadeCaller::UnitData, LabTracking::OrdersToTrack);
    dispatcher.Register(GetResultsToTrack, FacadeCaller::UnitData, LabTracking::ResultsToTrack);
    dispatcher.Register(RemoveFromTracking, FacadeCaller::UnitData, LabTracking::RemoveFromTracking);
    dispatcher.Register(GetResultsOfDay, FacadeCaller::UnitData, LabTracking::ResultsOfDay);
    dispatcher.Register(GetOpenOrders, FacadeCaller::UnitData, LabTracking::OpenOrders);
    dispatcher.Register(GetSentMessages, FacadeCaller::UnitData, LabTracking::SentMessages);
    dispatcher.Register(GetToSendEntries, FacadeCaller::UnitData, LabTracking::ToSendEntries);
}

} // namespace

// The four helpers are local to this file, so an operation added to one of them needs no change
// here, but a new group needs its own call.
void RegisterLabFacade(Dispatcher& dispatcher)
{
    RegisterOrders(dispatcher);
    RegisterResults(dispatcher);
    RegisterCatalogs(dispatcher);
    RegisterTracking(dispatcher);
}

} // namespace qor
