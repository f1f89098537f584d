#pragma once

#include "FacadeSession.h"
#include "Planner_EmptySlotsCache.h"
#include "SPCustomSource.h"
#include "SPPlannerResource.h"
#include "SPTemplateSource.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace qor {

class DataSet;
class TZVPlannerSource;
class TzvUnitsCache;

// An appointment code (time type).
struct TzvSlotCode {
    int TmCodeID = 0;
    QString Name;
    int Color = 0; // a Windows RGB value
    QString Description;
    bool Active = true;
    int DefLength = 0; // minutes
};

// One schedule-template period of a user or resource: a cycle of NumDays days from FromDate to
// ToDate whose first cycle's slots are plan items; the smaller SortOrder wins on a day two
// periods cover.
class TzvTemplatePeriod {
public:
    explicit TzvTemplatePeriod(TZVPlannerSource* source);
    virtual ~TzvTemplatePeriod();
    TzvTemplatePeriod(const TzvTemplatePeriod&) = delete;
    TzvTemplatePeriod& operator=(const TzvTemplatePeriod&) = delete;

    // Unit, name, cycle, order and dates, and a copy of every slot with Other's owner.
    virtual void Assign(const TzvTemplatePeriod& other);

    TDateTime FromDate() const { return m_fromDate; }
    TDateTime ToDate() const { return m_toDate; }
    int SortOrder() const { return m_sortOrder; }
    int NumDays() const { return m_numDays; }
    const QString& Name() const { return m_name; }
    int ResourceID() const { return m_resourceId; }
    bool OneDayOverride() const { return m_oneDayOverride; }
    bool Visible() const { return m_visible; }

    void SetName(const QString& name) { m_name = name; }
    // A start after the end moves the end along (and the other way round); OnChange.
    void SetFromDate(TDateTime value);
    void SetToDate(TDateTime value);
    // At least 1; a period shorter than a cycle is lengthened to one without OnChange.
    void SetNumDays(int value);
    void SetSortOrder(int value);
    void SetResourceID(int value) { m_resourceId = value; }
    void SetOneDayOverride(bool value) { m_oneDayOverride = value; }
    // A change repaints the source.
    void SetVisible(bool value);
    // Shown, announced to the source once, then OnChange.
    void Activate();

    int SlotCount() const { return int(m_slots.size()); }
    TSPPlanItem* GetSlot(int index) const;
    TSPPlanItem* NewSlot();
    void RemoveSlot(TSPPlanItem* slot);
    void SortSlots();

    TZVPlannerSource* Source() const { return m_source; }

    std::function<void(TzvTemplatePeriod*)> OnOrderChange;
    std::function<void(TzvTemplatePeriod*)> OnChange;
    bool Announced = false;
    int UnitID = 0;
    int TmPeriodID = -1; // -1: not stored yet
    bool Deleted = false;

private:
    void Changed();

    TDateTime m_fromDate;
    TDateTime m_toDate;
    int m_sortOrder = 0;
    int m_numDays = 7;
    QString m_name;
    TZVPlannerSource* m_source;
    std::vector<std::unique_ptr<TSPPlanItem>> m_slots;
    bool m_visible = false;
    int m_resourceId = 0;
    bool m_oneDayOverride = false;
};

// A free slot FindFreeSlots found: the slot number within a template item.
struct TzvFreeSlot {
    int slotNumber = 0;
    TSPPlanItem* templateItem = nullptr;
};

// The data source of the planner grids, filled from the server: the appointment items of the
// users and resources a grid asks for, the schedule templates of the resources with the template
// items they generate for the days shown, the appointment codes and the free-slot cache; it
// answers the booking questions of the appointment frames.
class TZVPlannerSource : public TSPCustomSource, public TSPTemplateSource {
    Q_OBJECT
public:
    // Fills a new appointment item's texts from its row instead of the default texts.
    using FillItemHandler = std::function<void(TSPPlanItem& item, const DataSet& row)>;

    explicit TZVPlannerSource(FacadeSession session, QObject* owner = nullptr);
    ~TZVPlannerSource() override;

    const FacadeSession& Session() const { return m_session; }
    // The same user's session after a new login: later calls carry its ticket.
    void RenewSession(const FacadeSession& session) { m_session = session; }

    // Forgets every appointment item and request: the next request of any range reads again.
    void ClearAll();
    void ClearPeriods();
    void ClearTemplateItems();
    void ClearTemplateRequests();
    // Nullptr when no appointment item has the id.
    TSPPlanItem* FindItemByID(const QString& itemId) const;

    int PeriodCount() const { return int(m_periods.size()); }
    TzvTemplatePeriod* GetPeriod(int index) const;
    TzvTemplatePeriod* FindPeriodByID(int tmPeriodId) const;
    void SortPeriods();
    TzvTemplatePeriod* AddTemplatePeriod(const TSPPlannerResource& resource);
    TzvTemplatePeriod* AddTemplatePeriod(int unitId, int resourceId);
    void MarkPeriodDeleted(TzvTemplatePeriod* period);

    int TemplateItemCount() const override { return int(m_templateItems.size()); }
    TSPPlanItem* GetTemplateItem(int index) const override;
    TSPPlanItem* NewTemplateItem();
    int VisibleSlotCount() const override;
    TSPPlanItem* GetVisibleSlot(int index) const override;

