/*
 * Runs the planner module of one container: it offers actions, menus and navigator items and
 * builds the frames and mini panels behind them. The actions write a command text with parameters
 * and pass it to ExecuteCommand; the factories set up in AddFrames then choose the widget from
 * those parameters, so the strings must match on both sides. The plan-item source and the units
 * cache are shared by the whole process and take the caller's session on each access.
 * StartMessages enables the actions and loads the stored views, which the destructor saves. Work
 * on single appointments goes to m_actions, previews to m_previews.
 */
#include "Planner_Data.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "PatientAppointmentsFrame.h"
#include "PatientLookup.h"
#include "AppointmentExchange.h"
#include "PlannerActions.h"
#include "Planer_frmCancelList.h"
#include "Planner_AppointmentView.h"
#include "PlannerItemTexts.h"
#include "PlannerPreviews.h"
#include "Planner_Templates.h"
#include "Clock.h"
#include "RegItem.h"
#include "PlannerBroadcast.h"
#include "PlannerLookups.h"
#include "PlannerOverView.h"
#include "PlannerPatientHost.h"
#include "PlannerWaitingHost.h"
#include "Planner_MiniWaitLists.h"
#include "Planner_WaitEdit.h"
#include "Planner_WaitingView.h"
#include "Planner_WaitingList.h"
#include "PlannerPrintouts.h"
#include "PlannerSettings.h"
#include "Planner_MiniCaseBook.h"
#include "Planner_MiniMyWork.h"
#include "planner_Reception.h"
#include "SPBasePlanner.h"
#include "SPDay.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVFrame.h"
#include "MacroCommand.h"
#include "ParamList.h"
#include "MessageDialogs.h"
#include "ZVParty.h"
#include "ZVPlanners.h"
#include "ZVTreeNavigator.h"
#include "TmWaitListFacade.h"
#include "XmlDocument.h"
#include "ZVApplicationEvents.h"
#include "ZVUnitsCache.h"
#include "ufrmPlannerEdit.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace qor {

namespace {

constexpr int kPlannerImageIndex = 41;
constexpr int kReceptionImageIndex = 42;
constexpr int kWaitingImageIndex = 55;
constexpr int kTemplatesImageIndex = 74;
// Negative, so it cannot meet the index of a stored view, which AddStoredView counts up from 0.
constexpr int kOwnPlannerViewIndex = -5;
const QSize kMiniSize{350, 135};

// The process-wide objects, made for the first session that asks.
struct SharedPlannerObjects {
    // Members are destroyed in reverse order, so at process end the source goes before the units
    // cache, the same order FreeSharedObjects uses.
    std::unique_ptr<TzvUnitsCache> units;
    std::unique_ptr<TZVPlannerSource> source;
};

SharedPlannerObjects& Shared()
{
    // Made on the first call, so no order between static objects of different units matters.
    static SharedPlannerObjects shared;
    return shared;
}

// A plan item the user moved or resized: its appointment takes the new times and the days are read
// again (once the posting is done when the item is one of the source's own).
void PlanItemMoved(TZVPlannerSource& source, TSPPlanItem& item)
{
    // A failed store only beeps; the reread below runs either way, so the grid goes back to
    // showing the times as stored.
    if (!StoreMovedPlanItem(source.Session(), item))
        QApplication::beep();
    // These are copied out before the refresh, because the deferred call must not touch the item,
    // which may be gone by then. The floor turns times into whole days: an item from 45000.95 to
    // 45001.02 refreshes days 45000 to 45001.
    const int column = item.ResourceID();
    const TDateTime first = std::floor(item.StartTime());
    const TDateTime last = std::floor(item.EndTime());
    // An item outside the source can be refreshed around at once. One of the source's own is still
    // being posted here, so the reread waits for the event loop; with the source as the timer's
    // context, the call is dropped if the source is destroyed first.
    if (source.IndexOfItem(&item) < 0)
        source.RefreshRange(column, first, last);
    else
        QTimer::singleShot(0, &source, [&source, column, first, last] { source.RefreshRange(column, first, last); });
}

// The session user's choice of plan-item texts; the defaults without settings.
TPlanItemTextSettings SessionPlanItemTextSettings()
{
    // Both the frame data and its settings may be null; either case gives default text settings.
    const TZVFrameData* frameData = FrameData();
    TRegItem* settings = frameData ? frameData->Settings() : nullptr;
    return settings ? PlanItemTextSettingsOf(TZVPlannerSettings(PlannerSettingsRoot(*settings))) : TPlanItemTextSettings();
}

} // namespace

