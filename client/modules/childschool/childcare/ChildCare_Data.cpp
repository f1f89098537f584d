/*
 * Connects the child care records to the application: actions and menus send module commands, and
 * MakeFrame answers those commands with the matching editor, view or overview. The party's
 * container decides what is offered, with one set of actions for the user's work and another for
 * the two patient containers. The constructor builds the actions before the menus, because the
 * menu items copy from them. Record access goes through the facade with a session taken from the
 * party, and the kind of record selects the call.
 */
#include "ChildCare_Data.h"

#include "ChildCareAdmit_Edit.h"
#include "ChildCareAdmit_Mini.h"
#include "ChildCareCare_Edit.h"
#include "ChildCareFacade.h"
#include "ChildCare_Edit.h"
#include "ChildCare_MiniChildCare.h"
#include "ChildCare_MiniChildCareCenter.h"
#include "ChildCare_OverView.h"
#include "ChildCare_OverView_User.h"
#include "ChildCare_PlugIn.h"
#include "ChildCare_Views.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "PreViewRich.h"
#include "ZVFrameData.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

namespace qor {

namespace {

using namespace ChildCareFacade::Fields;
namespace facade = ChildCareFacade;

// The leading blank lets GetModuleCommands append a phrase directly to a verb, as in "New" + "
// child care". GetCommandCaption compares against the same texts, blank included.
const QString kCentrePhrase = QStringLiteral(" child care centre");
const QString kHealthCarePhrase = QStringLiteral(" child health care");
const QString kCarePhrase = QStringLiteral(" child care");
// These names register the mini panels and are compared again in GetModuleImage, so both places
// must use the same constants.
const QString kMiniCentre = QStringLiteral("MMChildCareCenter");
const QString kMiniCare = QStringLiteral("MMChildCare");
const QString kMiniAdmit = QStringLiteral("MMChildCareAdmit");

QAction* CategorizedAction(TZVActionManager& manager, const QString& name, const QString& caption, const QString& hint,
                           TActionCategory category)
{
    QAction* action = manager.AddAction(name, caption);
    // An empty hint falls back to the caption, as for act00ChildCare.
    action->setToolTip(hint.isEmpty() ? caption : hint);
    SetActionCategory(*action, category);
    return action;
}

// Creates a separate menu item that forwards its trigger to the shared action. Icon and text are
// copied once, here; afterwards only the enabled state follows the action. The action must
// therefore have its icon before this call.
QAction* AddMenuItem(QMenu& menu, const QString& name, QAction& action)
{
    QAction* item = menu.addAction(action.icon(), action.text());
    item->setObjectName(name);
    QObject::connect(item, &QAction::triggered, &action, &QAction::trigger);
    // With the item as context object, the connection ends when the item is destroyed, so the
    // lambda never touches a deleted item.
    QObject::connect(&action, &QAction::changed, item, [item, &action] { item->setEnabled(action.isEnabled()); });
    return item;
}

} // namespace

TZVChildCareData::TZVChildCareData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus)
{
    SetCaption(tr("Child health care"));
    m_casebookActions.setObjectName(QStringLiteral("ActionManager1"));
    m_myWorkActions.setObjectName(QStringLiteral("ActionManager2"));
    BuildActions();
    BuildMenus();

    Frames().SetMiniPanelContainers({ContainerType::ctCasebook, ContainerType::ctPatientAdm});
    Frames().AddMiniPanel<TfrmChildCareChildCareCenter>(kMiniCentre, tr("Child care center"));
    Frames().AddMiniPanel<TfrmChildCareChildCare>(kMiniCare, tr("Child care"));
    Frames().AddMiniPanel<TfrmChildCareAdmint_Mini>(kMiniAdmit, tr("Child health care"));
    // All these commands share one factory, and MakeFrame tells them apart. A command added here
    // also needs a case there, or its frame is null.
    for (const TModuleCommand kind :
         {TModuleCommand::mcOverView, TModuleCommand::mcNew, TModuleCommand::mcEdit, TModuleCommand::mcView,
          TModuleCommand::mcPreView, TModuleCommand::mcGetPatient, TModuleCommand::mcCustom1, TModuleCommand::mcCustom2})
        Frames().AddFrame(kind, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
            return MakeFrame(owner, command);
        });
}

TZVChildCareData::~TZVChildCareData() = default;

