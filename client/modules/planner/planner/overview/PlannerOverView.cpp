/*
 * Runs the planner overview: a day grid and a month grid take turns in one panel, with a calendar,
 * a slide-out panel of settings and a preview. They share m_currentView; a change of kind, day
 * count or view goes through it and ApplyView, which sets up the grid and then reloads its data.
 * TakeGridState copies the grid's state back and has to run before the kind changes. Code that
 * sets controls holds a TZVFrameBusyScope, and the handlers that test IsIdle then do nothing.
 * Commands on appointments act on the selected item, largely through the host.
 */
#include "PlannerOverView.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PlannerEditCommand.h"
#include "PlannerFreeSlots.h"
#include "PlannerIds.h"
#include "PlannerMacroTarget.h"
#include "PlannerOverviewHost.h"
#include "PlannerOverviewRules.h"
#include "PlannerPaste.h"
#include "PlannerViewDialogs.h"
#include "Planner_EmptySlotsCache.h"
#include "Planner_ResourcesAndFunctions.h"
#include "PlannerSettings.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "SPDay.h"
#include "SPMonth.h"
#include "TemplateOverride.h"
#include "TmClientFacade.h"
#include "UFrmZvResourceSelect.h"
#include "ZVApplicationEvents.h"
#include "ZVDragObject.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVdaModule.h"
#include "ZVOneVerticalDayPlanner.h"
#include "ZVPlanners.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVSpinButton.h"
#include "ZVUnitsCache.h"
#include "PlannerTextHelpers.h"
#include "Timer.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace qor {
namespace {

using namespace PlannerViewKind;

// Parameter in the frame's own command that names the view to show. InitializeFrame reads it to
// choose the view, IsSameCommand compares it, and ReplaceCommandViewName rewrites it when another
// view is chosen or saved.
const QString kStoredViewName = QStringLiteral("StoredViewName");
constexpr int kOtherUnitImage = 62;
// Combo box data of the user's own planner. Stored views use their list position, 0 and up, so a
// negative number cannot be mistaken for one of them.
constexpr int kOwnPlannerIndex = -5;
// Marks a view that was changed by hand or built by ShowInNewView, and so stands for no position
// in the stored list.
constexpr int kUserViewIndex = -6;
// Sent with PostModuleNotify by AfterTemplateChange and handled in DoModuleNotify, where it leads
// to a reload.
constexpr int kNotifyTemplatesChanged = -2;
constexpr int kNotifySettingsChanged = -3;
// The preview pane's height once a month view has previewed its day.
constexpr int kDayPreviewHeight = 300;

QString PlannerCaption(const QString& name)
{
    return QObject::tr("Planner") + QLatin1Char(':') + name;
}

QString UserViewName()
{
    return QObject::tr("User view");
}

// Midnight gives a whole day number, which can be stepped by adding days and compared without a
// time part: 1 January 2024 becomes 45292.
TDateTime DayNumberOf(const QDate& date)
{
    return DateTimeToOleDate(QDateTime(date, QTime(0, 0)));
}

QDate DateOfDay(TDateTime value)
{
    return OleDateToDateTime(value).date();
}

// Qt numbers Monday 1 and Sunday 7, so the week starts on Monday: a Wednesday moves by 1 - 3 = -2
// days, a Sunday by 1 - 7 = -6, and a Monday stays where it is.
QDate WeekStartOf(const QDate& date)
{
    return date.addDays(1 - date.dayOfWeek());
}

QDate MonthStartOf(const QDate& date)
{
    return QDate(date.year(), date.month(), 1);
}

// Keeps a stored or stepped ordinal inside the six scales before the cast: 9 becomes 5 and -1
// becomes 0.
TSPTimeScale TimeScaleOf(int ordinal)
{
    return TSPTimeScale(qBound(0, ordinal, 5));
}

bool HasIcon(const TSPPlanItem& item, int icon)
{
    return item.Icons().IndexOf(icon) >= 0;
}

// A grid column from a planner resource of the units cache: unit, id, kind and the names.
TSPPlannerResource ColumnOf(const TzvPlannerResource& resource)
{
    // The long name carries the unit, as in "Unit : Name", so that equal resource names in two
    // units stay distinct; ShortName leaves the unit out.
    TSPPlannerResource column;
    column.UnitID = resource.GetUnitID();
    column.ResourceID = resource.GetID();
    column.ResourceType = resource.Kind();
    column.SetName(resource.GetUnitName() + QStringLiteral(" : ") + resource.GetName());
    column.ShortName = resource.GetName();
    return column;
}

// Unit and resource ID must both match, since the pair names a column. Returns -1 when the grid
// has no such column, which ResourceChecked uses to avoid adding one twice.
int ColumnIndexOf(const TSPBasePlanner& grid, int unitId, int resourceId)
{
    for (int i = 0; i < grid.ResourceCount(); ++i)
        if (grid.Resource(i).UnitID == unitId && grid.Resource(i).ResourceID == resourceId)
            return i;
    return -1;
}

// Lays the grid's items out afresh from its source by assigning its columns again.
void ReloadGrid(TSPBasePlanner& grid)
{
    // The columns are copied out first, because the list is handed back to the same grid it was
    // read from.
    QList<TSPPlannerResource> columns;
    for (int i = 0; i < grid.ResourceCount(); ++i)
        columns << grid.Resource(i);
    grid.SetResources(columns);
}

// The planner owner's rows of a resource column: the contact fields, no row.
std::unique_ptr<DataSet> EmptyOwnerRows()
{
    // PrintPlanners gives the report a PlannerOwner dataset for resource columns too; this one has
    // the fields but no rows.
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({QStringLiteral("Name"), FieldType::String, 100});
    for (const char* name : {"Title", "Initial", "PhoneNumber", "MobilePhone", "Email", "Pager"})
        rows->AddFieldDef({QString::fromLatin1(name), FieldType::String, 50});
    return rows;
}

// One row with the resource's name; no row for a user column.
std::unique_ptr<DataSet> ResourceNameRows(const QString& name)
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({QStringLiteral("ResourceName"), FieldType::String, 100});
    if (!name.isEmpty()) {
        rows->Append();
        rows->FieldByName(QStringLiteral("ResourceName")).SetAsString(name);
        rows->Post();
    }
    return rows;
}

} // namespace

// The two main grids, the preview grid and the preview panel are created without a parent.
// ApplyView and ShowDayPreview give them one when they are shown, and the destructor deletes those
// that are loose at the end.
TfrmplannerOverView::TfrmplannerOverView(IPlannerOverviewHost& host, QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_host(host), m_settings(std::make_unique<TZVPlannerSettings>(&host.SettingsRoot())),
      m_dayPlanner(Named(new TSPDayPlanner(), QStringLiteral("DayPlanner"))),
      m_monthPlanner(Named(new TSPMonthPlanner(), QStringLiteral("MonthPlanner"))),
      m_dayPreviewPlanner(Named(new TZVOneVerticalDayPlanner(), QStringLiteral("DayPreviewPlanner"))),
      m_dayPreviewPanel(Named(new QFrame(), QStringLiteral("DayPreviewPanel"))),
      m_previewHost(Named(new QFrame(this), QStringLiteral("pnlPreview"))),
      m_pnlPlanner(Named(new QFrame(BackPanel()), QStringLiteral("pnlPlanner"))),
      m_previewTimer(Named(new Timer(this), QStringLiteral("PreViewTimer")))
{
    // A virtual call in a constructor reaches this class's own GetSettingsPrefix, so the key is
    // "Planner_OverviewPreView" even for a derived class.
    KeepPreviewState(GetSettingsPrefix() + QStringLiteral("PreView"));
    setObjectName(QStringLiteral("frmplannerOverView"));
    m_currentView.Clear();
    SetCaption(tr("Planner"));
    // The actions come first because the tool bar, the navigation row and the popup menu look them
    // up by name in m_actions, where a name not yet added gives a null pointer.
    BuildActions();
    BuildToolBar();
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->setSpacing(0);
    auto* navigation = Named(new QFrame(BackPanel()), QStringLiteral("pnlPlannerNavigation"));
    BuildNavigation(navigation);
    back->addWidget(navigation);
    back->addWidget(m_pnlPlanner, 1);
    new QVBoxLayout(m_pnlPlanner);
    m_pnlPlanner->layout()->setContentsMargins(0, 0, 0, 0);
    WorkSpace()->setWidgetResizable(true);
    BuildSlidePanel();
    BuildPopup();

    auto* previewLayout = new QVBoxLayout(m_previewHost);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    PreViewSlide()->SetContent(m_previewHost);
    PreViewSlide()->SetAutoConstraints(30);
    PreViewSlide()->SetMaxAutoConstraints(80);
    m_dayPreviewPanel->setStyleSheet(QStringLiteral("QFrame#DayPreviewPanel { background: red; }"));
    (new QVBoxLayout(m_dayPreviewPanel))->setContentsMargins(0, 0, 0, 0);

    m_dayPlanner->SetDayCount(1);
    m_dayPlanner->SetOtherImageID(kOtherUnitImage);
    // The grid takes its working hours as a fraction of a day: 08:00 is minute 480, and 480 / 1440
    // is about 0.333. The cast comes before the division so that it is not done in whole numbers.
    m_dayPlanner->SetActiveDayStart(TDateTime(MinuteOfTheDay(m_settings->GetWorkDayStart())) / 1440);
    m_dayPlanner->SetActiveDayEnd(TDateTime(MinuteOfTheDay(m_settings->GetWorkDayEnd())) / 1440);
    m_dayPlanner->SetHatchOtherUnits(m_settings->GetAppOtherUnitShowGrayed());
    // From here on SelectionChanged() stands for cells picked in the grid; OnEnter, CanPaste and
    // OverrideTemplate rely on that.
    m_dayPlanner->ClearSelectionChanged();
    m_monthPlanner->SetAllowCellSelect(false);
    m_monthPlanner->SetAllowItemChanges(false);
    m_monthPlanner->SetShowMode(TSPMonthPlanner::kShowFreeSlots);
    m_monthPlanner->SetWeekNumberWidth(60);
    m_monthPlanner->SetWeekNumberPrefix(tr("w") + QLatin1Char(' '));
    m_monthPlanner->hide();
    // BindGrid sets the handlers that the grids have in common and the day grid's keys, wheel and
    // drag end; the handlers below complete them.
    for (TSPBasePlanner* grid : {static_cast<TSPBasePlanner*>(m_dayPlanner), static_cast<TSPBasePlanner*>(m_monthPlanner),
                                 static_cast<TSPBasePlanner*>(m_dayPreviewPlanner)})
        BindGrid(*grid);
    m_dayPlanner->OnDblClick = [this](TSPBasePlanner* grid) { ReportingFailures([&] { GridDoubleClicked(grid); }); };
    // The preview uses the day grid's handler, and GridDoubleClicked tells the two apart by the
    // grid it is given.
    m_dayPreviewPlanner->OnDblClick = m_dayPlanner->OnDblClick;
    m_monthPlanner->OnDblClick = [this](TSPBasePlanner*) { ReportingFailures([&] { MonthDoubleClicked(); }); };
    // MoveItem is told to ask the user first; a refusal reloads the grid from the source, so the
    // change disappears again.
    m_dayPlanner->OnItemChange = [this](TSPBasePlanner*, TSPPlanItem* item) {
        ReportingFailures([&] { MoveItem(*item, true); });
    };
    m_dayPlanner->OnCopy = [this](TSPBasePlanner*) { ReportingFailures([&] { CopyRows(); }); };
    m_dayPlanner->OnCut = [this](TSPBasePlanner*) { ReportingFailures([&] { CutRows(); }); };
    m_dayPlanner->OnPaste = [this](TSPBasePlanner*) { ReportingFailures([&] { PasteRows(); }); };
    m_dayPlanner->OnHeaderHint = [](const TSPPlannerResource& resource, QString& text, TDateTime date) {
        text = resource.Name() + QStringLiteral("\r\n") + QLocale().toString(DateOfDay(date), QLocale::LongFormat);
    };
    m_monthPlanner->OnItemHint = [this](TSPPlanItem* item, QString& text) { MonthCellHint(item, text); };
    m_dayPlanner->OnDragOver = [this](TSPBasePlanner* grid, QObject* source, QPoint point, bool& accept) {
        DragOverGrid(grid, source, point, accept);
    };
    m_dayPlanner->OnDragDrop = [this](TSPBasePlanner* grid, QObject* source, QPoint point) {
        ReportingFailures([&] { DropOnGrid(grid, source, point); });
    };

    m_previewTimer->SetInterval(200);
    connect(m_previewTimer, &Timer::timeout, this, [this] {
        // Stopped first, so that one start of the timer gives one preview update, however long the
        // update takes.
        m_previewTimer->Stop();
        ReportingFailures([this] { UpdatePreview(); });
    });
    // UpdatePreview hides the previews while the pane is minimized, so opening the pane has to
    // fill it again.
    connect(PreViewSlide(), &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool miniMized) {
        if (!miniMized)
            ReportingFailures([this] { UpdatePreview(); });
    });
    SetCanPrint(true);
    SetCanRefresh(true);
}

// Stores a day or month view as "DefaultView"; a free-slot view is not written. The grids must
// still exist at this point, because TakeGridState reads the view back from them.
TfrmplannerOverView::~TfrmplannerOverView()
{
    if (IsDayViewKind(m_currentView.Kind) || m_currentView.Kind == kMonth) {
        TakeGridState();
        m_host.WriteStoredView(m_currentView, QStringLiteral("DefaultView"));
    }
    if (m_richPreview)
        m_host.UnregisterPreview(*m_richPreview);
    // A grid that ApplyView took out of the layout has no parent, so Qt would not delete it
    // together with the frame.
    for (QWidget* loose : {static_cast<QWidget*>(m_dayPlanner), static_cast<QWidget*>(m_monthPlanner),
                           static_cast<QWidget*>(m_dayPreviewPlanner), static_cast<QWidget*>(m_dayPreviewPanel)})
        if (!loose->parent())
            delete loose;
}

// Registers the action under its name for later lookup and keeps the tag as its data, which
// UpdateContextMenus compares with the current view. A shortcut works while the focus is in this
// frame or one of its child widgets, and for that the action has to be added to the frame.
QAction* TfrmplannerOverView::AddAction(const QString& name, const QString& caption, int tag, const QKeySequence& shortcut)
{
    auto* action = Named(new QAction(caption, this), name);
    action->setData(tag);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    m_actions.insert(name, action);
    return action;
}

