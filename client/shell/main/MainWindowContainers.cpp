/*
 * Keeps the workspace's open containers in m_containers, "My work" at index 0 and the casebooks
 * behind it. ExecuteCommand sends a command text either to ActivateContainer, for a casebook that
 * is already open, or to OpenNewCasebook, which settles working date, care provider and access
 * level before a container is made. A change of container goes through ShowContainer, which moves
 * short cuts, tab, caption and visibility together. Closing activates a container, lets it ask its
 * questions and then has RemoveContainer delete it. m_activeIndex must point into the list before
 * ShowContainer is called, so CreateMyWorkContainer has to come before the first casebook.
 */
#include "MainWindow.h"

#include "BusMessages.h"
#include "CommandText.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "FramesetSettings.h"
#include "MacroCommand.h"
#include "MacroStorage.h"
#include "MessageDialogs.h"
#include "ModuleIds.h"
#include "DesktopPanel.h"
#include "ModuleShortCuts.h"
#include "OverviewPage.h"
#include "RegItem.h"
#include "SessionWaitScope.h"
#include "StatusBarPanel.h"
#include "ZVBusDispatcher.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVTreeNavigator.h"
#include "ZVParty.h"
#include "ZVdaModule.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QSet>
#include <algorithm>
#include <utility>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcContainers, "qor.main.containers")

constexpr int kMaxContainers = kMaxOpenCasebooks + 1;
// The levels are ordered and compared with < and <=, so a new level must keep the sequence from no
// access to full access.
constexpr int kLevelNone = 0;
constexpr int kLevelRead = 1;
constexpr int kLevelEdit = 2;
constexpr int kLevelFull = 3;
// A good access level alone does not open a casebook; CheckCasebookAccess must also set this
// state, which it leaves out when the user cancels the working date.
constexpr int kStateOpen = 1;
const QChar kStepSeparator = u'#';

// The "#"-separated fields of text up to the first empty one.
QStringList StepsOf(const QString& text)
{
    QStringList steps;
    for (const QString& field : SplitCommandFields(text, kStepSeparator)) {
        // "A#B##C" gives the steps A and B; C is dropped because an empty field ends the list.
        if (field.isEmpty())
            break;
        steps.append(field);
    }
    return steps;
}

// Being first outranks the journal type: the container made while the list is empty becomes the
// user's own, whatever its party says.
ContainerType KindOfNewContainer(bool first, int journalTypeId)
{
    if (first)
        return ContainerType::ctUser;
    return journalTypeId == kPatientAdmJournalTypeId ? ContainerType::ctPatientAdm : ContainerType::ctCasebook;
}

// A missing overview page, or one of another class, counts as having no panels, because the cast
// then gives null.
bool HasOverviewPanels(const TZVFramesetContainer& container)
{
    auto* page = qobject_cast<TOverviewPage*>(container.OverviewPage());
    return page && page->HasPanels();
}

} // namespace

TZVFramesetContainer* TfrmMain::ContainerAt(int index) const
{
    return index >= 0 && index < ContainerCount() ? m_containers[index] : nullptr;
}

TZVFramesetContainer* TfrmMain::ActiveContainer() const
{
    return HasActiveContainer() ? m_containers[m_activeIndex] : nullptr;
}

// "My work": the login user's party, the user as care provider, shown at once.
void TfrmMain::CreateMyWorkContainer()
{
    auto party = std::make_unique<TZVParty>();
    party->SetFrameData(m_frameData.get());
    party->CareLiable().Assign(m_frameData->LoginUser());
    if (!CreateContainer(std::move(party), false))
        return;
    m_lastCasebookIndex = 0;
    // ShowContainer returns at once while m_activeIndex is outside the list, and
    // CloseAllContainers leaves it at -1, so it is set by hand here. Because both indexes are then
    // 0, this first showing does not count as a switch and posts no container change.
    m_activeIndex = 0;
    ShowContainer(0);
}

