/*
 * Connects the Danish economy to the application: the constructor makes the actions, builds the
 * menus from them and registers the makers of the module's frames. Actions and views open things
 * by running a text command whose Module parameter FrameOfModule later turns into a frame. All
 * data access goes through one process-wide facade, which GetEconomyDk makes on first use and
 * RenewEconomyDk replaces when settings are loaded. The two default-agreement drop-downs are
 * process-wide as well and are placed on a tool bar control when its action runs.
 */
#include "EconomyDk_Data.h"

#include "ActionHost.h"
#include "ActionImage.h"
#include "BusMessages.h"
#include "Clock.h"
#include "ModuleIds.h"
#include "EconomyDkSettings.h"
#include "EconomyDk_PatientSummary.h"
#include "EconomyDk_Settings.h"
#include "ImageModules.h"
#include "PatientCardView.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "OpenModuleCommand.h"
#include "PartyServices.h"
#include "ZVActionManager.h"
#include "ZVApplicationEvents.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <optional>

namespace qor {

using economydk::TDataSetCombo;
using economydk::TEconomyDk;

namespace {

constexpr int kNewBillImage = 5;
constexpr int kBillsImage = 1;
// Any negative index makes ShowBillPicture leave the action as it is.
constexpr int kNoImage = -1;
constexpr int kDefaultAgreementBoxWidth = 80;
constexpr int kTurnOverMiniHeight = 120;
// Posted to the module's views whenever the default agreement was stored or its drop-downs were
// refilled.
constexpr int kNotifyDefaultAgreement = 0;

const QString kModuleParam = QStringLiteral("Module");
const QString kBillsToDoMini = QStringLiteral("BillsToDo");
const QString kTurnOverMini = QStringLiteral("TurnOver");

// Does not own the facade: it points at the m_ownEconomyDk of the module that made it, and that
// module clears it in its destructor. Null means that the next GetEconomyDk makes one.
TEconomyDk* g_currentEconomyDk = nullptr;
TZVEconomyDkData::TOpenBillChooser g_openBillChooser;
// The tool bar control is the box's Qt parent and deletes it along with itself. QPointer then
// turns null, and HostDefaultAgreementBox makes a new box instead of using a dead one.
QPointer<TDataSetCombo> g_defaultAgreementBoxUser;
QPointer<TDataSetCombo> g_defaultAgreementBoxPatient;

// The frame a command kind makes for each Module value; compared exactly.
struct TModuleFrames {
    const char* module;
    // The table's rows are filled by position, so this order must match theirs. An empty value
    // means that the command kind makes no frame for that Module value; Payments, for example, has
    // an overview only.
    std::optional<TEconomyDkFrame> overview, create, edit, view, preview;
};
using enum TEconomyDkFrame;
// The module names are the same strings that AddActions and the Open methods pass to RunCommand; a
// name changed in one place only would open nothing. New and edit share a frame, and the command's
// view state tells them apart.
const TModuleFrames kModuleFrames[] = {
    {"PatientBill", PatientBills, EditBill, EditBill, EditBill, BillPreview},
    {"MyWorkBill", MyWorkBills, EditBill, EditBill, EditBill, BillPreview},
    {"Articles", MyWorkArticles, EditArticle, EditArticle, ViewArticle, ArticlePreview},
    {"Invoices", MyWorkInvoices, std::nullopt, std::nullopt, ViewInvoice, InvoicePreview},
    {"CollectiveBills", CollectiveBills, std::nullopt, std::nullopt, ViewCollectiveBill, std::nullopt},
    {"Payments", MyWorkPayments, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {"Referrals", MyWorkReferrals, EditReferral, EditReferral, ViewReferral, ReferralPreview},
};

std::optional<TEconomyDkFrame> FrameOfModule(TModuleCommand kind, const TZVOpenModuleCommand& command)
{
    const QString module = command.ParamCommand().ParamList().GetParam(kModuleParam);
    for (const TModuleFrames& entry : kModuleFrames) {
        if (module != QLatin1StringView(entry.module))
            continue;
        switch (kind) {
        case TModuleCommand::mcOverView:
            return entry.overview;
        case TModuleCommand::mcNew:
            return entry.create;
        case TModuleCommand::mcEdit:
            return entry.edit;
        case TModuleCommand::mcView:
            return entry.view;
        case TModuleCommand::mcPreView:
            return entry.preview;
        default:
            return std::nullopt;
        }
    }
    // An unknown or absent Module value ends here, and the maker then returns no widget.
    return std::nullopt;
}

std::optional<TEconomyDkFrame> MiniFrame(const TZVOpenModuleCommand& command)
{
    // A mini is named by the whole parameter text, not by a Module parameter, and case is ignored,
    // unlike in FrameOfModule.
    const QString variant = command.ParamCommand().GetParamsText();
    if (variant.compare(kBillsToDoMini, Qt::CaseInsensitive) == 0)
        return MiniBillsToDo;
    if (variant.compare(kTurnOverMini, Qt::CaseInsensitive) == 0)
        return MiniTurnOver;
    return std::nullopt;
}

QMenu& AddGroup(QMenu& parent, const QString& name, int groupIndex)
{
    // The parent menu owns the group, so the reference returned lives as long as the parent does.
    QMenu& group = *parent.addMenu(name);
    group.setObjectName(name);
    group.menuAction()->setProperty(kMenuGroupIndexProperty, groupIndex);
    return group;
}

// The module's actions show the bill pictures, not the shared module pictures.
void ShowBillPicture(QAction& action, int imageIndex)
{
    if (imageIndex < 0)
        return;
    // The index refers to the EconomyDk_Images list. That is why the actions are first made with
    // kNoImage and get their picture here.
    SetActionImageIndex(action, imageIndex);
    action.setIcon(ImageModule().EconomyDk_Images().GetIcon(imageIndex));
}

} // namespace

TZVEconomyDkData::TZVEconomyDkData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus)
{
    SetCaption(tr("Economy (DK)"));
    // The actions must come first: BuildMenus dereferences m_newBill and m_patientBills and copies
    // the My work lists.
    AddActions();
    BuildMenus();
    AddFrames();
    Events().SetOnMessage([this](const TBusMessage& message, bool&) {
        if (message.Msg == WM_SETTINGS_LOADED)
            RenewEconomyDk();
    });
}

TZVEconomyDkData::~TZVEconomyDkData()
{
    // Deletes both boxes even while a tool bar control holds them; a box already deleted by its
    // parent reads as null, and deleting null does nothing.
    delete g_defaultAgreementBoxUser.data();
    delete g_defaultAgreementBoxPatient.data();
    // Cleared only when it is this module's own facade, since another instance may have made the
    // current one.
    if (m_ownEconomyDk && g_currentEconomyDk == m_ownEconomyDk.get())
        g_currentEconomyDk = nullptr;
}

// Makes the facade from the party's session on the first call and returns the same one until it is
// renewed. Throws when there is neither a current facade nor a logged-in session, so nothing that
// runs before login may call it.
TEconomyDk& TZVEconomyDkData::GetEconomyDk()
{
    if (!g_currentEconomyDk) {
        const IFrameDataServices* frameData = Party() ? Party()->FrameData() : nullptr;
        if (!frameData)
            throw Exception(QStringLiteral("The Danish economy needs a logged-in session"));
        m_ownEconomyDk = std::make_unique<TEconomyDk>(frameData->Facade());
        g_currentEconomyDk = m_ownEconomyDk.get();
    }
    return *g_currentEconomyDk;
}

void TZVEconomyDkData::RenewEconomyDk()
{
    // Clearing the pointer first is what makes GetEconomyDk build a new facade, and it never
    // points at a destroyed one meanwhile. References taken from GetEconomyDk before this are dead
    // afterwards, so fetch the facade anew instead of keeping it.
    g_currentEconomyDk = nullptr;
    m_ownEconomyDk.reset();
    GetEconomyDk();
}

void TZVEconomyDkData::AddFrames()
{
    // The handlers outlive this method, so each keeps its own copy of this lambda. An empty frame
    // value gives a null widget, which is how unknown minis and unsupported command kinds end.
    const auto make = [this](std::optional<TEconomyDkFrame> frame, QWidget* owner,
                             const TZVOpenModuleCommand& command) -> QWidget* {
        return frame ? TFrameMakers::Make(*frame, *this, owner, command) : nullptr;
    };
    Frames().AddFrame(TModuleCommand::mcMini, [make](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return make(MiniFrame(command), owner, command);
    });
    Frames().AddFrame(TModuleCommand::mcSettings, [make](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return make(Settings, owner, command);
    });
    // Adds to a patient card that already exists instead of making a frame; without a party
    // nothing is written.
    Frames().AddFramePart<TPatientCardView>(TModuleCommand::mcPatientPreView, [this](TPatientCardView& view) {
        if (Party())
            economydk::WriteEconomySummary(GetEconomyDk(), view, PartyPatientID());
    });
    Frames().AddFrame(TModuleCommand::mcPatAttributes, [make](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return make(PatientAttributes, owner, command);
    });
    // One handler is registered for each kind, with the kind captured by value, so that each looks
    // up its own column of kModuleFrames.
    for (const TModuleCommand kind : {TModuleCommand::mcOverView, TModuleCommand::mcNew, TModuleCommand::mcEdit,
                                      TModuleCommand::mcView, TModuleCommand::mcPreView})
        Frames().AddFrame(kind, [this, make, kind](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
            QWidget* frame = make(FrameOfModule(kind, command), owner, command);
            // The overview is made before the planner's request is followed, so the bill editor is
            // opened on top of a request that already has its frame.
            if (kind == TModuleCommand::mcOverView)
                ContinuePlannerRequest(command);
            return frame;
        });
}

void TZVEconomyDkData::ContinuePlannerRequest(const TZVOpenModuleCommand& command)
{
    const TZVParamList& params = command.ParamCommand().ParamList();
    // Goes on only for commands addressed to this module whose ModuleOrigin is the planner's id
    // written as a number; ordinary overviews stop here.
    if (command.GetModuleID() != ModuleIDToInt(kModuleID) ||
        params.GetParam(QStringLiteral("ModuleOrigin"))
                .compare(QString::number(ModuleIDToInt(TModuleID::miPlanner)), Qt::CaseInsensitive) != 0)
        return;
    // An absent or unreadable parameter converts to 0, which the next lines take as no appointment
    // start or no patient.
    const double appStart = params.GetParam(QStringLiteral("AppStart")).toDouble();
    const int patientId = params.GetParam(QStringLiteral("PatientID")).toInt();
    // Without a start or a patient the search is skipped and -1 asks for a new bill. An id such as
    // 17 opens that bill, and -2, a cancelled choice, opens nothing.
    const int billId = appStart != 0 && patientId > 0 ? ChooseOpenBill(patientId) : -1;
    if (billId != -2)
        OpenBillEditor(patientId, billId);
}

void TZVEconomyDkData::InstallOpenBillChooser(TOpenBillChooser chooser)
{
    // One chooser serves the whole process; installing another replaces it.
    g_openBillChooser = std::move(chooser);
}

int TZVEconomyDkData::ChooseOpenBill(int patientId)
{
    // The end lies twenty years ahead so that bills dated in the future are found too. Of the
    // status flags only the first is set, which limits the list to bills still to complete.
    const auto bills = GetEconomyDk().GetBillList(0, patientId, QDateTime(), Now().addYears(20),
                                                  economydk::MakeBillStatusFlags(true, false, false, false, false));
    switch (bills->Rows().RecordCount()) {
    case 0:
        return -1;
    case 1:
        // Puts the list on its only row, from which BillID reads.
        bills->Rows().First();
        return bills->BillID();
    default:
        // With no chooser installed, several open bills lead to a new bill, as none does.
        return g_openBillChooser ? g_openBillChooser(*this, patientId, *bills) : -1;
    }
}

QAction* TZVEconomyDkData::AddCommandAction(const QString& name, const QString& caption, int imageIndex, TModuleCommand kind,
                                            const QString& moduleName)
{
    // The kind and the module name are captured by value because the action runs long after this
    // call has returned.
    QAction* action = AddModuleAction(name, caption, kNoImage, CommandCategory(kind),
                                      [this, kind, moduleName] { RunCommand(kind, moduleName); });
    ShowBillPicture(*action, imageIndex);
    return action;
}

QAction* TZVEconomyDkData::AddNewBillAction(const QString& name, const QString& moduleName)
{
    // Validation is asked for when the action runs, not here: the constructor makes these actions,
    // and GetEconomyDk would throw if there were no session yet.
    QAction* action = AddModuleAction(name, tr("Bill (DK)"), kNoImage, CommandCategory(TModuleCommand::mcNew),
                                      [this, moduleName] {
                                          // Without the library no bill could be validated; the user has seen why.
                                          if (GetEconomyDk().ValidationAvailable())
                                              RunCommand(TModuleCommand::mcNew, moduleName);
                                      });
    ShowBillPicture(*action, kNewBillImage);
    action->setToolTip(tr("New Bill (DK)"));
    return action;
}

void TZVEconomyDkData::AddActions()
{
    using enum TModuleCommand;
    m_newBill = AddNewBillAction(QStringLiteral("act07NewBillDk"), QStringLiteral("PatientBill"));
    m_patientBills = AddCommandAction(QStringLiteral("act07ViewEconomyDkPatientBills"), tr("Bills (DK)"), kBillsImage, mcOverView,
                                      QStringLiteral("PatientBill"));
    QAction* newMyWorkBill = AddNewBillAction(QStringLiteral("act0BNewBillDk"), QStringLiteral("MyWorkBill"));
    QAction* newReferral = AddCommandAction(QStringLiteral("act0BNewReferralDk"), tr("Referral (DK)"), kNoImage, mcNew,
                                            QStringLiteral("Referrals"));
    newReferral->setToolTip(tr("New Referral (DK)"));
    m_myWorkNew = {newMyWorkBill, newReferral};
    // QT_TR_NOOP only marks the captions for translation; tr in the loop below translates them.
    // The order of the rows matters, because m_myWorkNewOf picks overviews by position.
    const struct {
        const char* name;
        const char* caption;
        const char* moduleName;
    } overviews[] = {
        {"act0BViewEconomyDkMyWorkArticles", QT_TR_NOOP("Articles (DK)"), "Articles"},
        {"act0BViewEconomyDkMyWorkBills", QT_TR_NOOP("Bills (DK)"), "MyWorkBill"},
        {"act0BViewEconomyDkMyWorkCollectiveBills", QT_TR_NOOP("CollectiveBills (DK)"), "CollectiveBills"},
        {"act0BViewEconomyDkMyWorkInvoices", QT_TR_NOOP("Invoices (DK)"), "Invoices"},
        {"act0BViewEconomyDkMyWorkPayments", QT_TR_NOOP("Payments (DK)"), "Payments"},
        {"act0BViewEconomyDkMyWorkReferrals", QT_TR_NOOP("Referrals (DK)"), "Referrals"},
    };
    for (const auto& overview : overviews)
        m_myWorkOverview << AddCommandAction(QLatin1StringView(overview.name), tr(overview.caption), kNoImage, mcOverView,
                                             QLatin1StringView(overview.moduleName));
    // Position 1 is the bills overview and the last is the referrals one. A row added before the
    // bills or after the referrals would pair the "new" actions with the wrong overviews.
    m_myWorkNewOf = {{m_myWorkOverview.at(1), newMyWorkBill}, {m_myWorkOverview.last(), newReferral}};
    // The tool bar runs the action with its host control; the box placed there answers its width.
    const auto hostAction = [this](const QString& name, TDefaultAgreementBox which) {
        // The action does not exist yet when its handler is built, so the handler looks it up by
        // name each time it runs.
        QAction* action = AddModuleAction(name, tr("Default Agreement"), kNoImage, [this, name, which] {
            QAction& self = *ModuleActions().FindAction(name);
            QWidget* host = ActionHost(self);
            // The returned width is not used, as it is 0 for a box just made. The width is
            // answered below instead, and only when the box really sits in this host, not when it
            // stayed on another tool bar.
            HostDefaultAgreementBox(host, which);
            const TDataSetCombo* box = which == TDefaultAgreementBox::User ? DefaultAgreementBoxUser()
                                                                           : DefaultAgreementBoxPatient();
            if (host && box && box->parentWidget() == host)
                AnswerActionControl(self, box->width());
        });
        SetActionCategory(*action, QStringLiteral("ToolBar"));
        return action;
    };
    // The casebook tool bar's action starts hidden; the My work one below starts visible.
    hostAction(QStringLiteral("act16DefaultAgreement"), TDefaultAgreementBox::Patient)->setVisible(false);
    hostAction(QStringLiteral("act1ADefaultAgreement"), TDefaultAgreementBox::User);
}

void TZVEconomyDkData::BuildMenus()
{
    AddCategoryMenuItem(MenuCreate(), m_newBill->objectName(), m_newBill);
    AddCategoryMenuItem(m_patientBills->objectName(), m_patientBills);

    // The menu has no parent widget, so the unique_ptr owns it, and its groups and submenus go
    // with it.
    m_myWorkMenu = std::make_unique<QMenu>();
    m_myWorkMenu->setObjectName(QStringLiteral("MainMenuMyWork"));
    QMenu& create = *AddGroup(*m_myWorkMenu, QStringLiteral("ModuleMenuNew"), kMenuGroupCreate).addMenu(tr("Economy (DK)"));
    create.setObjectName(QStringLiteral("act0BEconomyDKNew"));
    create.addActions(m_myWorkNew);
    QMenu& overview = *AddGroup(*m_myWorkMenu, QStringLiteral("ModuleMenuOverview"), kMenuGroupView).addMenu(tr("Economy (DK)"));
    overview.setObjectName(QStringLiteral("act0BEconomyDKOverview"));
    overview.addActions(m_myWorkOverview);

    // The category keeps a plain pointer to the My work menu, so m_myWorkMenu must not be reset
    // while the categories are in use.
    SetMenuCategories({{.number = kMenuCategoryPatientAdministration, .containers = {ContainerType::ctCasebook}},
                       {.containers = {ContainerType::ctUser}, .menu = m_myWorkMenu.get()},
                       {.withoutMenu = true}});
}

void TZVEconomyDkData::RunCommand(TModuleCommand kind, TViewState viewState, int dataRowId, const QString& moduleName,
                                  std::initializer_list<std::pair<QString, QString>> params)
{
    // The command is built as an object but handed over as text, so each parameter travels as a
    // string. What cannot be written that way, such as an invoice batch, has to be kept in the
    // module.
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    command.ParamCommand().SetDataRowID(dataRowId);
    command.ParamCommand().ParamList().AddParam(kModuleParam, moduleName);
    for (const auto& [name, value] : params)
        command.ParamCommand().ParamList().AddParam(name, value);
    ExecuteCommand(this, command.ToString());
}

void TZVEconomyDkData::RunCommand(TModuleCommand kind, const QString& moduleName)
{
    // The short form carries no data row (-1), and only mcNew gets the view state for a new
    // record.
    RunCommand(kind, kind == TModuleCommand::mcNew ? TViewState::vsNew : TViewState::vsNone, -1, moduleName);
}

void TZVEconomyDkData::OpenBillEditor(int patientId, int billId)
{
    // Both cases use mcEdit, and the view state makes the difference: billId -1 gives vsNew with
    // row -1, billId 42 gives vsEdit with row 42.
    RunCommand(TModuleCommand::mcEdit, billId < 0 ? TViewState::vsNew : TViewState::vsEdit, billId < 0 ? -1 : billId,
               QStringLiteral("MyWorkBill"), {{QStringLiteral("Patient"), QString::number(patientId)}});
}

void TZVEconomyDkData::OpenCollectiveBill(int collectiveBillId, bool send)
{
    const QString collectiveBills = QStringLiteral("CollectiveBills");
    const QString sendParam = QStringLiteral("SendCollectiveBill");
    // The parameter is added only for sending and carries its own name as value.
    if (send)
        RunCommand(TModuleCommand::mcView, TViewState::vsView, collectiveBillId, collectiveBills, {{sendParam, sendParam}});
    else
        RunCommand(TModuleCommand::mcView, TViewState::vsView, collectiveBillId, collectiveBills);
}

void TZVEconomyDkData::OpenInvoiceBatch(std::unique_ptr<economydk::TInvoiceList> invoices)
{
    // Must be stored before the command runs, since the invoice list may call TakeInvoiceBatch
    // while it opens. A batch that was never taken is destroyed here.
    m_invoiceBatch = std::move(invoices);
    RunCommand(TModuleCommand::mcOverView, TViewState::vsNone, -1, QStringLiteral("Invoices"),
               {{QStringLiteral("NewInvoiceBatch"), QStringLiteral("-1")}});
}

void TZVEconomyDkData::StartMessages()
{
    TZVdaModuleOf::StartMessages();
    // Makes the facade at start rather than at the first view; throws without a logged-in session.
    GetEconomyDk();
}

TZVActionManager* TZVEconomyDkData::GetActionManager(ContainerType kind)
{
    // The actions are offered for a casebook, or for any kind when the party's container is the
    // user's; otherwise null means no actions.
    if (kind == ContainerType::ctCasebook || PartyContainer() == ContainerType::ctUser)
        return TZVdaModuleOf::GetActionManager(kind);
    return nullptr;
}

void TZVEconomyDkData::GetMiniVariants(ContainerType framesetKind, QString&, bool& visible, QStringList& items)
{
    switch (framesetKind) {
    case ContainerType::ctUser:
        // An item is the variant's name, which MiniFrame recognises, then a semicolon and the
        // translated caption.
        items << kBillsToDoMini + QLatin1Char(';') + tr("Bills : ToDo");
        break;
    case ContainerType::ctCasebook:
    case ContainerType::ctPatientAdm:
        // Casebook and patient administration get no minis, so entries already in the list are
        // removed too.
        items.clear();
        visible = false;
        break;
    default:
        break;
    }
}

QSize TZVEconomyDkData::GetMiniDefaultSize(const QString& miniName) const
{
    QSize size = TZVdaModuleOf::GetMiniDefaultSize(miniName);
    // Only the height is replaced; the width stays the one from the base class.
    if (miniName.compare(kTurnOverMini, Qt::CaseInsensitive) == 0)
        size.setHeight(kTurnOverMiniHeight);
    return size;
}

TZVNavigatorItem* TZVEconomyDkData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    const int moduleId = ModuleIDToInt(kModuleID);
    // Outside My work there is a single item that opens the patient's bills and carries the "new
    // bill" action. My work gets a group with one child for each overview.
    if (context != ContainerType::ctUser)
        return navigator->AddModuleItem(ngPatientAdministration, moduleId, QString(), m_patientBills, -1, m_newBill);
    TZVNavigatorItem* group = navigator->AddModuleItem(ngAdministration, moduleId, tr("Economy (DK)"), nullptr, -1, nullptr);
    if (!group)
        return nullptr;
    // value() gives null for an overview without an entry in m_myWorkNewOf, so only bills and
    // referrals get a "new" action.
    for (QAction* overview : std::as_const(m_myWorkOverview))
        navigator->AddChildModuleItem(group, ngAdministration, moduleId, QString(), overview, -1, m_myWorkNewOf.value(overview));
    return group;
}

