/*
 * Carries appointments between the server's rows and the exchange document that modules pass to
 * each other, and stores plan items that were moved. Outgoing calls read an appointment or waiting
 * entry and fill a document; `SaveAppointmentDocument` goes the other way through `DetailStore`.
 * Rows travel as a triple of items, patients and data row links, with one item row for each
 * participating user or resource. Participants of one appointment share a link id, and where that
 * id is valid the single item row is swapped for the whole group before editing, so that all its
 * rows are saved together.
 */
#include "AppointmentExchange.h"

#include "DataSet.h"
#include "Clock.h"
#include "DateUtils.h"
#include "ExchangeCarriers.h"
#include "Planner_Appointment_XMLHelperFunc.h"
#include "Planner_ResourcesAndFunctions.h"
#include "SPPlanItem.h"
#include "ZVPlanners.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace qor {

using namespace ModuleDataExchange;

namespace {

constexpr qint64 kMsecsPerDay = qint64(24) * 60 * 60 * 1000;

QString Tr(const char* text)
{
    return QCoreApplication::translate("Planner", text);
}

// Uses `FindField`, so a missing column counts as no text, just like a null or empty one. `TextOf`
// does the same and gives an empty string.
bool HasText(const DataSet& rows, const char* field)
{
    const Field* found = rows.FindField(QString::fromLatin1(field));
    return found && !found->IsNull() && !found->AsString().isEmpty();
}

QString TextOf(const DataSet& rows, const char* field)
{
    const Field* found = rows.FindField(QString::fromLatin1(field));
    return found ? found->AsString() : QString();
}

// The participants of the current Items row: its resource by the server's id, its user.
void AddRowParticipants(TXMLQorAppointmentDetailType& detail, const DataSet& items)
{
    // Reads the row the cursor stands on, so callers must have placed it. Null columns add
    // nothing.
    if (!items.FieldByName("TmResourceID").IsNull())
        detail.Resource().Add().SetID(items.FieldByName("TmResourceID").AsInteger());
    if (!items.FieldByName("UserID").IsNull())
        detail.User().Add().SetID(items.FieldByName("UserID").AsInteger());
}

// The linked rows of a single patient as the document's Datarow list.
void AddSinglePatientDataRows(TXMLQorModuleDataExchange& document, DataSet& patients, DataSet& links)
{
    // The link rows read here name no patient, so the id comes from the only patient there is.
    // With none or several, no data rows are written.
    if (patients.RecordCount() != 1)
        return;
    // Callers have just run through the patients, which leaves the cursor past the last row.
    patients.First();
    const int patientId = patients.FieldByName("PatientID").AsInteger();
    for (links.First(); !links.Eof(); links.Next()) {
        TXMLQorDataRowType row = document.Datarow().Add();
        row.SetPatientID(patientId);
        row.SetRowID(links.FieldByName("DataRowID").AsInteger());
        row.SetModuleID(links.FieldByName("ModuleID").AsInteger());
        row.SetJournalID(links.FieldByName("JournalTypeID").AsInteger());
    }
}

// The SMS reminder id a patient row travels with: the sent message's where the row keeps one.
QString ReminderIdOf(const DataSet& patients)
{
    return HasText(patients, "MsgID") ? TextOf(patients, "MsgID") : TextOf(patients, "SMSReminderID");
}

// The document carries the reminder as a number of days before the start, whereas the row stores a
// date. The patient's row must be the current one.
void AddReminder(TXMLPatient& patient, const DataSet& patients, const QDateTime& start, const QString& reminderId)
{
    patient.SetCellPhoneNUmber(TextOf(patients, "SMSPhoneNumber"));
    patient.SetSMSUniqueID(reminderId);
    patient.SetSMSDeltaDays(ReminderDeltaDays(patients.FieldByName("SMSNotifyDate").AsDateTime(), start));
}

// On success the cursor stands on the first item row, so callers can read its fields at once. A
// failed fetch, no item set and an empty one all give false.
bool ReadAppointmentRows(const FacadeSession& session, const QString& appointmentId, PlannerTriple& triple)
{
    if (!GetAppointment(session, appointmentId, triple) || !triple.first || triple.Items().IsEmpty())
        return false;
    triple.Items().First();
    return true;
}

// Absent and empty children read as none.
QString OptionalText(const ModuleXmlNode& node, const char* name)
{
    const XmlNode child = node.Node().FirstChildElement(QLatin1String(name));
    return child.IsNull() ? QString() : child.Text();
}

bool OptionalBool(const ModuleXmlNode& node, const char* name)
{
    const QString text = OptionalText(node, name);
    return !text.isEmpty() && ModuleXmlToBool(QLatin1String(name), text);
}

// An absent number stays distinct from 0, and each caller picks its own fallback, such as the
// session's unit or -1 for no type code.
std::optional<int> OptionalInt(const ModuleXmlNode& node, const char* name)
{
    const QString text = OptionalText(node, name);
    if (text.isEmpty())
        return std::nullopt;
    return ModuleXmlToInt(QLatin1String(name), text);
}

// The document's Appointment/Unit ID; the session's unit without one.
int DocumentUnitID(TXMLQorModuleDataExchange& document, const FacadeSession& session)
{
    TXMLQorAppointmentType appointment = document.Appointment();
    if (!appointment.HasChild(QStringLiteral("Unit")))
        return session.unitId;
    TXMLQorUnitType unit = appointment.Unit();
    return OptionalInt(unit, "ID").value_or(session.unitId);
}

// Writes the details of one document one after the other. The unit is worked out once, as it
// belongs to the document and not to the single detail.
class DetailStore {
public:
    DetailStore(const TAppointmentStoreContext& context, TXMLQorModuleDataExchange& document)
        : m_context(context), m_document(document), m_unitId(DocumentUnitID(document, context.session))
    {
    }