void TfrmplannerOverView::BuildActions()
{
    // The handler is moved into the connection, so it lives as long as the connection does, and it
    // runs inside ReportingFailures.
    const auto bind = [this](QAction* action, std::function<void()> handler) {
        connect(action, &QAction::triggered, this, [handler = std::move(handler)] { ReportingFailures(handler); });
    };
    bind(AddAction(QStringLiteral("actPrev"), QStringLiteral("<<"), 0, QKeySequence(Qt::ALT | Qt::Key_Left)),
         [this] { GoPrevious(); });
    bind(AddAction(QStringLiteral("actNext"), QStringLiteral(">>"), 0, QKeySequence(Qt::ALT | Qt::Key_Right)),
         [this] { GoNext(); });
    bind(AddAction(QStringLiteral("actPrevDay"), QStringLiteral("<"), 0, {}), [this] { StepDays(-1); });
    bind(AddAction(QStringLiteral("actNextDay"), QStringLiteral(">"), 0, {}), [this] { StepDays(1); });
    bind(AddAction(QStringLiteral("actSetToToday"), tr("To&day"), 0, {}), [this] { SetCalendarDate(Today()); });
    // One view kind with its caption and shortcut. The kind also becomes the action's data, by
    // which UpdateContextMenus finds the entry to tick in the View menu.
    struct KindAction {
        const char* name;
        QString caption;
        quint8 kind;
        QKeySequence shortcut;
    };
    const KindAction kinds[] = {
        {"actSetPlannerDay", tr("Day"), kDays, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D)},
        {"actSetPlannerWorkWeek", tr("Mon-Fre"), kWorkWeek, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V)},
        {"actSetPlannerWeek", tr("Week"), kWeek, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W)},
        {"actSetPlannerMonth", tr("Month"), kMonth, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M)},
        {"actSetPlannerFreeSlots", tr("Free slots"), kFreeSlots, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F)},
    };
    for (const KindAction& entry : kinds) {
        const quint8 kind = entry.kind;
        // SetViewKind ends in ApplyView, which shows the name the view had before; MarkAsUserView
        // then replaces both caption and name.
        bind(AddAction(QString::fromLatin1(entry.name), entry.caption, kind, entry.shortcut), [this, kind] {
            SetViewKind(kind);
            MarkAsUserView();
        });
    }
    // Tags 0 to 5 are time scale ordinals, from 5 to 60 minutes. The negative tags are commands
    // for TimeScaleAction: -2 and -3 step from the present scale, and -4 lets the preview fit its
    // rows.
    struct ScaleAction {
        const char* name;
        const char* caption;
        int tag;
        Qt::Key key;
    };
    const ScaleAction scales[] = {
        {"actSetDayRes05min", "5 min", 0, Qt::Key_1},      {"actSetDayRes10min", "10 min", 1, Qt::Key_2},
        {"actSetDayRes15min", "15 min", 2, Qt::Key_3},     {"actSetDayRes20min", "20 min", 3, Qt::Key_4},
        {"actSetDayRes30min", "30 min", 4, Qt::Key_5},     {"actSetDayRes60min", "60 min", 5, Qt::Key_6},
        {"actSetDayResINC", "inc", -2, Qt::Key_8},         {"actSetDayResDEC", "dec", -3, Qt::Key_7},
        {"actSetDayResDynamic", "dynamic", -4, Qt::Key_9},
    };
    for (const ScaleAction& entry : scales) {
        const int tag = entry.tag;
        QAction* action = AddAction(QString::fromLatin1(entry.name), tr(entry.caption), tag, QKeySequence(Qt::SHIFT | entry.key));
        action->setCheckable(true);
        bind(action, [this, tag] { TimeScaleAction(tag); });
    }
    const char* const dayNames[] = {"One", "Two", "Three", "Four", "Five"};
    // Count 3, for example, gives "actSetPlannerDays3" with the caption "Three", data 3 and the
    // shortcut Ctrl+3. BuildPopup looks the five actions up by the same names.
    for (int count = 1; count <= 5; ++count) {
        QAction* action = AddAction(QStringLiteral("actSetPlannerDays%1").arg(count), tr(dayNames[count - 1]), count,
                                    QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + count)));
        action->setCheckable(true);
        bind(action, [this, count] {
            SetDayCount(count);
            MarkAsUserView();
        });
    }
    QAction* copy = AddAction(QStringLiteral("EditCopy1"), tr("&Copy"), 0, {});
    copy->setStatusTip(tr("Copy|Copies the selection and puts it on the Clipboard"));
    bind(copy, [this] { CopyRows(); });
    bind(AddAction(QStringLiteral("actOpenCasebook"), tr("Open Casebook..."), 0, {}), [this] { OpenCasebook(); });
    bind(AddAction(QStringLiteral("actMacroRun"), tr("Macro"), 0, {}), [this] { RunMacro(); });
    bind(AddAction(QStringLiteral("actCreateViewFromMultiApp"), tr("Show in new view"), 0, {}), [this] { ShowInNewView(); });
    bind(AddAction(QStringLiteral("actPrintPlanners"), QStringLiteral("PrintPlanners"), 0, {}), [this] { PrintPlanners(); });
    QAction* setTemplate = AddAction(QStringLiteral("actSetTemplate"), tr("Override Template ..."), 0, {});
    setTemplate->setToolTip(tr("Change template for the current day"));
    bind(setTemplate, [this] { OverrideTemplate(); });
    QAction* removeTemplate = AddAction(QStringLiteral("actRemoveTemplate"), tr("Remove Template Override"), 0, {});
    removeTemplate->setToolTip(tr("Revert back to original template cycle, if any."));
    bind(removeTemplate, [this] { RemoveTemplateOverride(); });
    // These need an appointment or chosen cells. UpdateToolButtons, the grids' OnMouseUp and
    // UpdateContextMenus turn them on once there is something to act on.
    for (const char* name : {"actOpenCasebook", "actMacroRun", "actSetTemplate", "actRemoveTemplate"})
        m_actions.value(QString::fromLatin1(name))->setEnabled(false);
}

// A button with a default action takes its text and enabled state from that action.
// UpdateToolButtons therefore switches the action for Casebook and Macro, and the button itself
// for the others.
void TfrmplannerOverView::BuildToolBar()
{
    QToolBar& toolBar = *ToolBar();
    QToolButton* close = AddTextToolButton(toolBar, QStringLiteral("btnAvbryt"), tr("Close"));
    m_tbtnNew = AddTextToolButton(toolBar, QStringLiteral("tbtnNew"), tr("New"));
    m_tbtnEdit = AddTextToolButton(toolBar, QStringLiteral("tbtnEdit"), tr("Edit"));
    m_btnView = AddTextToolButton(toolBar, QStringLiteral("btnView"), tr("&View"));
    m_btnArrived = AddTextToolButton(toolBar, QStringLiteral("btnArrived"), tr("Arrived"));
    m_btnCanceled = AddTextToolButton(toolBar, QStringLiteral("btnCanceled"), tr("Cancel appointment..."));
    m_btnCanceled->setEnabled(false);
    m_btnPrintAppointmentCard = AddTextToolButton(toolBar, QStringLiteral("btnPrintAppointmentCard"), tr("Appointment card"));
    m_btnPrintAppointmentCard->setToolTip(tr("Print a card to give the patient(s) as a reminder."));
    m_tbtnViewMode = AddTextToolButton(toolBar, QStringLiteral("tbtnViewMode"), tr("Toggle grouping"));
    m_tbtnDelete = AddTextToolButton(toolBar, QStringLiteral("tbtnDelete"), tr("Delete"));
    m_btnOpenCaseBook = AddTextToolButton(toolBar, QStringLiteral("btnOpenCaseBook"), QString());
    m_btnOpenCaseBook->setDefaultAction(m_actions.value(QStringLiteral("actOpenCasebook")));
    m_btnMacroRun = AddTextToolButton(toolBar, QStringLiteral("btnMacroRun"), QString());
    m_btnMacroRun->setDefaultAction(m_actions.value(QStringLiteral("actMacroRun")));
    QToolButton* settings = AddTextToolButton(toolBar, QStringLiteral("btnSettings"), tr("Se&ttings..."));
    const auto bind = [this](QToolButton* button, std::function<void()> handler) {
        connect(button, &QToolButton::clicked, this, [handler = std::move(handler)] { ReportingFailures(handler); });
    };
    bind(close, [this] { CloseFrame(); });
    bind(m_tbtnNew, [this] { NewAppointment(); });
    bind(m_tbtnEdit, [this] { EditAppointment(); });
    bind(m_btnView, [this] { ViewAppointment(); });
    bind(m_btnArrived, [this] { ToggleArrived(); });
    bind(m_btnCanceled, [this] { ToggleCancelled(); });
    bind(m_btnPrintAppointmentCard, [this] { PrintAppointmentCard(); });
    bind(m_tbtnViewMode, [this] { ToggleGrouping(); });
    bind(m_tbtnDelete, [this] { DeleteAppointment(); });
    bind(settings, [this] { ShowSettings(); });
}

void TfrmplannerOverView::BuildNavigation(QWidget* parent)
{
    const auto actionButton = [&](const char* name, const char* action) {
        auto* button = Named(new QToolButton(parent), QString::fromLatin1(name));
        button->setDefaultAction(m_actions.value(QString::fromLatin1(action)));
        // A button that takes no focus leaves it in the grid, and CanCopy, CanPaste and
        // PrepareExchangeForCell refuse when the grid has lost it.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    // btnPrev2 and btnNext2 step by the whole view, btnPrev and btnNext by one day. The day
    // buttons start disabled; SetViewKind decides later whether the kind and the number of days
    // allow them.
    m_btnPrev2 = actionButton("btnPrev2", "actPrev");
    m_btnPrev = actionButton("btnPrev", "actPrevDay");
    m_btnPrev->setToolTip(tr("Previous day"));
    m_btnPrev->setEnabled(false);
    QToolButton* today = actionButton("btnSetToToday", "actSetToToday");
    m_calendar = Named(new TZVDropDownMonthCalendar(parent), QStringLiteral("ZVDropDownMonthCalendar1"));
    m_calendar->SetDate(Today());
    m_btnNext2 = actionButton("btnNext2", "actNext");
    m_btnNext = actionButton("btnNext", "actNextDay");
    m_btnNext->setToolTip(tr("Next day"));
    m_btnNext->setEnabled(false);
    auto* layout = new QHBoxLayout(parent);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_btnPrev2);
    layout->addWidget(m_btnPrev);
    layout->addStretch(1);
    layout->addWidget(m_calendar);
    layout->addWidget(today);
    layout->addStretch(1);
    layout->addWidget(m_btnNext);
    layout->addWidget(m_btnNext2);
    // Connected after the first SetDate, so that setting today's date does not reach
    // CalendarChanged while the grids have no source yet.
    connect(m_calendar, &TZVCustomDropDownMonthCalendar::OnChange, this,
            [this] { ReportingFailures([this] { CalendarChanged(); }); });
}

// Makes the controls first and connects them at the end, so that values set during construction,
// such as the ranges of the spin buttons, do not reach the handlers.
void TfrmplannerOverView::BuildSlidePanel()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(tr("Select saved plannerview"), panel));
    m_viewCombo = Named(new QComboBox(panel), QStringLiteral("ZVComboBox1"));
    layout->addWidget(m_viewCombo);
    auto* save = Named(new QPushButton(tr("Save..."), panel), QStringLiteral("btnSavePlannerLayout"));
    layout->addWidget(save);
    m_grpResources = Named(new QGroupBox(tr("Resources"), panel), QStringLiteral("grpResources"));
    (new QVBoxLayout(m_grpResources))->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_grpResources, 1);

    auto* viewGroup = Named(new QGroupBox(tr("View"), panel), QStringLiteral("RadioGroup1"));
    auto* viewLayout = new QVBoxLayout(viewGroup);
    // The button ids are the positions 0 to 4 in the order of the captions below. KindOfRadioIndex
    // and RadioIndexOfKind translate between position and kind, so their order has to agree with
    // this one.
    m_viewRadio = new QButtonGroup(viewGroup);
    const QString captions[] = {tr("Day"), tr("Mon - Fri"), tr("Week"), tr("Month"), tr("Free slots")};
    for (int i = 0; i < 5; ++i) {
        auto* radio = Named(new QRadioButton(captions[i], viewGroup), QStringLiteral("RadioGroup1_%1").arg(i));
        m_viewRadio->addButton(radio, i);
        m_viewRadioItems << radio;
        viewLayout->addWidget(radio);
    }
    layout->addWidget(viewGroup);

    m_grpDays = Named(new QGroupBox(tr("# Days"), panel), QStringLiteral("grpDays"));
    m_spinDays = Named(new TZVSpinButton(m_grpDays), QStringLiteral("cxSpinButton2"));
    // This range is the rule for the number of days: the text field's handler checks typed numbers
    // against it as well.
    m_spinDays->setRange(1, 7);
    m_edtDayCount = Named(new QLineEdit(QStringLiteral("1"), m_grpDays), QStringLiteral("cxteDayCount"));
    auto* daysLayout = new QHBoxLayout(m_grpDays);
    daysLayout->addWidget(m_edtDayCount);
    daysLayout->addWidget(m_spinDays);
    layout->addWidget(m_grpDays);

    m_grpTimeScale = Named(new QGroupBox(tr("Time scale"), panel), QStringLiteral("grpTimeScale"));
    m_spinTimeScale = Named(new TZVSpinButton(m_grpTimeScale), QStringLiteral("cxSpinButton1"));
    m_spinTimeScale->setRange(0, 5);
    m_edtTimeScale = Named(new QLineEdit(m_grpTimeScale), QStringLiteral("cxteTimeScale"));
    m_edtTimeScale->setReadOnly(true);
    auto* scaleLayout = new QHBoxLayout(m_grpTimeScale);
    scaleLayout->addWidget(m_edtTimeScale);
    scaleLayout->addWidget(m_spinTimeScale);
    layout->addWidget(m_grpTimeScale);
    (new QVBoxLayout(SlidePanel()->Client()))->addWidget(panel);

    connect(save, &QPushButton::clicked, this, [this] { ReportingFailures([this] { SavePlannerLayout(); }); });
    // activated fires for a choice made by the user, not for setCurrentIndex, so MarkAsUserView
    // and FillViewCombo can change the selection without loading a view.
    connect(m_viewCombo, &QComboBox::activated, this,
            [this](int index) { ReportingFailures([this, index] { ViewChosen(index); }); });
    connect(m_viewRadio, &QButtonGroup::idClicked, this, [this](int index) {
        if (!IsIdle())
            return;
        ReportingFailures([this, index] {
            TZVFrameBusyScope busy(*this);
            SetViewKind(KindOfRadioIndex(index));
            MarkAsUserView();
        });
    });
    // valueChanged also fires when code sets the value. SyncDayCountControls does so inside a busy
    // scope, and the IsIdle test keeps that from calling SetDayCount a second time.
    connect(m_spinDays, &QSpinBox::valueChanged, this, [this](int value) {
        if (IsIdle())
            ReportingFailures([this, value] {
                SetDayCount(value);
                MarkAsUserView();
            });
    });
    connect(m_edtDayCount, &QLineEdit::editingFinished, this, [this] {
        if (!IsIdle())
            return;
        ReportingFailures([this] {
            TZVFrameBusyScope busy(*this);
            bool ok = false;
            const int count = m_edtDayCount->text().toInt(&ok);
            // With the range 1 to 7, "3" is applied, while "9", "x" or an empty field puts back
            // the number of days the grid shows.
            if (ok && count >= m_spinDays->minimum() && count <= m_spinDays->maximum()) {
                SetDayCount(count);
                MarkAsUserView();
            } else {
                m_edtDayCount->setText(QString::number(m_dayPlanner->DayCount()));
            }
        });
    });
    // As with the number of days, the idle test drops the changes that come from
    // SyncTimeScaleControls.
    connect(m_spinTimeScale, &QSpinBox::valueChanged, this, [this](int value) {
        if (IsIdle())
            ReportingFailures([this, value] {
                SetTimeScale(value);
                MarkAsUserView();
            });
    });
    connect(SlidePanel(), &TZVCustomSlidePanel::SlideOut, this, [this] { ReportingFailures([this] { SlideOut(); }); });
}

