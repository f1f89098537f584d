#pragma once

#include "FacadeSession.h"

#include <QString>
#include <functional>

namespace qor {

class TSPPlanItem;
class TzvAppointment;
class TzvUnitsCache;

// What the saving of one appointment of the edit frame needs besides the appointment.
struct TAppointmentSaveContext {
    FacadeSession session;
    int loginUserId = 0;
    TzvUnitsCache* units = nullptr;
    // Editing stored appointments (else booking new ones).
    bool editMode = false;
    // The appointments of the booking not removed; more than one makes a series.
    int appointmentCount = 1;
    QString serialId;
    // The description of an appointment type; empty for an unknown type.
    std::function<QString(int codeId)> typeDescription;
};

// Writes one appointment as its three recordsets, one Items row per participant (rows of
// participants no longer booked are marked deleted and kept), one Patients row per patient
// with its SMS reminder, one Links row per linked data row; times, type, flags and texts come
// from its plan item. The identifier the server gave.
QString SaveOneAppointment(const TAppointmentSaveContext& context, TzvAppointment& appointment, const TSPPlanItem& item);

} // namespace qor
