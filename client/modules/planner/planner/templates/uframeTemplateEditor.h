#pragma once

#include "SPPlanItem.h"
#include "SPPlannerResource.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimeEdit;
class QWidget;

namespace qor {

struct FacadeSession;
class TFrmZvResourceSelect;
class TSPDayPlanner;
class TZVDropDownMonthCalendar;
class TSPMonthPlanner;
class TSPPlanItem;
class TZVPlannerSource;
class TzvPlannerResource;
struct TzvSlotCode;
class TzvTemplatePeriod;
class TzvUnitsCache;

// The schedule templates of one user or resource of a unit drawn up in memory: the template
// cycles in precedence order, the chosen cycle's dates and length, its slots on a week grid.
// The host saves (SaveCurrent); switching resource or unit after a change asks first.
class TframeTemplateEditor : public QWidget {
    Q_OBJECT
public:
    TframeTemplateEditor(const FacadeSession& session, TzvUnitsCache& units, QWidget* parent = nullptr);
    ~TframeTemplateEditor() override;

    // Fills the units and time types; the panels stay disabled until a cycle is chosen.
    void Initialize();
    // 0 to 5: 5, 10, 15, 20, 30 or 60 minutes per row, of the grid the page shows (the week grid
    // or the preview's day), each grid keeping its own.
    void SetTimeScale(int index);
    int TimeScale() const;
    void SaveCurrent();
    bool HasOverlappingSlots() const;
    // The selected cycle while the cycle list has the focus; nullptr otherwise.
    TzvTemplatePeriod* FocusedCycle() const;
    // Adds a copy of the cycle (dates, length, slots) to the chosen resource.
    void AddCycleCopy(const TzvTemplatePeriod& cycle);
    QMenu* PlannerPopup() const { return m_scaleMenu; }
    TZVPlannerSource& Source() const { return *m_source; }
    QListWidget* CycleList() const { return m_cycleList; }

    // Controls the host and tests drive.
    TFrmZvResourceSelect* ResourcePicker() const { return m_picker; }
    TSPDayPlanner* WeekGrid() const { return m_weekGrid; }
    // "Selected Template" and "Preview Month".
    QTabWidget* Pages() const { return m_pages; }
    QComboBox* MonthBox() const { return m_monthBox; }
    TSPMonthPlanner* MonthGrid() const { return m_monthGrid; }
    TDateTime PreviewMonth() const { return m_previewMonth; }
    // The start of the month before or after the shown one.
    void StepPreviewMonth(int months);
    QComboBox* TypeBox() const { return m_typeBox; }
    QAction* NewSlotAction() const { return m_newSlot; }
    TSPPlanItem* ChosenSlot() const { return m_slot; }
    TzvTemplatePeriod* ChosenCycle() const { return m_cycle; }
    const TzvPlannerResource* ChosenResource() const { return m_resource; }

    // Takes the week grid's cell selection or selected slot (what a click on the grid does).
    void WeekGridClick();
    void NewSlot();
    void NewCycle();
    void DeleteCycle();
    // -1 up, +1 down.
    void MoveCycle(int step);
    void SetCycleStart(TDateTime date);
    void SetCycleEnd(TDateTime date);
    // Any text but 1 to 28 is replaced by the current length.
    void SetCycleLength(const QString& text);
    void SetSlotDay(int dayInTemplate);
    // Moves the slot one scale step towards the time of day (minutes after midnight).
    void SetSlotStart(int minuteOfDay);
    // Refused when the slot would run past midnight; false then.
    bool SetSlotDuration(int minutes);
    bool SetSlotCount(int count);
    void SetSlotType(int timeTypeId);
    void DeleteSlot();

    // Raised when a change settles; after the save question was answered; after a save.
    std::function<void()> OnChange;
    std::function<void()> OnSaveAnswered;
    std::function<void(const TSPPlannerResource&)> OnSaved;

private:
    class Busy;

    void BuildControls();
    void BuildScaleMenu();
    void LoadEditorTimeTypes();
    void UnitChosen();
    void ResourceChosen(const TzvPlannerResource* chosen);
    // Every unit of the cache that has users or resources.
    void FillEditorUnits(QComboBox& units);
    // Asks to save the previous resource's templates when they changed; true when it asked.
    bool AskToSaveChanges();
    void SaveResource(const TSPPlannerResource& resource);
    void FillCycleList();
    void CycleSelected();
    // "Delete" and the move buttons act on a selected cycle only.
    void EnableCycleButtons(bool cycleSelected);
    void CycleRenamed(QListWidgetItem* item);
    void SelectCycleRow(int row);
    void ShowCycle();
    void ShowSlot();
    QWidget* BuildPreviewPage();
    void PageChanged();
    TSPDayPlanner& ShownGrid() const;
    // The time scale menu ticks the shown grid's scale.
    void CheckTimeScale();
    void AttachGrids();
    // The month and one-day grids without a resource, the month grid inactive.
    void ClearPreviewResources();
    void ShowPreviewMonth(TDateTime firstDay);
    void SetPanelEnabled(QWidget* panel, bool enabled);
    void MarkChanged();
    std::vector<TzvTemplatePeriod*> ListedCycles() const;
    TSPPlannerResource GridResource() const;
    // Minutes per row of the week grid.
    int ScaleMinutes() const;

    std::unique_ptr<TZVPlannerSource> m_source;
    TzvUnitsCache& m_units;
    std::vector<const TzvSlotCode*> m_timeTypes;
    const TzvPlannerResource* m_resource = nullptr;
    TzvTemplatePeriod* m_cycle = nullptr;
    TSPPlanItem* m_slot = nullptr;
    int m_selFirstCol = 0;
    int m_selFirstRow = 0;
    int m_selLastCol = 0;
    int m_selLastRow = 0;
    int m_busy = 0;
    bool m_changed = false;
    bool m_initialized = false;

    TFrmZvResourceSelect* m_picker = nullptr;
    QGroupBox* m_cycleGroup = nullptr;
    QListWidget* m_cycleList = nullptr;
    QPushButton* m_moveUp = nullptr;
    QPushButton* m_moveDown = nullptr;
    QPushButton* m_newCycle = nullptr;
    QPushButton* m_deleteCycle = nullptr;
    QWidget* m_cyclePanel = nullptr;
    TZVDropDownMonthCalendar* m_startEdit = nullptr;
    TZVDropDownMonthCalendar* m_endEdit = nullptr;
    QSpinBox* m_lengthEdit = nullptr;
    QWidget* m_gridPanel = nullptr;
    TSPDayPlanner* m_weekGrid = nullptr;
    QWidget* m_slotPanel = nullptr;
    QAction* m_newSlot = nullptr;
    QComboBox* m_typeBox = nullptr;
    QSpinBox* m_dayEdit = nullptr;
    QTimeEdit* m_startTimeEdit = nullptr;
    QSpinBox* m_durationEdit = nullptr;
    QSpinBox* m_countEdit = nullptr;
    QPushButton* m_deleteSlot = nullptr;
    QTabWidget* m_pages = nullptr;
    QComboBox* m_monthBox = nullptr;
    TSPMonthPlanner* m_monthGrid = nullptr;
    TSPDayPlanner* m_dayGrid = nullptr;
    TDateTime m_previewMonth = 0;
    QMenu* m_scaleMenu = nullptr;
    QList<QAction*> m_scaleActions;
};

} // namespace qor
