/*
 * Answers the planner's client and template-administration calls by registering a function or
 * lambda per facade operation with the dispatcher. Most item lists follow one path: build an SQL
 * condition with its binds, let ReadItemList produce the dataset and, where needed, drop rows in
 * memory through KeepRows. Saving, reservations, free slots and templates are passed on to
 * functions of other modules, with lambdas where arguments need adapting. Nothing is kept between
 * calls; session and database arrive with the CallContext.
 */
#include "PlannerFacadeOperations.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "PlannerAccess.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SessionStore.h"
#include "SqlQuery.h"
#include "TmClientFacade.h"
#include "TmItems.h"
#include "TmTemplateAdminFacade.h"
#include "TmTemplates.h"
#include "UserList.h"

#include <functional>

namespace qor {

namespace {

// Widens two moments to whole days with an exclusive end: 3 March 10:00 to 4 March 09:00 gives
// first 3 March 00:00 and last 5 March 00:00. The day is added to the date, not as 24 hours, so
// the limits stay at day starts when the clocks change.
QVariantHash DayRange(const QDateTime& from, const QDateTime& to)
{
    return {{QStringLiteral("first"), WallClockMs(from.date().startOfDay())},
            {QStringLiteral("last"), WallClockMs(to.date().addDays(1).startOfDay())}};
}

// Tests overlap, not the start: an appointment running from 23:00 to 01:00 is listed on both days.
// The names :first and :last are the keys DayRange fills, so they must change together.
const QString kInRange = QStringLiteral("i.app_start < :last AND i.app_stop >= :first");

// A column name cannot be bound, so ownerColumn goes into the SQL text and must be a fixed name
// from the code; the callers here pass user_id or tm_resource_id. The id itself is bound.
std::unique_ptr<DataSet> OwnerItems(CallContext& context, const QString& ownerColumn, int ownerId, const QDateTime& from,
                                    const QDateTime& to)
{
    QVariantHash binds = DayRange(from, to);
    binds.insert(QStringLiteral("owner"), ownerId);
    // Merging overwrites equal keys, so the session's binds must not be named first, last or
    // owner.
    binds.insert(context.Sessions().OpenSessionBinds(context.Db()));
    return ReadItemList(context,
                        QStringLiteral("i.%1 = :owner AND i.deleted = FALSE AND %2 AND %3")
                            .arg(ownerColumn, kInRange, OpenReservationCondition()),
                        binds);
}

// Inactive codes are returned as well; the Active field is what tells them apart.
std::unique_ptr<DataSet> PlannerCodes(CallContext& context)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT tm_code_id AS TmCodeID, name AS Name, color AS Color, "
                                                "description AS Description, active AS Active, def_length AS DefLength "
                                                "FROM tm_codes ORDER BY tm_code_id"));
    return ExecToDataSet(query, {IntegerField("TmCodeID"), TextField("Name", 100), IntegerField("Color"),
                                 TextField("Description", 200), BooleanField("Active"), IntegerField("DefLength")});
}

std::unique_ptr<DataSet> PlannerUnits(CallContext& context)
{
    // A planner unit whose units row is inactive drops out, and the list is not narrowed to the
    // caller's own units.
    SqlQuery query(context.Db(), QStringLiteral("SELECT u.unit_id AS UnitID, u.name AS Name FROM tm_planner_units p "
                                                "JOIN units u ON u.unit_id = p.unit_id WHERE u.active = TRUE "
                                                "ORDER BY u.unit_id"));
    return ExecToDataSet(query, {IntegerField("UnitID"), TextField("Name", 200)});
}

// Keeps the rows the predicate accepts; the number of rows dropped.
int KeepRows(DataSet& rows, const std::function<bool(const DataSet&)>& keep)
{
    int dropped = 0;
    rows.First();
    while (!rows.Eof()) {
        if (keep(rows)) {
            rows.Next();
            continue;
        }
        // There is no Next after Delete: the loop relies on the cursor then standing on the
        // following row, and a further step would leave that row untested.
        rows.Delete();
        ++dropped;
    }
    rows.AcceptChanges();
    rows.First();
    return dropped;
}

