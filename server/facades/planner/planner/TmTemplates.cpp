/*
 * Keeps the schedule templates of a user or resource at a unit and works out which start times
 * they still offer. Reads hand back a pair of recordsets, periods and slots, while saves walk the
 * changed rows of both. Periods are written before slots, because a new slot may belong to a
 * period that got its id in the same call. Every stored row that a save touches is traced to its
 * period and compared with the given owner first. The free slots come from laying each period's
 * day cycle over the calendar and dropping the starts that overlap booked items.
 */
#include "TmTemplates.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "PlannerRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <functional>

namespace qor {

namespace {

// The aliases match PeriodFields in name and order, so change both together. The columns carry no
// table alias and fit only queries on tm_periods alone; joined with tm_slots, tm_period_id would
// be ambiguous.
const QString kPeriodColumns = QStringLiteral(
    "tm_period_id AS TmPeriodID, name AS Name, from_date AS FromDate, to_date AS ToDate, num_days AS NumDays, "
    "sort_order AS SortOrder, one_day_override AS OneDayOverride");
// The aliases match SlotFields in name and order. The prefix s is needed because
// ReadOwnerTemplates joins tm_periods, which has a tm_period_id of its own.
const QString kSlotColumns = QStringLiteral(
    "s.tm_slot_id AS TmSlotID, s.tm_period_id AS TmPeriodID, s.tm_code_id AS TmCodeID, s.day_of_period AS DayOfPeriod, "
    "s.start_time AS StartTime, s.length AS Length, s.num_slots AS NumSlots");
// The owner's rows (of table alias t): exactly one of :user and :resource is set.
const QString kOwnerRows = QStringLiteral(
    "((t.user_id = :user AND t.tm_resource_id IS NULL) OR (t.tm_resource_id = :resource AND t.user_id IS NULL))");
// The owner's rows at the unit :unit.
const QString kOwnerCondition = QStringLiteral("t.unit_id = :unit AND ") + kOwnerRows;

QList<FieldDef> PeriodFields()
{
    return {IntegerField("TmPeriodID"), TextField("Name", 100),    DateTimeField("FromDate"),     DateTimeField("ToDate"),
            IntegerField("NumDays"),    IntegerField("SortOrder"), BooleanField("OneDayOverride")};
}

QList<FieldDef> SlotFields()
{
    return {IntegerField("TmSlotID"),  IntegerField("TmPeriodID"), IntegerField("TmCodeID"), IntegerField("DayOfPeriod"),
            IntegerField("StartTime"), IntegerField("Length"),     IntegerField("NumSlots")};
}

// Binds :unit, :user and :resource, leaving null the one that does not apply. In SQL a comparison
// with null is never true, so only one branch of kOwnerRows can match. The INSERT in WritePeriods
// uses the same binding, and there the null is what ends up in the unused column, which is the
// form kOwnerRows looks for.
SqlQuery& BindOwner(SqlQuery& query, int unitId, const PlannerOwner& owner)
{
    return query.Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("user"), owner.IsResource() ? QVariant() : QVariant(owner.userId))
        .Bind(QStringLiteral("resource"), owner.IsResource() ? QVariant(owner.resourceId) : QVariant());
}

// The unit and owner as stored with a period; a NULL user or resource column reads as 0 here.
struct PeriodOwner {
    int unitId = 0;
    PlannerOwner owner;
};

// Gives nothing for an unknown period and also for a null id, since the comparison with null finds
// no row. RequirePeriodOfOwner relies on this to refuse both.
std::optional<PeriodOwner> OwnerOfPeriod(Database& database, const QVariant& periodId)
{
    SqlQuery query(database, QStringLiteral("SELECT unit_id, user_id, tm_resource_id FROM tm_periods WHERE tm_period_id = :id"));
    query.Bind(QStringLiteral("id"), periodId).Exec();
    if (!query.Next())
        return std::nullopt;
    return PeriodOwner{query.Value(0).toInt(), {query.Value(1).toInt(), query.Value(2).toInt()}};
}

// A stored resource period has user 0, so the given user id is ignored when the owner is a
// resource: stored (0, 7) matches a request for resource 7 whatever userId it carries. For a user
// both ids are compared, so the given resourceId has to be 0.
bool SameOwner(const PeriodOwner& a, int unitId, const PlannerOwner& owner)
{
    return a.unitId == unitId && a.owner.userId == (owner.IsResource() ? 0 : owner.userId) &&
           a.owner.resourceId == owner.resourceId;
}

// The value of a delta row's field, current or original.
QVariant DeltaValue(const DataSet& delta, const DeltaRow& row, const QString& field, bool original = false)
{
    const int index = delta.FieldByName(field).Index();
    return original ? row.originals.value(index) : row.values.value(index);
}

// An unknown period and one of another owner raise the same code, so the caller cannot tell from
// the error whether a foreign id exists.
void RequirePeriodOfOwner(Database& database, const QVariant& periodId, int unitId, const PlannerOwner& owner)
{
    const std::optional<PeriodOwner> stored = OwnerOfPeriod(database, periodId);
    if (!stored || !SameOwner(*stored, unitId, owner))
        throw FacadeError(kTemplatePeriodNotFoundCode);
}

// The period's own values of a delta row.
SqlQuery& BindPeriodValues(SqlQuery& query, const std::function<QVariant(const QString&)>& value)
{
    // NumDays is stored as at least 1, because ReadFreeSlots divides by it to find the day of the
    // cycle; a null or 0 becomes a one-day cycle.
    return query.Bind(QStringLiteral("name"), value("Name").toString())
        .Bind(QStringLiteral("from"), value("FromDate"))
        .Bind(QStringLiteral("to"), value("ToDate"))
        .Bind(QStringLiteral("days"), qMax(1, value("NumDays").toInt()))
        .Bind(QStringLiteral("sort"), value("SortOrder").toInt())
        .Bind(QStringLiteral("override"), value("OneDayOverride").toBool());
}

// Applies the changed period rows in order and returns the id of the last one inserted or updated,
// or -1 when there was none; deletions leave it as it was. WriteSlots uses the result for slots
// without a period id of their own.
int WritePeriods(Database& database, int unitId, const PlannerOwner& owner, const DataSet& periods)
{
    int periodId = -1;
    for (const DeltaRow& row : periods.DeltaRows()) {
        const auto value = [&](const QString& field) { return DeltaValue(periods, row, field); };
        if (row.status == RowStatus::New) {
            SqlQuery insert(database, QStringLiteral("INSERT INTO tm_periods (unit_id, user_id, tm_resource_id, name, "
                                                     "from_date, to_date, num_days, sort_order, one_day_override) VALUES "
                                                     "(:unit, :user, :resource, :name, :from, :to, :days, :sort, :override)"));
            // A new row needs no ownership check, because BindOwner stamps it with the unit and
            // owner that SaveOwnerTemplates has already checked.
            BindPeriodValues(BindOwner(insert, unitId, owner), value).Exec();
            periodId = SqlQuery(database, QStringLiteral("SELECT MAX(tm_period_id) FROM tm_periods")).ExecScalar().toInt();
            continue;
        }
        // The id comes from the original values, so an edited TmPeriodID in the row cannot turn
        // the write towards another period.
        const QVariant id = DeltaValue(periods, row, QStringLiteral("TmPeriodID"), true);
        RequirePeriodOfOwner(database, id, unitId, owner);
        if (row.status == RowStatus::Deleted) {
            // The slots go first, so that none is left pointing to a deleted period. WriteSlots
            // counts on this when it meets a deleted slot that is no longer stored.
            SqlQuery(database, QStringLiteral("DELETE FROM tm_slots WHERE tm_period_id = :id"))
                .Bind(QStringLiteral("id"), id)
                .Exec();
            SqlQuery(database, QStringLiteral("DELETE FROM tm_periods WHERE tm_period_id = :id"))
                .Bind(QStringLiteral("id"), id)
                .Exec();
            continue;
        }
        // Unit, user and resource are not among the updated columns, so a period cannot change its
        // owner through a save.
        SqlQuery update(database, QStringLiteral("UPDATE tm_periods SET name = :name, from_date = :from, to_date = :to, "
                                                 "num_days = :days, sort_order = :sort, one_day_override = :override "
                                                 "WHERE tm_period_id = :id"));
        BindPeriodValues(update, value).Bind(QStringLiteral("id"), id).Exec();
        periodId = id.toInt();
    }
    return periodId;
}

// Applies the changed slot rows after WritePeriods has run. A stored slot is checked twice, once
// for the period it is in and once for the period it is to go to, so a slot can neither be taken
// from nor moved into another owner's template.
void WriteSlots(Database& database, int unitId, const PlannerOwner& owner, const DataSet& slotRows, int periodId)
{
    for (const DeltaRow& row : slotRows.DeltaRows()) {
        const auto value = [&](const QString& field) { return DeltaValue(slotRows, row, field); };
        if (row.status != RowStatus::New) {
            const QVariant slotId = DeltaValue(slotRows, row, QStringLiteral("TmSlotID"), true);
            // The slot's period is read from the table and not from the row sent in, so the check
            // rests on what is stored.
            const QVariant period = SqlQuery(database, QStringLiteral("SELECT tm_period_id FROM tm_slots WHERE tm_slot_id = :id"))
                                        .Bind(QStringLiteral("id"), slotId)
                                        .ExecScalar();
            if (period.isNull() && row.status == RowStatus::Deleted)
                continue; // gone with its period, deleted by the same call
            // A changed slot that is no longer stored arrives here with a null period and is
            // refused as an unknown period.
            RequirePeriodOfOwner(database, period, unitId, owner);
            if (row.status == RowStatus::Deleted) {
                SqlQuery(database, QStringLiteral("DELETE FROM tm_slots WHERE tm_slot_id = :id"))
                    .Bind(QStringLiteral("id"), slotId)
                    .Exec();
                continue;
            }
        }
        // A null or negative period id stands for the period written by this call: with -1 in the
        // row and 12 returned by WritePeriods, the slot is stored under 12. If no period was
        // written, periodId is itself -1 and the check below refuses the slot, unless a period
        // with that id is stored for the owner.
        QVariant period = value("TmPeriodID");
        if (period.isNull() || period.toInt() < 0)
            period = periodId;
        RequirePeriodOfOwner(database, period, unitId, owner);
        SqlQuery write(database, row.status == RowStatus::New
                                     ? QStringLiteral("INSERT INTO tm_slots (tm_period_id, tm_code_id, day_of_period, "
                                                      "start_time, length, num_slots) VALUES (:period, :code, :day, "
                                                      ":start, :length, :count)")
                                     : QStringLiteral("UPDATE tm_slots SET tm_period_id = :period, tm_code_id = :code, "
                                                      "day_of_period = :day, start_time = :start, length = :length, "
                                                      "num_slots = :count WHERE tm_slot_id = :id"));
        write.Bind(QStringLiteral("period"), period)
            .Bind(QStringLiteral("code"), value("TmCodeID").toInt())
            .Bind(QStringLiteral("day"), value("DayOfPeriod").toInt())
            .Bind(QStringLiteral("start"), value("StartTime").toInt())
            .Bind(QStringLiteral("length"), value("Length").toInt())
            .Bind(QStringLiteral("count"), value("NumSlots").toInt());
        // Only the UPDATE has an :id placeholder. The original value is used again, so the row
        // changed is the one whose period was checked above.
        if (row.status != RowStatus::New)
            write.Bind(QStringLiteral("id"), DeltaValue(slotRows, row, QStringLiteral("TmSlotID"), true));
        write.Exec();
    }
}

// A template period as the free-slot search needs it: from and to are both included, and numDays
// is at least 1.
struct Period {
    QDate from;
    QDate to;
    int numDays = 1;
    int periodId = 0;
};

// One slot row: count appointments in a row of length minutes each, the first starting
// startMinutes after midnight on the day dayOfPeriod of the cycle, counted from 0.
struct Slot {
    int codeId = 0;
    int dayOfPeriod = 0;
    int startMinutes = 0;
    int length = 0;
    int count = 0;
};

struct BookedTime {
    QDateTime start;
    QDateTime stop;
};

// The order matters, because ReadFreeSlots takes the first period that covers a day; the id
// settles equal sort orders, so the choice stays the same from call to call.
QList<Period> PeriodsByOrder(Database& database, int unitId, const PlannerOwner& owner)
{
    SqlQuery query(database, QStringLiteral("SELECT from_date, to_date, num_days, tm_period_id FROM tm_periods t WHERE %1 "
                                            "ORDER BY sort_order, tm_period_id")
                                 .arg(kOwnerCondition));
    BindOwner(query, unitId, owner).Exec();
    QList<Period> periods;
    // The stored times are cut to dates, so a period covers whole days whatever time of day its
    // bounds carry.
    while (query.Next())
        periods.append({FromWallClockMs(query.Value(0).toLongLong()).date(), FromWallClockMs(query.Value(1).toLongLong()).date(),
                        qMax(1, query.Value(2).toInt()), query.Value(3).toInt()});
    return periods;
}

// The join leaves out slots whose code is inactive, so they stay in the template as
// ReadOwnerTemplates shows it but offer no free times.
QList<Slot> SlotsOf(Database& database, int periodId)
{
    SqlQuery query(database, QStringLiteral("SELECT s.tm_code_id, s.day_of_period, s.start_time, s.length, s.num_slots "
                                            "FROM tm_slots s JOIN tm_codes c ON c.tm_code_id = s.tm_code_id "
                                            "WHERE s.tm_period_id = :id AND c.active = TRUE ORDER BY s.start_time"));
    query.Bind(QStringLiteral("id"), periodId).Exec();
    QList<Slot> slotRows;
    while (query.Next())
        slotRows.append({query.Value(0).toInt(), query.Value(1).toInt(), query.Value(2).toInt(), query.Value(3).toInt(),
                         query.Value(4).toInt()});
    return slotRows;
}

// Uses kOwnerRows without the unit, so an item of the owner at another unit blocks the time as
// well. An item that only partly reaches into the range is included.
QList<BookedTime> BookedTimes(Database& database, const PlannerOwner& owner, const QDate& from, const QDate& to)
{
    SqlQuery query(database, QStringLiteral("SELECT app_start, app_stop FROM tm_items t WHERE %1 AND deleted = FALSE "
                                            "AND cancel_type IS NULL AND app_start < :last AND app_stop > :first")
                                 .arg(kOwnerRows));
    // BindOwner does not fit here, since this statement has no :unit. The range runs from midnight
    // of the first day to midnight after the last: for 3 to 5 May an item at 23:30 on 5 May still
    // counts, one starting at 00:00 on 6 May does not.
    query.Bind(QStringLiteral("user"), owner.IsResource() ? QVariant() : QVariant(owner.userId))
        .Bind(QStringLiteral("resource"), owner.IsResource() ? QVariant(owner.resourceId) : QVariant())
        .Bind(QStringLiteral("first"), WallClockMs(from.startOfDay()))
        .Bind(QStringLiteral("last"), WallClockMs(to.addDays(1).startOfDay()))
        .Exec();
    QList<BookedTime> booked;
    while (query.Next())
        booked.append({FromWallClockMs(query.Value(0).toLongLong()), FromWallClockMs(query.Value(1).toLongLong())});
    return booked;
}

// Both comparisons are strict, so times that only touch do not collide: an item from 9:00 to 9:30
// leaves a slot starting at 9:30 free, while one ending at 9:31 blocks it.
bool IsFree(const QList<BookedTime>& booked, const QDateTime& start, const QDateTime& stop)
{
    return std::none_of(booked.begin(), booked.end(),
                        [&](const BookedTime& item) { return item.start < stop && start < item.stop; });
}

} // namespace