// The menus reuse the actions made in BuildActions, so a menu entry and its shortcut share one
// enabled state and one tick.
void TfrmplannerOverView::BuildPopup()
{
    m_plannerPopup = Named(new QMenu(this), QStringLiteral("PlannerPopup"));
    QAction* prev = m_plannerPopup->addAction(tr("Prev"), this, [this] { ReportingFailures([this] { GoPrevious(); }); });
    prev->setData(202);
    QAction* next = m_plannerPopup->addAction(tr("Next"), this, [this] { ReportingFailures([this] { GoNext(); }); });
    next->setData(201);
    m_viewMenu = Named(m_plannerPopup->addMenu(tr("View")), QStringLiteral("mnuView"));
    for (const char* name :
         {"actSetPlannerDay", "actSetPlannerWorkWeek", "actSetPlannerWeek", "actSetPlannerMonth", "actSetPlannerFreeSlots"}) {
        QAction* action = m_actions.value(QString::fromLatin1(name));
        action->setCheckable(true);
        m_viewMenu->addAction(action);
    }
    m_dayCountMenu = Named(m_plannerPopup->addMenu(tr("Number of days")), QStringLiteral("mnuNumberOfDays"));
    for (int count = 1; count <= 5; ++count)
        m_dayCountMenu->addAction(m_actions.value(QStringLiteral("actSetPlannerDays%1").arg(count)));
    m_timeScaleMenu = Named(m_plannerPopup->addMenu(tr("Time scale")), QStringLiteral("mnuTimeScale"));
    // The order matters: SyncTimeScaleControls takes the entry at the position of the ordinal for
    // its text, so the six fixed scales must come first, from 5 to 60 minutes.
    for (const char* name :
         {"actSetDayRes05min", "actSetDayRes10min", "actSetDayRes15min", "actSetDayRes20min", "actSetDayRes30min",
          "actSetDayRes60min", "actSetDayResINC", "actSetDayResDEC", "actSetDayResDynamic"})
        m_timeScaleMenu->addAction(m_actions.value(QString::fromLatin1(name)));
    m_plannerPopup->addAction(m_actions.value(QStringLiteral("actSetTemplate")));
    m_plannerPopup->addAction(m_actions.value(QStringLiteral("actRemoveTemplate")));
}

// Sets the handlers in steps with early returns. The click and mouse-up handlers go to whichever
// grid is passed; the month grid then gets its own mouse-down and leaves, the preview stops after
// hint and focus, and the day grid goes on to keys, wheel and dragging.
void TfrmplannerOverView::BindGrid(TSPBasePlanner& grid)
{
    grid.OnClick = [this](TSPBasePlanner* sender) { ReportingFailures([&] { GridClicked(sender); }); };
    // Overriding the template needs a chosen span of the day grid, whichever grid was clicked.
    grid.OnMouseUp = [this](TSPBasePlanner*, QMouseEvent*) {
        m_actions.value(QStringLiteral("actSetTemplate"))->setEnabled(m_dayPlanner->SelectionChanged());
    };
    if (&grid == m_monthPlanner) {
        grid.OnMouseDown = [this](TSPBasePlanner*, QMouseEvent*) { UpdateToolButtons(); };
        return;
    }
    grid.OnItemHint = [this](TSPPlanItem* item, QString& text) { ItemHint(item, text); };
    // A grid that gets the focus is given a starting cell, unless an item is selected or cells
    // were already chosen.
    grid.OnEnter = [](TSPBasePlanner* sender) {
        if (sender->SelectedCount() == 0 && !sender->SelectionChanged())
            sender->SelectFirstCell();
    };
    if (&grid != m_dayPlanner)
        return;
    grid.OnMouseDown = [this](TSPBasePlanner* sender, QMouseEvent*) {
        // Remembered at the press, because DragEnded is told whether the drag was dropped but not
        // which item it moved.
        m_dragItemID = sender->HotItem() ? sender->HotItem()->ItemID : QString();
        UpdateToolButtons();
    };
    grid.OnKeyDown = [this](TSPBasePlanner* sender, int key, Qt::KeyboardModifiers modifiers) {
        ReportingFailures([&] { GridKeyPressed(*sender, key, modifiers); });
    };
    grid.OnMouseWheel = [this](TSPBasePlanner*, QWheelEvent* event, bool& handled) { handled = GridWheel(*event); };
    grid.OnEndDrag = [this](TSPBasePlanner*, bool dropped) { ReportingFailures([&] { DragEnded(dropped); }); };
}

// --- Views ---

QString TfrmplannerOverView::GetSettingsPrefix() const
{
    return QStringLiteral("Planner_Overview");
}

// Gives the grids their source and then picks the view: the host's temporary view, a stored view
// by name, or the user's own planner when the command names none. A name that matches no stored
// view applies nothing and leaves the view as the constructor cleared it.
void TfrmplannerOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    SetMessageFlags(248);
    Events().SetOnReceiveString([this](TModuleID, const QString&) {
        try {
            RefreshData();
            UpdatePreview();
        } catch (const Exception&) {
            // A bus string only asks for a fresh look; a failure shows on the next refresh.
        }
    });
    // Set before a view is applied, since ApplyView assigns columns to the grid and reloads them
    // through the source.
    m_dayPlanner->SetSource(&m_host.Source());
    m_monthPlanner->SetSource(&m_host.Source());
    // The frame owns the free-slot reader. The month grid gets a plain pointer to it, and the
    // reader keeps a reference to the source's cache, so both depend on objects they do not own.
    m_freeSlots = std::make_unique<TPlannerFreeSlots>(m_host.Source().EmptySlots());
    m_monthPlanner->SetFreeSlots(m_freeSlots.get());
    TZVModuleParamCommand command(Params());
    const QString viewName = command.ParamList().GetParam(kStoredViewName);
    if (viewName == QLatin1StringView(kTemporaryViewName)) {
        m_currentView.Assign(m_host.TemporaryView());
        ApplyView();
    } else if (!viewName.isEmpty()) {
        for (const TzvStoredPlannerView& view : m_host.StoredViews())
            if (view.Name == viewName) {
                m_currentView.Assign(view);
                ApplyView();
                break;
            }
    } else {
        m_currentView.Assign(m_host.OwnPlannerView());
        ApplyView();
    }
    ResetBusy();
    UpdateToolButtons();
}

// Turns the view's unit and resource IDs into columns. An ID is left out if its unit is unknown or
// no planner unit, or if the unit does not know the resource, so the grid can end up with fewer
// columns than the view, or with none.
void TfrmplannerOverView::AddViewColumns(TSPBasePlanner& grid)
{
    QList<TSPPlannerResource> columns;
    for (int i = 0; i < m_currentView.ResourceCount(); ++i) {
        TzvUnitCache* unit = m_host.UnitsCache().FindUnit(m_currentView.GetUnitID(i));
        if (!unit || !unit->IsPlannerUnit())
            continue;
        if (TzvPlannerResource* resource = unit->FindResource(m_currentView.GetResourceID(i)))
            columns << ColumnOf(*resource);
    }
    grid.SetResources(columns);
}

void TfrmplannerOverView::UpdateNavigationHints()
{
    const int radio = RadioIndexOfKind(m_currentView.Kind);
    const QString text = radio >= 0 ? m_viewRadioItems.at(radio)->text() : QString();
    m_btnPrev2->setToolTip(tr("Previous") + QLatin1Char(' ') + text);
    m_btnNext2->setToolTip(tr("Next") + QLatin1Char(' ') + text);
    m_btnPrev->setToolTip(tr("Previous") + QLatin1Char(' ') + m_viewRadioItems.at(0)->text());
    m_btnNext->setToolTip(tr("Next") + QLatin1Char(' ') + m_viewRadioItems.at(0)->text());
    // The outer buttons move by the number of days shown, so a view of three days reads "Previous
    // 3 Days"; a single day keeps the caption of the Day radio button.
    if (m_currentView.Kind == kDays && m_dayPlanner->DayCount() >= 2) {
        const QString days = QString::number(m_dayPlanner->DayCount()) + QLatin1Char(' ') + tr("Days");
        m_btnPrev2->setToolTip(tr("Previous") + QLatin1Char(' ') + days);
        m_btnNext2->setToolTip(tr("Next") + QLatin1Char(' ') + days);
    }
}

// Brings the controls and the grid in line with m_currentView. The inner block is a busy scope, so
// setting the controls does not start their handlers; the data is reloaded after that scope has
// ended.
void TfrmplannerOverView::ApplyView()
{
    {
        TZVFrameBusyScope busy(*this);
        const quint8 kind = m_currentView.Kind;
        ShowCaption(PlannerCaption(m_currentView.Name));
        m_grpDays->setEnabled(kind == kDays);
        m_grpTimeScale->setEnabled(IsDayViewKind(kind));
        const int radio = RadioIndexOfKind(kind);
        if (radio >= 0)
            m_viewRadioItems.at(radio)->setChecked(true);
        if (IsDayViewKind(kind)) {
            // At most one of the two grids is in the layout. The other loses its parent, and
            // ToggleGrouping and SavePlannerLayout ask parent() to find out which grid is in use.
            m_monthPlanner->hide();
            m_monthPlanner->setParent(nullptr);
            m_pnlPlanner->layout()->addWidget(m_dayPlanner);
            AddViewColumns(*m_dayPlanner);
            const QDate calendar = CalendarDate();
            // The controls are synced further down from the grid's own DayCount, so the count must
            // be set before that.
            m_dayPlanner->SetDayCount(ShownDayCount(kind, m_currentView.DayCount));
            m_dayPlanner->SetTimeScale(TimeScaleOf(m_currentView.TimeScale));
            SyncTimeScaleControls(m_currentView.TimeScale);
            m_dayPlanner->SetGroupBy(TSPGroupBy(m_currentView.GroupBy));
            SyncDayCountControls(m_dayPlanner->DayCount());
            m_dayPlanner->SetViewMode(kind == kDays   ? TSPDayViewMode::vmDays
                                      : kind == kWeek ? TSPDayViewMode::vmWeek
                                                      : TSPDayViewMode::vmWorkWeek);
            // A view by days starts on the calendar's date, the week kinds on the Monday of that
            // week: with Thursday 4 January 2024 in the calendar, a week opens on 1 January.
            m_dayPlanner->SetDate(DayNumberOf(kind == kDays ? calendar : WeekStartOf(calendar)));
            // A grid without columns is made inactive, which disables New and makes the click
            // handlers return early.
            m_dayPlanner->SetActive(m_dayPlanner->ResourceCount() > 0);
            m_dayPlanner->show();
        } else if (IsMonthViewKind(kind)) {
            m_dayPlanner->hide();
            m_dayPlanner->setParent(nullptr);
            m_pnlPlanner->layout()->addWidget(m_monthPlanner);
            m_monthPlanner->SetShowMode(kind == kMonth ? TSPMonthPlanner::kShowAppointments : TSPMonthPlanner::kShowFreeSlots);
            AddViewColumns(*m_monthPlanner);
            m_monthPlanner->SetDate(DayNumberOf(MonthStartOf(CalendarDate())));
            m_monthPlanner->SetGroupBy(TSPGroupBy::grResource);
            m_monthPlanner->SetActive(m_monthPlanner->ResourceCount() > 0);
            // In the month kinds the view's time scale goes to the day preview, which may fit its
            // rows instead when TimeScaleAuto is set.
            m_dayPreviewPlanner->SetFitRows(m_currentView.TimeScaleAuto);
            m_dayPreviewPlanner->SetTimeScale(TimeScaleOf(m_currentView.TimeScale));
            SetTimeScale(m_currentView.TimeScale);
            m_monthPlanner->show();
        }
        UpdateNavigationHints();
    }
    RefreshData();
    if (TSPBasePlanner* grid = ActivePlanner())
        grid->viewport()->update();
    UpdateToolButtons();
}

// Reads the state of the grid in use back into m_currentView, so that changes made in the grid
// survive the next ApplyView. Name and Index are put back after Assign, because they say which
// view this is. A kind without a grid changes nothing.
void TfrmplannerOverView::TakeGridState()
{
    const TzvStoredPlannerView kept = m_currentView;
    if (IsMonthViewKind(m_currentView.Kind))
        m_currentView.Assign(*m_monthPlanner);
    else if (IsDayViewKind(m_currentView.Kind))
        m_currentView.Assign(*m_dayPlanner);
    else
        return;
    m_currentView.Name = kept.Name;
    m_currentView.Index = kept.Index;
    if (IsDayViewKind(m_currentView.Kind))
        m_currentView.TimeScaleAuto = false;
}

// Changes the kind and applies the view. The previews are hidden when the switch crosses between
// the day grid and the month grid, since they show an item or a day of the grid being left; a
// switch from week to work week leaves them alone.
void TfrmplannerOverView::SetViewKind(quint8 kind)
{
    TZVFrameBusyScope busy(*this);
    const bool leavingMonth = IsMonthViewKind(m_currentView.Kind) && IsDayViewKind(kind);
    const bool leavingDays = IsDayViewKind(m_currentView.Kind) && IsMonthViewKind(kind);
    if (leavingMonth || leavingDays)
        HidePreviews();
    // Must come before Kind is set, because TakeGridState picks the grid by the kind. With the new
    // kind it would read the other grid and lose the columns shown now.
    TakeGridState();
    m_btnPrev->setEnabled(true);
    m_btnNext->setEnabled(true);
    switch (kind) {
    case kDays: {
        m_tbtnViewMode->setEnabled(true);
        bool ok = false;
        // The count is taken from the text field, not from m_currentView, so a caller that wants a
        // certain number must write it there first, as SetDayCount and StepDays do. A field that
        // holds no number counts as 1.
        int count = m_edtDayCount->text().toInt(&ok);
        if (!ok)
            count = 1;
        // With one day shown the day buttons would do the same as the outer ones, which move by
        // DayCount.
        m_btnPrev->setEnabled(count > 1);
        m_btnNext->setEnabled(count > 1);
        m_currentView.Kind = kDays;
        m_currentView.DayCount = count;
        ApplyView();
        break;
    }
    case kWeek:
    case kWorkWeek:
        m_tbtnViewMode->setEnabled(true);
        m_currentView.Kind = kind;
        m_currentView.DayCount = kind == kWeek ? 7 : 5;
        ApplyView();
        break;
    case kMonth:
    case kFreeSlots:
        // The month kinds switch off grouping and day steps. They also let the preview fit its
        // time scale and set the view to a single day.
        m_tbtnViewMode->setEnabled(false);
        m_btnPrev->setEnabled(false);
        m_btnNext->setEnabled(false);
        m_currentView.Kind = kind;
        m_currentView.TimeScaleAuto = true;
        m_currentView.DayCount = 1;
        ApplyView();
        break;
    default:
        break;
    }
}