std::function<bool(const DataSet&)> Readable(const CallContext& context)
{
    // The reader is made once per filter and captured by value, so the predicate does not hold on
    // to the context. UserID is passed as a raw value, which keeps a null one distinct from a
    // number.
    return [reader = ItemReaderOf(context)](const DataSet& row) {
        return reader.CanRead(row.FieldByName("UnitID").AsInteger(), row.FieldByName("Private").AsBoolean(),
                              row.FieldByName("UserID").Value(), row.FieldByName("CreatedBy").AsInteger());
    };
}

// The booking of an item id or a link id: its items the caller may read; 116 when it has only
// items the caller may not read; empty for an unknown id.
std::unique_ptr<DataSet> LinkedItems(CallContext& context, const QString& itemOrLinkId)
{
    const QString id = RequireGuidText(itemOrLinkId);
    // Finds the key of the whole booking: item A with link L gives L, item A without a link gives
    // A. An id that matches no item is taken to be a link id and used as the key itself. Deleted
    // items are not excluded here, so the id of one still leads to the rest of its booking.
    const QVariant link = SqlQuery(context.Db(), QStringLiteral("SELECT COALESCE(tm_item_link_id, tm_item_id) FROM tm_items "
                                                                "WHERE tm_item_id = :id"))
                              .Bind(QStringLiteral("id"), id)
                              .ExecScalar();
    std::unique_ptr<DataSet> rows = ReadItemList(
        context, QStringLiteral("(i.tm_item_link_id = :key OR i.tm_item_id = :key) AND i.deleted = FALSE AND i.pending = FALSE"),
        {{QStringLiteral("key"), link.isNull() ? id : link.toString()}});
    // If one of three items is dropped, the other two are returned without an error. An unknown id
    // drops 0 rows and so comes back empty instead of refused.
    if (KeepRows(*rows, Readable(context)) > 0 && rows->IsEmpty())
        throw FacadeError(kTmItemAccessDeniedCode);
    return rows;
}

// One row per appointment or linked booking of the series that the caller may read: the first
// by start.
std::unique_ptr<DataSet> RelatedItems(CallContext& context, const QString& serialId)
{
    std::unique_ptr<DataSet> rows =
        ReadItemList(context, QStringLiteral("i.tm_item_serial_id = :serial AND i.deleted = FALSE AND i.pending = FALSE"),
                     {{QStringLiteral("serial"), RequireGuidText(serialId)}});
    // Filtering comes before the bookings are collapsed, so when the first item of a booking is
    // unreadable the next readable one stands for it. The count is ignored: a series without
    // readable items gives an empty list, not an error.
    KeepRows(*rows, Readable(context));
    auto related = std::make_unique<DataSet>();
    related->AddFieldDef(TextField("TmItemID", 38));
    related->AddFieldDef(TextField("TmItemLinkID", 38));
    QSet<QString> bookings;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const Field& link = rows->FieldByName("TmItemLinkID");
        // Items in the order A (link L), B (link L), C and D (no link) give the rows A, C and D.
        // Null links are never treated as equal, and the earliest item represents its booking only
        // because the rows arrive ordered by start.
        if (!link.IsNull() && bookings.contains(link.AsString()))
            continue;
        if (!link.IsNull())
            bookings.insert(link.AsString());
        related->Append();
        related->FieldByName("TmItemID").SetAsString(rows->FieldByName("TmItemID").AsString());
        related->FieldByName("TmItemLinkID").SetValue(link.Value());
        related->Post();
    }
    related->AcceptChanges();
    related->First();
    return related;
}