TmTemplateAdminFacade::TemplatePair ReadOwnerTemplates(CallContext& context, int unitId, const PlannerOwner& owner)
{
    RequireUnitMember(context, unitId);
    SqlQuery periods(context.Db(), QStringLiteral("SELECT %1 FROM tm_periods t WHERE %2 ORDER BY sort_order, tm_period_id")
                                       .arg(kPeriodColumns, kOwnerCondition));
    BindOwner(periods, unitId, owner).Exec();
    // The slots are filtered through their period by the same owner condition, so both recordsets
    // cover the same periods.
    SqlQuery slotRows(context.Db(),
                      QStringLiteral("SELECT %1 FROM tm_slots s JOIN tm_periods t ON t.tm_period_id = s.tm_period_id "
                                     "WHERE %2 ORDER BY s.tm_period_id, s.day_of_period, s.start_time")
                          .arg(kSlotColumns, kOwnerCondition));
    BindOwner(slotRows, unitId, owner).Exec();
    return {QueryToDataSet(periods, PeriodFields()), QueryToDataSet(slotRows, SlotFields())};
}

// The unit is not given by the caller but read from the period, so the period has to be found
// before membership can be checked.
TmTemplateAdminFacade::TemplatePair ReadTemplatePeriod(CallContext& context, int periodId)
{
    const std::optional<PeriodOwner> owner = OwnerOfPeriod(context.Db(), periodId);
    if (!owner)
        throw FacadeError(kTemplatePeriodNotFoundCode);
    RequireUnitMember(context, owner->unitId);
    SqlQuery periods(context.Db(), QStringLiteral("SELECT %1 FROM tm_periods WHERE tm_period_id = :id").arg(kPeriodColumns));
    periods.Bind(QStringLiteral("id"), periodId).Exec();
    SqlQuery slotRows(context.Db(), QStringLiteral("SELECT %1 FROM tm_slots s WHERE s.tm_period_id = :id "
                                                   "ORDER BY s.day_of_period, s.start_time")
                                        .arg(kSlotColumns));
    slotRows.Bind(QStringLiteral("id"), periodId).Exec();
    return {QueryToDataSet(periods, PeriodFields()), QueryToDataSet(slotRows, SlotFields())};
}