// Turns the current view into a user view. The combo box then shows no entry, and with the new
// Name IsSameCommand no longer matches the command that opened a stored view under its own name.
void TfrmplannerOverView::MarkAsUserView()
{
    ShowCaption(PlannerCaption(UserViewName()));
    m_currentView.Index = kUserViewIndex;
    m_currentView.Name = UserViewName();
    m_viewCombo->setCurrentIndex(-1);
}

// The text shows the count as given, while the spin button is held inside its range. The busy
// scope keeps the value change from coming back as a new SetDayCount.
void TfrmplannerOverView::SyncDayCountControls(int count)
{
    TZVFrameBusyScope busy(*this);
    m_edtDayCount->setText(QString::number(count));
    m_spinDays->setValue(qBound(m_spinDays->minimum(), count, m_spinDays->maximum()));
}

// Applies a new number of days, which may also change the kind: ChangeDayCount decides from the
// present kind and count, and it may refuse.
void TfrmplannerOverView::SetDayCount(int count)
{
    TZVFrameBusyScope busy(*this);
    // Has to come before SetViewKind, which reads the count from the text field written here.
    SyncDayCountControls(count);
    const TDayCountChange change = ChangeDayCount(m_currentView.Kind, m_currentView.DayCount, count);
    if (change.Refused) {
        QApplication::beep();
    } else if (change.Kind != m_currentView.Kind || change.Kind == kDays) {
        SetViewKind(change.Kind);
        if (change.Kind == kDays)
            m_currentView.DayCount = change.DayCount;
    }
    m_currentView.Name = UserViewName();
    // After a refusal in a day view this also puts the old count back into the controls, since
    // ApplyView syncs them from the grid.
    ApplyView();
    UpdateContextMenus(m_currentView.Kind);
}

// The text is that of the time scale menu entry at the same position, so ordinal 2 shows "15 min".
// value() returns null for a position outside the menu, and the field is then left empty.
void TfrmplannerOverView::SyncTimeScaleControls(int ordinal)
{
    TZVFrameBusyScope busy(*this);
    const QList<QAction*> items = m_timeScaleMenu->actions();
    m_edtTimeScale->setText(items.value(ordinal) ? items.value(ordinal)->text() : QString());
    m_spinTimeScale->setValue(ordinal);
}

// For kMonth and kBeside this changes the preview grid, for the day kinds the day grid and its
// controls; in the free-slot view just the number is kept. The grids get a clamped ordinal, while
// the view stores the one passed in.
void TfrmplannerOverView::SetTimeScale(int ordinal)
{
    TZVFrameBusyScope busy(*this);
    const quint8 kind = m_currentView.Kind;
    if (kind == kMonth || kind == kBeside) {
        m_dayPreviewPlanner->SetTimeScale(TimeScaleOf(ordinal));
    } else if (IsDayViewKind(kind)) {
        m_dayPlanner->SetTimeScale(TimeScaleOf(ordinal));
        SyncTimeScaleControls(ordinal);
    }
    m_currentView.TimeScale = quint8(ordinal);
}

// Switched on, the preview fits its rows, and the scale it arrives at is read back into the view,
// so that a later "inc" or "dec" starts from there. Kinds other than kMonth and kBeside are left
// unchanged.
void TfrmplannerOverView::SetTimeScaleAuto(bool on)
{
    if (m_currentView.Kind != kMonth && m_currentView.Kind != kBeside)
        return;
    m_currentView.TimeScaleAuto = on;
    m_dayPreviewPlanner->SetFitRows(on);
    if (on)
        m_currentView.TimeScale = quint8(m_dayPreviewPlanner->TimeScale());
}

void TfrmplannerOverView::TimeScaleAction(int tag)
{
    if (tag == -4) {
        SetTimeScaleAuto(true);
    } else {
        const int ordinal = SteppedTimeScale(tag, m_currentView.TimeScale);
        // Fitting is switched off before the scale is set, so that the fitted scale does not take
        // the place of the chosen one.
        SetTimeScaleAuto(false);
        SetTimeScale(ordinal);
    }
    MarkAsUserView();
}

void TfrmplannerOverView::ToggleGrouping()
{
    // The panel is the day grid's parent just while ApplyView has it in the layout, so in the
    // month kinds the grouping stays as it is.
    if (m_dayPlanner->parent() != m_pnlPlanner)
        return;
    m_dayPlanner->SetGroupBy(m_dayPlanner->GroupBy() == TSPGroupBy::grDate ? TSPGroupBy::grResource : TSPGroupBy::grDate);
}

// One BeginBusy stands against two EndBusy calls, so the frame ends up one busy level lower than
// before, with the cursor reset in between. InitializeFrame, DoDataRowChanged and DoDataRowSigned
// use this to end a busy state they did not begin themselves.
void TfrmplannerOverView::ResetBusy()
{
    BeginBusy();
    unsetCursor();
    EndBusy();
    EndBusy();
}

// Null when the kind is neither a day kind nor a month kind, so callers have to test the result.
TSPBasePlanner* TfrmplannerOverView::ActivePlanner() const
{
    if (IsDayViewKind(m_currentView.Kind))
        return m_dayPlanner;
    if (IsMonthViewKind(m_currentView.Kind))
        return m_monthPlanner;
    return nullptr;
}

TSPPlanItem* TfrmplannerOverView::FirstSelected(const TSPBasePlanner* grid) const
{
    return grid && grid->SelectedCount() > 0 ? grid->SelectedItem(0) : nullptr;
}

// In the month kinds an appointment selected in the day preview comes before a selected month
// cell, so commands act on the appointment the user picked there.
TSPPlanItem* TfrmplannerOverView::SelectedItem() const
{
    if (IsMonthViewKind(m_currentView.Kind)) {
        if (TSPPlanItem* item = FirstSelected(m_dayPreviewPlanner))
            return item;
        return FirstSelected(m_monthPlanner);
    }
    if (IsDayViewKind(m_currentView.Kind))
        return FirstSelected(m_dayPlanner);
    return nullptr;
}

QDate TfrmplannerOverView::CalendarDate() const
{
    return m_calendar->GetDate();
}

// While the frame is busy CalendarChanged returns at once and the grid does not follow, so this
// has to be called outside a busy scope.
void TfrmplannerOverView::SetCalendarDate(const QDate& date)
{
    m_calendar->SetDate(date);
    CalendarChanged();
}

// Moves the grid in use to the calendar's date. The dates are compared first, so a click that
// changes nothing does not set the grid again: in a week view, going from Tuesday to Friday of the
// same week leaves the grid as it is.
void TfrmplannerOverView::CalendarChanged()
{
    if (!IsIdle())
        return;
    const QDate date = CalendarDate();
    if (!date.isValid())
        return;
    const quint8 kind = m_currentView.Kind;
    if (kind == kDays) {
        if (DateOfDay(m_dayPlanner->Date()) != date)
            m_dayPlanner->SetDate(DayNumberOf(date));
    } else if (kind == kWeek || kind == kWorkWeek) {
        if (DateOfDay(m_dayPlanner->Date()) != WeekStartOf(date))
            m_dayPlanner->SetDate(DayNumberOf(WeekStartOf(date)));
    } else if (IsMonthViewKind(kind) || kind == kBeside) {
        if (DateOfDay(m_monthPlanner->MonthStart()) != MonthStartOf(date))
            m_monthPlanner->SetDate(DayNumberOf(MonthStartOf(date)));
        // The day can change while the month stays the same, so the preview gets its date whether
        // or not the month grid moved.
        m_dayPreviewPlanner->SetDate(DayNumberOf(date));
    }
}

void TfrmplannerOverView::GoPrevious()
{
    StepView(-1);
}

void TfrmplannerOverView::GoNext()
{
    StepView(1);
}

// Steps by one view: three days from the 10th go on to the 13th, a week goes seven days on and to
// the Monday there, and a month goes to the next month's first day. The calendar follows quietly,
// so that it does not move the grid again.
void TfrmplannerOverView::StepView(int direction)
{
    const quint8 kind = m_currentView.Kind;
    const QDate shown = DateOfDay(m_dayPlanner->Date());
    if (kind == kDays) {
        m_dayPlanner->SetDate(DayNumberOf(shown.addDays(direction * m_dayPlanner->DayCount())));
    } else if (kind == kWeek || kind == kWorkWeek) {
        m_dayPlanner->SetDate(DayNumberOf(WeekStartOf(shown.addDays(7 * direction))));
    } else if (IsMonthViewKind(kind)) {
        m_monthPlanner->SetDate(DayNumberOf(DateOfDay(m_monthPlanner->MonthStart()).addMonths(direction)));
        MoveCalendarQuietly(DateOfDay(m_monthPlanner->MonthStart()));
        return;
    } else {
        return;
    }
    MoveCalendarQuietly(DateOfDay(m_dayPlanner->Date()));
}

// Inside the busy scope the calendar's change handler returns without touching the grids.
void TfrmplannerOverView::MoveCalendarQuietly(const QDate& date)
{
    TZVFrameBusyScope busy(*this);
    m_calendar->SetDate(date);
}

void TfrmplannerOverView::StepDays(int direction)
{
    // From a week or work week the view is first turned into a view by days with the same count.
    // The count is written to the text field beforehand, because SetViewKind(kDays) reads it
    // there.
    if (m_currentView.Kind != kDays) {
        const int count = m_currentView.DayCount;
        {
            TZVFrameBusyScope busy(*this);
            m_edtDayCount->setText(QString::number(count));
        }
        SetViewKind(kDays);
        SetDayCount(count);
    }
    m_dayPlanner->SetDate(DayNumberOf(DateOfDay(m_dayPlanner->Date()).addDays(direction)));
    MoveCalendarQuietly(DateOfDay(m_dayPlanner->Date()));
}

// --- Resource columns and named views ---

void TfrmplannerOverView::SlideOut()
{
    // Creates the resource list the first time the panel slides out, and refills the list of views
    // whenever it does, so that views saved in the meantime show up.
    TZVFrameBusyScope busy(*this);
    if (!m_resourceSelection) {
        m_resourceSelection = Named(new TFrmZvResourceSelect(m_grpResources), QStringLiteral("ResourceSelection"));
        m_resourceSelection->SetCheckMode(true);
        m_resourceSelection->SetShowUnits(true);
        m_resourceSelection->SetMultiSelect(true);
        m_resourceSelection->SetAllowUnitChange(true);
        m_resourceSelection->SetKeepPerUnitLists(true);
        // Runs before the added and removed handlers are set, so that ticking the columns already
        // shown does not call ResourceChecked and turn the view into a user view.
        SyncResourceSelection();
        TzvUnitCache* unit = m_host.UnitsCache().FindUnit(m_host.SessionUnitID());
        m_resourceSelection->SetUnitID(unit && unit->IsPlannerUnit() ? unit->UnitID() : -1);
        m_resourceSelection->OnUnitsDropDown() = [this](QComboBox* combo) { FillPlannerUnits(combo); };
        m_resourceSelection->OnUnitSelected = [this](TFrmZvResourceSelect* selection) { FillUnitResources(selection); };
        m_resourceSelection->SetOnResourceAdded([this](TFrmZvResourceSelect*, TzvPlannerResource* resource) {
            ReportingFailures([&] { ResourceChecked(*resource); });
        });
        m_resourceSelection->SetOnResourceRemoved([this](TFrmZvResourceSelect*, TzvPlannerResource* resource) {
            ReportingFailures([&] { ResourceUnchecked(*resource); });
        });
        m_resourceSelection->Load();
        m_grpResources->layout()->addWidget(m_resourceSelection);
    }
    FillViewCombo();
}

void TfrmplannerOverView::FillPlannerUnits(QComboBox* combo)
{
    combo->clear();
    std::unique_ptr<DataSet> units = FacadeProxy::Call(m_host.Source().Session(), TmClientFacade::GetPlannerUnits);
    units->SetSort(QStringLiteral("Name ASC"));
    for (units->First(); !units->Eof(); units->Next()) {
        const int unitId = units->FieldByName(QStringLiteral("UnitID")).AsInteger();
        // The list of units comes from the server, sorted by name. A unit the cache does not know
        // is skipped, because the name shown is taken from the cache.
        if (TzvUnitCache* unit = m_host.UnitsCache().FindUnit(unitId))
            combo->addItem(unit->Name(), unitId);
    }
}

void TfrmplannerOverView::FillUnitResources(TFrmZvResourceSelect* selection)
{
    TzvUnitCache* unit = m_host.UnitsCache().FindUnit(selection->UnitID());
    const int count = unit ? unit->ResourceCount() : 0;
    // The second argument is true for the first entry and false for the rest. A unit that is
    // unknown or has no resources still makes that first call, with null in place of a resource.
    if (count == 0)
        selection->AddAvailable(nullptr, true);
    for (int i = 0; i < count; ++i)
        selection->AddAvailable(unit->GetResource(i), i == 0);
}

// Adds a column for the ticked resource unless the grid already has it, then reads the grid back
// into the view. The column must be in the grid before TakeGridState, which would otherwise miss
// it, and the view must be up to date before SetActive, which depends on its number of resources.
void TfrmplannerOverView::ResourceChecked(TzvPlannerResource& resource)
{
    TZVFrameBusyScope busy(*this);
    MarkAsUserView();
    TSPBasePlanner& grid = IsMonthViewKind(m_currentView.Kind) ? static_cast<TSPBasePlanner&>(*m_monthPlanner)
                                                               : static_cast<TSPBasePlanner&>(*m_dayPlanner);
    if (ColumnIndexOf(grid, resource.GetUnitID(), resource.GetID()) < 0) {
        grid.AddResource(ColumnOf(resource));
        RefreshData();
    }
    TakeGridState();
    if (TSPBasePlanner* active = ActivePlanner())
        active->SetActive(m_currentView.ResourceCount() > 0);
    UpdateToolButtons();
}

// Assigns the grid's columns again without the unticked resource. Afterwards a selection that
// belongs to it is cleared together with the preview text, and the grid becomes inactive when no
// column is left.
void TfrmplannerOverView::ResourceUnchecked(TzvPlannerResource& resource)
{
    MarkAsUserView();
    TSPBasePlanner& grid = IsDayViewKind(m_currentView.Kind) ? static_cast<TSPBasePlanner&>(*m_dayPlanner)
                                                             : static_cast<TSPBasePlanner&>(*m_monthPlanner);
    const int index = ColumnIndexOf(grid, resource.GetUnitID(), resource.GetID());
    if (index >= 0) {
        QList<TSPPlannerResource> columns;
        for (int i = 0; i < grid.ResourceCount(); ++i)
            if (i != index)
                columns << grid.Resource(i);
        grid.SetResources(columns);
    }
    TakeGridState();
    TSPBasePlanner* active = ActivePlanner();
    if (TSPPlanItem* item = SelectedItem(); item && item->ResourceID() == resource.GetID() && active) {
        active->ClearSelectedItems();
        if (m_richPreview)
            m_richPreview->Clear();
    }
    if (active) {
        active->ClearSelectionChanged();
        active->SetActive(m_currentView.ResourceCount() > 0);
    }
    // With a single column the day grid goes back to grouping by resource, and UpdateToolButtons
    // disables the toggle for fewer than two columns.
    if (m_currentView.ResourceCount() == 1 && active == m_dayPlanner)
        m_dayPlanner->SetGroupBy(TSPGroupBy::grResource);
    UpdateToolButtons();
}

