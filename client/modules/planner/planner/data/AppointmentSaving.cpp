/*
 * Stores a whole booking, one server call per appointment, and reports what the caller has to
 * announce. SaveBooking first settles double bookings with the user and describes the booking in
 * the exchange document, then deletes the removed appointments and saves the others.
 * SaveOneAppointment reads the item, patient and link recordsets, brings them in line with the
 * appointment and sends them back. Ids given by the server replace the temporary ones in the
 * document, the appointment and the plan item as the loop goes on.
 */
#include "AppointmentSaving.h"

#include "Clock.h"
#include "DataSet.h"
#include "DataSetHelpers.h"
#include "DateUtils.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "ModuleIds.h"
#include "PlannerIds.h"
#include "PlannerTextHelpers.h"
#include "Planner_ResourcesAndFunctions.h"
#include "SPPlanItem.h"
#include "ZVAppointments.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"
#include "Planner_Appointment_XMLHelperFunc.h"

#include <QCoreApplication>

namespace qor {

namespace {

// The planner id of an Items row's participant.
int ParticipantOf(const DataSet& items)
{
    // Users and resources are separate columns in the row but share one range of planner ids, so a
    // row without a resource is a user's row and gives the user id as it is.
    const Field& resource = items.FieldByName("TmResourceID");
    return resource.IsNull() ? items.FieldByName("UserID").AsInteger() : PlannerIdOfResource(resource.AsInteger());
}

bool IsParticipant(const TzvAppointment& appointment, int plannerId)
{
    for (int i = 0; i < appointment.ResourceCount(); ++i)
        if (appointment.GetResource(i)->GetID() == plannerId)
            return true;
    return false;
}

void ReadRecordsets(const TAppointmentSaveContext& context, const TzvAppointment& appointment, PlannerTriple& triple)
{
    // Outside edit mode, or with an id that contains "New" or isn't a planner identifier, there is
    // no stored appointment to read, so the save starts from fresh recordsets.
    if (!context.editMode || appointment.ItemID.contains(QStringLiteral("New")) || !IsPlannerIdentifier(appointment.ItemID)) {
        NewAppointment(context.session, triple);
        return;
    }
    if (!GetAppointment(context.session, appointment.ItemID, triple))
        throw Exception(QCoreApplication::translate("Planner", "Appointment is not avalible"));
    triple.Items().First();
    const QString link = triple.Items().FieldByName("TmItemLinkID").AsString();
    // A linked booking has rows for several participants, so its item rows replace the single
    // appointment's. Otherwise WriteItems would take the other participants for missing and append
    // them again. If the linked rows can't be read, the appointment's own rows stay.
    if (IsPlannerIdentifier(link))
        if (std::unique_ptr<DataSet> linked = GetLinkedItems(context.session, link))
            triple.first = std::move(linked);
}

// The title and name of the last patient, trimmed.
QString PatientText(const TzvAppointment& appointment)
{
    const TZVPatient* patient = appointment.GetPatient(appointment.PatientCount() - 1);
    return patient ? (patient->Title() + u' ' + patient->Name()).trimmed() : QString();
}

QString Description(const TAppointmentSaveContext& context, const TzvAppointment& appointment, const TSPPlanItem& item)
{
    // An all-day item is described by its caption alone. Others join type and patient: type
    // "Visit" and patient text "Ms Ek" give "Visit Ms Ek". Without a lookup function, or with an
    // empty answer from it, the type reads "<No type>".
    if (item.AllDay())
        return item.Caption();
    QString type = context.typeDescription ? context.typeDescription(item.CodeID) : QString();
    if (type.isEmpty())
        type = QCoreApplication::translate("Planner", "<No type>");
    return type + u' ' + PatientText(appointment);
}

void WriteItems(const TAppointmentSaveContext& context, TzvAppointment& appointment, const TSPPlanItem& item, DataSet& items)
{
    // Works in three passes: mark the rows of participants who left, append rows for new ones,
    // then write the common fields to all. In edit mode, rows for 3 and 5 with participants 5 and
    // 8 end as 3 marked deleted, 5 kept and 8 added.
    QList<int> present;
    for (items.First(); !items.Eof(); items.Next()) {
        const int participant = ParticipantOf(items);
        present << participant;
        if (context.editMode && !IsParticipant(appointment, participant)) {
            items.Edit();
            // The row is flagged and stays in the recordset, so the server is told of the removal
            // when the items are sent.
            items.FieldByName("Deleted").SetAsBoolean(true);
            items.Post();
        }
    }
    for (int i = 0; i < appointment.ResourceCount(); ++i) {
        const TzvPlannerResource* resource = appointment.GetResource(i);
        if (present.contains(resource->GetID()))
            continue;
        items.Append();
        // Just one of the two columns is filled, with the server's id and not the planner id;
        // ParticipantOf relies on this to tell the two kinds apart.
        items.FieldByName(resource->Kind() == TzvPlannerResource::kResource ? "TmResourceID" : "UserID")
            .SetAsInteger(resource->GetServerID());
        items.Post();
    }
    // A link id is written only for more than one participant and an id of at least 20 characters;
    // otherwise the column is set to null, which also unlinks a booking reduced to one
    // participant.
    const bool linked = appointment.ResourceCount() > 1 && appointment.LinkID().size() >= 20;
    for (items.First(); !items.Eof(); items.Next()) {
        items.Edit();
        SetFieldValueOrNull(items.FieldByName("TmItemLinkID"), appointment.LinkID(), !linked);
        // The count leaves out removed appointments: a series of three with two removed counts 1,
        // and the remaining appointment loses its serial id.
        SetFieldValueOrNull(items.FieldByName("TmItemSerialID"), context.serialId, context.appointmentCount <= 1);
        items.FieldByName("UnitID").SetAsInteger(item.UnitID());
        items.FieldByName("CreatedBy").SetAsInteger(context.loginUserId);
        items.FieldByName("Created").SetAsDateTime(Now());
        items.FieldByName("AppStart").SetAsDateTime(OleDateToDateTime(item.StartTime()));
        items.FieldByName("AppStop").SetAsDateTime(OleDateToDateTime(item.EndTime()));
        items.FieldByName("Arrived").SetAsBoolean(item.Arrived());
        SetFieldValueOrNull(items.FieldByName("TmCodeID"), item.CodeID, item.CodeID < 0);
        items.FieldByName("Description").SetAsString(Description(context, appointment, item));
        items.FieldByName("Why").SetAsString(appointment.Why);
        items.FieldByName("ToDo").SetAsString(appointment.Todo);
        // A value set in the context overrides the plan item's own; an unset one leaves the item's
        // value in force. The same holds for Notified below.
        items.FieldByName("Private").SetAsBoolean(context.isPrivate.value_or(item.Private()));
        items.FieldByName("Notified").SetAsBoolean(context.notified.value_or(item.Notified()));
        items.Post();
    }
}

// Deletes the rows whose integer field holds none of the ids.
void DeleteRowsNotIn(DataSet& rows, const QString& field, const QList<int>& ids)
{
    rows.First();
    while (!rows.Eof()) {
        // Next is called only for a kept row, because Delete already moves on to the following
        // one. With rows 4, 7, 9 and the id 7, a Next after deleting 4 would skip 7.
        if (ids.contains(rows.FieldByName(field).AsInteger()))
            rows.Next();
        else
            rows.Delete();
    }
}

// The SMS fields of a patient row; false when the user cancelled the reminder warning. A reminder
// not to be sent keeps the number and the time it would go, without an id.
bool WriteReminder(TzvAppointment& appointment, const TZVPatient& patient, const TSPPlanItem& item, DataSet& patients)
{
    TzvAppointmentSMSReminder* reminder = appointment.GetSMSReminderForPatient(patient);
    patients.Edit();
    // Without a number, or for a deceased patient, no reminder may remain, so the stored fields
    // are emptied too.
    if (reminder->PhoneNumber.isEmpty() || patient.Deceased()) {
        for (const char* field : {"SMSReminderID", "SMSNotifyDate", "SMSPhoneNumber"})
            patients.FieldByName(field).Clear();
        patients.Post();
        return true;
    }
    QString warning;
    // The time is worked out for an inactive reminder as well, since it is stored with the number;
    // its warning is shown only if the reminder is active.
    const QDateTime notify = CalcSMSNotifyTime((patient.Title() + u' ' + patient.Name()).trimmed(), warning,
                                               double(qint64(reminder->DaysBefore)), OleDateToDateTime(item.StartTime()));
    if (reminder->Active) {
        if (!warning.isEmpty() && ShowMessageDlg(warning, MsgDlgType::mtWarning, mbOKCancel) != ModalResult::mrOk) {
            // The row is in edit state since the top of the function, so each way out has to post
            // or cancel it.
            patients.Cancel();
            return false;
        }
        // A reminder that already has a valid id keeps it, so saving again refers to the same
        // reminder; a new id is made only the first time.
        if (!IsPlannerIdentifier(reminder->ReminderID))
            reminder->ReminderID = NewGUIDText();
        patients.FieldByName("SMSReminderID").SetAsString(reminder->ReminderID);
    } else {
        patients.FieldByName("SMSReminderID").Clear();
    }
    patients.FieldByName("SMSNotifyDate").SetAsDateTime(notify);
    patients.FieldByName("SMSPhoneNumber").SetAsString(reminder->PhoneNumber);
    patients.Post();
    return true;
}

void WritePatients(TzvAppointment& appointment, const TSPPlanItem& item, DataSet& patients)
{
    QList<int> ids;
    for (int i = 0; i < appointment.PatientCount(); ++i)
        ids << appointment.GetPatient(i)->ID();
    // Rows of patients who left go first, then missing ones are added, so the last loop finds one
    // row to fill for each patient of the appointment.
    DeleteRowsNotIn(patients, QStringLiteral("PatientID"), ids);
    for (int id : ids)
        if (!patients.Locate(QStringLiteral("PatientID"), id)) {
            patients.Append();
            patients.FieldByName("PatientID").SetAsInteger(id);
            patients.Post();
        }
    for (patients.First(); !patients.Eof(); patients.Next()) {
        const TZVPatient* patient = appointment.GetPatient(
            appointment.IndexOfPatientID(patients.FieldByName("PatientID").AsInteger()));
        if (patient && !WriteReminder(appointment, *patient, item, patients))
            return;
    }
}

void WriteLinks(const TzvAppointment& appointment, DataSet& links)
{
    QList<int> rows;
    for (int i = 0; i < appointment.DataRowLinkCount(); ++i)
        if (appointment.GetDataRowLink(i)->DataRowID >= 0)
            rows << appointment.GetDataRowLink(i)->DataRowID;
    DeleteRowsNotIn(links, QStringLiteral("DataRowID"), rows);
    for (int i = 0; i < appointment.DataRowLinkCount(); ++i) {
        const TZVDataRowLink& link = *appointment.GetDataRowLink(i);
        // Links with a negative row id are not stored, and those already present are left
        // untouched.
        if (link.DataRowID < 0 || links.Locate(QStringLiteral("DataRowID"), link.DataRowID))
            continue;
        links.Append();
        links.FieldByName("DataRowID").SetAsInteger(link.DataRowID);
        links.FieldByName("ModuleID").SetAsInteger(ModuleIDToInt(link.ModuleID));
        links.FieldByName("JournalTypeID").SetAsInteger(link.JournalTypeID);
        links.Post();
    }
}

// The plan item of an appointment; one removed from the series is looked for in the shared source
// first.
TSPPlanItem* ItemOf(const TAppointmentBooking& booking, const TzvAppointment& appointment)
{
    if (appointment.Removed && booking.sharedSource)
        if (TSPPlanItem* item = booking.sharedSource->FindItemByID(appointment.ItemID))
            return item;
    return booking.source->FindItemByID(appointment.ItemID);
}

// False when the user chose not to save over a double booking.
bool AcceptDoubleBookings(TAppointmentBooking& booking)
{
    // Without a shared source there are no other bookings to compare with, so the booking is
    // accepted unasked.
    if (!booking.sharedSource)
        return true;
    for (int i = 0; i < booking.appointments->Count(); ++i) {
        const TzvAppointment& appointment = *booking.appointments->GetAppointment(i);
        const TSPPlanItem* item = booking.source->FindItemByID(appointment.ItemID);
        // Removed and all-day appointments are never checked, nor are those without a plan item in
        // the private source.
        if (appointment.Removed || !item || item->AllDay())
            continue;
        // The booking's own entry is named so that it can be told from a foreign one: the stored
        // appointment when editing, the reservation that holds the time for a new booking.
        const QString own = booking.context.editMode ? appointment.ItemID : booking.reservationId;
        for (int r = 0; r < appointment.ResourceCount(); ++r) {
            const TzvPlannerResource* participant = appointment.GetResource(r);
            TSPPlanItem* conflict = nullptr;
            // True means the time is free for this participant. On false the user is asked, once
            // per participant and appointment, and the first refusal ends the whole save.
            if (booking.sharedSource->FindConflict(appointment.LinkID(), own, participant->GetID(), item->StartTime(),
                                                   item->EndTime(), conflict))
                continue;
            const QString question = QCoreApplication::translate(
                "Planner", "This appointment is overlapping with another appointment for user/resource %1. Save anyway?");
            if (ShowMessageDlg(question.arg(participant->GetName()), MsgDlgType::mtWarning, mbOKCancel) != ModalResult::mrOk)
                return false;
        }
    }
    return true;
}

void FillDetail(const TAppointmentBooking& booking, const TzvAppointment& appointment, const TSPPlanItem& item,
                AppointmentDetailNode detail)
{
    FillAppointmentNodeFromItem(detail, &item);
    detail.SetPlannedProcedures(booking.todo);
    detail.SetCause(booking.why);
    if (const TzvPlannerResource* selected = appointment.SelectedResource())
        detail.SelectedResource().SetID(selected->GetID());
    for (int r = 0; r < appointment.ResourceCount(); ++r)
        AddResourceNode(detail, *appointment.GetResource(r));
    for (int p = 0; p < appointment.PatientCount(); ++p) {
        const TZVPatient& patient = *appointment.GetPatient(p);
        ModuleDataExchange::TXMLPatient node = AddPatientNodeOf(detail, patient);
        // A patient without a reminder object gets a node with the SMS fields left unset.
        if (const TzvAppointmentSMSReminder* reminder = appointment.FindSMSReminder(patient.ID())) {
            node.SetSMSUniqueID(reminder->ReminderID);
            node.SetSMSDeltaDays(int(reminder->DaysBefore));
            node.SetCellPhoneNUmber(reminder->PhoneNumber);
            node.SetUseSMSNotify(reminder->Active);
        }
    }
    for (int l = 0; l < appointment.DataRowLinkCount(); ++l)
        AddDataRowNode(detail, *appointment.GetDataRowLink(l));
}

void DescribeBooking(const TAppointmentBooking& booking, ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    document.SetSourceModuleID(ModuleIDToInt(TModuleID::miPlanner));
    document.SetRequestModuleID(booking.requestModuleId);
    document.SetRequestIdent(booking.requestIdent);
    ModuleDataExchange::TXMLQorAppointmentType node = document.Appointment();
    const TzvAppointments& appointments = *booking.appointments;
    const TzvAppointment* current = appointments.Current();
    const TzvPlannerResource* participant = current ? current->SelectedResource() : nullptr;
    // Without a current appointment or a selected participant the unit is written as id 0 with an
    // empty name.
    node.Unit().SetID(participant ? participant->GetUnitID() : 0);
    node.Unit().SetName(participant ? participant->GetUnitName() : QString());
    node.SetSequenceID(appointments.Count() > 1 ? appointments.SerialID() : QString());
    node.SetPrimaryAppointmentID(current ? current->ItemID : QString());
    for (int i = 0; i < appointments.Count(); ++i) {
        const TzvAppointment& appointment = *appointments.GetAppointment(i);
        // An appointment whose plan item is in neither source gets no detail node.
        if (const TSPPlanItem* item = ItemOf(booking, appointment))
            FillDetail(booking, appointment, *item, node.AppointmentDetail().Add());
    }
}

// The details, the primary id and the appointment take the id the server gave.
void TakeServerID(ModuleDataExchange::TXMLQorModuleDataExchange& document, TzvAppointment& appointment, const TSPPlanItem& item,
                  const QString& serverId)
{
    ModuleDataExchange::TXMLQorAppointmentType node = document.Appointment();
    const ModuleDataExchange::TXMLQorAppointmentDetailTypeList details = node.AppointmentDetail();
    for (int d = 0; d < details.Count(); ++d) {
        AppointmentDetailNode detail = details.Items(d);
        // Details are matched by the id they had before the save, which is why the document must
        // be filled before the first appointment is stored.
        if (detail.ID() != appointment.ItemID)
            continue;
        detail.SetStartTime(DateTimeToXMLDateTime(OleDateToDateTime(item.StartTime())));
        detail.SetEndTime(DateTimeToXMLDateTime(OleDateToDateTime(item.EndTime())));
        detail.SetID(serverId);
    }
    if (node.PrimaryAppointmentID() == appointment.ItemID)
        node.SetPrimaryAppointmentID(serverId);
    // Must come last: the comparisons above still need the old id, for example "New1", to find the
    // detail and the primary appointment.
    appointment.ItemID = serverId;
}

QString UpdateText(const TAppointmentBooking& booking, const QString& sequenceId)
{
    // Reads the ids after the save, so they are the server's. For a series the ids of its items in
    // the private source are run together without a separator, which suits a receiver that
    // searches the text for its own id; otherwise the last appointment's id is used.
    QString ids;
    if (IsPlannerIdentifier(sequenceId)) {
        for (const TSPPlanItem* item : booking.source->Items())
            if (item->SerialID == sequenceId)
                ids += item->ItemID;
    } else if (booking.appointments->Count() > 0) {
        ids = booking.appointments->GetAppointment(booking.appointments->Count() - 1)->ItemID;
    } else {
        return {};
    }
    return QLatin1String(kAppointmentUpdatePrefix) + ids;
}

} // namespace

TAppointmentBookingResult SaveBooking(TAppointmentBooking& booking, ModuleDataExchange::TXMLQorModuleDataExchange document)
{
    TAppointmentBookingResult result;
    // Nothing has been written yet, so a refusal returns a result with saved still false and
    // leaves the server unchanged.
    if (!AcceptDoubleBookings(booking))
        return result;
    DescribeBooking(booking, document);
    TzvAppointments& appointments = *booking.appointments;
    booking.context.serialId = appointments.SerialID();
    booking.context.appointmentCount = 0;
    // Counted before the loop because each save needs the final number to decide whether the
    // serial id is kept.
    for (int i = 0; i < appointments.Count(); ++i)
        booking.context.appointmentCount += appointments.GetAppointment(i)->Removed ? 0 : 1;
    for (int i = 0; i < appointments.Count(); ++i) {
        TzvAppointment& appointment = *appointments.GetAppointment(i);
        if (appointment.Removed) {
            // An id containing "New" was never stored, so there is nothing to delete on the
            // server.
            if (!appointment.ItemID.contains(QStringLiteral("New")))
                booking.deleteStored(appointment.ItemID);
            continue;
        }
        TSPPlanItem* item = booking.source->FindItemByID(appointment.ItemID);
        if (!item)
            continue;
        // Each appointment is sent in its own call. An exception leaves the loop at once, when the
        // earlier appointments have already been sent.
        const QString serverId = SaveOneAppointment(booking.context, appointment, *item);
        if (IsPlannerIdentifier(serverId) && serverId != appointment.ItemID) {
            // The pair is recorded before TakeServerID overwrites the old id in the appointment.
            // The plan item has to follow, since later lookups match it by the appointment's id.
            result.renamed.emplace_back(appointment.ItemID, serverId);
            TakeServerID(document, appointment, *item, serverId);
            item->ItemID = serverId;
        }
    }
    result.saved = true;
    if (booking.context.editMode)
        result.updateText = UpdateText(booking, document.Appointment().SequenceID());
    else
        result.newBookingDocument = document.OwnerDocument().ToString();
    return result;
}

QString SaveOneAppointment(const TAppointmentSaveContext& context, TzvAppointment& appointment, const TSPPlanItem& item)
{
    PlannerTriple triple;
    // Until the last call the changes are made only in the recordsets, so an appointment that
    // can't be read throws before anything of it is sent.
    ReadRecordsets(context, appointment, triple);
    WriteItems(context, appointment, item, triple.Items());
    WritePatients(appointment, item, *triple.patients);
    WriteLinks(appointment, *triple.links);
    return SaveAppointment(context.session, triple.Items(), *triple.patients, *triple.links);
}

} // namespace qor
