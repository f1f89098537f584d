/*
 * Shows one day's appointments as a list from which the reception marks arrival, cancels, deletes
 * and opens them, with a filter panel and a preview. ReloadList reads the records for the chosen
 * filters, has BuildReceptionRows form the rows and writes them into the tree list; RefreshList
 * wraps it for commands and notices. The cells also serve as the state: commands read id, link,
 * arrived mark and patient count back from the selected or checked rows. A command changes data
 * through the host's AppointmentActions and then refreshes, which replaces the rows, so row
 * pointers end there.
 */
#include "planner_Reception.h"

#include "NoteToolBar.h"
#include "Clock.h"
#include "ColorMath.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "PartyToolBars.h"
#include "PlannerAppointmentActions.h"
#include "PlannerIds.h"
#include "PlannerMacroTarget.h"
#include "PlannerSettings.h"
#include "PlannerTime.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "ReceptionHost.h"
#include "RegItem.h"
#include "SPPlanItem.h"
#include "TmClientFacade.h"
#include "ZVCustomSettings.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVParty.h"
#include "ZVdaModule.h"
#include "ZVPlanners.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "ZVUnitsCache.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace qor {

namespace {

constexpr int kImageDataRows = 1;
constexpr int kImageArrived = 42;
constexpr int kImageNotNotified = 40;
constexpr int kImageInterpreter = 53;
constexpr int kImagePrivate = 38;
constexpr int kNotifySettingsChanged = -3;
const QString kPrefix = QStringLiteral("Rec_Ov");
const QString kPreviewKey = QStringLiteral("PreView");
// FillRow writes this mark into colArrivedMark, and the commands compare with it to learn whether
// a row has arrived.
const QString kArrivedMark = QStringLiteral("*");

// The double-click actions of the planner settings.
enum DoubleClickAction { dcView = 0, dcEdit = 1, dcOpenCasebook = 2, dcMacro = 3 };

// Tags of the overview tool-bar rule.
enum ToolTag { tagNone = 0, tagEdit = 2, tagView = 3, tagDelete = 5, tagCancel = 6 };

// The stored form of a yes or no. Loading takes any text other than "0" as yes, and an empty text
// as not stored.
QString BoolText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

QString CellText(const TZVTreeListRow& row, int column)
{
    return row.GetCell(column)->GetText();
}

// Goes by the check marks alone, also when the list is disabled; callers that filter have to ask
// isEnabled themselves.
QList<int> CheckedIds(const QListWidget& list)
{
    QList<int> ids;
    for (int index = 0; index < list.count(); ++index)
        if (list.item(index)->checkState() == Qt::Checked)
            ids << list.item(index)->data(Qt::UserRole).toInt();
    return ids;
}

// Only sets marks and never clears one, so it expects a freshly filled list. Stored ids that no
// longer have an item are passed over.
void CheckIds(QListWidget& list, const QStringList& ids)
{
    for (int index = 0; index < list.count(); ++index)
        if (ids.contains(QString::number(list.item(index)->data(Qt::UserRole).toInt())))
            list.item(index)->setCheckState(Qt::Checked);
}

QListWidgetItem* AddCheckItem(QListWidget& list, const QString& text, int id)
{
    // Given the list as parent, the item is inserted and owned by it at once, so the calls below
    // already raise itemChanged.
    auto* item = new QListWidgetItem(text, &list);
    item->setData(Qt::UserRole, id);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    return item;
}

// The time type's swatch inside a strip of the window colour at the entry's left.
QIcon TimeTypeSwatch(const QColor& color, const QColor& window)
{
    QPixmap strip(9, 16);
    strip.fill(window);
    QPainter painter(&strip);
    // The colour covers 6 by 12 pixels from (2, 2), which leaves a margin of 2 at the left, top
    // and bottom and 1 at the right.
    painter.fillRect(QRect(2, 2, 6, 12), color);
    return QIcon(strip);
}

// A missing branch or key gives an empty list, so without stored settings the filter lists are
// filled with nothing checked.
QStringList StoredIds(const TRegItem* branch, const QString& key)
{
    const TRegItem* list = branch ? branch->Find(key) : nullptr;
    return list ? list->ReadArray() : QStringList();
}

} // namespace

