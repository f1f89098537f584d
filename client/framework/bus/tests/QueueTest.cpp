// The queue of an endpoint whose owner cannot take a message yet.
#include "BusTestSupport.h"

#include "ZVParty.h"

namespace qor::test {
namespace {

class QueueTest : public BusTest {
protected:
    RecordingClient owner{TModuleID::miDiagnose};
    TZVApplicationEvents endpoint{owner, bus};

    // Leaves the rows waiting and the party active again; making it active delivers nothing by
    // itself, so the test decides what triggers the flush. The owner's call list must be empty on
    // entry, hence the clear before a second use.
    void QueueChangedRows(std::initializer_list<int> rows)
    {
        owner.partyActive = false;
        for (int row : rows)
            PostExternal(WM_DATAROW_CHANGED, TModuleID::miDiagnose, row);
        Drain();
        // An ASSERT returns from the function it stands in, which is why this helper is void.
        ASSERT_TRUE(owner.calls.isEmpty());
        owner.partyActive = true;
    }

    // Builds the expected calls for miDiagnose, so Changed({3, 2}) gives DoDataRowChanged(2,3) and
    // then DoDataRowChanged(2,2).
    static QStringList Changed(std::initializer_list<int> rows)
    {
        QStringList calls;
        for (int row : rows)
            calls.append(QStringLiteral("DoDataRowChanged(2,%1)").arg(row));
        return calls;
    }
};

TEST_F(QueueTest, FlushesNewestFirstUnlessArrivalOrderIsAsked)
{
    QueueChangedRows({1, 2, 3});
    endpoint.FlushMessages();
    EXPECT_EQ(owner.calls, Changed({3, 2, 1}));

    owner.calls.clear();
    endpoint.SetFlags(kBusFlushInArrivalOrder);
    QueueChangedRows({1, 2, 3});
    endpoint.FlushMessages();
    EXPECT_EQ(owner.calls, Changed({1, 2, 3}));
}

// Of rows 1, 2, 1, 1 the first 1 keeps its place and the later ones are dropped, giving 1, 2. If
// the latest copy were kept instead, the result would be 2, 1.
TEST_F(QueueTest, IdenticalMessagesCollapseUnlessAskedToQueueThem)
{
    endpoint.SetFlags(kBusFlushInArrivalOrder);
    QueueChangedRows({1, 2, 1, 1});
    endpoint.FlushMessages();
    EXPECT_EQ(owner.calls, Changed({1, 2}));

    owner.calls.clear();
    endpoint.SetFlags(kBusFlushInArrivalOrder | kBusQueueIdentical);
    QueueChangedRows({1, 2, 1});
    endpoint.FlushMessages();
    EXPECT_EQ(owner.calls, Changed({1, 2, 1}));
}

// The party closing triggers the flush without a call to FlushMessages, and the waiting rows come
// first, so the owner sees them before the newer message.
TEST_F(QueueTest, NextBusMessageFlushesBeforeItIsDelivered)
{
    endpoint.SetFlags(kBusFlushInArrivalOrder);
    QueueChangedRows({1, 2});
    PostExternal(WM_PARTY_CLOSED, TModuleID::miAll, 0);
    Drain();
    EXPECT_EQ(owner.calls, Changed({1, 2}) << QStringLiteral("DoPartyClosed()"));
}

// The two messages wait for different things: the notification for focus, the row for the party.
// The first flush delivers the notification and has to keep the row in the queue for the second.
TEST_F(QueueTest, FlushLeavesWhatStillWaitsForTheParty)
{
    owner.partyActive = false;
    owner.canFocus = false;
    PostExternal(WM_DATAROW_CHANGED, TModuleID::miDiagnose, 1);
    PostExternal(WM_MODULE_NOTIFY_ALL, TModuleID::miDiagnose, 5);
    Drain();
    owner.canFocus = true;
    endpoint.FlushMessages();
    EXPECT_EQ(owner.calls, QStringList{QStringLiteral("DoModuleNotifyAll(5)")});
    owner.partyActive = true;
    endpoint.FlushMessages();
    EXPECT_EQ(owner.calls, QStringList({QStringLiteral("DoModuleNotifyAll(5)"), QStringLiteral("DoDataRowChanged(2,1)")}));
}

// Without the arrival order flag the flush starts at row 3. That delivery discards rows 2 and 1,
// so the second flush finds nothing.
TEST_F(QueueTest, ClearAfterDeliveryKeepsOnlyTheFirstFlushed)
{
    endpoint.SetFlags(kBusClearQueueAfterDelivery);
    QueueChangedRows({1, 2, 3});
    endpoint.FlushMessages();
    EXPECT_EQ(owner.calls, Changed({3}));
    endpoint.FlushMessages();
    EXPECT_EQ(owner.calls, Changed({3}));
}

// The notification needs no active party and is delivered during Drain. It empties the queue as a
// flushed message would, so row 1 is lost before the party becomes active.
TEST_F(QueueTest, ClearAfterDeliveryAlsoFollowsADirectDelivery)
{
    endpoint.SetFlags(kBusClearQueueAfterDelivery);
    owner.partyActive = false;
    PostExternal(WM_DATAROW_CHANGED, TModuleID::miDiagnose, 1);
    PostExternal(WM_MODULE_NOTIFY_ALL, TModuleID::miDiagnose, 5);
    Drain();
    owner.partyActive = true;
    endpoint.FlushMessages();
    EXPECT_EQ(owner.calls, QStringList{QStringLiteral("DoModuleNotifyAll(5)")});
}

TEST_F(QueueTest, ClearQueueDropsWaitingMessages)
{
    QueueChangedRows({1, 2});
    endpoint.ClearQueue();
    endpoint.FlushMessages();
    EXPECT_TRUE(owner.calls.isEmpty());
}

// Messages that arrive while the endpoint is disabled are not kept for later, so enabling and
// flushing it brings nothing back.
TEST_F(QueueTest, DisabledEndpointNeitherHearsNorQueues)
{
    endpoint.SetEnabled(false);
    PostExternal(WM_DATAROW_CHANGED, TModuleID::miDiagnose, 1);
    owner.partyActive = false;
    PostExternal(WM_DATAROW_CHANGED, TModuleID::miDiagnose, 2);
    Drain();
    endpoint.SetEnabled(true);
    owner.partyActive = true;
    endpoint.FlushMessages();
    EXPECT_TRUE(owner.calls.isEmpty());
}

// The clock moves on a minute between arrival and flush, so a time taken at delivery would fail
// the last check. Before any delivery there is no last message at all.
TEST_F(QueueTest, LastMessageKeepsItsArrivalTime)
{
    EXPECT_FALSE(endpoint.GetLastMessage().has_value());
    const QDateTime arrival = clock.Now();
    QueueChangedRows({9});
    clock.AdvanceMSecs(60'000);
    endpoint.FlushMessages();
    const std::optional<TBusMessage> last = endpoint.GetLastMessage();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->Msg, WM_DATAROW_CHANGED);
    EXPECT_EQ(last->WParam, quintptr(2));
    EXPECT_EQ(last->LParam, 9);
    EXPECT_EQ(last->Time, arrival);
}

TEST_F(QueueTest, GenericHandlerFollowsEachDelivery)
{
    PostExternal(WM_DATAROW_DELETED, TModuleID::miDiagnose, 4);
    PostExternal(WM_PARTY_FILTER_CHANGED, TModuleID::miNone, 0);
    Drain();
    // Each record is message number, WParam and LParam; the party filter message carries miNone,
    // seen here as 0.
    EXPECT_EQ(owner.busMessages, QStringList({QStringLiteral("1043:2:4"), QStringLiteral("1061:0:0")}));
}

TEST_F(QueueTest, PartyReachesItsHandlersAsPosted)
{
    TZVParty party;
    // The pointer itself travels as LParam, so party has to stay alive until Drain has delivered
    // both messages.
    const auto partyParam = reinterpret_cast<qintptr>(&party);
    PostExternal(WM_PARTY_ACTIVATED, TModuleID::miAll, partyParam);
    PostExternal(WM_DATA_DATE_CHANGED, TModuleID::miAll, partyParam);
    Drain();
    const QString address = QString::number(quintptr(&party));
    EXPECT_EQ(owner.calls, QStringList({QStringLiteral("DoPartyActivated(%1)").arg(address),
                                        QStringLiteral("DoDataDateChanged(%1)").arg(address)}));
}

// Newest first, the flush delivers the second string, and its handler destroys the endpoint whose
// FlushMessages is still running. The flush must not touch the endpoint afterwards, and the string
// still queued has to give back its share.
TEST_F(QueueTest, EndpointDestroyedByItsOwnHandlerStopsFlushing)
{
    auto doomed = std::make_unique<TZVApplicationEvents>(owner, bus);
    doomed->SetOnReceiveString([&](TModuleID, const QString&) { doomed.reset(); });
    RecordingClient posterOwner(TModuleID::miLab);
    TZVApplicationEvents poster(posterOwner, bus);
    owner.partyActive = false;
    poster.PostString(QStringLiteral("one"));
    poster.PostString(QStringLiteral("two"));
    Drain();
    owner.partyActive = true;
    doomed->FlushMessages();
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(bus.Messages().Count(), 0) << "the destroyed endpoint gave back its queued share";
}

} // namespace
} // namespace qor::test