void TZVEconomyDkData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList&) {}

int TZVEconomyDkData::HostDefaultAgreementBox(QWidget* toolBarControl, TDefaultAgreementBox which)
{
    if (!toolBarControl)
        return 0;
    // A reference to the shared pointer itself, so that assigning a new box below sets the global
    // one.
    QPointer<TDataSetCombo>& box = which == TDefaultAgreementBox::User ? g_defaultAgreementBoxUser : g_defaultAgreementBoxPatient;
    if (!box) {
        box = new TDataSetCombo(toolBarControl);
        box->setFixedWidth(kDefaultAgreementBoxWidth);
        FillDefaultAgreementBox(*box);
        TDataSetCombo* made = box;
        // activated comes only from a user's choice, so selecting the stored default by code does
        // not store it again. With this module as context, the connection ends when the module is
        // destroyed.
        connect(made, &QComboBox::activated, this, [this, made] { DefaultAgreementSelected(*made); });
        return 0;
    }
    // Only a box without a parent is moved here. One that already sits on a control, this or
    // another, stays there and gives 0.
    if (!box->parentWidget()) {
        box->setParent(toolBarControl);
        return box->width();
    }
    return 0;
}

void TZVEconomyDkData::FillDefaultAgreementBox(TDataSetCombo& box)
{
    const IFrameDataServices* frameData = Party() ? Party()->FrameData() : nullptr;
    TRegItem* settings = SessionFrameData().Settings();
    // Without a session or settings the box keeps its content, so a refill at that moment does not
    // empty it.
    if (!frameData || !settings)
        return;
    economydk::FillAgreementCombo(box, GetEconomyDk().GetUserAgreements(frameData->LoginUser().ID()));
    economydk::SelectAgreement(box, economydk::TEconomyDkSettings(*settings).DefaultAgreement());
}