// Builds and connects the widgets only; the first records are read in InitializeFrame.
TfrmplannerReception::TfrmplannerReception(IReceptionHost& host, QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_host(host), m_settings(std::make_unique<TZVPlannerSettings>(&host.SettingsRoot())),
      m_preview(new TfrmPreViewRich), m_reloadTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmplannerReception"));
    SetModuleId(TModuleID::miPlanner);
    SetCaption(tr("Reception"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    SetCanRefresh(true);
    BuildToolBar();
    BuildSlidePanel();
    BuildList();
    m_preview->setObjectName(QStringLiteral("frmPreview"));
    PlaceBelowSlideTop(*m_preview);
    PreViewSlide()->SetContent(m_preview);
    // While the preview is minimised ShowPreview renders nothing, so the selected row has to be
    // rendered when the pane opens. The grid's row timer is switched on and off with the pane.
    connect(PreViewSlide(), &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool minimized) {
        m_list->GetGrid().SetSelectRowTimer(!minimized);
        if (!minimized)
            ShowPreview();
    });
    m_reloadTimer->setObjectName(QStringLiteral("ReloadDataTimer"));
    m_reloadTimer->setInterval(kReloadDelay);
    // Fires once per start, so a burst of new appointments ends in one refresh.
    m_reloadTimer->setSingleShot(true);
    connect(m_reloadTimer, &QTimer::timeout, this, &TfrmplannerReception::RefreshList);
}

TfrmplannerReception::~TfrmplannerReception() = default;

void TfrmplannerReception::BuildToolBar()
{
    QToolBar& toolBar = *ToolBar();
    // The tag picks the tool-bar rule that decides in UpdateButtons whether the button is enabled;
    // buttons may share one, as Edit and Arrived do.
    const auto add = [&](const char* name, const QString& caption, int tag) {
        QToolButton* button = AddTextToolButton(toolBar, QString::fromLatin1(name), caption);
        SetToolButtonTag(*button, tag);
        return button;
    };
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Close"));
    m_btnEdit = add("btnEdit", tr("&Edit"), tagEdit);
    m_btnView = add("btnView", tr("View"), tagView);
    m_btnArrived = add("btnArrived", tr("&Arrived"), tagEdit);
    m_btnCancel = add("btnCancel", tr("&Cancel appointment..."), tagCancel);
    // With tagNone the button belongs to none of the tagged rules; UpdateButtons sets its state
    // itself, and until then it starts disabled.
    m_btnOpenCaseBook = add("btnOpenCaseBook", tr("&Open casebook..."), tagNone);
    m_btnOpenCaseBook->setEnabled(false);
    m_btnMacro = add("btnMacro", tr("Macro"), tagNone);
    m_btnDelete = add("btnDelete", tr("&Delete"), tagDelete);
    AddSettingsButton(toolBar, QStringLiteral("btnSettings"), tr("Se&ttings..."));
    // Serves the handlers without arguments, which check the selection themselves. Edit and View
    // are connected separately below because they pass the id on directly and need the row check
    // first.
    const auto bind = [this](QToolButton* button, void (TfrmplannerReception::*handler)()) {
        connect(button, &QToolButton::clicked, this, [this, handler] { ReportingFailures([&] { (this->*handler)(); }); });
    };
    connect(m_btnEdit, &QToolButton::clicked, this, [this] {
        if (IsAppointmentRow(SelectedRow()))
            ReportingFailures([this] { m_host.AppointmentActions().EditAppointment(*this, GetSelectedAppointmentID()); });
    });
    connect(m_btnView, &QToolButton::clicked, this, [this] {
        if (IsAppointmentRow(SelectedRow()))
            ReportingFailures([this] { m_host.AppointmentActions().ViewAppointment(*this, GetSelectedAppointmentID()); });
    });
    bind(m_btnArrived, &TfrmplannerReception::ToggleArrivedOfSelection);
    bind(m_btnCancel, &TfrmplannerReception::CancelOrUncancel);
    bind(m_btnOpenCaseBook, &TfrmplannerReception::OpenCasebook);
    bind(m_btnMacro, &TfrmplannerReception::SendToModule);
    bind(m_btnDelete, &TfrmplannerReception::DeleteSelection);
}

void TfrmplannerReception::BuildSlidePanel()
{
    QWidget* client = SlidePanel()->Client();
    auto* layout = new QVBoxLayout(client);
    auto* update = Named(new QPushButton(tr("Update"), client), QStringLiteral("btnUpdate"));
    layout->addWidget(update);

    auto* view = new QGroupBox(tr("View"), client);
    m_rdTime = Named(new QRadioButton(tr("By time"), view), QStringLiteral("rdTime"));
    m_rdStatus = Named(new QRadioButton(tr("By status"), view), QStringLiteral("rdStatus"));
    m_rdTime->setChecked(true);
    auto* viewLayout = new QVBoxLayout(view);
    viewLayout->addWidget(m_rdTime);
    viewLayout->addWidget(m_rdStatus);
    layout->addWidget(view);

    auto* selection = new QGroupBox(tr("Selection"), client);
    auto* selectionLayout = new QVBoxLayout(selection);
    selectionLayout->addWidget(new QLabel(tr("Date:"), selection));
    m_calendar = Named(new TZVDropDownMonthCalendar(selection), QStringLiteral("ZVDropDownMonthCalendar1"));
    m_calendar->SetDate(Today());
    selectionLayout->addWidget(m_calendar);
    // Makes one "all or selected" filter. The pointers are taken by reference because the function
    // fills the members with the widgets it creates.
    const auto choice = [&](QRadioButton*& all, const char* allName, const QString& allText, QRadioButton*& some,
                            const char* someName, const QString& someText, QListWidget*& list, const char* listName) {
        all = Named(new QRadioButton(allText, selection), QString::fromLatin1(allName));
        some = Named(new QRadioButton(someText, selection), QString::fromLatin1(someName));
        list = Named(new QListWidget(selection), QString::fromLatin1(listName));
        list->setSortingEnabled(true);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Matches the "all" button checked below; from then on the "some" button switches the
        // list. GetFilterLists and FillUsers read the enabled state as "this filter is in use".
        list->setEnabled(false);
        all->setChecked(true);
        // All the pairs share one parent, and Qt treats radio buttons of one parent as a single
        // exclusive set. A group of its own lets each pair keep its own choice.
        auto* group = new QButtonGroup(selection);
        group->addButton(all);
        group->addButton(some);
        for (QWidget* widget : std::initializer_list<QWidget*>{all, some, list})
            selectionLayout->addWidget(widget);
        connect(some, &QRadioButton::toggled, list, &QWidget::setEnabled);
    };
    choice(m_rdAllTiTy, "rdAllTiTy", tr("All time type"), m_rdSelTiTy, "rdSelTiTy", tr("Selected time type(s)"), m_timeTypes,
           "lbTimeTypes");
    choice(m_rdCurrUnit, "rdCurrUnit", tr("Current unit"), m_rdSelUnit, "rdSelUnit", tr("Selected unit(s)"), m_units, "lbUnits");
    choice(m_rdAllUsers, "rdAllUsers", tr("All users"), m_rdSelUser, "rdSelUser", tr("Selected user(s)"), m_users, "lbUsers");
    m_chOnlyPatApp = Named(new QCheckBox(tr("Only app. with patients"), selection), QStringLiteral("chOnlyPatApp"));
    m_chOnlyPatApp->setChecked(true);
    selectionLayout->addWidget(m_chOnlyPatApp);
    layout->addWidget(selection, 1);

    connect(update, &QPushButton::clicked, this, [this] { ReportingFailures([this] { RefreshList(); }); });
    // Connected after the connection in choice that enables the list. Qt calls slots in the order
    // of connection, so FillUsers already sees the new enabled state of m_units.
    connect(m_rdSelUnit, &QRadioButton::toggled, this, [this] { ReportingFailures([this] { FillUsers(); }); });
    // The users offered are those of the checked units, so each change of a mark rebuilds their
    // list.
    connect(m_units, &QListWidget::itemChanged, this, [this] { ReportingFailures([this] { FillUsers(); }); });
    connect(m_timeTypes, &QListWidget::itemChanged, this, [] {});
}

void TfrmplannerReception::BuildList()
{
    m_list = Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"));
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_list);
    // The position in this table is the column number, so the entries have to stay in the order of
    // the col constants. A width of 0 leaves the column's own width, and QT_TR_NOOP only marks a
    // caption, which tr translates in the loop below.
    const struct {
        const char* caption;
        int width;
        bool visible;
    } columns[colCount] = {
        {QT_TR_NOOP("Time"), 110, true}, // wider than the text for the check box
        {"", 20, true},
        {"", 20, true},
        {"", 20, true},
        {"", 20, true},
        {QT_TR_NOOP("Description"), 200, true},
        {"", 20, true},
        {QT_TR_NOOP("Participants and resources"), 100, true},
        {QT_TR_NOOP("Unit"), 100, false},
        {"", 100, false},
        {"", 0, false},
        {"", 0, false},
        {"", 0, false},
        {"", 0, false},
        {QT_TR_NOOP("Reason, Planned procedures"), 160, true},
    };
    m_list->SetColCount(colCount);
    for (int index = 0; index < colCount; ++index) {
        TZVTreeListColumn* column = m_list->GetColumn(index);
        column->SetCaption(columns[index].caption[0] ? tr(columns[index].caption) : QString());
        if (columns[index].width > 0)
            column->SetWidth(columns[index].width);
        column->SetVisible(columns[index].visible);
    }
    m_list->GetColumn(colReason)->SetSingleLine(true);
    m_list->SetOptions(tgoChecked);
    m_list->GetGrid().SetKeyColumn(colID);
    m_list->GetGrid().SetSelectRowTimer(false);
    m_list->SetOnClick([this] { UpdateButtons(); });
    m_list->SetOnContextPopup([this] { UpdateButtons(); });
    m_list->SetOnKeyUp([this](int&, Qt::KeyboardModifiers) { UpdateButtons(); });
    // The key comes by reference; setting it to 0 marks it as used after the default action has
    // run.
    m_list->SetOnKeyDown([this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ReportingFailures([this] { RunDefaultAction(); });
            key = 0;
        }
    });
    m_list->SetOnDblClick([this] { ReportingFailures([this] { RunDefaultAction(); }); });
    // Runs on a change of row by whatever means, so buttons and preview follow the selection also
    // without a click.
    m_list->SetOnSelectRow([this](int) {
        UpdateButtons();
        ReportingFailures([this] { ShowPreview(); });
    });
}

