#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace qor {

// One appointment code's free template slots on one day.
struct TzvEmptySlotItem {
    int CodeID = -1;
    int Count = 0;
    QString Name;
    // The slots' start times in the long time format, one a line (CR LF), in server order.
    QString Times;
    QColor Color; // invalid: none
};

// The free slots of one day of one owner (unit and planner resource), by code.
class TzvEmptySlots {
public:
    TzvEmptySlots();

    // No date (invalid), unit and resource -1, no items, sorted.
    void Clear();
    // Counts a free slot of the code at the time; the code's new item (for its colour and name)
    // when it is the day's first slot of the code, else nullptr.
    TzvEmptySlotItem* AddSlot(int codeId, const QTime& time);
    int ItemCount() const { return int(m_items.size()); }
    // Nullptr out of range.
    TzvEmptySlotItem* GetItem(int index) const;
    // The items by Count, largest first.
    void Sort();

    bool Sorted() const { return m_sorted; }
    const QDate& Date() const { return m_date; }
    int UnitID() const { return m_unitId; }
    int ResourceID() const { return m_resourceId; }
    const QDateTime& LoadedAt() const { return m_loadedAt; }
    int MaxCount() const { return m_maxCount; }
    void SetDate(const QDate& date) { m_date = date; }
    void SetUnitID(int unitId) { m_unitId = unitId; }
    void SetResourceID(int resourceId) { m_resourceId = resourceId; }
    void SetLoadedAt(const QDateTime& loadedAt) { m_loadedAt = loadedAt; }

private:
    bool m_sorted = true;
    std::vector<std::unique_ptr<TzvEmptySlotItem>> m_items;
    QDate m_date;
    int m_unitId = -1;
    int m_resourceId = -1;
    QDateTime m_loadedAt;
    int m_maxCount = 0;
};

// Free template slots per unit, planner resource and day, read from the server in runs of
// consecutive days not held and kept MaxAgeMinutes minutes. A day read without any free slot is
// held as a mark without a day object.
class TzvEmptySlotsCache {
public:
    // Reads the free slots of the owner's days from the first to the last (both whole) into the
    // cache's day objects (GetDay, AddSlot).
    using Loader = std::function<void(TzvEmptySlotsCache& cache, int unitId, int resourceId, const QDate& from, const QDate& to)>;

    void SetLoader(Loader loader) { m_loader = std::move(loader); }
    int MaxAgeMinutes() const { return m_maxAgeMinutes; }

    bool IsLoaded(int unitId, int resourceId, const QDate& date) const;
    // The day object, made when absent (counted as read now); the day's mark goes. Owned by the
    // cache.
    TzvEmptySlots* GetDay(int unitId, int resourceId, const QDate& date);
    // Makes the days from the first to the last, both whole, held and fresh: expired days are
    // dropped, each run of days not held is read with one loader call, days the loader did not
    // fill are marked empty, the days' items are sorted. A loader failure passes on; the days
    // read before it stay held.
    void Request(int unitId, int resourceId, const QDate& from, const QDate& to);
    // Forgets the owner's days of the range.
    void Invalidate(int unitId, int resourceId, const QDate& from, const QDate& to);
    void MarkLoaded(int unitId, int resourceId, const QDate& from, const QDate& to);
    void SortDays(int unitId, int resourceId, const QDate& from, const QDate& to);

    // "unit:resource:day number".
    static QString DayKey(int unitId, int resourceId, const QDate& date);

private:
    bool IsExpired(const QDateTime& readAt) const;
    template <typename Each>
    void ForOwnerDays(int unitId, int resourceId, const QDate& from, const QDate& to, Each each);

    std::map<QString, std::unique_ptr<TzvEmptySlots>> m_days;
    QMap<QString, QDateTime> m_loaded;
    int m_maxAgeMinutes = 10;
    Loader m_loader;
};

} // namespace qor
