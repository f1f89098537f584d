/*
 * Holds the plan items shown by the linked planners and asks for missing date ranges through a
 * callback. Item edits made during an update are marked pending and sent when the update ends with
 * notify set; Change tells the links first and then OnChange. The source owns its items but not
 * its links, and whichever of source and link goes first clears the tie to the other.
 */
#include "SPCustomSource.h"

#include "SPPlannerResource.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace qor {

TSPPlannerLink::~TSPPlannerLink()
{
    // Null when the source was destroyed first or the link was removed.
    if (m_source)
        m_source->RemoveLink(this);
}

void TSPPlannerLink::Changed()
{
    if (OnChange)
        OnChange(m_source);
}

TSPCustomSource::TSPCustomSource(QObject* owner) : QObject(owner), m_itemClass([] { return std::make_unique<TSPPlanItem>(); }) {}

TSPCustomSource::~TSPCustomSource()
{
    // Links can outlive the source; clearing their pointer keeps their destructors from calling
    // back into it.
    for (TSPPlannerLink* link : std::as_const(m_links))
        link->m_source = nullptr;
    // The list is emptied and each item loses its source before deletion, so a dying item can
    // neither alter the list being walked nor set off a notification.
    const QList<TSPPlanItem*> items = std::exchange(m_items, {});
    for (TSPPlanItem* item : items) {
        item->SetSource(nullptr);
        delete item;
    }
}

void TSPCustomSource::EndUpdate(bool notify)
{
    // A call without a matching BeginUpdate is ignored, so the count does not go negative.
    if (m_updateCount <= 0)
        return;
    --m_updateCount;
    // With notify false the pending mark is kept, and the change goes out with a later
    // notification.
    if (notify && m_changePending)
        Change();
}

// Remembers how many exceptions are in flight, so the destructor can tell a new failure in its
// scope from one that was already unwinding when the guard was made.
TSPSourceUpdate::TSPSourceUpdate(TSPCustomSource& source, bool notify)
    : m_source(source), m_notify(notify), m_exceptionsAtStart(std::uncaught_exceptions())
{
    m_source.BeginUpdate();
}

// EndUpdate can run planner callbacks that throw, and a destructor that is noexcept by default
// would then end the program.
TSPSourceUpdate::~TSPSourceUpdate() noexcept(false)
{
    if (std::uncaught_exceptions() == m_exceptionsAtStart) {
        m_source.EndUpdate(m_notify);
        return;
    }
    // The first failure travels on; a second one from a planner's repaint is dropped.
    try {
        // After a failure it notifies whatever m_notify says, so that planners show the items as
        // they were left.
        m_source.EndUpdate(true);
    } catch (...) {
    }
}

TSPPlanItem* TSPCustomSource::NewItem()
{
    TSPPlanItem* item = m_itemClass().release();
    item->SetSource(this);
    // The list takes over ownership here. The item has to be in it before Reposition, which
    // ignores items it cannot find.
    m_items.append(item);
    Reposition(item);
    return item;
}

void TSPCustomSource::DeleteItem(TSPPlanItem* item)
{
    // Runs before the delete so that the OnDeleteItem handler still receives a live item.
    DoDeleteItem(item);
    delete item;
}

int TSPCustomSource::IndexOfItem(const TSPPlanItem* item) const
{
    return static_cast<int>(m_items.indexOf(const_cast<TSPPlanItem*>(item)));
}

void TSPCustomSource::Sort()
{
    // std::sort does not keep the order of items that compare equal.
    std::sort(m_items.begin(), m_items.end(),
              [](const TSPPlanItem* a, const TSPPlanItem* b) { return CompareItems(*a, *b) < 0; });
}

void TSPCustomSource::Reposition(TSPPlanItem* item)
{
    const qsizetype index = m_items.indexOf(item);
    if (index < 0)
        return;
    // Taken out first because the binary search needs the rest to be sorted, and this item may be
    // the one out of place. It goes back in after its equals.
    m_items.removeAt(index);
    const auto before = [](const TSPPlanItem* a, const TSPPlanItem* b) { return CompareItems(*a, *b) < 0; };
    m_items.insert(std::upper_bound(m_items.begin(), m_items.end(), item, before), item);
}

void TSPCustomSource::SetItemClass(ItemFactory factory)
{
    m_itemClass = std::move(factory);
}

void TSPCustomSource::AddLink(TSPPlannerLink* link)
{
    link->m_source = this;
    m_links.append(link);
}

void TSPCustomSource::RemoveLink(TSPPlannerLink* link)
{
    // A link that is not in this list keeps its pointer, since it may belong to another source.
    if (!m_links.removeOne(link))
        return;
    link->m_source = nullptr;
}

void TSPCustomSource::SetImages(const ImageList* list)
{
    m_images = list;
}