QDate TfrmplannerReception::SelectedDate() const
{
    return m_calendar->GetDate();
}

void TfrmplannerReception::SetSelectedDate(const QDate& date)
{
    m_calendar->SetDate(date);
}

QString TfrmplannerReception::GetSettingsPrefix() const
{
    return kPrefix;
}

void TfrmplannerReception::InitializeFrame()
{
    m_list->SetImages(ImageModule2().Common_Images16().Icons());
    TZVSlideFrame::InitializeFrame();
    // LoadUserSettings has already filled the lists and set their marks when the flag is set;
    // filling them again without a branch would clear those marks.
    if (!m_settingsLoaded)
        FillFilterLists(nullptr);
    m_list->ApplyWorkspaceColors();
    // Reads directly, since RefreshList would return without reading if the frame were not idle.
    // The first row is selected only afterwards, when there are rows.
    ReloadList();
    m_list->SelectFirstRow();
    UpdateButtons();
    m_list->FitColumns();
}

void TfrmplannerReception::LoadUserSettings(TRegItem& item)
{
    TZVSlideFrame::LoadUserSettings(item);
    TZVFrameBusyScope busy(*this);
    const TRegItem* branch = item.Find(kPrefix);
    // Without stored settings the defaults of BuildSlidePanel stay, and the flag stays false so
    // that InitializeFrame fills the lists.
    if (!branch)
        return;
    m_settingsLoaded = true;
    const TZVCustomSettings settings(&item, kPrefix);
    // A value that was never stored leaves the default. For "0" the other button is checked
    // instead of unchecking this one, because an exclusive group does not let its checked button
    // be unchecked.
    const auto load = [&](const char* key, QAbstractButton* chosen, QAbstractButton* other) {
        const QString value = settings.ReadString(QString::fromLatin1(key), QString());
        if (value.isEmpty())
            return;
        (value != QLatin1String("0") ? chosen : other)->setChecked(true);
    };
    load("rdStatus", m_rdStatus, m_rdTime);
    load("rdSelTiTy", m_rdSelTiTy, m_rdAllTiTy);
    load("rdSelUnit", m_rdSelUnit, m_rdCurrUnit);
    load("rdSelUser", m_rdSelUser, m_rdAllUsers);
    if (const QString value = settings.ReadString(QStringLiteral("rdOnlyPatApp"), QString()); !value.isEmpty())
        m_chOnlyPatApp->setChecked(value != QLatin1String("0"));
    // Comes after the radio buttons, because FillUsers asks whether the unit list is enabled.
    FillFilterLists(branch);
}