// The actions are made in the initializer list, and their handlers capture this but run only when
// triggered. The helper objects at the end receive a module still under construction, so their
// constructors may keep the reference but must not call back into it.
TZVplannerData::TZVplannerData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_viewPlanner(AddModuleAction(QStringLiteral("act0BViewPlanner"), tr("My Planner"), kPlannerImageIndex,
                                    TActionCategory::OverView, [this] { OpenOverview(QString()); })),
      m_appointments(AddModuleAction(QStringLiteral("act07Appointments"), tr("Appointment"), kPlannerImageIndex,
                                     TActionCategory::OverView, [this] { OpenOverview(QString()); })),
      m_ownPlanner(AddModuleAction(QStringLiteral("actOwnPlanner"), tr("My planner"), kPlannerImageIndex,
                                   [this] { OpenStoredViewOverview(QString()); })),
      m_templates(AddModuleAction(QStringLiteral("act0BTemplates"), tr("Templates"), kTemplatesImageIndex,
                                  TActionCategory::OverView, [this] { OpenTemplatesOverview(); })),
      m_reception(AddModuleAction(QStringLiteral("act0BReception"), tr("At reception"), kReceptionImageIndex,
                                  TActionCategory::OverView, [this] { OpenOverviewOfType(QStringLiteral("Reception")); })),
      m_waitingList(AddModuleAction(QStringLiteral("act0BWaitingList"), tr("Waitinglist"), kWaitingImageIndex,
                                    TActionCategory::OverView, [this] { OpenWaitingListOverview(std::nullopt); })),
      m_sendToPlanner(AddModuleAction(QStringLiteral("act4CSendTo_Planner"), tr("New appointment"), kPlannerImageIndex,
                                      [this] { SendToPlannerExecute(); })),
      m_sendToWaiting(AddModuleAction(QStringLiteral("act4CSendTo_Waiting"), tr("New place on waitinglist"), kWaitingImageIndex,
                                      [this] { NewWaitingExecute(true); })),
      m_newAppointment(AddModuleAction(QStringLiteral("act0FNewAppointment"), tr("Appointment"), kPlannerImageIndex,
                                       TActionCategory::New, [this] { NewAppointmentExecute(false); })),
      m_newWaiting(AddModuleAction(QStringLiteral("act0FNewWaiting"), tr("Place on waitinglist"), kWaitingImageIndex,
                                   TActionCategory::New, [this] { NewWaitingExecute(false); })),
      m_patientHost(std::make_unique<TPlannerPatientHost>(*this)), m_actions(std::make_unique<TPlannerAppointmentActions>(*this)),
      m_previews(std::make_unique<TPlannerPreviews>(*this)), m_waitingHost(std::make_unique<TPlannerWaitingHost>(*this))
{
    m_viewPlanner->setToolTip(tr("Appointments overview"));
    m_newAppointment->setToolTip(tr("New appointment"));
    // The index starts at -1 so that an overlay without an image can be told apart: a negative
    // value afterwards falls back to the plain planner image. The waiting-list image below works
    // the same way with its own fallback.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newAppointment, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kPlannerImageIndex);
    int waitingImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newWaiting, waitingImageIndex, kModuleID);
    m_waitingImageIndex = waitingImageIndex >= 0 ? waitingImageIndex : kWaitingImageIndex;
    AddCategoryMenuItem(MenuCreate(), QStringLiteral("muNewAppointment"), m_newAppointment);
    AddCategoryMenuItem(MenuCreate(), QStringLiteral("muNewWaiting"), m_newWaiting);

    // This is a second action that triggers m_appointments; it takes the icon and text once, so
    // later changes to them do not reach the menu entry.
    QAction* overviewItem = MenuVisa().addAction(m_appointments->icon(), m_appointments->text());
    overviewItem->setObjectName(QStringLiteral("Appointments"));
    connect(overviewItem, &QAction::triggered, m_appointments, &QAction::trigger);

    m_temporaryView.Name = QString::fromLatin1(kTemporaryViewName);
    SetCaption(tr("Planner"));
    AddFrames();
    BuildMyWorkMenu();
    BuildNavigatorPopup();
}

TZVplannerData::~TZVplannerData()
{
    // Saves only what was loaded. A module whose views were never read holds an empty list, and
    // writing that would replace the user's stored views.
    const TZVFrameData* frameData = FrameData();
    if (m_storedViewsLoaded && frameData && frameData->Settings())
        SaveStoredViews();
    // Only the "My work" module ends the life of the shared objects; closing a casebook leaves
    // them for the others. References obtained from Source() or UnitsCache() must not be used
    // after this point, and a later call makes new objects.
    if (IsMyWork())
        FreeSharedObjects();
}