// Ticks the resources the grid shows. Until the panel has been opened there is no list and nothing
// to do, and a column the units cache does not know stays unticked.
void TfrmplannerOverView::SyncResourceSelection()
{
    if (!m_resourceSelection)
        return;
    TZVFrameBusyScope busy(*this);
    m_resourceSelection->ClearAll();
    // The grid that shows the view: the free-slot view's columns are the month grid's too.
    const TSPBasePlanner& grid = IsMonthViewKind(m_currentView.Kind) ? static_cast<TSPBasePlanner&>(*m_monthPlanner)
                                                                     : static_cast<TSPBasePlanner&>(*m_dayPlanner);
    for (int i = 0; i < grid.ResourceCount(); ++i)
        if (TzvPlannerResource* resource = m_host.UnitsCache().FindResource(grid.Resource(i).UnitID, grid.Resource(i).ResourceID))
            m_resourceSelection->AddResource(resource);
}

void TfrmplannerOverView::FillViewCombo()
{
    m_viewCombo->clear();
    QList<QPair<QString, int>> entries{{m_host.OwnPlannerCaption(), kOwnPlannerIndex}};
    const QList<TzvStoredPlannerView>& views = m_host.StoredViews();
    // The position in StoredViews is attached to the name before the sorting, so the order shown
    // has no effect on which view ViewChosen loads.
    for (int i = 0; i < views.size(); ++i)
        entries.append({views.at(i).Name, i});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
    for (const auto& [name, index] : entries)
        m_viewCombo->addItem(name, index);
    // findText gives -1 for a name that is not in the list, such as that of a user view, and the
    // box then shows no entry.
    m_viewCombo->setCurrentIndex(m_viewCombo->findText(m_currentView.Name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Updates the command the frame keeps, so that IsSameCommand and DoModuleNotify work with the view
// shown now. A command without the parameter stays as it is, so a frame opened as the own planner
// goes on taking its time scale from the settings.
void TfrmplannerOverView::ReplaceCommandViewName(const QString& name)
{
    TZVModuleParamCommand command(Params());
    if (command.ParamList().IndexOfParam(kStoredViewName) < 0)
        return;
    command.ParamList().UpdateParam(kStoredViewName, name);
    SetParams(command.ToString());
}

// The item's data tells which view to load: kOwnPlannerIndex for the own planner, otherwise a
// position in StoredViews. The resource list is synced after ApplyView, because it is filled from
// the grid's new columns.
void TfrmplannerOverView::ViewChosen(int index)
{
    const int viewIndex = m_viewCombo->itemData(index).toInt();
    ReplaceCommandViewName(m_viewCombo->itemText(index));
    if (viewIndex == kOwnPlannerIndex)
        m_currentView.Assign(m_host.OwnPlannerView());
    else
        m_currentView.Assign(m_host.StoredViews().at(viewIndex));
    ApplyView();
    if (m_resourceSelection) {
        SyncResourceSelection();
        FillUnitResources(m_resourceSelection);
    }
}

// --- Refreshing and the preview ---

void TfrmplannerOverView::ShownRange(double& from, double& to) const
{
    // Both ends are included: three days from day number 45292 give 45292 as from and 45294 as to.
    // In the month kinds the grid itself supplies the range.
    if (IsMonthViewKind(m_currentView.Kind)) {
        from = m_monthPlanner->GridStart();
        to = m_monthPlanner->RangeEnd();
    } else {
        from = std::floor(m_dayPlanner->Date());
        to = from + m_dayPlanner->DayCount() - 1;
    }
}

// Reloads the range shown for the columns of the grid in use, then selects the remembered item
// again, since a reload may replace the items.
void TfrmplannerOverView::RefreshData()
{
    const bool month = IsMonthViewKind(m_currentView.Kind);
    TSPBasePlanner& grid = month ? static_cast<TSPBasePlanner&>(*m_monthPlanner) : static_cast<TSPBasePlanner&>(*m_dayPlanner);
    TDateTime from = 0;
    TDateTime to = 0;
    ShownRange(from, to);
    TZVPlannerSource& source = m_host.Source();
    {
        // The update object covers the whole loop and ends with this block, before the selection
        // is restored from the reloaded items.
        const TSPSourceUpdate update(source);
        for (int i = 0; i < grid.ResourceCount(); ++i) {
            const TSPPlannerResource& column = grid.Resource(i);
            source.RefreshRange(column.ResourceID, from, to);
            if (month) {
                // The cached days are dropped before they are requested again, as the cache could
                // otherwise answer with the old free slots.
                source.EmptySlots().Invalidate(column.UnitID, column.ResourceID, DateOfDay(from), DateOfDay(to));
                source.RequestEmptySlots(column, from, to);
            }
        }
    }
    // After a click in a month cell m_selectedItemID holds a text of date and column instead of an
    // appointment ID; the test is there so that such a text is not looked up as an item.
    if (IsPlannerIdentifier(m_selectedItemID))
        grid.SelectItemByID(m_selectedItemID);
    if (TSPBasePlanner* active = ActivePlanner())
        active->viewport()->update();
    if (m_dayPreviewPlanner->isVisible())
        m_dayPreviewPlanner->viewport()->update();
}

// Picks the preview by the view's kind: the month kinds show a whole day, the day kinds the
// selected appointment. While the pane is minimized the previews are hidden and nothing is loaded.
void TfrmplannerOverView::UpdatePreview()
{
    TZVFrameBusyScope busy(*this);
    if (PreViewSlide()->IsMiniMized()) {
        HidePreviews();
        return;
    }
    const quint8 kind = m_currentView.Kind;
    if (IsMonthViewKind(kind)) {
        ShowDayPreview();
        PreViewSlide()->SetHeight(kDayPreviewHeight);
    } else if (kind == kNone)
        QApplication::beep();
    else if (IsDayViewKind(kind))
        ShowItemPreview();
}

// The text and group previews are made on first use, so both may still be missing here.
void TfrmplannerOverView::HidePreviews()
{
    if (m_richPreview) {
        m_richPreview->Clear();
        m_richPreview->hide();
    }
    if (m_groupPreview)
        m_groupPreview->hide();
    m_dayPreviewPanel->hide();
}

// Shows the selected appointment as text, or a group meeting in a frame of its own. If nothing is
// selected, or the item has no planner identifier, the previews are hidden.
void TfrmplannerOverView::ShowItemPreview()
{
    TSPPlanItem* item = FirstSelected(ActivePlanner());
    if (!item || !IsPlannerIdentifier(item->ItemID)) {
        HidePreviews();
        return;
    }
    if (!m_richPreview) {
        m_richPreview = Named(new TfrmPreViewRich(m_previewHost), QStringLiteral("RichPreview"));
        m_previewHost->layout()->addWidget(m_richPreview);
        // The text behind a link is itself a module command, so a jump is passed on to
        // ExecuteCommand as it stands.
        connect(m_richPreview, &TfrmPreViewRich::OnJump, this,
                [this](TfrmPreViewRich*, int, const QString& linkText, int) { ExecuteCommand(this, linkText); });
    }
    m_richPreview->Clear();
    m_dayPreviewPanel->hide();
    // The text was cleared above, so a hidden item leaves the preview without its details.
    if (item->Hidden())
        return;
    if (item->Kind() == TSPPlanItem::kKindGroupMeeting) {
        ShowGroupPreview(item->GroupAppointmentID);
        return;
    }
    // The group frame is removed before the text preview is shown, so that the two do not share
    // the pane.
    delete m_groupPreview;
    m_richPreview->show();
    m_host.RenderAppointmentPreview(*m_richPreview, item->ItemID);
}

// Shows the calendar's day for the month column that has the focus. Without such a column the
// previews stay hidden.
void TfrmplannerOverView::ShowDayPreview()
{
    HidePreviews();
    const TSPPlannerResource* resource = FocusResource(*m_monthPlanner);
    if (!resource)
        return;
    // On the first call the loose panel and its grid enter the layout. From then on they have a
    // parent that deletes them, and the destructor passes them over.
    if (m_dayPreviewPanel->parent() != m_previewHost) {
        m_dayPreviewPanel->setParent(m_previewHost);
        m_previewHost->layout()->addWidget(m_dayPreviewPanel);
        m_dayPreviewPanel->layout()->addWidget(m_dayPreviewPlanner);
    }
    m_dayPreviewPanel->setMinimumHeight(50);
    m_dayPreviewPlanner->SetSource(m_monthPlanner->Source());
    m_dayPreviewPlanner->SetResources({*resource});
    m_dayPreviewPlanner->SetDate(DayNumberOf(CalendarDate()));
    m_dayPreviewPlanner->SetActive(true);
    m_dayPreviewPanel->show();
    m_dayPreviewPlanner->show();
    m_dayPreviewPlanner->viewport()->update();
}

// Used after rows were added or deleted: the preview is then drawn by the timer's handler after
// kPreviewDelay, not at once.
void TfrmplannerOverView::RestartPreviewTimer()
{
    m_previewTimer->Start(kPreviewDelay);
}

void TfrmplannerOverView::TogglePreview()
{
    PreViewSlide()->Button()->SetMiniMized(!PreViewSlide()->IsMiniMized());
}

// Sets the buttons and actions from the selected item, the active grid and the settings. Nothing
// here is bound to changes in those, so code that changes one of them has to call this afterwards.
void TfrmplannerOverView::UpdateToolButtons()
{
    TSPBasePlanner* active = ActivePlanner();
    m_tbtnViewMode->setEnabled(active && active->Active() && IsDayViewKind(m_currentView.Kind) && active->ResourceCount() > 1);
    const int macroModule = m_settings->GetMacroModuleID();
    // A widget in a QToolBar is shown and hidden through the QAction the tool bar made for it, not
    // through the widget, so that action is searched for first.
    for (QAction* action : ToolBar()->actions())
        if (ToolBar()->widgetForAction(action) == m_btnMacroRun)
            action->setVisible(macroModule >= 0);
    const TZVdaModule* target = MacroTargetModule(Party(), macroModule);
    m_btnMacroRun->defaultAction()->setIconText(target ? target->Caption() : QString());
    TSPPlanItem* item = SelectedItem();
    if (item && IsPlannerIdentifier(item->ItemID)) {
        // The icon numbers set two flags that decide which commands are allowed. An item with
        // icons 0 and 41 sets both, so Casebook, Macro, Arrived, Cancel and Delete are off, while
        // View and Edit are on just for a group meeting. With icon 0 alone they are on.
        const bool hasPatient = HasIcon(*item, 0) || HasIcon(*item, 42) || HasIcon(*item, 40);
        const bool special = HasIcon(*item, 41) || HasIcon(*item, 59) || HasIcon(*item, 66);
        const bool group = item->Kind() == TSPPlanItem::kKindGroupMeeting;
        m_btnCanceled->setEnabled(!special);
        m_actions.value(QStringLiteral("actOpenCasebook"))->setEnabled(hasPatient && !special);
        m_actions.value(QStringLiteral("actMacroRun"))->setEnabled(hasPatient && !special);
        m_actions.value(QStringLiteral("actCreateViewFromMultiApp"))->setEnabled(IsPlannerIdentifier(item->LinkID));
        m_tbtnEdit->setEnabled(!special || group);
        m_btnView->setEnabled(!special || group);
        m_tbtnDelete->setEnabled(!special);
        m_tbtnNew->setEnabled(true);
        m_btnArrived->setEnabled(hasPatient && !special);
        m_btnPrintAppointmentCard->setEnabled(m_btnArrived->isEnabled() || group);
        SetCanCopyLink(m_btnArrived->isEnabled());
        return;
    }
    // Without an appointment New can still be used, as long as the grid is active; the commands
    // that need an item are switched off.
    SetCanCopyLink(false);
    for (QToolButton* button : {m_tbtnEdit, m_tbtnDelete, m_btnArrived, m_btnCanceled, m_btnView})
        button->setEnabled(false);
    m_tbtnNew->setEnabled(active && active->Active());
    for (const char* name : {"actOpenCasebook", "actMacroRun", "actCreateViewFromMultiApp"})
        m_actions.value(QString::fromLatin1(name))->setEnabled(false);
}

// Loads the template periods first and the templates of the range shown after them, column by
// column, and then lays the active grid out again so that they appear.
void TfrmplannerOverView::ReloadTemplates()
{
    TZVFrameBusyScope busy(*this);
    const TSPBasePlanner& grid = m_currentView.Kind == kMonth ? static_cast<TSPBasePlanner&>(*m_monthPlanner)
                                                              : static_cast<TSPBasePlanner&>(*m_dayPlanner);
    TDateTime from = 0;
    TDateTime to = 0;
    ShownRange(from, to);
    for (int i = 0; i < grid.ResourceCount(); ++i) {
        m_host.Source().EnsureTemplatePeriods(grid.Resource(i), true);
        m_host.Source().RequestTemplateRange(grid.Resource(i), true, from, to);
    }
    if (TSPBasePlanner* active = ActivePlanner())
        ReloadGrid(*active);
}

// --- Clicks, keys and hints ---

void TfrmplannerOverView::GridClicked(TSPBasePlanner* grid)
{
    // Handles a click in one of the three grids: the calendar follows quietly, m_selectedItemID is
    // set, and preview and buttons are updated. With an inactive grid the calendar still moves,
    // but nothing else happens.
    TZVFrameBusyScope busy(*this);
    const QString oldID = m_selectedItemID;
    if (grid == m_dayPlanner)
        MoveCalendarQuietly(DateOfDay(m_dayPlanner->Date()));
    else if (grid == m_monthPlanner)
        MoveCalendarQuietly(DateOfDay(FocusDate(*m_monthPlanner)));
    else
        MoveCalendarQuietly(DateOfDay(m_dayPreviewPlanner->Date()));
    TSPBasePlanner* active = ActivePlanner();
    if (!active || !active->Active())
        return;
    const bool previewFocused = m_dayPreviewPlanner->hasFocus();
    if (IsMonthViewKind(m_currentView.Kind)) {
        if (previewFocused) {
            TSPPlanItem* item = FirstSelected(m_dayPreviewPlanner);
            m_selectedItemID = item && IsPlannerIdentifier(item->ItemID) ? item->ItemID : QString();
        } else if (const TSPPlannerResource* resource = FocusResource(*m_monthPlanner)) {
            // A month cell has no ID of its own, so its date and column serve as a key: the date
            // in short form followed by "|3,12" for unit 3 and resource 12. Another cell thus
            // changes m_selectedItemID and brings a new preview.
            m_selectedItemID = QLocale().toString(DateOfDay(FocusDate(*m_monthPlanner)), QLocale::ShortFormat) +
                               QLatin1Char('|') + QString::number(resource->UnitID) + QLatin1Char(',') +
                               QString::number(resource->ResourceID);
        } else {
            m_selectedItemID.clear();
        }
    } else {
        TSPPlanItem* item = FirstSelected(active);
        m_selectedItemID = item && IsPlannerIdentifier(item->ItemID) ? item->ItemID : QString();
    }
    // A click in the preview itself must not redraw it: ShowDayPreview assigns the preview's
    // columns again, which could undo the selection just made.
    if (!previewFocused && m_selectedItemID != oldID)
        UpdatePreview();
    UpdateToolButtons();
}

// Setting 1 edits, 2 opens the casebook and 3 runs the macro. Another value views the appointment,
// provided that the View button is enabled.
void TfrmplannerOverView::RunDoubleClickAction()
{
    switch (m_settings->GetDoubleClickAction()) {
    case 1:
        EditAppointment();
        break;
    case 2:
        OpenCasebook();
        break;
    case 3:
        RunMacro();
        break;
    default:
        if (m_btnView->isEnabled())
            ViewAppointment();
    }
}

void TfrmplannerOverView::GridDoubleClicked(TSPBasePlanner* grid)
{
    // The preview depends on the month grid, so for a double click there the active grid is asked
    // whether it can be used. A double click on an empty cell makes a new appointment in the grid
    // that was clicked.
    const TSPBasePlanner* planner = grid == m_dayPreviewPlanner ? ActivePlanner() : grid;
    if (!planner || !planner->Active())
        return;
    if (FirstSelected(grid))
        RunDoubleClickAction();
    else
        m_host.NewAppointment(*this, grid, nullptr);
}

// With an item selected this runs the double-click action from the settings; otherwise it opens
// the day in the day grid and gives that grid the focus.
void TfrmplannerOverView::MonthDoubleClicked()
{
    TSPBasePlanner* active = ActivePlanner();
    if (!IsIdle() || !active || !active->Active())
        return;
    // ApplyView opens a view by days on the calendar's date, so the calendar has to be moved to
    // the clicked day before SetViewKind is called.
    MoveCalendarQuietly(DateOfDay(FocusDate(*m_monthPlanner)));
    if (FirstSelected(m_monthPlanner)) {
        RunDoubleClickAction();
        return;
    }
    {
        TZVFrameBusyScope busy(*this);
        SetViewKind(kDays);
        MarkAsUserView();
    }
    m_dayPlanner->setFocus();
}

// Goes round in a ring: with four items, back from the first is (0 + 3) % 4 = 3 and forward from
// the last is (3 + 1) % 4 = 0. Adding count - 1 avoids a negative index. If nothing is selected,
// or the selected item is not drawn, the first item is taken.
TSPPlanItem* TfrmplannerOverView::NextDrawnItem(bool forward) const
{
    const QList<TSPPlanItem*> drawn = m_dayPlanner->VisibleItems();
    if (drawn.isEmpty())
        return nullptr;
    const int at = m_dayPlanner->SelectedCount() > 0 ? int(drawn.indexOf(m_dayPlanner->SelectedItem(0))) : -1;
    if (at < 0)
        return drawn.first();
    const int count = int(drawn.size());
    return drawn.at((at + (forward ? 1 : count - 1)) % count);
}

void TfrmplannerOverView::GridKeyPressed(TSPBasePlanner& grid, int key, Qt::KeyboardModifiers modifiers)
{
    TSPPlanItem* target = nullptr;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Qt normally reports Shift+Tab as Key_Backtab; the test of the modifier covers a Tab that
        // arrives with Shift still set. Both go backwards.
        target = NextDrawnItem(key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // click() does nothing on a disabled button, so the keys obey the same conditions as the
        // tool bar.
        m_tbtnNew->click();
        return;
    case Qt::Key_Delete:
        m_tbtnDelete->click();
        return;
    case Qt::Key_Space:
        // Space takes the item in the first chosen cell. Without chosen cells, or in an empty one,
        // just the preview is updated.
        if (grid.SelectionChanged())
            target = m_dayPlanner->CellItem(grid.SelStartRow(), grid.SelStartCol());
        break;
    default:
        return;
    }
    if (!target) {
        UpdatePreview();
        return;
    }
    TSPBasePlanner* active = ActivePlanner();
    if (!active)
        return;
    active->ClearSelectedItems();
    // RefreshData restores the selection from m_selectedItemID, so it has to change together with
    // the grid's selection.
    m_selectedItemID = target->ItemID;
    active->SelectItemByID(m_selectedItemID);
    UpdatePreview();
    active->viewport()->update();
}

// Returns true when the wheel was used here and false to leave it to the grid. Alt steps by a day
// through click(), which a disabled button ignores. With Ctrl, turning down goes to longer steps
// and turning up to shorter ones, stopping at ordinals 5 and 0.
bool TfrmplannerOverView::GridWheel(QWheelEvent& event)
{
    const int delta = event.angleDelta().y();
    if (event.modifiers() & Qt::AltModifier) {
        (delta < 0 ? m_btnPrev : m_btnNext)->click();
        return true;
    }
    if (event.modifiers() & Qt::ControlModifier) {
        const int scale = int(m_dayPlanner->TimeScale());
        if (delta < 0 && scale < 5)
            SetTimeScale(scale + 1);
        else if (delta > 0 && scale > 0)
            SetTimeScale(scale - 1);
        return true;
    }
    return false;
}

// A code the host does not know gives a hint with an empty code name, and no item gives an empty
// hint.
void TfrmplannerOverView::ItemHint(TSPPlanItem* item, QString& text)
{
    if (!item) {
        text.clear();
        return;
    }
    const TzvSlotCode* code = m_host.FindCode(item->CodeID);
    text = PlanItemHintText(*item, code ? code->Name : QString());
}

// Writes one line for each entry of the day, with the count in front, as in "3  Name". In the
// appointment month, and for a day that is not loaded yet, the text is left as it came.
void TfrmplannerOverView::MonthCellHint(TSPPlanItem* item, QString& text)
{
    if (!item || m_monthPlanner->ShowMode() != TSPMonthPlanner::kShowFreeSlots)
        return;
    TzvEmptySlotsCache& cache = m_host.Source().EmptySlots();
    const QDate day = DateOfDay(item->StartTime());
    if (!cache.IsLoaded(item->UnitID(), item->ResourceID(), day))
        return;
    TzvEmptySlots* daySlots = cache.GetDay(item->UnitID(), item->ResourceID(), day);
    text.clear();
    for (int i = 0; i < daySlots->ItemCount(); ++i)
        text += QString::number(daySlots->GetItem(i)->Count) + QStringLiteral("  ") + daySlots->GetItem(i)->Name +
                QStringLiteral("\r\n");
}

void TfrmplannerOverView::FocusItem(TSPPlanItem& item)
{
    // Done before the busy scope begins, because CalendarChanged ignores the date while the frame
    // is busy.
    SetCalendarDate(DateOfDay(item.StartTime()));
    TZVFrameBusyScope busy(*this);
    TSPBasePlanner* active = ActivePlanner();
    if (!active || !active->Active())
        return;
    active->ClearSelectedItems();
    active->SelectItemByID(item.ItemID);
    active->viewport()->update();
    TSPPlanItem* first = FirstSelected(active);
    // Read back from the grid instead of taken from the item: if the grid does not show the item,
    // the ID is empty and nothing false is remembered.
    m_selectedItemID = first && IsPlannerIdentifier(first->ItemID) ? first->ItemID : QString();
    UpdateToolButtons();
}

void TfrmplannerOverView::SelectAgain(const QString& itemId)
{
    if (TSPBasePlanner* active = ActivePlanner(); active && IsPlannerIdentifier(itemId))
        active->SelectItemByID(itemId);
}

// --- Bus, settings and menus ---

void TfrmplannerOverView::DoDataRowChanged(TModuleID senderModuleId, int)
{
    // A change from the groups module reloads the data. For the planner and the card reader just
    // the selection and the preview are renewed, without a reload here.
    if (senderModuleId == TModuleID::miGroups) {
        RefreshData();
        UpdatePreview();
    } else if (senderModuleId == TModuleID::miPlanner || senderModuleId == TModuleID::miCardReader) {
        ResetBusy();
        if (IsPlannerIdentifier(m_selectedItemID)) {
            SelectAgain(m_selectedItemID);
            UpdatePreview();
        }
    }
}

void TfrmplannerOverView::DoDataRowSigned(TModuleID, int)
{
    ResetBusy();
}

// Reacts to the card reader, the groups module and this frame's own module; other senders are
// ignored. The data is reloaded at once, the preview follows from the timer. DoDataRowDeleted
// comes through here too.
void TfrmplannerOverView::DoDataRowAdded(TModuleID senderModuleId, int)
{
    if (senderModuleId == TModuleID::miCardReader || senderModuleId == TModuleID::miGroups || senderModuleId == ModuleId()) {
        RefreshData();
        RestartPreviewTimer();
    }
}

void TfrmplannerOverView::DoDataRowDeleted(TModuleID senderModuleId, int)
{
    DoDataRowAdded(senderModuleId, 0);
}

void TfrmplannerOverView::DoModuleNotify(int value)
{
    TZVSlideFrame::DoModuleNotify(value);
    // The free-slot view needs RefreshData, which drops and requests the cached free slots; the
    // other kinds load the templates themselves again.
    if (value == kNotifyTemplatesChanged) {
        if (m_currentView.Kind == kFreeSlots)
            RefreshData();
        else
            ReloadTemplates();
    } else if (value == kNotifySettingsChanged) {
        UpdateToolButtons();
        m_dayPlanner->SetActiveDayStart(TDateTime(MinuteOfTheDay(m_settings->GetWorkDayStart())) / 1440);
        m_dayPlanner->SetActiveDayEnd(TDateTime(MinuteOfTheDay(m_settings->GetWorkDayEnd())) / 1440);
        m_dayPlanner->SetHatchOtherUnits(m_settings->GetAppOtherUnitShowGrayed());
        // A stored view brings its own time scale, so the resolution from the settings is applied
        // just to a frame whose command names no view.
        TZVModuleParamCommand command(Params());
        if (command.ParamList().GetParam(kStoredViewName).isEmpty())
            m_dayPlanner->SetTimeScale(TimeScaleOf(m_settings->GetOverviewResolution()));
        RefreshData();
    }
}

void TfrmplannerOverView::DoWorkForChanged(const TZVParty*)
{
    UpdateToolButtons();
}

void TfrmplannerOverView::DoStyleChanged(TModuleID moduleId)
{
    TZVSlideFrame::DoStyleChanged(moduleId);
    if (m_richPreview)
        m_richPreview->Reformat();
}

// Tells whether a command asks for the view shown here. A command with neither a view name nor
// "OverViewType" means the own planner. With "OverViewType" and no view name the name stays empty
// and matches a view without a name.
bool TfrmplannerOverView::IsSameCommand(const QString& paramCommand) const
{
    TZVModuleParamCommand command(paramCommand);
    QString name = command.ParamList().GetParam(kStoredViewName);
    if (name.isEmpty() && command.ParamList().GetParam(QStringLiteral("OverViewType")).isEmpty())
        name = m_host.OwnPlannerCaption();
    return m_currentView.Name == name;
}

QMenu* TfrmplannerOverView::GetModuleMenu(QMenu*)
{
    return m_plannerPopup;
}

// Adds the selected item's texts and links to those of the base class; without a selection the
// base class's links remain alone.
void TfrmplannerOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    TSPPlanItem* item = SelectedItem();
    if (!item)
        return;
    links.Subject = item->InfoText;
    links.Text = item->NoteText;
    m_host.AddAppointmentLinks(links, item->ItemID);
}

void TfrmplannerOverView::contextMenuEvent(QContextMenuEvent* event)
{
    const QWidget* under = childAt(mapFromGlobal(event->globalPos()));
    const bool overGrid = under && (m_dayPlanner->isAncestorOf(under) || m_monthPlanner->isAncestorOf(under) ||
                                    under == m_dayPlanner || under == m_monthPlanner);
    // Beside the grids the menu is set up for kBeside, which allows the time scales including
    // "dynamic", but not the number of days or a new template override.
    UpdateContextMenus(overGrid ? m_currentView.Kind : kBeside);
    m_plannerPopup->exec(event->globalPos());
}

// The argument says where the menu was opened and decides what is enabled, while the ticks follow
// m_currentView. Opened beside a day view, the View menu still ticks the current kind, but no
// number of days is ticked.
void TfrmplannerOverView::UpdateContextMenus(quint8 kind)
{
    const bool dayKind = IsDayViewKind(kind);
    for (QAction* action : m_dayCountMenu->actions()) {
        action->setChecked(dayKind && action->data().toInt() == m_currentView.DayCount);
        action->setEnabled(dayKind);
    }
    for (QAction* action : m_timeScaleMenu->actions()) {
        const int tag = action->data().toInt();
        // With automatic fitting "dynamic", tag -4, is ticked instead of the scale it has arrived
        // at.
        action->setChecked(m_currentView.TimeScaleAuto ? tag == -4 : tag == m_currentView.TimeScale);
        action->setEnabled(dayKind || kind == kBeside);
    }
    // Has to follow the loop, which enables this entry for the day kinds as well.
    m_actions.value(QStringLiteral("actSetDayResDynamic"))->setEnabled(kind == kBeside);
    for (QAction* action : m_viewMenu->actions())
        action->setChecked(action->data().toInt() == m_currentView.Kind);
    m_actions.value(QStringLiteral("actSetTemplate"))->setEnabled(dayKind);
    m_actions.value(QStringLiteral("actRemoveTemplate"))->setEnabled(HasOverrideAtSelection());
}

// Asks the source whether the day of the selected cell has a one-day override. The answer is false
// in the month view, without an active grid and for a cell without a column.
bool TfrmplannerOverView::HasOverrideAtSelection() const
{
    TSPBasePlanner* active = ActivePlanner();
    if (m_currentView.Kind == kMonth || !active)
        return false;
    const TSPPlannerResource* column = active->GetCellResource(active->SelStartCol(), active->SelStartRow());
    if (!column)
        return false;
    TDateTime start = 0;
    TDateTime end = 0;
    active->GetCellDates(active->SelStartCol(), active->SelStartRow(), start, end);
    return m_host.Source().IsOneDayOverride(*column, start);
}

// --- Commands on appointments ---

TSPBasePlanner* TfrmplannerOverView::VisibleGrid() const
{
    // Goes by what is on the screen, not by the view's kind, and gives null while neither grid is
    // visible, for example when the whole frame is hidden.
    if (m_dayPlanner->isVisible())
        return m_dayPlanner;
    if (m_monthPlanner->isVisible())
        return m_monthPlanner;
    return nullptr;
}

// The month grid takes no new appointment itself. There the day preview is used, and if that is
// not visible either, nothing happens.
void TfrmplannerOverView::NewAppointment()
{
    TSPBasePlanner* grid = m_dayPlanner->isVisible()          ? static_cast<TSPBasePlanner*>(m_dayPlanner)
                           : m_dayPreviewPlanner->isVisible() ? static_cast<TSPBasePlanner*>(m_dayPreviewPlanner)
                                                              : nullptr;
    if (grid)
        m_host.NewAppointment(*this, grid, nullptr);
}

void TfrmplannerOverView::RunGroupCommand(const TSPPlanItem& item, TModuleCommand command, TViewState viewState)
{
    TZVOpenModuleCommand open;
    FillGroupCommand(open, item.GroupAppointmentID, command, viewState);
    ExecuteCommand(this, open.ToString());
}

// The group's ID travels as the data row ID. "Appoints" is added for viewing, editing and
// previewing, but not for mcCustom1, the command PrintGroupCards uses.
void TfrmplannerOverView::FillGroupCommand(TZVOpenModuleCommand& open, int groupId, TModuleCommand command,
                                           TViewState viewState) const
{
    open.SetModuleID(int(TModuleID::miGroups));
    open.SetCommand(command);
    open.ParamCommand().SetViewState(viewState);
    open.ParamCommand().SetDataRowID(groupId);
    if (command != TModuleCommand::mcCustom1)
        open.ParamCommand().ParamList().AddParam(QStringLiteral("Appoints"), QStringLiteral("True"));
}

// Without a party the list is empty, so a caller has to test it before taking the first module.
QList<TZVdaModule*> TfrmplannerOverView::GroupsModules() const
{
    QList<TZVdaModule*> found;
    if (Party())
        for (TZVdaModule* module : Party()->GetModules())
            if (module->ModuleID() == TModuleID::miGroups)
                found << module;
    return found;
}

// Creates a new frame on each call, from the first groups module of the party. If the module makes
// none, the pointer stays null and the pane is left without a group preview.
void TfrmplannerOverView::ShowGroupPreview(int groupId)
{
    if (m_richPreview)
        m_richPreview->hide();
    delete m_groupPreview;
    TZVOpenModuleCommand open;
    FillGroupCommand(open, groupId, TModuleCommand::mcPreView, TViewState::vsNone);
    const QList<TZVdaModule*> groups = GroupsModules();
    if (groups.isEmpty())
        return;
    QWidget* frame = nullptr;
    TZVdaModule::CreateFrameForCommand(groups.first(), m_previewHost, frame, open);
    m_groupPreview = frame;
    if (frame)
        m_previewHost->layout()->addWidget(frame);
}

void TfrmplannerOverView::PrintGroupCards(const TSPPlanItem& item)
{
    TZVOpenModuleCommand open;
    FillGroupCommand(open, item.GroupAppointmentID, TModuleCommand::mcCustom1, TViewState::vsNone);
    for (TZVdaModule* module : GroupsModules()) {
        QWidget* frame = nullptr;
        // The frame exists just to carry out the command and is deleted right after it is made, so
        // the work has to be finished when CreateFrameForCommand returns. Deleting a null pointer
        // does nothing.
        TZVdaModule::CreateFrameForCommand(module, this, frame, open);
        delete frame;
    }
}

void TfrmplannerOverView::EditAppointment()
{
    TSPPlanItem* item = SelectedItem();
    if (!item)
        return;
    // Group meetings come first because they are edited in their own module by group ID; the tests
    // below are for single appointments.
    if (item->Kind() == TSPPlanItem::kKindGroupMeeting) {
        RunGroupCommand(*item, TModuleCommand::mcEdit, TViewState::vsEdit);
        return;
    }
    if (item->Hidden() || item->ItemID == QLatin1StringView("TemplateItem"))
        return;
    TSPBasePlanner* grid = nullptr;
    // In the month view the host is given the grid that holds the selection: the day preview,
    // unless an item of the month grid is selected.
    if (m_dayPlanner->isVisible())
        grid = m_dayPlanner;
    else if (m_monthPlanner->isVisible())
        grid = m_monthPlanner->SelectedCount() == 0 ? static_cast<TSPBasePlanner*>(m_dayPreviewPlanner)
                                                    : static_cast<TSPBasePlanner*>(m_monthPlanner);
    if (grid)
        m_host.EditAppointment(*this, *grid);
}

void TfrmplannerOverView::ViewAppointment()
{
    // In the month kinds the item comes from the day preview; a selected month cell alone views
    // nothing.
    TSPPlanItem* item = IsDayViewKind(m_currentView.Kind) ? FirstSelected(ActivePlanner()) : FirstSelected(m_dayPreviewPlanner);
    if (!item)
        return;
    if (IsDayViewKind(m_currentView.Kind) && item->Kind() == TSPPlanItem::kKindGroupMeeting) {
        RunGroupCommand(*item, TModuleCommand::mcView, TViewState::vsView);
        return;
    }
    m_host.ViewAppointment(*this, *item);
}

void TfrmplannerOverView::ToggleArrived()
{
    TSPBasePlanner* grid = VisibleGrid();
    if (!grid)
        return;
    const TSPPlanItem* item = SelectedItem();
    // The ID is copied because toggling and the notification after it may replace the item the
    // pointer refers to; SelectAgain then finds the appointment by ID.
    const QString kept = item ? item->ItemID : QString();
    m_host.ToggleArrived(*this, *grid);
    PostDataRowAdded();
    SelectAgain(kept);
    if (grid->SelectedCount() > 0)
        UpdatePreview();
}

void TfrmplannerOverView::ToggleCancelled()
{
    TSPBasePlanner* grid = VisibleGrid();
    if (!grid)
        return;
    m_host.ToggleCancelled(*this, *grid);
    PostDataRowAdded();
    if (grid->SelectedCount() > 0)
        UpdatePreview();
}

void TfrmplannerOverView::DeleteAppointment()
{
    TSPPlanItem* item = SelectedItem();
    if (!VisibleGrid() || !item)
        return;
    const QString question = DeleteAppointmentQuestion(*item);
    // Without a question text nothing is asked and nothing is deleted. Cancel is the default
    // button, so pressing Enter alone does not delete.
    if (!question.isEmpty() && MessageDlgDefault(question, MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) == mrOk) {
        if (item->Kind() == TSPPlanItem::kKindTentative) {
            // Both values are read before the reservation is released, as the item may not outlive
            // that call. Then just this one day is reloaded: 18:00 on day 45292 is 45292.75, and
            // floor gives 45292.
            const int resourceId = item->ResourceID();
            const TDateTime day = std::floor(item->StartTime());
            ReleaseReservation(m_host.Source().Session(), item->ItemID);
            m_host.Source().RefreshRange(resourceId, day, day);
        } else if (item->Kind() == TSPPlanItem::kKindGroupMeeting) {
            QApplication::beep();
        } else {
            m_host.DeleteAppointmentItem(item->ItemID);
        }
    }
    PostDataRowAdded();
    UpdatePreview();
    UpdateToolButtons();
}

void TfrmplannerOverView::PrintAppointmentCard()
{
    TSPPlanItem* item = IsDayViewKind(m_currentView.Kind) ? FirstSelected(ActivePlanner()) : FirstSelected(m_dayPreviewPlanner);
    if (!item)
        return;
    // The cards of a group meeting come from the groups module, which knows the meeting by its
    // group ID; a single appointment is printed by the host.
    if (IsDayViewKind(m_currentView.Kind) && item->Kind() == TSPPlanItem::kKindGroupMeeting)
        PrintGroupCards(*item);
    else
        m_host.PrintAppointmentCard(item->ItemID, -1);
}

void TfrmplannerOverView::Print()
{
    if (TSPPlanItem* item = SelectedItem()) {
        m_host.PrintAppointmentCard(item->ItemID, -1);
        RefreshData();
    } else {
        PrintPlanners();
    }
}

void TfrmplannerOverView::OpenCasebook()
{
    // This is also called for a double click, not just from the button, so the state that
    // UpdateToolButtons gave the action is tested here as well.
    if (!m_actions.value(QStringLiteral("actOpenCasebook"))->isEnabled())
        return;
    TSPPlanItem* item = IsMonthViewKind(m_currentView.Kind) ? FirstSelected(m_dayPreviewPlanner)
                        : IsDayViewKind(m_currentView.Kind) ? FirstSelected(m_dayPlanner)
                                                            : nullptr;
    if (!item)
        return;
    // Copied before ToggleArrived, after which the item may have been replaced.
    const QString itemId = item->ItemID;
    if (m_settings->GetPatArrivedOnOpenCaseBook() && !item->Arrived())
        if (TSPBasePlanner* active = ActivePlanner())
            m_host.ToggleArrived(*this, *active);
    m_host.OpenCasebook(itemId);
}

void TfrmplannerOverView::RunMacro()
{
    TSPPlanItem* item = IsDayViewKind(m_currentView.Kind) ? FirstSelected(m_dayPlanner)
                        : m_currentView.Kind == kMonth    ? FirstSelected(m_monthPlanner)
                                                          : nullptr;
    if (!item)
        return;
    const QString itemId = item->ItemID;
    if (m_settings->GetPatArrivedOnSendToModule() && !item->Arrived()) {
        if (TSPBasePlanner* active = ActivePlanner())
            m_host.ToggleArrived(*this, *active);
        // Marking the arrival may have replaced the item, so it is looked up again by ID and
        // selected before the macro runs.
        if (TSPPlanItem* again = m_host.Source().FindItemByID(itemId))
            FocusItem(*again);
    }
    m_host.RunMacro(itemId);
}

// Collects the columns of the linked appointments among the items loaded in the source and opens
// them side by side as a view of one day. The host's temporary view carries the columns, and the
// new frame finds it by the name in its command, so it must be filled before ExecuteCommand.
void TfrmplannerOverView::ShowInNewView()
{
    TSPPlanItem* item = FirstSelected(ActivePlanner());
    if (!item || !IsPlannerIdentifier(item->LinkID))
        return;
    TzvStoredPlannerView& view = m_host.TemporaryView();
    view.Clear();
    view.Index = kUserViewIndex;
    view.Name = QString::fromLatin1(kTemporaryViewName);
    const TZVPlannerSource& source = m_host.Source();
    for (const TSPPlanItem* booked : source.Items())
        if (booked->LinkID == item->LinkID)
            view.AddResource(booked->UnitID(), booked->ResourceID());
    view.Kind = kDays;
    view.DayCount = 1;
    view.GroupBy = quint8(TSPGroupBy::grResource);
    view.TimeScale = quint8(m_settings->GetOverviewResolution());
    auto params = std::make_unique<TZVModuleParamCommand>();
    params->SetViewState(TViewState::vsView);
    params->ParamList().AddParam(kStoredViewName, QString::fromLatin1(kTemporaryViewName));
    TZVOpenModuleCommand open(std::move(params));
    open.SetModuleID(int(TModuleID::miPlanner));
    open.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, open.ToString());
}

// --- Clipboard ---

bool TfrmplannerOverView::CanCopy(bool& decided)
{
    // decided tells the caller whether the active grid has the focus, so that the answer counts.
    // Locked and hidden items, and a grid that cannot be modified, give false.
    TSPBasePlanner* active = ActivePlanner();
    decided = active && active->hasFocus();
    const TSPPlanItem* item = FirstSelected(active);
    return decided && item && item->CodeID != TSPPlanItem::kLockedCodeID && !item->Hidden() && active->CanModify();
}

bool TfrmplannerOverView::CanCut(bool& decided)
{
    return CanCopy(decided);
}

bool TfrmplannerOverView::CanPaste(bool& decided)
{
    TSPBasePlanner* active = ActivePlanner();
    decided = active && active->hasFocus();
    // Pasting needs a chosen empty cell: no selected item, but a changed cell selection. The
    // cell's column must also be a resource of a planner unit.
    if (!decided || !TZVFrameData::ClipboardHasExchangeData() || active->SelectedCount() > 0 || !active->SelectionChanged())
        return false;
    const TSPPlannerResource* column = active->GetCellResource(active->SelStartCol(), active->SelStartRow());
    if (!column || column->ResourceID < 0)
        return false;
    TzvUnitCache* unit = m_host.UnitsCache().FindUnit(column->UnitID);
    return unit && unit->IsPlannerUnit();
}

void TfrmplannerOverView::CopyRows()
{
    if (ActivePlanner() != m_dayPlanner || m_dayPlanner->SelectedCount() == 0)
        return;
    if (auto document = m_host.MakeExchangeDocument(*m_dayPlanner->SelectedItem(0), QStringLiteral("ClipBoardCopy")))
        TZVFrameData::CopyExchangeDataToClipboard(*document);
}

// The appointment stays in the grid for now. The mark "ClipBoardCut" goes along in the document
// and makes the paste a move, after which PasteRows puts a copy on the clipboard.
void TfrmplannerOverView::CutRows()
{
    if (ActivePlanner() != m_dayPlanner || m_dayPlanner->SelectedCount() == 0)
        return;
    if (auto document = m_host.MakeExchangeDocument(*m_dayPlanner->SelectedItem(0), QStringLiteral("ClipBoardCut")))
        TZVFrameData::CopyExchangeDataToClipboard(*document);
}

// Collects what the paste rules need to know about the chosen cell and leaves the work to the free
// function of the same name. Without the focus in the grid it returns false and leaves the message
// as it was.
bool TfrmplannerOverView::PrepareExchangeForCell(ModuleDataExchange::TXMLQorModuleDataExchange& document, QString& message)
{
    TSPBasePlanner* active = ActivePlanner();
    if (!active || !active->hasFocus())
        return false;
    TPlannerPasteCell cell;
    const int col = m_dayPlanner->SelStartCol();
    const int row = m_dayPlanner->SelStartRow();
    TDateTime end = 0;
    active->GetCellDates(col, row, cell.Start, end);
    cell.Column = m_dayPlanner->GetCellResource(col, row);
    cell.StepMinutes = TimeScaleMinutes(m_currentView.TimeScale);
    cell.NotifyByDefault = m_settings->GetPatNotifyByDefault();
    if (cell.Column) {
        cell.UnitName = m_host.UnitName(cell.Column->UnitID);
        // The lambda gets a copy of the column, so that its lookup does not depend on the pointer
        // the grid returned.
        const TSPPlannerResource column = *cell.Column;
        cell.TemplateAt = [this, column](TDateTime time) { return m_host.Source().FindTemplateItemAt(column, time); };
    }
    // The qualification is needed, because inside the class the member function hides the free
    // function of that name.
    return qor::PrepareExchangeForCell(document, cell, message);
}

void TfrmplannerOverView::OpenInEditFrame(ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    // A document with a primary appointment ID is opened for editing, one without an ID as a new
    // appointment.
    ExecuteCommand(this, AppointmentEditCommand(document, !document.Appointment().PrimaryAppointmentID().isEmpty()));
}

// Data from another module is opened in the edit frame, even if the chosen cell could not be
// applied to it. An appointment of the planner's own is saved at once, provided that the cell
// accepts it.
void TfrmplannerOverView::PasteRows()
{
    if (!TZVFrameData::ClipboardHasExchangeData())
        return;
    auto document = TZVFrameData::GetExchangeDataFromClipboard();
    if (!document)
        return;
    QString message;
    // HasChild is asked first, so that a document without this node counts as coming from another
    // module.
    const bool own = document->HasChild(QStringLiteral("SourceModuleID")) &&
                     document->SourceModuleID() == int(TModuleID::miPlanner);
    if (!own) {
        PrepareExchangeForCell(*document, message);
        OpenInEditFrame(*document);
        return;
    }
    // A refusal with a message shows the message, one without it just beeps. In both cases nothing
    // is saved and the clipboard keeps its content.
    if (!PrepareExchangeForCell(*document, message)) {
        if (message.isEmpty())
            QApplication::beep();
        else
            ShowMessageDlg(message, MsgDlgType::mtError, mbOK);
        return;
    }
    // The IDs are renewed before saving, so that a copy is not stored under the ID of its
    // original.
    RenewCopiedIDs(*document);
    m_host.SavePastedAppointments(*document);
    Events().PostNewWithData(GetNodeXML(document->Node()));
    // Only a cut that was pasted turns into a copy; a refused one still moves.
    if (TurnCutIntoCopy(*document))
        TZVFrameData::CopyExchangeDataToClipboard(*document);
}

// --- Dropping and moving ---

void TfrmplannerOverView::DragOverGrid(TSPBasePlanner*, QObject* source, QPoint point, bool& accept)
{
    TSPBasePlanner* active = ActivePlanner();
    if (!active)
        return;
    int row = 0;
    int col = 0;
    active->CellAtPoint(point.x(), point.y(), row, col);
    // A point outside the columns, or in row -2, refuses the drop whatever is being dragged.
    if (col < 0 || row == -2) {
        accept = false;
        return;
    }
    auto* grid = qobject_cast<TSPBasePlanner*>(source);
    if (!grid) {
        accept = qobject_cast<TzvDragObject*>(source) != nullptr;
        return;
    }
    if (grid != active) {
        QApplication::beep();
        return;
    }
    TSPPlanItem* hot = active->HotItem();
    if (!hot)
        return;
    m_dragItemID = hot->ItemID;
    // Row -1 takes all-day items and no others: a timed item is accepted in row 0 and refused in
    // row -1, an all-day item the other way round.
    accept = hot->AllDay() ? row == -1 : row != -1;
}

void TfrmplannerOverView::DropOnGrid(TSPBasePlanner*, QObject* source, QPoint)
{
    // An item dragged from a grid makes no new appointment here; its change reaches MoveItem
    // through the day grid's OnItemChange.
    if (qobject_cast<TSPBasePlanner*>(source))
        return;
    if (auto* dragged = qobject_cast<TzvDragObject*>(source)) {
        m_host.NewAppointment(*this, m_dayPlanner, dragged);
        PostDataRowAdded();
    }
}

void TfrmplannerOverView::DragEnded(bool dropped)
{
    // A cancelled drag reloads the data, so that the item goes back to its stored place.
    if (!dropped) {
        RefreshData();
        UpdatePreview();
        return;
    }
    if (TSPBasePlanner* active = ActivePlanner())
        ReloadGrid(*active);
    // Waiting events are handled before the item is looked up. The change is then posted with the
    // item's day number, so a start of 45292.75 is sent as 45292.
    QApplication::processEvents();
    if (const TSPPlanItem* item = m_host.Source().FindItemByID(m_dragItemID))
        PostDataRowChanged(int(std::floor(item->StartTime())));
}

// Loads the stored data again, so that the grid drops the refused move, and posts a notification
// for the row.
void TfrmplannerOverView::RefuseMove()
{
    RefreshData();
    PostDataRowAdded();
}

// Looks for other bookings in the way of a moved appointment and asks about the ones it finds. A
// linked appointment is checked for the planners of its linked items, a single one for its own
// column. One refusal ends the check with false.
bool TfrmplannerOverView::ConfirmNoDoubleBooking(TSPPlanItem& copy)
{
    struct Check {
        int plannerId;
        QString itemId;
    };
    QList<Check> checks;
    if (IsPlannerIdentifier(copy.LinkID)) {
        std::unique_ptr<DataSet> rows = GetLinkedItems(m_host.Source().Session(), copy.LinkID);
        const int original = copy.ResourceName().toInt();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const Field& resource = rows->FieldByName(QStringLiteral("TMResourceID"));
            // A row without a TMResourceID belongs to a user, whose UserID serves as the planner
            // ID; a resource's ID is converted first.
            int plannerId = resource.IsNull() ? rows->FieldByName(QStringLiteral("UserID")).AsInteger()
                                              : PlannerIdOfResource(resource.AsInteger());
            if (plannerId == original)
                plannerId = copy.ResourceID();
            checks.append({plannerId, rows->FieldByName(QStringLiteral("TMItemID")).AsString()});
        }
    } else {
        checks.append({copy.ResourceID(), copy.ItemID});
    }
    for (const Check& check : checks) {
        TSPPlanItem* conflict = nullptr;
        // A question follows when the call returns false and hands over an item. If the cache does
        // not know that item's owner, the question is asked without a name.
        if (m_host.Source().FindConflict(copy.LinkID, check.itemId, check.plannerId, copy.StartTime(), copy.EndTime(),
                                         conflict) ||
            !conflict)
            continue;
        const TzvPlannerResource* owner = m_host.UnitsCache().FindResource(conflict->UnitID(), conflict->ResourceID());
        const QString question = tr("This appointment is overlapping with another appointment for user/resource %1. "
                                    "Save anyway?")
                                     .arg(owner ? owner->GetName() : QString());
        if (MessageDlgDefault(question, MsgDlgType::mtWarning, mbOKCancel, mbOK, 0) != mrOk)
            return false;
    }
    return true;
}