void TZVEconomyDkData::FillUserAgreementBox(TDataSetCombo& box, const TZVParty* party)
{
    const IFrameDataServices* frameData = party ? party->FrameData() : nullptr;
    // Without session data the agreements are asked for user id 0, unlike in
    // FillDefaultAgreementBox, which then leaves the box alone.
    economydk::FillAgreementCombo(box, GetEconomyDk().GetUserAgreements(frameData ? frameData->LoginUser().ID() : 0));
    if (TRegItem* settings = SessionFrameData().Settings())
        economydk::SelectAgreement(box, economydk::TEconomyDkSettings(*settings).DefaultAgreement());
    // Applies only when the stored default selected nothing. With two agreements and no default
    // the box stays without a selection, so callers must expect that.
    if (box.currentIndex() < 0 && box.count() == 1)
        box.setCurrentIndex(0);
}

bool TZVEconomyDkData::StoreDefaultAgreement(TDataSetCombo& box)
{
    TRegItem* settings = SessionFrameData().Settings();
    economydk::TAgreements* agreement = economydk::SelectedAgreement(box);
    // Checked before anything is written, so a false result leaves the stored default as it was.
    if (!settings || !agreement)
        return false;
    economydk::TEconomyDkSettings(*settings).SetDefaultAgreement(agreement->Get(economydk::TAgreements::AgreementID));
    return true;
}