void TZVChildCareData::BuildActions()
{
    m_viewChildCare = CategorizedAction(m_casebookActions, QStringLiteral("act07ViewChildCare"), tr("Child health care"),
                                        tr("Overview of child health care"), TActionCategory::OverView);
    m_newChildHealthCare = CategorizedAction(m_casebookActions, QStringLiteral("act07NewChildHealthCare"),
                                             tr("Registration to child health care"), tr("Registration to child health care"),
                                             TActionCategory::New);
    m_newChildCareCare = CategorizedAction(m_casebookActions, QStringLiteral("act07NewChildCareCare"), tr("Child care"),
                                           tr("New child care"), TActionCategory::New);
    // BuildMenus takes the icon and caption of the submenu for new records from this action.
    m_childCare = CategorizedAction(m_casebookActions, QStringLiteral("act00ChildCare"), tr("Child health care"), {},
                                    TActionCategory::OverView);
    m_newCentre = CategorizedAction(m_casebookActions, QStringLiteral("act0FNewChildCareCentre"), tr("Child care centre"),
                                    tr("New child care centre"), TActionCategory::New);
    m_viewCentre = CategorizedAction(m_myWorkActions, QStringLiteral("act0BViewChildCareCentre"), tr("Child care centre"),
                                     tr("Overview of child cares centres"), TActionCategory::OverView);
    m_myWorkNewCentre = CategorizedAction(m_myWorkActions, QStringLiteral("act0FNewChildCareCentre"), tr("Child care centre"),
                                          tr("New child care centre"), TActionCategory::New);

    const QList<QIcon>& icons = ImageModule2().cxModules_16().Icons();
    for (auto [action, image] :
         {std::pair{m_viewChildCare, kCareImageIndex}, {m_childCare, kCareImageIndex}, {m_viewCentre, kCentreImageIndex}})
        action->setIcon(icons.value(image));
    // The icon must be set before the overlay is applied to the action. The pointers let the loop
    // replace the stored image indices, which GetModuleImage reads later.
    for (auto [action, original] : {std::pair{m_newChildCareCare, &m_careImage},
                                    {m_newChildHealthCare, &m_healthCareImage},
                                    {m_newCentre, &m_centreImage}}) {
        action->setIcon(icons.value(*original));
        // Stays negative when the overlay call reports no index, and the stored image index is
        // then kept.
        int kept = -1;
        ImageModule2().ApplyModuleOverlay(*action, kept, kModuleID);
        if (kept >= 0)
            *original = kept;
    }
    // Copied after the loop, so the "My work" action shows the same finished icon as the casebook
    // one.
    m_myWorkNewCentre->setIcon(m_newCentre->icon());
    // Has to follow the loop as well, which may have changed m_careImage.
    SetOrgImageIndex(m_careImage);

    // Both overview actions send the same command; MakeFrame picks the patient or the user
    // overview from the party's container.
    connect(m_viewChildCare, &QAction::triggered, this, [this] { RunCommand(TModuleCommand::mcOverView, TViewState::vsNone); });
    connect(m_viewCentre, &QAction::triggered, this, [this] { RunCommand(TModuleCommand::mcOverView, TViewState::vsNone); });
    connect(m_newChildHealthCare, &QAction::triggered, this, &TZVChildCareData::NewChildHealthCare);
    connect(m_newChildCareCare, &QAction::triggered, this, [this] { RunCommand(TModuleCommand::mcCustom2, TViewState::vsNew); });
    for (QAction* newCentre : {m_newCentre, m_myWorkNewCentre})
        connect(newCentre, &QAction::triggered, this, [this] { RunCommand(TModuleCommand::mcNew, TViewState::vsNew); });
}

// Requires BuildActions to have run, since it dereferences the actions and copies their icons and
// texts.
void TZVChildCareData::BuildMenus()
{
    AddMenuItem(MenuCreate(), QStringLiteral("muNewChildCare"), *m_myWorkNewCentre);
    AddMenuItem(MenuVisa(), QStringLiteral("muViewChildCare"), *m_viewCentre);

    QMenu* newItems = m_journalMenu.addMenu(tr("ModuleMenuNew"));
    newItems->setObjectName(QStringLiteral("MenuItem1"));
    newItems->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupCreate);
    QMenu* kinds = newItems->addMenu(m_childCare->icon(), m_childCare->text());
    kinds->setObjectName(QStringLiteral("MenuItem2"));
    AddMenuItem(*kinds, QStringLiteral("Registrationtochildhealthcare"), *m_newChildHealthCare);
    AddMenuItem(*kinds, QStringLiteral("ChildCareCentre"), *m_newCentre);
    AddMenuItem(*kinds, QStringLiteral("ChildCare"), *m_newChildCareCare);
    QMenu* overviews = m_journalMenu.addMenu(tr("ModuleMenuOverview"));
    overviews->setObjectName(QStringLiteral("MenuItem3"));
    overviews->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupView);
    AddMenuItem(*overviews, QStringLiteral("MenuItem4"), *m_viewChildCare);

    m_navigatorPopup.setObjectName(QStringLiteral("PopupNavigatorMenu"));
    AddMenuItem(m_navigatorPopup, QStringLiteral("miChildHealthCare"), *m_newChildHealthCare);
    AddMenuItem(m_navigatorPopup, QStringLiteral("miChildCareCentre"), *m_newCentre);
    AddMenuItem(m_navigatorPopup, QStringLiteral("miChildCareCare"), *m_newChildCareCare);
    // Admissions can change between two openings of the menu, so the enabled states are worked out
    // again each time it is about to show.
    connect(&m_navigatorPopup, &QMenu::aboutToShow, this, &TZVChildCareData::UpdateNewActions);
}

