/*
 * Fills the appointment node of an exchange document from one of two sources, a plan item in
 * memory or the current row of a data set, and adds child nodes for its participants, patients and
 * linked data rows. The fill functions set fields of the node itself, while the Add functions
 * append one child per call and don't look for duplicates.
 */
#include "Planner_Appointment_XMLHelperFunc.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "ModuleIds.h"
#include "PlannerIds.h"
#include "SPPlanItem.h"
#include "ZVPatient.h"
#include "ZVUnitsCache.h"

namespace qor {

namespace {

int SecondsIntoDay(const QDateTime& time)
{
    return time.time().msecsSinceStartOfDay() / 1000;
}

} // namespace

// Tests only the times of day, not the dates: midnight to midnight of the next day passes, with up
// to 6 seconds of slack at the start and 16 at the end. A start at 00:00:07 fails.
bool IsAllDayTime(const QDateTime& start, const QDateTime& end)
{
    return SecondsIntoDay(start) <= 6 && SecondsIntoDay(end) <= 16;
}

// Sets the link id, which the row form does not, but leaves planned procedures and cause
// untouched. A null item leaves the node as it was.
void FillAppointmentNodeFromItem(AppointmentDetailNode& node, const TSPPlanItem* item)
{
    if (!item)
        return;
    node.SetLinkID(item->LinkID);
    node.SetID(item->ItemID);
    node.SetTypeCode(item->CodeID);
    // The item holds its times as OLE date numbers, so they become a QDateTime before the XML text
    // is made.
    node.SetStartTime(DateTimeToXMLDateTime(OleDateToDateTime(item->StartTime())));
    node.SetEndTime(DateTimeToXMLDateTime(OleDateToDateTime(item->EndTime())));
    node.SetAllDayEvent(item->AllDay());
    node.SetArrived(item->Arrived());
    node.SetNotified(item->Notified());
    node.SetPrivate(item->Private());
}

void FillAppointmentNodeFromRow(AppointmentDetailNode& node, const DataSet* items)
{
    if (!items)
        return;
    node.SetID(items->FieldByName("TmItemID").AsString());
    node.SetTypeCode(items->FieldByName("TmCodeID").AsInteger());
    node.SetStartTime(DateTimeToXMLDateTime(items->FieldByName("AppStart").AsDateTime()));
    node.SetEndTime(DateTimeToXMLDateTime(items->FieldByName("AppStop").AsDateTime()));
    // The all-day state is worked out from the row's two times, whereas a plan item carries its
    // own flag.
    node.SetAllDayEvent(IsAllDayRow(*items));
    node.SetPlannedProcedures(items->FieldByName("ToDo").AsString());
    node.SetCause(items->FieldByName("Why").AsString());
    node.SetArrived(items->FieldByName("Arrived").AsBoolean());
    node.SetNotified(items->FieldByName("Notified").AsBoolean());
    node.SetPrivate(items->FieldByName("Private").AsBoolean());
}

bool IsAllDayRow(const DataSet& items)
{
    return IsAllDayTime(items.FieldByName("AppStart").AsDateTime(), items.FieldByName("AppStop").AsDateTime());
}

// A resource of any other kind adds no node.
void AddResourceNode(AppointmentDetailNode& node, const TzvPlannerResource& resource)
{
    if (resource.Kind() == TzvPlannerResource::kUser)
        node.User().Add().SetID(resource.GetID());
    else if (resource.Kind() == TzvPlannerResource::kResource)
        node.Resource().Add().SetID(resource.GetID() % kPlannerResourceIdBase);
}

ModuleDataExchange::TXMLPatient AddPatientNode(AppointmentDetailNode& node, int patientId)
{
    ModuleDataExchange::TXMLPatient patient = node.Patient().Add();
    patient.SetID(patientId);
    return patient;
}

ModuleDataExchange::TXMLPatient AddPatientNodeOf(AppointmentDetailNode& node, const TZVPatient& patient)
{
    return AddPatientNode(node, patient.ID());
}

ModuleDataExchange::TXMLQorDataRowType AddDataRowNode(AppointmentDetailNode& node, const TZVDataRowLink& link)
{
    ModuleDataExchange::TXMLQorDataRowType row = node.DataRow().Add();
    row.SetRowID(link.DataRowID);
    row.SetPatientID(link.PatientID);
    row.SetJournalID(link.JournalTypeID);
    row.SetModuleID(ModuleIDToInt(link.ModuleID));
    return row;
}

} // namespace qor
