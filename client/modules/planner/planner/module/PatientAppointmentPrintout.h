#pragma once

#include "ZVUnit.h"

#include <functional>
#include <memory>

namespace qor {

class DataSet;
class TzvPlannerResource;
struct TzvSlotCode;

// What the rows of a patient's appointment printout look up.
struct PatientPrintLookups {
    // Nullptr for an unknown time type.
    std::function<const TzvSlotCode*(int codeId)> findCode;
    // The user or resource (by planner id) of the unit; nullptr when unknown.
    std::function<const TzvPlannerResource*(int unitId, int plannerId)> findParticipant;
    std::function<TZVUnit(int unitId)> unit;
};

// "Appointments": AppStart, AppStop, Todo and Why of each appointment record, then its unit's
// name, phone and address, its time type's name (null without a time type, empty for an unknown
// one), its participant's name and title (empty for a resource).
std::unique_ptr<DataSet> PatientAppointmentPrintRows(DataSet& appointments, const PatientPrintLookups& lookups);
// "Waitings": Todo, Why, BookFrom, BookBefore, TmWaitListName, WaitedSince and Description of each
// waiting place.
std::unique_ptr<DataSet> PatientWaitingPrintRows(DataSet& waitings);
// Address1, then Address2 and "zip city state" (trimmed) on lines of their own when not empty.
QString UnitAddressText(const TZVUnit& unit);

} // namespace qor