    // A valid id means changing the stored appointment; anything else creates a new one. The
    // triple is then brought in line with the detail in three parts, and only the final call saves
    // it.
    void Save(TXMLQorAppointmentDetailType& detail)
    {
        const QString id = OptionalText(detail, "ID");
        const bool isNew = !IsPlannerIdentifier(id);
        PlannerTriple triple;
        if (isNew) {
            NewAppointment(m_context.session, triple);
        } else {
            // An appointment that cannot be fetched is passed over without an error, and the
            // caller goes on with the next detail.
            if (!GetAppointment(m_context.session, id, triple))
                return;
            const QString linkId = OptionalText(detail, "LinkID");
            // Only the item rows are replaced by the group's; patients and links stay those
            // fetched with the appointment. If no group comes back, the single row is kept.
            if (IsPlannerIdentifier(linkId))
                if (std::unique_ptr<DataSet> linked = GetLinkedItems(m_context.session, linkId))
                    triple.first = std::move(linked);
        }
        WriteParticipants(detail, triple.Items(), isNew);
        WritePatients(detail, *triple.patients, isNew);
        WriteLinks(*triple.links);
        SaveAppointment(m_context.session, triple.Items(), *triple.patients, *triple.links);
    }

private:
    // Matches rows to participants by position, users first and then resources, not by who was in
    // the row before. With stored rows for user 5 and resource 3 and a detail with users 5 and 6
    // and resource 3, the second row becomes user 6 and a row is appended for resource 3.
    void WriteParticipants(TXMLQorAppointmentDetailType& detail, DataSet& items, bool isNew)
    {
        items.First();
        // A new appointment always appends. For a stored one the existing rows are used up first,
        // and appending starts when the cursor has run past the last.
        auto nextRow = [&] {
            if (isNew || items.Eof())
                items.Append();
            else
                items.Edit();
        };
        auto postRow = [&] {
            items.Post();
            if (!isNew)
                items.Next();
        };
        const TXMLQorUserTypeList users = detail.User();
        for (int n = 0; n < users.Count(); ++n) {
            nextRow();
            items.FieldByName("UserID").SetAsInteger(users.Items(n).ID());
            // The row may have belonged to a resource until now, and it must name only one
            // participant.
            items.FieldByName("TmResourceID").Clear();
            FillRow(detail, items);
            postRow();
        }
        const TXMLQorAppointmentResourceTypeList resources = detail.Resource();
        for (int n = 0; n < resources.Count(); ++n) {
            nextRow();
            items.FieldByName("TmResourceID").SetAsInteger(resources.Items(n).ID());
            items.FieldByName("UserID").Clear();
            FillRow(detail, items);
            postRow();
        }
    }

