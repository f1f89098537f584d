#pragma once

#include "SPPlanItem.h"

#include <QColor>
#include <QList>
#include <QString>

namespace qor {

class TSPPlannerResource;

// Free template slots of one appointment code on one day.
struct TSPFreeSlotCode {
    QString Name;
    QColor Color;
    int Count = 0;
};

// A day's free slots, largest count first.
struct TSPFreeSlotDay {
    QList<TSPFreeSlotCode> Codes;
    int MaxCount = 0;
};

// What the month grid asks of the free slot cache in its free-slot mode.
class TSPFreeSlotSource {
public:
    virtual ~TSPFreeSlotSource() = default;
    virtual void RequestEmptySlots(const TSPPlannerResource& resource, TDateTime fromDate, TDateTime toDate) = 0;
    // None when the day is not known (yet).
    virtual const TSPFreeSlotDay* GetDay(const TSPPlannerResource& resource, TDateTime date) const = 0;
};

} // namespace qor
