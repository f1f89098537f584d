/*
 * Lets the user edit the template cycles of one resource and preview them by month. Choosing a
 * unit offers its resources, choosing a resource loads its periods into the source and the cycle
 * list, and choosing a cycle puts it on the week grid, where a click picks a slot or marks free
 * cells for a new one. Edits go straight into the periods held by the source and reach storage
 * through SaveResource. Handlers hold a Busy guard, so values they write into controls do not come
 * back as user edits. Initialize must run after construction before cycle dates and length can be
 * edited.
 */
#include "uframeTemplateEditor.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "ColorMath.h"
#include "DateUtils.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "PlannerOverviewRules.h"
#include "PlannerLookups.h"
#include "SPDay.h"
#include "SPMonth.h"
#include "TemplateSlotRules.h"
#include "UFrmZvResourceSelect.h"
#include "ZVDropDownMonthCalendar.h"
#include "ImageList.h"
#include "ImageModules.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// List items carry the pointer of their cycle under this role; CycleOf reads it back.
constexpr int kCycleRole = Qt::UserRole;
// The common 16-pixel pictures of the cycle move buttons.
constexpr int kMoveUpImage = 55;
constexpr int kMoveDownImage = 54;
// Minutes Page Up and Page Down move the slot duration.
constexpr int kDurationLargeStep = 30;
// The week column at the left of the month preview.
constexpr int kMonthHeaderWidth = 50;

// The fraction of a date number is the time of day, so floor leaves a whole day that can be added
// to and compared.
TDateTime TodayNumber()
{
    return std::floor(DateTimeToOleDate(Now()));
}

// QDate counts Monday as 1, so Monday is the first day of the week: a Wednesday, day 3, goes back
// two days.
TDateTime StartOfWeek(TDateTime day)
{
    return day - (DateOf(day).dayOfWeek() - 1);
}

// The item does not own the cycle. Once the source drops its periods the stored pointers are
// stale, so the list has to be cleared or filled again before an item is read.
TzvTemplatePeriod* CycleOf(const QListWidgetItem* item)
{
    return item ? static_cast<TzvTemplatePeriod*>(item->data(kCycleRole).value<void*>()) : nullptr;
}

