#pragma once

#include <QString>

namespace qor {

// Planner resource ids: a user's id, or a bookable resource's server id plus 100000.
inline constexpr int kPlannerResourceIdBase = 100000;

constexpr bool IsPlannerResourceId(int plannerId)
{
    return plannerId >= kPlannerResourceIdBase;
}
// The id the server knows the resource by.
constexpr int ServerResourceId(int plannerId)
{
    return plannerId - kPlannerResourceIdBase;
}
constexpr int PlannerIdOfResource(int serverResourceId)
{
    return serverResourceId + kPlannerResourceIdBase;
}

// Appointment, link, series, reservation and waiting-entry ids are GUID texts in braces; a text
// of 20 characters or fewer is no id.
inline bool IsPlannerIdentifier(const QString& text)
{
    return text.size() > 20;
}

// The id as the facade takes it (upper-case brace form); Exception for a text that is no GUID,
// before any call is made.
QString GuidArgument(const QString& text);
// A new GUID as upper-case brace text.
QString NewGUIDText();

} // namespace qor
