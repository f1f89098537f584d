#pragma once

#include "SPFreeSlotSource.h"

#include <QHash>
#include <QString>

namespace qor {

class TzvEmptySlotsCache;

// The month grid's free slots in free-slot mode, read through the planner's free slot cache.
class TPlannerFreeSlots : public TSPFreeSlotSource {
public:
    explicit TPlannerFreeSlots(TzvEmptySlotsCache& cache) : m_cache(cache) {}

    void RequestEmptySlots(const TSPPlannerResource& resource, TDateTime fromDate, TDateTime toDate) override;
    // Nullptr for a day not read yet or without free slots.
    const TSPFreeSlotDay* GetDay(const TSPPlannerResource& resource, TDateTime date) const override;

private:
    TzvEmptySlotsCache& m_cache;
    mutable QHash<QString, TSPFreeSlotDay> m_days;
};

} // namespace qor