// Whether the unit has users or resources the session may read; another unit's refusal leaves
// it out.
bool OffersResources(TzvUnitCache* unit)
{
    try {
        return unit && unit->ResourceCount() > 0;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace

// Handlers of controls do nothing while another handler works; a change settles (OnChange) when
// the outermost handler ends.
class TframeTemplateEditor::Busy {
public:
    // A counter rather than a flag, because guarded methods call each other: NewCycle holds a
    // guard while FillCycleList takes its own.
    explicit Busy(TframeTemplateEditor& editor) : m_editor(editor) { ++m_editor.m_busy; }
    ~Busy()
    {
        // The count is already back at zero when OnChange runs, so the callback may use the
        // editor's handlers. It must not throw, as it runs inside a destructor. The changed flag
        // stays set, so later outermost handlers report again until a unit or resource choice
        // resets it.
        if (--m_editor.m_busy == 0 && m_editor.m_changed && m_editor.OnChange)
            m_editor.OnChange();
    }
    // A copy would lower the counter a second time.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    TframeTemplateEditor& m_editor;
};

// The source is created before the controls, because BuildControls hands it to the week grid. The
// units cache is kept by reference and has to outlive the editor.
TframeTemplateEditor::TframeTemplateEditor(const FacadeSession& session, TzvUnitsCache& units, QWidget* parent)
    : QWidget(parent), m_source(std::make_unique<TZVPlannerSource>(session)), m_units(units)
{
    m_source->SetImages(&ImageModule2().Common_Images16());
    BuildControls();
    BuildScaleMenu();
}

TframeTemplateEditor::~TframeTemplateEditor()
{
    // The grids are child widgets, which QWidget's destructor deletes after this class's members
    // are gone. Detaching them here keeps them from holding a pointer to a source that no longer
    // exists.
    m_weekGrid->SetSource(nullptr);
    m_monthGrid->SetSource(nullptr);
    m_dayGrid->SetSource(nullptr);
}

// Start values are set before the signals are connected, so building the controls does not run the
// edit handlers.
void TframeTemplateEditor::BuildControls()
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);

    auto* resources = new QGroupBox(tr("Resources"), this);
    m_picker = new TFrmZvResourceSelect(resources);
    m_picker->setObjectName(QStringLiteral("ResourceSelect"));
    m_picker->SetMultiSelect(false);
    m_picker->SetImmediate(true);
    m_picker->SetKeepPerUnitLists(false);
    m_picker->SetSelectButtonsVisible(false);
    (new QVBoxLayout(resources))->addWidget(m_picker);
    left->addWidget(resources);
    m_picker->OnUnitsDropDown() = [this](QComboBox* units) { FillEditorUnits(*units); };
    // Choices reported while Initialize runs are dropped by this test; Initialize calls UnitChosen
    // itself at its end.
    m_picker->OnUnitSelected = [this](TFrmZvResourceSelect*) {
        if (m_busy == 0)
            UnitChosen();
    };
    m_picker->SetOnResourceAdded([this](TFrmZvResourceSelect*, TzvPlannerResource* resource) {
        if (m_busy == 0)
            ResourceChosen(resource);
    });

    m_cycleGroup = new QGroupBox(this);
    m_cycleGroup->setObjectName(QStringLiteral("gbCycles"));
    auto* cycleLayout = new QVBoxLayout(m_cycleGroup);
    m_cycleList = new QListWidget(m_cycleGroup);
    m_cycleList->setObjectName(QStringLiteral("ListView1"));
    m_cycleList->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    cycleLayout->addWidget(m_cycleList);
    auto* buttons = new QHBoxLayout;
    m_moveUp = new QPushButton(m_cycleGroup);
    m_moveUp->setObjectName(QStringLiteral("btnMoveUp"));
    m_moveDown = new QPushButton(m_cycleGroup);
    m_moveDown->setObjectName(QStringLiteral("btnMoveDown"));
    m_newCycle = new QPushButton(tr("New"), m_cycleGroup);
    m_deleteCycle = new QPushButton(tr("Delete"), m_cycleGroup);
    m_deleteCycle->setObjectName(QStringLiteral("btnDeleteCycle"));
    for (QPushButton* button : {m_moveUp, m_moveDown, m_newCycle, m_deleteCycle})
        buttons->addWidget(button);
    cycleLayout->addLayout(buttons);
    connect(m_moveUp, &QPushButton::clicked, this, [this] { MoveCycle(-1); });
    connect(m_moveDown, &QPushButton::clicked, this, [this] { MoveCycle(1); });
    connect(m_newCycle, &QPushButton::clicked, this, &TframeTemplateEditor::NewCycle);
    connect(m_deleteCycle, &QPushButton::clicked, this, &TframeTemplateEditor::DeleteCycle);
    // Filling the list changes its selection too. Those signals are ignored, and SelectCycleRow
    // calls CycleSelected once the list is complete.
    connect(m_cycleList, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_busy == 0)
            CycleSelected();
    });
    connect(m_cycleList, &QListWidget::itemChanged, this, &TframeTemplateEditor::CycleRenamed);

    m_cyclePanel = new QWidget(m_cycleGroup);
    auto* cycleForm = new QFormLayout(m_cyclePanel);
    m_startEdit = new TZVDropDownMonthCalendar(m_cyclePanel);
    m_startEdit->setObjectName(QStringLiteral("edtPeriodStart"));
    m_endEdit = new TZVDropDownMonthCalendar(m_cyclePanel);
    m_endEdit->setObjectName(QStringLiteral("edtPeriodEnd"));
    m_lengthEdit = new QSpinBox(m_cyclePanel);
    m_lengthEdit->setRange(kMinCycleDays, kMaxCycleDays);
    cycleForm->addRow(tr("Period start date:"), m_startEdit);
    cycleForm->addRow(tr("Period end date:"), m_endEdit);
    cycleForm->addRow(tr("Cyclical length (days):"), m_lengthEdit);
    cycleLayout->addWidget(m_cyclePanel);
    left->addWidget(m_cycleGroup);
    const TDateTime weekStart = StartOfWeek(TodayNumber());
    m_startEdit->SetDate(DateOf(weekStart));
    // The end date is the last day included, hence the minus 1: seven days from a Monday end on
    // the Sunday.
    m_endEdit->SetDate(DateOf(weekStart + m_lengthEdit->value() - 1));
    // A cleared or half-typed date is not valid and leaves the cycle as it is.
    connect(m_startEdit, &TZVDropDownMonthCalendar::OnEditValueChanged, this, [this] {
        if (m_startEdit->GetDate().isValid())
            SetCycleStart(DayNumber(m_startEdit->GetDate()));
    });
    connect(m_endEdit, &TZVDropDownMonthCalendar::OnEditValueChanged, this, [this] {
        if (m_endEdit->GetDate().isValid())
            SetCycleEnd(DayNumber(m_endEdit->GetDate()));
    });
    connect(m_lengthEdit, &QSpinBox::valueChanged, this, [this](int days) { SetCycleLength(QString::number(days)); });

    m_gridPanel = new QWidget(this);
    auto* right = new QVBoxLayout(m_gridPanel);
    m_weekGrid = new TSPDayPlanner(m_gridPanel);
    m_weekGrid->setObjectName(QStringLiteral("WeekGrid"));
    m_weekGrid->SetShowMode(TZVDayShowMode::smPeriod);
    m_weekGrid->SetDayCount(7);
    m_weekGrid->SetDate(weekStart);
    m_weekGrid->SetSelectionFlow(TSPSelectionFlow::sfHorizontal);
    m_weekGrid->SetSubHeaderRows(0);
    m_weekGrid->SetBackgroundColor(Qt::lightGray);
    m_weekGrid->SetSource(m_source.get());
    m_weekGrid->OnClick = [this](TSPBasePlanner*) { WeekGridClick(); };
    right->addWidget(m_weekGrid, 1);

    m_slotPanel = new QWidget(m_gridPanel);
    auto* slotForm = new QFormLayout(m_slotPanel);
    m_newSlot = new QAction(tr("New Slot"), this);
    m_newSlot->setEnabled(false);
    connect(m_newSlot, &QAction::triggered, this, &TframeTemplateEditor::NewSlot);
    auto* newSlotButton = new QPushButton(m_gridPanel);
    newSlotButton->setText(m_newSlot->text());
    connect(newSlotButton, &QPushButton::clicked, m_newSlot, &QAction::trigger);
    // A plain QPushButton does not follow an action's state, so it is copied on each change. The
    // action was disabled before this connection existed, which is why the button is also disabled
    // by hand.
    connect(m_newSlot, &QAction::changed, newSlotButton,
            [this, newSlotButton] { newSlotButton->setEnabled(m_newSlot->isEnabled()); });
    newSlotButton->setEnabled(false);
    right->addWidget(newSlotButton);
    m_typeBox = new QComboBox(m_slotPanel);
    m_dayEdit = new QSpinBox(m_slotPanel);
    // ShowCycle lowers the maximum to the length of the cycle shown.
    m_dayEdit->setRange(1, kMaxCycleDays);
    m_startTimeEdit = new QTimeEdit(m_slotPanel);
    m_startTimeEdit->setDisplayFormat(ShortTimeFormat());
    m_durationEdit = new QSpinBox(m_slotPanel);
    m_durationEdit->setRange(5, 120);
    m_durationEdit->setSingleStep(5);
    m_countEdit = new QSpinBox(m_slotPanel);
    m_countEdit->setRange(1, 30);
    MakeStepOnly(*m_dayEdit);
    MakeStepOnly(*m_startTimeEdit);
    // The step has to be set before this line, which divides by it: 30 minutes over steps of 5
    // makes 6 steps for a page key.
    MakeStepOnly(*m_durationEdit, kDurationLargeStep / m_durationEdit->singleStep());
    MakeStepOnly(*m_countEdit);
    m_deleteSlot = new QPushButton(tr("Delete"), m_slotPanel);
    slotForm->addRow(tr("Type:"), m_typeBox);
    slotForm->addRow(tr("Day in template:"), m_dayEdit);
    slotForm->addRow(tr("Start time:"), m_startTimeEdit);
    slotForm->addRow(tr("Slot duration:"), m_durationEdit);
    slotForm->addRow(tr("Slot count:"), m_countEdit);
    slotForm->addRow(m_deleteSlot);
    right->addWidget(m_slotPanel);
    m_pages = new QTabWidget(this);
    // The order of the tabs matters: page 0 is the editor and page 1 the preview, and other
    // methods compare the index with these numbers.
    m_pages->addTab(m_gridPanel, tr("Selected Template"));
    m_pages->addTab(BuildPreviewPage(), tr("Preview Month"));
    layout->addWidget(m_pages, 1);
    // Adding the first tab already emits currentChanged, so the connection comes after both pages
    // and all their controls exist.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        if (m_busy == 0)
            PageChanged();
    });
    connect(m_typeBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetSlotType(m_typeBox->itemData(index).toInt()); });
    connect(m_dayEdit, &QSpinBox::valueChanged, this, &TframeTemplateEditor::SetSlotDay);
    // Seconds are dropped by the division: 9:20 is 33,600,000 milliseconds and becomes minute 560.
    connect(m_startTimeEdit, &QTimeEdit::timeChanged, this,
            [this](const QTime& time) { SetSlotStart(time.msecsSinceStartOfDay() / 60000); });
    connect(m_durationEdit, &QSpinBox::valueChanged, this, &TframeTemplateEditor::SetSlotDuration);
    connect(m_countEdit, &QSpinBox::valueChanged, this, &TframeTemplateEditor::SetSlotCount);
    connect(m_deleteSlot, &QPushButton::clicked, this, &TframeTemplateEditor::DeleteSlot);
}

