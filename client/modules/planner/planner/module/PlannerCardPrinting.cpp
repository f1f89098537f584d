/*
 * Prints appointment cards and waiting-list reports through the printer held in m_printer. A card
 * starts from the appointment's triple of items, patients and links: the user confirms doubtful
 * cases, participants are gathered into datasets, and one printout is made per patient. When
 * printing succeeds, the appointment, or every booking linked to it, is stored as notified, and an
 * exchange document is posted if that changed anything. Waiting-list entries are turned into
 * report rows once and printed either as one list or patient by patient.
 */
#include "PlannerActions.h"

#include "DataSet.h"
#include "ExchangeCarriers.h"
#include "MessageDialogs.h"
#include "Planner_Appointment_XMLHelperFunc.h"
#include "Planner_Data.h"
#include "Planner_ResourcesAndFunctions.h"
#include "PlannerIds.h"
#include "PlannerTextHelpers.h"
#include "ZVApplicationEvents.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVUnitsCache.h"
#include "Clock.h"

#include <QCoreApplication>

namespace qor {

using namespace ModuleDataExchange;

namespace {

constexpr auto kAppointmentCardReport = "Planner_BookCard1";

QString Tr(const char* text)
{
    return QCoreApplication::translate("Planner", text);
}

void Inform(const QString& text)
{
    ShowMessageDlg(text, MsgDlgType::mtInformation, mbOK);
}

// Version -1 reads through GetAppointment, any other number reads that version. True means there
// is at least one Items row and the cursor stands on the first, so callers can read fields
// straight away.
bool ReadVersion(const FacadeSession& session, const QString& appointmentId, int version, PlannerTriple& triple)
{
    const bool read = version == -1 ? GetAppointment(session, appointmentId, triple)
                                    : GetAppointmentVersion(session, appointmentId, version, triple);
    if (!read || !triple.first || triple.Items().IsEmpty())
        return false;
    triple.Items().First();
    return true;
}

} // namespace

// The questions add up: a deleted, cancelled appointment of yesterday raises three, in this order,
// and the first answer other than Yes ends it. The date test compares days, so an appointment from
// earlier today raises no question.
bool TPlannerAppointmentActions::ConfirmCardPrinting(const DataSet& items) const
{
    QStringList questions;
    if (items.FieldByName("Deleted").AsBoolean())
        questions << Tr("This appointment is Deleted! Are you sure about printing an appointment card?");
    if (!items.FieldByName("CancelType").IsNull())
        questions << Tr("This appointment is Canceled! Are you sure about printing an appointment card?");
    if (Today() > items.FieldByName("AppStart").AsDateTime().date())
        questions << Tr("This appointment has already occurred! Are you sure about printing an appointment card?");
    for (const QString& question : questions)
        if (ShowMessageDlg(question, MsgDlgType::mtWarning, mbYes | mbCancel) != mrYes)
            return false;
    return true;
}

void TPlannerAppointmentActions::AddCardParticipants(DataSet& items, DataSet& persons, DataSet& resources,
                                                     TXMLQorAppointmentDetailType& detail)
{
    // With a valid link id the rows of all linked bookings are walked, otherwise just the
    // appointment's own. The detail receives participants only in the linked case; for a single
    // appointment it stays as the caller filled it.
    const QString linkId = items.FieldByName("TmItemLinkID").AsString();
    std::unique_ptr<DataSet> group = IsPlannerIdentifier(linkId) ? GetLinkedItems(m_module.Session(), linkId) : nullptr;
    DataSet& rows = group ? *group : items;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (!rows.FieldByName("UserID").IsNull()) {
            const int userId = rows.FieldByName("UserID").AsInteger();
            const TZVPerson& user = SessionFrameData().GetUserByUserID(userId);
            persons.Append();
            persons.FieldByName("ResourceName").SetAsString(user.Name().left(100));
            persons.FieldByName("Title").SetAsString(user.Title().left(50));
            persons.FieldByName("Initial").SetAsString(user.Initial().left(50));
            persons.Post();
            if (group)
                detail.User().Add().SetID(userId);
        }
        if (!rows.FieldByName("TmResourceID").IsNull()) {
            const int resourceId = rows.FieldByName("TmResourceID").AsInteger();
            const TzvPlannerResource* resource = PlannerUnitsCache().FindResource(rows.FieldByName("UnitID").AsInteger(),
                                                                                  PlannerIdOfResource(resourceId));
            // A resource missing from the units cache still gets its row, with an empty name.
            resources.Append();
            resources.FieldByName("ResourceName").SetAsString(resource ? resource->GetName().left(100) : QString());
            resources.Post();
            if (group)
                detail.Resource().Add().SetID(resourceId);
        }
    }
    // Without a group the loop has run items itself to the end, and the caller goes on to read the
    // card row and link id from its current row.
    items.First();
}

