#pragma once

#include "ReportRunner.h"
#include "ZVSlideFrame.h"
#include "ZvStoredPlannerView.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <memory>

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace qor {

class IPlannerOverviewHost;
class TFrmZvResourceSelect;
class TfrmPreViewRich;
class TSPBasePlanner;
class TSPDayPlanner;
class TSPMonthPlanner;
class TSPPlanItem;
class TSPPlannerResource;
class TZVDropDownMonthCalendar;
class TZVOneVerticalDayPlanner;
class TZVOpenModuleCommand;
class TZVPlannerSettings;
class TZVdaModule;
class TzvPlannerResource;
class Timer;

// The planner's main frame: the appointments of the chosen users and resources day by day
// (days, Mon-Fri, week), by month or as free slots of the month, with date navigation, the
// resource choice and the named views in the slide panel, a preview of the selected appointment
// or of the month's focus day below, and the commands on appointments. The planner module gives
// it the shared source, caches, views and commands (IPlannerOverviewHost).
class TfrmplannerOverView : public TZVSlideFrame {
    Q_OBJECT
public:
    static constexpr auto kTemporaryViewName = "Temporary_Created_User_View";
    static constexpr int kPreviewDelay = 500;

    TfrmplannerOverView(IPlannerOverviewHost& host, QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmplannerOverView() override;

    // Operations of the module's menus.
    void SetTimeScale(int ordinal);
    void SetDayCount(int count);
    void SetViewKind(quint8 kind);
    void GoPrevious();
    void GoNext();
    // The grid of the view kind; nullptr for the kinds without one.
    TSPBasePlanner* ActivePlanner() const;
    // The item the commands act on; nullptr without one.
    TSPPlanItem* SelectedItem() const;
    void FocusItem(TSPPlanItem& item);

    const TzvStoredPlannerView& CurrentView() const { return m_currentView; }
    TSPDayPlanner* DayPlanner() const { return m_dayPlanner; }
    TSPMonthPlanner* MonthPlanner() const { return m_monthPlanner; }
    TZVOneVerticalDayPlanner* DayPreviewPlanner() const { return m_dayPreviewPlanner; }
    QMenu* PlannerPopup() const { return m_plannerPopup; }
    QDate CalendarDate() const;
    void SetCalendarDate(const QDate& date);
    const QString& SelectedItemID() const { return m_selectedItemID; }
    // Runs the day lists' printouts instead of printing them; none: they are printed.
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    // TZVFrame.
    QString GetSettingsPrefix() const override;
    void InitializeFrame() override;
    void RefreshData() override;
    void Print() override;
    void TogglePreview() override;
    bool IsSameCommand(const QString& paramCommand) const override;
    QMenu* GetModuleMenu(QMenu* popup) override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    bool CanCopy(bool& decided) override;
    bool CanCut(bool& decided) override;
    bool CanPaste(bool& decided) override;
    void CopyRows() override;
    void PasteRows() override;
    void DoDataRowChanged(TModuleID senderModuleId, int dataRowId) override;
    void DoDataRowSigned(TModuleID senderModuleId, int dataRowId) override;
    void DoDataRowAdded(TModuleID senderModuleId, int dataRowId) override;
    void DoDataRowDeleted(TModuleID senderModuleId, int dataRowId) override;
    void DoModuleNotify(int value) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleId) override;

    // Commands on appointments.
    void NewAppointment();
    void EditAppointment();
    void ViewAppointment();
    void ToggleArrived();
    void ToggleCancelled();
    void DeleteAppointment();
    void PrintAppointmentCard();
    void OpenCasebook();
    void RunMacro();
    void ShowInNewView();
    void CutRows();
    // Stores a moved or resized item after the confirmations and the double-booking checks.
    void MoveItem(TSPPlanItem& item, bool confirm);

    // Named views and the day's template.
    void SavePlannerLayout();
    void OverrideTemplate();
    void RemoveTemplateOverride();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildToolBar();
    void BuildNavigation(QWidget* parent);
    void BuildSlidePanel();
    void BuildActions();
    void BuildPopup();
    void BindGrid(TSPBasePlanner& grid);
    QAction* AddAction(const QString& name, const QString& caption, int tag, const QKeySequence& shortcut);

    void ApplyView();
    void AddViewColumns(TSPBasePlanner& grid);
    void TakeGridState();
    void MarkAsUserView();
    void SetTimeScaleAuto(bool on);
    void TimeScaleAction(int tag);
    void SyncTimeScaleControls(int ordinal);
    void SyncDayCountControls(int count);
    void UpdateNavigationHints();
    void StepDays(int direction);
    void StepView(int direction);
    void MoveCalendarQuietly(const QDate& date);
    void CalendarChanged();
    void ToggleGrouping();
    void ResetBusy();

    void SlideOut();
    void FillPlannerUnits(QComboBox* combo);
    void FillUnitResources(TFrmZvResourceSelect* selection);
    void ResourceChecked(TzvPlannerResource& resource);
    void ResourceUnchecked(TzvPlannerResource& resource);
    void SyncResourceSelection();
    void FillViewCombo();
    void ViewChosen(int index);
    void ReplaceCommandViewName(const QString& name);

    void UpdatePreview();
    void HidePreviews();
    void ShowItemPreview();
    void ShowDayPreview();
    void RestartPreviewTimer();
    void UpdateToolButtons();
    void ReloadTemplates();
    // The days the grid of the view shows.
    void ShownRange(double& from, double& to) const;

    void GridClicked(TSPBasePlanner* grid);
    void GridDoubleClicked(TSPBasePlanner* grid);
    void MonthDoubleClicked();
    void RunDoubleClickAction();
    void GridKeyPressed(TSPBasePlanner& grid, int key, Qt::KeyboardModifiers modifiers);
    bool GridWheel(QWheelEvent& event);
    // The item drawn after (before) the selected one, wrapping; the first drawn one without.
    TSPPlanItem* NextDrawnItem(bool forward) const;
    void ItemHint(TSPPlanItem* item, QString& text);
    void MonthCellHint(TSPPlanItem* item, QString& text);
    void DragOverGrid(TSPBasePlanner* grid, QObject* source, QPoint point, bool& accept);
    void DropOnGrid(TSPBasePlanner* grid, QObject* source, QPoint point);
    bool PrepareExchangeForCell(ModuleDataExchange::TXMLQorModuleDataExchange& document, QString& message);
    void OpenInEditFrame(ModuleDataExchange::TXMLQorModuleDataExchange& document);
    bool ConfirmNoDoubleBooking(TSPPlanItem& copy);
    void RefuseMove();
    // After an item drag of the day grid: a cancelled one puts the items back, a dropped one tells
    // the other planner frames the day of the dragged item.
    void DragEnded(bool dropped);
    void PrintPlanners();
    TSPBasePlanner* VisibleGrid() const;
    TSPPlanItem* FirstSelected(const TSPBasePlanner* grid) const;
    void SelectAgain(const QString& itemId);

    void UpdateContextMenus(quint8 kind);
    bool HasOverrideAtSelection() const;

    void RunGroupCommand(const TSPPlanItem& item, TModuleCommand command, TViewState viewState);
    void FillGroupCommand(TZVOpenModuleCommand& open, int groupId, TModuleCommand command, TViewState viewState) const;
    // The groups modules of the frame's party.
    QList<TZVdaModule*> GroupsModules() const;
    // The groups module's preview frame of the meeting, in place of the appointment preview.
    void ShowGroupPreview(int groupId);
    // The groups module prints the meeting's cards with its own dialog.
    void PrintGroupCards(const TSPPlanItem& item);
    void AfterTemplateChange();

    IPlannerOverviewHost& m_host;
    std::unique_ptr<TZVPlannerSettings> m_settings;
    TzvStoredPlannerView m_currentView;
    QString m_selectedItemID;
    QString m_dragItemID;

    TSPDayPlanner* m_dayPlanner;
    TSPMonthPlanner* m_monthPlanner;
    TZVOneVerticalDayPlanner* m_dayPreviewPlanner;
    QFrame* m_dayPreviewPanel;
    QFrame* m_previewHost;
    QFrame* m_pnlPlanner;
    TfrmPreViewRich* m_richPreview = nullptr;
    QPointer<QWidget> m_groupPreview;
    TFrmZvResourceSelect* m_resourceSelection = nullptr;
    Timer* m_previewTimer;
    std::unique_ptr<class TPlannerFreeSlots> m_freeSlots;

    QToolButton* m_tbtnNew;
    QToolButton* m_tbtnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnArrived;
    QToolButton* m_btnCanceled;
    QToolButton* m_btnPrintAppointmentCard;
    QToolButton* m_tbtnViewMode;
    QToolButton* m_tbtnDelete;
    QToolButton* m_btnOpenCaseBook;
    QToolButton* m_btnMacroRun;
    QToolButton* m_btnPrev2;
    QToolButton* m_btnPrev;
    QToolButton* m_btnNext2;
    QToolButton* m_btnNext;
    TZVDropDownMonthCalendar* m_calendar;

    QComboBox* m_viewCombo;
    QGroupBox* m_grpResources;
    QButtonGroup* m_viewRadio;
    QList<QRadioButton*> m_viewRadioItems;
    QGroupBox* m_grpDays;
    QSpinBox* m_spinDays;
    QLineEdit* m_edtDayCount;
    QGroupBox* m_grpTimeScale;
    QSpinBox* m_spinTimeScale;
    QLineEdit* m_edtTimeScale;

    QHash<QString, QAction*> m_actions;
    QMenu* m_plannerPopup;
    QMenu* m_viewMenu;
    QMenu* m_dayCountMenu;
    QMenu* m_timeScaleMenu;
    TReportRunner m_reportRunner;
};

} // namespace qor