// Builds the month and day grids without a source; AttachGrids connects them when the page is
// shown for a resource. Both grids and the month box must exist before ShowPreviewMonth is called
// at the end.
QWidget* TframeTemplateEditor::BuildPreviewPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* header = new QHBoxLayout;
    auto* previous = new QPushButton(QStringLiteral("<"), page);
    m_monthBox = new QComboBox(page);
    auto* next = new QPushButton(QStringLiteral(">"), page);
    header->addWidget(previous);
    header->addWidget(m_monthBox, 1);
    header->addWidget(next);
    layout->addLayout(header);
    auto* grids = new QHBoxLayout;
    m_dayGrid = new TSPDayPlanner(page);
    m_dayGrid->SetShowMode(TZVDayShowMode::smTemplate);
    m_dayGrid->SetDayCount(1);
    m_dayGrid->SetSelectionFlow(TSPSelectionFlow::sfHorizontal);
    m_dayGrid->SetBackgroundColor(Qt::lightGray);
    m_monthGrid = new TSPMonthPlanner(page);
    m_monthGrid->SetShowMode(TSPMonthPlanner::kShowTemplates);
    m_monthGrid->SetWeekNumberWidth(kMonthHeaderWidth);
    m_monthGrid->SetActive(false);
    grids->addWidget(m_dayGrid, 1);
    grids->addWidget(m_monthGrid, 3);
    layout->addLayout(grids, 1);
    connect(previous, &QPushButton::clicked, this, [this] { StepPreviewMonth(-1); });
    connect(next, &QPushButton::clicked, this, [this] { StepPreviewMonth(1); });
    // Unlike currentIndexChanged, activated reports the user's choices alone, so refilling the box
    // in ShowPreviewMonth does not lead back here.
    connect(m_monthBox, &QComboBox::activated, this,
            [this](int index) { ShowPreviewMonth(m_monthBox->itemData(index).toDouble()); });
    m_monthGrid->OnClick = [this](TSPBasePlanner*) {
        TDateTime start = 0, end = 0;
        m_monthGrid->GetCellDates(m_monthGrid->SelStartCol(), m_monthGrid->SelStartRow(), start, end);
        // A click on a cell with a negative start leaves the day grid where it was.
        if (start >= 0)
            m_dayGrid->SetDate(std::floor(start));
    };
    const QDate today = DateOf(TodayNumber());
    ShowPreviewMonth(DayNumber(QDate(today.year(), today.month(), 1)));
    return page;
}

// The month kept is its first day, so addMonths has no day to shorten, as it would from the 31st
// into a shorter month.
void TframeTemplateEditor::StepPreviewMonth(int months)
{
    if (m_busy == 0)
        ShowPreviewMonth(DayNumber(DateOf(m_previewMonth).addMonths(months)));
}

// Rebuilds the month box around the month asked for and moves both grids to its first day.
void TframeTemplateEditor::ShowPreviewMonth(TDateTime firstDay)
{
    Busy busy(*this);
    m_previewMonth = firstDay;
    const QDate shown = DateOf(firstDay);
    m_monthBox->clear();
    // Twelve entries, five before the month shown and six after it, which puts that month at index
    // 5. For March 2026 the box runs from October 2025 to September 2026.
    for (int offset = -5; offset <= 6; ++offset) {
        const QDate month = shown.addMonths(offset);
        m_monthBox->addItem(QLocale().toString(month, QStringLiteral("MMMM yyyy")), DayNumber(month));
    }
    m_monthBox->setCurrentIndex(5);
    m_monthGrid->SetDate(firstDay);
    m_dayGrid->SetDate(firstDay);
}

// Cycles cannot be changed while the preview is shown. Coming back selects the listed cycle anew,
// which reloads its controls and clears the slot choice. The scale menu is checked last, since
// each page has a grid with its own scale.
void TframeTemplateEditor::PageChanged()
{
    const bool preview = m_pages->currentIndex() == 1;
    m_cycleGroup->setEnabled(!preview && m_resource);
    if (!preview)
        CycleSelected();
    AttachGrids();
    CheckTimeScale();
}