void TZVEconomyDkData::DefaultAgreementSelected(TDataSetCombo& box)
{
    // The views are told only after the new default has been stored, so that they read the new
    // value.
    if (StoreDefaultAgreement(box))
        PostModuleNotify(kNotifyDefaultAgreement);
}

void TZVEconomyDkData::RefreshDefaultAgreementBoxes()
{
    // A box not yet hosted, or deleted with its tool bar, is null and skipped; the notification
    // below goes out in any case.
    for (TDataSetCombo* box : {g_defaultAgreementBoxUser.data(), g_defaultAgreementBoxPatient.data()})
        if (box)
            FillDefaultAgreementBox(*box);
    PostModuleNotify(kNotifyDefaultAgreement);
}

economydk::TDataSetCombo* TZVEconomyDkData::DefaultAgreementBoxUser()
{
    // The QPointer converts to a plain pointer, null again once the box has been deleted, so look
    // it up each time instead of keeping it.
    return g_defaultAgreementBoxUser;
}
economydk::TDataSetCombo* TZVEconomyDkData::DefaultAgreementBoxPatient()
{
    return g_defaultAgreementBoxPatient;
}

bool RegisterEconomyDkModule()
{
    // The settings frame's maker is set before the module is registered, so a module made
    // afterwards finds it.
    TZVEconomyDkData::TFrameMakers::Set(TEconomyDkFrame::Settings,
                                        [](TZVEconomyDkData& module, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                            // The owner widget given here becomes responsible for
                                            // deleting the frame.
                                            return new TZVEconomyDkSettingsFrame(module, owner);
                                        });
    return RegisterModule<TZVEconomyDkData>();
}

} // namespace qor