    // Writes what all participants have in common. It must run between `nextRow` and `postRow`,
    // while the row is open for editing.
    void FillRow(TXMLQorAppointmentDetailType& detail, DataSet& items)
    {
        const QString linkId = OptionalText(detail, "LinkID");
        // `SaveAppointmentDocument` empties the link id when fewer than two participants are left,
        // and clearing the column here takes the row out of its former group.
        if (linkId.isEmpty())
            items.FieldByName("TmItemLinkID").Clear();
        else
            items.FieldByName("TmItemLinkID").SetAsString(linkId);
        items.FieldByName("UnitID").SetAsInteger(m_unitId);
        items.FieldByName("AppStart").SetAsDateTime(XMLDateTimeToDateTime(detail.StartTime()));
        items.FieldByName("AppStop").SetAsDateTime(XMLDateTimeToDateTime(detail.EndTime()));
        items.FieldByName("CreatedBy").SetAsInteger(m_context.loginUserId);
        items.FieldByName("Created").SetAsDateTime(Now());
        // A negative type code stands for none.
        const int typeCode = OptionalInt(detail, "TypeCode").value_or(-1);
        if (typeCode >= 0)
            items.FieldByName("TmCodeID").SetAsInteger(typeCode);
        else
            items.FieldByName("TmCodeID").Clear();
        const QString cause = OptionalText(detail, "Cause");
        // The cause has two homes: `Description` for all-day events and `Why` for the others,
        // whose description is the type's text instead. `BuildAppointmentRequest` reads it back by
        // the same rule.
        if (OptionalBool(detail, "AllDayEvent")) {
            items.FieldByName("Description").SetAsString(cause);
        } else {
            items.FieldByName("Why").SetAsString(cause);
            // The lookup is optional and may find nothing; in both cases the description says that
            // there is no type.
            const TzvSlotCode* code = typeCode >= 0 && m_context.findCode ? m_context.findCode(typeCode) : nullptr;
            items.FieldByName("Description").SetAsString(code ? code->Description : Tr("<No type>"));
        }
        items.FieldByName("ToDo").SetAsString(OptionalText(detail, "PlannedProcedures"));
        // The document's elements have the same names as the columns. A missing element is stored
        // as false, so it does not preserve the old value.
        for (const char* flag : {"Arrived", "Notified", "Private"})
            items.FieldByName(QString::fromLatin1(flag)).SetAsBoolean(OptionalBool(detail, flag));
    }

    // Removes the patients who are no longer listed, then updates or adds the listed ones. A
    // patient who stays keeps the existing row, and with it the columns not written here.
    void WritePatients(TXMLQorAppointmentDetailType& detail, DataSet& patients, bool isNew)
    {
        const TXMLPatientList listed = detail.Patient();
        QList<int> ids;
        for (int n = 0; n < listed.Count(); ++n)
            ids << listed.Items(n).ID();
        patients.First();
        // The cursor moves on only when the row is kept, because after a deletion the next row has
        // taken its place. Calling `Next` there too would skip a patient.
        while (!patients.Eof()) {
            if (ids.contains(patients.FieldByName("PatientID").AsInteger()))
                patients.Next();
            else
                patients.Delete();
        }
        const QDateTime start = XMLDateTimeToDateTime(detail.StartTime());
        for (int n = 0; n < listed.Count(); ++n) {
            TXMLPatient patient = listed.Items(n);
            if (patients.Locate(QStringLiteral("PatientID"), patient.ID())) {
                patients.Edit();
            } else {
                patients.Append();
                patients.FieldByName("PatientID").SetAsInteger(patient.ID());
            }
            if (OptionalBool(patient, "UseSMSNotify")) {
                patients.FieldByName("SMSPhoneNumber").SetAsString(OptionalText(patient, "CellPhoneNUmber"));
                const QString reminderId = OptionalText(patient, "SMSUniqueID");
                // A new appointment gets a reminder id of its own even if the document brings one;
                // a stored appointment keeps the document's id and gets a new one only if it is
                // empty.
                patients.FieldByName("SMSReminderID").SetAsString(isNew || reminderId.isEmpty() ? NewGUIDText() : reminderId);
                // Without a number of days the reminder falls on the day of the appointment
                // itself.
                patients.FieldByName("SMSNotifyDate")
                    .SetAsDateTime(ReminderNotifyDate(start, OptionalInt(patient, "SMSDeltaDays").value_or(0)));
            } else {
                // The reminder id stays in the row. `FillExchangeFromAppointment` asks for both id
                // and phone number, so without the number it reports no reminder.
                patients.FieldByName("SMSPhoneNumber").Clear();
            }
            patients.Post();
        }
    }