// The order matters: users are listed for the checked units, so the unit marks must be in place
// before FillUsers runs, and the user marks can only be set on the items it creates.
void TfrmplannerReception::FillFilterLists(const TRegItem* branch)
{
    FillUnits();
    CheckIds(*m_units, StoredIds(branch, QStringLiteral("UnitList")));
    FillTimeTypes();
    CheckIds(*m_timeTypes, StoredIds(branch, QStringLiteral("TiTyList")));
    FillUsers();
    CheckIds(*m_users, StoredIds(branch, QStringLiteral("UserList")));
}

void TfrmplannerReception::SaveUserSettings(TRegItem& item)
{
    TZVSlideFrame::SaveUserSettings(item);
    TZVCustomSettings settings(&item, kPrefix);
    settings.WriteString(QStringLiteral("rdStatus"), BoolText(m_rdStatus->isChecked()));
    settings.WriteString(QStringLiteral("rdSelTiTy"), BoolText(m_rdSelTiTy->isChecked()));
    settings.WriteString(QStringLiteral("rdSelUnit"), BoolText(m_rdSelUnit->isChecked()));
    settings.WriteString(QStringLiteral("rdSelUser"), BoolText(m_rdSelUser->isChecked()));
    settings.WriteString(QStringLiteral("rdOnlyPatApp"), BoolText(m_chOnlyPatApp->isChecked()));
    // Stores the marks also of a list that is not in use, so a choice is still there when the user
    // returns to "selected".
    const auto writeChecked = [&](const char* key, const QListWidget& list) {
        QStringList ids;
        for (int id : CheckedIds(list))
            ids << QString::number(id);
        // Nothing checked keeps the stored list.
        if (!ids.isEmpty())
            settings.WriteArray(QString::fromLatin1(key), ids);
    };
    writeChecked("UnitList", *m_units);
    writeChecked("TiTyList", *m_timeTypes);
    writeChecked("UserList", *m_users);
}

void TfrmplannerReception::LoadLocalSettings(TRegItem& item)
{
    TZVSlideFrame::LoadLocalSettings(item);
    // The value tells whether the preview is minimised, not whether it is shown: "-1" closes the
    // pane.
    const QString value = TZVCustomSettings(&item).ReadString(kPreviewKey, QString());
    if (!value.isEmpty())
        PreViewSlide()->Button()->SetMiniMized(value != QLatin1String("0"));
}

void TfrmplannerReception::SaveLocalSettings(TRegItem& item)
{
    TZVSlideFrame::SaveLocalSettings(item);
    TZVCustomSettings(&item).WriteString(kPreviewKey, BoolText(PreViewSlide()->IsMiniMized()));
}

void TfrmplannerReception::FillUnits()
{
    m_units->clear();
    TzvUnitsCache& units = m_host.UnitsCache();
    for (int index = 0; index < units.UnitCount(); ++index) {
        TzvUnitCache* unit = units.GetUnit(index);
        if (unit->IsPlannerUnit())
            AddCheckItem(*m_units, unit->Name(), unit->UnitID());
    }
}

void TfrmplannerReception::FillTimeTypes()
{
    m_timeTypes->clear();
    // The swatches are filled with the list's background colour around the patch, so only the
    // patch stands out.
    const QColor window = palette().color(QPalette::Base);
    for (const TzvSlotCode* code : m_host.Source().Codes()) {
        if (code->Active)
            AddCheckItem(*m_timeTypes, code->Name, code->TmCodeID)->setIcon(TimeTypeSwatch(ColorFromTColor(code->Color), window));
    }
}

// Rebuilds the list for the units in use: the checked ones, or the session's unit when the unit
// list is disabled. Marks survive for users who are still listed.
void TfrmplannerReception::FillUsers()
{
    // Has to be read before clear() removes the items that hold the marks.
    const QList<int> checked = CheckedIds(*m_users);
    const QList<int> unitIds = m_units->isEnabled() ? CheckedIds(*m_units) : QList<int>{m_host.Session().unitId};
    // A user may belong to several units but is listed once: units with the users 1, 2 and 2, 3
    // give 1, 2, 3.
    QSet<int> taken;
    // Holds back the list's own signals while it is emptied and filled.
    const QSignalBlocker block(m_users);
    m_users->clear();
    for (int unitId : unitIds) {
        TzvUnitCache* unit = m_host.UnitsCache().FindUnit(unitId);
        // The loop condition also covers a unit the cache does not find; it then adds no users.
        for (int index = 0; unit && index < unit->ResourceCount(); ++index) {
            const TzvPlannerResource* user = unit->GetResource(index);
            // Rooms and other resources are left out, as are inactive users.
            if (user->Kind() != TzvPlannerResource::kUser || !user->Active() || taken.contains(user->GetID()))
                continue;
            taken.insert(user->GetID());
            AddCheckItem(*m_users, user->GetName(), user->GetID())
                ->setCheckState(checked.contains(user->GetID()) ? Qt::Checked : Qt::Unchecked);
        }
    }
}

