/*
 * Checks the list that holds posted payloads and the list of payload subscribers, both without a
 * running bus. A stored payload starts with one share, AddReader adds one, and TakeString or
 * ReleaseMessage gives one back; the entry, and any object it owns, goes with the last share. Age
 * can end an entry earlier, since storing a new payload first drops those that are too old. The
 * subscriber test is independent of this and uses no fixture.
 */
#include "ZVMsgList.h"
#include "ZVSubscriberList.h"

#include "BusTestSupport.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

class MsgListTest : public ::testing::Test {
protected:
    // The list is never handed this clock, yet its stored times and its purging follow it, so
    // tests move time forward by hand instead of waiting.
    ManualClock clock{QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC)};
    TZVMsgList list;
};

// Ids start above zero and grow, which leaves zero free to mean no message.
TEST_F(MsgListTest, StoredEntryKeepsSenderTextAndIncreasingIds)
{
    const int first = list.StoreString(TModuleID::miLab, QStringLiteral("first"));
    const int second = list.StoreString(TModuleID::miEconomy, QStringLiteral("second"));
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    EXPECT_EQ(list.Text(first), QStringLiteral("first"));
    EXPECT_EQ(list.Text(second), QStringLiteral("second"));
    EXPECT_EQ(list.Count(), 2);
}

// Storing gives one share and the two AddReader calls make three. Take, release and take bring the
// count to 2, 1 and 0, so the text stays readable until the last share is returned.
TEST_F(MsgListTest, EntryGoesWithItsLastShare)
{
    const int id = list.StoreString(TModuleID::miLab, QStringLiteral("text"));
    list.AddReader(id);
    list.AddReader(id);
    EXPECT_EQ(list.TakeString(id), QStringLiteral("text"));
    list.ReleaseMessage(id);
    EXPECT_TRUE(list.Contains(id)) << "one share is still out";
    EXPECT_EQ(list.TakeString(id), QStringLiteral("text"));
    EXPECT_FALSE(list.Contains(id));
    EXPECT_EQ(list.Count(), 0);
}

// Entries come back in storing order. The text shows one reader, its initial share, and the object
// shows two because of the extra AddReader.
TEST_F(MsgListTest, EntriesListSenderKindTimeAndPendingShares)
{
    const int text = list.StoreString(TModuleID::miLab, QStringLiteral("text"));
    clock.AdvanceMSecs(1500);
    const int object = list.StoreObject(TModuleID::miEconomy, std::make_unique<CountedObject>());
    list.AddReader(object);
    const QList<TZVMsgList::Entry> entries = list.Entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].messageID, text);
    EXPECT_EQ(entries[0].senderModuleID, TModuleID::miLab);
    EXPECT_FALSE(entries[0].isObject);
    EXPECT_EQ(entries[0].text, QStringLiteral("text"));
    EXPECT_EQ(entries[0].readers, 1);
    EXPECT_EQ(entries[1].messageID, object);
    EXPECT_EQ(entries[1].senderModuleID, TModuleID::miEconomy);
    EXPECT_TRUE(entries[1].isObject);
    EXPECT_EQ(entries[1].readers, 2);
    EXPECT_EQ(entries[0].stored.msecsTo(entries[1].stored), 1500);
    list.ReleaseMessage(text);
    ASSERT_EQ(list.Entries().size(), 1);
    EXPECT_EQ(list.Entries()[0].messageID, object);
}

// An id that was never given out yields an empty text or a null object, and neither adding nor
// releasing a reader for it disturbs its neighbour.
TEST_F(MsgListTest, UnknownIdsAreIgnored)
{
    const int id = list.StoreString(TModuleID::miLab, QStringLiteral("kept"));
    list.ReleaseMessage(id + 1);
    list.AddReader(id + 1);
    EXPECT_TRUE(list.TakeString(id + 1).isEmpty());
    EXPECT_EQ(list.Object(id + 1), nullptr);
    EXPECT_TRUE(list.Contains(id));
}

// The list takes ownership through the moved pointer, so raw is good for comparison only until the
// release deletes the object.
TEST_F(MsgListTest, ObjectIsDeletedWithItsEntry)
{
    auto object = std::make_unique<CountedObject>();
    QObject* raw = object.get();
    const int id = list.StoreObject(TModuleID::miLab, std::move(object));
    EXPECT_EQ(list.Object(id), raw);
    EXPECT_EQ(CountedObject::alive, 1);
    list.ReleaseMessage(id);
    EXPECT_EQ(CountedObject::alive, 0);
}

// The limit is exclusive: at exactly the stale age an entry stays, and one millisecond later the
// next store removes it. The old text and the object go although their shares were never returned;
// the recent entry is 1 ms old and stays.
TEST_F(MsgListTest, StaleEntriesArePurgedWhenPayloadsAreStored)
{
    const int old = list.StoreString(TModuleID::miLab, QStringLiteral("old"));
    list.StoreObject(TModuleID::miLab, std::make_unique<CountedObject>());
    clock.AdvanceMSecs(TZVMsgList::kDefaultStaleAfterMSecs);
    const int recent = list.StoreString(TModuleID::miLab, QStringLiteral("recent"));
    EXPECT_TRUE(list.Contains(old)) << "exactly the stale age is not yet stale";
    clock.AdvanceMSecs(1);
    list.StoreString(TModuleID::miLab, QStringLiteral("newest"));
    EXPECT_FALSE(list.Contains(old));
    EXPECT_EQ(CountedObject::alive, 0);
    EXPECT_TRUE(list.Contains(recent));
}

TEST(SubscriberList, KindsAreKeptApartPerEndpoint)
{
    TZVSubscriberList subscribers;
    // No endpoint exists at these addresses, so the subscriber list may compare the pointers but
    // must not follow them.
    const auto* first = reinterpret_cast<const TZVApplicationEvents*>(0x10);
    const auto* second = reinterpret_cast<const TZVApplicationEvents*>(0x20);
    subscribers.Subscribe(kSubscribeString, first);
    subscribers.Subscribe(kSubscribeString, first);
    subscribers.Subscribe(kSubscribeObject, first);
    subscribers.Subscribe(kSubscribeNew, second);
    EXPECT_TRUE(subscribers.IsSubscribed(kSubscribeString, first));
    EXPECT_FALSE(subscribers.IsSubscribed(kSubscribeNew, first));
    EXPECT_FALSE(subscribers.IsSubscribed(kSubscribeString, second));

    // One Unsubscribe undoes two Subscribe calls, so a kind is either on or off for an endpoint
    // and is not counted.
    subscribers.Unsubscribe(kSubscribeString, first);
    EXPECT_FALSE(subscribers.IsSubscribed(kSubscribeString, first)) << "a second Subscribe added nothing";
    EXPECT_TRUE(subscribers.IsSubscribed(kSubscribeObject, first));

    subscribers.UnsubscribeAll(first);
    EXPECT_FALSE(subscribers.IsSubscribed(kSubscribeObject, first));
    EXPECT_TRUE(subscribers.IsSubscribed(kSubscribeNew, second));
}

} // namespace
} // namespace qor::test
