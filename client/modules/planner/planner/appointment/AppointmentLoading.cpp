/*
 * Turns an exchange document or stored planner rows into pairs of a plan item in m_source and an
 * appointment in m_appointments, tied by the same ItemID. For a document, BuildFromParty writes
 * one appointment detail and passes on to BuildFromDetails, which creates the pairs and lets
 * ReadDataRows add patients, row links and reminders at the end. For stored data, LoadSeries sends
 * each row to LoadLinked or LoadOne, and LoadLinked itself starts with LoadOne. Patients come from
 * the m_patients lookup, participants from the units cache, and either may be missing.
 */
#include "AppointmentLoading.h"

#include "AppointmentEditServices.h"
#include "AppointmentTimeRules.h"
#include "Clock.h"
#include "ColorMath.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "ModuleIds.h"
#include "PlannerIds.h"
#include "PlannerTextHelpers.h"
#include "Planner_ResourcesAndFunctions.h"
#include "XmlError.h"
#include "ZVAppointments.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"

#include <cmath>
#include <optional>

namespace qor {

namespace {

using namespace ModuleDataExchange;

// A TDateTime counts days, so a second is 1/86400.
constexpr TDateTime kOneSecond = 1.0 / (24 * 60 * 60);

// A child's value, nullopt when the child is absent or empty.
template <typename Node, typename Read>
auto Present(const Node& node, const char* name, Read read) -> std::optional<decltype(read())>
{
    if (!node.HasChild(QLatin1String(name)))
        return std::nullopt;
    try {
        auto value = read();
        // The emptiness test is compiled for text only, as the other value types need not have
        // isEmpty.
        if constexpr (std::is_same_v<decltype(value), QString>)
            if (value.isEmpty())
                return std::nullopt;
        return value;
    } catch (const XmlError&) {
        // A child that is there but cannot be read counts as absent, so callers set their fallback
        // with value_or in one place.
        return std::nullopt;
    }
}

TDateTime OleOf(const QString& xmlDateTime)
{
    return DateTimeToOleDate(XMLDateTimeToDateTime(xmlDateTime));
}

TDateTime WeekStart(TDateTime value)
{
    // Qt numbers the days from Monday 1 to Sunday 7. A Wednesday gives 1 - 3 = -2 days, a Monday
    // 0, so the result is Monday at midnight.
    const QDate date = OleDateToDateTime(value).date();
    return DateTimeToOleDate(QDateTime(date.addDays(1 - date.dayOfWeek()), QTime(0, 0)));
}

TDateTime FieldTime(const DataSet& rows, const char* name)
{
    return DateTimeToOleDate(rows.FieldByName(QLatin1String(name)).AsDateTime());
}

} // namespace

TAppointmentLoader::TAppointmentLoader(IAppointmentPlannerData& plannerData, TZVPlannerSource& source,
                                       TzvAppointments& appointments, PatientLookup patients)
    : m_plannerData(plannerData), m_source(source), m_appointments(appointments), m_patients(std::move(patients))
{
}

TSPPlanItem* TAppointmentLoader::CurrentPlanItem() const
{
    const TzvAppointment* current = m_appointments.Current();
    // The lookup works only while the appointment and its plan item carry the same ItemID. Callers
    // must expect nullptr.
    return current ? m_source.FindItemByID(current->ItemID) : nullptr;
}

// Creates one plan item and one appointment for each detail and returns true when at least one end
// time came from a preferred duration. The missing participants are filled in first, because the
// second loop reads them back from the document.
bool TAppointmentLoader::BuildFromDetails(TXMLQorModuleDataExchange& document)
{
    TXMLQorAppointmentType node = document.Appointment();
    TXMLQorUnitType unit = node.Unit();
    const int unitId = Present(unit, "ID", [&] { return unit.ID(); }).value_or(0);
    TXMLQorUserType careLiable = document.Party().CareLiable();
    const int careLiableId = Present(careLiable, "ID", [&] { return careLiable.ID(); }).value_or(-1);
    const TXMLQorAppointmentDetailTypeList details = node.AppointmentDetail();
    for (int i = 0; i < details.Count(); ++i) {
        TXMLQorAppointmentDetailType detail = details.Items(i);
        // A detail with neither a user nor a resource gets the care liable person as user and as
        // selection, written into the document itself. If that person has no readable ID, -1 is
        // written.
        if (detail.HasChild(QStringLiteral("User")) || detail.HasChild(QStringLiteral("Resource")))
            continue;
        TXMLQorUserType user = detail.User().Add();
        user.SetID(careLiableId);
        user.SetName(careLiable.Name());
        detail.SelectedResource().SetType(QStringLiteral("User"));
        detail.SelectedResource().SetID(careLiableId);
    }
    bool preferred = false;
    const QString serialId = Present(node, "SequenceID", [&] { return node.SequenceID(); }).value_or(QString());
    for (int i = 0; i < details.Count(); ++i) {
        TXMLQorAppointmentDetailType detail = details.Items(i);
        TSPPlanItem* item = m_source.NewItem();
        TzvAppointment* appointment = m_appointments.Add();
        // These items are not read from storage, so a generated id under "New" serves as the key
        // that joins item and appointment.
        item->ItemID = QStringLiteral("New") + NewGUIDText();
        appointment->ItemID = item->ItemID;
        item->SetUnitID(unitId);
        item->OnGetText = m_source.OnGetItemText;
        if (const auto link = Present(detail, "LinkID", [&] { return detail.LinkID(); }))
            appointment->SetLinkID(*link);
        ReadDetailTimes(detail, *item, preferred);
        const TXMLPatientList patients = detail.Patient();
        for (int p = 0; p < patients.Count(); ++p) {
            TXMLPatient patientNode = patients.Items(p);
            if (const auto id = Present(patientNode, "ID", [&] { return patientNode.ID(); }))
                if (const TZVPatient* patient = m_patients(*id))
                    appointment->AddPatient(*patient);
        }
        ReadParticipants(detail, unitId, *appointment, *item);
        item->SerialID = serialId;
        // ReadDetailTimes has already called SaveState, but the resource and the serial id were
        // set after that.
        item->SaveState();
    }
    // The primary appointment is found by its link id, not by its ItemID. Without a match the
    // current index stays as it is, and with several matches the last one wins.
    if (details.Count() > 1)
        if (const auto primary = Present(node, "PrimaryAppointmentID", [&] { return node.PrimaryAppointmentID(); }))
            for (int i = 0; i < m_appointments.Count(); ++i)
                if (m_appointments.GetAppointment(i)->LinkID() == *primary)
                    m_appointments.SetCurrentIndex(i);
    // Must come last: it looks at the patients already added and at the start time of the current
    // item, which the step above may have changed.
    ReadDataRows(document);
    return preferred;
}

// Adds the users of the detail first, then its resources, looking each up in the cache under the
// given unit. Entries without an ID or unknown in that unit are skipped.
void TAppointmentLoader::ReadParticipants(TXMLQorAppointmentDetailType& detail, int unitId, TzvAppointment& appointment,
                                          TSPPlanItem& item)
{
    TzvUnitsCache& units = m_plannerData.UnitsCache();
    TXMLQorSelectedResource selected = detail.SelectedResource();
    const QString selectedType = Present(selected, "Type", [&] { return selected.Type(); }).value_or(QString());
    const int selectedId = Present(selected, "ID", [&] { return selected.ID(); }).value_or(-1);
    // Sets the selection on the appointment and the resource on the plan item together, so that
    // both name the same participant. If no added participant has the id, both stay unchanged.
    auto select = [&](int plannerId) {
        for (int r = 0; r < appointment.ResourceCount(); ++r)
            if (appointment.GetResource(r)->GetID() == plannerId) {
                appointment.SetSelectedIndex(r);
                item.SetResourceID(plannerId);
            }
    };
    const TXMLQorUserTypeList users = detail.User();
    for (int u = 0; u < users.Count(); ++u) {
        TXMLQorUserType user = users.Items(u);
        if (const auto id = Present(user, "ID", [&] { return user.ID(); }))
            if (TzvPlannerResource* participant = units.FindResource(unitId, *id))
                appointment.AddResource(participant);
    }
    // Has to follow the loop above, since select searches only the participants already added.
    if (selectedType == QLatin1String("User"))
        select(selectedId);
    const TXMLQorAppointmentResourceTypeList resources = detail.Resource();
    for (int r = 0; r < resources.Count(); ++r) {
        TXMLQorAppointmentResourceType resource = resources.Items(r);
        // Resources are looked up by a planner id derived from their own ID, whereas users are
        // looked up by their ID directly.
        if (const auto id = Present(resource, "ID", [&] { return resource.ID(); }))
            if (TzvPlannerResource* participant = units.FindResource(unitId, PlannerIdOfResource(*id)))
                appointment.AddResource(participant);
    }
    if (selectedType == QLatin1String("Resource"))
        select(selectedId);
    // With no selected type in the document, the item follows the selection the appointment itself
    // reports, if there is one.
    if (selectedType.isEmpty() && appointment.SelectedResource())
        item.SetResourceID(appointment.SelectedResource()->GetID());
}

// Sets times, link, type and flags of one item. The caller's preferred flag is only ever raised
// here, so one detail with a usable duration is enough for BuildFromDetails to return true.
void TAppointmentLoader::ReadDetailTimes(TXMLQorAppointmentDetailType& detail, TSPPlanItem& item, bool& preferred)
{
    const std::optional<QString> startText = Present(detail, "StartTime", [&] { return detail.StartTime(); });
    const TDateTime now = DateTimeToOleDate(Now());
    // Rounding down drops the time of day: 45000.75 becomes 45000, midnight of the same day.
    const TDateTime day = std::floor(startText ? OleOf(*startText) : now);
    if (Present(detail, "AllDayEvent", [&] { return detail.AllDayEvent(); }).value_or(false)) {
        // An all-day item starts five seconds after midnight, whatever time of day StartTime
        // carries.
        item.SetStartTime(day + 5 * kOneSecond);
        item.SetEndTime((startText ? OleOf(*startText) : day) + 10 * kOneSecond);
        item.SetAllDay(true);
    } else {
        item.SetAllDay(false);
        // Without a start time the item begins at the current slot, whose size depends on the
        // overview resolution.
        const TDateTime start = startText ? OleOf(*startText) : CurrentSlotStart(now, m_plannerData.OverviewResolution());
        item.SetStartTime(start);
        const QString duration = Present(detail, "PreferredDuration", [&] {
                                     return detail.PreferredDuration();
                                 }).value_or(QString());
        bool ok = false;
        const int minutes = duration.trimmed().toInt(&ok);
        // The end is chosen in three steps: a positive whole number of minutes, then EndTime, then
        // one hour after the start. "30" is used as a duration, while "0", "-5" or "abc" fall
        // through. With neither value, a start at 45000.5 (noon) ends at 13:00.
        if (ok && minutes > 0) {
            item.SetEndTime(EndOfPreferredDuration(start, minutes));
            preferred = true;
        } else if (const auto end = Present(detail, "EndTime", [&] { return detail.EndTime(); })) {
            item.SetEndTime(OleOf(*end));
        } else {
            item.SetEndTime(start + 1.0 / 24);
        }
    }
    if (const auto link = Present(detail, "LinkID", [&] { return detail.LinkID(); }))
        item.LinkID = *link;
    if (const auto code = Present(detail, "TypeCode", [&] { return detail.TypeCode(); })) {
        // The code is kept even if the planner data does not know it. Only the colour needs a
        // known type, and all-day items do not take it, so SetAllDay must have run before this
        // point.
        item.CodeID = *code;
        if (const TzvSlotCode* slotCode = m_plannerData.FindCode(*code); slotCode && !item.AllDay())
            item.SetColor(ColorFromTColor(slotCode->Color));
    }
    item.SetArrived(Present(detail, "Arrived", [&] { return detail.Arrived(); }).value_or(false));
    // A missing Notified falls back to the planner's setting, unlike Arrived and Private, which
    // fall back to false.
    item.SetNotified(Present(detail, "Notified", [&] { return detail.Notified(); }).value_or(m_plannerData.PatNotifyByDefault()));
    item.SetPrivate(Present(detail, "Private", [&] { return detail.Private(); }).value_or(false));
    item.SaveState();
}

// Writes a detail into the document from the party, its care liable person and the data rows, then
// loads it like any other through BuildFromDetails.
void TAppointmentLoader::BuildFromParty(TXMLQorModuleDataExchange& document)
{
    TXMLQorPartyExchange party = document.Party();
    TXMLQorUnitType partyUnit = party.Unit();
    const int unitId = Present(partyUnit, "ID", [&] { return partyUnit.ID(); }).value_or(0);
    TXMLQorUserType careLiable = party.CareLiable();
    TzvUnitsCache& units = m_plannerData.UnitsCache();
    TzvPlannerResource* participant = nullptr;
    if (const auto id = Present(careLiable, "ID", [&] { return careLiable.ID(); }))
        participant = units.FindResource(unitId, *id);
    // If the care liable person is missing or not found in the party's unit, the logged-in user
    // takes that place, looked up in the session's unit.
    if (!participant)
        participant = units.FindResource(m_plannerData.Session().unitId, m_plannerData.LoginUserID());
    TXMLQorAppointmentType node = document.Appointment();
    // The unit follows the participant that was found. ReadParticipants looks users up under this
    // unit, so keeping the party's unit after the fallback could lose the logged-in user again.
    node.Unit().SetID(participant ? participant->GetUnitID() : unitId);
    TXMLQorAppointmentDetailType detail = node.AppointmentDetail().Add();
    // With no participant the detail gets no user here, and BuildFromDetails puts in the care
    // liable person.
    if (participant) {
        TXMLQorUserType user = detail.User().Add();
        user.SetID(participant->GetID());
        user.SetName(participant->GetName());
        detail.SelectedResource().SetType(QStringLiteral("User"));
        detail.SelectedResource().SetID(participant->GetID());
    }
    const TXMLQorDataRowTypeList rows = document.Datarow();
    // The party's patient counts only when there are no data rows, and only with an ID of 0 or
    // more. Otherwise the rows decide the patient.
    if (rows.Count() == 0) {
        TXMLQorPatientType patient = party.Patient();
        if (party.HasChild(QStringLiteral("Patient")))
            if (const auto id = Present(patient, "ID", [&] { return patient.ID(); }); id && *id >= 0) {
                TXMLPatient added = detail.Patient().Add();
                added.SetID(*id);
                added.SetName(patient.Name());
            }
    }
    for (int i = 0; i < rows.Count(); ++i) {
        TXMLQorDataRowType row = rows.Items(i);
        const int patientId = Present(row, "PatientID", [&] { return row.PatientID(); }).value_or(-1);
        const TXMLPatientList patients = detail.Patient();
        // The first row fixes the patient, and rows of another one are skipped. Rows for patients
        // 7, 7 and 9 give two data rows and patient 7 once. A row without a patient counts as -1
        // in this comparison.
        const bool otherPatient = patients.Count() > 0 && patients.Items(0).ID() != patientId;
        if (otherPatient)
            continue;
        TXMLQorDataRowType added = detail.DataRow().Add();
        added.SetRowID(Present(row, "RowID", [&] { return row.RowID(); }).value_or(-1));
        added.SetPatientID(patientId);
        if (patients.Count() == 0)
            detail.Patient().Add().SetID(patientId);
    }
    // The detail added above carries no times, so ReadDetailTimes gives it the current slot and a
    // length of one hour.
    BuildFromDetails(document);
}

// Links the document's own data rows to the appointments, not the copies BuildFromParty puts into
// the detail. Each appointment goes through all rows, so a row can be linked to several
// appointments.
void TAppointmentLoader::ReadDataRows(TXMLQorModuleDataExchange& document)
{
    const TXMLQorDataRowTypeList rows = document.Datarow();
    const TSPPlanItem* current = CurrentPlanItem();
    for (int a = 0; a < m_appointments.Count(); ++a) {
        TzvAppointment& appointment = *m_appointments.GetAppointment(a);
        // Appointments with two or more patients get no row links here. Those with one patient
        // take only that patient's rows.
        if (appointment.PatientCount() >= 2)
            continue;
        for (int i = 0; i < rows.Count(); ++i) {
            TXMLQorDataRowType row = rows.Items(i);
            const auto patientId = Present(row, "PatientID", [&] { return row.PatientID(); });
            if (!patientId)
                continue;
            if (appointment.PatientCount() == 1 && appointment.GetPatient(0)->ID() != *patientId)
                continue;
            const TZVPatient* patient = m_patients(*patientId);
            // An appointment without a patient adopts the first one the lookup finds. From then on
            // the check above drops the rows of other patients: with rows for 7 and 9, both known,
            // it takes 7 and skips 9.
            if (appointment.PatientCount() == 0 && patient)
                appointment.AddPatient(*patient);
            const auto rowId = Present(row, "RowID", [&] { return row.RowID(); });
            // Tested only after the patient was added, so a row without a usable RowID can still
            // supply the patient.
            if (!rowId || *rowId < 0)
                continue;
            TZVDataRowLink link;
            link.DataRowID = *rowId;
            link.PatientID = *patientId;
            link.ModuleID = IntToModuleID(Present(row, "ModuleID", [&] { return row.ModuleID(); }).value_or(0));
            link.JournalTypeID = Present(row, "JournalID", [&] { return row.JournalID(); }).value_or(-1);
            appointment.AddDataRowLink(link);
            // The link is already stored at this point. An unknown patient loses only the
            // reminder.
            if (!patient)
                continue;
            TzvAppointmentSMSReminder* reminder = appointment.GetSMSReminderForPatient(*patient);
            QString warning;
            if (current)
                CalcSMSNotifyTime(patient->Name(), warning, 1, OleDateToDateTime(current->StartTime()));
            // The reminder is switched on only if the patient is alive, there is a current plan
            // item and the calculation left no warning. Without a current item no notify time is
            // calculated at all.
            reminder->Active = !patient->Deceased() && current && warning.isEmpty();
        }
    }
}

TzvPlannerResource* TAppointmentLoader::ParticipantOfRow(const DataSet& items) const
{
    // A row without a user belongs to a resource, whose id is first turned into a planner id. The
    // result may be nullptr, and the callers check for that.
    const Field& user = items.FieldByName("UserID");
    const int plannerId = user.IsNull() ? PlannerIdOfResource(items.FieldByName("TmResourceID").AsInteger()) : user.AsInteger();
    return m_plannerData.UnitsCache().FindResource(items.FieldByName("UnitID").AsInteger(), plannerId);
}

// Loads a stored appointment with its rows, patients and links. An invalid id or a failed read
// leaves everything as it was, with no report to the caller, so LoadLinked compares the
// appointment count instead.
void TAppointmentLoader::LoadOne(const QString& itemId)
{
    PlannerTriple triple;
    if (!IsPlannerIdentifier(itemId) || !GetAppointment(m_plannerData.Session(), itemId, triple))
        return;
    DataSet& items = triple.Items();
    items.First();
    // The handler gets the rows standing on the first one and may move through them, as the loop
    // below starts again with First.
    if (OnStoredItems && !items.Eof())
        OnStoredItems(items);
    TzvAppointment* last = nullptr;
    TSPPlanItem* lastItem = nullptr;
    for (items.First(); !items.Eof(); items.Next()) {
        TzvPlannerResource* participant = ParticipantOfRow(items);
        const TDateTime start = FieldTime(items, "AppStart");
        // Refreshes the participant's whole week, Monday midnight to the next Monday, before the
        // item is looked up. An item that the refresh brings in is then found and not created a
        // second time.
        if (participant)
            m_source.RefreshRange(participant->GetID(), WeekStart(start), WeekStart(start) + 7);
        const QString rowItemId = items.FieldByName("TmItemID").AsString();
        TSPPlanItem* item = IsPlannerIdentifier(rowItemId) ? m_source.FindItemByID(rowItemId) : nullptr;
        const bool newItem = !item;
        if (newItem)
            item = m_source.NewItem();
        // The serial id comes from the appointment list, not from the row, and is set on found
        // items as well as new ones.
        if (IsPlannerIdentifier(m_appointments.SerialID()))
            item->SerialID = m_appointments.SerialID();
        last = m_appointments.Add();
        last->ItemID = rowItemId;
        last->Why = items.FieldByName("Why").AsString();
        last->Todo = items.FieldByName("ToDo").AsString();
        if (participant)
            last->AddResource(participant);
        // An item already in the source keeps its own times, type and resource. Only a new one is
        // filled from the row, while the appointment above is always added and filled.
        if (newItem) {
            item->ItemID = rowItemId;
            item->SetResourceID(participant ? participant->GetID() : 0);
            item->SetUnitID(items.FieldByName("UnitID").AsInteger());
            const Field& code = items.FieldByName("TmCodeID");
            // A null type becomes -1, the tag of "<No type>" in the type combo.
            item->CodeID = code.IsNull() ? -1 : code.AsInteger();
            item->SetPrivate(items.FieldByName("Private").AsBoolean());
            item->SetStartTime(start);
            item->SetEndTime(FieldTime(items, "AppStop"));
            // Whether the item is all-day is worked out from its times, so both must be set before
            // this call.
            item->SetAllDay(IsAllDayTimes(item->StartTime(), item->EndTime()));
        }
        item->SaveState();
        lastItem = item;
    }
    if (!last)
        return;
    const TZVPatient* lastPatient = nullptr;
    DataSet& patients = *triple.patients;
    for (patients.First(); !patients.Eof(); patients.Next()) {
        lastPatient = m_patients(patients.FieldByName("PatientID").AsInteger());
        if (!lastPatient)
            continue;
        // Patients, reminders and links go to the appointment of the last row only.
        last->AddPatient(*lastPatient);
        TzvAppointmentSMSReminder* reminder = last->GetSMSReminderForPatient(*lastPatient);
        reminder->PhoneNumber = patients.FieldByName("SMSPhoneNumber").AsString();
        const QString reminderId = patients.FieldByName("SMSReminderID").AsString();
        // Active needs both a stored reminder id and a phone number. Without a stored id the
        // reminder still gets a new one below.
        reminder->Active = IsPlannerIdentifier(reminderId) && !reminder->PhoneNumber.isEmpty();
        reminder->ReminderID = IsPlannerIdentifier(reminderId) ? reminderId : NewGUIDText();
        // The difference of two day counts is the lead time: a start at 45010.5 and a notify date
        // of 45008.5 give 2. An inactive reminder gets 1.
        reminder->DaysBefore = lastItem && reminder->Active ? lastItem->StartTime() - FieldTime(patients, "SMSNotifyDate") : 1;
    }
    // Each link below takes its patient id from lastPatient, so without it no links are read.
    if (!lastPatient)
        return;
    DataSet& links = *triple.links;
    for (links.First(); !links.Eof(); links.Next()) {
        TZVDataRowLink link;
        link.DataRowID = links.FieldByName("DataRowID").AsInteger();
        link.ModuleID = IntToModuleID(links.FieldByName("ModuleID").AsInteger());
        link.JournalTypeID = links.FieldByName("JournalTypeID").AsInteger();
        link.PatientID = lastPatient->ID();
        last->AddDataRowLink(link);
    }
}

// Loads a linked booking as one appointment with several participants: the first row goes through
// LoadOne, and the remaining rows only add their participants to the current appointment.
void TAppointmentLoader::LoadLinked(const QString& linkId)
{
    std::unique_ptr<DataSet> rows = GetLinkedItems(m_plannerData.Session(), linkId);
    if (!rows || rows->RecordCount() == 0)
        return;
    rows->First();
    const int before = m_appointments.Count();
    LoadOne(rows->FieldByName("TmItemID").AsString());
    // An unchanged count means LoadOne added nothing, so there is no new appointment to give the
    // link id and the other participants to.
    if (m_appointments.Count() == before)
        return;
    TzvAppointment* appointment = m_appointments.Current();
    appointment->SetLinkID(linkId);
    // Starts at the second row, because LoadOne has already added the participant of the first.
    for (rows->Next(); !rows->Eof(); rows->Next())
        if (TzvPlannerResource* participant = ParticipantOfRow(*rows))
            appointment->AddResource(participant);
}

// Loads the items of a series one after another. The serial id is used only for the query here;
// LoadOne takes the one it writes into the items from m_appointments, so it must be set there
// beforehand.
void TAppointmentLoader::LoadSeries(const QString& serialId)
{
    std::unique_ptr<DataSet> rows = GetRelatedItems(m_plannerData.Session(), serialId);
    if (!rows)
        return;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const Field& link = rows->FieldByName("TmItemLinkID");
        const Field& item = rows->FieldByName("TmItemID");
        // A valid link id goes first, so that a linked booking is loaded with all its participants
        // and not as a single item. A row with neither id is skipped.
        if (!link.IsNull() && IsPlannerIdentifier(link.AsString()))
            LoadLinked(link.AsString());
        else if (!item.IsNull())
            LoadOne(item.AsString());
    }
}

} // namespace qor