FacadeSession TZVChildCareData::Session() const
{
    // Made anew from the party on each call, so no session is held here that could outlast a
    // change of party.
    return PartySession(Party());
}

bool TZVChildCareData::InPatientContainer() const
{
    const ContainerType kind = PartyContainer();
    return kind == ContainerType::ctCasebook || kind == ContainerType::ctPatientAdm;
}

// Sends the command as text through ExecuteCommand instead of creating a frame directly. The
// record key is added as kCCGUIDParam only when there is one, so commands for new records and
// overviews carry no key.
void TZVChildCareData::RunCommand(TModuleCommand kind, TViewState viewState, const QString& itemId)
{
    QList<std::pair<QString, QString>> params;
    if (!itemId.isEmpty())
        params.append({kCCGUIDParam, itemId});
    ExecuteCommand(this, ModuleCommandText(kModuleID, kind, viewState, -1, params));
}

// Opens the existing admission when the patient has exactly one, and an empty editor otherwise.
// One record leads to vsEdit with its kCCAdmittedID; zero or two lead to vsNew. The count is read
// when the action is triggered, so it does not depend on UpdateNewActions having run.
void TZVChildCareData::NewChildHealthCare()
{
    const std::unique_ptr<DataSet> admissions = PatientRecords(TChildCareKind::ckAdmission);
    if (admissions->RecordCount() == 1) {
        admissions->First();
        RunCommand(TModuleCommand::mcCustom1, TViewState::vsEdit, admissions->FieldByName(kCCAdmittedID).AsString());
        return;
    }
    RunCommand(TModuleCommand::mcCustom1, TViewState::vsNew);
}

// Allows a new admission from the casebook only while the patient has none. In other containers
// the actions keep the state they have.
void TZVChildCareData::UpdateNewActions()
{
    if (PartyContainer() != ContainerType::ctCasebook)
        return;
    // Enabling comes first because the actions outlive a single check: an admission that has since
    // been deleted must not leave its action disabled.
    for (QAction* action : {m_newChildCareCare, m_newCentre, m_newChildHealthCare})
        action->setEnabled(true);
    if (PatientRecords(TChildCareKind::ckAdmission)->RecordCount() > 0)
        m_newChildHealthCare->setEnabled(false);
}

// Pairs mcEdit with vsNew. MakeFrame creates the same editor for mcNew and mcEdit, so the view
// state is what marks the record as new.
void TZVChildCareData::OpenCentreRegistrationEditor(const QString& paramsText)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(TModuleCommand::mcEdit);
    command.ParamCommand().SetViewState(TViewState::vsNew);
    if (!paramsText.isEmpty())
        command.ParamCommand().SetParamsText(paramsText);
    ExecuteCommand(this, command.ToString());
}

void TZVChildCareData::act4CSendTo_ChildCareExecute()
{
    OpenCentreRegistrationEditor(kPasteLink);
}

// A version of -1 selects the facade call without a version number; any other value is passed on.
// For an admission, version 3 calls GetAdmissionVersion with the item ID and 3.
std::unique_ptr<DataSet> TZVChildCareData::LoadRecord(TChildCareKind kind, const QString& itemId, int version) const
{
    const FacadeSession session = Session();
    switch (kind) {
    case TChildCareKind::ckCentreRegistration:
        return version == -1 ? FacadeProxy::Call(session, facade::GetCentreRegistration, itemId)
                             : FacadeProxy::Call(session, facade::GetCentreRegistrationVersion, itemId, version);
    case TChildCareKind::ckAdmission:
        return version == -1 ? FacadeProxy::Call(session, facade::GetAdmission, itemId)
                             : FacadeProxy::Call(session, facade::GetAdmissionVersion, itemId, version);
    case TChildCareKind::ckCare:
        // Leaving the switch for this kind gives the function a final return on every path; the
        // other kinds return inside it.
        break;
    }
    return version == -1 ? FacadeProxy::Call(session, facade::GetCare, itemId)
                         : FacadeProxy::Call(session, facade::GetCareVersion, itemId, version);
}