void TZVplannerData::AddFrames()
{
    Frames().AddFrame(TModuleCommand::mcOverView,
                      [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) -> QWidget* {
                          // The same command opens the planner overview in "My work" and the
                          // patient's appointments in any other container.
                          return IsMyWork() ? MakeOverview(owner, command) : MakePatientOverview(owner);
                      });
    Frames().AddFrame(TModuleCommand::mcView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) -> QWidget* {
        // The parameter alone decides between the two views; a missing or unknown value ends in
        // the message below and no frame.
        const QString viewType = command.ParamCommand().ParamList().GetParam(QStringLiteral("ViewType"));
        if (viewType == QLatin1String("vWaitingItem"))
            return new TfrmPlannerWaitingView(*m_waitingHost, owner);
        if (viewType == QLatin1String("vPlannerItem"))
            return new TfrmPlannerAppointmentView(*m_actions, owner);
        ShowMessageDlg(tr("Tjoflong! Anropet till edit saknar CViewParamName"), MsgDlgType::mtError, mbOK);
        return nullptr;
    });
    Frames().AddFrame(TModuleCommand::mcSettings, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand&) {
        return new TZVplannerSettingsFrame(*this, owner);
    });
    // New and edit share one factory. kind is captured by value because the loop variable is gone
    // when the factory runs, and it only selects the error text: a new command without a type is
    // reported differently from an edit command out of an old macro.
    for (TModuleCommand kind : {TModuleCommand::mcNew, TModuleCommand::mcEdit})
        Frames().AddFrame(kind, [this, kind](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) -> QWidget* {
            const QString editType = command.ParamCommand().ParamList().GetParam(QString::fromLatin1(kEditTypeParam));
            if (editType == QLatin1String("eWaitingItem"))
                return new TfrmPlanerWaitEdit(*m_waitingHost, owner);
            if (editType == QLatin1String("ePlannerItem"))
                return new TfrmplannerEdit(*this, owner);
            ShowMessageDlg(kind == TModuleCommand::mcNew ? tr("Tjoflong! Anropet till edit saknar CEditParamName")
                                                         : tr("Error in macro, Please remove planner from old macro."),
                           MsgDlgType::mtError, mbOK);
            return nullptr;
        });
    // Today's appointments and the waiting lists in "My work"; in casebooks every mini panel is
    // the patient's current appointments, which "My work" does not show.
    Frames().AddMiniPanel(
        QStringLiteral("MMUserDay"), tr("Todays appointments"),
        [this](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* {
            if (IsMyWork())
                return new TfrmPlannerMiniMyWork(*this, owner, bus);
            return new TfrmPlannerMiniCaseBook(*m_patientHost, owner, bus);
        },
        kMiniSize);
    Frames().AddMiniPanel(
        QStringLiteral("MMWLWork"), tr("Waiting lists"),
        [this](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* {
            if (IsMyWork())
                return new TfrmPlannerMiniWaitList(*m_waitingHost, owner, bus);
            return new TfrmPlannerMiniCaseBook(*m_patientHost, owner, bus);
        },
        kMiniSize);
    Frames().AddMiniPanel(
        QString::fromLatin1(kPatientMini), tr("Current appointments"),
        [this](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* {
            if (IsMyWork())
                return nullptr;
            return new TfrmPlannerMiniCaseBook(*m_patientHost, owner, bus);
        },
        kMiniSize);
}

TModuleImage TZVplannerData::GetModuleImage(const QString& commandName) const
{
    // Only the waiting-list panel has an image of its own; other command names get the module's
    // image.
    return {&ImageModule2().cxModules_32().Icons(),
            commandName == QLatin1String("MMWLWork") ? m_waitingImageIndex : OrgImageIndex()};
}

void TZVplannerData::GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items)
{
    TZVdaModuleOf::GetMiniVariants(framesetKind, caption, visible, items);
    const bool myWork = framesetKind == ContainerType::ctUser;
    const bool casebook = framesetKind == ContainerType::ctCasebook || framesetKind == ContainerType::ctPatientAdm;
    // Keeps the patient panel for casebooks and the other panels for "My work"; in a container of
    // neither kind nothing is left. The semicolon ends the name, so a panel whose name merely
    // begins like kPatientMini does not match. In a casebook, for example, "MMUserDay;..." is
    // removed because myWork is false. The base call must come first, since it supplies the items
    // filtered here.
    items.removeIf([myWork, casebook](const QString& item) {
        return item.startsWith(QLatin1String(kPatientMini) + u';') ? !casebook : !myWork;
    });
}

QWidget* TZVplannerData::MakeOverview(QWidget* owner, const TZVOpenModuleCommand& command)
{
    const QString overViewType = command.ParamCommand().ParamList().GetParam(QString::fromLatin1(kOverViewTypeParam));
    // The templates, waiting lists and the reception are frames of their own.
    if (overViewType == QLatin1String("TemplatesEdit"))
        return MakeTemplatesFrame(owner);
    if (overViewType == QLatin1String("WaitingList"))
        return new TfrmplannerWaitingList(*m_waitingHost, owner);
    if (overViewType == QLatin1String("Reception"))
        return new TfrmplannerReception(*this, owner);
    const QString viewName = command.ParamCommand().ParamList().GetParam(QString::fromLatin1(kStoredViewNameParam));
    // An empty name and the temporary view need no stored entry. Other names are looked up in
    // m_storedViews, so the views have to be loaded before a command with such a name arrives, or
    // it is reported as deleted.
    const bool known = viewName.isEmpty() || viewName == QLatin1String(kTemporaryViewName) ||
                       std::any_of(m_storedViews.cbegin(), m_storedViews.cend(),
                                   [&](const TzvStoredPlannerView& view) { return view.Name == viewName; });
    if (!known) {
        ShowMessageDlg(tr("The stored view '%1' that's in your startlist has been deleted.\r\n"
                          "Please recreate your startlist.")
                           .arg(viewName),
                       MsgDlgType::mtWarning, mbOK);
        return nullptr;
    }
    auto* overview = new TfrmplannerOverView(*this, owner);
    // There is one handler per module, so the overview made last receives the focus links. The
    // QPointer turns null when that overview is destroyed, and a link followed later then does
    // nothing. An item outside the loaded source is ignored as well.
    m_previews->OnFocusItem = [this, shown = QPointer<TfrmplannerOverView>(overview)](const QString& itemId) {
        if (TSPPlanItem* item = shown ? Source().FindItemByID(itemId) : nullptr)
            shown->FocusItem(*item);
    };
    return overview;
}

QWidget* TZVplannerData::MakeTemplatesFrame(QWidget* owner)
{
    // The templates frame gets the shared objects and a callback that posts
    // kNotifyTemplatesChanged, so it needs no reference to this module.
    return new TfrmPlannerTemplates(
        {Session(), UnitsCache(), Source(), OverviewResolution(), [this] { PostModuleNotify(kNotifyTemplatesChanged); }}, owner);
}

// The type is the parameter MakeOverview compares, so a text it does not know opens the ordinary
// planner overview.
void TZVplannerData::OpenOverviewOfType(const QString& overViewType)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().ParamList().AddParam(QString::fromLatin1(kOverViewTypeParam), overViewType);
    ExecuteCommand(this, command.ToString());
}

