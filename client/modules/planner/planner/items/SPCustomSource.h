#pragma once

#include "SPPlanItem.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace qor {

class ImageList;
class TSPCustomSource;
class TSPPlannerResource;

// A day range of one resource already asked of the source's owner; whole days, both inclusive.
struct TSPRequest {
    TDateTime FromDate = 0;
    TDateTime ToDate = 0;
    int ResourceID = 0;
};

// Attaches one planner to a source; the source calls Changed on every change.
class TSPPlannerLink {
public:
    TSPPlannerLink() = default;
    ~TSPPlannerLink(); // detaches from the source
    TSPPlannerLink(const TSPPlannerLink&) = delete;
    TSPPlannerLink& operator=(const TSPPlannerLink&) = delete;

    TSPCustomSource* Source() const { return m_source; }
    virtual void Changed();

    std::function<void(TSPCustomSource*)> OnChange;

private:
    friend class TSPCustomSource;
    TSPCustomSource* m_source = nullptr;
};

// The plan items the planner grids show, kept sorted (CompareItems). Changes are announced to
// the attached planners and OnChange, once per update lock; day ranges not yet covered are asked
// of the owner through OnRequestItems.
class TSPCustomSource : public QObject {
    Q_OBJECT
public:
    // The unit passed with a request that names no particular unit.
    static constexpr int kAnyUnit = -5;

    explicit TSPCustomSource(QObject* owner = nullptr);
    ~TSPCustomSource() override;

    void BeginUpdate() { ++m_updateCount; }
    // Unlocks one level; with notify, a pending change is announced at once, whatever depth
    // remains. Does nothing on an unlocked source.
    void EndUpdate(bool notify);
    bool IsUpdating() const { return m_updateCount > 0; }
    bool ChangePending() const { return m_changePending; }

    // A new item of the item class, appended and sorted; nobody is notified (the caller fills it
    // and then posts or changes it).
    TSPPlanItem* NewItem();
    // OnDeleteItem, then frees the item (which notifies).
    void DeleteItem(TSPPlanItem* item);
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    TSPPlanItem* GetItem(int index) const { return m_items.at(index); }
    int IndexOfItem(const TSPPlanItem* item) const;
    const QList<TSPPlanItem*>& Items() const { return m_items; }
    void Sort();
    // Moves one item to its place in the otherwise sorted list (what a change of it needs).
    void Reposition(TSPPlanItem* item);

    // What NewItem makes; TSPPlanItem by default.
    using ItemFactory = std::function<std::unique_ptr<TSPPlanItem>()>;
    void SetItemClass(ItemFactory factory);

    void AddLink(TSPPlannerLink* link);
    // Does nothing for a link that is not attached.
    void RemoveLink(TSPPlannerLink* link);

    const ImageList* Images() const { return m_images; }
    void SetImages(const ImageList* list);
    // The owner of an image list calls this when the list changed.
    void ImagesChanged(const ImageList* list);

    // Asks the owner for the days of the range not asked before (see the request cache);
    // fractions of days are cut off.
    void RequestItems(int resourceID, TDateTime fromDate, TDateTime toDate);
    void RequestResourceItems(const TSPPlannerResource& resource, TDateTime fromDate, TDateTime toDate);
    // The owner cuts reloaded ranges out of this list so that the next request asks again.
    std::vector<TSPRequest>& Requests() { return m_requests; }

    void SaveStates();
    // Whether items may be moved or resized.
    virtual bool CanEdit() const { return true; }

    virtual void DoItemChanged(TSPPlanItem* item);
    virtual void DoDeleteItem(TSPPlanItem* item);
    virtual void DoPostItem(TSPPlanItem* item);
    virtual void DoRequestResource(const TSPPlannerResource& resource, TDateTime fromDate, TDateTime toDate);
    virtual void DoRequestItems(int resourceID, TDateTime fromDate, TDateTime toDate);
    // Clears the pending mark, notifies every link in order, then OnChange.
    virtual void Change();

    std::function<void(TSPCustomSource*)> OnChange;
    std::function<void(TSPCustomSource*, TSPPlanItem*)> OnDeleteItem;
    std::function<void(TSPCustomSource*, TSPPlanItem*)> OnItemChanged;
    std::function<void(TSPCustomSource*, int resourceID, int unitID, TDateTime fromDate, TDateTime toDate)> OnRequestItems;
    std::function<void(TSPCustomSource*, TSPPlanItem*)> OnPostItem;

private:
    friend class TSPPlanItem;
    // A change from an item: at once, or pending while locked.
    void ChangeOrMarkPending();
    void ItemDestroyed(TSPPlanItem* item);
    void MergeRequests(int resourceID);

    QList<TSPPlannerLink*> m_links;
    QList<TSPPlanItem*> m_items;
    bool m_changePending = false;
    int m_updateCount = 0;
    const ImageList* m_images = nullptr;
    ItemFactory m_itemClass;
    std::vector<TSPRequest> m_requests;
};

// Holds a source's update lock for a scope. Leaving the scope ends the update, notifying as asked;
// left by a throw, it always notifies, so that the planners show what the source holds.
class TSPSourceUpdate {
public:
    explicit TSPSourceUpdate(TSPCustomSource& source, bool notify = true);
    ~TSPSourceUpdate() noexcept(false);
    TSPSourceUpdate(const TSPSourceUpdate&) = delete;
    TSPSourceUpdate& operator=(const TSPSourceUpdate&) = delete;

private:
    TSPCustomSource& m_source;
    bool m_notify;
    int m_exceptionsAtStart;
};

} // namespace qor
