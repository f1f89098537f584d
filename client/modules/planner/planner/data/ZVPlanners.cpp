/*
 * Loads the appointments of planner resources into plan items and answers questions about free
 * time. The base class asks for ranges through OnRequestItems, which leads to FillItems,
 * AddItemOfRow and, outside edit mode, MarkItem. Slot codes are read once on first use and give
 * names and colours to appointments, template slots and empty slots. The conflict check reloads
 * its range, whereas IsTimeFree and FindTemplateItemAt see just what is in memory, so their
 * callers request the range first. FindFreeSlots joins both sides: template items offer the slots,
 * and loaded appointments rule them out.
 */
#include "ZVPlanners.h"

#include "Clock.h"
#include "ColorMath.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "PlannerIds.h"
#include "Planner_ResourcesAndFunctions.h"
#include "SystemPalette.h"
#include "TmClientFacade.h"
#include "ZVUnitsCache.h"

#include <QCoreApplication>
#include <cmath>

namespace qor {

namespace {

// Image indexes of the planner's item icons.
constexpr int kIconPatient = 0;
constexpr int kIconDataRows = 1;
constexpr int kIconPrivate = 38;
constexpr int kIconLinked = 39;
constexpr int kIconNotNotified = 40;
constexpr int kIconHidden = 41;
constexpr int kIconArrived = 42;
constexpr int kIconRepetition = 43;
constexpr int kIconInterpreter = 53;
constexpr int kIconTentative = 59;
constexpr int kIconSeries = 61;
constexpr int kIconGroupMeeting = 66;

const QColor kHiddenColor(0x80, 0x80, 0x80);

// Tolerance for comparing times: ranges that merely touch, or differ by rounding, do not count as
// overlapping.
constexpr TDateTime kOneSecond = 1.0 / (24 * 60 * 60);

QString Tr(const char* text)
{
    return QCoreApplication::translate("ZVPlanners", text);
}

TDateTime DayOf(TDateTime time)
{
    return std::floor(time);
}

// Seconds after midnight, rounded to whole milliseconds first.
double SecondsIntoDay(TDateTime time)
{
    return std::round((time - DayOf(time)) * 24 * 60 * 60 * 1000) / 1000;
}

// An item from 10:00 to 10:30 does not overlap 10:30 to 11:00, because 10:30:01 is past its end.
bool Overlaps(const TSPPlanItem& item, TDateTime start, TDateTime end)
{
    return item.StartTime() <= end - kOneSecond && start + kOneSecond <= item.EndTime();
}

} // namespace

// Both times must lie just after a midnight: 00:00:05 to 00:00:15 passes, a start at 00:00:07 does
// not, nor does an end at 23:59:59. The dates themselves are not compared.
bool IsAllDayTimes(TDateTime start, TDateTime end)
{
    return SecondsIntoDay(start) <= 6 && SecondsIntoDay(end) <= 16;
}

QString PlanItemPatientText(const DataSet& row)
{
    return row.FieldByName("PatientName").AsString() + u' ' + row.FieldByName("CodeNumber").AsString();
}

// The units function is called whenever a text is asked for, not here, and an unknown unit leaves
// the text as it was. AddItemOfRow hands the handler to an item when adding it, so set it before
// items are loaded.
void ShowUnitNamesAsItemTexts(TZVPlannerSource& source, std::function<TzvUnitsCache&()> units)
{
    source.OnGetItemText = [units = std::move(units)](TSPPlanItem& item, QString& text) {
        if (TzvUnitCache* unit = units().FindUnit(item.UnitID()))
            text = unit->Name();
    };
}

// Both callbacks capture this object, so neither may be called after it is gone.
TZVPlannerSource::TZVPlannerSource(FacadeSession session, QObject* owner) : TSPCustomSource(owner), m_session(std::move(session))
{
    OnRequestItems = [this](TSPCustomSource*, int resourceId, int, TDateTime fromDate, TDateTime toDate) {
        FillItems(resourceId, fromDate, toDate);
    };
    m_emptySlots.SetLoader([this](TzvEmptySlotsCache& cache, int unitId, int resourceId, const QDate& from, const QDate& to) {
        LoadEmptySlots(cache, unitId, resourceId, from, to);
    });
}

// The template items and the periods' slots were made with a pointer to this source, so they are
// destroyed while its other members still exist.
TZVPlannerSource::~TZVPlannerSource()
{
    m_templateItems.clear();
    m_periods.clear();
}

// Clearing the requests along with the items matters: a range still listed there would count as
// loaded and stay empty. Periods, template items and template requests are not touched.
void TZVPlannerSource::ClearAll()
{
    while (ItemCount() > 0)
        DeleteItem(GetItem(ItemCount() - 1));
    Requests().clear();
    Change();
}

void TZVPlannerSource::ClearPeriods()
{
    m_periods.clear();
    Change();
}

// Leaves the template requests in place, so the covered days stay empty until they are regenerated
// or ClearTemplateRequests is called too.
void TZVPlannerSource::ClearTemplateItems()
{
    m_templateItems.clear();
    Change();
}

// Call it together with ClearTemplateItems; with the items still there, the next request for the
// same days would add them a second time.
void TZVPlannerSource::ClearTemplateRequests()
{
    m_templateRequests.clear();
    Change();
}

TSPPlanItem* TZVPlannerSource::FindItemByID(const QString& itemId) const
{
    for (TSPPlanItem* item : Items())
        if (item->ItemID == itemId)
            return item;
    return nullptr;
}

TSPPlanItem* TZVPlannerSource::GetTemplateItem(int index) const
{
    return index >= 0 && index < TemplateItemCount() ? m_templateItems[size_t(index)].get() : nullptr;
}

// Appends at the end, which GenerateTemplateItems depends on when it takes back an item. The
// source owns the item.
TSPPlanItem* TZVPlannerSource::NewTemplateItem()
{
    m_templateItems.push_back(std::make_unique<TSPPlanItem>(this));
    return m_templateItems.back().get();
}

int TZVPlannerSource::VisibleSlotCount() const
{
    int count = 0;
    for (const auto& period : m_periods)
        if (period->Visible())
            count += period->SlotCount();
    return count;
}

// Treats the slots of the visible periods as one list, matching VisibleSlotCount: with 3 and 2
// slots, index 4 becomes 1 in the second period. Nullptr out of range.
TSPPlanItem* TZVPlannerSource::GetVisibleSlot(int index) const
{
    for (const auto& period : m_periods) {
        if (!period->Visible())
            continue;
        if (index < period->SlotCount())
            return period->GetSlot(index);
        index -= period->SlotCount();
    }
    return nullptr;
}

void TZVPlannerSource::FillItems(int resourceId, TDateTime fromDate, TDateTime toDate)
{
    const TSPSourceUpdate update(*this);
    std::unique_ptr<DataSet> rows = GetPlannerResourceItems(m_session, resourceId, OleDateToDateTime(fromDate),
                                                            OleDateToDateTime(toDate));
    for (rows->First(); !rows->Eof(); rows->Next())
        AddItemOfRow(*rows, resourceId);
}

void TZVPlannerSource::AddItemOfRow(const DataSet& row, int resourceId)
{
    const QString itemId = row.FieldByName("TmItemID").AsString();
    // While a booking is edited, its own stored rows are left out: those linked under the
    // reservation id, and the pending row that has it as item id.
    if (m_editMode && IsPlannerIdentifier(m_reservationId) &&
        (row.FieldByName("TmItemLinkID").AsString() == m_reservationId ||
         (row.FieldByName("Pending").AsBoolean() && itemId == m_reservationId)))
        return;
    TSPPlanItem& item = *NewItem();
    item.SetKind(TSPPlanItem::kKindAppointment);
    item.ItemID = itemId;
    item.OnGetText = OnGetItemText;
    const Field& code = row.FieldByName("TmCodeID");
    // -1 stands for no code; CodeColor then normally finds nothing and the item keeps its default
    // colour.
    item.CodeID = code.IsNull() ? -1 : code.AsInteger();
    item.LinkID = row.FieldByName("TmItemLinkID").AsString();
    item.SerialID = row.FieldByName("TmItemSerialID").AsString();
    item.SetCaption(row.FieldByName("Description").AsString());
    item.SetStartTime(DateTimeToOleDate(row.FieldByName("AppStart").AsDateTime()));
    item.SetEndTime(DateTimeToOleDate(row.FieldByName("AppStop").AsDateTime()));
    item.SetAllDay(IsAllDayTimes(item.StartTime(), item.EndTime()));
    // A null description, as opposed to an empty one, marks a row whose content is hidden.
    item.SetHidden(row.FieldByName("Description").IsNull());
    const int patientCount = row.FieldByName("PatientCount").AsInteger();
    // The handler replaces just the default texts. The steps below still run, so a colour or
    // resource it sets can be overwritten.
    if (OnFillItem) {
        OnFillItem(item, row);
    } else if (patientCount != 0) {
        item.NoteText = row.FieldByName("Why").AsString();
        item.InfoText = patientCount == 1 ? PlanItemPatientText(row) : QString::number(patientCount) + u' ' + Tr("Patients");
    } else {
        item.InfoText = row.FieldByName("Why").AsString();
    }
    if (item.AllDay()) {
        item.SetColor(SystemPalette::Current().window);
    } else if (const int color = CodeColor(item.CodeID); color != -1) {
        item.SetColor(ColorFromTColor(color));
    }
    item.SetResourceName(QString::number(resourceId));
    item.SetResourceID(resourceId);
    item.SetUnitID(row.FieldByName("UnitID").AsInteger());
    item.SetPrivate(row.FieldByName("Private").AsBoolean());
    item.SetNotified(row.FieldByName("Notified").AsBoolean());
    item.SetCancelled(!row.FieldByName("CancelType").IsNull());
    item.SetArrived(row.FieldByName("Arrived").AsBoolean());
    // MarkItem reads the flags set above, so it has to follow them.
    if (!m_editMode)
        MarkItem(item, row);
    // Comes last, so that the saved state includes the texts, colours and marks.
    item.SaveState();
}

// The cases exclude each other in this order: hidden, pending, group meeting, ordinary
// appointment. Hidden and pending items return early and so get no repetition icon. The colour was
// chosen from the row's real code before the code is replaced by the locked one.
void TZVPlannerSource::MarkItem(TSPPlanItem& item, const DataSet& row)
{
    if (item.Hidden()) {
        item.Icons().Add(kIconHidden);
        item.SetColor(kHiddenColor);
        item.SetCaption(Tr("Hidden content"));
        return;
    }
    if (item.Private())
        item.Icons().Add(kIconPrivate);
    if (row.FieldByName("Pending").AsBoolean()) {
        item.Icons().Add(kIconTentative);
        item.SetKind(TSPPlanItem::kKindTentative);
        item.InfoText = Tr("Tentative");
        item.NoteText = Tr("This timeslot is beeing Edited");
        item.CodeID = TSPPlanItem::kLockedCodeID;
        return;
    }
    if (const Field& group = row.FieldByName("GrAppointmentID"); !group.IsNull()) {
        item.Icons().Add(kIconGroupMeeting);
        item.SetKind(TSPPlanItem::kKindGroupMeeting);
        item.InfoText = Tr("Group Meeting");
        item.GroupAppointmentID = group.AsInteger();
        item.CodeID = TSPPlanItem::kLockedCodeID;
    } else {
        if (!row.FieldByName("TmItemSerialID").IsNull())
            item.Icons().Add(kIconSeries);
        if (!row.FieldByName("TmItemLinkID").IsNull())
            item.Icons().Add(kIconLinked);
        if (row.FieldByName("PatientCount").AsInteger() > 0) {
            if (item.Arrived())
                item.Icons().Add(kIconArrived);
            item.Icons().Add(kIconPatient);
            // The icon for a missing notice is pointless once the patient is there, so an arrival
            // suppresses it.
            if (!item.Arrived() && !item.Notified())
                item.Icons().Add(kIconNotNotified);
            if (row.FieldByName("InterpreterNeeded").AsBoolean())
                item.Icons().Add(kIconInterpreter);
            if (row.FieldByName("DataRowCount").AsInteger() > 0)
                item.Icons().Add(kIconDataRows);
        }
    }
    if (row.FieldByName("RepetitionLink").AsBoolean())
        item.Icons().Add(kIconRepetition);
}

// Drops the resource's items that touch the days, cuts the days out of the recorded requests and
// loads them again. Without the cutting the range would still count as loaded. Pointers to the
// dropped items are invalid afterwards.
void TZVPlannerSource::RefreshRange(int resourceId, TDateTime fromDate, TDateTime toDate)
{
    const TDateTime first = DayOf(fromDate);
    const TDateTime last = DayOf(toDate);
    BeginUpdate();
    for (int i = ItemCount() - 1; i >= 0; --i) {
        TSPPlanItem* item = GetItem(i);
        if (item->ResourceID() == resourceId && DayOf(item->StartTime()) <= last && DayOf(item->EndTime()) >= first)
            DeleteItem(item);
    }
    std::vector<TSPRequest>& requests = Requests();
    // Backwards, so that erasing an entry does not shift those still to be visited; entries
    // appended on the way are not visited.
    for (int i = int(requests.size()) - 1; i >= 0; --i) {
        TSPRequest& request = requests[size_t(i)];
        if (request.ResourceID != resourceId || request.ToDate < first || request.FromDate > last)
            continue;
        if (request.FromDate >= first && request.ToDate <= last) {
            requests.erase(requests.begin() + i);
        } else if (request.FromDate < first && request.ToDate > last) {
            // A request around the whole range is split: refreshing 10 to 12 in 5 to 20 leaves 5
            // to 9 and 13 to 20. The entry is shortened before the push, which may move the vector
            // and invalidate the reference.
            const TSPRequest after{last + 1, request.ToDate, resourceId};
            request.ToDate = first - 1;
            requests.push_back(after);
        } else if (request.FromDate < first) {
            request.ToDate = first - 1;
        } else {
            request.FromDate = last + 1;
        }
    }
    EndUpdate(false);
    RequestItems(resourceId, first, last);
    Change();
}

// The item with the given id does not block its own time, nor do all-day and cancelled items. Days
// that were not loaded look free.
bool TZVPlannerSource::IsTimeFree(const QString& itemId, int resourceId, TDateTime start, TDateTime end) const
{
    for (const TSPPlanItem* item : Items())
        if (item->ResourceID() == resourceId && item->ItemID != itemId && !item->AllDay() && !item->Cancelled() &&
            Overlaps(*item, start, end))
            return false;
    return true;
}

// Returns true when the time is free; otherwise conflict points to the first blocking item, which
// the source owns. Unlike IsTimeFree, all-day items block here, while items of the same linked
// booking do not.
bool TZVPlannerSource::FindConflict(const QString& linkId, const QString& itemId, int resourceId, TDateTime start, TDateTime end,
                                    TSPPlanItem*& conflict)
{
    RefreshRange(resourceId, start, end);
    conflict = nullptr;
    for (TSPPlanItem* item : Items()) {
        if (item->ResourceID() != resourceId || item->ItemID == itemId || item->Cancelled())
            continue;
        if (!linkId.isEmpty() && item->LinkID == linkId)
            continue;
        if (Overlaps(*item, start, end)) {
            conflict = item;
            break;
        }
    }
    return conflict == nullptr;
}

TSPPlanItem* TZVPlannerSource::FindTemplateItemAt(const TSPPlannerResource& resource, TDateTime time) const
{
    return FindTemplateItemAt(resource.UnitID, resource.ResourceID, time);
}

TSPPlanItem* TZVPlannerSource::FindTemplateItemAt(int unitId, int resourceId, TDateTime time) const
{
    // The start belongs to the item and the end does not, so at 10:30 an item from 10:00 to 10:30
    // is passed over in favour of the one that follows.
    for (const auto& item : m_templateItems)
        if (item->UnitID() == unitId && item->ResourceID() == resourceId && item->StartTime() <= time &&
            time + kOneSecond < item->EndTime())
            return item.get();
    return nullptr;
}

void TZVPlannerSource::LoadCodes()
{
    if (m_codesLoaded)
        return;
    std::unique_ptr<DataSet> rows = FacadeProxy::Call(m_session, TmClientFacade::GetPlannerCodes);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int id = rows->FieldByName("TmCodeID").AsInteger();
        m_codes[id] = {id,
                       rows->FieldByName("Name").AsString(),
                       rows->FieldByName("Color").AsInteger(),
                       rows->FieldByName("Description").AsString(),
                       rows->FieldByName("Active").AsBoolean(),
                       rows->FieldByName("DefLength").AsInteger()};
    }
    // Set after the loop, so a load ended by an exception is tried again, while an empty code
    // table counts as loaded.
    m_codesLoaded = true;
}