// With myWorkJournal the macro also gets a journal part with type 0 and patient 0; without it the
// journal part is not touched. The module part is the same in both cases.
void TZVplannerData::SetOverviewMacro(TZVMacroCommand& macro, const QString& overViewType, bool myWorkJournal) const
{
    if (myWorkJournal) {
        macro.Journal().SetJournalTypeID(0);
        macro.Journal().SetPatientID(0);
    }
    macro.Module().SetModuleID(ModuleIDToInt(kModuleID));
    macro.Module().SetCommand(TModuleCommand::mcOverView);
    macro.Module().ParamCommand().ParamList().AddParam(QString::fromLatin1(kOverViewTypeParam), overViewType);
}

void TZVplannerData::OpenTemplatesOverview()
{
    TZVMacroCommand macro;
    SetOverviewMacro(macro, QStringLiteral("TemplatesEdit"), true);
    macro.Module().ParamCommand().SetViewState(TViewState::vsView);
    ExecuteCommand(this, macro.ToString());
}

void TZVplannerData::OpenWaitingListOverview(std::optional<int> tmWaitListId)
{
    TZVMacroCommand macro;
    // Without a list id the macro carries the journal part; with one it carries the id instead.
    // The optional tests presence and not value, so id 0 would still be passed: id 12 adds
    // "WLstID" with "12".
    SetOverviewMacro(macro, QStringLiteral("WaitingList"), !tmWaitListId);
    if (tmWaitListId)
        macro.Module().ParamCommand().ParamList().AddParam(QStringLiteral("WLstID"), QString::number(*tmWaitListId));
    ExecuteCommand(this, macro.ToString());
}

QWidget* TZVplannerData::MakePatientOverview(QWidget* owner)
{
    return new TfrmplannerPatientOverview(*this, owner);
}

// A module without a party is not in "My work", so callers may ask before the party is set.
bool TZVplannerData::IsMyWork() const
{
    return Party() && Party()->GetContainerType() == ContainerType::ctUser;
}

namespace {

// Sets no overview type, so MakeOverview passes its special frames and reaches the stored-view
// check, where an empty name is accepted.
void SetStoredViewOverview(TZVOpenModuleCommand& command, const QString& storedViewName)
{
    command.SetModuleID(ModuleIDToInt(TZVplannerData::kModuleID));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().ParamList().AddParam(QString::fromLatin1(TZVplannerData::kStoredViewNameParam), storedViewName);
}

} // namespace

void TZVplannerData::OpenOverview(const QString& storedViewName)
{
    TZVOpenModuleCommand command;
    SetStoredViewOverview(command, storedViewName);
    ExecuteCommand(this, command.ToString());
}

void TZVplannerData::OpenStoredViewOverview(const QString& storedViewName)
{
    TZVOpenModuleCommand command;
    SetStoredViewOverview(command, storedViewName);
    command.ParamCommand().ParamList().AddParam(QStringLiteral("ViewType"), QStringLiteral("vPlannerItem"));
    ExecuteCommand(this, command.ToString());
}

FacadeSession TZVplannerData::Session() const
{
    return PartySession(Party());
}

void TZVplannerData::BindPlanItemTexts(TZVPlannerSource& source)
{
    // The user's settings are read for each filled item, so a changed choice of texts shows at the
    // next fill without binding again.
    source.OnFillItem = [](TSPPlanItem& item, const DataSet& row) {
        FillPlanItemText(item, row, SessionPlanItemTextSettings(), Today());
    };
    // The cache is fetched on each use and not captured, because FreeSharedObjects may have
    // replaced it since. The source is captured by reference and so must outlive the handler it
    // holds.
    ShowUnitNamesAsItemTexts(source, [&source]() -> TzvUnitsCache& { return SharedUnitsCache(source.Session()); });
}

TZVPlannerSource& TZVplannerData::SharedSource(const FacadeSession& session)
{
    // Binding to the pointer's own slot lets the first call fill it for the whole process. Images
    // and handlers are set once, at creation.
    auto& source = Shared().source;
    if (!source) {
        source = std::make_unique<TZVPlannerSource>(session);
        source->SetImages(&ImageModule2().Common_Images16());
        source->OnPostItem = [shared = source.get()](TSPCustomSource*, TSPPlanItem* item) { PlanItemMoved(*shared, *item); };
        BindPlanItemTexts(*source);
    }
    // The source may have been made for another session, so it takes the caller's before it is
    // handed out.
    source->RenewSession(session);
    return *source;
}

// Same scheme as SharedSource: made once, then given the session of whoever asks. The returned
// reference lasts until FreeSharedObjects.
TzvUnitsCache& TZVplannerData::SharedUnitsCache(const FacadeSession& session)
{
    auto& units = Shared().units;
    if (!units)
        units = std::make_unique<TzvUnitsCache>(session);
    units->RenewSession(session);
    return *units;
}

void TZVplannerData::FreeSharedObjects()
{
    // The source goes first, since its text handler asks for the units cache.
    Shared().source.reset();
    Shared().units.reset();
}

// One planner unit among the session's units is enough; whether the session's own unit is one is
// asked through UnitHasPlanner.
bool TZVplannerData::HasPlannerAccess()
{
    TzvUnitsCache& units = UnitsCache();
    for (int index = 0; index < units.UnitCount(); ++index) {
        if (units.GetUnit(index)->IsPlannerUnit())
            return true;
    }
    return false;
}