// Takes over the party and returns the new container, still hidden, or null after logging a
// standard exception. The caller keeps no party pointer and has to show the container itself.
TZVFramesetContainer* TfrmMain::CreateContainer(std::unique_ptr<TZVParty> party, bool keepDefaults)
{
    // Read before the party is moved away and before the new container joins the list; afterwards
    // the list would no longer be empty for "My work".
    const ContainerType kind = KindOfNewContainer(m_containers.isEmpty(), party->JournalTypeID());
    try {
        auto container = std::make_unique<TZVFramesetContainer>(m_framesetPanel, kind);
        WireContainer(*container);
        container->SetParty(std::move(party));
        container->SetOverviewPage(new TOverviewPage(*container));
        // keepDefaults means the party already carries the date and care provider of a work-for,
        // so they are marked as confirmed and not replaced. The test for an empty list keeps "My
        // work" from looking for defaults in itself before it exists.
        if (keepDefaults)
            container->GetParty().SetWorkingDateConfirmed(true);
        else if (m_defaultInNew && !m_containers.isEmpty())
            TakeMyWorkDefaults(container->GetParty());
        m_framesetPanel->layout()->addWidget(container.get());
        // Until this point an exception destroys the unfinished container through its unique_ptr.
        // From here on the list holds a bare pointer, and RemoveContainer or FreeAllContainers has
        // to delete it.
        m_containers.append(container.release());
        return m_containers.last();
    } catch (const std::exception& error) {
        qCWarning(lcContainers).noquote() << "A container could not be created:" << QString::fromUtf8(error.what());
        return nullptr;
    }
}

// "My work" must already be in the list, since its container is used here without a null test.
void TfrmMain::TakeMyWorkDefaults(TZVParty& party) const
{
    const TZVParty& myWork = MyWorkContainer()->Party();
    party.SetDataDate(myWork.DataDate());
    party.CareLiable().Assign(myWork.CareLiable());
}

// Runs before the container has a party, so nothing here may ask for one; the callbacks look up
// what they need when they are called.
void TfrmMain::WireContainer(TZVFramesetContainer& container)
{
    container.hide();
    ApplyLookTo(container);
    container.SetNavigatorParent(m_navigatorPanel);
    container.SetImageViewParent(m_imageViewPanel);
    container.Navigator().SetPopupMenu(m_navigatorPopupMenu);
    container.SetOnStateChange([this](QObject*, int flags, int kind) { OnContainerStateChange(flags, kind); });
    container.SetMainMenuBar(menuBar());
    container.SetOnOpenJournal([this](TZVFramesetContainer&, const QString& text) { ExecuteCommand(text); });
    container.SetOnIsActive([this](const TZVFramesetContainer& asking) { return ActiveContainer() == &asking; });
    // The container is captured by reference, which holds because the object stays at the same
    // address when its pointer moves from the unique_ptr into m_containers.
    container.SetOnConfirmWorkingDate([this, &container](TZVParty& party) {
        return SelectWorkingDate({m_activeIndex, party.JournalTypeID(), false, false, &party, nullptr, container.Kind()});
    });
    container.SetOnNotify([this](QObject*, TModuleID moduleId, const QString& text) { ShowProgramSettings(moduleId, text); });
    // A macro may change state in a container that is not in front; the comparison keeps it from
    // overwriting the macro text of the active one.
    container.SetOnMacroStateChange([this](TZVFramesetContainer& changed) {
        if (&changed == ActiveContainer())
            SetMacroText(changed.IsMacroRunning() ? changed.Macro().Name() : QString());
    });
}

// The frames' actions follow their frames and the selected tab; "New" and "Overviews" follow a
// module's changed menu; kind 5 asks for the active navigator to be rebuilt and kind 8 to close
// the casebook.
void TfrmMain::OnContainerStateChange(int flags, int kind)
{
    constexpr int kRefreshNavigator = 5;
    constexpr int kCloseCasebook = 8;
    // flags is a bit mask; a state change without the notify bit is dropped whatever its kind.
    if (!(flags & kContainerStateNotify))
        return;
    switch (kind) {
    case kContainerStateFrameActions:
    case kContainerStateSelectedTab:
        UpdateActions();
        break;
    case kModuleStateMenu:
        BuildModuleMenus();
        UpdateActions();
        break;
    case kRefreshNavigator:
        if (TZVFramesetContainer* active = ActiveContainer())
            active->RefreshNavigator();
        break;
    case kCloseCasebook:
        // Going through the action makes the request follow its enabled state: triggering a
        // disabled QAction does nothing.
        m_actions.act03ClosePatient->trigger();
        break;
    default:
        break;
    }
}

