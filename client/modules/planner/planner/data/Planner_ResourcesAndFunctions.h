#pragma once

#include "DataSet.h"
#include "FacadeSession.h"
#include "PlannerIds.h"

#include <QDateTime>
#include <memory>

// The planner's road to the server where a call is more than one facade operation: the user
// or resource variant chosen by the planner resource id, appointment reads that turn a missing or
// refused appointment into a message, and the read-change-store functions. Plain reads call the
// descriptors of TmClientFacade.h, TmWaitListFacade.h and TmTemplateAdminFacade.h directly.
namespace qor {

// The datasets of one appointment (Items, Patients, Links) or one waiting-list entry (Entry,
// Patients, Links) the caller owns; an empty pointer is no recordset.
struct PlannerTriple {
    std::unique_ptr<DataSet> first;
    std::unique_ptr<DataSet> patients;
    std::unique_ptr<DataSet> links;

    DataSet& Items() const { return *first; }
    void Clear();
};

// Periods and Slots of schedule templates.
struct TemplatePeriods {
    std::unique_ptr<DataSet> periods;
    std::unique_ptr<DataSet> slotRows;
};

// Items of a user or resource on the days from the first to the last.
std::unique_ptr<DataSet> GetPlannerResourceItems(const FacadeSession& session, int plannerId, const QDateTime& from,
                                                 const QDateTime& to);
// Free template slots (TmCodeID, Start) of a user or resource at the unit.
std::unique_ptr<DataSet> GetPlannerResourceEmptySlots(const FacadeSession& session, int unitId, int plannerId,
                                                      const QDateTime& from, const QDateTime& to);
TemplatePeriods GetPlannerResourceTemplatePeriods(const FacadeSession& session, int unitId, int plannerId);
// The facade's result of the store of one period's changes.
int SavePlannerResourceTemplatePeriods(const FacadeSession& session, int unitId, int plannerId, DataSet& periods,
                                       DataSet& slotRows);
// The id of a pending reservation of the time for the user or resource.
QString ReserveTimeSlot(const FacadeSession& session, int unitId, int plannerId, const QDateTime& start, const QDateTime& end);
void ReleaseReservation(const FacadeSession& session, const QString& reservationId);
// Whether SMS reminders can be sent for bookings of a resource of that unit, from the session's.
bool IsSMSReminderAvailable(const FacadeSession& session, int resourceUnitId);

// The appointment reads: for an appointment that is missing, refused or not available (server
// codes 101, 102, 103, 116) the message "Appointment is not avalible", no recordsets and false;
// other server errors pass on. A preview reads Quietly: no message, only false.
enum class UnavailableAppointment { Tell, Quietly };
bool GetAppointment(const FacadeSession& session, const QString& itemId, PlannerTriple& into,
                    UnavailableAppointment unavailable = UnavailableAppointment::Tell);
bool GetAppointmentVersion(const FacadeSession& session, const QString& itemId, int version, PlannerTriple& into,
                           UnavailableAppointment unavailable = UnavailableAppointment::Tell);
void NewAppointment(const FacadeSession& session, PlannerTriple& into);
// Every row of the three, at the session's unit; the stored id of the first item.
QString SaveAppointment(const FacadeSession& session, DataSet& items, DataSet& patients, DataSet& links);
// The booking's items, or nothing (after the message) as GetAppointment.
std::unique_ptr<DataSet> GetLinkedItems(const FacadeSession& session, const QString& itemOrLinkId);
// TmItemID, TmItemLinkID of each booking of the series, or nothing as GetAppointment.
std::unique_ptr<DataSet> GetRelatedItems(const FacadeSession& session, const QString& serialId);
// The first patient's id; -1 when the appointment cannot be read or has no patient.
int GetAppointmentPatientID(const FacadeSession& session, const QString& itemId);

// Read, change one Items field of the appointment (or of every item of the linked booking),
// store. Nothing is stored when the appointment cannot be read.
void DeleteAppointment(const FacadeSession& session, const QString& itemId);
void DeleteLinkedItems(const FacadeSession& session, const QString& linkId, DataSet& patients, DataSet& links);
// -1 clears CancelType to null.
void SetAppointmentCancelType(const FacadeSession& session, const QString& itemId, int cancelType);
void SetLinkedCancelType(const FacadeSession& session, const QString& linkId, int cancelType);
void SetAppointmentArrived(const FacadeSession& session, const QString& itemId, bool arrived);
void SetLinkedArrived(const FacadeSession& session, const QString& linkId, bool arrived);

void NewWaitingEntry(const FacadeSession& session, PlannerTriple& into);
// The stored entry, or with a version of 0 or more that version of it.
void GetWaitingEntry(const FacadeSession& session, const QString& entryId, int version, PlannerTriple& into);
QString SaveWaitingEntry(const FacadeSession& session, DataSet& entry, DataSet& patients, DataSet& links);
void DeleteWaitingEntry(const FacadeSession& session, const QString& entryId);
// Booked, with the item and link ids (each null when it is no id).
void MarkWaitingEntryBooked(const FacadeSession& session, const QString& entryId, const QString& itemId, const QString& linkId);

} // namespace qor
