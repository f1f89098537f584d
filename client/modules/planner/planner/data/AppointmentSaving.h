#pragma once

#include "FacadeSession.h"
#include "ModuleDataExchange.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qor {

class TSPPlanItem;
class TzvAppointment;
class TzvAppointments;
class TZVPlannerSource;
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
    // The panel's Private and Notified boxes; without them the plan item's flags.
    std::optional<bool> isPrivate;
    std::optional<bool> notified;
};

// Writes one appointment as its three recordsets, one Items row per participant (rows of
// participants no longer booked are marked deleted and kept), one Patients row per patient
// with its SMS reminder, one Links row per linked data row; times, type, flags and texts come
// from its plan item. The identifier the server gave.
QString SaveOneAppointment(const TAppointmentSaveContext& context, TzvAppointment& appointment, const TSPPlanItem& item);

// The whole booking of the edit frame: its appointments with their plan items.
struct TAppointmentBooking {
    // SaveBooking fills serialId and appointmentCount.
    TAppointmentSaveContext context;
    TzvAppointments* appointments = nullptr;
    // The frame's source (one plan item per appointment) and the module's shared one, which
    // answers the double-booking test and holds the items of removed appointments.
    TZVPlannerSource* source = nullptr;
    TZVPlannerSource* sharedSource = nullptr;
    QString reservationId;
    QString requestIdent;
    int requestModuleId = -1;
    // The panel's reason and planned procedures, trimmed.
    QString why;
    QString todo;
    // Deletes a stored appointment with its linked ones.
    std::function<void(const QString& itemId)> deleteStored;
};

struct TAppointmentBookingResult {
    // False only when the user cancelled a double-booking question; nothing was written then.
    bool saved = false;
    // New bookings: the exchange document describing them, with the server's ids and times.
    QString newBookingDocument;
    // Changed bookings: "Update;APPOINTMENT_GUID;" and the ids of the changed appointments;
    // empty when there were none.
    QString updateText;
    // The appointments that took the server's id: old id, new id.
    std::vector<std::pair<QString, QString>> renamed;
};

// Asks about double bookings, describes the booking in the document (a new one of the party),
// saves every appointment not removed, deletes the stored ones removed from the series. Facade
// errors pass out; appointments saved before stay saved.
TAppointmentBookingResult SaveBooking(TAppointmentBooking& booking, ModuleDataExchange::TXMLQorModuleDataExchange document);

inline constexpr const char* kAppointmentUpdatePrefix = "Update;APPOINTMENT_GUID;";

} // namespace qor
