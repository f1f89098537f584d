/*
 * Writes one planner appointment into three record sets (items, patients and data row links) and
 * sends them to the server in one save. The sets are first read from the stored appointment, or
 * created empty of old data for a new one, and then brought into line with the appointment:
 * surplus rows go, missing ones are added and kept ones updated. Items hold one row per
 * participant and are only flagged as deleted, whereas patient and link rows are really removed.
 * The helpers move the cursor of the set they work on, so none relies on where another left it.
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
#include "ZVUnitsCache.h"

#include <QCoreApplication>

namespace qor {

namespace {

// The planner id of an Items row's participant.
int ParticipantOf(const DataSet& items)
{
    // An item row names either a resource or a user. Resource ids are converted to planner ids so
    // that both kinds can be compared with GetID of the appointment's participants.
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
    // Stored records are read only in edit mode and for a real identifier; an id containing "New"
    // has nothing stored behind it.
    if (!context.editMode || appointment.ItemID.contains(QStringLiteral("New")) || !IsPlannerIdentifier(appointment.ItemID)) {
        NewAppointment(context.session, triple);
        return;
    }
    if (!GetAppointment(context.session, appointment.ItemID, triple))
        throw Exception(QCoreApplication::translate("Planner", "Appointment is not avalible"));
    triple.Items().First();
    // The link is copied out before the items are replaced. For a linked appointment the set then
    // holds the rows of all linked items, so that WriteItems can update them together; patients
    // and links stay as first read. If no linked set comes back, the items already read are used.
    const QString link = triple.Items().FieldByName("TmItemLinkID").AsString();
    if (IsPlannerIdentifier(link))
        if (std::unique_ptr<DataSet> linked = GetLinkedItems(context.session, link))
            triple.first = std::move(linked);
}

// The title and name of the last patient, trimmed.
QString PatientText(const TzvAppointment& appointment)
{
    const TZVPatient* patient = appointment.GetPatient(appointment.PatientCount() - 1);
    // Without a patient the text is empty. Trimming removes the space left over when the title or
    // name is missing.
    return patient ? (patient->Title() + u' ' + patient->Name()).trimmed() : QString();
}

// An all-day item keeps its caption. Others get type and patient, and since the type lookup is
// optional, a missing or empty answer becomes "<No type>"; with no patient that is the entire
// text.
QString Description(const TAppointmentSaveContext& context, const TzvAppointment& appointment, const TSPPlanItem& item)
{
    if (item.AllDay())
        return item.Caption();
    QString type = context.typeDescription ? context.typeDescription(item.CodeID) : QString();
    if (type.isEmpty())
        type = QCoreApplication::translate("Planner", "<No type>");
    return (type + u' ' + PatientText(appointment)).trimmed();
}

// Works in three passes: flag rows of participants who have left, append rows for new ones, then
// write the common fields to all rows. The last pass must follow the appending, or new rows would
// carry only their participant.
void WriteItems(const TAppointmentSaveContext& context, TzvAppointment& appointment, const TSPPlanItem& item,
                DataSet& items)
{
    QList<int> present;
    for (items.First(); !items.Eof(); items.Next()) {
        const int participant = ParticipantOf(items);
        present << participant;
        if (context.editMode && !IsParticipant(appointment, participant)) {
            items.Edit();
            // The row stays in the set with its flag, so the removal reaches the server with the
            // save.
            items.FieldByName("Deleted").SetAsBoolean(true);
            items.Post();
        }
    }
    for (int i = 0; i < appointment.ResourceCount(); ++i) {
        const TzvPlannerResource* resource = appointment.GetResource(i);
        if (present.contains(resource->GetID()))
            continue;
        items.Append();
        // Only one of the two fields is filled, which is what ParticipantOf goes by when it reads
        // the row again. The field takes the server's id, not the planner id used for comparing.
        items.FieldByName(resource->Kind() == TzvPlannerResource::kResource ? "TmResourceID" : "UserID")
            .SetAsInteger(resource->GetServerID());
        items.Post();
    }
    // A link needs several participants and a link id of at least 20 characters. With one
    // participant the field is set to null, even if the appointment still has a link id.
    const bool linked = appointment.ResourceCount() > 1 && appointment.LinkID().size() >= 20;
    for (items.First(); !items.Eof(); items.Next()) {
        items.Edit();
        SetFieldValueOrNull(items.FieldByName("TmItemLinkID"), appointment.LinkID(), !linked);
        // The serial id is kept only when more than one appointment is saved: a count of 1 gives
        // null, 2 gives the id.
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
        items.FieldByName("Private").SetAsBoolean(item.Private());
        items.FieldByName("Notified").SetAsBoolean(item.Notified());
        items.Post();
    }
}

// Deletes the rows whose integer field holds none of the ids.
void DeleteRowsNotIn(DataSet& rows, const QString& field, const QList<int>& ids)
{
    rows.First();
    // Deleting brings the next row to the cursor, so Next is called only for rows that stay. With
    // ids 5 and 7 and rows 5, 6, 7, deleting 6 leaves the cursor on 7. An empty id list removes
    // all rows.
    while (!rows.Eof()) {
        if (ids.contains(rows.FieldByName(field).AsInteger()))
            rows.Next();
        else
            rows.Delete();
    }
}

// The SMS fields of a patient row; false when the user cancelled the reminder warning.
bool WriteReminder(TzvAppointment& appointment, const TZVPatient& patient, const TSPPlanItem& item, DataSet& patients)
{
    TzvAppointmentSMSReminder* reminder = appointment.GetSMSReminderForPatient(patient);
    patients.Edit();
    // A reminder needs to be active, have a phone number and belong to a living patient; otherwise
    // the three SMS fields are cleared, which also removes an earlier reminder from the row.
    if (reminder->Active && !reminder->PhoneNumber.isEmpty() && !patient.Deceased()) {
        QString warning;
        const QDateTime notify = CalcSMSNotifyTime((patient.Title() + u' ' + patient.Name()).trimmed(), warning,
                                                   double(qint64(reminder->DaysBefore)),
                                                   OleDateToDateTime(item.StartTime()));
        if (!warning.isEmpty() && ShowMessageDlg(warning, MsgDlgType::mtWarning, mbOKCancel) != ModalResult::mrOk) {
            // Takes the row out of edit mode with its fields unchanged.
            patients.Cancel();
            return false;
        }
        // An existing id is kept, so saving again refers to the same reminder. A new one is also
        // stored in the appointment's reminder object.
        if (!IsPlannerIdentifier(reminder->ReminderID))
            reminder->ReminderID = NewGUIDText();
        patients.FieldByName("SMSReminderID").SetAsString(reminder->ReminderID);
        patients.FieldByName("SMSNotifyDate").SetAsDateTime(notify);
        patients.FieldByName("SMSPhoneNumber").SetAsString(reminder->PhoneNumber);
    } else {
        for (const char* field : {"SMSReminderID", "SMSNotifyDate", "SMSPhoneNumber"})
            patients.FieldByName(field).Clear();
    }
    patients.Post();
    return true;
}

// Rows are matched to the appointment's patients first, and only then are reminders written, so
// that newly added patients get theirs as well.
void WritePatients(TzvAppointment& appointment, const TSPPlanItem& item, DataSet& patients)
{
    QList<int> ids;
    for (int i = 0; i < appointment.PatientCount(); ++i)
        ids << appointment.GetPatient(i)->ID();
    DeleteRowsNotIn(patients, QStringLiteral("PatientID"), ids);
    for (int id : ids)
        if (!patients.Locate(QStringLiteral("PatientID"), id)) {
            patients.Append();
            patients.FieldByName("PatientID").SetAsInteger(id);
            patients.Post();
        }
    for (patients.First(); !patients.Eof(); patients.Next()) {
        const TZVPatient* patient = appointment.GetPatient(appointment.IndexOfPatientID(patients.FieldByName("PatientID").AsInteger()));
        if (patient && !WriteReminder(appointment, *patient, item, patients))
            return;
    }
}

// Links with a negative DataRowID are left out. A row already present is kept as it is, and
// because Locate also sees rows just appended, a link listed twice gives one row.
void WriteLinks(const TzvAppointment& appointment, DataSet& links)
{
    QList<int> rows;
    for (int i = 0; i < appointment.DataRowLinkCount(); ++i)
        if (appointment.GetDataRowLink(i)->DataRowID >= 0)
            rows << appointment.GetDataRowLink(i)->DataRowID;
    DeleteRowsNotIn(links, QStringLiteral("DataRowID"), rows);
    for (int i = 0; i < appointment.DataRowLinkCount(); ++i) {
        const TZVDataRowLink& link = *appointment.GetDataRowLink(i);
        if (link.DataRowID < 0 || links.Locate(QStringLiteral("DataRowID"), link.DataRowID))
            continue;
        links.Append();
        links.FieldByName("DataRowID").SetAsInteger(link.DataRowID);
        links.FieldByName("ModuleID").SetAsInteger(ModuleIDToInt(link.ModuleID));
        links.FieldByName("JournalTypeID").SetAsInteger(link.JournalTypeID);
        links.Post();
    }
}

} // namespace

// The items must be read before anything is written, since reading may swap in the linked set.
// Nothing is stored until the final call, whose text is returned.
QString SaveOneAppointment(const TAppointmentSaveContext& context, TzvAppointment& appointment, const TSPPlanItem& item)
{
    PlannerTriple triple;
    ReadRecordsets(context, appointment, triple);
    WriteItems(context, appointment, item, triple.Items());
    WritePatients(appointment, item, *triple.patients);
    WriteLinks(appointment, *triple.links);
    return SaveAppointment(context.session, triple.Items(), *triple.patients, *triple.links);
}

} // namespace qor