bool TZVplannerData::UnitHasPlanner(int unitId)
{
    TzvUnitCache* unit = UnitsCache().FindUnit(unitId);
    // A unit that is not in the cache counts as having no planner.
    return unit && unit->IsPlannerUnit();
}

const QList<TZVplannerData::TWaitingList>& TZVplannerData::WaitingLists()
{
    if (!m_waitingListsLoaded) {
        // The flag and not the list's size marks the load, so a unit without waiting lists is
        // queried only once. The result stays for the life of the module and belongs to the unit
        // the session had at that moment.
        m_waitingListsLoaded = true;
        const FacadeSession session = Session();
        std::unique_ptr<DataSet> rows = FacadeProxy::Call(session, TmWaitListFacade::GetUnitWaitLists, session.unitId);
        for (rows->First(); !rows->Eof(); rows->Next())
            m_waitingLists.append({rows->FieldByName("TmWaitListID").AsInteger(), rows->FieldByName("Name").AsString()});
    }
    return m_waitingLists;
}

QString TZVplannerData::WaitingListName(int tmWaitListId)
{
    // Goes through WaitingLists(), so the first lookup may trigger the query. An unknown id gives
    // an empty name.
    for (const TWaitingList& list : WaitingLists()) {
        if (list.TmWaitListID == tmWaitListId)
            return list.Name;
    }
    return QString();
}

QString TZVplannerData::GetCommandCaption(const QString& commandText) const
{
    TZVOpenModuleCommand command;
    command.Parse(commandText);
    const TZVParamList& params = command.ParamCommand().ParamList();
    // The texts compared here are the ones GetModuleCommands writes into its commands, and both
    // must change together. A type without a case here leaves the switch and takes the base
    // class's caption, as "WaitingList" does.
    switch (command.GetCommand()) {
    case TModuleCommand::mcOverView:
    case TModuleCommand::mcView: {
        const QString type = params.GetParam(QString::fromLatin1(kOverViewTypeParam));
        if (type == QLatin1String("OverViewType"))
            return tr("Planner");
        if (type == QLatin1String("Reception"))
            return tr("Reception");
        if (type == QLatin1String("TemplatesEdit"))
            return tr("Planner templates");
        break;
    }
    case TModuleCommand::mcNew:
    case TModuleCommand::mcEdit: {
        const QString type = params.GetParam(QString::fromLatin1(kEditTypeParam));
        if (type == QLatin1String("eWaitingItem"))
            return tr("New place on waitinglist");
        if (type == QLatin1String("ePlannerItem"))
            return tr("New appointment");
        break;
    }
    default:
        break;
    }
    return TZVdaModule::GetCommandCaption(commandText);
}

QMenu* TZVplannerData::GetMainMenu()
{
    if (!IsMyWork())
        return &MainMenu();
    // The waiting-list entries are rebuilt each time the menu is asked for, so they follow the
    // current lists.
    RebuildWaitingListMenu();
    return &m_myWorkMenu;
}

TZVNavigatorItem* TZVplannerData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    if (context == ContainerType::ctUser) {
        // Returns the first item added. With waiting lists and planner access that is the waiting
        // list, followed by own planner and reception; with access alone it is own planner; with
        // neither it stays null.
        TZVNavigatorItem* first = nullptr;
        if (HasWaitingLists())
            first = navigator->AddModuleItem(ngAdministration, ModuleIDToInt(kModuleID), m_waitingList->text(), m_waitingList, 0,
                                             m_newWaiting);
        if (!HasPlannerAccess())
            return first;
        TZVNavigatorItem* ownPlanner = navigator->AddModuleItem(ngAdministration, ModuleIDToInt(kModuleID), m_ownPlanner->text(),
                                                                m_ownPlanner, 0, m_newAppointment);
        navigator->AddModuleItem(ngAdministration, ModuleIDToInt(kModuleID), m_reception->text(), m_reception, -1, nullptr);
        return first ? first : ownPlanner;
    }
    // Outside "My work" the one item is added without an access check; StartMessages disables its
    // action when access is missing.
    return navigator->AddModuleItem(ngPatientAdministration, ModuleIDToInt(kModuleID), tr("Appointments"), m_appointments, 0,
                                    m_newAppointment);
}

void TZVplannerData::GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list)
{
    if (kind != ContainerType::ctUser)
        return;
    // Each row is a caption, a command and the one parameter that selects its frame. The value
    // "OverViewType" matches none of the special types in MakeOverview, which is how the "Planner"
    // row reaches the ordinary overview.
    const struct {
        QString caption;
        TModuleCommand command;
        const char* param;
        const char* value;
    } commands[] = {
        {tr("Planner"), TModuleCommand::mcOverView, kOverViewTypeParam, "OverViewType"},
        {tr("Reception"), TModuleCommand::mcOverView, kOverViewTypeParam, "Reception"},
        {tr("Planner templates"), TModuleCommand::mcOverView, kOverViewTypeParam, "TemplatesEdit"},
        {tr("New place on waitinglist"), TModuleCommand::mcNew, kEditTypeParam, "eWaitingItem"},
        {tr("New appointment"), TModuleCommand::mcNew, kEditTypeParam, "ePlannerItem"},
    };
    for (const auto& entry : commands) {
        const int index = list.Add(entry.caption, entry.command);
        list.GetItem(index).command->ParamCommand().ParamList().AddParam(QString::fromLatin1(entry.param),
                                                                         QString::fromLatin1(entry.value));
    }
}