void TfrmMain::ExecuteCommand(const QString& commandText)
{
    // The close command is matched as a whole text before any parsing. Its macro is stopped first,
    // so that no step runs on in a casebook that is closing.
    if (commandText == QLatin1String(kCloseJournalCommand)) {
        if (TZVFramesetContainer* active = ActiveContainer())
            active->StopMacro();
        CloseActiveCasebook();
        return;
    }
    TZVMacroCommand command;
    command.Parse(commandText);
    // Only a command that brings steps replaces the pending ones; a command without steps leaves
    // those of an earlier command waiting.
    if (const QString steps = command.StepsText(); !steps.isEmpty())
        m_pendingSteps = StepsOf(steps);

    const TZVOpenJournalCommand& journal = command.Journal();
    // Without a journal part the index is -1, which leads to OpenNewCasebook just like a casebook
    // that is not open yet.
    const int index = journal.Assigned() ? FindContainer(journal.PatientID(), journal.JournalTypeID()) : -1;
    TCommandIDRec macro;
    bool shown = false;
    if (index >= 0) {
        shown = ActivateContainer(index, command);
    } else {
        // The lock covers only the opening; it ends with this block, before the pending steps or a
        // macro run.
        ControlsLock lock(*this);
        shown = OpenNewCasebook(command, macro);
    }
    // After a refusal another container is in front, and the steps meant for the requested
    // casebook must not run there.
    if (!shown)
        m_pendingSteps.clear();
    RunPendingSteps(macro);
    // A casebook just opened that its steps left empty shows its overview page, or its first
    // module when its modules offer no mini panel.
    TZVFramesetContainer* active = ActiveContainer();
    if (shown && index < 0 && active && active->Kind() != ContainerType::ctUser && !HasOverviewPanels(*active))
        active->OpenFirstModule();
    StartListReplay();
}

// The command's steps, else the macro that came with the casebook just opened or chosen (not for
// a deceased patient).
void TfrmMain::RunPendingSteps(const TCommandIDRec& macro)
{
    TZVFramesetContainer* active = ActiveContainer();
    if (!active)
        return;
    if (!m_pendingSteps.isEmpty()) {
        // The steps are moved out before the macro starts, so m_pendingSteps is already empty if
        // StartMacro leads back into this method.
        const QStringList steps = std::exchange(m_pendingSteps, {});
        active->StartMacro(steps);
        return;
    }
    // ExecuteCommand hands over an empty macro record for a casebook that was already open, so
    // this test also keeps the default macro from running again on each activation.
    if (macro.MacroID.isEmpty() || active->Party().Patient().Deceased() || !m_frameData->Settings())
        return;
    const QString text = GetMacroCommandString(*m_frameData->Settings(), macro.UserList, int(active->Kind()), macro.MacroID);
    const QStringList steps = StepsOf(text);
    if (!steps.isEmpty())
        active->StartMacro(steps);
}

// Patient 0 with journal type 0 stands for "My work" and gives index 0. Any other pair is searched
// from index 1 on, and both numbers must match, since one patient can have casebooks of several
// types open. The result is -1 when nothing fits.
int TfrmMain::FindContainer(int patientId, int journalTypeId) const
{
    if (patientId == 0 && journalTypeId == 0)
        return m_containers.isEmpty() ? -1 : 0;
    for (int index = 1; index < ContainerCount(); ++index) {
        const TZVParty& party = m_containers[index]->Party();
        if (party.Patient().ID() == patientId && party.JournalTypeID() == journalTypeId)
            return index;
    }
    return -1;
}

