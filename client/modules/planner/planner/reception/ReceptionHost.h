#pragma once

#include "FacadeSession.h"

#include <QString>
#include <optional>

namespace qor {

class DataSet;
class IPlannerAppointmentActions;
class TfrmPreViewRich;
class TRegItem;
class TZVFrame;
class TZVPlannerSource;
class TzvUnitsCache;

// What the reception list asks of the planner module.
class IReceptionHost {
public:
    virtual ~IReceptionHost() = default;

    virtual FacadeSession Session() const = 0;
    virtual TzvUnitsCache& UnitsCache() = 0;
    // The time types (its codes) and the plan items open planners show.
    virtual TZVPlannerSource& Source() = 0;
    // The planner's settings item of the user ("dbUser\Module\miPlanner").
    virtual TRegItem& SettingsRoot() = 0;
    // The reason the user chose in the cancellation dialog; none when the dialog was cancelled.
    virtual std::optional<int> ChooseCancelReason(TZVFrame& frame) = 0;
    // The appointment as the reception shows it: a series without the overview's focus links.
    virtual void RenderReceptionPreview(TfrmPreViewRich& preview, const QString& itemId) = 0;
    // Prints the day's records, the dataset "Reception", as the report "Planner_Reception".
    virtual void PrintReceptionList(DataSet& reception) = 0;
    // Opening, arrival, cancellation, deletion and links of appointments.
    virtual IPlannerAppointmentActions& AppointmentActions() = 0;
};

} // namespace qor