bool TZVplannerData::AcceptsModuleMessage(const ModuleDataExchange::TXMLQorModuleDataExchange& document,
                                          const QString& actionName)
{
    if (actionName == m_sendToPlanner->objectName()) {
        // Works on a copy, so the caller's document stays as it was. The unit asked about is the
        // one the document names, which need not be the session's.
        ModuleDataExchange::TXMLQorModuleDataExchange sent = document;
        return UnitHasPlanner(sent.Party().Unit().ID());
    }
    if (actionName == m_sendToWaiting->objectName())
        return HasWaitingLists();
    return false;
}

void TZVplannerData::StartMessages()
{
    TZVdaModule::StartMessages();
    // The order of the conditions matters: the units are asked for only once a party with frame
    // data exists. Without them the actions are simply disabled.
    const bool access = Party() && Party()->FrameData() && HasPlannerAccess();
    for (QAction* action : {m_viewPlanner, m_appointments, m_ownPlanner, m_reception, m_templates})
        action->setEnabled(access);
    // Looking at planners needs any planner unit, while a new appointment also needs the session's
    // own unit to be one.
    m_newAppointment->setEnabled(access && UnitHasPlanner(SessionUnitID()));
    m_newWaiting->setEnabled(Party() && Party()->FrameData() && HasWaitingLists());
    // This method can run more than once; the flag keeps a later run from reading the stored views
    // over changes made since the first load.
    if (access && !m_storedViewsLoaded) {
        LoadStoredViews();
        RebuildViewMenu();
    }
}

void TZVplannerData::NewAppointmentExecute(bool pasteLinks, std::optional<int> plannerRes)
{
    // Checked again here because this can be called without going through the action that
    // StartMessages disables.
    if (!HasPlannerAccess()) {
        ShowMessageDlg(tr("You don't have access to any planner, and hence you can't schedule an appointment. Please "
                          "contact your administrator."),
                       MsgDlgType::mtWarning, mbOK);
        return;
    }
    // The journal part comes before the module part in the command text; in "My work" it is empty
    // and the command is the module part alone.
    ExecuteCommand(this, JournalPartOutsideMyWork() +
                             m_actions->NewAppointmentCommand(m_actions->NewDocument(), pasteLinks, plannerRes));
}

void TZVplannerData::NewAppointmentFromGrid(const TSPBasePlanner* grid)
{
    if (!m_newAppointment->isEnabled())
        return;
    // The cast gives null for a null grid and for grids other than a day planner; then no time
    // scale is passed. A day planner hands over its scale as a number, so the new appointment can
    // follow the grid it was started from.
    const auto* day = qobject_cast<const TSPDayPlanner*>(grid);
    NewAppointmentExecute(false, day ? std::optional<int>(int(day->TimeScale())) : std::nullopt);
}

// The active frame's data goes with the new appointment, and the editor takes the link clipboard;
// without an active frame the appointment starts from the party alone.
void TZVplannerData::SendToPlannerExecute()
{
    ModuleDataExchange::TXMLQorModuleDataExchange document = m_actions->NewDocument();
    if (TZVFrame* frame = ActiveContainerFrame()) {
        // The frame adds to the document the module has already prepared. An empty identifier
        // leaves the document's own request identifier in place.
        const QString requestIdent = frame->FillModuleMessage(document);
        if (!requestIdent.isEmpty())
            document.SetRequestIdent(requestIdent);
    }
    ExecuteCommand(this, JournalPartOutsideMyWork() + m_actions->NewAppointmentCommand(std::move(document), true));
}

void TZVplannerData::NewWaitingExecute(bool pasteLinks)
{
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(0);
    command.Journal().SetPatientID(0);
    command.Module().SetModuleID(ModuleIDToInt(kModuleID));
    command.Module().SetCommand(TModuleCommand::mcNew);
    TZVModuleParamCommand& params = command.Module().ParamCommand();
    params.SetViewState(TViewState::vsNew);
    params.ParamList().AddParam(QString::fromLatin1(kEditTypeParam), QStringLiteral("eWaitingItem"));
    // Without a party the kind is ctNone, so the casebook branch below is reached only when a
    // party exists.
    const ContainerType kind = Party() ? Party()->GetContainerType() : ContainerType::ctNone;
    if (kind == ContainerType::ctCasebook || kind == ContainerType::ctPatientAdm)
        params.ParamList().AddParam(QStringLiteral("PatID"), QString::number(Party()->Patient().ID()));
    if (Party())
        params.ParamList().AddParam(QStringLiteral("LiableID"), QString::number(Party()->CareLiable().ID()));
    // A bare line without a value: its presence is the request to paste. Only the send-to action
    // asks for it.
    if (pasteLinks)
        params.ParamList().AddLine(QStringLiteral("PasteLink"));
    ExecuteCommand(this, command.ToString());
}

QString TZVplannerData::JournalPartOutsideMyWork() const
{
    // Empty in "My work" and without a party, so the result can be put in front of a command
    // unconditionally.
    if (!Party() || Party()->GetContainerType() == ContainerType::ctUser)
        return {};
    TZVMacroCommand macro;
    macro.Journal().SetJournalTypeID(0);
    macro.Journal().SetPatientID(0);
    return macro.ToString();
}