// An empty list of users or time types stands for "all". So "selected" with nothing checked must
// not be passed on as an empty list; it gives no filters at all, and ReloadList then shows no
// appointments. The unit list is never empty in a result, since without a choice it holds the
// session's unit.
std::optional<TfrmplannerReception::FilterLists> TfrmplannerReception::GetFilterLists() const
{
    FilterLists lists;
    lists.unitIds = m_units->isEnabled() ? CheckedIds(*m_units) : QList<int>{m_host.Session().unitId};
    lists.userIds = m_users->isEnabled() ? CheckedIds(*m_users) : QList<int>{};
    lists.codeIds = m_timeTypes->isEnabled() ? CheckedIds(*m_timeTypes) : QList<int>{};
    if (lists.unitIds.isEmpty() || (m_users->isEnabled() && lists.userIds.isEmpty()) ||
        (m_timeTypes->isEnabled() && lists.codeIds.isEmpty()))
        return std::nullopt;
    return lists;
}

ReceptionOptions TfrmplannerReception::Options() const
{
    return {.date = SelectedDate(),
            .statusOrder = m_rdStatus->isChecked(),
            .onlyWithPatients = m_chOnlyPatApp->isChecked(),
            .showWhy = m_settings->GetAppWhy(),
            .showToDo = m_settings->GetAppShowToDO()};
}

QString TfrmplannerReception::ParticipantName(int unitId, const QVariant& userId, int resourceId)
{
    // Users and resources are looked up by one kind of planner id, so a resource id is converted
    // first. A participant the cache does not know gives an empty name.
    const int plannerId = userId.isNull() ? PlannerIdOfResource(resourceId) : userId.toInt();
    const TzvPlannerResource* participant = m_host.UnitsCache().FindResource(unitId, plannerId);
    return participant ? participant->GetName() : QString();
}

QString TfrmplannerReception::PatientCaption(const DataSet& record)
{
    // The text is produced by filling a temporary plan item, of which only InfoText is kept.
    TSPPlanItem scratch;
    m_host.AppointmentActions().FillPlanItemText(scratch, record);
    return scratch.InfoText;
}

// The row has no children yet when it is expanded; ReloadList calls ExpandMarkedRows once they are
// added.
TZVTreeListRow* TfrmplannerReception::AddGroupRow(const QString& text, bool expanded)
{
    TZVTreeListRow* row = m_list->AddRow(0, expanded, text);
    row->SetIsGroup(true);
    row->SetExpanded(expanded);
    QFont font = row->GetFont();
    font.setBold(true);
    row->SetFont(font);
    return row;
}

// Sets up the columns for the chosen filters and, in status order, adds the headings. In time
// order the result is empty, and no row may then ask for a group.
QList<TZVTreeListRow*> TfrmplannerReception::PrepareColumnsAndGroups()
{
    const bool selectedUnits = m_rdSelUnit->isChecked();
    m_list->GetColumn(colUnit)->SetVisible(selectedUnits);
    // Only one of the two columns takes up the spare width: the unit when units are selected,
    // otherwise the participants.
    m_list->GetColumn(colParticipants)->SetAutoWidth(!selectedUnits);
    m_list->GetColumn(colUnit)->SetAutoWidth(selectedUnits);
    if (selectedUnits)
        m_list->GetColumn(colParticipants)->SetWidth(200);
    // In status order the headings already tell who has arrived.
    m_list->GetColumn(colArrived)->SetVisible(m_rdTime->isChecked());
    if (!m_rdStatus->isChecked())
        return {};
    // The order follows ReceptionGroup without None, as ReloadList uses the group's number minus 1
    // as index: Arrived is 1 and lands in 0, Cancelled is 3 and lands in 2.
    return {AddGroupRow(tr("Arrived"), true), AddGroupRow(tr("Not arrived"), true), AddGroupRow(tr("Cancelled"), false)};
}