// The day's items of the units (the session's without any) the caller is a member of, each
// unit 244 otherwise; only those of the users and codes named when any are.
std::unique_ptr<DataSet> ReceptionList(CallContext& context, const QDateTime& date, const QList<int>& unitIds,
                                       const QList<int>& userIds, const QList<int>& codeIds, const QList<int>&)
{
    const QList<int> units = unitIds.isEmpty() ? QList<int>{context.CurrentSession().unitId} : unitIds;
    // Every unit is checked before anything is read, so one foreign unit refuses the whole call
    // instead of shortening the list.
    for (int unitId : units)
        RequireUnitMember(context, unitId);
    std::unique_ptr<DataSet> rows = ReadItemList(context,
                                                 QStringLiteral("i.deleted = FALSE AND i.pending = FALSE AND %1").arg(kInRange),
                                                 DayRange(date, date));
    // An empty id list accepts every row. A non-empty one rejects a null field, so naming user 5
    // also drops appointments that have no user.
    const auto listed = [](const QList<int>& ids, const Field& field) {
        return ids.isEmpty() || (!field.IsNull() && ids.contains(field.AsInteger()));
    };
    KeepRows(*rows, [&](const DataSet& row) {
        return units.contains(row.FieldByName("UnitID").AsInteger()) && listed(userIds, row.FieldByName("UserID")) &&
               listed(codeIds, row.FieldByName("TmCodeID"));
    });
    return rows;
}

// The deleted appointments or the others; past: those that ended, else those still to come.
std::unique_ptr<DataSet> PatientAppointments(CallContext& context, int patientId, bool past, int, bool deleted)
{
    // An appointment under way counts as still to come: 10:00 to 10:30 is in that list at 10:15
    // and even at exactly 10:30, and moves to the past ones after that.
    const QString state = QStringLiteral("i.deleted = %1 AND i.app_stop %2 :now")
                              .arg(deleted ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
                                   past ? QStringLiteral("<") : QStringLiteral(">="));
    // EXISTS yields an item once, where a join would repeat it for each matching patient row.
    return ReadItemList(context,
                        QStringLiteral("i.pending = FALSE AND %1 AND EXISTS (SELECT 1 FROM tm_item_patients pp "
                                       "WHERE pp.tm_item_id = i.tm_item_id AND pp.patient_id = :patient)")
                            .arg(state),
                        {{QStringLiteral("patient"), patientId}, {QStringLiteral("now"), WallClockMs(Now())}});
}

std::unique_ptr<DataSet> DayBookList(CallContext& context, const QDateTime& date, int userId, int resourceId)
{
    // A resource id above 0 takes precedence and userId is then ignored. Passing the same date
    // twice makes a range of one day.
    return resourceId > 0 ? OwnerItems(context, QStringLiteral("tm_resource_id"), resourceId, date, date)
                          : OwnerItems(context, QStringLiteral("user_id"), userId, date, date);
}

// 244 unless the caller shares a unit with the user.
std::unique_ptr<DataSet> UserContact(CallContext& context, int userId)
{
    const QSet<int> mine = CallerUnits(context);
    SqlQuery units(context.Db(), QStringLiteral("SELECT unit_id FROM user_units WHERE user_id = :user"));
    units.Bind(QStringLiteral("user"), userId).Exec();
    bool shared = false;
    // Stops at the first common unit. A user without any unit leaves shared false and is refused
    // in the same way.
    while (!shared && units.Next())
        shared = mine.contains(units.Value(0).toInt());
    if (!shared)
        throw FacadeError(kNotUnitMemberCode);
    context.NoteRightsChecked();
    // Several user_data rows may exist for a user; the one with the highest user_data_id is taken,
    // so of 12 and 40 it is 40. The left join still returns the name when no contact row exists,
    // with the contact fields null.
    SqlQuery query(context.Db(), QStringLiteral("SELECT d.name AS Name, d.title AS Title, d.initial AS Initial, "
                                                "c.phone_number AS PhoneNumber, c.mobile_phone AS MobilePhone, "
                                                "c.email AS Email, c.pager AS Pager FROM user_data d "
                                                "LEFT JOIN tm_user_contacts c ON c.user_id = d.user_id "
                                                "WHERE d.user_id = :user ORDER BY d.user_data_id DESC LIMIT 1"));
    query.Bind(QStringLiteral("user"), userId).Exec();
    return QueryToDataSet(query, {TextField("Name", 200), TextField("Title", 100), TextField("Initial", 20),
                                  TextField("PhoneNumber", 40), TextField("MobilePhone", 40), TextField("Email", 200),
                                  TextField("Pager", 40)});
}

