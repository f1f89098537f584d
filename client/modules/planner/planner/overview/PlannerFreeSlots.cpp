/*
 * Turns the cached free slots of one resource and day into the entries the month grid reads. Days
 * are converted on first reading and kept in m_days by key, until a new request empties it.
 */
#include "PlannerFreeSlots.h"

#include "DateUtils.h"
#include "Planner_EmptySlotsCache.h"
#include "SPPlannerResource.h"

namespace qor {

void TPlannerFreeSlots::RequestEmptySlots(const TSPPlannerResource& resource, TDateTime fromDate, TDateTime toDate)
{
    m_cache.Request(resource.UnitID, resource.ResourceID, OleDateToDateTime(fromDate).date(), OleDateToDateTime(toDate).date());
    m_days.clear();
}

const TSPFreeSlotDay* TPlannerFreeSlots::GetDay(const TSPPlannerResource& resource, TDateTime date) const
{
    const QDate day = OleDateToDateTime(date).date();
    if (!m_cache.IsLoaded(resource.UnitID, resource.ResourceID, day))
        return nullptr;
    const QString key = TzvEmptySlotsCache::DayKey(resource.UnitID, resource.ResourceID, day);
    if (auto found = m_days.constFind(key); found != m_days.constEnd())
        return found->Codes.isEmpty() ? nullptr : &*found;
    // The entry is made even when the day has no slots, so a later call finds it in m_days and
    // returns null without sorting again.
    TSPFreeSlotDay& entry = m_days[key];
    TzvEmptySlots* daySlots = m_cache.GetDay(resource.UnitID, resource.ResourceID, day);
    daySlots->Sort();
    for (int i = 0; i < daySlots->ItemCount(); ++i) {
        const TzvEmptySlotItem* item = daySlots->GetItem(i);
        entry.Codes.append({item->Name, item->Color, item->Count});
        entry.MaxCount = std::max(entry.MaxCount, item->Count);
    }
    return entry.Codes.isEmpty() ? nullptr : &entry;
}

} // namespace qor