void TframeTemplateEditor::AttachGrids()
{
    // The preview grids are detached first, so the range and the columns change while neither of
    // them draws from the source.
    m_monthGrid->SetSource(nullptr);
    m_dayGrid->SetSource(nullptr);
    if (m_pages->currentIndex() == 1 && m_resource) {
        const TSPPlannerResource column = GridResource();
        // The range comes from the month grid, which must already stand on the month to be shown.
        m_source->RequestTemplateRange(column, true, m_monthGrid->GridStart(), m_monthGrid->RangeEnd());
        m_monthGrid->SetActive(true);
        m_monthGrid->SetResources({column});
        m_dayGrid->SetResources({column});
        m_monthGrid->SetSource(m_source.get());
        m_dayGrid->SetSource(m_source.get());
        m_monthGrid->update();
        m_dayGrid->update();
        if (m_monthGrid->isEnabled())
            m_monthGrid->setFocus();
        return;
    }
    ClearPreviewResources();
    m_weekGrid->update();
}

void TframeTemplateEditor::ClearPreviewResources()
{
    m_monthGrid->SetResources({});
    m_dayGrid->SetResources({});
    m_monthGrid->SetActive(false);
}

void TframeTemplateEditor::BuildScaleMenu()
{
    struct ScaleItem {
        const char* caption;
        const char* shortcut;
        int tag; // 0 to 4 the scale; -3 dec, -2 inc
    };
    // The first five entries stand in the order of their tags, so a position in m_scaleActions is
    // also the scale's index. CheckTimeScale relies on this.
    static constexpr ScaleItem kItems[] = {
        {"5 min", "Shift+1", 0},  {"10 min", "Shift+2", 1}, {"15 min", "Shift+3", 2}, {"20 min", "Shift+4", 3},
        {"30 min", "Shift+5", 4}, {"dec", "Shift+7", -3},   {"inc", "Shift+8", -2},
    };
    m_scaleMenu = new QMenu(tr("Time scale"), this);
    for (const ScaleItem& item : kItems) {
        QAction* action = m_scaleMenu->addAction(tr(item.caption));
        action->setShortcut(QKeySequence(QLatin1String(item.shortcut)));
        const int tag = item.tag;
        // The two stepping entries name no scale of their own, so they get no check mark.
        if (tag >= 0) {
            action->setCheckable(true);
            m_scaleActions << action;
        }
        // The current scale is read when the action fires, so stepping starts from the grid shown
        // at that moment.
        connect(action, &QAction::triggered, this, [this, tag] { SetTimeScale(SteppedTimeScale(tag, TimeScale())); });
    }
}

// Puts the editor into its empty state with every panel disabled. Time types are loaded before a
// slot can be shown, and setting m_initialized lets the cycle date and length handlers work. The
// guard silences the picker's callbacks, hence the direct call of UnitChosen at the end.
void TframeTemplateEditor::Initialize()
{
    Busy busy(*this);
    m_picker->SetUnitID(m_units.Session().unitId);
    m_moveUp->setIcon(ImageModule2().Common_Images16().Icons().value(kMoveUpImage));
    m_moveDown->setIcon(ImageModule2().Common_Images16().Icons().value(kMoveDownImage));
    LoadEditorTimeTypes();
    m_cycleGroup->setEnabled(false);
    SetPanelEnabled(m_cyclePanel, false);
    SetPanelEnabled(m_slotPanel, false);
    SetPanelEnabled(m_gridPanel, false);
    m_initialized = true;
    CheckTimeScale();
    m_picker->Load();
    UnitChosen();
}

void TframeTemplateEditor::FillEditorUnits(QComboBox& units)
{
    FillPlannerUnitCombo(units, m_units);
    // Runs from the end, because removing an entry shifts the ones after it.
    for (int i = units.count() - 1; i >= 0; --i)
        if (!OffersResources(m_units.FindUnit(units.itemData(i).toInt())))
            units.removeItem(i);
}

void TframeTemplateEditor::LoadEditorTimeTypes()
{
    // The list points at codes held by the source, so it is emptied before they are loaded again.
    m_timeTypes.clear();
    m_source->LoadCodes();
    for (const TzvSlotCode* code : m_source->Codes())
        if (code->Active)
            m_timeTypes.push_back(code);
    // Names sort by the user's locale, and types with equal names keep the source's order.
    std::stable_sort(m_timeTypes.begin(), m_timeTypes.end(),
                     [](const TzvSlotCode* a, const TzvSlotCode* b) { return a->Name.localeAwareCompare(b->Name) < 0; });
    FillTimeTypeColors(*m_typeBox, m_timeTypes);
    if (m_typeBox->count() > 0)
        m_typeBox->setCurrentIndex(0);
}

TSPDayPlanner& TframeTemplateEditor::ShownGrid() const
{
    return m_pages->currentIndex() == 0 ? *m_weekGrid : *m_dayGrid;
}

int TframeTemplateEditor::TimeScale() const
{
    return int(ShownGrid().TimeScale());
}

void TframeTemplateEditor::SetTimeScale(int index)
{
    // The clamp stops a step past either end of the scales, so the smallest and largest stay in
    // place.
    ShownGrid().SetTimeScale(TSPTimeScale(std::clamp(index, 0, kLastTimeScale)));
    CheckTimeScale();
}

void TframeTemplateEditor::CheckTimeScale()
{
    // Choosing the scale already in use makes Qt uncheck its action; this loop checks it again.
    // setChecked does not emit triggered, so it does not set the scale a second time.
    for (int i = 0; i < m_scaleActions.size(); ++i)
        m_scaleActions[i]->setChecked(i == TimeScale());
}

// The week grid's own: a scale chosen while the preview was shown went to the one-day grid.
int TframeTemplateEditor::ScaleMinutes() const
{
    return MinutesPerRow(m_weekGrid->TimeScale());
}

void TframeTemplateEditor::SetPanelEnabled(QWidget* panel, bool enabled)
{
    panel->setEnabled(enabled);
}

// Sets the flag without telling anyone. The report comes from the end of a Busy guard, so callers
// hold one when they call this.
void TframeTemplateEditor::MarkChanged()
{
    m_changed = true;
}