void TZVplannerData::CreateEvents()
{
    Events().SetOnNewWithData([this](TModuleID sender, const QString& text) { DoNewWithData(sender, text); });
    // A text message naming a waiting-list entry is answered with a beep and changes nothing.
    Events().SetOnReceiveString([](TModuleID, const QString& text) {
        if (NamesAWaitingListEntry(text))
            QApplication::beep();
    });
}

bool TZVplannerData::NamesAWaitingListEntry(const QString& text)
{
    TZVParamList params;
    params.SetText(text);
    bool whole = false;
    // toInt sets whole only if the entire text is a number: "12" passes, while "12a" or a missing
    // parameter fails. The number itself is not used.
    params.GetParam(QStringLiteral("WAITING_LIST_ID")).toInt(&whole);
    return whole && params.GetParam(QStringLiteral("MODULE_ID")) == QLatin1String("miPlanner");
}

void TZVplannerData::DoNewWithData(TModuleID sender, const QString& text)
{
    // Data events of other modules are ignored before any parsing.
    if (sender != TModuleID::miPlanner)
        return;
    try {
        auto document = ModuleDataExchange::GetQorModuleDataExchange(XmlDocument::ParseText(text));
        // A day comes back only when the broadcast concerned appointments to reload, and listeners
        // are then told which day changed. The booking below is tested independently, so one
        // document can lead to both.
        if (const std::optional<int> day = ReloadBroadcastAppointments(document, Source(), UnitsCache()))
            Events().PostDataRowChanged(*day);
        if (const std::optional<TWaitingListBooking> booking = WaitingListBookingOf(document))
            MarkWaitingEntryBooked(Session(), booking->entryId, booking->itemId, booking->linkId);
    } catch (const std::exception&) {
        // Covers parsing, reloading and booking alike: an exception in an earlier step skips the
        // later ones, and the event handler's caller sees none of it.
        QApplication::beep();
    }
}

QList<std::pair<QString, int>> TZVplannerData::MyWorkModules()
{
    QList<std::pair<QString, int>> modules;
    for (TZVdaModule* module : SessionFrameData().GetMainContainerModules())
        if (module->ModuleContexts() & kContextMyWork)
            modules.append({module->Caption(), ModuleIDToInt(module->ModuleID())});
    return modules;
}

int TZVplannerData::LoginUserID() const
{
    return SessionFrameData().LoginUser().ID();
}

bool TZVplannerData::PatNotifyByDefault()
{
    return TZVPlannerSettings(&SettingsRoot()).GetPatNotifyByDefault();
}

int TZVplannerData::OverviewResolution()
{
    return TZVPlannerSettings(&SettingsRoot()).GetOverviewResolution();
}

TZVPatient TZVplannerData::LoadPatient(int patientId)
{
    // The qualifier selects the free function; without it the member would hide that function and
    // call itself.
    return qor::LoadPatient(Session(), patientId);
}

QList<TzvUnitCache*> TZVplannerData::PlannerUnits()
{
    QList<TzvUnitCache*> units;
    // The pointers belong to the shared cache, so the list must not be kept beyond
    // FreeSharedObjects.
    for (int index = 0; index < UnitsCache().UnitCount(); ++index)
        units << UnitsCache().GetUnit(index);
    // Compares by the rules of the user's locale, so accented letters sort where the user expects
    // them.
    std::sort(units.begin(), units.end(), [](auto* a, auto* b) { return a->Name().localeAwareCompare(b->Name()) < 0; });
    return units;
}

IPlannerPatientOverViewHost* TZVplannerData::PatientOverviewHost()
{
    return m_patientHost.get();
}

TZVPlannerSource& TZVplannerData::Source()
{
    return SharedSource(Session());
}

TzvUnitsCache& TZVplannerData::UnitsCache()
{
    return SharedUnitsCache(Session());
}

TRegItem& TZVplannerData::SettingsRoot()
{
    TRegItem* settings = SessionFrameData().Settings();
    // Callers get a reference and no null to test, so a session without settings ends in an
    // exception. This also applies to the methods here that read a setting, such as
    // OverviewResolution.
    if (!settings)
        throw Exception(QStringLiteral("The planner module's session has no settings"));
    return *PlannerSettingsRoot(*settings);
}

int TZVplannerData::SessionUnitID() const
{
    return Session().unitId;
}

std::optional<QString> TZVplannerData::UnitName(int unitId)
{
    TzvUnitCache* unit = UnitsCache().FindUnit(unitId);
    // No value means the unit is unknown, which keeps it apart from a unit with an empty name.
    return unit ? std::optional<QString>(unit->Name()) : std::nullopt;
}

TzvStoredPlannerView& TZVplannerData::AddStoredView()
{
    m_storedViews.append(TzvStoredPlannerView());
    // The index equals the position in the list: the third view gets 2. The returned reference is
    // valid only until the list changes again, because appending may move the elements.
    m_storedViews.last().Index = int(m_storedViews.size()) - 1;
    return m_storedViews.last();
}

// Built anew on each call and never put in m_storedViews, so it follows the current session: one
// day, grouped by resource, with the login user in the session's unit as its only resource.
TzvStoredPlannerView TZVplannerData::OwnPlannerView()
{
    TzvStoredPlannerView view;
    view.Clear();
    view.Index = kOwnPlannerViewIndex;
    view.Name = OwnPlannerCaption();
    view.Kind = 0;
    view.DayCount = 1;
    view.GroupBy = quint8(TSPGroupBy::grResource);
    // The resolution is narrowed to eight bits, so it has to lie between 0 and 255.
    view.TimeScale = quint8(OverviewResolution());
    view.AddResource(SessionUnitID(), SessionFrameData().LoginUser().ID());
    return view;
}

