/*
 * Keeps a resource's repeating schedule as periods whose slots carry real start times inside the
 * first cycle, and unrolls them into dated template items. Stored rows go through
 * EnsureTemplatePeriods into m_periods, then through RequestTemplateRange and
 * GenerateTemplateItems into m_templateItems, while m_templateRequests remembers which days have
 * been unrolled. Where periods overlap, the lowest sort order takes the day, and a one-day
 * override is an ordinary period put in front by that rule. Edits stay in memory until
 * SaveTemplatePeriods, and items generated earlier follow them after a regeneration.
 */
#include "ZVPlanners.h"

#include "Clock.h"
#include "ColorMath.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "PlannerIds.h"
#include "PlannerTextHelpers.h"
#include "Planner_ResourcesAndFunctions.h"
#include "TmTemplateAdminFacade.h"

#include <algorithm>
#include <cmath>

// The schedule templates of the planner data source: periods, the template items they generate,
// one-day overrides and storing.
namespace qor {

namespace {

// The whole part of a time is its day and the fraction the time of day, so 45000.75 (18:00) gives
// 45000.
TDateTime DayOf(TDateTime time)
{
    return std::floor(time);
}

int MinutesIntoDay(TDateTime time)
{
    // Rounded, not cut off: a time such as 9:10 has no exact binary fraction, and a product just
    // under 550 would otherwise be stored as 549.
    return int(std::lround((time - DayOf(time)) * 24 * 60));
}

// The parts of [from, to] (whole days) that no request of the owner covers.
template <typename Request, typename OwnedBy>
std::vector<std::pair<TDateTime, TDateTime>> UncoveredDays(const std::vector<Request>& requests, OwnedBy ownedBy, TDateTime from,
                                                           TDateTime to)
{
    // Starts with the whole range as one gap and lets each owned request cut into it. Both ends of
    // a range are inclusive, hence the steps of one day: 10 to 20 with a request for 13 to 15
    // leaves 10 to 12 and 16 to 20.
    std::vector<std::pair<TDateTime, TDateTime>> gaps{{from, to}};
    for (const Request& request : requests) {
        if (!ownedBy(request))
            continue;
        std::vector<std::pair<TDateTime, TDateTime>> rest;
        for (const auto& [first, last] : gaps) {
            if (request.ToDate < first || request.FromDate > last) {
                rest.push_back({first, last});
                continue;
            }
            if (request.FromDate > first)
                rest.push_back({first, request.FromDate - 1});
            if (request.ToDate < last)
                rest.push_back({request.ToDate + 1, last});
        }
        gaps = std::move(rest);
    }
    return gaps;
}

} // namespace

// Starts as a period whose first and last day come from the same clock reading. The source is kept
// as a plain pointer that NewSlot and SetVisible use, so it must outlive the period.
TzvTemplatePeriod::TzvTemplatePeriod(TZVPlannerSource* source)
    : m_fromDate(DateTimeToOleDate(Now())), m_toDate(m_fromDate), m_source(source)
{
}

TzvTemplatePeriod::~TzvTemplatePeriod() = default;

// Writes the fields directly, so neither OnChange nor OnOrderChange is called. The stored id, the
// Deleted mark and the override mark stay those of this period, and the copied slots are appended
// to the ones already here.
void TzvTemplatePeriod::Assign(const TzvTemplatePeriod& other)
{
    UnitID = other.UnitID;
    m_name = other.m_name;
    m_numDays = other.m_numDays;
    m_sortOrder = other.m_sortOrder;
    m_toDate = other.m_toDate;
    m_fromDate = other.m_fromDate;
    for (const auto& slot : other.m_slots) {
        TSPPlanItem* copy = NewSlot();
        copy->Assign(slot.get());
        copy->SetUnitID(other.UnitID);
        copy->SetResourceID(other.m_resourceId);
    }
}

void TzvTemplatePeriod::Changed()
{
    if (OnChange)
        OnChange(this);
}

// Keeps first day <= last day by dragging the other end along: 10 to 12 with a new first day of 15
// becomes 15 to 15. The slots keep their start times here, so their day of the period, counted
// from the first day, shifts.
void TzvTemplatePeriod::SetFromDate(TDateTime value)
{
    if (value == m_fromDate)
        return;
    m_fromDate = value;
    if (m_fromDate > m_toDate)
        m_toDate = m_fromDate;
    Changed();
}

void TzvTemplatePeriod::SetToDate(TDateTime value)
{
    if (value == m_toDate)
        return;
    m_toDate = value;
    if (m_toDate < m_fromDate)
        m_fromDate = m_toDate;
    Changed();
}

void TzvTemplatePeriod::SetNumDays(int value)
{
    // At least 1, because GenerateTemplateItems divides by the cycle length and steps by it; with
    // 0 its day loop would not advance.
    value = std::max(1, value);
    if (value == m_numDays)
        return;
    m_numDays = value;
    // The period must hold one full cycle: with a first day of 10 and 7 days, a last day of 12
    // moves to 16, while 20 stays. Loading therefore sets the dates before the cycle length.
    const TDateTime cycleEnd = DayOf(m_fromDate) + m_numDays - 1;
    if (DayOf(m_toDate) < cycleEnd)
        m_toDate = cycleEnd;
    else
        Changed();
}

// Does not move the period within the source's list; the new order takes effect at the next
// SortPeriods, which GenerateTemplateItems runs first.
void TzvTemplatePeriod::SetSortOrder(int value)
{
    if (value == m_sortOrder)
        return;
    m_sortOrder = value;
    if (OnOrderChange)
        OnOrderChange(this);
}

void TzvTemplatePeriod::SetVisible(bool value)
{
    if (value == m_visible)
        return;
    m_visible = value;
    m_source->Change();
}

// Announced makes the extra notice to the source happen once per period. Periods read from storage
// start with it set, so this concerns periods added in memory.
void TzvTemplatePeriod::Activate()
{
    SetVisible(true);
    if (!Announced) {
        m_source->Change();
        Announced = true;
    }
    Changed();
}

TSPPlanItem* TzvTemplatePeriod::GetSlot(int index) const
{
    return index >= 0 && index < SlotCount() ? m_slots[size_t(index)].get() : nullptr;
}

// The period owns the slot. The returned pointer survives later additions and sorting, since the
// list holds pointers, and ends with RemoveSlot or the period itself.
TSPPlanItem* TzvTemplatePeriod::NewSlot()
{
    auto slot = std::make_unique<TSPPlanItem>(m_source);
    slot->Period = this;
    slot->SetResourceName(m_name);
    m_slots.push_back(std::move(slot));
    return m_slots.back().get();
}

void TzvTemplatePeriod::RemoveSlot(TSPPlanItem* slot)
{
    std::erase_if(m_slots, [slot](const auto& own) { return own.get() == slot; });
}

// Stable, so slots with the same start keep their order. Slot indexes taken before the call may
// mean other slots afterwards.
void TzvTemplatePeriod::SortSlots()
{
    std::stable_sort(m_slots.begin(), m_slots.end(),
                     [](const auto& a, const auto& b) { return a->StartTime() < b->StartTime(); });
}

TzvTemplatePeriod* TZVPlannerSource::GetPeriod(int index) const
{
    return index >= 0 && index < PeriodCount() ? m_periods[size_t(index)].get() : nullptr;
}

TzvTemplatePeriod* TZVPlannerSource::FindPeriodByID(int tmPeriodId) const
{
    for (const auto& period : m_periods)
        if (period->TmPeriodID == tmPeriodId)
            return period.get();
    return nullptr;
}

// The order decides which period wins a day. Periods with equal sort orders keep their list order,
// so the one added earlier wins.
void TZVPlannerSource::SortPeriods()
{
    std::stable_sort(m_periods.begin(), m_periods.end(),
                     [](const auto& a, const auto& b) { return a->SortOrder() < b->SortOrder(); });
}

TzvTemplatePeriod* TZVPlannerSource::AddTemplatePeriod(const TSPPlannerResource& resource)
{
    return AddTemplatePeriod(resource.UnitID, resource.ResourceID);
}

TzvTemplatePeriod* TZVPlannerSource::AddTemplatePeriod(int unitId, int resourceId)
{
    auto period = std::make_unique<TzvTemplatePeriod>(this);
    period->UnitID = unitId;
    period->SetResourceID(resourceId);
    m_periods.push_back(std::move(period));
    return m_periods.back().get();
}

// Looks the pointer up by address before writing to it, so one that is not in the list is not
// touched. The period stays listed, because SavePeriod still needs its id to delete the stored
// record.
void TZVPlannerSource::MarkPeriodDeleted(TzvTemplatePeriod* period)
{
    for (const auto& own : m_periods)
        if (own.get() == period)
            period->Deleted = true;
}

// Includes periods marked deleted, in list order. The pointers are the source's own and dangle
// once DeletePeriodsOf or SaveTemplatePeriods drops their periods.
std::vector<TzvTemplatePeriod*> TZVPlannerSource::PeriodsOf(int unitId, int resourceId) const
{
    std::vector<TzvTemplatePeriod*> periods;
    for (const auto& period : m_periods)
        if (period->UnitID == unitId && period->ResourceID() == resourceId)
            periods.push_back(period.get());
    return periods;
}

void TZVPlannerSource::DeletePeriodsOf(int unitId, int resourceId)
{
    std::erase_if(m_periods, [&](const auto& period) { return period->UnitID == unitId && period->ResourceID() == resourceId; });
}

// A reload throws away unsaved edits of the resource's periods. An empty list is the sign for not
// loaded, so a resource without stored periods is asked for again at each call, and one period
// added in memory is enough to prevent loading.
void TZVPlannerSource::EnsureTemplatePeriods(const TSPPlannerResource& resource, bool reload)
{
    if (reload)
        DeletePeriodsOf(resource.UnitID, resource.ResourceID);
    if (PeriodsOf(resource.UnitID, resource.ResourceID).empty())
        LoadTemplatePeriods(resource);
}

void TZVPlannerSource::LoadTemplatePeriods(const TSPPlannerResource& resource)
{
    const TSPSourceUpdate update(*this);
    TemplatePeriods stored = GetPlannerResourceTemplatePeriods(m_session, resource.UnitID, resource.ResourceID);
    for (stored.periods->First(); !stored.periods->Eof(); stored.periods->Next()) {
        const DataSet& row = *stored.periods;
        TzvTemplatePeriod* period = AddTemplatePeriod(resource);
        period->SetName(row.FieldByName("Name").AsString());
        period->SetFromDate(DateTimeToOleDate(row.FieldByName("FromDate").AsDateTime()));
        period->SetToDate(DateTimeToOleDate(row.FieldByName("ToDate").AsDateTime()));
        period->SetNumDays(row.FieldByName("NumDays").AsInteger());
        period->SetSortOrder(row.FieldByName("SortOrder").AsInteger());
        period->TmPeriodID = row.FieldByName("TmPeriodID").AsInteger();
        period->SetOneDayOverride(row.FieldByName("OneDayOverride").AsBoolean());
        period->Announced = true;
        // The slot rows of all the resource's periods come in one set, so it is walked again for
        // each period and filtered by the period id.
        DataSet& slotRows = *stored.slotRows;
        for (slotRows.First(); !slotRows.Eof(); slotRows.Next()) {
            if (slotRows.FieldByName("TmPeriodID").AsInteger() != period->TmPeriodID)
                continue;
            const int codeId = slotRows.FieldByName("TmCodeID").AsInteger();
            const TzvSlotCode* code = FindCode(codeId);
            TSPPlanItem* slot = period->NewSlot();
            slot->SetUnitID(resource.UnitID);
            slot->SetResourceID(resource.ResourceID);
            slot->GroupAppointmentID = codeId;
            slot->CodeID = codeId;
            slot->SetCaption(CodeName(codeId));
            if (code)
                slot->SetColor(ColorFromTColor(code->Color));
            // A slot whose code is unknown or inactive gets the alternative kind; when the code is
            // unknown it also has an empty caption and keeps its default colour.
            slot->SetKind(code && code->Active ? TSPPlanItem::kKindTemplateSlot : TSPPlanItem::kKindTemplateSlotAlt);
            // Turns the stored day and minute into a real time: first day 100, day 2 and minute
            // 540 give 102.375, which is 9:00 on day 102. SavePeriod does the reverse.
            slot->SetStartTime(DayOf(period->FromDate()) + slotRows.FieldByName("DayOfPeriod").AsInteger() +
                               slotRows.FieldByName("StartTime").AsInteger() * kOneMinute);
            slot->SetSlotCount(slotRows.FieldByName("NumSlots").AsInteger());
            slot->SetSlotMinutes(quint16(slotRows.FieldByName("Length").AsInteger()));
            slot->SetResourceName(resource.Name());
            slot->SaveState();
        }
    }
}

// Unrolls just the days not yet covered: with 10 to 16 held, a request for 14 to 20 generates 17
// to 20. Regeneration comes first, because it rebuilds the recorded ranges and would otherwise do
// the new days twice.
void TZVPlannerSource::RequestTemplateRange(const TSPPlannerResource& resource, bool regenerate, TDateTime fromDate,
                                            TDateTime toDate)
{
    EnsureTemplatePeriods(resource, false);
    if (regenerate)
        RegenerateTemplateItems(resource.UnitID, resource.ResourceID);
    const auto ownedBy = [&](const TemplateRequest& request) {
        return request.ResourceID == resource.ResourceID && request.UnitID == resource.UnitID;
    };
    for (const auto& [first, last] : UncoveredDays(m_templateRequests, ownedBy, DayOf(fromDate), DayOf(toDate))) {
        m_templateRequests.push_back({first, last, resource.ResourceID, resource.UnitID});
        GenerateTemplateItems(resource.UnitID, resource.ResourceID, first, last);
    }
    MergeTemplateRequests(resource.UnitID, resource.ResourceID);
}

// Takes the resource's ranges out, sorts them and puts them back joined where they overlap or
// touch: 10 to 16 and 17 to 20 become 10 to 20. The owner test on the last entry keeps a range
// from growing into that of another resource.
void TZVPlannerSource::MergeTemplateRequests(int unitId, int resourceId)
{
    const auto owned = [&](const TemplateRequest& r) { return r.UnitID == unitId && r.ResourceID == resourceId; };
    std::vector<TemplateRequest> mine;
    std::erase_if(m_templateRequests, [&](const TemplateRequest& r) {
        if (owned(r))
            mine.push_back(r);
        return owned(r);
    });
    std::sort(mine.begin(), mine.end(), [](const auto& a, const auto& b) { return a.FromDate < b.FromDate; });
    for (const TemplateRequest& request : mine) {
        if (!m_templateRequests.empty() && owned(m_templateRequests.back()) &&
            m_templateRequests.back().ToDate + 1 >= request.FromDate)
            m_templateRequests.back().ToDate = std::max(m_templateRequests.back().ToDate, request.ToDate);
        else
            m_templateRequests.push_back(request);
    }
}

// Destroys the resource's items and rebuilds them for the recorded ranges. Pointers to the old
// items, such as those in the results of FindFreeSlots, are invalid afterwards.
void TZVPlannerSource::RegenerateTemplateItems(int unitId, int resourceId)
{
    std::erase_if(m_templateItems,
                  [&](const auto& item) { return item->UnitID() == unitId && item->ResourceID() == resourceId; });
    for (const TemplateRequest& request : m_templateRequests)
        if (request.UnitID == unitId && request.ResourceID == resourceId)
            GenerateTemplateItems(unitId, resourceId, request.FromDate, request.ToDate);
}

void TZVPlannerSource::GenerateTemplateItems(int unitId, int resourceId, TDateTime fromDate, TDateTime toDate)
{
    SortPeriods();
    const TDateTime rangeFirst = DayOf(fromDate);
    const TDateTime rangeLast = DayOf(toDate);
    // One flag per day of the range, set once a period has claimed the day. A range that ends
    // before it starts gets no flags and yields no items.
    std::vector<bool> taken(size_t(std::max(0.0, rangeLast - rangeFirst + 1)), false);
    const auto isTaken = [&](TDateTime day) { return taken[size_t(day - rangeFirst)]; };
    for (TzvTemplatePeriod* period : PeriodsOf(unitId, resourceId)) {
        if (period->Deleted || DayOf(period->FromDate()) > rangeLast || DayOf(period->ToDate()) < rangeFirst)
            continue;
        period->SortSlots();
        const TDateTime first = std::max(DayOf(period->FromDate()), rangeFirst);
        const TDateTime last = std::min(DayOf(period->ToDate()), rangeLast);
        for (int s = 0; s < period->SlotCount(); ++s) {
            const TSPPlanItem* slot = period->GetSlot(s);
            const TDateTime slotDay = DayOf(slot->StartTime());
            if (slotDay - DayOf(period->FromDate()) >= period->NumDays())
                continue;
            const TDateTime startTime = slot->StartTime() - slotDay;
            const TDateTime endTime = slot->EndTime() - DayOf(slot->EndTime());
            const TDateTime endDays = DayOf(slot->EndTime()) - slotDay;
            // Jumps to the first repetition inside the range: with a slot on day 102, a 7-day
            // cycle and a first day of 110, (110 - 102) / 7 rounds up to 2, so the first item
            // falls on 116.
            const double firstCycle = std::max(-1.0, std::ceil((first - slotDay) / period->NumDays()));
            for (TDateTime day = slotDay + firstCycle * period->NumDays(); day <= last; day += period->NumDays()) {
                if (day < first || isTaken(day))
                    continue;
                TSPPlanItem* item = NewTemplateItem();
                item->Assign(slot);
                item->SetKind(TSPPlanItem::kKindTemplateSlot);
                item->SetStartTime(day + startTime);
                // The day difference is kept apart so that a slot may run past midnight: 22:00 to
                // 02:00 ends on the day after each repetition.
                const TDateTime end = day + endTime + endDays;
                if (end > item->StartTime()) {
                    item->SetEndTime(end);
                    item->ItemID = QStringLiteral("TemplateItem");
                    item->SaveState();
                } else {
                    // An item without a positive length is dropped again. This relies on
                    // NewTemplateItem having appended it as the last entry.
                    m_templateItems.pop_back();
                }
            }
        }
        // Marked after all slots of the period, so they do not block each other. A period without
        // slots claims its days too, which is how an emptied override blanks a day.
        for (TDateTime day = first; day <= last; ++day)
            taken[size_t(day - rangeFirst)] = true;
    }
}

// Looks at the periods already loaded and does not load them itself.
bool TZVPlannerSource::IsOneDayOverride(const TSPPlannerResource& resource, TDateTime date) const
{
    for (const TzvTemplatePeriod* period : PeriodsOf(resource.UnitID, resource.ResourceID))
        if (period->OneDayOverride() && DayOf(period->FromDate()) == DayOf(date))
            return true;
    return false;
}

// Reloads first, so unsaved period edits of the resource are lost. Returns the day's existing
// override or builds one holding copies of the day's current items. Nothing is stored here, and
// the new sort orders of the other periods have to be saved along with it.
TzvTemplatePeriod* TZVPlannerSource::CreateOneDayOverride(const TSPPlannerResource& resource, TDateTime date)
{
    EnsureTemplatePeriods(resource, true);
    const TDateTime day = DayOf(date);
    const std::vector<TzvTemplatePeriod*> periods = PeriodsOf(resource.UnitID, resource.ResourceID);
    for (TzvTemplatePeriod* period : periods)
        if (period->OneDayOverride() && DayOf(period->FromDate()) == day && DayOf(period->ToDate()) == day)
            return period;
    // Has to run before the override is added: as the first period, still without slots, it would
    // claim the day and leave nothing to copy.
    RequestTemplateRange(resource, false, day, day);
    // Makes room at 0, so that the override comes before the resource's other periods: orders 0
    // and 1 become 1 and 2.
    for (TzvTemplatePeriod* period : periods)
        period->SetSortOrder(period->SortOrder() + 1);
    TzvTemplatePeriod* dayPeriod = AddTemplatePeriod(resource);
    dayPeriod->SetFromDate(day);
    dayPeriod->SetToDate(day);
    dayPeriod->SetSortOrder(0);
    dayPeriod->SetOneDayOverride(true);
    dayPeriod->SetName(QStringLiteral("ONE_DAY_TEMPLATE_OVEERIDE") + DateToShortStr(OleDateToDateTime(day).date()));
    dayPeriod->SetNumDays(1);
    for (const auto& item : m_templateItems)
        if (item->UnitID() == resource.UnitID && item->ResourceID() == resource.ResourceID && DayOf(item->StartTime()) == day)
            dayPeriod->NewSlot()->Assign(item.get());
    return dayPeriod;
}

// Leaves an override without slots and stores it at once. Items already generated for the day stay
// until the resource is regenerated.
void TZVPlannerSource::ClearDayTemplate(const TSPPlannerResource& resource, TDateTime date)
{
    TzvTemplatePeriod* dayPeriod = CreateOneDayOverride(resource, date);
    while (dayPeriod->SlotCount() > 0)
        dayPeriod->RemoveSlot(dayPeriod->GetSlot(dayPeriod->SlotCount() - 1));
    SaveTemplatePeriods(resource.UnitID, resource.ResourceID);
}

// Deleted periods are dropped after the saving loop, since SavePeriod removes their records.
// Pointers to them are invalid after this call.
void TZVPlannerSource::SaveTemplatePeriods(int unitId, int resourceId)
{
    for (TzvTemplatePeriod* period : PeriodsOf(unitId, resourceId))
        SavePeriod(*period);
    std::erase_if(m_periods, [&](const auto& period) {
        return period->UnitID == unitId && period->ResourceID() == resourceId && period->Deleted;
    });
}

void TZVPlannerSource::SavePeriod(TzvTemplatePeriod& period)
{
    // A negative id marks a period without a stored record; when such a period is also deleted
    // there is nothing to do.
    const bool stored = period.TmPeriodID >= 0;
    if (!stored && period.Deleted)
        return;
    auto [periods, slotRows] = stored ? FacadeProxy::Call(m_session, TmTemplateAdminFacade::GetTemplatePeriod, period.TmPeriodID)
                                      : FacadeProxy::Call(m_session, TmTemplateAdminFacade::NewTemplatePeriod);
    // The slots are not matched with the stored rows: all old rows go and the current slots are
    // written anew.
    while (!slotRows->IsEmpty()) {
        slotRows->Last();
        slotRows->Delete();
    }
    if (period.Deleted) {
        periods->First();
        periods->Delete();
    } else {
        if (stored) {
            periods->First();
            periods->Edit();
        } else {
            periods->Append();
        }
        periods->FieldByName("Name").SetAsString(period.Name());
        periods->FieldByName("NumDays").SetAsInteger(period.NumDays());
        periods->FieldByName("FromDate").SetAsDateTime(OleDateToDateTime(DayOf(period.FromDate())));
        periods->FieldByName("ToDate").SetAsDateTime(OleDateToDateTime(DayOf(period.ToDate())));
        periods->FieldByName("SortOrder").SetAsInteger(period.SortOrder());
        periods->FieldByName("OneDayOverride").SetAsBoolean(period.OneDayOverride());
        periods->Post();
        for (int s = 0; s < period.SlotCount(); ++s) {
            const TSPPlanItem* slot = period.GetSlot(s);
            const int dayOfPeriod = int(DayOf(slot->StartTime()) - DayOf(period.FromDate()));
            // Slots outside the cycle are not stored: with a first day of 100 and 7 days, a slot
            // on day 107 has day 7, while 0 to 6 are valid.
            if (dayOfPeriod < 0 || dayOfPeriod >= period.NumDays())
                continue;
            slotRows->Append();
            // A new period has no id yet, so its slot rows are sent without one.
            if (stored)
                slotRows->FieldByName("TmPeriodID").SetAsInteger(period.TmPeriodID);
            slotRows->FieldByName("TmCodeID").SetAsInteger(slot->GroupAppointmentID);
            slotRows->FieldByName("DayOfPeriod").SetAsInteger(dayOfPeriod);
            slotRows->FieldByName("StartTime").SetAsInteger(MinutesIntoDay(slot->StartTime()));
            slotRows->FieldByName("Length").SetAsInteger(slot->SlotMinutes());
            slotRows->FieldByName("NumSlots").SetAsInteger(slot->SlotCount());
            slotRows->Post();
        }
    }
    const int periodId = SavePlannerResourceTemplatePeriods(m_session, period.UnitID, period.ResourceID(), *periods, *slotRows);
    // Keeps the new id, so that the next save edits this record instead of adding a second one.
    if (!stored)
        period.TmPeriodID = periodId;
}

} // namespace qor