// Writes what is shown and also the plain values that the commands read back later. Images are set
// only where they apply, so the row is expected to be new.
void TfrmplannerReception::FillRow(TZVTreeListRow& item, const ReceptionRow& row)
{
    const auto set = [&](int column, const QString& text) { item.GetCell(column)->SetText(text); };
    set(colTime, TimeToShortStr(row.start.time()));
    const TzvSlotCode* code = row.codeId.isNull() ? nullptr : m_host.Source().FindCode(row.codeId.toInt());
    // Grey stands for a row without a description or of a time type no longer known.
    item.GetCell(colCode)->SetColor(code && !row.descriptionEmpty ? ColorFromTColor(code->Color)
                                                                  : palette().color(QPalette::Disabled, QPalette::Text));
    if (row.arrived)
        item.GetCell(colArrived)->SetImageIndex(kImageArrived);
    // The image marks what is still to be done, so it appears on rows not yet notified.
    if (!row.notified)
        item.GetCell(colNotified)->SetImageIndex(kImageNotNotified);
    // Both marks share one cell, and the need for an interpreter goes before the private mark.
    if (row.interpreterNeeded)
        item.GetCell(colMarks)->SetImageIndex(kImageInterpreter);
    else if (row.isPrivate)
        item.GetCell(colMarks)->SetImageIndex(kImagePrivate);
    set(colDescription, row.description);
    if (row.hasDataRows)
        item.GetCell(colDataRows)->SetImageIndex(kImageDataRows);
    set(colParticipants, row.participants);
    const TzvUnitCache* unit = m_host.UnitsCache().FindUnit(row.unitId);
    set(colUnit, unit ? unit->Name() : QString());
    set(colID, row.itemId);
    set(colPatientCount, QString::number(row.patientCount));
    set(colLinkID, row.linkId);
    set(colArrivedMark, row.arrived ? kArrivedMark : QString());
    set(colNoDescription, BoolText(row.descriptionEmpty));
    set(colReason, row.reason);
    // In status order the Cancelled heading says this already, so only ungrouped rows are struck
    // out.
    if (row.cancelled && row.group == ReceptionGroup::None) {
        QFont font = item.GetFont();
        font.setStrikeOut(true);
        item.SetFont(font);
    }
}

// Rebuilds the whole list and brings the selection back. Row pointers taken before the call must
// not be used after it.
void TfrmplannerReception::ReloadList()
{
    TZVFrameBusyScope busy(*this);
    // Id and position have to be read before Clear removes the rows.
    const QString selectedId = GetSelectedAppointmentID();
    const int selectedIndex = m_list->GetSelectedIndex();
    const std::optional<FilterLists> filters = GetFilterLists();
    const TZVTreeListUpdate update(*m_list);
    m_list->Clear();
    const QList<TZVTreeListRow*> groups = PrepareColumnsAndGroups();
    // Without filters the list stays empty apart from the headings of the status order.
    if (filters) {
        std::unique_ptr<DataSet> records = ReadReceptionList(*filters);
        const QList<ReceptionRow> rows = BuildReceptionRows(
            *records, Options(),
            [this](int unitId, const QVariant& userId, int resourceId) { return ParticipantName(unitId, userId, resourceId); },
            [this](const DataSet& record) { return PatientCaption(record); });
        for (const ReceptionRow& row : rows) {
            TZVTreeListRow* item = row.group == ReceptionGroup::None ? m_list->AddRow(0, false, QString())
                                                                     : groups[int(row.group) - 1]->AddChildRow(QString());
            FillRow(*item, row);
        }
    }
    m_list->ExpandMarkedRows();
    // The same appointment is selected again if it is still listed. Otherwise the position is kept
    // as far as the list reaches: with index 5 selected before and 4 rows left, min(5, 3) selects
    // the last one. A selected heading has no id and also goes by position.
    const int found = selectedId.isEmpty() ? -1 : m_list->FindRow(colID, selectedId);
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (selectedIndex >= 0 && m_list->GetRowCount() > 0)
        m_list->SetSelectedIndex(std::min(selectedIndex, m_list->GetRowCount() - 1));
}

void TfrmplannerReception::RefreshList()
{
    // A refresh asked for while the frame is busy is dropped, not put off.
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    ReloadList();
    // A hidden list must not draw the focus to itself, for instance when the refresh comes from a
    // notice.
    if (m_list->isVisible())
        m_list->setFocus();
    m_list->FitColumns();
    m_list->ExpandMarkedRows();
    // The reload may have changed the selection or the selected row's state, on which the buttons
    // depend.
    UpdateButtons();
}

std::unique_ptr<DataSet> TfrmplannerReception::ReadReceptionList(const FilterLists& filters) const
{
    std::unique_ptr<DataSet> records = FacadeProxy::Call(m_host.Session(), TmClientFacade::GetReceptionList,
                                                         SelectedDate().startOfDay(), filters.unitIds, filters.userIds,
                                                         filters.codeIds, QList<int>{});
    // BuildReceptionRows keeps the order it is given, so this sort is what puts the list in order
    // of time.
    records->SetSort(QStringLiteral("AppStart"));
    records->First();
    return records;
}

void TfrmplannerReception::RefreshData()
{
    RefreshList();
}

// The filters for units, users and time types still hold; only the choices made in
// BuildReceptionRows, such as patients only, are not applied. Without valid filters nothing is
// printed.
void TfrmplannerReception::Print()
{
    // Every record of the day, without the list's own choices.
    if (const std::optional<FilterLists> filters = GetFilterLists())
        m_host.PrintReceptionList(*ReadReceptionList(*filters));
}

// The base class runs first, and a heading or an empty list adds nothing to what it did.
void TfrmplannerReception::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    const TZVTreeListRow* row = SelectedRow();
    if (!IsAppointmentRow(row))
        return;
    links.Subject = CellText(*row, colDescription);
    links.Text = CellText(*row, colReason);
    m_host.AppointmentActions().AddAppointmentLinks(CellText(*row, colID), links, false);
}

// Null for an empty list, where no index would be valid. A heading can be the result too, so
// callers that need an appointment check IsAppointmentRow. The pointer lasts until the next
// reload.
TZVTreeListRow* TfrmplannerReception::SelectedRow() const
{
    return m_list->GetRowCount() > 0 ? m_list->GetRow(m_list->GetSelectedIndex()) : nullptr;
}

// Accepts null, so callers can pass SelectedRow() on unchecked.
bool TfrmplannerReception::IsAppointmentRow(const TZVTreeListRow* row) const
{
    return row && !row->GetIsGroup() && !CellText(*row, colID).isEmpty();
}