bool TPlannerAppointmentActions::MarkNotified(const QString& appointmentId, const QString& linkId)
{
    const FacadeSession session = m_module.Session();
    QStringList ids{appointmentId};
    // The linked ids replace the single one. If the group cannot be fetched, the given appointment
    // alone is marked.
    if (IsPlannerIdentifier(linkId))
        if (std::unique_ptr<DataSet> group = GetLinkedItems(session, linkId)) {
            ids.clear();
            for (group->First(); !group->Eof(); group->Next())
                ids << group->FieldByName("TmItemID").AsString();
        }
    bool saved = false;
    for (const QString& id : ids) {
        PlannerTriple triple;
        // Bookings that cannot be read or are already notified are passed over. Printing the same
        // card again therefore stores nothing and returns false, which keeps the caller from
        // posting another event.
        if (!ReadVersion(session, id, -1, triple) || triple.Items().FieldByName("Notified").AsBoolean())
            continue;
        DataSet& items = triple.Items();
        items.Edit();
        items.FieldByName("Notified").SetAsBoolean(true);
        items.Post();
        // The patients and links just read go back together with the changed row, as the save
        // takes the whole triple.
        SaveAppointment(session, items, *triple.patients, *triple.links);
        saved = true;
    }
    return saved;
}

// The exchange document is built up along the way but leaves this method only at the end, after
// printing and marking. Each earlier return therefore leaves the stored appointment untouched and
// posts nothing.
void TPlannerAppointmentActions::PrintAppointmentCard(const QString& appointmentId, int version)
{
    if (!IsPlannerIdentifier(appointmentId)) {
        Inform(Tr("Can't print an appointment card, no appointment selected."));
        return;
    }
    PlannerTriple triple;
    if (!ReadVersion(m_module.Session(), appointmentId, version, triple))
        return;
    DataSet& items = triple.Items();
    TXMLQorModuleDataExchange document = NewDocument();
    document.SetSourceModuleID(kPlannerModuleId);
    document.Appointment().Unit().SetID(m_module.SessionUnitID());
    TXMLQorAppointmentDetailType detail = document.Appointment().AppointmentDetail().Add();
    FillAppointmentNodeFromRow(detail, &items);
    if (!ConfirmCardPrinting(items))
        return;
    std::unique_ptr<DataSet> persons = NewAppointmentPersons();
    std::unique_ptr<DataSet> resources = NewAppointmentResources();
    AddCardParticipants(items, *persons, *resources, detail);
    DataSet& patients = *triple.patients;
    if (patients.IsEmpty()) {
        Inform(Tr("Sorry, but you can't print an appointment card when there's no patient associated with appointment."));
        return;
    }
    // One card row and one set of participants serve all patients; between printouts only the
    // patient id and the last flag change.
    std::unique_ptr<DataSet> card = AppointmentCardRow(items);
    bool printed = true;
    bool first = true;
    // The first failed printout ends the loop: if the second of three patients fails, the third is
    // not tried and the appointment is not marked as notified.
    for (patients.First(); !patients.Eof() && printed; patients.Next()) {
        const int patientId = patients.FieldByName("PatientID").AsInteger();
        const TZVPatient patient = SessionFrameData().GetPatient(patientId);
        if (patient.Deceased()) {
            Inform(Tr("You can't send an appointment card to %s. The patient is registered as deceased.")
                       .replace(QLatin1String("%s"), patient.Name()));
        } else {
            // The last value is directPrint, false for the first row of patients and true for
            // later ones.
            printed = m_printer({QString::fromLatin1(kAppointmentCardReport),
                                 card.get(),
                                 QStringLiteral("planner"),
                                 {{persons.get(), QStringLiteral("AppointmentPersons")},
                                  {resources.get(), QStringLiteral("AppointmentResources")}},
                                 patientId,
                                 !first});
        }
        first = false;
    }
    // Marking comes first because its result decides about the event: it is posted only if at
    // least one booking was newly stored as notified.
    if (printed && MarkNotified(appointmentId, items.FieldByName("TmItemLinkID").AsString()))
        m_module.Events().PostNewWithData(GetNodeXML(document.Node()));
}

// The waiting-list report is printed once for all entries, other reports once per patient. Those
// return the result of the last printout tried, so an empty patients dataset gives false.
bool TPlannerAppointmentActions::PrintWaitingEntries(const QString& reportName, DataSet& patients, DataSet& entries)
{
    TZVFrameData& frameData = SessionFrameData();
    // Lookups that WaitingPrintRows uses to turn ids into names; an unknown term becomes an empty
    // text.
    const TWaitingPrintNames names{[this](int listId) { return m_module.WaitingListName(listId); },
                                   [&frameData](int dataId) { return frameData.GetUserByDataID(dataId).Name(); },
                                   [&frameData](int termId) {
                                       const TzvTerm* term = frameData.GetTerm(termId);
                                       return term ? term->termName : QString();
                                   }};
    // No rows for this report name means false before the printer is called.
    std::unique_ptr<DataSet> rows = WaitingPrintRows(reportName, entries, names);
    if (!rows)
        return false;
    // The printout only points at the rows, which must stay alive until the last print. Its
    // patient id of -1 remains in place for the list report.
    TPlannerPrintout printout{reportName, rows.get(), QStringLiteral("planner"), {}, -1, false};
    if (reportName == QLatin1String(kWaitingListReport))
        return m_printer(printout);
    bool printed = false;
    for (patients.First(); !patients.Eof(); patients.Next()) {
        printout.patientId = patients.FieldByName("PatientID").AsInteger();
        printed = m_printer(printout);
        if (!printed)
            break;
        // From the second patient on the report prints directly: three patients give false, true,
        // true.
        printout.directPrint = true;
    }
    return printed;
}

} // namespace qor