void TfrmMain::ShowContainer(int index)
{
    // The old active index is checked as well as the new one, because the short cuts of the
    // container being left are taken away through it.
    if (index < 0 || index >= ContainerCount() || m_activeIndex < 0 || m_activeIndex >= ContainerCount())
        return;
    TZVFramesetContainer& container = *m_containers[index];
    // Has to be worked out before m_activeIndex is overwritten below. Showing the active container
    // again still refreshes everything but posts no container change.
    const bool switched = index != m_activeIndex;
    SwitchModuleShortCuts(m_activeIndex, index);
    m_activeIndex = index;
    // Index 0 is left out, so going to "My work" does not forget which casebook was in front last.
    if (index > 0)
        m_lastCasebookIndex = index;
    SelectTab(index);
    for (TZVFramesetContainer* other : std::as_const(m_containers)) {
        if (other != &container)
            other->hide();
    }
    ShowOpenPatientCount();
    // The modules' pop-ups at the opening already see whose casebook it is.
    UpdateContainerCaption();
    // The frames are built at the first showing, not when the container is created; settings that
    // affect the opening must therefore be made before ShowContainer.
    if (!container.IsFramesetBuilt())
        BuildFrameset(container);
    container.show();
    if (switched)
        PostContainerChanged();
    RefreshActions();
}

// Short cuts may be given to the module actions of "My work"'s modules; the list is made once per
// session.
void TfrmMain::SwitchModuleShortCuts(int from, int to)
{
    // Needs "My work" in the list, as its modules supply the entries. The desktop's own short cuts
    // are laid over the list at once when a desktop is already loaded; otherwise
    // ApplyMainShortCuts does it later.
    if (!m_moduleShortCuts) {
        m_moduleShortCuts = std::make_unique<TModuleShortCuts>();
        m_moduleShortCuts->Build(MyWorkContainer()->GetModules());
        if (m_desktopPanel)
            m_desktopPanel->ApplyShortCuts(m_moduleShortCuts->List());
    }
    // The container being left gives up its short cuts before the other one gets them, so the same
    // key is not live in two containers. When from equals to there is nothing to take away.
    if (from != to && from >= 0 && from < ContainerCount())
        TModuleShortCuts::Disable(m_containers[from]->GetModules(), m_containers[from]->Kind());
    m_moduleShortCuts->Apply(m_containers[to]->GetModules(), m_containers[to]->Kind());
}

// A patient open in several casebooks counts once.
void TfrmMain::ShowOpenPatientCount()
{
    // Casebooks of patients 7, 7 and 9 give "2 Patients"; "My work" at index 0 is not counted.
    QSet<int> patients;
    for (int index = 1; index < ContainerCount(); ++index)
        patients.insert(m_containers[index]->Party().Patient().ID());
    m_patientsPanel->setText(QString::number(patients.size()) + QStringLiteral(" Patients"));
}

// The modules learn of the party once its frames exist.
void TfrmMain::BuildFrameset(TZVFramesetContainer& container)
{
    if (TRegItem* settings = m_frameData->Settings())
        container.SetTabsAtBottom(TZVFramesetSettings(settings).GetTabPos() == QLatin1String("Down"));
    container.OpenParty();
    // The message carries the address of the party and no copy, so the container has to live until
    // the message is delivered.
    ApplicationBus().Post(WM_PARTY_ACTIVATED, int(TModuleID::miAll), reinterpret_cast<qintptr>(&container.Party()));
}

bool TfrmMain::ActivateContainer(int index, const TZVMacroCommand& command)
{
    // Pulls an index beyond the end back to the last container; with an empty list it becomes -1.
    m_activeIndex = std::min(m_activeIndex, ContainerCount() - 1);
    if (index == m_activeIndex)
        return ApplyWorkFor(index, command);
    TZVFramesetContainer* active = ActiveContainer();
    // The active container is asked first, so that the user does not settle a working date for a
    // casebook that then cannot come to the front. A refusal on either side leaves the active
    // container as it was.
    if ((active && !active->CanChangeParty()) || !ApplyWorkFor(index, command))
        return false;
    ControlsLock lock(*this);
    ShowContainer(index);
    return true;
}

