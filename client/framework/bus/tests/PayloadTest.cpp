// String, "new" and object payloads: who gets them and when they are let go.
#include "BusTestSupport.h"

namespace qor::test {
namespace {

// The poster is in one module and the two possible readers in another, so whatever they receive
// has crossed modules. The tests watch bus.Messages().Count() to see that every share of a payload
// has been returned.
class PayloadTest : public BusTest {
protected:
    RecordingClient posterOwner{TModuleID::miDiagnose};
    RecordingClient readerOwner{TModuleID::miEconomy};
    RecordingClient bystanderOwner{TModuleID::miEconomy};
    TZVApplicationEvents poster{posterOwner, bus};
    TZVApplicationEvents reader{readerOwner, bus};
    TZVApplicationEvents bystander{bystanderOwner, bus};
    QStringList received;

    // Each record reads kind, sender id, text, as in Str:2:hello. The handler keeps the bare kind
    // pointer, so callers have to pass text that outlives it, such as a literal.
    TZVApplicationEvents::TTextHandler Collect(const char* kind)
    {
        return [this, kind](TModuleID sender, const QString& text) {
            // All three values go into one arg call, so a percent sign inside the posted text is
            // not taken for a further placeholder.
            received.append(QStringLiteral("%1:%2:%3").arg(QLatin1String(kind), Id(sender), text));
        };
    }