bool SmsReminderAvailable(CallContext& context, int sessionUnitId, int resourceUnitId)
{
    RequireUnitMember(context, sessionUnitId);
    // A unit without a planner row yields no value, which reads as false.
    return SqlQuery(context.Db(), QStringLiteral("SELECT sms_reminders FROM tm_planner_units WHERE unit_id = :unit"))
        .Bind(QStringLiteral("unit"), resourceUnitId)
        .ExecScalar()
        .toBool();
}

std::unique_ptr<DataSet> UnitUsers(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    return ReadUnitUsers(context, unitId);
}

std::unique_ptr<DataSet> UnitResources(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT tm_resource_id AS TMResourceID, name AS Name, "
                                                "description AS description, active AS Active FROM tm_resources "
                                                "WHERE unit_id = :unit ORDER BY tm_resource_id"));
    query.Bind(QStringLiteral("unit"), unitId).Exec();
    return QueryToDataSet(query, {IntegerField("TMResourceID"), TextField("Name", 100), TextField("description", 200),
                                  BooleanField("Active")});
}

// A PlannerOwner holds the user id first and the resource id second, with 0 for the one that does
// not apply. Both are plain integers, so a swapped pair would compile; these two helpers keep the
// order in one place for the template calls.
PlannerOwner UserOwner(int userId)
{
    return {userId, 0};
}
PlannerOwner ResourceOwner(int resourceId)
{
    return {0, resourceId};
}

} // namespace

// Functions whose parameters already match the operation are registered directly. UnitData is
// asked for where appointments, contacts or reservations are involved, AnyUser for empty records,
// codes, planner units and the reminder flag. Finer checks, such as unit membership, are left to
// the functions called.
void RegisterTmClientFacade(Dispatcher& dispatcher)
{
    namespace facade = TmClientFacade;
    dispatcher.Register(facade::GetAppointment, FacadeCaller::UnitData, ReadAppointment);
    dispatcher.Register(facade::GetAppointmentVersion, FacadeCaller::UnitData, ReadAppointmentVersion);
    dispatcher.Register(facade::NewAppointment, FacadeCaller::AnyUser, [](CallContext&) { return NewAppointmentTriple(); });
    // The lambda owns the three datasets for the length of the call and lends them to
    // SaveAppointmentTriple by reference.
    dispatcher.Register(facade::SaveAppointment, FacadeCaller::UnitData,
                        [](CallContext& context, std::unique_ptr<DataSet> items, std::unique_ptr<DataSet> patients,
                           std::unique_ptr<DataSet> links,
                           int unitId) { return SaveAppointmentTriple(context, *items, *patients, *links, unitId); });
    dispatcher.Register(facade::GetLinkedItems, FacadeCaller::UnitData, LinkedItems);
    dispatcher.Register(facade::GetUserItems, FacadeCaller::UnitData,
                        [](CallContext& context, int userId, const QDateTime& from, const QDateTime& to) {
                            return OwnerItems(context, QStringLiteral("user_id"), userId, from, to);
                        });
    dispatcher.Register(facade::GetResourceItems, FacadeCaller::UnitData,
                        [](CallContext& context, int resourceId, const QDateTime& from, const QDateTime& to) {
                            return OwnerItems(context, QStringLiteral("tm_resource_id"), resourceId, from, to);
                        });
    dispatcher.Register(facade::GetPlannerCodes, FacadeCaller::AnyUser, PlannerCodes);
    dispatcher.Register(facade::GetPlannerUnits, FacadeCaller::AnyUser, PlannerUnits);
    dispatcher.Register(facade::GetReceptionList, FacadeCaller::UnitData, ReceptionList);
    dispatcher.Register(facade::GetPatientAppointments, FacadeCaller::UnitData, PatientAppointments);
    dispatcher.Register(facade::GetDayBookList, FacadeCaller::UnitData, DayBookList);
    dispatcher.Register(facade::GetUserContact, FacadeCaller::UnitData, UserContact);
    dispatcher.Register(facade::IsSMSReminderAvailable, FacadeCaller::AnyUser, SmsReminderAvailable);
    dispatcher.Register(facade::ReserveTimeSlot, FacadeCaller::UnitData, ReserveTimeSlot);
    dispatcher.Register(facade::ReleaseReservation, FacadeCaller::UnitData, ReleaseReservation);
    dispatcher.Register(facade::GetRelatedItems, FacadeCaller::UnitData, RelatedItems);
    dispatcher.Register(facade::GetEmptySlots, FacadeCaller::UnitData,
                        [](CallContext& context, int unitId, int resourceId, int userId, const QDateTime& from,
                           const QDateTime& to) {
                            // The operation delivers the resource before the user while
                            // PlannerOwner wants the user first, hence the reversed pair. The
                            // times of day are cut off, so free slots are looked up for whole
                            // days.
                            return ReadFreeSlots(context, unitId, {userId, resourceId}, from.date(), to.date());
                        });
}