// Saves a changed appointment through a copy: asks the user, refuses a linked item that left its
// column, checks for overlaps, posts the copy and reloads. A refusal at one of these steps goes
// through RefuseMove before anything is posted.
void TfrmplannerOverView::MoveItem(TSPPlanItem& item, bool confirm)
{
    auto copy = std::make_unique<TSPPlanItem>();
    copy->Assign(&item);
    // The IDs are set separately after Assign, so that the copy stands for the same appointment,
    // link and series as the item.
    copy->ItemID = item.ItemID;
    copy->LinkID = item.LinkID;
    copy->SerialID = item.SerialID;
    const bool linked = IsPlannerIdentifier(copy->LinkID);
    if (confirm && MessageDlgDefault(tr("Do you want to change this appointment?"), MsgDlgType::mtConfirmation, mbYesNo, mbYes,
                                     0) != mrYes) {
        RefuseMove();
        return;
    }
    item.SaveState();
    if (linked) {
        const TSPPlannerResource* column = m_dayPlanner->GetCellResource(m_dayPlanner->SelStartCol(),
                                                                         m_dayPlanner->SelStartRow());
        // A linked appointment may move in time but not to another column. The chosen cell's
        // column therefore has to be the item's own, in unit as well as in resource.
        if (!column || column->ResourceID < 0 || column->UnitID != copy->UnitID() || column->ResourceID != copy->ResourceID()) {
            ShowMessageDlg(tr("You can't Paste or Move an appointment with multiple resources between units or "
                              "resources. Use Edit to change the appointment"),
                           MsgDlgType::mtError, mbOK);
            RefuseMove();
            return;
        }
    }
    if (!ConfirmNoDoubleBooking(*copy)) {
        RefuseMove();
        return;
    }
    TZVPlannerSource& source = m_host.Source();
    {
        const TSPSourceUpdate update(source);
        copy->SetSource(&source);
        copy->Post();
        if (!item.ItemID.isEmpty()) {
            // Names what was changed for the receivers of the string: an item "A1" without a
            // series gives "Update;APPOINTMENT_GUID;A1". With a SerialID the loaded items of the
            // same series are named.
            QString changed = QStringLiteral("Update;APPOINTMENT_GUID;");
            if (copy->SerialID.isEmpty()) {
                changed += copy->ItemID;
            } else {
                for (const TSPPlanItem* other : source.Items())
                    if (other->SerialID == copy->SerialID)
                        changed += other->ItemID;
            }
            Events().PostString(changed);
        }
        // The copy is bound to the source, so it is released here, while the update scope is still
        // open, and not at the end of the method.
        copy.reset();
    }
    RefreshData();
    UpdatePreview();
}