    // The data rows belong to the whole document, so each detail's appointment ends up with the
    // same set. Links no longer listed are deleted, those already present are left as they are,
    // and the rest are added.
    void WriteLinks(DataSet& links)
    {
        const TXMLQorDataRowTypeList rows = m_document.Datarow();
        QList<int> rowIds;
        for (int n = 0; n < rows.Count(); ++n)
            rowIds << rows.Items(n).RowID();
        links.First();
        while (!links.Eof()) {
            if (rowIds.contains(links.FieldByName("DataRowID").AsInteger()))
                links.Next();
            else
                links.Delete();
        }
        for (int n = 0; n < rows.Count(); ++n) {
            TXMLQorDataRowType row = rows.Items(n);
            if (links.Locate(QStringLiteral("DataRowID"), row.RowID()))
                continue;
            links.Append();
            links.FieldByName("DataRowID").SetAsInteger(row.RowID());
            // An absent module or journal id leaves the column unset instead of writing 0.
            if (const std::optional<int> moduleId = OptionalInt(row, "ModuleID"))
                links.FieldByName("ModuleID").SetAsInteger(*moduleId);
            if (const std::optional<int> journalId = OptionalInt(row, "JournalID"))
                links.FieldByName("JournalTypeID").SetAsInteger(*journalId);
            links.Post();
        }
    }

    // Context and document are held by reference and must outlive the store.
    const TAppointmentStoreContext& m_context;
    TXMLQorModuleDataExchange& m_document;
    int m_unitId;
};

int ParticipantCount(const TXMLQorAppointmentDetailType& detail)
{
    return detail.User().Count() + detail.Resource().Count();
}

// The current Items row becomes the appointment of the planner column at the unit.
void MoveRowToColumn(DataSet& items, int unitId, int column)
{
    items.Edit();
    items.FieldByName("UnitID").SetAsInteger(unitId);
    // The column is a planner id, so a resource is turned back into the server's id. The other
    // column is cleared, which keeps the row with one participant.
    if (IsPlannerResourceId(column)) {
        items.FieldByName("TmResourceID").SetAsInteger(ServerResourceId(column));
        items.FieldByName("UserID").Clear();
    } else {
        items.FieldByName("UserID").SetAsInteger(column);
        items.FieldByName("TmResourceID").Clear();
    }
    items.Post();
}

// Moves the current Items row to the item's times; the whole days its start moved.
int MoveRow(DataSet& items, const TSPPlanItem& item)
{
    const QDateTime start = OleDateToDateTime(item.StartTime());
    // Has to be taken before the new start overwrites the old one. Calendar days count, not hours:
    // from Monday 23:00 to Tuesday 01:00 is 1, and a move to an earlier day is negative.
    const qint64 shift = items.FieldByName("AppStart").AsDateTime().date().daysTo(start.date());
    items.Edit();
    items.FieldByName("AppStart").SetAsDateTime(start);
    items.FieldByName("AppStop").SetAsDateTime(OleDateToDateTime(item.EndTime()));
    items.Post();
    return int(shift);
}

} // namespace

int ReminderDeltaDays(const QDateTime& notifyDate, const QDateTime& start)
{
    // Counts full periods of 24 hours and drops the rest, whichever of the two times comes first.
    // From 11:00 to 14:00 two days later is 51 hours, which gives 2.
    return int(std::llabs(notifyDate.msecsTo(start)) / kMsecsPerDay);
}

QDateTime ReminderNotifyDate(const QDateTime& start, int deltaDays)
{
    // The reminder is always at 11:00, whatever the time of the appointment: a start on the 10th
    // at 14:00 with 2 days gives the 8th at 11:00.
    return QDateTime(start.date().addDays(-deltaDays), QTime(11, 0));
}