QString TfrmplannerReception::GetSelectedAppointmentID() const
{
    const TZVTreeListRow* row = SelectedRow();
    return row ? CellText(*row, colID) : QString();
}

QString TfrmplannerReception::GetSelectedLinkID() const
{
    const TZVTreeListRow* row = SelectedRow();
    return row ? CellText(*row, colLinkID) : QString();
}

bool TfrmplannerReception::IsSelectedArrived() const
{
    const TZVTreeListRow* row = SelectedRow();
    return row && CellText(*row, colArrivedMark) == kArrivedMark;
}

// Headings are left out even when checked, as they have no appointment behind them.
QList<TZVTreeListRow*> TfrmplannerReception::CheckedRows() const
{
    QList<TZVTreeListRow*> rows;
    for (int index = 0; index < m_list->GetRowCount(); ++index) {
        TZVTreeListRow* row = m_list->GetRow(index);
        if (row->GetChecked() && IsAppointmentRow(row))
            rows << row;
    }
    return rows;
}

void TfrmplannerReception::UpdateButtons()
{
    const int macroModule = m_settings->GetMacroModuleID();
    // A QToolBar wraps an added widget in a QWidgetAction, and the visibility of that action
    // decides whether the button shows. The action has to be found through the widget it holds.
    for (QAction* action : ToolBar()->actions())
        if (auto* widgetAction = qobject_cast<QWidgetAction*>(action);
            widgetAction && widgetAction->defaultWidget() == m_btnMacro)
            action->setVisible(macroModule >= 0);
    // If the module is not found, the button keeps the text it had.
    if (const TZVdaModule* target = MacroTargetModule(Party(), macroModule))
        m_btnMacro->setText(target->Caption());
    const TZVTreeListRow* row = SelectedRow();
    OverviewToolBarInput input;
    if (Party())
        input.party = Party()->Rights();
    input.moduleId = TModuleID::miPlanner;
    input.canEdit = m_list->GetRowCount() > 0;
    // The rule is only told whether there is an appointment, as 1 or -1; this is not its id.
    input.rowId = IsAppointmentRow(row) ? 1 : -1;
    const OverviewToolBarState states = UpdateOverviewToolBar(input);
    // Applied before the lines below, because Arrived carries the edit tag and gets its final
    // state there. In the other order the tag's rule would overwrite it.
    ApplyToolButtonStates(*ToolBar(), states);
    const bool rowChosen = row && !row->GetIsGroup();
    m_btnOpenCaseBook->setEnabled(rowChosen);
    m_btnMacro->setEnabled(rowChosen);
    // Arrival needs a patient: a count of 0, or an empty cell, which converts to 0, disables the
    // button. Copying a link follows the same condition.
    m_btnArrived->setEnabled(rowChosen && CellText(*row, colPatientCount).toInt() > 0);
    SetCanCopyLink(m_btnArrived->isEnabled());
}

// Works through the buttons rather than their handlers: click() does nothing on a disabled button,
// so the double click and the Enter key can do no more than the tool bar allows. Numbers other
// than the three cases fall back to viewing.
void TfrmplannerReception::RunDefaultAction()
{
    if (!IsAppointmentRow(SelectedRow()))
        return;
    switch (m_settings->GetDoubleClickAction()) {
    case dcEdit:
        m_btnEdit->click();
        break;
    case dcOpenCasebook:
        m_btnOpenCaseBook->click();
        break;
    case dcMacro:
        m_btnMacro->click();
        break;
    default:
        if (m_btnView->isEnabled())
            m_btnView->click();
    }
}

void TfrmplannerReception::ToggleArrived(const TZVTreeListRow& row)
{
    // The new state is the opposite of the mark in the row, not of a fresh read from the database.
    const bool arrived = CellText(row, colArrivedMark) != kArrivedMark;
    const QString linkId = CellText(row, colLinkID);
    // A row with a link may stand for several joined records, so the change goes through the link.
    if (!linkId.isEmpty())
        m_host.AppointmentActions().SetLinkArrived(linkId, arrived);
    else
        m_host.AppointmentActions().SetArrived(CellText(row, colID), arrived);
}

void TfrmplannerReception::ToggleArrivedOfSelection()
{
    const TZVTreeListRow* selected = SelectedRow();
    if (!selected)
        return;
    // Checked rows take precedence; the selected row is then changed only if it is checked too.
    // Each row flips its own state, so a mixed choice ends up swapped and not alike.
    const QList<TZVTreeListRow*> checked = CheckedRows();
    if (checked.isEmpty())
        ToggleArrived(*selected);
    for (const TZVTreeListRow* row : checked)
        ToggleArrived(*row);
    // Stands after the loop, because the refresh removes the rows the loop goes through.
    RefreshList();
}

void TfrmplannerReception::SetCancelType(const TZVTreeListRow& row, int cancelType)
{
    const QString linkId = CellText(row, colLinkID);
    // The same test by which BuildReceptionRows joins records: a row that stands for a group is
    // cancelled as a whole, one with a shorter link id by itself.
    if (IsGroupLinkID(linkId))
        m_host.AppointmentActions().SetLinkCancelType(linkId, cancelType);
    else
        m_host.AppointmentActions().SetCancelType(CellText(row, colID), cancelType);
}

