#pragma once

#include "FacadeSession.h"
#include "ModuleDataExchange.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace qor {

class TSPPlanItem;
struct TzvSlotCode;

// Appointments and waiting-list entries as module exchange documents, and the appointments a
// document describes stored back. The reads show "Appointment is not avalible" for an
// appointment the server does not give; facade errors of the stores pass on.

// The stored appointment of the plan item, with its linked participants and patients, into the
// document (Type the type, "Request" when empty; a request names the planner and the appointment
// as its RequestIdent). False, the document untouched, when none of the item's series, link and
// appointment ids is an id or the appointment cannot be read.
bool BuildAppointmentRequest(const FacadeSession& session, const TSPPlanItem& item, const QString& type,
                             ModuleDataExchange::TXMLQorModuleDataExchange& document);

// One stored appointment as the request of the planner, at the session's unit, with its patients
// and, for a single patient, its linked rows. False when the appointment cannot be read.
bool FillExchangeFromAppointment(const FacadeSession& session, const QString& appointmentId,
                                 ModuleDataExchange::TXMLQorModuleDataExchange& document);

// The current version of a waiting-list entry as the appointment to book, requested by the
// waiting list. False when the entry has no row.
bool FillExchangeFromWaitingEntry(const FacadeSession& session, const QString& entryId,
                                  ModuleDataExchange::TXMLQorModuleDataExchange& document);

// What storing the appointments of a document needs of the planner module.
struct TAppointmentStoreContext {
    FacadeSession session;
    int loginUserId = 0;
    // Nullptr for an unknown time type.
    std::function<const TzvSlotCode*(int codeId)> findCode;
};

// Stores every AppointmentDetail of the document as appointments (new ones for details without
// an id); a detail of two or more participants keeps or gets a link id, one of fewer loses it.
void SaveAppointmentDocument(const TAppointmentStoreContext& context, ModuleDataExchange::TXMLQorModuleDataExchange& document);

// Writes the new times of a plan item the user moved or resized back to its appointment (its
// whole linked booking); an unlinked appointment also takes the item's column as its participant.
// SMS reminders move by the days the start moved. False when the item names no appointment or it
// cannot be read.
bool StoreMovedPlanItem(const FacadeSession& session, const TSPPlanItem& item);

// Whole days (24-hour spans, without sign) between a reminder and the appointment's start.
int ReminderDeltaDays(const QDateTime& notifyDate, const QDateTime& start);
// The reminder's time for an appointment starting at start: 11:00, deltaDays days before.
QDateTime ReminderNotifyDate(const QDateTime& start, int deltaDays);

} // namespace qor