// An assigned work-for of a command for an open casebook: shown asks for the working date and
// care provider; silent is confirmed, then takes them when the casebook is still readable.
bool TfrmMain::ApplyWorkFor(int index, const TZVMacroCommand& command)
{
    const TZVOpenJournalCommand& journal = command.Journal();
    // True here means there is nothing to apply, not that something was applied; "My work" ignores
    // a work-for altogether.
    if (!journal.WorkFor().Assigned() || index == 0)
        return true;
    TZVParty& party = m_containers[index]->GetParty();
    if (journal.WorkFor().Show())
        return SelectShownWorkFor(index, journal);
    TZVWorkForCommand workFor = journal.WorkFor();
    // The access level is asked only after the confirmation. It is fetched anew, so rights
    // withdrawn since the casebook was opened stop the change before date or care provider are
    // touched.
    if (!ConfirmWorkFor(index, workFor, journal.JournalTypeID(), journal.PatientID(), false) ||
        CasebookAccessLevel(party.JournalTypeID()) == kLevelNone)
        return false;
    SetPartyDate(index, party.UseTime(), workFor.Date().startOfDay());
    SetCareProvider(index, m_frameData->GetUserByDataID(workFor.UserID()));
    return true;
}

// Within the container limit, once the active container lets its party go; a journal part
// without patient or journal type lets the user find them.
bool TfrmMain::OpenNewCasebook(const TZVMacroCommand& command, TCommandIDRec& macro)
{
    // kMaxContainers is one above the casebook limit because "My work" takes a place too: with a
    // limit of 5, the sixth container is still allowed and the seventh is refused.
    if (ContainerCount() >= kMaxContainers) {
        ShowMessageDlg(
            QString::fromLatin1(kTooManyCasebooksMessage).replace(QLatin1String("%s"), QString::number(kMaxOpenCasebooks)),
            MsgDlgType::mtInformation, mbOK);
        return false;
    }
    TZVFramesetContainer* active = ActiveContainer();
    if (active && !active->CanChangeParty())
        return false;
    const TZVOpenJournalCommand& journal = command.Journal();
    // -1 marks a number the command did not give; one missing number is enough to go through the
    // search.
    if (journal.JournalTypeID() == -1 || journal.PatientID() == -1)
        return OpenFoundCasebook(command, macro);
    if (!OpenCasebookContainer(command, -1, -1))
        return false;
    // Only reached once the casebook is open, so a refused opening leaves the macro record empty
    // and RunPendingSteps starts nothing.
    if (journal.RunDefaultMacro())
        macro = DefaultMacro(journal.JournalTypeID());
    return true;
}

// The casebook type's stored default macro while the user's "RunDefaultMacro" is on.
TCommandIDRec TfrmMain::DefaultMacro(int journalTypeId) const
{
    // Without settings, or with the option off, the result is an empty record, which
    // RunPendingSteps recognises by its empty macro id.
    TRegItem* settings = m_frameData->Settings();
    if (!settings || !TUserModFramesetSettings(settings).GetRunDefaultMacro())
        return {};
    const int contextKind = journalTypeId == kPatientAdmJournalTypeId ? 3 : 2;
    return TMactoListCommand(*settings).FindDefaultMacro(contextKind, journalTypeId);
}

bool TfrmMain::OpenCasebookContainer(const TZVMacroCommand& command, int journalTypeId, int patientId)
{
    TZVOpenJournalCommand journal = command.Journal();
    // -1 for both numbers keeps those of the command. As soon as one is given both are replaced,
    // so a caller with a found casebook has to pass the two together.
    if (journalTypeId != -1 || patientId != -1) {
        journal.SetJournalTypeID(journalTypeId);
        journal.SetPatientID(patientId);
    }
    // Refers into the local copy of the journal part, so what PrepareNewCasebookWorkFor changes in
    // it is seen by NewCasebookParty and the access check below, while the caller's command stays
    // as it is.
    TZVWorkForCommand& workFor = journal.WorkFor();
    if (workFor.Assigned() && !PrepareNewCasebookWorkFor(workFor, journal.JournalTypeID(), journal.PatientID()))
        return false;
    std::unique_ptr<TZVParty> party = NewCasebookParty(journal);
    const TCasebookAccess access = CheckCasebookAccess(*party, workFor.Show(), !workFor.Assigned(), journal);
    // Both are needed: a user with edit rights who cancels the working date has a level but no
    // open state. "My work" then comes to the front and no container is created.
    if (access.Level <= kLevelNone || access.State != kStateOpen) {
        ShowContainer(0);
        return false;
    }
    // The rights go into the party before it is moved into the container, after which party is
    // null.
    party->SetAllowEdit(access.AllowEdit);
    party->SetAllowNew(access.AllowNew);
    party->SetEditRule(access.Level);
    TZVFramesetContainer* container = CreateContainer(std::move(party), workFor.Assigned());
    if (!container) {
        ShowContainer(0);
        return false;
    }
    // Must come before ShowContainer, whose first showing opens the party and with it the modules'
    // pop-ups.
    container->SetNoPopUps(!journal.ShowPopUps());
    ShowContainer(ContainerCount() - 1);
    return true;
}

