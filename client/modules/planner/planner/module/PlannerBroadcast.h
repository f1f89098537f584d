#pragma once

#include "ModuleDataExchange.h"

#include <QString>

#include <optional>

namespace qor {

class TZVPlannerSource;
class TzvUnitsCache;

// What a broadcast appointment document changes in the shared planner objects: the days of every
// user and resource of its details that the units cache knows are read again and their free
// slots dropped; a cut appointment's own days too. Only a response, or a document of the planner
// itself, is heard. The day (whole day count) of the last detail's start; none when the document
// is not heard or has no details.
std::optional<int> ReloadBroadcastAppointments(ModuleDataExchange::TXMLQorModuleDataExchange& document, TZVPlannerSource& source,
                                               TzvUnitsCache& units);

// The waiting-list entry a planner document answers and the appointment that booked it.
struct TWaitingListBooking {
    QString entryId;
    QString itemId;
    QString linkId;
};

// A document of the planner, with an Appointment, that answers a request of the waiting list
// (RequestModuleID and RequestIdent present) books that entry with the last detail's ID and
// LinkID; none for any other document or an entry id of 20 characters or fewer.
std::optional<TWaitingListBooking> WaitingListBookingOf(ModuleDataExchange::TXMLQorModuleDataExchange& document);

} // namespace qor
