#pragma once

#include "PlannerAccess.h"
#include "TmTemplateAdminFacade.h"

#include <QDate>

namespace qor {

class CallContext;
class DataSet;

// The schedule templates of users and resources: periods (a cycle of NumDays days from FromDate
// to ToDate) with their slots, and the free slots they offer.

// Periods and slots of the owner at the unit, by SortOrder; 244 unless the caller is a member.
TmTemplateAdminFacade::TemplatePair ReadOwnerTemplates(CallContext& context, int unitId, const PlannerOwner& owner);
// One period with its slots; 345 for an unknown period.
TmTemplateAdminFacade::TemplatePair ReadTemplatePeriod(CallContext& context, int periodId);
TmTemplateAdminFacade::TemplatePair NewTemplatePair();
// Writes the changed rows of one of the owner's periods and of its slots (a new slot without a
// period id belongs to the period made by the same call); the period's id. 345 for a row of a
// period of another owner.
int SaveOwnerTemplates(CallContext& context, int unitId, const PlannerOwner& owner, const DataSet& periods,
                       const DataSet& slotRows);

// TmCodeID, Start of every slot the owner's templates offer from the first day to the last, both
// whole, that no item of the owner (neither deleted nor cancelled) overlaps, by start. Each day
// follows the first period by SortOrder that covers it.
std::unique_ptr<DataSet> ReadFreeSlots(CallContext& context, int unitId, const PlannerOwner& owner, const QDate& from,
                                       const QDate& to);

} // namespace qor