// Both recordsets have the same fields as those read from the database, so rows filled in here can
// go to SaveOwnerTemplates.
TmTemplateAdminFacade::TemplatePair NewTemplatePair()
{
    return {EmptyRows(PeriodFields()), EmptyRows(SlotFields())};
}

// Both rights checks come before the first write. The result is -1 when no period was inserted or
// updated, as when only slots changed.
int SaveOwnerTemplates(CallContext& context, int unitId, const PlannerOwner& owner, const DataSet& periods,
                       const DataSet& slotRows)
{
    RequirePlannerUnit(context, unitId);
    RequireOwnerOfUnit(context, unitId, owner);
    const int periodId = WritePeriods(context.Db(), unitId, owner, periods);
    WriteSlots(context.Db(), unitId, owner, slotRows, periodId);
    return periodId;
}

// Walks the range day by day, finds the period in force and the day of its cycle, spreads out each
// matching slot and keeps the starts that no booked item overlaps. A range that ends before it
// starts gives an empty recordset.
std::unique_ptr<DataSet> ReadFreeSlots(CallContext& context, int unitId, const PlannerOwner& owner, const QDate& from,
                                       const QDate& to)
{
    RequirePlannerUnit(context, unitId);
    RequireOwnerOfUnit(context, unitId, owner);
    auto rows = EmptyRows({IntegerField("TmCodeID"), DateTimeField("Start")});
    const QList<Period> periods = PeriodsByOrder(context.Db(), unitId, owner);
    // The booked times are loaded once for the whole range, so testing a start needs no further
    // query.
    const QList<BookedTime> booked = BookedTimes(context.Db(), owner, from, to);
    // Holds the slots of each period after its first use, so SlotsOf runs once per period and not
    // once per day.
    QHash<int, QList<Slot>> slotsOfPeriod;
    QList<std::pair<QDateTime, int>> free;
    // The validity test ends the loop for an invalid first day: such a date compares below valid
    // ones, and adding days leaves it invalid, so the loop would not stop by itself.
    for (QDate day = from; day.isValid() && day <= to; day = day.addDays(1)) {
        // The first covering period alone decides the day. Later ones add nothing, even if the
        // first has no slot on that day.
        const auto period = std::find_if(periods.begin(), periods.end(),
                                         [&](const Period& p) { return p.from <= day && day <= p.to; });
        if (period == periods.end())
            continue;
        if (!slotsOfPeriod.contains(period->periodId))
            slotsOfPeriod.insert(period->periodId, SlotsOf(context.Db(), period->periodId));
        // Counts from 0: for a 14-day cycle, the day 17 days after FromDate is day 17 % 14 = 3.
        // The difference cannot be negative, because the chosen period starts on or before this
        // day.
        const int dayOfCycle = int(period->from.daysTo(day) % period->numDays);
        for (const Slot& slot : slotsOfPeriod.value(period->periodId)) {
            // A slot without a positive length is skipped, as its repetitions would not move
            // forward in time.
            if (slot.dayOfPeriod != dayOfCycle || slot.length <= 0)
                continue;
            for (int n = 0; n < slot.count; ++n) {
                // Each repetition starts where the one before it ends: start 540, length 20 and
                // count 3 give 9:00, 9:20 and 9:40. Each is tested by itself, so one booked item
                // need not remove the whole row.
                const QDateTime start = day.startOfDay().addSecs(qint64(slot.startMinutes + n * slot.length) * 60);
                if (!IsFree(booked, start, start.addSecs(qint64(slot.length) * 60)))
                    continue;
                free.append({start, slot.codeId});
            }
        }
    }
    // The starts do not arise in order when slots interleave: 9:00 three times 20 minutes and then
    // a slot at 9:30 yield 9:00, 9:20, 9:40, 9:30. The stable sort keeps equal starts in the order
    // they were found.
    std::stable_sort(free.begin(), free.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [start, codeId] : free) {
        rows->Append();
        rows->FieldByName("TmCodeID").SetAsInteger(codeId);
        rows->FieldByName("Start").SetAsDateTime(start);
        rows->Post();
    }
    rows->AcceptChanges();
    rows->First();
    return rows;
}

} // namespace qor