// The result tells whether a question was put, not what the answer was: it is true after Yes and
// after No, and the caller then drops the loaded periods either way. It has to run while
// m_resource is still the old resource, whose name and ids it uses.
bool TframeTemplateEditor::AskToSaveChanges()
{
    if (!m_resource || !m_changed)
        return false;
    const QString question = tr("You have changed the templates for %1, do you want to save?").arg(m_resource->GetName());
    if (ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) == ModalResult::mrYes)
        SaveResource(GridResource());
    return true;
}

// Asks about the old resource first and then resets everything that belonged to it. Clearing the
// periods leaves m_cycle, m_slot and the list items without a valid target, so all of them are
// emptied before the method ends. An unknown unit leaves the picker without resources.
void TframeTemplateEditor::UnitChosen()
{
    Busy busy(*this);
    if (AskToSaveChanges()) {
        m_source->ClearPeriods();
        if (OnSaveAnswered)
            OnSaveAnswered();
    }
    m_changed = false;
    m_resource = nullptr;
    m_cycle = nullptr;
    m_slot = nullptr;
    m_picker->AddAvailable(nullptr, true);
    if (TzvUnitCache* unit = m_units.FindUnit(m_picker->UnitID()))
        for (int i = 0; i < unit->ResourceCount(); ++i)
            m_picker->AddAvailable(unit->GetResource(i), false);
    m_cycleGroup->setTitle(QString());
    m_cycleList->clear();
    ClearPreviewResources();
    m_weekGrid->SetResources({});
    m_cycleGroup->setEnabled(false);
    SetPanelEnabled(m_gridPanel, false);
}

void TframeTemplateEditor::ResourceChosen(const TzvPlannerResource* chosen)
{
    // A resource that the units cache cannot find is ignored, and the current one stays open.
    if (!chosen || !m_units.FindResource(chosen->GetUnitID(), chosen->GetID()))
        return;
    Busy busy(*this);
    // Declared after the guard and so destroyed before it: the source's update has ended by the
    // time OnChange may run.
    const TSPSourceUpdate update(*m_source);
    m_cycleList->clearSelection();
    // The old cycle is hidden and forgotten before the question, because ClearPeriods below may
    // invalidate the pointer.
    if (m_cycle)
        m_cycle->SetVisible(false);
    m_cycle = nullptr;
    m_slot = nullptr;
    if (AskToSaveChanges()) {
        m_source->ClearPeriods();
        if (OnSaveAnswered)
            OnSaveAnswered();
    }
    m_changed = false;
    m_resource = chosen;
    m_cycleGroup->setEnabled(true);
    m_cycleGroup->setTitle(tr("Template cycles for %1 ").arg(chosen->GetName()));
    const TSPPlannerResource column = GridResource();
    m_weekGrid->SetResources({column});
    // The periods must be in the source before FillCycleList, which lists what it finds there.
    m_source->EnsureTemplatePeriods(column, false);
    FillCycleList();
    EnableCycleButtons(false);
    // A resource can also be chosen while the preview is open; the cycles then stay disabled until
    // the user returns.
    m_cycleGroup->setEnabled(m_pages->currentIndex() == 0);
    AttachGrids();
}

// Needs m_resource to be set; callers test or assign it first.
TSPPlannerResource TframeTemplateEditor::GridResource() const
{
    TSPPlannerResource column;
    column.UnitID = m_resource->GetUnitID();
    column.ResourceID = m_resource->GetID();
    column.ResourceType = m_resource->Kind();
    column.SetName(m_resource->GetUnitName() + QStringLiteral(" : ") + m_resource->GetName());
    return column;
}

std::vector<TzvTemplatePeriod*> TframeTemplateEditor::ListedCycles() const
{
    std::vector<TzvTemplatePeriod*> cycles;
    for (int row = 0; row < m_cycleList->count(); ++row)
        cycles.push_back(CycleOf(m_cycleList->item(row)));
    return cycles;
}

// Sorts the source's periods, then lists those of the current resource and numbers them from 1
// without gaps: after the second of three is deleted, orders 1 and 3 become 1 and 2. The selection
// is lost, so callers that need one set it afterwards.
void TframeTemplateEditor::FillCycleList()
{
    Busy busy(*this);
    m_source->SortPeriods();
    m_cycleList->clear();
    if (!m_resource)
        return;
    int order = 0;
    for (int i = 0; i < m_source->PeriodCount(); ++i) {
        TzvTemplatePeriod* cycle = m_source->GetPeriod(i);
        if (cycle->Deleted || cycle->UnitID != m_resource->GetUnitID() || cycle->ResourceID() != m_resource->GetID())
            continue;
        // One-day overrides are not listed. Order 0 keeps them ahead of the numbered cycles.
        if (cycle->OneDayOverride()) {
            cycle->SetSortOrder(0);
            continue;
        }
        auto* item = new QListWidgetItem(cycle->Name(), m_cycleList);
        // Changing flags or data emits itemChanged as well; the guard makes CycleRenamed ignore
        // it.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setData(kCycleRole, QVariant::fromValue(static_cast<void*>(cycle)));
        cycle->SetSortOrder(++order);
    }
}

// Moves the row under a guard and then calls CycleSelected directly, so it runs exactly once even
// if the row was already current. Row -1 selects nothing.
void TframeTemplateEditor::SelectCycleRow(int row)
{
    {
        Busy busy(*this);
        m_cycleList->setCurrentRow(row);
    }
    CycleSelected();
}

// Brings the controls and the week grid in line with the selected row. The guard matters here:
// without it, writing the dates and the length into their controls would run SetCycleStart,
// SetCycleEnd and SetCycleLength on the cycle being loaded.
void TframeTemplateEditor::CycleSelected()
{
    Busy busy(*this);
    const QList<QListWidgetItem*> selected = m_cycleList->selectedItems();
    TzvTemplatePeriod* cycle = selected.size() == 1 ? CycleOf(selected.front()) : nullptr;
    SetPanelEnabled(m_cyclePanel, cycle != nullptr);
    SetPanelEnabled(m_gridPanel, cycle != nullptr);
    SetPanelEnabled(m_slotPanel, false);
    EnableCycleButtons(cycle != nullptr);
    // This touches the previous cycle, so whoever deletes one must set m_cycle to null first, as
    // DeleteCycle does.
    if (m_cycle && m_cycle != cycle)
        m_cycle->SetVisible(false);
    m_cycle = cycle;
    m_slot = nullptr;
    if (!cycle)
        return;
    cycle->Activate();
    m_startEdit->SetDate(DateOf(cycle->FromDate()));
    m_endEdit->SetDate(DateOf(cycle->ToDate()));
    m_lengthEdit->setValue(cycle->NumDays());
    ShowCycle();
}

