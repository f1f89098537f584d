/*
 * Wraps the server calls made through FacadeProxy. Functions that take a planner id pick the user
 * or the resource form of an operation and convert a resource's id to the server's.
 * GetAppointment, its version form and the two list reads turn the codes for an unavailable
 * appointment into false or null, while the waiting-list functions let errors pass. Changes to
 * stored records run as a read, an edit of the datasets in memory and a save together with
 * patients and links, so nothing reaches the server before the save call.
 */
#include "Planner_ResourcesAndFunctions.h"

#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "TmClientFacade.h"
#include "TmTemplateAdminFacade.h"
#include "TmWaitListFacade.h"

#include <QCoreApplication>

namespace qor {

namespace {

namespace client = TmClientFacade;
namespace templates = TmTemplateAdminFacade;
namespace waiting = TmWaitListFacade;

// The server's codes for an appointment the caller cannot have.
bool IsAppointmentUnavailable(const EOleException& error)
{
    const int code = FacadeErrorCode(error.ErrorCode());
    return code == 101 || code == 102 || code == 103 || code == 116;
}

void ShowAppointmentUnavailable()
{
    // The context and the text together are the key by which Qt finds the translation, so changing
    // either one loses it.
    ShowMessageDlg(QCoreApplication::translate("Planner", "Appointment is not avalible"), MsgDlgType::mtError, mbOK);
}

// The order of the answer is fixed: Items or Entry, then Patients, then Links. The datasets held
// before are released.
void Assign(PlannerTriple& into, std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet> answer)
{
    into.first = std::move(std::get<0>(answer));
    into.patients = std::move(std::get<1>(answer));
    into.links = std::move(std::get<2>(answer));
}

// The read of a list, or nothing after the message; other server errors come back with the
// client's own text of their code.
std::unique_ptr<DataSet> ReadListOrNothing(const std::function<std::unique_ptr<DataSet>()>& read)
{
    try {
        return read();
    } catch (const EOleException& error) {
        if (IsAppointmentUnavailable(error)) {
            ShowAppointmentUnavailable();
            return nullptr;
        }
        // The unavailable codes have been dealt with above. A negative code has no facade text to
        // raise, so the caught exception goes on unchanged.
        if (const int code = FacadeErrorCode(error.ErrorCode()); code >= 0)
            RaiseFacadeError(code);
        throw;
    }
}

// Reads the appointment, changes its current Items row and stores it; nothing without it.
void ChangeAppointment(const FacadeSession& session, const QString& itemId, const std::function<void(DataSet&)>& change)
{
    PlannerTriple triple;
    // This read uses the default Tell, so the user has already seen the message when the change is
    // given up here.
    if (!GetAppointment(session, itemId, triple))
        return;
    triple.Items().First();
    triple.Items().Edit();
    change(triple.Items());
    triple.Items().Post();
    // Patients and links go back as they were read, because the save takes all three datasets even
    // when one Items field changed.
    SaveAppointment(session, triple.Items(), *triple.patients, *triple.links);
}

void SetCancelTypeField(DataSet& items, int cancelType)
{
    if (cancelType == -1)
        items.FieldByName("CancelType").Clear();
    else
        items.FieldByName("CancelType").SetAsInteger(cancelType);
}

// The waiting-list twin of ChangeAppointment. The -1 asks for the stored entry instead of a
// numbered version. The read has no false result: a failure leaves as an exception before anything
// is edited or saved.
void ChangeWaitingEntry(const FacadeSession& session, const QString& entryId, const std::function<void(DataSet&)>& change)
{
    PlannerTriple triple;
    GetWaitingEntry(session, entryId, -1, triple);
    triple.first->First();
    triple.first->Edit();
    change(*triple.first);
    triple.first->Post();
    SaveWaitingEntry(session, *triple.first, *triple.patients, *triple.links);
}

void SetIdOrNull(Field& field, const QString& id)
{
    // Text that is no identifier, such as the link id of a booking without one, becomes null in
    // the field instead of being sent as a malformed id.
    if (IsPlannerIdentifier(id))
        field.SetAsString(GuidArgument(id));
    else
        field.Clear();
}

} // namespace

// Items() dereferences first, so it must not be called after this; callers test the result of a
// read before they use the datasets.
void PlannerTriple::Clear()
{
    first.reset();
    patients.reset();
    links.reset();
}

// Users and resources share one range of planner ids, told apart by IsPlannerResourceId. A user's
// id goes to the server as it is, a resource's through ServerResourceId.
std::unique_ptr<DataSet> GetPlannerResourceItems(const FacadeSession& session, int plannerId, const QDateTime& from,
                                                 const QDateTime& to)
{
    if (IsPlannerResourceId(plannerId))
        return FacadeProxy::Call(session, client::GetResourceItems, ServerResourceId(plannerId), from, to);
    return FacadeProxy::Call(session, client::GetUserItems, plannerId, from, to);
}

std::unique_ptr<DataSet> GetPlannerResourceEmptySlots(const FacadeSession& session, int unitId, int plannerId,
                                                      const QDateTime& from, const QDateTime& to)
{
    // One operation serves both kinds: the resource id comes first, the user id second, and the
    // one that does not apply is 0.
    if (IsPlannerResourceId(plannerId))
        return FacadeProxy::Call(session, client::GetEmptySlots, unitId, ServerResourceId(plannerId), 0, from, to);
    return FacadeProxy::Call(session, client::GetEmptySlots, unitId, 0, plannerId, from, to);
}

TemplatePeriods GetPlannerResourceTemplatePeriods(const FacadeSession& session, int unitId, int plannerId)
{
    auto [periods, slotRows] = IsPlannerResourceId(plannerId)
                                   ? FacadeProxy::Call(session, templates::GetResourceTemplatePeriods, unitId,
                                                       ServerResourceId(plannerId))
                                   : FacadeProxy::Call(session, templates::GetUserTemplatePeriods, unitId, plannerId);
    // The names bound above refer to parts of the answer and are not moved on return by
    // themselves, so the datasets are moved out explicitly.
    return {std::move(periods), std::move(slotRows)};
}

int SavePlannerResourceTemplatePeriods(const FacadeSession& session, int unitId, int plannerId, DataSet& periods,
                                       DataSet& slotRows)
{
    if (IsPlannerResourceId(plannerId))
        return FacadeProxy::Call(session, templates::SaveResourceTemplatePeriods, unitId, ServerResourceId(plannerId), periods,
                                 slotRows);
    return FacadeProxy::Call(session, templates::SaveUserTemplatePeriods, unitId, plannerId, periods, slotRows);
}

QString ReserveTimeSlot(const FacadeSession& session, int unitId, int plannerId, const QDateTime& start, const QDateTime& end)
{
    const bool resource = IsPlannerResourceId(plannerId);
    // The user id comes before the resource id here, the reverse of GetEmptySlots. Both are
    // integers, so the compiler would not notice a swap.
    return FacadeProxy::Call(session, client::ReserveTimeSlot, unitId, resource ? 0 : plannerId,
                             resource ? ServerResourceId(plannerId) : 0, start, end);
}

void ReleaseReservation(const FacadeSession& session, const QString& reservationId)
{
    FacadeProxy::Call(session, client::ReleaseReservation, GuidArgument(reservationId));
}

bool IsSMSReminderAvailable(const FacadeSession& session, int resourceUnitId)
{
    return FacadeProxy::Call(session, client::IsSMSReminderAvailable, session.unitId, resourceUnitId);
}

namespace {

// The appointment read takes into into; one gone or of another unit leaves into empty and gives
// false, said to the user when asked.
template <typename Read>
bool AssignAvailableAppointment(PlannerTriple& into, UnavailableAppointment unavailable, Read read)
{
    // The read finishes before Assign touches the target. An unavailable appointment empties it,
    // but with another error it keeps its former datasets.
    try {
        Assign(into, read());
        return true;
    } catch (const EOleException& error) {
        if (!IsAppointmentUnavailable(error))
            throw;
        if (unavailable == UnavailableAppointment::Tell)
            ShowAppointmentUnavailable();
        into.Clear();
        return false;
    }
}

} // namespace

// Other server errors leave here as the EOleException that was caught, unlike in
// GetAppointmentVersion, which raises the client's text for their code.
bool GetAppointment(const FacadeSession& session, const QString& itemId, PlannerTriple& into, UnavailableAppointment unavailable)
{
    const QString id = GuidArgument(itemId);
    return AssignAvailableAppointment(into, unavailable, [&] { return FacadeProxy::Call(session, client::GetAppointment, id); });
}

bool GetAppointmentVersion(const FacadeSession& session, const QString& itemId, int version, PlannerTriple& into,
                           UnavailableAppointment unavailable)
{
    const QString id = GuidArgument(itemId);
    try {
        return AssignAvailableAppointment(into, unavailable,
                                          [&] { return FacadeProxy::Call(session, client::GetAppointmentVersion, id, version); });
    } catch (const EOleException& error) {
        // The helper has already turned 101, 102, 103 and 116 into false, so what arrives here is
        // some other failure.
        if (const int code = FacadeErrorCode(error.ErrorCode()); code >= 0)
            RaiseFacadeError(code);
        throw;
    }
}

void NewAppointment(const FacadeSession& session, PlannerTriple& into)
{
    Assign(into, FacadeProxy::Call(session, client::NewAppointment));
}

QString SaveAppointment(const FacadeSession& session, DataSet& items, DataSet& patients, DataSet& links)
{
    return FacadeProxy::Call(session, client::SaveAppointment, items, patients, links, session.unitId);
}

std::unique_ptr<DataSet> GetLinkedItems(const FacadeSession& session, const QString& itemOrLinkId)
{
    const QString id = GuidArgument(itemOrLinkId);
    return ReadListOrNothing([&] { return FacadeProxy::Call(session, client::GetLinkedItems, id); });
}

std::unique_ptr<DataSet> GetRelatedItems(const FacadeSession& session, const QString& serialId)
{
    const QString id = GuidArgument(serialId);
    return ReadListOrNothing([&] { return FacadeProxy::Call(session, client::GetRelatedItems, id); });
}

int GetAppointmentPatientID(const FacadeSession& session, const QString& itemId)
{
    PlannerTriple triple;
    // The order of the test matters: after a failed read patients is null and must not be asked
    // whether it is empty.
    if (!GetAppointment(session, itemId, triple) || triple.patients->IsEmpty())
        return -1;
    triple.patients->First();
    return triple.patients->FieldByName("PatientID").AsInteger();
}

// The row is not removed but flagged as Deleted and stored like any other change.
void DeleteAppointment(const FacadeSession& session, const QString& itemId)
{
    ChangeAppointment(session, itemId, [](DataSet& items) { items.FieldByName("Deleted").SetAsBoolean(true); });
}

void DeleteLinkedItems(const FacadeSession& session, const QString& linkId, DataSet& patients, DataSet& links)
{
    // Calls the facade directly instead of GetLinkedItems above, so an unavailable booking raises
    // an exception here and shows no message.
    std::unique_ptr<DataSet> items = FacadeProxy::Call(session, client::GetLinkedItems, GuidArgument(linkId));
    for (items->First(); !items->Eof(); items->Next()) {
        items->Edit();
        items->FieldByName("Deleted").SetAsBoolean(true);
        items->Post();
    }
    // The caller's patients and links are stored with all the flagged items in one call; an empty
    // list makes no call.
    if (!items->IsEmpty())
        SaveAppointment(session, *items, patients, links);
}

void SetAppointmentCancelType(const FacadeSession& session, const QString& itemId, int cancelType)
{
    ChangeAppointment(session, itemId, [cancelType](DataSet& items) { SetCancelTypeField(items, cancelType); });
}

void SetLinkedCancelType(const FacadeSession& session, const QString& linkId, int cancelType)
{
    std::unique_ptr<DataSet> items = FacadeProxy::Call(session, client::GetLinkedItems, GuidArgument(linkId));
    if (items->IsEmpty())
        return;
    items->First();
    // The linked list brings items without patients and links, which the save needs. They are
    // taken from the first item's appointment and stored with the whole list, so if that one
    // cannot be read, no item changes.
    PlannerTriple first;
    if (!GetAppointment(session, items->FieldByName("TmItemID").AsString(), first))
        return;
    // Starts again from the first row and edits the list that was read, not the Items of the
    // appointment read above.
    for (items->First(); !items->Eof(); items->Next()) {
        items->Edit();
        SetCancelTypeField(*items, cancelType);
        items->Post();
    }
    SaveAppointment(session, *items, *first.patients, *first.links);
}

void SetAppointmentArrived(const FacadeSession& session, const QString& itemId, bool arrived)
{
    ChangeAppointment(session, itemId, [arrived](DataSet& items) { items.FieldByName("Arrived").SetAsBoolean(arrived); });
}

// Each item is read and stored by itself, unlike in SetLinkedCancelType. An unavailable item shows
// its message and the loop goes on; another error stops it, with the earlier items already stored.
void SetLinkedArrived(const FacadeSession& session, const QString& linkId, bool arrived)
{
    std::unique_ptr<DataSet> items = FacadeProxy::Call(session, client::GetLinkedItems, GuidArgument(linkId));
    for (items->First(); !items->Eof(); items->Next())
        SetAppointmentArrived(session, items->FieldByName("TmItemID").AsString(), arrived);
}

void NewWaitingEntry(const FacadeSession& session, PlannerTriple& into)
{
    Assign(into, FacadeProxy::Call(session, waiting::NewWaitingEntry));
}

void GetWaitingEntry(const FacadeSession& session, const QString& entryId, int version, PlannerTriple& into)
{
    const QString id = GuidArgument(entryId);
    // Version 0 is a real version, so only a negative number asks for the current entry.
    Assign(into, version >= 0 ? FacadeProxy::Call(session, waiting::GetWaitingEntryVersion, id, version)
                              : FacadeProxy::Call(session, waiting::GetWaitingEntry, id));
}

QString SaveWaitingEntry(const FacadeSession& session, DataSet& entry, DataSet& patients, DataSet& links)
{
    return FacadeProxy::Call(session, waiting::SaveWaitingEntry, entry, patients, links);
}

void DeleteWaitingEntry(const FacadeSession& session, const QString& entryId)
{
    ChangeWaitingEntry(session, entryId, [](DataSet& entry) { entry.FieldByName("Deleted").SetAsBoolean(true); });
}

void MarkWaitingEntryBooked(const FacadeSession& session, const QString& entryId, const QString& itemId, const QString& linkId)
{
    // The flag and both ids go into one edit and one save, so the entry is not stored as booked
    // without its ids.
    ChangeWaitingEntry(session, entryId, [&](DataSet& entry) {
        entry.FieldByName("Booked").SetAsBoolean(true);
        SetIdOrNull(entry.FieldByName("TmItemID"), itemId);
        SetIdOrNull(entry.FieldByName("TmItemLinkID"), linkId);
    });
}

} // namespace qor
