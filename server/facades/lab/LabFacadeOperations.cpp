/*
 * Connects the lab facade's operations to the functions behind them, in four groups: orders,
 * results, catalogs and tracking. RegisterLabFacade runs the groups one after another on the same
 * dispatcher. Most functions are registered as they are; lambdas are used where a call must drop
 * the context or unwrap data sets.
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

// Covers an order from the empty form to signing, and adds the outgoing-message operations for the
// order module's data rows.
void RegisterOrders(Dispatcher& dispatcher)
{
    dispatcher.Register(NewOrder, [](CallContext&) { return LabOrders::New(); });
    dispatcher.Register(GetOrder, LabOrders::Get);
    dispatcher.Register(GetOrderVersion, LabOrders::GetVersion);
    // The six data sets have the same type, so the compiler can't catch a swapped pair; their
    // order here has to match both the client's call and LabOrders::Save.
    dispatcher.Register(SaveOrder, [](CallContext& context, const FacadeDataSet& order, const FacadeDataSet& items,
                                      const FacadeDataSet& addInfo, const FacadeDataSet& labAddress,
                                      const FacadeDataSet& medication, const FacadeDataSet& copyTo) {
        return LabOrders::Save(context, *order, *items, *addInfo, *labAddress, *medication, *copyTo);
    });
    dispatcher.Register(GetOrders, LabOrders::List);
    dispatcher.Register(GetOrderResults, LabOrders::Results);
    dispatcher.Register(SignDataRow, LabOrders::Sign);
    // The DataRowMsgOut object is a temporary that ends with this statement. The table is held by
    // shared pointer, so it can outlive that object for as long as a copy of the pointer exists.
    DataRowMsgOut(std::make_shared<const DataRowTable>(OrderModule())).Register(dispatcher);
}

// Mirrors the order operations and adds the link between the two: GetResultOrder reads a result's
// order and LinkResultToOrder sets it.
void RegisterResults(Dispatcher& dispatcher)
{
    dispatcher.Register(NewResult, [](CallContext&) { return LabResults::New(); });
    dispatcher.Register(GetResult, LabResults::Get);
    dispatcher.Register(GetResultVersion, LabResults::GetVersion);
    // Takes groups and lines where SaveOrder takes items and addInfo; the last three sets are the
    // same in both. Position alone tells them apart.
    dispatcher.Register(SaveResult, [](CallContext& context, const FacadeDataSet& result, const FacadeDataSet& groups,
                                       const FacadeDataSet& lines, const FacadeDataSet& labAddress,
                                       const FacadeDataSet& medication, const FacadeDataSet& copyTo) {
        return LabResults::Save(context, *result, *groups, *lines, *labAddress, *medication, *copyTo);
    });
    dispatcher.Register(GetResults, LabResults::List);
    dispatcher.Register(IsResult, LabRows::IsResultRow);
    dispatcher.Register(GetResultOrder, LabResults::Order);
    dispatcher.Register(LinkResultToOrder, LabResults::LinkToOrder);
    dispatcher.Register(GetResultAnalyses, LabResults::Analyses);
    dispatcher.Register(SignResult, LabResults::Sign);
}

// These are lookups without a save operation among them.
void RegisterCatalogs(Dispatcher& dispatcher)
{
    dispatcher.Register(GetLabs, LabCatalogs::Labs);
    dispatcher.Register(GetLabCatalogs, LabCatalogs::LabCatalogs);
    dispatcher.Register(HasExternalCatalog, LabCatalogs::HasExternalCatalog);
    dispatcher.Register(GetCatalog, LabCatalogs::Catalog);
    dispatcher.Register(GetReferringUsers, LabCatalogs::ReferringUsers);
    dispatcher.Register(GetAttentionSignals, LabCatalogs::AttentionSignals);
}

// RemoveFromTracking is the one operation here named for a change; the others return lists for
// following up orders, results and messages.
void RegisterTracking(Dispatcher& dispatcher)
{
    dispatcher.Register(GetRecentEvents, LabTracking::RecentEvents);
    dispatcher.Register(GetRecentResults, LabTracking::RecentResults);
    dispatcher.Register(GetOrdersToTrack, LabTracking::OrdersToTrack);
    dispatcher.Register(GetResultsToTrack, LabTracking::ResultsToTrack);
    dispatcher.Register(RemoveFromTracking, LabTracking::RemoveFromTracking);
    dispatcher.Register(GetResultsOfDay, LabTracking::ResultsOfDay);
    dispatcher.Register(GetOpenOrders, LabTracking::OpenOrders);
    dispatcher.Register(GetSentMessages, LabTracking::SentMessages);
    dispatcher.Register(GetToSendEntries, LabTracking::ToSendEntries);
}

} // namespace

void RegisterLabFacade(Dispatcher& dispatcher)
{
    RegisterOrders(dispatcher);
    RegisterResults(dispatcher);
    RegisterCatalogs(dispatcher);
    RegisterTracking(dispatcher);
}

} // namespace qor