void TframeTemplateEditor::EnableCycleButtons(bool cycleSelected)
{
    for (QPushButton* button : {m_deleteCycle, m_moveUp, m_moveDown})
        button->setEnabled(cycleSelected);
}

// Needs m_cycle and a guard held by the caller. Lowering the day box's maximum can change its
// value, say from 10 to 7, and without the guard SetSlotDay would then move the selected slot.
void TframeTemplateEditor::ShowCycle()
{
    m_weekGrid->SetDate(std::floor(m_cycle->FromDate()));
    m_weekGrid->SetDayCount(m_cycle->NumDays());
    m_dayEdit->setMaximum(m_cycle->NumDays());
    m_weekGrid->update();
}

void TframeTemplateEditor::CycleRenamed(QListWidgetItem* item)
{
    TzvTemplatePeriod* cycle = CycleOf(item);
    // itemChanged is not limited to edits of the text, so an unchanged name is no rename.
    if (m_busy > 0 || !cycle || cycle->Name() == item->text())
        return;
    Busy busy(*this);
    cycle->SetName(item->text());
    MarkChanged();
}

void TframeTemplateEditor::NewCycle()
{
    if (!m_resource)
        return;
    {
        Busy busy(*this);
        TzvTemplatePeriod* cycle = m_source->AddTemplatePeriod(m_resource->GetUnitID(), m_resource->GetID());
        // The list still has its old count, so the new cycle gets the highest order and becomes
        // the last row, which is the one selected below.
        cycle->SetSortOrder(m_cycleList->count() + 1);
        cycle->SetName(tr("New template cycle"));
        const TDateTime start = std::floor(m_weekGrid->Date());
        cycle->SetFromDate(start);
        // The end is six days from today unless the grid starts later. With today the 4th and the
        // grid on the 2nd it is the 10th; with the grid on the 20th it is the 20th.
        cycle->SetToDate(std::max(start, TodayNumber() + 6));
        cycle->SetNumDays(7);
        MarkChanged();
        FillCycleList();
        m_cycleList->setFocus();
    }
    SelectCycleRow(m_cycleList->count() - 1);
}

// A listed cycle implies a current resource, as FillCycleList lists nothing without one, so
// m_resource is used without a test.
void TframeTemplateEditor::DeleteCycle()
{
    const int row = m_cycleList->currentRow();
    TzvTemplatePeriod* cycle = CycleOf(m_cycleList->currentItem());
    if (!cycle)
        return;
    {
        Busy busy(*this);
        m_source->BeginUpdate();
        cycle->SetVisible(false);
        // The mark has to come before FillCycleList, which skips deleted periods and closes the
        // gap in the order.
        m_source->MarkPeriodDeleted(cycle);
        m_cycle = nullptr;
        m_slot = nullptr;
        FillCycleList();
        m_source->RegenerateTemplateItems(m_resource->GetUnitID(), m_resource->GetID());
        m_source->EndUpdate(true);
        MarkChanged();
    }
    // The row that moved up takes the selection. After the last of three, row 2, it is row 1, and
    // an emptied list gets -1.
    SelectCycleRow(m_cycleList->count() == 0 ? -1 : std::min(row, m_cycleList->count() - 1));
}

void TframeTemplateEditor::MoveCycle(int step)
{
    const int row = m_cycleList->currentRow();
    const int target = row + step;
    // The row needs its own test: with nothing selected it is -1, and a step down would give the
    // valid target 0.
    if (row < 0 || target < 0 || target >= m_cycleList->count())
        return;
    {
        Busy busy(*this);
        TzvTemplatePeriod* moved = CycleOf(m_cycleList->item(row));
        TzvTemplatePeriod* other = CycleOf(m_cycleList->item(target));
        // Swapping the two orders is enough, because FillCycleList sorts by them. The orders
        // differ, having been numbered one by one at the last filling.
        const int order = moved->SortOrder();
        moved->SetSortOrder(other->SortOrder());
        other->SetSortOrder(order);
        FillCycleList();
        MarkChanged();
    }
    SelectCycleRow(target);
}

void TframeTemplateEditor::SetCycleStart(TDateTime date)
{
    if (!m_initialized || m_busy > 0 || !m_cycle)
        return;
    Busy busy(*this);
    m_source->BeginUpdate();
    // Taken before the start is overwritten. A whole number of days keeps each slot's time and its
    // day in the template: from the 2nd to the 9th, a slot on the 4th at 9:00 goes to the 11th at
    // 9:00.
    const TDateTime shift = std::floor(date) - std::floor(m_cycle->FromDate());
    m_cycle->SetFromDate(date);
    m_cycle->SetNumDays(m_lengthEdit->value());
    // The end is read back from the cycle, as setting the start and the length may have changed
    // it.
    m_endEdit->SetDate(DateOf(m_cycle->ToDate()));
    for (int i = 0; i < m_cycle->SlotCount(); ++i)
        m_cycle->GetSlot(i)->MoveBy(shift);
    ShowCycle();
    m_source->EndUpdate(true);
    MarkChanged();
}

void TframeTemplateEditor::SetCycleEnd(TDateTime date)
{
    if (!m_initialized || m_busy > 0 || !m_cycle)
        return;
    Busy busy(*this);
    // The end may not cut the first pass of the cycle short: with 14 days from the 2nd, the
    // earliest end is the 15th, and an earlier date is raised to it. The next line shows the user
    // the date really used.
    m_cycle->SetToDate(std::max(date, std::floor(m_cycle->FromDate()) + m_cycle->NumDays() - 1));
    m_endEdit->SetDate(DateOf(m_cycle->ToDate()));
    MarkChanged();
}