// --- Printing the planners ---

void TfrmplannerOverView::PrintPlanners()
{
    // Prints a report for each column and day that has appointments, taking the days of one column
    // before going to the next. When RunReport returns false, both loops end.
    if (ActivePlanner() != m_dayPlanner) {
        ShowMessageDlg(tr("No Print for Month view"), MsgDlgType::mtError, mbOK);
        return;
    }
    const FacadeSession& session = m_host.Source().Session();
    bool printed = true;
    bool first = true;
    for (int i = 0; i < m_dayPlanner->ResourceCount() && printed; ++i) {
        const TSPPlannerResource& column = m_dayPlanner->Resource(i);
        // A column of type 0 is a user and gets that user's contact data; other columns get an
        // owner without rows and their name in a dataset of its own. Both datasets are made once
        // per column and shared by its days.
        const bool user = column.ResourceType == 0;
        std::unique_ptr<DataSet> owner = user ? FacadeProxy::Call(session, TmClientFacade::GetUserContact, column.ResourceID)
                                              : EmptyOwnerRows();
        std::unique_ptr<DataSet> resourceName = ResourceNameRows(user ? QString() : column.Name());
        for (int day = 0; day < m_dayPlanner->DayCount() && printed; ++day) {
            const QDateTime date = OleDateToDateTime(std::floor(m_dayPlanner->Date()) + day);
            // User and resource are separate arguments, and the one that does not apply is 0: a
            // user column with ID 12 passes 12 and 0, a resource column 0 and its server ID.
            std::unique_ptr<DataSet> appointments = FacadeProxy::Call(session, TmClientFacade::GetDayBookList, date,
                                                                      user ? column.ResourceID : 0,
                                                                      user ? 0 : ServerResourceId(column.ResourceID));
            if (appointments->IsEmpty())
                continue;
            TZVReportManager report;
            report.Party = Party();
            report.ReportName = QStringLiteral("Planner_BookList1");
            report.SetKeepLastReport(true);
            report.AddXDataset(*appointments, QStringLiteral("Appointments"));
            report.AddXDataset(*owner, QStringLiteral("PlannerOwner"));
            report.AddXDataset(*resourceName, QStringLiteral("PlannerResource"));
            // The last argument is true once a report has been run. Days without appointments do
            // not count, as they are skipped above.
            printed = RunReport(m_reportRunner, report, !first);
            first = false;
        }
    }
}

