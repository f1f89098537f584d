#pragma once

#include "DataSet.h"

#include <QDateTime>

#include <memory>

namespace qor {

class CallContext;

// The times the growth editor offers for a new row (GrowthFacade.h): the patient's bookings with
// the session's user at its unit, and the patient's contacts in the journal type, on the day of
// date. 803 when userId or unitId is not the session's.
std::unique_ptr<DataSet> DayBookings(CallContext& context, int userId, int unitId, int patientId, const QDateTime& date);
std::unique_ptr<DataSet> DayContacts(CallContext& context, int userId, int unitId, int patientId, const QDateTime& date,
                                     int journalTypeId);

} // namespace qor