// Cancels the checked rows, or the selected one if none is checked, all with one reason. The
// selected row must be an appointment in both cases. The cancel type -1 takes a cancellation back.
void TfrmplannerReception::CancelOrUncancel()
{
    const TZVTreeListRow* selected = SelectedRow();
    if (!IsAppointmentRow(selected))
        return;
    QList<const TZVTreeListRow*> targets;
    const QList<TZVTreeListRow*> checked = CheckedRows();
    if (checked.isEmpty())
        targets << selected;
    else
        targets = QList<const TZVTreeListRow*>(checked.cbegin(), checked.cend());
    std::optional<int> cancelType;
    if (!selected->GetFont().strikeOut()) {
        cancelType = m_host.ChooseCancelReason(*this);
    } else {
        const QString question =
            checked.isEmpty() ? tr("Do you want to uncancel this appointment for %1?").arg(CellText(*selected, colParticipants))
                              : tr("Do you want to uncancel all checked appointments?");
        if (ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) == mrYes)
            cancelType = -1;
    }
    // Stays empty when the user gave no reason or did not confirm; then nothing is changed or
    // announced.
    if (!cancelType)
        return;
    for (const TZVTreeListRow* row : targets)
        SetCancelType(*row, *cancelType);
    RefreshList();
    PostDataRowAdded();
}

// Asks once for all checked rows, or for the selected one if none is checked. Cancel is the
// default button, so a hasty Enter deletes nothing.
void TfrmplannerReception::DeleteSelection()
{
    const QList<TZVTreeListRow*> checked = CheckedRows();
    QStringList ids;
    if (checked.isEmpty()) {
        if (!IsAppointmentRow(SelectedRow()) || MessageDlgDefault(tr("Do you want to delete selected registration?"),
                                                                  MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) != mrOk)
            return;
        ids << GetSelectedAppointmentID();
    } else {
        if (MessageDlgDefault(tr("Do you want to delete %1 registrations?").arg(checked.size()), MsgDlgType::mtConfirmation,
                              mbOKCancel, mbCancel, 0) != mrOk)
            return;
        for (const TZVTreeListRow* row : checked)
            ids << CellText(*row, colID);
    }
    // Works on copied ids, so it does not depend on rows that could change during the deletions.
    for (const QString& id : ids)
        m_host.AppointmentActions().DeleteAppointment(id);
    RefreshList();
    PostDataRowAdded();
}

void TfrmplannerReception::OpenCasebook()
{
    const TZVTreeListRow* row = SelectedRow();
    if (!row || row->GetIsGroup())
        return;
    // Copied out of the row now, because RefreshList below may replace the rows and row must not
    // be used after it.
    const QString itemId = CellText(*row, colID);
    // The mark is checked first because ToggleArrived flips the state: on a patient who has
    // already arrived it would take the arrival back.
    if (m_settings->GetPatArrivedOnOpenCaseBook() && CellText(*row, colArrivedMark) != kArrivedMark) {
        ToggleArrived(*row);
        RefreshList();
    }
    m_host.AppointmentActions().OpenAppointmentCasebook(itemId);
}

void TfrmplannerReception::SendToModule()
{
    const TZVTreeListRow* row = SelectedRow();
    if (!row || row->GetIsGroup())
        return;
    // As in OpenCasebook, the id has to outlast the refresh that follows the arrival.
    const QString itemId = CellText(*row, colID);
    if (m_settings->GetPatArrivedOnSendToModule() && CellText(*row, colArrivedMark) != kArrivedMark) {
        ToggleArrived(*row);
        RefreshList();
    }
    m_host.AppointmentActions().SendAppointmentToModule(itemId);
}

void TfrmplannerReception::ShowPreview()
{
    // Cleared first, so that a heading, an empty list or a minimised pane leaves no former
    // appointment in the preview.
    m_preview->Clear();
    const QString id = GetSelectedAppointmentID();
    if (!PreViewSlide()->IsMiniMized() && !id.isEmpty())
        m_host.RenderReceptionPreview(*m_preview, id);
}

void TfrmplannerReception::DoDataRowChanged(TModuleID senderModuleId, int dataRowId)
{
    // For the planner the row id is a day number, the whole part of an OLE date: 4 March 2026 is
    // 46085. A change on another day is ignored, while a change from another module refreshes the
    // list whatever its id.
    if (senderModuleId != TModuleID::miPlanner || dataRowId == int(DateTimeToOleDate(SelectedDate().startOfDay())))
        RefreshList();
}

void TfrmplannerReception::DoDataRowSigned(TModuleID, int)
{
    ReloadList();
}

void TfrmplannerReception::DoDataRowAdded(TModuleID senderModuleId, int)
{
    // A running timer is not started again, so a steady stream of new appointments cannot keep
    // putting the refresh off.
    if (senderModuleId == TModuleID::miPlanner && !m_reloadTimer->isActive())
        m_reloadTimer->start();
}

void TfrmplannerReception::DoModuleNotify(int value)
{
    TZVSlideFrame::DoModuleNotify(value);
    if (value == kNotifySettingsChanged) {
        // Called separately although RefreshList ends with it, because RefreshList returns early
        // when the frame is not idle, and the macro button depends on the settings.
        UpdateButtons();
        RefreshList();
    }
}

void TfrmplannerReception::DoWorkForChanged(const TZVParty*)
{
    // The buttons depend on the party's rights, which UpdateButtons reads again.
    UpdateButtons();
}

void TfrmplannerReception::DoStyleChanged(TModuleID moduleId)
{
    TZVSlideFrame::DoStyleChanged(moduleId);
    m_preview->Reformat();
}

} // namespace qor