// Describes an item as it stands in the planner, with the participants, texts and patients of its
// stored rows. The document is not touched before the rows have been read, so a false result
// leaves it as it was.
bool BuildAppointmentRequest(const FacadeSession& session, const TSPPlanItem& item, const QString& type,
                             TXMLQorModuleDataExchange& document)
{
    if (!IsPlannerIdentifier(item.SerialID) && !IsPlannerIdentifier(item.LinkID) && !IsPlannerIdentifier(item.ItemID))
        return false;
    PlannerTriple triple;
    if (!IsPlannerIdentifier(item.ItemID) || !ReadAppointmentRows(session, item.ItemID, triple))
        return false;
    const DataSet& items = triple.Items();
    document.SetSourceModuleID(kPlannerModuleId);
    // An empty type means a request, and only that type gets the module and item to answer to
    // further down.
    const QString requestType = type.isEmpty() ? QStringLiteral("Request") : type;
    document.SetType(requestType);
    TXMLQorAppointmentType appointment = document.Appointment();
    appointment.SetSequenceID(item.SerialID);
    appointment.SetPrimaryAppointmentID(item.ItemID);
    TXMLQorAppointmentDetailType detail = appointment.AppointmentDetail().Add();
    FillAppointmentNodeFromItem(detail, &item);
    AddRowParticipants(detail, items);
    // Reads the all-day flag back from the detail, so it must come after the detail has been
    // filled from the item.
    detail.SetCause(items.FieldByName(detail.AllDayEvent() ? "Description" : "Why").AsString());
    detail.SetPlannedProcedures(items.FieldByName("ToDo").AsString());
    // The start comes from the item, not from the stored row, so the reminder's days are counted
    // to the time shown in the planner.
    const QDateTime start = OleDateToDateTime(item.StartTime());
    DataSet& patients = *triple.patients;
    for (patients.First(); !patients.Eof(); patients.Next()) {
        TXMLPatient patient = AddPatientNode(detail, patients.FieldByName("PatientID").AsInteger());
        const bool reminded = !patients.FieldByName("SMSReminderID").IsNull();
        patient.SetUseSMSNotify(reminded);
        if (reminded)
            AddReminder(patient, patients, start, TextOf(patients, "SMSReminderID"));
    }
    if (requestType == QLatin1String("Request")) {
        document.SetRequestModuleID(kPlannerModuleId);
        document.SetRequestIdent(item.ItemID);
    }
    // The first participant was added above from the item's own row, so that row is left out here
    // and the rest of the group follows. Without a valid link there is no group to read.
    if (IsPlannerIdentifier(item.LinkID))
        if (std::unique_ptr<DataSet> linked = GetLinkedItems(session, item.LinkID))
            for (linked->First(); !linked->Eof(); linked->Next())
                if (linked->FieldByName("TmItemID").AsString() != item.ItemID)
                    AddRowParticipants(detail, *linked);
    return true;
}

// Works from the stored rows alone, unlike `BuildAppointmentRequest`, which takes the times from a
// plan item. The document names the session's unit.
bool FillExchangeFromAppointment(const FacadeSession& session, const QString& appointmentId, TXMLQorModuleDataExchange& document)
{
    PlannerTriple triple;
    if (!ReadAppointmentRows(session, appointmentId, triple))
        return false;
    const DataSet& items = triple.Items();
    document.SetRequestModuleID(kPlannerModuleId);
    document.SetRequestIdent(appointmentId);
    TXMLQorAppointmentType appointment = document.Appointment();
    appointment.Unit().SetID(session.unitId);
    TXMLQorAppointmentDetailType detail = appointment.AppointmentDetail().Add();
    FillAppointmentNodeFromRow(detail, &items);
    const QDateTime start = items.FieldByName("AppStart").AsDateTime();
    DataSet& patients = *triple.patients;
    for (patients.First(); !patients.Eof(); patients.Next()) {
        TXMLPatient patient = AddPatientNode(detail, patients.FieldByName("PatientID").AsInteger());
        // A reminder counts only with a valid id and a phone number, so a row whose number was
        // cleared on saving reads as not reminded.
        const bool reminded = IsPlannerIdentifier(TextOf(patients, "SMSReminderID")) && HasText(patients, "SMSPhoneNumber");
        patient.SetUseSMSNotify(reminded);
        if (reminded)
            AddReminder(patient, patients, start, ReminderIdOf(patients));
    }
    AddSinglePatientDataRows(document, patients, *triple.links);
    return true;
}

