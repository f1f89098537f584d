/*
 * Keeps free template slots by owner and day, so that the server is asked just for days that are
 * absent or too old. Request drops expired days and calls the loader for the gaps; the loader
 * fills them through GetDay and AddSlot, and days it leaves alone get a mark. A key stands either
 * in m_days with a day object or in m_loaded as an empty-day mark, never in both, because GetDay
 * removes the mark and MarkLoaded skips held days.
 */
#include "Planner_EmptySlotsCache.h"

#include "Clock.h"
#include "PlannerTextHelpers.h"

#include <algorithm>

namespace qor {

namespace {

// The whole-day number of the date, counted as the numeric date form counts it.
qint64 DayNumber(const QDate& date)
{
    // 30 December 1899 is day 0, so 1 January 1900 gives 2.
    return QDate(1899, 12, 30).daysTo(date);
}

} // namespace

TzvEmptySlots::TzvEmptySlots()
{
    Clear();
}

void TzvEmptySlots::Clear()
{
    m_date = QDate();
    m_unitId = -1;
    m_resourceId = -1;
    m_items.clear();
    m_sorted = true;
}

// Slots of one code at 8:00 and 8:30 end as one item with Count 2 and two lines in Times. Items
// live on the heap, so the returned pointer survives later additions and sorting.
TzvEmptySlotItem* TzvEmptySlots::AddSlot(int codeId, const QTime& time)
{
    m_sorted = false;
    const auto found = std::find_if(m_items.begin(), m_items.end(), [&](const auto& item) { return item->CodeID == codeId; });
    if (found == m_items.end()) {
        auto item = std::make_unique<TzvEmptySlotItem>();
        item->CodeID = codeId;
        item->Count = 1;
        item->Times = LongTimeText(time);
        m_maxCount = std::max(m_maxCount, 1);
        m_items.push_back(std::move(item));
        return m_items.back().get();
    }
    TzvEmptySlotItem& item = **found;
    ++item.Count;
    item.Times += QStringLiteral("\r\n") + LongTimeText(time);
    m_maxCount = std::max(m_maxCount, item.Count);
    return nullptr;
}

TzvEmptySlotItem* TzvEmptySlots::GetItem(int index) const
{
    return index >= 0 && index < ItemCount() ? m_items[size_t(index)].get() : nullptr;
}

void TzvEmptySlots::Sort()
{
    std::stable_sort(m_items.begin(), m_items.end(), [](const auto& a, const auto& b) { return a->Count > b->Count; });
    m_sorted = true;
}

QString TzvEmptySlotsCache::DayKey(int unitId, int resourceId, const QDate& date)
{
    return QStringLiteral("%1:%2:%3").arg(unitId).arg(resourceId).arg(DayNumber(date));
}

bool TzvEmptySlotsCache::IsLoaded(int unitId, int resourceId, const QDate& date) const
{
    const QString key = DayKey(unitId, resourceId, date);
    return m_loaded.contains(key) || m_days.count(key) > 0;
}

TzvEmptySlots* TzvEmptySlotsCache::GetDay(int unitId, int resourceId, const QDate& date)
{
    const QString key = DayKey(unitId, resourceId, date);
    m_loaded.remove(key);
    // A new key gets an empty pointer here, and LoadedAt is set just for that case: asking again
    // for a held day does not renew its age.
    std::unique_ptr<TzvEmptySlots>& day = m_days[key];
    if (!day) {
        day = std::make_unique<TzvEmptySlots>();
        day->SetUnitID(unitId);
        day->SetResourceID(resourceId);
        day->SetDate(date);
        day->SetLoadedAt(Now());
    }
    return day.get();
}

bool TzvEmptySlotsCache::IsExpired(const QDateTime& readAt) const
{
    return readAt.secsTo(Now()) > qint64(m_maxAgeMinutes) * 60;
}

// Erases the owner's days in the range for which the callback gives true. The colon ending the
// prefix keeps owner 1:2 apart from 1:25. Dates are compared instead of keys, since keys sort as
// text.
template <typename Each>
void TzvEmptySlotsCache::ForOwnerDays(int unitId, int resourceId, const QDate& from, const QDate& to, Each each)
{
    const QString prefix = QStringLiteral("%1:%2:").arg(unitId).arg(resourceId);
    for (auto it = m_days.lower_bound(prefix); it != m_days.end() && it->first.startsWith(prefix);) {
        const QDate date = it->second->Date();
        const bool drop = date >= from && date <= to && each(*it->second);
        it = drop ? m_days.erase(it) : std::next(it);
    }
}

void TzvEmptySlotsCache::Request(int unitId, int resourceId, const QDate& from, const QDate& to)
{
    // Expiry comes first because IsLoaded below tests presence, not age.
    ForOwnerDays(unitId, resourceId, from, to, [&](const TzvEmptySlots& day) { return IsExpired(day.LoadedAt()); });
    for (QDate day = to; day >= from; day = day.addDays(-1)) {
        const auto mark = m_loaded.constFind(DayKey(unitId, resourceId, day));
        if (mark != m_loaded.constEnd() && IsExpired(mark.value()))
            m_loaded.erase(mark);
    }
    // With days 1 to 5 wanted and day 3 held, the loader runs for 1 to 2, then for 4 to 5.
    for (QDate day = from; day <= to;) {
        if (IsLoaded(unitId, resourceId, day)) {
            day = day.addDays(1);
            continue;
        }
        QDate runEnd = day;
        while (runEnd < to && !IsLoaded(unitId, resourceId, runEnd.addDays(1)))
            runEnd = runEnd.addDays(1);
        if (m_loader)
            m_loader(*this, unitId, resourceId, day, runEnd);
        day = runEnd.addDays(1);
    }
    // Not reached when the loader throws, so unread days are not taken for empty ones.
    MarkLoaded(unitId, resourceId, from, to);
    SortDays(unitId, resourceId, from, to);
}

void TzvEmptySlotsCache::Invalidate(int unitId, int resourceId, const QDate& from, const QDate& to)
{
    ForOwnerDays(unitId, resourceId, from, to, [](const TzvEmptySlots&) { return true; });
    for (QDate day = to; day >= from; day = day.addDays(-1))
        m_loaded.remove(DayKey(unitId, resourceId, day));
}

void TzvEmptySlotsCache::MarkLoaded(int unitId, int resourceId, const QDate& from, const QDate& to)
{
    for (QDate day = from; day <= to; day = day.addDays(1))
        if (!IsLoaded(unitId, resourceId, day))
            m_loaded.insert(DayKey(unitId, resourceId, day), Now());
}

void TzvEmptySlotsCache::SortDays(int unitId, int resourceId, const QDate& from, const QDate& to)
{
    ForOwnerDays(unitId, resourceId, from, to, [](TzvEmptySlots& day) {
        if (!day.Sorted())
            day.Sort();
        return false;
    });
}

} // namespace qor