    // The list is captured by reference and has to outlive the handler's last call. The collected
    // pointers serve for comparison only, as the objects may already be deleted by then.
    TZVApplicationEvents::TObjectHandler CollectObject(QList<QObject*>& objects)
    {
        return [&objects](TModuleID, QObject* object) { objects.append(object); };
    }
};

// The poster subscribes as well, to show that its own string does not come back. The bystander has
// no handler and does not even see the generic bus message.
TEST_F(PayloadTest, StringReachesSubscribersOnly)
{
    reader.SetOnReceiveString(Collect("Str"));
    poster.SetOnReceiveString(Collect("echo"));
    poster.PostString(QStringLiteral("hello"));
    Drain();
    EXPECT_EQ(received, QStringList{QStringLiteral("Str:2:hello")});
    EXPECT_EQ(readerOwner.busMessages.size(), 1);
    EXPECT_TRUE(bystanderOwner.busMessages.isEmpty());
    EXPECT_EQ(bus.Messages().Count(), 0);
}

// An empty handler ends the subscription, so the payload gets no reader share and disappears once
// the window has been served.
TEST_F(PayloadTest, ClearingTheHandlerUnsubscribes)
{
    reader.SetOnReceiveString(Collect("Str"));
    reader.SetOnReceiveString({});
    poster.PostString(QStringLiteral("nobody"));
    Drain();
    EXPECT_TRUE(received.isEmpty());
    EXPECT_TRUE(readerOwner.busMessages.isEmpty());
    EXPECT_EQ(bus.Messages().Count(), 0) << "a payload nobody reads goes with the window's share";
}

// One post has two forms. The subscribed reader gets the text and no row call, while endpoints
// without a handler see an added row: sameModule through its module id, the bystander through its
// flag.
TEST_F(PayloadTest, NewWithDataIsARowAdditionForOthers)
{
    reader.SetOnNewWithData(Collect("New"));
    RecordingClient sameModuleOwner(TModuleID::miDiagnose);
    TZVApplicationEvents sameModule(sameModuleOwner, bus);
    bystander.SetFlags(kBusAcceptOtherAdded);
    poster.PostNewWithData(QStringLiteral("diagnosis"));
    Drain();
    EXPECT_EQ(received, QStringList{QStringLiteral("New:2:diagnosis")});
    EXPECT_TRUE(readerOwner.calls.isEmpty());
    EXPECT_EQ(sameModuleOwner.calls, QStringList{QStringLiteral("DoDataRowAdded(2,0)")});
    EXPECT_EQ(bystanderOwner.calls, QStringList{QStringLiteral("DoDataRowAdded(2,0)")});
    EXPECT_TRUE(posterOwner.calls.isEmpty());
    EXPECT_EQ(bus.Messages().Count(), 0);
}

// The reader is served during Drain, but the bystander's party is inactive, so its queued message
// keeps a share and the count stays at 1 until FlushMessages delivers it.
TEST_F(PayloadTest, QueuedReaderHoldsThePayloadUntilItIsDone)
{
    reader.SetOnReceiveString(Collect("Str"));
    bystander.SetOnReceiveString(Collect("late"));
    bystanderOwner.partyActive = false;
    poster.PostString(QStringLiteral("wait"));
    Drain();
    EXPECT_EQ(received, QStringList{QStringLiteral("Str:2:wait")});
    EXPECT_EQ(bus.Messages().Count(), 1);
    bystanderOwner.partyActive = true;
    bystander.FlushMessages();
    EXPECT_EQ(received.last(), QStringLiteral("late:2:wait"));
    EXPECT_EQ(bus.Messages().Count(), 0);
}

// Shares return in two ways here: through ClearQueue and through the destruction of an endpoint
// that still has messages queued.
TEST_F(PayloadTest, DroppedQueueGivesItsSharesBack)
{
    bystander.SetOnReceiveString(Collect("late"));
    bystanderOwner.partyActive = false;
    poster.PostString(QStringLiteral("one"));
    poster.PostString(QStringLiteral("two"));
    Drain();
    EXPECT_EQ(bus.Messages().Count(), 2);
    bystander.ClearQueue();
    EXPECT_EQ(bus.Messages().Count(), 0);

    {
        RecordingClient shortLivedOwner(TModuleID::miEconomy);
        shortLivedOwner.partyActive = false;
        TZVApplicationEvents shortLived(shortLivedOwner, bus);
        shortLived.SetOnReceiveString(Collect("never"));
        poster.PostString(QStringLiteral("three"));
        Drain();
        // The bystander queued the third string too; clearing its queue leaves shortLived as the
        // one holder.
        bystander.ClearQueue();
        EXPECT_EQ(bus.Messages().Count(), 1) << "shortLived still holds a share";
    }
    EXPECT_EQ(bus.Messages().Count(), 0);
    EXPECT_TRUE(received.isEmpty());
}

// Posting the second string purges the first, which is one millisecond past the limit. The
// bystander still has both messages queued, but the first no longer finds its payload and is
// dropped without a call.
TEST_F(PayloadTest, StalePayloadIsPurgedAndItsMessageDropped)
{
    bystander.SetOnReceiveString(Collect("late"));
    bystanderOwner.partyActive = false;
    poster.PostString(QStringLiteral("stale"));
    Drain();
    clock.AdvanceMSecs(TZVMsgList::kDefaultStaleAfterMSecs + 1);
    // Subscribed only now, so the reader has no part in the first string.
    reader.SetOnReceiveString(Collect("fresh"));
    poster.PostString(QStringLiteral("fresh"));
    Drain();
    bystanderOwner.partyActive = true;
    bystander.FlushMessages();
    EXPECT_EQ(received, QStringList({QStringLiteral("fresh:2:fresh"), QStringLiteral("late:2:fresh")}));
    EXPECT_EQ(bus.Messages().Count(), 0);
}

// lParam carries the payload's id in the message list. With no subscriber at all, the share held
// for the window keeps the text readable during the signal, and it is gone after Drain.
TEST_F(PayloadTest, ApplicationWindowCanReadThePayloadItWasPosted)
{
    QString seen;
    QObject::connect(&bus, &TZVBusDispatcher::WindowMessage, [&](uint msg, quintptr, qintptr lParam) {
        if (msg == WM_NEW_WITH_DATA)
            seen = bus.Messages().Text(int(lParam));
    });
    poster.PostNewWithData(QStringLiteral("forwarded"));
    Drain();
    EXPECT_EQ(seen, QStringLiteral("forwarded"));
    EXPECT_EQ(bus.Messages().Count(), 0);
}

// Passing true queues the object. It outlives the reader's call because the bystander still waits
// for its party, and the bystander's flush then deletes it.
TEST_F(PayloadTest, QueuedObjectIsDeletedByItsLastReader)
{
    QList<QObject*> readerObjects;
    QList<QObject*> bystanderObjects;
    reader.SetOnReceiveObject(CollectObject(readerObjects));
    bystander.SetOnReceiveObject(CollectObject(bystanderObjects));
    bystanderOwner.partyActive = false;
    auto object = std::make_unique<CountedObject>();
    QObject* posted = object.get();
    poster.PostObject(std::move(object), true);
    EXPECT_EQ(CountedObject::alive, 1);
    Drain();
    EXPECT_EQ(readerObjects, QList<QObject*>{posted});
    EXPECT_EQ(CountedObject::alive, 1) << "bystander still has a share";
    bystanderOwner.partyActive = true;
    bystander.FlushMessages();
    EXPECT_EQ(bystanderObjects, QList<QObject*>{posted});
    EXPECT_EQ(CountedObject::alive, 0);
}

TEST_F(PayloadTest, QueuedObjectWithoutReadersGoesAfterDispatch)
{
    poster.PostObject(std::make_unique<CountedObject>(), true);
    Drain();
    EXPECT_EQ(CountedObject::alive, 0);
    EXPECT_EQ(bus.Messages().Count(), 0);
}

// Passing false calls the subscribers inside PostObject, so no Drain is needed and an inactive
// party does not delay anything. The object is alive during the calls and deleted by the time
// PostObject returns, with nothing left in the list.
TEST_F(PayloadTest, DirectObjectReachesSubscribersAtOnce)
{
    QList<QObject*> readerObjects;
    QList<QObject*> bystanderObjects;
    QList<QObject*> posterObjects;
    int aliveDuringCall = 0;
    reader.SetOnReceiveObject([&](TModuleID sender, QObject* object) {
        EXPECT_EQ(sender, TModuleID::miDiagnose);
        aliveDuringCall = CountedObject::alive;
        readerObjects.append(object);
    });
    bystander.SetOnReceiveObject(CollectObject(bystanderObjects));
    poster.SetOnReceiveObject(CollectObject(posterObjects));
    bystanderOwner.partyActive = false;
    auto object = std::make_unique<CountedObject>();
    QObject* posted = object.get();
    poster.PostObject(std::move(object), false);
    EXPECT_EQ(readerObjects, QList<QObject*>{posted});
    EXPECT_EQ(bystanderObjects, QList<QObject*>{posted}) << "a direct call does not wait for the party";
    EXPECT_TRUE(posterObjects.isEmpty());
    EXPECT_EQ(aliveDuringCall, 1);
    EXPECT_EQ(CountedObject::alive, 0);
    EXPECT_EQ(bus.Messages().Count(), 0);
}

// A bus of its own is needed because the fixture's bus outlives the test body. Nothing is drained,
// so the object is still undelivered when the inner scope ends; endpoint, declared last, is
// destroyed before the bus.
TEST_F(PayloadTest, PendingObjectGoesWithTheBus)
{
    {
        TZVBusDispatcher shortBus;
        RecordingClient owner(TModuleID::miLab);
        TZVApplicationEvents endpoint(owner, shortBus);
        endpoint.PostObject(std::make_unique<CountedObject>(), true);
        EXPECT_EQ(CountedObject::alive, 1);
    }
    EXPECT_EQ(CountedObject::alive, 0);
}

} // namespace
} // namespace qor::test