// User and resource templates share ReadOwnerTemplates and SaveOwnerTemplates; the paired
// operations differ only in the owner they build, so a change to those functions affects both
// kinds.
void RegisterTmTemplateAdminFacade(Dispatcher& dispatcher)
{
    namespace facade = TmTemplateAdminFacade;
    dispatcher.Register(facade::GetUnitUsers, FacadeCaller::UnitData, UnitUsers);
    dispatcher.Register(facade::GetUnitResources, FacadeCaller::UnitData, UnitResources);
    dispatcher.Register(facade::GetUserTemplatePeriods, FacadeCaller::UnitData, [](CallContext& context, int unitId, int userId) {
        return ReadOwnerTemplates(context, unitId, UserOwner(userId));
    });
    dispatcher.Register(facade::GetResourceTemplatePeriods, FacadeCaller::UnitData,
                        [](CallContext& context, int unitId, int resourceId) {
                            return ReadOwnerTemplates(context, unitId, ResourceOwner(resourceId));
                        });
    dispatcher.Register(facade::GetTemplatePeriod, FacadeCaller::UnitData, ReadTemplatePeriod);
    // Ignores the context because an empty pair of datasets depends on neither unit nor owner.
    dispatcher.Register(facade::NewTemplatePeriod, FacadeCaller::AnyUser, [](CallContext&) { return NewTemplatePair(); });
    dispatcher.Register(facade::SaveUserTemplatePeriods, FacadeCaller::UnitData,
                        [](CallContext& context, int unitId, int userId, std::unique_ptr<DataSet> periods,
                           std::unique_ptr<DataSet> slotRows) {
                            return SaveOwnerTemplates(context, unitId, UserOwner(userId), *periods, *slotRows);
                        });
    dispatcher.Register(facade::SaveResourceTemplatePeriods, FacadeCaller::UnitData,
                        [](CallContext& context, int unitId, int resourceId, std::unique_ptr<DataSet> periods,
                           std::unique_ptr<DataSet> slotRows) {
                            return SaveOwnerTemplates(context, unitId, ResourceOwner(resourceId), *periods, *slotRows);
                        });
}

} // namespace qor