QString TZVplannerData::OwnPlannerCaption() const
{
    return tr("My planner");
}

const TzvSlotCode* TZVplannerData::FindCode(int codeId)
{
    return Source().FindCode(codeId);
}

const TzvSlotCode* TZVplannerData::FindCodeByName(const QString& name)
{
    return FindTimeTypeByName(Source().Codes(), name);
}

void TZVplannerData::FillCodeColorBox(QComboBox& combo)
{
    FillTimeTypeColorBox(combo, Source().Codes());
}

void TZVplannerData::NewAppointment(TZVFrame& frame, TSPBasePlanner* grid, TzvDragObject* dragObject)
{
    m_actions->NewAppointmentAt(frame, grid, dragObject);
}

void TZVplannerData::EditAppointment(TZVFrame& frame, TSPBasePlanner& grid)
{
    m_actions->OpenSelectedPlanItem(frame, grid);
}

void TZVplannerData::ViewAppointment(TZVFrame& frame, TSPPlanItem& item)
{
    // Only the item's id is passed on, so the plan item need not outlive the call.
    m_actions->ViewAppointment(frame, item.ItemID);
}

void TZVplannerData::ToggleArrived(TZVFrame&, TSPBasePlanner& grid)
{
    // Works on the grid's own selection; the frame plays no part, and the same holds for
    // cancelling below.
    m_actions->ToggleSelectedArrived(grid);
}

void TZVplannerData::ToggleCancelled(TZVFrame&, TSPBasePlanner& grid)
{
    m_actions->CancelSelectedAppointment(grid);
}

void TZVplannerData::DeleteAppointmentItem(const QString& itemId)
{
    m_actions->DeleteAppointment(itemId);
}

void TZVplannerData::PrintAppointmentCard(const QString& itemId, int version)
{
    m_actions->PrintAppointmentCard(itemId, version);
}

void TZVplannerData::OpenCasebook(const QString& itemId)
{
    m_actions->OpenAppointmentCasebook(itemId);
}

void TZVplannerData::RunMacro(const QString& itemId)
{
    m_actions->SendAppointmentToModule(itemId);
}

IPlannerAppointmentActions& TZVplannerData::AppointmentActions()
{
    return *m_actions;
}

void TZVplannerData::PrintPatientAppointments(DataSet& appointments, DataSet& waitings)
{
    TPlannerPrintout printout;
    printout.reportName = QStringLiteral("Planner_Patient_Appointments_Waitings");
    printout.main = &appointments;
    printout.mainName = QStringLiteral("Appointments");
    printout.extras = {{&waitings, QStringLiteral("Waitings")}};
    // The printout borrows both datasets for the length of this call. Whether the user cancelled
    // is not reported to the caller.
    ReportManagerPrinter(Party())(printout);
}

void TZVplannerData::PrintReceptionList(DataSet& reception)
{
    TPlannerPrintout printout;
    printout.reportName = QStringLiteral("Planner_Reception");
    printout.main = &reception;
    printout.mainName = QStringLiteral("Reception");
    ReportManagerPrinter(Party())(printout);
}

std::optional<int> TZVplannerData::ChooseCancelReason(TZVFrame& frame)
{
    TfrmCancelList reasons(&frame);
    if (Party())
        reasons.Init(*Party());
    // Accepting the dialog without choosing a reason leaves a negative id and counts as no choice,
    // just like cancelling. Id 0 is a valid reason.
    if (reasons.exec() != QDialog::Accepted || reasons.GetSelectedReasonID() < 0)
        return std::nullopt;
    return reasons.GetSelectedReasonID();
}

std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> TZVplannerData::MakeExchangeDocument(TSPPlanItem& item,
                                                                                                  const QString& type)
{
    return m_actions->BuildAppointmentRequest(item, type);
}

void TZVplannerData::SavePastedAppointments(ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    // The save step receives the session, the user and a lookup for slot codes as one set of
    // values; the lookup goes through this module to the shared source.
    SaveAppointmentDocument({Session(), LoginUserID(), [this](int codeId) { return FindCode(codeId); }}, document);
}

void TZVplannerData::AddAppointmentLinks(TZVDataRowLinkList& links, const QString& itemId)
{
    m_actions->AddAppointmentLinks(itemId, links, false);
}

void TZVplannerData::RenderAppointmentPreview(TfrmPreViewRich& preview, const QString& itemId)
{
    // Version -1 asks for the current appointment. The rows RenderAppointment returns are dropped
    // here, as only the filled preview is wanted.
    m_previews->RenderAppointment(preview, itemId, -1, TPlannerPreviews::kOverviewMode);
}

void TZVplannerData::RenderReceptionPreview(TfrmPreViewRich& preview, const QString& itemId)
{
    // The reception uses kEditorMode, so a change to how that mode is rendered shows here too.
    m_previews->RenderAppointment(preview, itemId, -1, TPlannerPreviews::kEditorMode);
}

void TZVplannerData::UnregisterPreview(TfrmPreViewRich& preview)
{
    m_previews->ReleasePreviewLinks(preview);
}

void TZVplannerData::WriteStoredView(const TzvStoredPlannerView& view, const QString& path)
{
    // SettingsRoot throws when the session has no settings, so in that case nothing is written.
    WriteStoredPlannerView(SettingsRoot(), view, path);
}

bool RegisterPlannerModule()
{
    return RegisterModule<TZVplannerData>();
}

} // namespace qor