void TframeTemplateEditor::SetCycleLength(const QString& text)
{
    if (!m_initialized || m_busy > 0 || !m_cycle)
        return;
    Busy busy(*this);
    const std::optional<int> days = ParseCycleLength(text);
    if (!days) {
        // ShowCycle gives the grid the cycle's length, so its day count is the last valid value to
        // return to.
        m_lengthEdit->setValue(m_weekGrid->DayCount());
        return;
    }
    m_cycle->SetNumDays(*days);
    m_endEdit->SetDate(DateOf(m_cycle->ToDate()));
    ShowCycle();
    MarkChanged();
}

// A click on a slot of the current cycle opens it in the slot panel. A click elsewhere, also on an
// item of another period, closes the panel and remembers the marked cells for NewSlot.
void TframeTemplateEditor::WeekGridClick()
{
    if (m_busy > 0)
        return;
    Busy busy(*this);
    if (!m_cycle) {
        m_newSlot->setEnabled(false);
        return;
    }
    TSPPlanItem* selected = m_weekGrid->SelectedCount() > 0 ? m_weekGrid->SelectedItem(0) : nullptr;
    if (!selected || selected->Period != m_cycle) {
        m_slot = nullptr;
        // A selection dragged up or to the left has its start after its end, so both pairs are put
        // in order.
        m_selFirstCol = std::min(m_weekGrid->SelStartCol(), m_weekGrid->SelEndCol());
        m_selLastCol = std::max(m_weekGrid->SelStartCol(), m_weekGrid->SelEndCol());
        m_selFirstRow = std::min(m_weekGrid->SelStartRow(), m_weekGrid->SelEndRow());
        m_selLastRow = std::max(m_weekGrid->SelStartRow(), m_weekGrid->SelEndRow());
        SetPanelEnabled(m_slotPanel, false);
        if (m_selFirstCol != m_selLastCol)
            return;
        TDateTime start = 0, end = 0, ignored = 0;
        // The span runs from the start of the first cell to the end of the last: four 15-minute
        // rows from 9:00 give 9:00 to 10:00. The other bound of each cell is discarded.
        m_weekGrid->GetCellDates(m_selFirstCol, m_selFirstRow, start, ignored);
        m_weekGrid->GetCellDates(m_selLastCol, m_selLastRow, ignored, end);
        bool free = true;
        for (int i = 0; i < m_cycle->SlotCount(); ++i) {
            const TSPPlanItem* slot = m_cycle->GetSlot(i);
            // A slot that merely touches the span does not block it, since TimesOverlap asks for
            // more than a second in common.
            free = free && !TimesOverlap(slot->StartTime(), slot->EndTime(), start, end);
        }
        m_newSlot->setEnabled(free);
        return;
    }
    m_slot = selected;
    ShowSlot();
    m_newSlot->setEnabled(false);
}

// Callers set m_slot and hold a guard, as each value written here would otherwise be applied to
// the slot while the other controls still show the previous one.
void TframeTemplateEditor::ShowSlot()
{
    m_countEdit->setValue(m_slot->SlotCount());
    m_durationEdit->setValue(m_slot->SlotMinutes());
    // Days count from 1 at the cycle's start: from the 2nd, a slot on the 4th is day 3.
    m_dayEdit->setValue(int(std::floor(m_slot->StartTime()) - std::floor(m_cycle->FromDate())) + 1);
    m_startTimeEdit->setTime(OleDateToDateTime(m_slot->StartTime()).time());
    const int typeIndex = m_typeBox->findData(m_slot->CodeID);
    // The box lists active types alone. A slot whose type is not among them leaves the box as it
    // was, and the slot keeps its type.
    if (typeIndex >= 0)
        m_typeBox->setCurrentIndex(typeIndex);
    m_deleteSlot->setEnabled(true);
    SetPanelEnabled(m_slotPanel, true);
}

// Fills the cells remembered by WeekGridClick, which enables the action after finding them free.
// The slot first gets one interval per row and may then be divided by the default length of its
// type.
void TframeTemplateEditor::NewSlot()
{
    if (!m_cycle || !m_resource)
        return;
    Busy busy(*this);
    m_source->BeginUpdate();
    TSPPlanItem* slot = m_cycle->NewSlot();
    TDateTime start = 0, ignored = 0;
    m_weekGrid->GetCellDates(m_selFirstCol, m_selFirstRow, start, ignored);
    const int rows = m_selLastRow - m_selFirstRow + 1;
    slot->SetStartTime(start);
    slot->SetSlotMinutes(quint16(ScaleMinutes()));
    slot->SetSlotCount(rows);
    slot->ItemID = QStringLiteral("Template") + QLocale().toString(Now().time(), QLocale::LongFormat);
    if (const TzvSlotCode* type = m_source->FindCode(m_typeBox->currentData().toInt())) {
        slot->CodeID = type->TmCodeID;
        slot->GroupAppointmentID = type->TmCodeID;
        slot->SetColor(ColorFromTColor(type->Color));
        slot->SetCaption(type->Name);
        // Four rows at 15 minutes are 60 minutes; a default length of 20 turns 4 x 15 into 3 x 20.
        // Without a default length the intervals of the scale stay.
        if (const std::optional<int> count = IntervalsOfDefaultLength(rows * ScaleMinutes(), type->DefLength)) {
            slot->SetSlotMinutes(quint16(type->DefLength));
            slot->SetSlotCount(*count);
        }
    }
    slot->SetKind(TSPPlanItem::kKindTemplateSlot);
    slot->SetResourceName(m_resource->GetName());
    slot->SetUnitID(m_resource->GetUnitID());
    slot->SetResourceID(m_resource->GetID());
    m_source->EndUpdate(true);
    m_newSlot->setEnabled(false);
    // Has to be set before ShowSlot, which reads it. The new slot is selected in the grid after
    // the update has been closed.
    m_slot = slot;
    m_weekGrid->setFocus();
    m_weekGrid->ClearSelectedItems();
    m_weekGrid->SelectItemInCell(-2, -2, slot);
    ShowSlot();
    MarkChanged();
}