std::unique_ptr<DataSet> TZVChildCareData::LoadVersions(TChildCareKind kind, const QString& itemId) const
{
    switch (kind) {
    case TChildCareKind::ckCentreRegistration:
        return FacadeProxy::Call(Session(), facade::GetCentreRegistrationVersions, itemId);
    case TChildCareKind::ckAdmission:
        return FacadeProxy::Call(Session(), facade::GetAdmissionVersions, itemId);
    case TChildCareKind::ckCare:
        break;
    }
    return FacadeProxy::Call(Session(), facade::GetCareVersions, itemId);
}

// Takes the patient from the party and asks the facade on every call, with nothing cached. Callers
// that need both the count and the fields should keep the returned data set, as NewChildHealthCare
// does.
std::unique_ptr<DataSet> TZVChildCareData::PatientRecords(TChildCareKind kind) const
{
    const int patientId = PartyPatientID();
    switch (kind) {
    case TChildCareKind::ckCentreRegistration:
        return FacadeProxy::Call(Session(), facade::GetPatientCentreRegistrations, patientId);
    case TChildCareKind::ckAdmission:
        return FacadeProxy::Call(Session(), facade::GetPatientAdmissions, patientId);
    case TChildCareKind::ckCare:
        break;
    }
    return FacadeProxy::Call(Session(), facade::GetPatientCares, patientId);
}

// Chooses the frame by command, then by container or view state where one command serves several
// frames. Null means the combination has no frame, for example mcCustom1 with vsNone or an
// overview outside the user and patient containers.
QWidget* TZVChildCareData::MakeFrame(QWidget* owner, const TZVOpenModuleCommand& command)
{
    const TViewState viewState = command.ParamCommand().ViewState();
    const bool editing = viewState == TViewState::vsNew || viewState == TViewState::vsEdit;
    switch (command.GetCommand()) {
    case TModuleCommand::mcOverView:
        if (InPatientContainer())
            return new TfrmChildCareOverView(owner);
        return PartyContainer() == ContainerType::ctUser ? new TfrmChildCareOverViewUser(owner) : nullptr;
    case TModuleCommand::mcNew:
    case TModuleCommand::mcEdit:
        return new TfrmChildCareEdit(owner);
    case TModuleCommand::mcView:
        return new TfrmChildCareView(owner);
    case TModuleCommand::mcPreView: {
        // The unique_ptr deletes the frame if rendering throws; release hands it to the caller
        // once it is filled.
        auto preview = std::make_unique<TfrmPreViewRich>(owner);
        RenderPreview(TChildCareKind::ckCentreRegistration, *preview,
                      command.ParamCommand().ParamList().GetParam(kCCGUIDParam).trimmed(), TPreviewMode::pmSlide);
        return preview.release();
    }
    case TModuleCommand::mcGetPatient:
        return new TfrmChildCarePlugIn(owner);
    case TModuleCommand::mcCustom1:
        // mcCustom1 and mcCustom2 each cover both editor and view, unlike centre registrations,
        // which have separate commands for the two.
        if (editing)
            return new TfrmChildCareAdmitEdit(owner);
        return viewState == TViewState::vsView ? new TfrmChildCareAdmitView(owner) : nullptr;
    case TModuleCommand::mcCustom2:
        if (editing)
            return new TfrmChildCareCareEdit(owner);
        return viewState == TViewState::vsView ? new TfrmChildCareCareView(owner) : nullptr;
    default:
        return nullptr;
    }
}

void TZVChildCareData::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    // The mini panels show the records of a patient, so they are refused outside patient
    // containers. Setting frame to null tells the caller that nothing was created.
    if (command.GetCommand() == TModuleCommand::mcMini && !InPatientContainer()) {
        frame = nullptr;
        return;
    }
    TZVdaModuleOf::CreateFrame(owner, frame, command);
}

TZVActionManager* TZVChildCareData::GetActionManager(ContainerType kind)
{
    if (kind == ContainerType::ctUser)
        return &m_myWorkActions;
    if (kind == ContainerType::ctCasebook || kind == ContainerType::ctPatientAdm)
        return &m_casebookActions;
    return nullptr;
}

