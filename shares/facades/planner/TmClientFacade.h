#pragma once

#include "FacadeOp.h"

#include <QDateTime>
#include <QList>
#include <tuple>

// The planner's appointments, codes, planner units, reception and free template slots
// (docs/protocol.md, TmClient). Item, link, series and reservation ids travel as GUID texts in
// braces; user ids and server resource ids (not the planner's resource ids) as int32.
namespace qor::TmClientFacade {

inline constexpr FacadeCoClass kCoClass{"TmClient"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// Items, Patients, Links of one appointment.
using AppointmentTriple = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;

inline constexpr Op<AppointmentTriple(QString itemId)> GetAppointment{kCoClass, "GetAppointment", Read};
inline constexpr Op<AppointmentTriple(QString itemId, int version)> GetAppointmentVersion{kCoClass, "GetAppointmentVersion",
                                                                                          Read};
inline constexpr Op<AppointmentTriple()> NewAppointment{kCoClass, "NewAppointment", Read};
// Every row of the three; the stored id of the first item.
inline constexpr Op<QString(FacadeRows items, FacadeRows patients, FacadeRows links, int unitId)> SaveAppointment{
    kCoClass, "SaveAppointment", Write};
// The items of the linked booking of an item or link id.
inline constexpr Op<FacadeDataSet(QString itemOrLinkId)> GetLinkedItems{kCoClass, "GetLinkedItems", Read};
inline constexpr Op<FacadeDataSet(int userId, QDateTime from, QDateTime to)> GetUserItems{kCoClass, "GetUserItems", Read};
inline constexpr Op<FacadeDataSet(int resourceId, QDateTime from, QDateTime to)> GetResourceItems{kCoClass, "GetResourceItems",
                                                                                                  Read};
inline constexpr Op<FacadeDataSet()> GetPlannerCodes{kCoClass, "GetPlannerCodes", Read};
inline constexpr Op<FacadeDataSet()> GetPlannerUnits{kCoClass, "GetPlannerUnits", Read};
// The fourth list is not used.
inline constexpr Op<FacadeDataSet(QDateTime date, QList<int> unitIds, QList<int> userIds, QList<int> codeIds, QList<int> other)>
    GetReceptionList{kCoClass, "GetReceptionList", Read};
// reserved: 0.
inline constexpr Op<FacadeDataSet(int patientId, bool past, int reserved, bool deleted)> GetPatientAppointments{
    kCoClass, "GetPatientAppointments", Read};
// One of userId and resourceId is 0.
inline constexpr Op<FacadeDataSet(QDateTime date, int userId, int resourceId)> GetDayBookList{kCoClass, "GetDayBookList", Read};
inline constexpr Op<FacadeDataSet(int userId)> GetUserContact{kCoClass, "GetUserContact", Read};
inline constexpr Op<bool(int sessionUnitId, int resourceUnitId)> IsSMSReminderAvailable{kCoClass, "IsSMSReminderAvailable", Read};
// One of userId and resourceId is 0; the id of the pending reservation.
inline constexpr Op<QString(int unitId, int userId, int resourceId, QDateTime start, QDateTime end)> ReserveTimeSlot{
    kCoClass, "ReserveTimeSlot", Write};
inline constexpr Op<void(QString reservationId)> ReleaseReservation{kCoClass, "ReleaseReservation", Write};
// One row per appointment or linked booking of the series.
inline constexpr Op<FacadeDataSet(QString serialId)> GetRelatedItems{kCoClass, "GetRelatedItems", Read};
// One of resourceId and userId is 0.
inline constexpr Op<FacadeDataSet(int unitId, int resourceId, int userId, QDateTime from, QDateTime to)> GetEmptySlots{
    kCoClass, "GetEmptySlots", Read};

// Cancelling and the history of appointments.
// TermID, TermName of each reason for cancelling, in the order kept.
inline constexpr Op<FacadeDataSet()> GetCancelReasons{kCoClass, "GetCancelReasons", Read};
// Version, CreatedBy, Created of each stored version of the appointment, the newest first.
inline constexpr Op<FacadeDataSet(QString itemId)> GetAppointmentVersions{kCoClass, "GetAppointmentVersions", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetAppointment,         GetAppointmentVersion, NewAppointment,  SaveAppointment,        GetLinkedItems,
    GetUserItems,           GetResourceItems,      GetPlannerCodes, GetPlannerUnits,        GetReceptionList,
    GetPatientAppointments, GetDayBookList,        GetUserContact,  IsSMSReminderAvailable, ReserveTimeSlot,
    ReleaseReservation,     GetRelatedItems,       GetEmptySlots,   GetCancelReasons,       GetAppointmentVersions,
};

} // namespace qor::TmClientFacade
