/*
 * Tests the item source through what its owner and an attached planner link can observe: list
 * order, announcements, update locks, the cache of requested day ranges, and lifetimes. Most tests
 * use RecordingSource, which counts announcements and logs requests, deletions and posts. Days are
 * given relative to kPlanItemDay, so expected ranges read as small integers.
 */
#include "PlanItemTestDay.h"
#include "SPCustomSource.h"
#include "SPPlanItem.h"
#include "SPPlannerResource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace qor {
namespace {

using test::kPlanItemDay;

// A source that records what it announces and asks.
struct RecordingSource {
    TSPCustomSource source;
    // Declared after the source, so it is destroyed first and has detached by the time the source
    // goes.
    TSPPlannerLink link;
    int linkChanges = 0;
    int changes = 0;
    std::vector<std::pair<int, int>> requested; // day ranges relative to kPlanItemDay
    std::vector<int> requestedUnits;
    std::vector<TSPPlanItem*> deleted;
    std::vector<TSPPlanItem*> posted;

    RecordingSource()
    {
        link.OnChange = [this](TSPCustomSource* s) {
            EXPECT_EQ(s, &source);
            ++linkChanges;
        };
        source.AddLink(&link);
        source.OnChange = [this](TSPCustomSource*) { ++changes; };
        source.OnRequestItems = [this](TSPCustomSource*, int, int unit, TDateTime from, TDateTime to) {
            // The resource ID is not recorded; tests that care about it look at the cache through
            // Requests.
            requested.emplace_back(int(from - kPlanItemDay), int(to - kPlanItemDay));
            requestedUnits.push_back(unit);
        };
        source.OnDeleteItem = [this](TSPCustomSource*, TSPPlanItem* item) { deleted.push_back(item); };
        source.OnPostItem = [this](TSPCustomSource*, TSPPlanItem* item) { posted.push_back(item); };
    }

    // Adds an item without raising the counters: the setters run under a lock that ends without
    // notifying, which leaves the change pending.
    TSPPlanItem* Add(double startHour, double endHour, const QString& caption, bool allDay = false)
    {
        TSPPlanItem* item = source.NewItem();
        source.BeginUpdate();
        // The end can be set first because a new item still starts at 0.
        item->SetEndTime(kPlanItemDay + endHour / 24);
        item->SetStartTime(kPlanItemDay + startHour / 24);
        item->SetCaption(caption);
        item->SetAllDay(allDay);
        source.EndUpdate(false);
        return item;
    }