// The party of the journal part's casebook, its patient loaded; with a work-for, its working date
// and care provider.
std::unique_ptr<TZVParty> TfrmMain::NewCasebookParty(const TZVOpenJournalCommand& journal)
{
    auto party = std::make_unique<TZVParty>();
    party->SetFrameData(m_frameData.get());
    party->SetJournalTypeID(journal.JournalTypeID());
    if (journal.PatientID() >= 0)
        party->Patient().Assign(m_frameData->GetPatient(journal.PatientID()));
    // Without a patient the rest is not filled in; CheckCasebookAccess tests the same id and
    // returns before it asks the service or the user anything.
    if (party->Patient().ID() < 0)
        return party;
    party->SetUseTime(m_frameData->GetCaseBookUseTime(journal.JournalTypeID()));
    party->unitPrivate = m_frameData->GetCaseBookUnitPrivate(journal.JournalTypeID());
    party->patientPrivate = party->Patient().isPrivate;
    const TZVWorkForCommand& workFor = journal.WorkFor();
    if (workFor.Assigned()) {
        party->SetDataDate(workFor.Date().startOfDay());
        party->CareLiable().Assign(m_frameData->GetUserByDataID(workFor.UserID()));
    }
    return party;
}

// Finds the access level, sets the care provider that fits it and asks for the working date where
// needed. The party is changed on the way, even when the casebook is refused in the end, so it
// should not belong to an open container yet.
TCasebookAccess TfrmMain::CheckCasebookAccess(TZVParty& party, bool show, bool noWorkFor, const TZVOpenJournalCommand& journal)
{
    TCasebookAccess access;
    if (party.Patient().ID() < 0)
        return access;
    const TZVPerson& myWorkCareProvider = MyWorkContainer()->Party().CareLiable();
    const bool patientAdm = party.JournalTypeID() == kPatientAdmJournalTypeId;
    // This journal type gets full access without asking the service, and further down it is also
    // spared the working date question.
    if (patientAdm) {
        party.CareLiable().Assign(myWorkCareProvider);
        access.Level = kLevelFull;
    } else {
        access.Level = CasebookAccessLevel(party.JournalTypeID());
        // A negative user id means that the command names no care provider. With level 1 (read)
        // the login user is entered, with 2 or 3 the care provider of "My work".
        if (journal.WorkFor().UserID() < 0)
            party.CareLiable().Assign(access.Level < kLevelEdit ? m_frameData->LoginUser() : myWorkCareProvider);
    }
    // A work-for that is not to be shown gives false whatever the user's setting says, so at full
    // level the casebook opens without a question.
    const bool askAlways = show || (noWorkFor && AlwaysAskWorkingDate());
    switch (access.Level) {
    case kLevelNone:
        ShowMessageDlg(QString::fromUtf8(kNoReadAccessMessage), MsgDlgType::mtInformation, mbOK);
        break;
    case kLevelRead:
        access.State = kStateOpen;
        break;
    case kLevelEdit:
        access.AllowEdit = true;
        // At this level new entries depend on the care provider. If the one from "My work" may not
        // be documented for, the user is asked even when askAlways is false.
        if (!askAlways && CanDocumentFor(myWorkCareProvider.ID(), party.JournalTypeID())) {
            access.AllowNew = true;
            access.State = kStateOpen;
        } else if (SelectWorkingDate({m_activeIndex, party.JournalTypeID(), true, false, &party, &journal})) {
            access.State = kStateOpen;
            // Checked after the dialog, which works on this party and may have changed its care
            // provider. The result can be false with the state open: the casebook then opens for
            // editing but not for new entries.
            access.AllowNew = CanDocumentFor(party.CareLiable().ID(), party.JournalTypeID());
        }
        break;
    case kLevelFull:
        access.AllowEdit = true;
        access.AllowNew = true;
        if (patientAdm || !askAlways || SelectWorkingDate({m_activeIndex, party.JournalTypeID(), true, false, &party, &journal}))
            access.State = kStateOpen;
        break;
    default:
        break;
    }
    return access;
}

