#pragma once

#include "GroupFacade.h"

#include <QList>
#include <QString>

namespace qor {

class CallContext;
class DataRowEngine;
class DataSet;

// Group appointments. An appointment belongs to the unit and group that created it and may be
// shared by further groups; each participating user or resource is one planner item of the
// appointment (tm_items.gr_appointment_id), so the planner shows it and the busy-time query
// finds it. Reading or changing an appointment needs membership of its unit (244).
GroupFacade::AppointmentRecordsets NewAppointmentRecordsets();
GroupFacade::AppointmentRecordsets AppointmentRecordsetsOf(CallContext& context, int appointmentId);
// Stores one occasion: the appointment of the rows' GrAppointmentId, or a new one of the group.
// Participant rows are matched by UserId or TMResourceId; a row marked Deleted cancels that
// booking. 1062 without a participant left, 1064 for a row that stops before it starts.
int SaveAppointmentRecord(CallContext& context, DataSet& groupLinks, DataSet& appointments, DataSet& patients, int groupId);
void DeleteAppointmentRecord(CallContext& context, int appointmentId);
// One row per appointment the group shares, not deleted, by AppStart.
FacadeDataSet GroupAppointmentRows(CallContext& context, int groupId);
// The planner items of the document's users and resources that overlap one of their occasions
// (touching ends count): GrAppointmentId (null for items of no group appointment), AppStart,
// AppStop, UserID, TMResourceID. 1066 for a document that does not read.
FacadeDataSet BusyTimeRows(CallContext& context, const QString& occasions);

GroupFacade::AttendanceRecordsets AttendanceRecordsetsOf(CallContext& context, int appointmentId);
// 1065 for a patient not booked on the appointment.
void SaveAttendanceRecord(CallContext& context, int appointmentId, const QList<int>& patientIds, const QList<int>& userIds);
FacadeDataSet PatientAppointmentRows(CallContext& context, int patientId, int unitId);
FacadeDataSet UserAppointmentRows(CallContext& context, int userId, int unitId);

// Saves the new data rows through the module's engine, so that its rights and rules hold, and
// links them to the appointment; 1065 for a row of a patient not booked on it.
void SaveAppointmentDataRows(CallContext& context, const DataRowEngine& engine, int moduleId, DataSet& rows, int appointmentId);
FacadeDataSet AppointmentDataRowRows(CallContext& context, int appointmentId);

} // namespace qor