std::vector<const TzvSlotCode*> TZVPlannerSource::Codes()
{
    LoadCodes();
    std::vector<const TzvSlotCode*> codes;
    for (const auto& [id, code] : m_codes)
        codes.push_back(&code);
    return codes;
}

const TzvSlotCode* TZVPlannerSource::FindCode(int tmCodeId)
{
    LoadCodes();
    const auto found = m_codes.find(tmCodeId);
    return found == m_codes.end() ? nullptr : &found->second;
}

// -1 means no colour; callers then leave the item's colour alone.
int TZVPlannerSource::CodeColor(int tmCodeId)
{
    const TzvSlotCode* code = FindCode(tmCodeId);
    return code ? code->Color : -1;
}

QString TZVPlannerSource::CodeName(int tmCodeId)
{
    const TzvSlotCode* code = FindCode(tmCodeId);
    return code ? code->Name : QString();
}

void TZVPlannerSource::RequestEmptySlots(const TSPPlannerResource& resource, TDateTime fromDate, TDateTime toDate)
{
    m_emptySlots.Request(resource.UnitID, resource.ResourceID, OleDateToDateTime(fromDate).date(),
                         OleDateToDateTime(toDate).date());
}

void TZVPlannerSource::LoadEmptySlots(TzvEmptySlotsCache& cache, int unitId, int resourceId, const QDate& from, const QDate& to)
{
    std::unique_ptr<DataSet> rows = GetPlannerResourceEmptySlots(m_session, unitId, resourceId, from.startOfDay(),
                                                                 to.startOfDay());
    TzvEmptySlots* day = nullptr;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QDateTime start = rows->FieldByName("Start").AsDateTime();
        // Looks the day up again when the date changes, so consecutive rows of one day share the
        // lookup.
        if (!day || day->Date() != start.date())
            day = cache.GetDay(unitId, resourceId, start.date());
        const int codeId = rows->FieldByName("TmCodeID").AsInteger();
        if (TzvEmptySlotItem* item = day->AddSlot(codeId, start.time())) {
            if (const int color = CodeColor(codeId); color != -1)
                item->Color = ColorFromTColor(color);
            item->Name = CodeName(codeId);
        }
    }
}