int TfrmMain::CasebookAccessLevel(int journalTypeId)
{
    // The scope object lives until the call has returned. The level is not stored here, so each
    // use of this method costs a call to the service.
    SessionWaitScope wait(*m_frameData);
    return FacadeProxy::Call(m_frameData->Facade(), FrameSetFacade::GetAccessLevel, m_frameData->UnitID(), journalTypeId);
}

bool TfrmMain::CanCloseContainer(int index)
{
    TZVFramesetContainer& container = *m_containers[index];
    // The two answers point in opposite directions: true from QuerySaveModifiedFrames means the
    // container has to stay. It is asked only when the party may be closed.
    return container.CanCloseParty() && !container.QuerySaveModifiedFrames();
}

// The container is shown for its questions: a container other than the active one is activated
// first (what that switch posted is delivered before the container goes), and the one left active
// after the active container closed may still be hidden.
bool TfrmMain::CloseContainer(int index)
{
    if (index < 0 || index >= ContainerCount())
        return false;
    // Remembered before ActivateContainer changes m_activeIndex; afterwards the two indexes would
    // be equal.
    const bool switched = index != m_activeIndex;
    if (switched && !ActivateContainer(index, TZVMacroCommand()))
        return false;
    if (m_containers[index]->isHidden())
        ShowContainer(index);
    if (!CanCloseContainer(index))
        return false;
    if (switched)
        QCoreApplication::sendPostedEvents();
    RemoveContainer(index);
    return true;
}

void TfrmMain::RemoveContainer(int index)
{
    // Sent while the container is still in the list, so that a receiver can look it up by this
    // index.
    emit ContainerClosing(index);
    // Taken out of the list before it is deleted, so code that runs during the deletion does not
    // meet the dying container in m_containers.
    TZVFramesetContainer* container = m_containers.takeAt(index);
    delete container;
    // With three containers and index 2 removed, the active index goes from 2 to 1. If index 1 is
    // removed it stays 1 and now means the container that moved up.
    if (m_activeIndex >= ContainerCount())
        m_activeIndex = ContainerCount() - 1;
    // With casebooks left, the last one is taken; with only "My work" left the value is 0, and
    // with an empty list -1.
    if (m_lastCasebookIndex >= ContainerCount())
        m_lastCasebookIndex = ContainerCount() > 1 ? ContainerCount() - 1 : std::min(0, ContainerCount() - 1);
    UpdateCasebookTab();
}

// The questions about unsaved frames need the workspace on the screen.
bool TfrmMain::CloseAllContainers()
{
    if (m_workspaceHidden)
        act01HideWorkSpaceExecute();
    // Runs from the end so that "My work" goes last, since the casebooks still look to it for
    // defaults and short cuts. One refusal stops the loop: containers already closed stay closed
    // and the others stay open.
    for (int index = ContainerCount() - 1; index >= 0; --index) {
        if (!CloseContainer(index))
            return false;
    }
    m_activeIndex = -1;
    return true;
}

// Program end after a lost session: nothing is asked.
void TfrmMain::FreeAllContainers()
{
    while (!m_containers.isEmpty()) {
        try {
            // Also from the end, "My work" last, but without CanCloseContainer, so unsaved frames
            // are lost here.
            delete m_containers.takeLast();
        } catch (const std::exception& error) {
            qCWarning(lcContainers).noquote() << "A container failed to close:" << QString::fromUtf8(error.what());
        }
    }
    m_activeIndex = -1;
}

// The new session needs each open casebook's unit choice again.
void TfrmMain::SaveCasebookUnitsAfterReLogin()
{
    for (TZVFramesetContainer* container : std::as_const(m_containers)) {
        // Caught for each container, so that one failure does not keep the other casebooks from
        // getting their units back.
        try {
            container->SaveCasebookUnits();
        } catch (const std::exception& error) {
            qCWarning(lcContainers).noquote() << "The casebook units were not saved:" << QString::fromUtf8(error.what());
        }
    }
}

} // namespace qor