// Hides the mini panels in the user container and leaves the patient containers to the base class.
// For any other container the output arguments keep the values the caller gave them.
void TZVChildCareData::GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items)
{
    if (framesetKind == ContainerType::ctUser) {
        visible = false;
        return;
    }
    if (framesetKind == ContainerType::ctCasebook || framesetKind == ContainerType::ctPatientAdm)
        TZVdaModuleOf::GetMiniVariants(framesetKind, caption, visible, items);
}

// The user container gets the inherited main menu and the patient containers get the journal menu;
// elsewhere there is none.
QMenu* TZVChildCareData::GetMainMenu()
{
    if (PartyContainer() == ContainerType::ctUser)
        return &MainMenu();
    return InPatientContainer() ? &m_journalMenu : nullptr;
}

QMenu* TZVChildCareData::GetNavigatorPopup(TZVNavigatorItem*, bool&)
{
    if (!InPatientContainer())
        return nullptr;
    // The states are also refreshed here, before the menu is handed out, and not only when it is
    // about to show.
    UpdateNewActions();
    return &m_navigatorPopup;
}

// The user item also carries the action for a new centre, whereas the patient item passes null in
// its place. A null result means the module has no item in that container.
TZVNavigatorItem* TZVChildCareData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    if (context == ContainerType::ctUser)
        return navigator->AddModuleItem(ngAdministration, ModuleIDToInt(kModuleID), m_viewCentre->text(), m_viewCentre, 0,
                                        m_myWorkNewCentre);
    if (context == ContainerType::ctCasebook || context == ContainerType::ctPatientAdm)
        return navigator->AddModuleItem(ngPatientAdministration, ModuleIDToInt(kModuleID), m_viewChildCare->text(),
                                        m_viewChildCare, 0, nullptr);
    return nullptr;
}

QString TZVChildCareData::GetCommandCaption(const QString& commandText) const
{
    TZVOpenModuleCommand command;
    command.Parse(commandText);
    const QString params = command.ParamCommand().ToString();
    QString suffix;
    // The whole parameter text must equal a phrase, so the order of the three does not matter even
    // though they resemble each other. Without a match the suffix stays empty and the result is
    // the caption with a hyphen.
    for (const QString& phrase : {kCentrePhrase, kHealthCarePhrase, kCarePhrase})
        if (suffix.isEmpty() && params == phrase)
            suffix = phrase;
    return Caption() + QLatin1Char('-') + suffix;
}

TModuleImage TZVChildCareData::GetModuleImage(const QString& commandName) const
{
    // The care image serves as the default for any name other than the two tested below, kMiniCare
    // among them. The indices are the ones BuildActions may have replaced.
    int index = m_careImage;
    if (commandName == kMiniCentre)
        index = m_centreImage;
    else if (commandName == kMiniAdmit)
        index = m_healthCareImage;
    return {&ImageModule2().cxModules_32().Icons(), index};
}

// Lists the commands a container offers, each of which MakeFrame can answer there. The verb is
// translated and the phrase appended as it is.
void TZVChildCareData::GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list)
{
    const QString overview = tr("Overview");
    const QString created = tr("New");
    if (kind == ContainerType::ctUser) {
        list.Add(overview + kCentrePhrase, TModuleCommand::mcOverView);
        list.Add(created + kCentrePhrase, TModuleCommand::mcNew, TViewState::vsNew);
        return;
    }
    if (kind != ContainerType::ctCasebook && kind != ContainerType::ctPatientAdm)
        return;
    list.Add(overview + kHealthCarePhrase, TModuleCommand::mcOverView);
    list.Add(created + kCentrePhrase, TModuleCommand::mcNew, TViewState::vsNew);
    list.Add(created + kHealthCarePhrase, TModuleCommand::mcCustom1, TViewState::vsNew);
    list.Add(created + kCarePhrase, TModuleCommand::mcCustom2, TViewState::vsNew);
}

// The facade:: prefix is needed in these three functions, because the bare name would refer to the
// function itself. They take the session as an argument and so work without a module object.
void DeleteCentreRegistration(const FacadeSession& session, const QString& itemId)
{
    FacadeProxy::Call(session, facade::DeleteCentreRegistration, itemId);
}

void DeleteAdmission(const FacadeSession& session, const QString& itemId)
{
    FacadeProxy::Call(session, facade::DeleteAdmission, itemId);
}

void DeleteCare(const FacadeSession& session, const QString& itemId)
{
    FacadeProxy::Call(session, facade::DeleteCare, itemId);
}

// Returns a reference, so callers have no null to test, unlike MiniPatientRecords, which copes
// with a missing module.
TZVChildCareData& ChildCareModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVChildCareData>(frame);
}

bool RegisterChildCareModule()
{
    return RegisterModule<TZVChildCareData>();
}

} // namespace qor
