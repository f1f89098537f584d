/*
 * Applies an appointment document to the shared planner objects and picks out the waiting-list
 * entry that a planner document books. For the first, each detail's users and resources become
 * planner columns, whose time range is read again from the source and whose free slots are
 * dropped. The second changes nothing and just reads ids from the document. Both return nullopt
 * for a document that does not concern them.
 */
#include "PlannerBroadcast.h"

#include "DateUtils.h"
#include "ModuleIds.h"
#include "PlannerIds.h"
#include "SPPlanItem.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"

#include <cmath>

namespace qor {

namespace {

// A column the units cache does not know for this unit is skipped without a read. The range is
// read with its times, but free slots go by whole days, from the start's date to the end's.
void ReloadColumn(TZVPlannerSource& source, TzvUnitsCache& units, int unitId, int plannerId, TDateTime start, TDateTime end)
{
    if (!units.FindResource(unitId, plannerId))
        return;
    source.RefreshRange(plannerId, start, end);
    source.EmptySlots().Invalidate(unitId, plannerId, OleDateToDateTime(start).date(), OleDateToDateTime(end).date());
}

} // namespace

std::optional<int> ReloadBroadcastAppointments(ModuleDataExchange::TXMLQorModuleDataExchange& document, TZVPlannerSource& source,
                                               TzvUnitsCache& units)
{
    if (!document.HasChild(QStringLiteral("Appointment")))
        return std::nullopt;
    // A Response is heard from whichever module sent it; other types count only when the planner
    // is the source.
    if (document.Type() != QLatin1String("Response") && document.SourceModuleID() != ModuleIDToInt(TModuleID::miPlanner))
        return std::nullopt;
    ModuleDataExchange::TXMLQorAppointmentType appointment = document.Appointment();
    const int unitId = appointment.Unit().ID();
    const bool cut = document.Type() == QLatin1String("ClipBoardCut");
    std::optional<int> lastDay;
    const auto details = appointment.AppointmentDetail();
    for (int index = 0; index < details.Count(); ++index) {
        auto detail = details.Items(index);
        const TDateTime start = DateTimeToOleDate(XMLDateTimeToDateTime(detail.StartTime()));
        const TDateTime end = DateTimeToOleDate(XMLDateTimeToDateTime(detail.EndTime()));
        if (cut) {
            // The loaded item still holds the column and times it was cut from, which may differ
            // from those in the document.
            if (TSPPlanItem* item = source.FindItemByID(detail.ID()))
                source.RefreshRange(item->ResourceID(), item->StartTime(), item->EndTime());
        }
        const auto users = detail.User();
        for (int user = 0; user < users.Count(); ++user)
            ReloadColumn(source, units, unitId, users.Items(user).ID(), start, end);
        const auto resources = detail.Resource();
        for (int resource = 0; resource < resources.Count(); ++resource)
            ReloadColumn(source, units, unitId, PlannerIdOfResource(resources.Items(resource).ID()), start, end);
        // Floor drops the time of day, so 45000.75 gives 45000. Each detail overwrites the value,
        // which leaves the last one's day.
        lastDay = int(std::floor(start));
    }
    return lastDay;
}

std::optional<TWaitingListBooking> WaitingListBookingOf(ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    constexpr int kLongestNoId = 20;
    if (!document.HasChild(QStringLiteral("Appointment")) || !document.HasChild(QStringLiteral("RequestIdent")) ||
        !document.HasChild(QStringLiteral("RequestModuleID")) || !document.HasChild(QStringLiteral("SourceModuleID")))
        return std::nullopt;
    if (document.SourceModuleID() != ModuleIDToInt(TModuleID::miPlanner) ||
        document.RequestModuleID() != ModuleIDToInt(TModuleID::miWaitingList))
        return std::nullopt;
    TWaitingListBooking booking{.entryId = document.RequestIdent()};
    // An id of 20 characters is refused, one of 21 passes.
    if (booking.entryId.size() <= kLongestNoId)
        return std::nullopt;
    // Without details the booking is still returned, with itemId and linkId empty.
    const auto details = document.Appointment().AppointmentDetail();
    if (details.Count() > 0) {
        auto last = details.Items(details.Count() - 1);
        booking.itemId = last.ID();
        booking.linkId = last.LinkID();
    }
    return booking;
}

} // namespace qor
