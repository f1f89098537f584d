#pragma once

#include "FacadeSession.h"

#include <QList>
#include <QString>

namespace qor {

class IPlannerAppointmentActions;
class IPlannerPatientOverViewHost;

// A waiting list of the session's unit as the list choice shows it.
struct TWaitingListChoice {
    int id = 0;
    QString name;
};

// What the waiting list asks of the planner module.
class IWaitingListHost {
public:
    virtual ~IWaitingListHost() = default;

    virtual FacadeSession Session() const = 0;
    virtual QList<TWaitingListChoice> WaitingLists() = 0;
    // Whether the session's unit plans in the planner (books from the list).
    virtual bool SessionUnitIsPlannerUnit() = 0;
    // The planner setting "DoubleClickAction": 1 edit, 2 open casebook, 3 send to the module of
    // the planner's macro, else view.
    virtual int DoubleClickAction() = 0;
    // The text of a category term; empty for an unknown one.
    virtual QString TermText(int termId) = 0;
    // The module's actions: previews, printouts, exchange documents, links, sending to a module.
    virtual IPlannerAppointmentActions& Actions() = 0;
    // What the entry editor's list of the patient's appointments asks of the module.
    virtual IPlannerPatientOverViewHost& PatientOverviewHost() = 0;
};

} // namespace qor