// Searches week by week from the start date for template slots of the first resource that have the
// code, are long enough and are free for all the resources. Results are appended to found.
void TZVPlannerSource::FindFreeSlots(const QString& itemId, const QList<TSPPlannerResource>& resources, bool forward,
                                     std::vector<TzvFreeSlot>& found, int codeId, int durationMinutes, TDateTime startDate)
{
    if (resources.isEmpty())
        return;
    const TSPPlannerResource& owner = resources.first();
    EnsureTemplatePeriods(owner, false);
    const std::vector<TzvTemplatePeriod*> periods = PeriodsOf(owner.UnitID, owner.ResourceID);
    // Forward, the search reaches the latest end of a period and at least one day past the start;
    // backward, the earliest beginning.
    TDateTime limit = forward ? startDate + 1 : startDate - 1;
    for (const TzvTemplatePeriod* period : periods)
        limit = forward ? std::max(limit, period->ToDate()) : std::min(limit, period->FromDate());
    if (!forward) {
        // Backward, the limit is not earlier than today and the start is raised to a week after
        // it: with today at 100, a start of 103 becomes 107, so the first window is 100 to 107.
        limit = std::max(limit, DayOf(DateTimeToOleDate(Now())));
        if (startDate <= limit + 7)
            startDate = limit + 7;
    }
    const TDateTime step = forward ? 7 : -7;
    while (true) {
        const TDateTime windowStart = forward ? startDate : startDate - 7;
        const TDateTime windowEnd = forward ? startDate + 7 : startDate;
        // Template items and the appointments of all the resources must be in memory before the
        // checks below. Passing false for regeneration keeps the item pointers found in earlier
        // windows valid.
        RequestTemplateRange(owner, false, windowStart, windowEnd);
        for (const TSPPlannerResource& resource : resources)
            RequestResourceItems(resource, windowStart, windowEnd);
        // The duration has to fit into one slot; neighbouring slots are not combined.
        for (const auto& item : m_templateItems) {
            if (item->CodeID != codeId || item->ResourceID() != owner.ResourceID || item->UnitID() != owner.UnitID ||
                item->StartTime() > windowEnd - kOneSecond || item->EndTime() < windowStart + kOneSecond ||
                item->SlotMinutes() < durationMinutes)
                continue;
            for (int n = 0; n < item->SlotCount(); ++n) {
                // Slot n starts n slot lengths into the item: from 9:00 with 20 minutes, slot 2
                // runs from 9:40 to 10:00.
                const TDateTime slotStart = item->StartTime() + n * item->SlotMinutes() * kOneMinute;
                if (slotStart < windowStart)
                    continue;
                const TDateTime slotEnd = slotStart + item->SlotMinutes() * kOneMinute;
                const bool allFree = std::all_of(resources.begin(), resources.end(), [&](const TSPPlannerResource& r) {
                    return IsTimeFree(itemId, r.ResourceID, slotStart, slotEnd);
                });
                if (allFree)
                    found.push_back({n, item.get()});
            }
        }
        startDate += step;
        if (forward ? startDate > limit : startDate < limit)
            break;
        // Tested after a full window, so more than 16 slots may be returned; slots already in
        // found on entry count too.
        if (found.size() > 15)
            break;
    }
}

} // namespace qor