// Changes the type, colour and caption but, unlike NewSlot, keeps the intervals, so a default
// length does not undo the user's own.
void TframeTemplateEditor::SetSlotType(int timeTypeId)
{
    if (m_busy > 0 || !m_slot)
        return;
    const TzvSlotCode* type = m_source->FindCode(timeTypeId);
    if (!type)
        return;
    Busy busy(*this);
    m_slot->CodeID = type->TmCodeID;
    m_slot->GroupAppointmentID = type->TmCodeID;
    m_slot->SetColor(ColorFromTColor(type->Color));
    m_slot->SetCaption(type->Name);
    MarkChanged();
}

void TframeTemplateEditor::SetSlotDay(int dayInTemplate)
{
    if (m_busy > 0 || !m_slot)
        return;
    Busy busy(*this);
    const TDateTime targetDay = std::floor(m_weekGrid->Date()) + dayInTemplate - 1;
    // Both sides are whole days, so the time of day is kept. With the grid starting on the 2nd,
    // day 3 is the 4th, and a slot on the 2nd moves by 2.
    m_slot->MoveBy(targetDay - std::floor(m_slot->StartTime()));
    m_weekGrid->update();
    MarkChanged();
}

// The time asked for gives the direction only; the slot moves by one row of the week grid's scale.
// At 20 minutes, a slot at 9:00 goes to 9:20 even if 11:30 was typed.
void TframeTemplateEditor::SetSlotStart(int minuteOfDay)
{
    if (m_busy > 0 || !m_slot)
        return;
    Busy busy(*this);
    const TDateTime asked = std::floor(m_slot->StartTime()) + minuteOfDay * kOneMinute;
    if (const std::optional<TDateTime> start = SteppedSlotStart(m_slot->StartTime(), m_slot->EndTime(), asked, ScaleMinutes())) {
        m_slot->MoveBy(*start - m_slot->StartTime());
        m_weekGrid->update();
        MarkChanged();
    }
    // Written back after a refusal too, so the box shows where the slot really starts.
    m_startTimeEdit->setTime(OleDateToDateTime(m_slot->StartTime()).time());
}

// Refuses a duration that would carry the slot past midnight, puts the old value back and returns
// false. At 23:00 with two intervals, 30 minutes fit, while 35 would end at 0:10.
bool TframeTemplateEditor::SetSlotDuration(int minutes)
{
    if (m_busy > 0 || !m_slot)
        return false;
    Busy busy(*this);
    if (!SlotEndsOnItsDay(m_slot->StartTime(), minutes, m_slot->SlotCount())) {
        m_durationEdit->setValue(m_slot->SlotMinutes());
        return false;
    }
    m_slot->SetSlotMinutes(quint16(minutes));
    m_weekGrid->update();
    MarkChanged();
    return true;
}

// The counterpart of SetSlotDuration, with the duration fixed and the count tested against
// midnight.
bool TframeTemplateEditor::SetSlotCount(int count)
{
    if (m_busy > 0 || !m_slot)
        return false;
    Busy busy(*this);
    if (!SlotEndsOnItsDay(m_slot->StartTime(), m_slot->SlotMinutes(), count)) {
        m_countEdit->setValue(m_slot->SlotCount());
        return false;
    }
    m_slot->SetSlotCount(std::max(1, count));
    m_weekGrid->update();
    MarkChanged();
    return true;
}

void TframeTemplateEditor::DeleteSlot()
{
    if (!m_slot || !m_cycle)
        return;
    Busy busy(*this);
    // The grid lets go of the slot before the cycle removes it, so its selection does not keep a
    // removed item.
    m_weekGrid->ClearSelectedItems();
    m_source->BeginUpdate();
    m_cycle->RemoveSlot(m_slot);
    m_source->EndUpdate(true);
    m_slot = nullptr;
    SetPanelEnabled(m_slotPanel, false);
    m_weekGrid->setFocus();
    MarkChanged();
}

void TframeTemplateEditor::SaveCurrent()
{
    // Leaving the preview runs PageChanged, which selects the cycle again before the save.
    m_pages->setCurrentIndex(0);
    if (m_resource)
        SaveResource(GridResource());
}

// OnSaved runs after the save has returned, so a save that throws is not reported as done.
void TframeTemplateEditor::SaveResource(const TSPPlannerResource& resource)
{
    m_source->SaveTemplatePeriods(resource.UnitID, resource.ResourceID);
    if (OnSaved)
        OnSaved(resource);
}

bool TframeTemplateEditor::HasOverlappingSlots() const
{
    // The qualifier is needed: inside the class the plain name finds this member and hides the
    // free function. Just the selected cycle is examined, and without one the answer is false.
    return m_cycle && qor::HasOverlappingSlots(*m_cycle);
}

// Gives the selected cycle only while the list has the keyboard focus, so a caller can tell
// whether a command is meant for a cycle.
TzvTemplatePeriod* TframeTemplateEditor::FocusedCycle() const
{
    if (!m_cycleList->hasFocus() || !m_cycleList->isEnabled())
        return nullptr;
    const QList<QListWidgetItem*> selected = m_cycleList->selectedItems();
    return selected.size() == 1 ? CycleOf(selected.front()) : nullptr;
}

void TframeTemplateEditor::AddCycleCopy(const TzvTemplatePeriod& cycle)
{
    if (!m_resource)
        return;
    Busy busy(*this);
    m_source->BeginUpdate();
    TzvTemplatePeriod* copy = m_source->AddTemplatePeriod(m_resource->GetUnitID(), m_resource->GetID());
    copy->Assign(cycle);
    // Assign copies from a cycle that may belong to another resource, so the unit, the slots' ids
    // and the order are set after it.
    copy->UnitID = m_resource->GetUnitID();
    for (int i = 0; i < copy->SlotCount(); ++i) {
        copy->GetSlot(i)->SetUnitID(m_resource->GetUnitID());
        copy->GetSlot(i)->SetResourceID(m_resource->GetID());
    }
    copy->SetSortOrder(m_cycleList->count() + 1);
    MarkChanged();
    FillCycleList();
    m_source->EndUpdate(true);
}

} // namespace qor