    // The request handler: reads the user's or resource's items of the days.
    void FillItems(int resourceId, TDateTime fromDate, TDateTime toDate);
    // Drops the resource's items of the days and reads them again.
    void RefreshRange(int resourceId, TDateTime fromDate, TDateTime toDate);

    // With reload the resource's periods are read again, else only when it has none.
    void EnsureTemplatePeriods(const TSPPlannerResource& resource, bool reload);
    void LoadTemplatePeriods(const TSPPlannerResource& resource);
    void RequestTemplateRange(const TSPPlannerResource& resource, bool regenerate, TDateTime fromDate, TDateTime toDate) override;
    void RegenerateTemplateItems(int unitId, int resourceId);
    // Each day gets the slots of the first period by SortOrder that covers it.
    virtual void GenerateTemplateItems(int unitId, int resourceId, TDateTime fromDate, TDateTime toDate);
    void RequestEmptySlots(const TSPPlannerResource& resource, TDateTime fromDate, TDateTime toDate);
    TzvEmptySlotsCache& EmptySlots() { return m_emptySlots; }

    // Read once.
    void LoadCodes();
    // -1 for an unknown code.
    int CodeColor(int tmCodeId);
    // Empty for an unknown code.
    QString CodeName(int tmCodeId);
    const TzvSlotCode* FindCode(int tmCodeId);
    // Every code, in the order of its id's decimal text ("10" before "2").
    std::vector<const TzvSlotCode*> Codes();

    // No appointment item of the resource overlaps the time, the item itemId, all-day and
    // cancelled items left out.
    bool IsTimeFree(const QString& itemId, int resourceId, TDateTime start, TDateTime end) const;
    // Reads the resource's days again; true when no item but itemId and the booking linkId, and
    // none cancelled, overlaps the time; conflict then holds the first that does.
    bool FindConflict(const QString& linkId, const QString& itemId, int resourceId, TDateTime start, TDateTime end,
                      TSPPlanItem*& conflict);
    TSPPlanItem* FindTemplateItemAt(const TSPPlannerResource& resource, TDateTime time) const;
    TSPPlanItem* FindTemplateItemAt(int unitId, int resourceId, TDateTime time) const;
    bool IsOneDayOverride(const TSPPlannerResource& resource, TDateTime date) const override;
    // Slots of the code, at least durationMinutes long, of the first resource's templates, in
    // which every resource is free: week by week from startDate forward or backward until more
    // than 15 are found or the templates end.
    void FindFreeSlots(const QString& itemId, const QList<TSPPlannerResource>& resources, bool forward,
                       std::vector<TzvFreeSlot>& found, int codeId, int durationMinutes, TDateTime startDate);

    // The override period of the day, made from the day's template items when there is none.
    TzvTemplatePeriod* CreateOneDayOverride(const TSPPlannerResource& resource, TDateTime date);
    // Leaves the day without slots and stores the resource's periods.
    void ClearDayTemplate(const TSPPlannerResource& resource, TDateTime date);
    // Stores every period of the owner; new periods take the id the server gave them.
    void SaveTemplatePeriods(int unitId, int resourceId);

    bool EditMode() const override { return m_editMode; }
    void SetEditMode(bool editMode) { m_editMode = editMode; }
    QString EditSerialID() const override { return m_editSerialId; }
    void SetEditSerialID(const QString& serialId) { m_editSerialId = serialId; }
    const QString& ReservationID() const { return m_reservationId; }
    void SetReservationID(const QString& reservationId) { m_reservationId = reservationId; }

    std::function<void(TSPPlanItem&, QString&)> OnGetItemText;
    FillItemHandler OnFillItem;

private:
    struct TemplateRequest {
        TDateTime FromDate;
        TDateTime ToDate;
        int ResourceID;
        int UnitID;
    };

    void AddItemOfRow(const DataSet& row, int resourceId);
    void MarkItem(TSPPlanItem& item, const DataSet& row);
    void LoadEmptySlots(TzvEmptySlotsCache& cache, int unitId, int resourceId, const QDate& from, const QDate& to);
    void DeletePeriodsOf(int unitId, int resourceId);
    void MergeTemplateRequests(int unitId, int resourceId);
    std::vector<TzvTemplatePeriod*> PeriodsOf(int unitId, int resourceId) const;
    void SavePeriod(TzvTemplatePeriod& period);

    FacadeSession m_session;
    std::vector<std::unique_ptr<TzvTemplatePeriod>> m_periods;
    std::vector<std::unique_ptr<TSPPlanItem>> m_templateItems;
    std::vector<TemplateRequest> m_templateRequests;
    TzvEmptySlotsCache m_emptySlots;
    struct DecimalTextOrder {
        bool operator()(int a, int b) const { return QString::number(a) < QString::number(b); }
    };
    std::map<int, TzvSlotCode, DecimalTextOrder> m_codes;
    bool m_codesLoaded = false;
    bool m_editMode = false;
    QString m_reservationId = QStringLiteral("ilegal value");
    QString m_editSerialId;
};

// An all-day item starts within the first 6 seconds of its day and ends within the first 16.
bool IsAllDayTimes(TDateTime start, TDateTime end);

// The plan item's text of an appointment's only patient: the name and the code number of the
// record's PatientName and CodeNumber.
QString PlanItemPatientText(const DataSet& row);

// The display text of the source's items becomes the name of their unit in the cache; a unit the
// cache does not know leaves it unchanged.
void ShowUnitNamesAsItemTexts(TZVPlannerSource& source, std::function<TzvUnitsCache&()> units);

} // namespace qor