// A waiting entry has no start or end yet. The detail carries the period it should fall in and the
// wished length instead, and its patients come without reminders.
bool FillExchangeFromWaitingEntry(const FacadeSession& session, const QString& entryId, TXMLQorModuleDataExchange& document)
{
    PlannerTriple triple;
    GetWaitingEntry(session, entryId, -1, triple);
    // The outcome is judged by the rows alone: no item set or an empty one means there is no such
    // entry.
    if (!triple.first || triple.Items().IsEmpty())
        return false;
    DataSet& entry = triple.Items();
    entry.First();
    document.SetRequestModuleID(kWaitingListModuleId);
    document.SetRequestIdent(entryId);
    TXMLQorAppointmentType appointment = document.Appointment();
    appointment.Unit().SetID(session.unitId);
    TXMLQorAppointmentDetailType detail = appointment.AppointmentDetail().Add();
    // This column and `Duration` may be missing from the rows altogether, so they are looked up
    // before they are read; a null value leaves the element out.
    if (const Field* from = entry.FindField(QStringLiteral("BookFrom")); from && !from->IsNull())
        detail.SetDueAfterTime(DateTimeToXMLDateTime(from->AsDateTime()));
    if (!entry.FieldByName("BookBefore").IsNull())
        detail.SetDueBeforeTime(DateTimeToXMLDateTime(entry.FieldByName("BookBefore").AsDateTime()));
    if (const Field* duration = entry.FindField(QStringLiteral("Duration")); duration && !duration->IsNull())
        detail.SetPreferredDuration(QString::number(duration->AsInteger()));
    detail.SetCause(entry.FieldByName("Why").AsString());
    detail.SetPlannedProcedures(entry.FieldByName("ToDo").AsString());
    DataSet& patients = *triple.patients;
    for (patients.First(); !patients.Eof(); patients.Next())
        AddPatientNode(detail, patients.FieldByName("PatientID").AsInteger());
    AddSinglePatientDataRows(document, patients, *triple.links);
    return true;
}

// A document may hold several details, and each is saved as an appointment of its own. Without an
// `Appointment` element nothing is stored.
void SaveAppointmentDocument(const TAppointmentStoreContext& context, TXMLQorModuleDataExchange& document)
{
    if (!document.HasChild(QStringLiteral("Appointment")))
        return;
    DetailStore store(context, document);
    const TXMLQorAppointmentDetailTypeList details = document.Appointment().AppointmentDetail();
    for (int n = 0; n < details.Count(); ++n) {
        TXMLQorAppointmentDetailType detail = details.Items(n);
        // Settles the link id in the document before `Save` reads it. One participant needs none,
        // two or more keep a valid id, and otherwise they get a new one that all rows of the
        // detail then share.
        if (ParticipantCount(detail) < 2)
            detail.SetLinkID(QString());
        else if (!IsPlannerIdentifier(OptionalText(detail, "LinkID")))
            detail.SetLinkID(NewGUIDText());
        store.Save(detail);
    }
}

// Stores new times and, for a single appointment, a new column. A false result means that the item
// has no valid id or that its rows could not be read, and nothing has been saved then.
bool StoreMovedPlanItem(const FacadeSession& session, const TSPPlanItem& item)
{
    PlannerTriple triple;
    if (!IsPlannerIdentifier(item.ItemID) || !ReadAppointmentRows(session, item.ItemID, triple))
        return false;
    const bool linked = IsPlannerIdentifier(item.LinkID);
    // The whole group is loaded so that all participants move to the new time together.
    if (linked)
        if (std::unique_ptr<DataSet> group = GetLinkedItems(session, item.LinkID))
            triple.first = std::move(group);
    DataSet& items = triple.Items();
    int shift = 0;
    for (items.First(); !items.Eof(); items.Next()) {
        // The item names only one column. Writing it to each row of a group would turn all
        // participants into the same one, so linked rows keep theirs and only change their times.
        if (!linked)
            MoveRowToColumn(items, item.UnitID(), item.ResourceID());
        shift = MoveRow(items, item);
    }
    DataSet& patients = *triple.patients;
    // Reminders move by the same whole days as the appointment and keep their time of day: from
    // Monday to Wednesday, one set for Friday 11:00 goes to Sunday 11:00. A move within the same
    // day leaves them alone, as does an empty reminder date.
    if (shift != 0)
        for (patients.First(); !patients.Eof(); patients.Next()) {
            Field& notify = patients.FieldByName("SMSNotifyDate");
            if (notify.IsNull())
                continue;
            patients.Edit();
            notify.SetAsDateTime(notify.AsDateTime().addDays(shift));
            patients.Post();
        }
    SaveAppointment(session, items, patients, *triple.links);
    return true;
}

} // namespace qor