    // Keeps the cache's own order, so the expected lists also check how ranges are ordered.
    std::vector<std::pair<int, int>> Requests(int resourceID)
    {
        std::vector<std::pair<int, int>> result;
        for (const TSPRequest& r : source.Requests())
            if (r.ResourceID == resourceID)
                result.emplace_back(int(r.FromDate - kPlanItemDay), int(r.ToDate - kPlanItemDay));
        return result;
    }
};

std::vector<QString> Captions(const TSPCustomSource& source)
{
    std::vector<QString> result;
    for (const TSPPlanItem* item : source.Items())
        result.push_back(item->Caption());
    return result;
}

TEST(CustomSourceTest, ItemsStaySortedByStartEndAllDayAndCaptionDescending)
{
    RecordingSource s;
    s.Add(10, 11, QStringLiteral("late"));
    s.Add(8, 9, QStringLiteral("A"));
    s.Add(8, 9, QStringLiteral("B"));
    s.Add(8, 10, QStringLiteral("long"));
    s.Add(8, 9, QStringLiteral("C"), true);
    // "C" leads the three items from 8 to 9 because it is all-day, then captions run backwards;
    // "long" starts with them but ends later, and "late" starts last.
    EXPECT_EQ(Captions(s.source), (std::vector<QString>{"C", "B", "A", "long", "late"}));

    TSPPlanItem* late = s.source.GetItem(4);
    late->SetStartTime(kPlanItemDay + 7.0 / 24);
    EXPECT_EQ(s.source.IndexOfItem(late), 0) << "a change re-sorts";
}

TEST(CustomSourceTest, NewItemNotifiesNobodyButChangesAndDeletionDo)
{
    RecordingSource s;
    TSPPlanItem* item = s.source.NewItem();
    EXPECT_EQ(item->Source(), &s.source);
    EXPECT_EQ(s.linkChanges, 0);
    EXPECT_EQ(s.changes, 0);

    item->SetCaption(QStringLiteral("x"));
    item->SetCaption(QStringLiteral("x")); // unchanged value
    EXPECT_EQ(s.linkChanges, 1);
    EXPECT_EQ(s.changes, 1);

    s.source.DeleteItem(item);
    // The item is already freed here; only its address is compared.
    EXPECT_EQ(s.deleted, std::vector<TSPPlanItem*>{item});
    EXPECT_EQ(s.source.ItemCount(), 0);
    EXPECT_EQ(s.linkChanges, 2);
}

// Two edits at lock depth 2 must give one announcement. The first EndUpdate delivers it with one
// level still held, and the second finds nothing pending.
TEST(CustomSourceTest, LockedChangesAreAnnouncedOnceAtEndUpdate)
{
    RecordingSource s;
    TSPPlanItem* item = s.source.NewItem();
    s.source.BeginUpdate();
    s.source.BeginUpdate();
    item->SetCaption(QStringLiteral("a"));
    item->SetKind(TSPPlanItem::kKindTentative);
    EXPECT_EQ(s.linkChanges, 0);
    EXPECT_TRUE(s.source.ChangePending());

    s.source.EndUpdate(true); // inner level: delivered at once
    EXPECT_EQ(s.linkChanges, 1);
    EXPECT_TRUE(s.source.IsUpdating());
    s.source.EndUpdate(true); // nothing pending any more
    EXPECT_EQ(s.linkChanges, 1);
    EXPECT_FALSE(s.source.IsUpdating());

    s.source.EndUpdate(true); // unlocked: nothing
    EXPECT_FALSE(s.source.IsUpdating());
    // The surplus EndUpdate must leave the source usable: this edit is announced at once, as the
    // second change.
    item->SetCaption(QStringLiteral("b"));
    EXPECT_EQ(s.linkChanges, 2);
}

// Notify set to false holds only for a normal exit: the third case expects one announcement
// because the scope is left by a throw.
TEST(CustomSourceTest, AnUpdateScopeUnlocksOnEveryPathAndAnnouncesAfterAThrow)
{
    struct Case {
        const char* name;
        bool notify;
        bool throws;
        int expectedChanges;
    };
    const Case cases[] = {
        {"kept quiet", false, false, 0},
        {"announced", true, false, 1},
        {"kept quiet, then a throw", false, true, 1},
        {"announced, then a throw", true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSource s;
        TSPPlanItem* item = s.source.NewItem();
        const auto change = [&] {
            // Needs a name: an unnamed temporary would release the lock at the end of this
            // statement, before the edit.
            const TSPSourceUpdate update(s.source, c.notify);
            item->SetCaption(QStringLiteral("changed"));
            EXPECT_TRUE(s.source.IsUpdating());
            if (c.throws)
                throw std::runtime_error("read failed");
        };
        if (c.throws)
            EXPECT_THROW(change(), std::runtime_error);
        else
            change();
        EXPECT_FALSE(s.source.IsUpdating());
        EXPECT_EQ(s.linkChanges, c.expectedChanges);
        // A change that was not announced must stay pending, so that a later update can still
        // deliver it.
        EXPECT_EQ(s.source.ChangePending(), c.expectedChanges == 0);
    }
}

// Both ends of a range are inclusive. Asking 10 to 20 with 12 to 15 known fires 10 to 11 and 16 to
// 20, and leaves one range, 10 to 20. Ranges 5 to 9 and 10 to 20 merge as well, since no day lies
// between them.
TEST(CustomSourceTest, RequestCacheAsksOnlyForUncoveredDaysAndMerges)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> before;
        std::pair<int, int> asked;
        std::vector<std::pair<int, int>> fired;
        std::vector<std::pair<int, int>> stored;
    };
    const Case cases[] = {
        {"empty cache", {}, {10, 20}, {{10, 20}}, {{10, 20}}},
        {"inside a known range", {{5, 25}}, {10, 20}, {}, {{5, 25}}},
        {"around a known range", {{12, 15}}, {10, 20}, {{10, 11}, {16, 20}}, {{10, 20}}},
        {"overlapping the end", {{15, 25}}, {10, 20}, {{10, 14}}, {{10, 25}}},
        {"overlapping the start", {{5, 12}}, {10, 20}, {{13, 20}}, {{5, 20}}},
        {"adjacent before", {{5, 9}}, {10, 20}, {{10, 20}}, {{5, 20}}},
        {"apart", {{1, 3}}, {10, 20}, {{10, 20}}, {{1, 3}, {10, 20}}},
        {"bridging two ranges", {{1, 9}, {21, 30}}, {10, 20}, {{10, 20}}, {{1, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSource s;
        // Fills the cache through real requests, which fire too; the log is therefore cleared
        // before the range under test.
        for (auto [from, to] : c.before)
            s.source.RequestItems(1, kPlanItemDay + from, kPlanItemDay + to);
        // Covers every day asked below, so a cache that mixed up resources would fire nothing and
        // fail the test.
        s.source.RequestItems(2, kPlanItemDay, kPlanItemDay + 100); // another resource stays apart
        s.requested.clear();

        // The extra 0.75 checks that the time of day is cut off: 20.75 must count as day 20.
        s.source.RequestItems(1, kPlanItemDay + c.asked.first, kPlanItemDay + c.asked.second + 0.75);
        EXPECT_EQ(s.requested, c.fired);
        EXPECT_EQ(s.Requests(1), c.stored);
        EXPECT_EQ(s.Requests(2), (std::vector<std::pair<int, int>>{{0, 100}}));
    }
}

// The cached call passes kAnyUnit even though the resource has unit 3; the direct call passes 3.
// The direct call also leaves no trace in the cache, so only day 0 is stored.
TEST(CustomSourceTest, RequestsNameTheUnitOnlyWhenAskedForAResource)
{
    RecordingSource s;
    TSPPlannerResource resource;
    resource.ResourceID = 100004;
    resource.UnitID = 3;
    s.source.RequestResourceItems(resource, kPlanItemDay, kPlanItemDay);
    s.source.DoRequestResource(resource, kPlanItemDay + 1, kPlanItemDay + 1);
    EXPECT_EQ(s.requestedUnits, (std::vector<int>{TSPCustomSource::kAnyUnit, 3}));
    EXPECT_EQ(s.Requests(100004), (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST(CustomSourceTest, PostHandsTheItemToTheOwnerAndSavesIt)
{
    RecordingSource s;
    TSPPlanItem* item = s.Add(8, 9, QStringLiteral("x"));
    // The item has never been saved, so its saved start is still 0 until Post copies the moved
    // one.
    item->MoveBy(1.0 / 24);
    item->Post();
    EXPECT_EQ(s.posted, std::vector<TSPPlanItem*>{item});
    EXPECT_EQ(item->SavedStartTime(), item->StartTime());
}

// Covers both orders of destruction. A link that dies first must not be called afterwards, and a
// source that dies first must clear the link's pointer, or the link's destructor would reach into
// a freed source.
TEST(CustomSourceTest, LinksDetachFromEitherSide)
{
    auto source = std::make_unique<TSPCustomSource>();
    int calls = 0;
    {
        TSPPlannerLink shortLived;
        shortLived.OnChange = [&](TSPCustomSource*) { ++calls; };
        source->AddLink(&shortLived);
        EXPECT_EQ(shortLived.Source(), source.get());
    }
    source->Change(); // the destroyed link was detached
    EXPECT_EQ(calls, 0);

    TSPPlannerLink link;
    source->RemoveLink(&link); // not attached: nothing
    source->AddLink(&link);
    source.reset();
    EXPECT_EQ(link.Source(), nullptr);
}

// The link outlives the source and NewItem is silent, so a count above 0 could only come from
// freeing the items.
TEST(CustomSourceTest, DestroyingTheSourceFreesItemsWithoutNotifying)
{
    int changes = 0;
    TSPPlannerLink link;
    link.OnChange = [&](TSPCustomSource*) { ++changes; };
    {
        TSPCustomSource source;
        source.AddLink(&link);
        source.NewItem();
        source.NewItem();
    }
    EXPECT_EQ(changes, 0);
}

TEST(CustomSourceTest, ItemsMadeBesideTheListStayOutOfIt)
{
    RecordingSource s;
    {
        // The inner scope destroys the slot while the source is alive, so its destructor reports
        // to a source that never listed it.
        TSPPlanItem slot(&s.source);
        EXPECT_EQ(slot.Source(), &s.source);
        EXPECT_EQ(s.source.ItemCount(), 0);
    }
    EXPECT_EQ(s.linkChanges, 0) << "freeing an item that was never listed announces nothing";
}

TEST(CustomSourceTest, ItemClassDecidesWhatNewItemMakes)
{
    struct OwnItem : TSPPlanItem {};
    TSPCustomSource source;
    source.SetItemClass([] { return std::make_unique<OwnItem>(); });
    // With the default factory the cast would give null. The source frees the item at the end of
    // the test.
    EXPECT_NE(dynamic_cast<OwnItem*>(source.NewItem()), nullptr);
}

} // namespace
} // namespace qor
