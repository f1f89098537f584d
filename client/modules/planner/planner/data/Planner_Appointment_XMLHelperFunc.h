#pragma once

#include "DataRowLinks.h"
#include "ModuleDataExchange.h"

namespace qor {

class DataSet;
class TSPPlanItem;
class TZVPatient;
class TzvPlannerResource;

// Writing an appointment into an AppointmentDetail element of the module data-exchange document.
using AppointmentDetailNode = ModuleDataExchange::TXMLQorAppointmentDetailType;

// LinkID, ID, TypeCode, the times, AllDayEvent, Arrived, Notified and Private of a plan item;
// nothing for none.
void FillAppointmentNodeFromItem(AppointmentDetailNode& node, const TSPPlanItem* item);
// ID, TypeCode, the times, AllDayEvent, PlannedProcedures, Cause, Arrived, Notified and Private of
// the current Items row (no LinkID); nothing for none.
void FillAppointmentNodeFromRow(AppointmentDetailNode& node, const DataSet* items);
// A user into the User list with its planner id, a resource into the Resource list with the
// server's id; nothing for other kinds.
void AddResourceNode(AppointmentDetailNode& node, const TzvPlannerResource& resource);
// A Patient element with the id, for the caller to fill with the SMS reminder.
ModuleDataExchange::TXMLPatient AddPatientNode(AppointmentDetailNode& node, int patientId);
ModuleDataExchange::TXMLPatient AddPatientNodeOf(AppointmentDetailNode& node, const TZVPatient& patient);
// A DataRow element with the link's row, patient, journal type and module.
ModuleDataExchange::TXMLQorDataRowType AddDataRowNode(AppointmentDetailNode& node, const TZVDataRowLink& link);
// An all-day row starts within the first 6 seconds of its day and ends within the first 16.
bool IsAllDayRow(const DataSet& items);
bool IsAllDayTime(const QDateTime& start, const QDateTime& end);

} // namespace qor