void TSPCustomSource::ImagesChanged(const ImageList* list)
{
    if (list == m_images)
        Change();
}

void TSPCustomSource::RequestResourceItems(const TSPPlannerResource& resource, TDateTime fromDate, TDateTime toDate)
{
    RequestItems(resource.ResourceID, fromDate, toDate);
}

void TSPCustomSource::RequestItems(int resourceID, TDateTime fromDate, TDateTime toDate)
{
    // Ranges are whole days with both ends included, hence the - 1 and + 1 below. With 10 to 12
    // already requested, 10 to 11 asks nothing, 11 to 14 asks for 13 to 14, and 8 to 14 asks for 8
    // to 9 and 13 to 14.
    fromDate = std::trunc(fromDate);
    toDate = std::trunc(toDate);
    for (const TSPRequest& request : m_requests) {
        if (request.ResourceID != resourceID)
            continue;
        // Copied because the recursive calls add to and merge m_requests, which can invalidate the
        // reference. For the same reason each branch returns after them and does not resume the
        // loop.
        const TDateTime from = request.FromDate;
        const TDateTime to = request.ToDate;
        if (from <= fromDate && to >= toDate)
            return;
        if (from > fromDate && to < toDate) {
            RequestItems(resourceID, fromDate, from - 1);
            RequestItems(resourceID, to + 1, toDate);
            return;
        }
        if (from > fromDate && from <= toDate) {
            RequestItems(resourceID, fromDate, from - 1);
            return;
        }
        if (to >= fromDate && to < toDate) {
            RequestItems(resourceID, to + 1, toDate);
            return;
        }
    }
    // Recorded before the handler runs, so a handler that asks for the same days again finds them
    // covered and does not recurse endlessly.
    m_requests.push_back({fromDate, toDate, resourceID});
    DoRequestItems(resourceID, fromDate, toDate);
    MergeRequests(resourceID);
}

void TSPCustomSource::MergeRequests(int resourceID)
{
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t a = 0; a < m_requests.size() && !merged; ++a) {
            for (size_t b = 0; b < m_requests.size() && !merged; ++b) {
                TSPRequest& first = m_requests[a];
                TSPRequest& second = m_requests[b];
                if (a == b || first.ResourceID != resourceID || second.ResourceID != resourceID)
                    continue;
                // Joins ranges that touch: 8 to 9 and 10 to 12 become 8 to 12. The one at b is
                // widened and the one at a is erased.
                if (second.ToDate + 1 == first.FromDate)
                    second.ToDate = first.ToDate;
                else if (first.ToDate + 1 == second.FromDate)
                    second.FromDate = first.FromDate;
                else
                    continue;
                m_requests.erase(m_requests.begin() + static_cast<std::ptrdiff_t>(a));
                // The erase shifts the indices and invalidates both references, so the scan starts
                // again from the beginning.
                merged = true;
            }
        }
    }
}

void TSPCustomSource::SaveStates()
{
    for (TSPPlanItem* item : std::as_const(m_items))
        item->SaveState();
}

void TSPCustomSource::DoItemChanged(TSPPlanItem* item)
{
    if (OnItemChanged)
        OnItemChanged(this, item);
}

void TSPCustomSource::DoDeleteItem(TSPPlanItem* item)
{
    if (OnDeleteItem)
        OnDeleteItem(this, item);
}

void TSPCustomSource::DoPostItem(TSPPlanItem* item)
{
    if (OnPostItem)
        OnPostItem(this, item);
}

void TSPCustomSource::DoRequestResource(const TSPPlannerResource& resource, TDateTime fromDate, TDateTime toDate)
{
    if (OnRequestItems)
        OnRequestItems(this, resource.ResourceID, resource.UnitID, fromDate, toDate);
}

void TSPCustomSource::DoRequestItems(int resourceID, TDateTime fromDate, TDateTime toDate)
{
    if (OnRequestItems)
        OnRequestItems(this, resourceID, kAnyUnit, fromDate, toDate);
}

void TSPCustomSource::Change()
{
    // Cleared before anyone is told, so a change marked during the notification stays pending.
    m_changePending = false;
    // A planner may detach while it is notified.
    const QList<TSPPlannerLink*> links = m_links;
    for (TSPPlannerLink* link : links)
        if (m_links.contains(link))
            link->Changed();
    if (OnChange)
        OnChange(this);
}

void TSPCustomSource::ChangeOrMarkPending()
{
    if (IsUpdating())
        m_changePending = true;
    else
        Change();
}

void TSPCustomSource::ItemDestroyed(TSPPlanItem* item)
{
    // An item that is not in the list, as when the source itself is being destroyed, causes no
    // notification.
    if (m_items.removeOne(item))
        ChangeOrMarkPending();
}

} // namespace qor