// --- Named views and the day's template ---

void TfrmplannerOverView::SavePlannerLayout()
{
    TSaveNamedPlannerViewDlg dialog(this);
    for (const TzvStoredPlannerView& view : m_host.StoredViews())
        dialog.AddName(view.Name);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.GetName();
    QList<TzvStoredPlannerView>& views = m_host.StoredViews();
    auto found = std::find_if(views.begin(), views.end(), [&](const TzvStoredPlannerView& view) { return view.Name == name; });
    // A name already in use overwrites that view in place; a new name gets an entry from the host.
    TzvStoredPlannerView& target = found != views.end() ? *found : m_host.AddStoredView();
    // Kept across Assign, so that overwriting a view from the grid does not change its index.
    const int index = target.Index;
    if (m_dayPlanner->parent() == m_pnlPlanner)
        target.Assign(*m_dayPlanner);
    else if (m_monthPlanner->parent() == m_pnlPlanner)
        target.Assign(*m_monthPlanner);
    target.Index = index;
    target.Name = name;
    // The scale comes from m_currentView because in a month view it belongs to the day preview,
    // not to the grid assigned above.
    target.TimeScale = m_currentView.TimeScale;
    target.TimeScaleAuto = m_currentView.TimeScaleAuto;
    FillViewCombo();
    m_viewCombo->setCurrentIndex(m_viewCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    ShowCaption(PlannerCaption(name));
    ReplaceCommandViewName(name);
    m_host.RebuildViewMenu();
}

// Opens the dialog for the chosen cells of the day grid, filled in from the template slot under
// the first cell if there is one. Accepting stores the span as an override, the empty-day result
// clears the day, and closing it otherwise changes nothing.
void TfrmplannerOverView::OverrideTemplate()
{
    if (ActivePlanner() != m_dayPlanner || !m_dayPlanner->SelectionChanged())
        return;
    const int col = m_dayPlanner->SelStartCol();
    const int startRow = m_dayPlanner->SelStartRow();
    const int endRow = m_dayPlanner->SelEndRow();
    const TSPPlannerResource* found = m_dayPlanner->GetCellResource(col, startRow);
    if (!found)
        return;
    // Copied because the dialog runs its own event loop, in which the grid may get new columns and
    // the pointer could go stale.
    const TSPPlannerResource column = *found;
    TDateTime cellStart = 0;
    TDateTime cellEnd = 0;
    m_dayPlanner->GetCellDates(col, startRow, cellStart, cellEnd);
    TFormTemplateOverride dialog(this);
    m_host.FillCodeColorBox(*dialog.TypeBox());
    dialog.SetHeaderRow(column.Name());
    const int stepMinutes = MinutesPerRow(m_dayPlanner->TimeScale());
    const TSPPlanItem* slot = m_dayPlanner->CellTemplate(col, startRow);
    if (slot)
        dialog.SetType(slot->Caption());
    const TTemplateSpan span = InitialOverrideSpan(slot, cellStart, startRow, endRow, stepMinutes);
    dialog.SetStartTime(span.Start);
    dialog.SetSlotDuration(span.SlotMinutes);
    dialog.SetSlotCount(span.SlotCount);
    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        ApplyTemplateOverride(m_host.Source(), column, dialog.Span(), m_host.FindCodeByName(dialog.TypeName()));
    else if (result == TFormTemplateOverride::kResultEmptyDay)
        m_host.Source().ClearDayTemplate(column, dialog.StartTime());
    else
        return;
    AfterTemplateChange();
}

// The source's periods, requests and template items are cleared first, so that the reload below
// does not work from the old ones. The notification asks other frames to do the same through
// DoModuleNotify.
void TfrmplannerOverView::AfterTemplateChange()
{
    TZVPlannerSource& source = m_host.Source();
    source.ClearPeriods();
    source.ClearTemplateRequests();
    source.ClearTemplateItems();
    PostModuleNotify(kNotifyTemplatesChanged);
    ReloadTemplates();
}

void TfrmplannerOverView::RemoveTemplateOverride()
{
    if (m_currentView.Kind == kMonth) {
        QApplication::beep();
        return;
    }
    TSPBasePlanner* active = ActivePlanner();
    if (!active)
        return;
    const TSPPlannerResource* found = active->GetCellResource(active->SelStartCol(), active->SelStartRow());
    if (!found)
        return;
    const TSPPlannerResource column = *found;
    TDateTime start = 0;
    TDateTime end = 0;
    active->GetCellDates(active->SelStartCol(), active->SelStartRow(), start, end);
    TZVPlannerSource& source = m_host.Source();
    // The override is taken back by creating the one-day period for this date, marking it deleted
    // and then saving the column's periods. The mark has to be set before SaveTemplatePeriods, or
    // the period would be saved without it.
    source.MarkPeriodDeleted(source.CreateOneDayOverride(column, start));
    source.SaveTemplatePeriods(column.UnitID, column.ResourceID);
    AfterTemplateChange();
}

} // namespace qor
