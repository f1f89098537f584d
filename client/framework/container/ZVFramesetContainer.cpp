/*
 * Runs the tabbed workspace of one party: command text becomes frames made by modules and placed,
 * one or two to a page, in a tab widget. ExecuteCommand and RunMacro both go through RunStep,
 * which splits a page, selects a tab or opens a module's frame. Two fields carry over to the next
 * placement: m_splitNext sends a frame into the current page, m_insertIndex says where a new page
 * goes. Closed frames leave their page at once and are destroyed later, and modules must outlive
 * them. Merged menus and panels lent to the main window follow the container's visibility.
 */
#include "ZVFramesetContainer.h"

#include "CommandText.h"
#include "ComponentNames.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FailureReport.h"
#include "FrameSetFacade.h"
#include "FramesetPage.h"
#include "FramesetSettings.h"
#include "FramesetTabDrag.h"
#include "JournalCommand.h"
#include "MacroStorage.h"
#include "MessageDialogs.h"
#include "ModuleContexts.h"
#include "OpenFramesCommand.h"
#include "OpenModuleCommand.h"
#include "PartyWorkingDate.h"
#include "SessionRights.h"
#include "UserRights.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVImageViewList.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"
#include "ZVdaModule.h"

#include <QApplication>
#include <QDropEvent>
#include <QLayout>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidgetItemIterator>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qor {

Q_LOGGING_CATEGORY(lcContainer, "qor.container")

namespace {

const QChar kStepSeparator = u'#';
const QLatin1String kCloseField("Close");
// Marks a command string as a macro; no step of its own.
const QLatin1String kMakeMacroField("MkMacro");
const QLatin1String kSplitHorizontalStep("SplitH");
const QLatin1String kSplitVerticalStep("SplitV");
const QLatin1String kTabStep("Tab;");
const QLatin1String kModifiedMark(" *");

// The module's contexts are a bit mask, tested for the bit of this container kind. A module
// without it is still held and found by commands, but gets no navigator entries, menus or timer
// calls.
bool TakesPartInKind(const TZVdaModule& module, ContainerType kind)
{
    return (module.ModuleContexts() & KindContext(kind)) != 0;
}

bool IsStep(const QString& step, QLatin1String name)
{
    return step.compare(name, Qt::CaseInsensitive) == 0;
}

// Moves child into parent's layout when it has one, else just under parent; shown while shown.
void MoveInto(QWidget& child, QWidget* parent, bool shown)
{
    // Qt hides a widget when its parent changes, so visibility is set again at the end. Without a
    // parent the child would show as a window of its own and therefore stays hidden.
    child.setParent(parent);
    if (parent && parent->layout())
        parent->layout()->addWidget(&child);
    child.setVisible(parent != nullptr && shown);
}

// Walks the data set from its first row and so moves its cursor. An empty set, or one that lists
// just the own unit, gives false.
bool AnyUnitBesides(DataSet& units, int ownUnitId)
{
    for (units.First(); !units.Eof(); units.Next()) {
        if (units.FieldByName(QStringLiteral("UnitID")).AsInteger() != ownUnitId)
            return true;
    }
    return false;
}

// A module is created for a party once the session's rights grant it in the party's journal type;
// without rights installed (no session yet) nothing is checked.
bool RightsGrant(const TZVParty& party, TModuleID moduleId)
{
    TZVUserRights* rights = SessionUserRights();
    return !rights || rights->IsModuleAllowed(party.JournalTypeID(), moduleId);
}

// The party's own services win over the application's. The result can still be null, which callers
// check before use.
IFrameDataServices* ServicesOf(const TZVParty& party)
{
    return party.FrameData() ? party.FrameData() : FrameData();
}

// A command or macro step that failed: a text that does not read is only logged, any other
// failure (a call, a file) is shown too.
void ReportCommandFailure(const QString& command, const std::exception& error)
{
    qCWarning(lcContainer).noquote() << "Command" << command << "failed:" << error.what();
    if (!dynamic_cast<const ECommandError*>(&error))
        ShowActionFailure(error);
}

} // namespace

TZVFramesetContainer::TZVFramesetContainer(QWidget* owner, ContainerType kind, const ModuleRegistry& registry)
    : QWidget(owner), m_kind(kind), m_registry(registry), m_party(std::make_unique<TZVParty>()), m_tabs(new QTabWidget(this)),
      m_bottomBar(new QWidget(this)), m_navigator(new TZVCustomTreeNavigator(this)), m_imageView(new TZVImageViewList(this))
{
    // The party needs to know its container from the start; SetParty repeats this for each party
    // that replaces it.
    m_party->SetContainer(this);
    m_tabs->setObjectName(QStringLiteral("tabFrames"));
    m_tabs->setDocumentMode(true);
    m_tabs->hide();
    m_bottomBar->setObjectName(QStringLiteral("pnlBottom"));
    m_navigator->setObjectName(QStringLiteral("tvNavigator"));
    m_navigator->hide();
    m_imageView->setObjectName(QStringLiteral("ImageView"));
    m_imageView->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_bottomBar);

    // The tab widget is the drag source's parent and frees it, so no pointer is kept. With a
    // single page there is no other page to drop on, hence the count.
    new TFramesetTabDragSource(*m_tabs, [this] { return m_dropTabSplit && PageCount() > 1; });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        SizeByCurrentPage();
        NotifyState(this, kContainerStateSelectedTab);
    });
    // The application reports focus changes of all its windows, so the handler has to sort out
    // those that concern this container.
    connect(qApp, &QApplication::focusChanged, this, &TZVFramesetContainer::OnFocusChanged);
}

TZVFramesetContainer::~TZVFramesetContainer()
{
    // An exception leaving a destructor would end the program, so a failed save is only logged.
    try {
        UnmergeMenus();
        for (TZVFrame* frame : AllFrames()) {
            frame->SaveSettings();
            delete frame;
        }
    } catch (const std::exception& error) {
        qCWarning(lcContainer) << "Frames not saved:" << error.what();
    }
    // Panels placed under a foreign parent are not children of the container and would survive it.
    qDeleteAll(MovedPanels());
    // Its mini frames use the modules.
    delete m_overviewPage;
    // Closed frames have no parent and may still wait for the event loop. They go now, ahead of
    // the modules they were made by.
    for (const QPointer<TZVFrame>& closed : std::as_const(m_closedFrames))
        delete closed.data();
    qDeleteAll(m_modules);
}

// --- Set up ---

void TZVFramesetContainer::SetNavigatorParent(QWidget* parent)
{
    MoveInto(*m_navigator, parent, isVisible());
}

void TZVFramesetContainer::SetMainMenuBar(QMenuBar* menuBar)
{
    // MergeMenus does nothing while entries are merged, so the old bar is cleared first. A hidden
    // container merges later, in showEvent.
    UnmergeMenus();
    m_menuBar = menuBar;
    if (isVisible())
        MergeMenus();
}

void TZVFramesetContainer::SetImageViewParent(QWidget* parent)
{
    MoveInto(*m_imageView, parent, isVisible());
}

void TZVFramesetContainer::SetFlatToolbars(bool flat)
{
    m_imageView->setStyleSheet(flat ? QStringLiteral("QToolButton { border: none; }") : QString());
}

void TZVFramesetContainer::SetFullScreen(bool fullScreen)
{
    // Remembered as well as applied, because OpenModuleStep hides the caption of frames opened
    // later by this flag.
    m_fullScreen = fullScreen;
    m_tabs->tabBar()->setVisible(!fullScreen);
    for (TZVFrame* frame : AllFrames())
        frame->SetCaptionHidden(fullScreen);
}

void TZVFramesetContainer::SetNavigatorFontSize(int pointSize)
{
    // Qt takes only positive point sizes; anything else keeps the present font.
    if (pointSize <= 0)
        return;
    QFont font = m_navigator->font();
    font.setPointSize(pointSize);
    m_navigator->setFont(font);
}

void TZVFramesetContainer::SetTabsAtBottom(bool atBottom)
{
    m_tabs->setTabPosition(atBottom ? QTabWidget::South : QTabWidget::North);
}

void TZVFramesetContainer::SetParty(std::unique_ptr<TZVParty> party)
{
    // Null is ignored, since the other methods use m_party without checking it.
    if (!party)
        return;
    // The assignment destroys the former party, so the modules and the open frames are all handed
    // the new one right after.
    m_party = std::move(party);
    m_party->SetContainer(this);
    for (TZVdaModule* module : m_modules)
        module->SetParty(m_party.get());
    for (TZVFrame* frame : AllFrames())
        frame->SetParty(m_party.get());
}

void TZVFramesetContainer::UpdateColors()
{
    TZVFrameData* frameData = FrameData();
    if (!frameData)
        return;
    // A colour that is not valid leaves the palette's present one in place. The tab bar takes the
    // pair as window colours, the navigator as Base and Text, the roles item views paint with.
    const TZVWorkspaceColor& colors = frameData->FramesetColor().GetWorkspaceColor(int(m_kind));
    QPalette palette = m_tabs->tabBar()->palette();
    if (colors.GetTabColor().isValid())
        palette.setColor(QPalette::Window, colors.GetTabColor());
    if (colors.GetTabFontColor().isValid())
        palette.setColor(QPalette::WindowText, colors.GetTabFontColor());
    m_tabs->tabBar()->setPalette(palette);
    QPalette navigatorPalette = m_navigator->palette();
    if (colors.GetTabColor().isValid())
        navigatorPalette.setColor(QPalette::Base, colors.GetTabColor());
    if (colors.GetTabFontColor().isValid())
        navigatorPalette.setColor(QPalette::Text, colors.GetTabFontColor());
    m_navigator->setPalette(navigatorPalette);
}

bool TZVFramesetContainer::ConfirmWorkingDate(TZVParty& party)
{
    // An installed handler replaces the dialog and its answer is final.
    if (m_onConfirmWorkingDate)
        return m_onConfirmWorkingDate(party);
    return SelectPartyWorkingDate(party, true, this);
}

void TZVFramesetContainer::RelayNotification(QObject* sender, TModuleID moduleId, const QString& text)
{
    if (m_onNotify)
        m_onNotify(sender, moduleId, text);
}

// --- Modules and the frameset ---

const QList<TZVdaModule*>& TZVFramesetContainer::GetModules()
{
    if (!m_modulesCreated) {
        // Set before the modules are made, so a call that comes back here during creation gets the
        // list so far instead of starting a second round. Methods that read m_modules directly
        // create nothing and see an empty list until this has run.
        m_modulesCreated = true;
        CreateModules();
    }
    return m_modules;
}

void TZVFramesetContainer::CreateModules()
{
    for (const ModuleClass& moduleClass : m_registry.ClassesForContainer(m_kind)) {
        if (!RightsGrant(*m_party, moduleClass.moduleId))
            continue;
        TZVdaModule* module = moduleClass.create(this);
        module->setObjectName(MakeUniqueComponentName(QStringLiteral("DA_")));
        // Listed before it is bound, so the destructor frees the module even when binding throws.
        m_modules.append(module);
        BindModule(*module);
    }
}

void TZVFramesetContainer::BindModule(TZVdaModule& module)
{
    module.SetParty(m_party.get());
    module.SetOnExecuteCommand([this](QObject* sender, const QString& text) { ExecuteCommand(sender, text); });
    module.SetOnStateChange([this](TZVdaModule& sender, int kind, int value) {
        // Only a shown container has menus in the bar. The old entries must come out first, or
        // MergeMenus would find the merge in use and return.
        if (kind == kModuleStateMenu && value == kModuleMenuChanged && isVisible()) {
            UnmergeMenus();
            MergeMenus();
        }
        NotifyState(&sender, kind);
    });
    // Comes last, so that the party and both callbacks are in place before the module handles its
    // first message.
    module.StartMessages();
}

void TZVFramesetContainer::OpenParty()
{
    if (m_framesetBuilt)
        return;
    // Set at the start, so the frameset is built once even if a later step throws or leads back
    // here.
    m_framesetBuilt = true;
    GetModules();
    RefreshNavigator();
    for (TZVdaModule* module : m_modules)
        module->AttachModuleList(m_imageView);
    // The flags are read before the modules hear that the frameset is open. The default macro
    // comes after both, as its steps need the modules.
    ReadUnitFlags();
    for (TZVdaModule* module : m_modules)
        module->FramesetOpened(!m_noPopUps);
    if (m_kind == ContainerType::ctUser)
        RunDefaultMacro();
}

void TZVFramesetContainer::ReadUnitFlags()
{
    IFrameDataServices* services = ServicesOf(*m_party);
    // Only a casebook with a named server asks for other units; in all other cases both flags keep
    // the values they had.
    if (m_kind != ContainerType::ctCasebook || !services || services->ServerName().isEmpty())
        return;
    const int patientId = m_party->Patient().ID();
    const int journalTypeId = m_party->JournalTypeID();
    const FacadeSession session = services->Facade();
    m_entriesOnOtherUnits = AnyUnitBesides(
        *FacadeProxy::Call(session, FrameSetFacade::GetUnitsWithEntries, patientId, journalTypeId), services->UnitID());
    m_privateEntriesOnOtherUnits = AnyUnitBesides(
        *FacadeProxy::Call(session, FrameSetFacade::GetUnitsWithPrivateEntries, patientId, journalTypeId), services->UnitID());
}

void TZVFramesetContainer::RunDefaultMacro()
{
    TZVFrameData* frameData = FrameData();
    // Each thing that may be absent ends the method quietly: the frame data, its settings, the
    // user's switch, a default macro for this kind and unit, and its text.
    if (!frameData || !frameData->Settings() || !TUserModFramesetSettings(frameData->Settings()).GetRunDefaultMacro())
        return;
    TRegItem& root = *frameData->Settings();
    const TCommandIDRec macro = TMactoListCommand(root).FindDefaultMacro(int(m_kind), frameData->UnitID());
    if (macro.MacroID.isEmpty())
        return;
    const QString text = GetMacroCommandString(root, macro.UserList, int(m_kind), macro.MacroID);
    // Run as a macro and not through ExecuteCommand, so that a Halt step pauses it instead of
    // being skipped.
    if (!text.isEmpty())
        StartMacro(SplitCommandFields(text, kStepSeparator));
}

void TZVFramesetContainer::RefreshNavigator()
{
    m_navigator->clear();
    // The groups are created up front, both ends of the range included, so that modules can add
    // their entries in any order; those left without entries are removed below.
    for (int group = ngAdministration; group <= ngTracking; ++group)
        m_navigator->AddGroup(group);
    for (TZVdaModule* module : GetModules()) {
        if (TakesPartInKind(*module, m_kind))
            module->AddNavigatorItems(m_navigator, m_kind);
    }
    // Runs backwards because taking an item shifts the indexes after it. Taking also hands the
    // item to the caller, so it is deleted here.
    for (int index = m_navigator->topLevelItemCount() - 1; index >= 0; --index) {
        if (m_navigator->topLevelItem(index)->childCount() == 0)
            delete m_navigator->takeTopLevelItem(index);
    }
    m_navigator->SortItems();
    m_navigator->expandAll();
    // Every entry reads in full.
    m_navigator->FitWidthToEntries();
}

void TZVFramesetContainer::OpenFirstModule()
{
    // A start entry is opened only into an empty workspace; pages already open are left alone.
    if (HasTabs())
        return;
    TZVNavigatorItem* start = StartItem();
    if (!start)
        return;
    m_navigator->setCurrentItem(start);
    m_navigator->ExecuteOverview(start);
}

// The casebook's journal when the navigator offers it, else its first module entry.
TZVNavigatorItem* TZVFramesetContainer::StartItem() const
{
    TZVNavigatorItem* first = nullptr;
    for (QTreeWidgetItemIterator it(m_navigator); *it; ++it) {
        auto* item = dynamic_cast<TZVNavigatorItem*>(*it);
        // Group rows and entries without an overview action cannot be opened and are passed over.
        if (!item || item->IsGroup() || !item->GetOverviewAction())
            continue;
        if (item->GetModuleID() == ModuleIDToInt(TModuleID::miJournal))
            return item;
        // Kept as the fallback while the walk goes on looking for the journal.
        if (!first)
            first = item;
    }
    return first;
}

void TZVFramesetContainer::RefreshFrames(bool activeOnly)
{
    if (activeOnly) {
        if (TZVFrame* frame = GetActiveFrame())
            frame->RefreshData();
        return;
    }
    for (TZVFrame* frame : AllFrames())
        frame->RefreshData();
}

// --- Commands ---

void TZVFramesetContainer::ExecuteCommand(QObject* sender, const QString& commandText)
{
    const QStringList fields = SplitCommandFields(commandText, kStepSeparator);
    const bool close = !fields.isEmpty() && IsStep(fields[0], kCloseField);
    try {
        // Steps through the fields in order: an optional Close, then the journal part, then the
        // steps. For Close followed by a module command, index is 1 when the journal is parsed,
        // and what it leaves over goes to RunSteps.
        qsizetype index = 0;
        if (close)
            ++index;
        const qsizetype journalStart = index;
        TZVOpenJournalCommand journal;
        // Parsed before the sender is closed, so a journal part that throws leaves the sender's
        // frame open.
        index = journal.ParseFields(fields, index);
        if (close)
            CloseSender(sender);
        if (journal.Assigned()) {
            // The container opens no journal itself: the handler gets the text from the journal
            // part on, without Close.
            if (m_onOpenJournal)
                m_onOpenJournal(*this, fields.mid(journalStart).join(kStepSeparator));
            return;
        }
        RunSteps(fields.mid(index));
    } catch (const std::exception& error) {
        ReportCommandFailure(commandText, error);
    }
    // Reached after a failure too, so a position left by Close does not steer a later command.
    m_insertIndex = -1;
    // A split asked for without Close stays pending, so that it can serve a frame opened by a
    // later command.
    if (close)
        m_splitNext = false;
}

// Makes room for the frame that replaces the sender. On a split page the other frame stays and the
// next one joins it as the last side; a page of its own is removed and its index kept, so closing
// the page at 2 puts the next page at 2. A sender that is no frame, or is on no page, changes
// nothing.
void TZVFramesetContainer::CloseSender(QObject* sender)
{
    auto* frame = qobject_cast<TZVFrame*>(sender);
    TZVFramesetPage* page = frame ? PageOf(*frame) : nullptr;
    if (!page)
        return;
    // m_splitNext refers to the current page, so the sender's page has to be current.
    m_tabs->setCurrentWidget(page);
    if (page->IsSplit()) {
        m_splitNext = true;
    } else {
        m_insertIndex = m_tabs->indexOf(page);
    }
    FreeFrame(*frame);
    RemoveEmptyPage(page);
}

// Halt is skipped, as a command runs through without pausing. A step that throws ends the command
// and drops the steps after it, whereas RunMacro goes on with the next.
void TZVFramesetContainer::RunSteps(const QStringList& steps)
{
    for (const QString& step : steps) {
        if (!step.isEmpty() && !IsStep(step, QLatin1String("Halt")))
            RunStep(step);
    }
}

// Step names are compared without regard to case. Whatever is none of the known ones is taken as a
// module command, so a misspelt step fails in OpenModuleStep.
void TZVFramesetContainer::RunStep(const QString& step)
{
    if (IsStep(step, kMakeMacroField))
        return;
    if (IsStep(step, kSplitHorizontalStep))
        SplitCurrentTab(true);
    else if (IsStep(step, kSplitVerticalStep))
        SplitCurrentTab(false);
    else if (step.startsWith(kTabStep, Qt::CaseInsensitive))
        SelectTabStep(step.mid(kTabStep.size()));
    else
        OpenModuleStep(step);
}

// "1b" becomes page 1 with side 1, "2" page 2 with side 0. A bare "b" leaves an empty number and
// throws, as does an index without a page.
void TZVFramesetContainer::SelectTabStep(const QString& step)
{
    QString number = step;
    int side = 0;
    if (number.endsWith(u'a', Qt::CaseInsensitive) || number.endsWith(u'b', Qt::CaseInsensitive)) {
        side = number.endsWith(u'b', Qt::CaseInsensitive) ? 1 : 0;
        number.chop(1);
    }
    bool ok = false;
    TZVFramesetPage* page = PageAt(number.toInt(&ok));
    if (!ok || !page)
        throw ECommandError(QStringLiteral("No tab page \"%1\"").arg(step));
    m_tabs->setCurrentWidget(page);
    // Asking for the second side of a page with one frame has no effect.
    page->SetActiveSide(side);
}

void TZVFramesetContainer::OpenModuleStep(const QString& step)
{
    TZVOpenModuleCommand command;
    command.Parse(step);
    TZVdaModule* module = FindModule(command.GetModuleID());
    if (!module)
        throw ECommandError(QStringLiteral("No module for \"%1\"").arg(step));
    // An open frame that accepts the command is shown instead of a second one. The pending split
    // is dropped, since no frame will come to fill it.
    if (TZVFrame* same = FindSameFrame(command.GetModuleID(), command)) {
        m_splitNext = false;
        ShowFrame(*same);
        return;
    }
    QWidget* created = nullptr;
    TZVdaModule::CreateFrameForCommand(module, m_tabs, created, command);
    auto* frame = qobject_cast<TZVFrame*>(created);
    if (!frame) {
        // The module may have made nothing or some other widget; deleting null does no harm.
        delete created;
        throw ECommandError(QStringLiteral("The module offers no frame for \"%1\"").arg(step));
    }
    qCDebug(lcContainer).noquote() << "Opening" << frame->objectName() << "for" << step;
    // The order matters: bound first, so that state changes during loading are heard, and placed
    // before it is initialised, because a failed load is undone by closing the frame's tab.
    BindFrame(*frame);
    PlaceFrame(*frame, *module);
    InitializePlacedFrame(*frame);
    frame->SetCaptionHidden(m_fullScreen);
    // Initialising may change the caption: an editor opened on a stored row reads "Edit ...".
    if (TZVFramesetPage* page = PageOf(*frame))
        UpdateTabCaption(*page);
    NotifyState(frame, kContainerStateFrameActions);
}

TZVdaModule* TZVFramesetContainer::FindModule(int moduleId) const
{
    for (TZVdaModule* module : m_modules) {
        if (int(module->ModuleID()) == moduleId)
            return module;
    }
    return nullptr;
}

TZVFrame* TZVFramesetContainer::FindSameFrame(int moduleId, const TZVOpenModuleCommand& command) const
{
    const QString params = command.ParamCommand().ToString();
    for (TZVFrame* frame : AllFrames()) {
        // TakeSameCommand is asked last, and so only of frames with the same module and the same
        // kind of command. The first frame to accept wins, in tab order.
        if (int(frame->ModuleId()) == moduleId && frame->CommandKind() == command.GetCommand() && frame->TakeSameCommand(params))
            return frame;
    }
    return nullptr;
}

void TZVFramesetContainer::BindFrame(TZVFrame& frame)
{
    frame.SetOnStateChange([this](TZVFrame& sender, TFrameStates state, bool) {
        if (state == kFrameModified || state == kFrameCaption) {
            // A frame can report a caption while it has no page yet, as when PlaceFrame names it.
            if (TZVFramesetPage* page = PageOf(sender))
                UpdateTabCaption(*page);
        }
        NotifyState(&sender, kContainerStateFrameActions);
    });
    frame.SetOnClose([this](TZVFrame& sender) { CloseFrameTab(sender); });
    frame.SetOnShowSettings(
        [this](TZVFrame& sender, TModuleID moduleId, const QString& page) { RelayNotification(&sender, moduleId, page); });
}

// A frame whose loading fails leaves no half-open tab behind: it is closed and the failure goes on.
void TZVFramesetContainer::InitializePlacedFrame(TZVFrame& frame)
{
    try {
        frame.InitializeFrame();
    } catch (...) {
        CloseFrameTab(frame);
        throw;
    }
}

void TZVFramesetContainer::PlaceFrame(TZVFrame& frame, const TZVdaModule& module)
{
    // A frame that brings no caption gets the one its module has for the command.
    if (frame.Caption().isEmpty())
        frame.SetCaption(module.GetCommandCaption(frame.CommandText()));
    // The current page is used only when a split is pending and a side is free; otherwise a new
    // page is made.
    TZVFramesetPage* page = m_splitNext && CurrentPage() && CurrentPage()->CanTakeFrame() ? CurrentPage() : nullptr;
    // One request serves one frame, whether or not it could be met.
    m_splitNext = false;
    if (!page) {
        page = NewPage(frame, m_insertIndex);
        // Keeps the pages of one command in order: with a start at 2 the first goes to 2 and the
        // next to 3. At -1 the tab widget appends, and the value must stay.
        if (m_insertIndex >= 0)
            ++m_insertIndex;
    }
    page->AddFrame(frame);
    m_tabs->setCurrentWidget(page);
    // The first page brings the tabs into view and hides the overview page.
    ShowPagesOrOverview();
    UpdateTabCaption(*page);
}

// Expects a frame that is on a page, as those from AllFrames and FindSameFrame are; the page is
// used unchecked.
void TZVFramesetContainer::ShowFrame(TZVFrame& frame)
{
    TZVFramesetPage* page = PageOf(frame);
    m_tabs->setCurrentWidget(page);
    page->SetActiveFrame(&frame);
    frame.SetInitialFocus();
}

void TZVFramesetContainer::CloseFrameTab(TZVFrame& frame)
{
    // Looked up before the frame is freed, because FreeFrame takes it out of its page.
    TZVFramesetPage* page = PageOf(frame);
    FreeFrame(frame);
    RemoveEmptyPage(page);
    NotifyState(this, kContainerStateFrameActions);
}

// Settings are saved while the frame is still whole and in its page. Losing its parent takes it
// out of the splitter, so Frames no longer lists it and an empty page is seen as empty.
void TZVFramesetContainer::FreeFrame(TZVFrame& frame)
{
    frame.SaveSettings();
    frame.hide();
    frame.setParent(nullptr);
    // A frame may be closed from its own handler or command and must outlive that call, so it is
    // destroyed by the event loop.
    frame.deleteLater();
    // Frames already destroyed are dropped from the list here, which keeps it from growing with
    // each close.
    m_closedFrames.removeIf([](const QPointer<TZVFrame>& closed) { return closed.isNull(); });
    m_closedFrames.append(&frame);
}

void TZVFramesetContainer::RemoveEmptyPage(TZVFramesetPage* page)
{
    if (!page)
        return;
    // A page that still has a frame stays and only gets a new caption.
    if (!page->Frames().isEmpty()) {
        UpdateTabCaption(*page);
        return;
    }
    // removeTab takes the page out but does not delete it.
    m_tabs->removeTab(m_tabs->indexOf(page));
    page->deleteLater();
    ShowPagesOrOverview();
}

void TZVFramesetContainer::SetOverviewPage(QWidget* page)
{
    // The container owns the overview page, so the former one goes when another takes its place;
    // null just removes it.
    delete m_overviewPage;
    m_overviewPage = page;
    // Both this page and the tabs have stretch 1, but only one of them is visible at a time, so
    // that one fills the container.
    if (page)
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, page, 1);
    ShowPagesOrOverview();
}

void TZVFramesetContainer::ShowPagesOrOverview()
{
    const bool hasPages = m_tabs->count() > 0;
    m_tabs->setVisible(hasPages);
    if (m_overviewPage)
        m_overviewPage->setVisible(!hasPages);
}

// Frames with captions A and B, B being modified, give "A / B *": the mark stands once for the
// page, whichever frame has changes.
void TZVFramesetContainer::UpdateTabCaption(TZVFramesetPage& page)
{
    QStringList captions;
    bool modified = false;
    for (TZVFrame* frame : page.Frames()) {
        captions.append(frame->Caption());
        modified = modified || frame->IsModified();
    }
    m_tabs->setTabText(m_tabs->indexOf(&page), captions.join(QLatin1String(" / ")) + (modified ? kModifiedMark : QString()));
}

// --- Pages ---

TZVFramesetPage* TZVFramesetContainer::NewPage(const TZVFrame& frame, int index)
{
    auto* page = new TZVFramesetPage(m_tabs);
    page->setObjectName(QStringLiteral("Page_") + frame.objectName());
    page->setAcceptDrops(true);
    // Drops are sent to the page, so the container has to listen there.
    page->installEventFilter(this);
    m_tabs->insertTab(index, page, QString());
    // Inserting a page does not have to change the current one, so currentChanged cannot be relied
    // on to size it.
    SizeByCurrentPage();
    return page;
}

// A stack of pages asks for the largest least size of all its pages, shown or not.
void TZVFramesetContainer::SizeByCurrentPage()
{
    const QWidget* current = m_tabs->currentWidget();
    for (int index = 0; index < m_tabs->count(); ++index) {
        QWidget* page = m_tabs->widget(index);
        page->setSizePolicy(page == current ? QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding)
                                            : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
    }
}

bool TZVFramesetContainer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    auto* page = qobject_cast<TZVFramesetPage*>(watched);
    if (!page || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return QWidget::eventFilter(watched, event);
    // Drag enter and drag move events derive from the drop event, so one cast serves all three
    // types.
    auto* drop = static_cast<QDropEvent*>(event);
    TZVFramesetPage* dragged = TabDraggedOnto(*page, drop->mimeData());
    if (!dragged) {
        // Returning true ends the handling here; the page itself does not see the event.
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    // The position is relative to the page, because the event was sent to it.
    if (type == QEvent::Drop)
        SplitWithDraggedTab(*page, *dragged, SplitDropAt(page->size(), drop->position().toPoint()));
    return true;
}

// The target must be the page in view with one side free. The dragged page must still exist, be
// another page of this same container, which the tab index proves, and have a frame to give.
TZVFramesetPage* TZVFramesetContainer::TabDraggedOnto(const TZVFramesetPage& target, const QMimeData* data) const
{
    if (!m_dropTabSplit || &target != CurrentPage() || !target.CanTakeFrame())
        return nullptr;
    const auto* tab = qobject_cast<const TFramesetTabMimeData*>(data);
    TZVFramesetPage* dragged = tab ? tab->Page() : nullptr;
    if (!dragged || dragged == &target || m_tabs->indexOf(dragged) < 0 || !dragged->ActiveFrame())
        return nullptr;
    return dragged;
}

// Only the active frame moves; a dragged page that was split keeps its other one and stays. Adding
// the frame to the target takes it out of the dragged page at the same time.
void TZVFramesetContainer::SplitWithDraggedTab(TZVFramesetPage& target, TZVFramesetPage& dragged, const TSplitDrop& where)
{
    TZVFrame& frame = *dragged.ActiveFrame();
    target.SetHorizontal(where.horizontal);
    target.AddFrame(frame);
    // AddFrame puts the frame last, so a drop at the left or top edge needs the sides swapped.
    if (where.first)
        target.SwapSides();
    // The target is full now, so a split that was still pending is dropped.
    m_splitNext = false;
    RemoveEmptyPage(&dragged);
    m_tabs->setCurrentWidget(&target);
    UpdateTabCaption(target);
    NotifyState(&frame, kContainerStateFrameActions);
}

TZVFramesetPage* TZVFramesetContainer::CurrentPage() const
{
    return qobject_cast<TZVFramesetPage*>(m_tabs->currentWidget());
}

TZVFramesetPage* TZVFramesetContainer::PageAt(int index) const
{
    return qobject_cast<TZVFramesetPage*>(m_tabs->widget(index));
}

TZVFramesetPage* TZVFramesetContainer::PageOf(const TZVFrame& frame) const
{
    for (int index = 0; index < m_tabs->count(); ++index) {
        TZVFramesetPage* page = PageAt(index);
        // The list holds non-const pointers; the cast serves the comparison and changes nothing.
        if (page && page->Frames().contains(const_cast<TZVFrame*>(&frame)))
            return page;
    }
    return nullptr;
}

QList<TZVFrame*> TZVFramesetContainer::AllFrames() const
{
    QList<TZVFrame*> frames;
    for (int index = 0; index < m_tabs->count(); ++index) {
        if (TZVFramesetPage* page = PageAt(index))
            frames += page->Frames();
    }
    return frames;
}

void TZVFramesetContainer::OnFocusChanged(QWidget*, QWidget* now)
{
    // Climbs from the focused widget to the nearest frame around it. Focus outside a frame, or
    // none at all, leaves the active frame as it was, so a menu or the navigator can still act on
    // it.
    for (QWidget* widget = now; widget; widget = widget->parentWidget()) {
        auto* frame = qobject_cast<TZVFrame*>(widget);
        if (!frame)
            continue;
        // Every container hears the same signal, so the page must also be one of this container's
        // own.
        if (auto* page = qobject_cast<TZVFramesetPage*>(frame->parentWidget()); page && PageOf(*frame) == page) {
            page->SetActiveFrame(frame);
            NotifyState(frame, kContainerStateFrameActions);
        }
        return;
    }
}

TZVFrame* TZVFramesetContainer::GetActiveFrame() const
{
    TZVFramesetPage* page = CurrentPage();
    return page ? page->ActiveFrame() : nullptr;
}

int TZVFramesetContainer::PageCount() const
{
    return m_tabs->count();
}

int TZVFramesetContainer::CurrentPageIndex() const
{
    return m_tabs->currentIndex();
}

bool TZVFramesetContainer::IsCurrentTabSplit() const
{
    TZVFramesetPage* page = CurrentPage();
    return page && page->IsSplit();
}

bool TZVFramesetContainer::IsCurrentSplitHorizontal() const
{
    TZVFramesetPage* page = CurrentPage();
    return page && page->IsHorizontal();
}

bool TZVFramesetContainer::CanSplitCurrentTab() const
{
    TZVFramesetPage* page = CurrentPage();
    return page && page->CanTakeFrame();
}

void TZVFramesetContainer::SetCurrentTabSplit(bool split)
{
    if (split)
        SplitCurrentTab(IsCurrentSplitHorizontal());
    else
        UnsplitCurrentTab();
}

void TZVFramesetContainer::SplitCurrentTab(bool horizontal)
{
    TZVFramesetPage* page = CurrentPage();
    if (!page)
        return;
    page->SetHorizontal(horizontal);
    // With one frame on the page the next one opened joins it; with two the call merely turns the
    // page and nothing is pending.
    m_splitNext = page->CanTakeFrame();
    NotifyState(this, kContainerStateFrameActions);
}

// Moves the last frame to a page of its own right after this one, while the current page stays in
// view. Also cancels a split that still waits for its second frame.
void TZVFramesetContainer::UnsplitCurrentTab()
{
    m_splitNext = false;
    TZVFramesetPage* page = CurrentPage();
    if (!page || !page->IsSplit())
        return;
    TZVFrame* second = page->Frames().last();
    TZVFramesetPage* own = NewPage(*second, m_tabs->indexOf(page) + 1);
    // Adding the frame to the new page removes it from the old one, whose ActiveFrame then falls
    // back to the frame that stayed.
    own->AddFrame(*second);
    UpdateTabCaption(*page);
    UpdateTabCaption(*own);
    NotifyState(this, kContainerStateFrameActions);
}

void TZVFramesetContainer::SwapCurrentTabSides()
{
    if (TZVFramesetPage* page = CurrentPage())
        page->SwapSides();
}

void TZVFramesetContainer::FocusOtherSide()
{
    TZVFramesetPage* page = CurrentPage();
    if (!page || !page->IsSplit())
        return;
    // Turns 0 into 1 and 1 into 0.
    page->SetActiveSide(1 - page->ActiveSide());
    page->ActiveFrame()->SetInitialFocus();
    NotifyState(page->ActiveFrame(), kContainerStateFrameActions);
}

void TZVFramesetContainer::PreviousPage()
{
    const int count = m_tabs->count();
    // Adding the count keeps the number from going below zero: from page 0 of 3, (0 + 3 - 1) % 3
    // is 2. The check above also prevents a division by zero.
    if (count > 0)
        m_tabs->setCurrentIndex((m_tabs->currentIndex() + count - 1) % count);
}

void TZVFramesetContainer::NextPage()
{
    const int count = m_tabs->count();
    if (count > 0)
        m_tabs->setCurrentIndex((m_tabs->currentIndex() + 1) % count);
}

QString TZVFramesetContainer::GetOpenFramesCommand(bool jobsOnly, bool all) const
{
    // One layout per tab, in tab order and with none left out, so the current tab index fits the
    // list.
    QList<TOpenPageLayout> layouts;
    for (int index = 0; index < m_tabs->count(); ++index) {
        TZVFramesetPage* page = PageAt(index);
        TOpenPageLayout layout;
        for (TZVFrame* frame : page->Frames())
            layout.commands.append(frame->CommandText());
        layout.horizontal = page->IsHorizontal();
        layout.activeSide = page->ActiveSide();
        layouts.append(layout);
    }
    return BuildOpenFramesCommand(layouts, m_tabs->currentIndex(), jobsOnly, all);
}

// --- Questions about the frames ---

bool TZVFramesetContainer::CanPrint() const
{
    TZVFrame* frame = GetActiveFrame();
    return frame && frame->CanPrint();
}

void TZVFramesetContainer::PrintActiveFrame()
{
    if (CanPrint())
        GetActiveFrame()->Print();
}

bool TZVFramesetContainer::CanRefresh() const
{
    TZVFrame* frame = GetActiveFrame();
    return frame && frame->CanRefresh();
}

bool TZVFramesetContainer::CanCopyLink() const
{
    TZVFrame* frame = GetActiveFrame();
    return frame && frame->CanCopyLink();
}

bool TZVFramesetContainer::CanPasteLink() const
{
    TZVFrame* frame = GetActiveFrame();
    return frame && frame->GetCanPasteLink();
}

void TZVFramesetContainer::GetDataRowLinks(TZVDataRowLinkList& links, int kind, TZVFrame* frame)
{
    // Emptied first, so a caller gets no stale links when there is no frame to ask.
    links.Clear();
    if (!frame)
        frame = GetActiveFrame();
    if (!frame)
        return;
    frame->GetDataRowLinks(links, kind);
    const QString moduleCaption = frame->DataModule() ? frame->DataModule()->Caption() : QString();
    links.ModuleName = moduleCaption;
    for (int index = 0; index < links.Count(); ++index) {
        TZVDataRowLink& link = links.GetLink(index);
        // Only what the frame left open is filled in: no module, a negative journal type or
        // patient id, an empty caption. Values the frame did set stay.
        if (link.ModuleID == TModuleID::miNone)
            link.ModuleID = frame->ModuleId();
        if (link.JournalTypeID < 0)
            link.JournalTypeID = m_party->JournalTypeID();
        if (link.PatientID < 0)
            link.PatientID = m_party->Patient().ID();
        if (link.ModuleCaption.isEmpty())
            link.ModuleCaption = moduleCaption;
        if (link.Caption.isEmpty())
            link.Caption = frame->Caption();
    }
}

bool TZVFramesetContainer::CanChangeParty()
{
    // The first refusal ends the round, so the modules after it are not asked.
    for (TZVdaModule* module : m_modules) {
        if (!module->CanChangeParty())
            return false;
    }
    return true;
}

bool TZVFramesetContainer::CanCloseParty()
{
    for (TZVdaModule* module : m_modules) {
        if (!module->CanCloseParty())
            return false;
    }
    // The frames are asked only once all modules agree.
    for (TZVFrame* frame : AllFrames()) {
        if (!frame->CanCloseFrame())
            return false;
    }
    return true;
}

bool TZVFramesetContainer::HasModifiedFrames() const
{
    const QList<TZVFrame*> frames = AllFrames();
    return std::any_of(frames.begin(), frames.end(), [](const TZVFrame* frame) { return frame->IsModified(); });
}

// True means that the user wants to keep unsaved work, so closing should stop; false means nothing
// stands in the way. Nothing is saved here.
bool TZVFramesetContainer::QuerySaveModifiedFrames()
{
    for (TZVFrame* frame : AllFrames()) {
        if (!frame->IsModified())
            continue;
        // Brought into view so that the user can see which frame the question is about.
        ShowFrame(*frame);
        if (!ConfirmDiscard(QString::fromUtf8(kCloseUnsavedQuestion)))
            return true;
    }
    return false;
}

void TZVFramesetContainer::CloseAllTabs()
{
    m_splitNext = false;
    // The frames go first, because AllFrames finds them through the pages. Modified ones are
    // closed without a question.
    for (TZVFrame* frame : AllFrames())
        FreeFrame(*frame);
    while (m_tabs->count() > 0) {
        QWidget* page = m_tabs->widget(0);
        m_tabs->removeTab(0);
        page->deleteLater();
    }
    ShowPagesOrOverview();
    if (TZVFrameData* frameData = FrameData())
        frameData->ResetWait();
    NotifyState(this, kContainerStateFrameActions);
}

// --- Macros ---

void TZVFramesetContainer::StartMacro(const QStringList& steps)
{
    m_macro.Start(steps);
    NotifyMacroState();
    RunMacro();
}

int TZVFramesetContainer::StopMacro()
{
    // Only the queue is emptied: a step being run finishes, after which the loop in RunMacro finds
    // nothing more.
    const int dropped = m_macro.Stop();
    if (dropped >= 0)
        NotifyMacroState();
    return dropped;
}

void TZVFramesetContainer::RunMacro()
{
    // A step may itself start a macro. The new steps have then replaced the queue, and the loop
    // already running takes them up.
    if (m_runningMacro)
        return;
    m_runningMacro = true;
    while (std::optional<QString> step = m_macro.TakeStep()) {
        // Halt is off the queue by now, so the next RunMacro goes on with the step after it.
        if (IsStep(*step, QLatin1String("Halt")))
            break;
        try {
            RunStep(*step);
        } catch (const std::exception& error) {
            // A failed step is reported and the macro goes on with the next one.
            ReportCommandFailure(*step, error);
        }
        NotifyMacroState();
    }
    m_runningMacro = false;
    NotifyMacroState();
}

// --- Modules ---

void TZVFramesetContainer::NotifyModulesTimer()
{
    for (TZVdaModule* module : m_modules) {
        if (!TakesPartInKind(*module, m_kind))
            continue;
        try {
            // Each module is guarded separately, so that one failing timer does not keep the
            // others from theirs.
            module->NotifyTimer();
        } catch (const std::exception& error) {
            // An ended session goes to whoever polls, which starts the re-login.
            if (EndsSession(error))
                throw;
            qCWarning(lcContainer).noquote() << module->ClassName() << "timer failed:" << error.what();
        }
    }
}

void TZVFramesetContainer::SaveCasebookUnits()
{
    IFrameDataServices* services = ServicesOf(*m_party);
    if (m_kind != ContainerType::ctCasebook || !services)
        return;
    FacadeProxy::Call(services->Facade(), FrameSetFacade::SaveCasebookUnits, m_party->Patient().ID(), m_party->JournalTypeID(),
                      m_party->unitFilter, m_party->privateUnitFilter, m_party->privateReasonCode, m_party->privateReasonText);
}

// --- Menus and notifications ---

void TZVFramesetContainer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    SetMovedPanelsVisible(true);
    MergeMenus();
}

void TZVFramesetContainer::hideEvent(QHideEvent* event)
{
    // The container's entries leave the menu bar while it is hidden, which frees the bar for
    // another container.
    UnmergeMenus();
    SetMovedPanelsVisible(false);
    QWidget::hideEvent(event);
}

// The navigator and the module strip placed in the main window's panels come and go with the
// container, so only the shown container's are seen there.
void TZVFramesetContainer::SetMovedPanelsVisible(bool visible)
{
    for (QWidget* panel : MovedPanels())
        panel->setVisible(visible);
}

QList<QWidget*> TZVFramesetContainer::MovedPanels() const
{
    QList<QWidget*> moved;
    for (QWidget* panel : {static_cast<QWidget*>(m_navigator), static_cast<QWidget*>(m_imageView)}) {
        // A panel still under the container needs no care: it is shown, hidden and freed along
        // with it.
        if (panel->parentWidget() && panel->parentWidget() != this)
            moved.append(panel);
    }
    return moved;
}

void TZVFramesetContainer::MergeMenus()
{
    // Merging twice would list the entries twice, so a merge in place is left as it is. To renew
    // it, call UnmergeMenus first.
    if (!m_menuBar || !m_menuMerge.IsEmpty())
        return;
    for (TZVdaModule* module : m_modules) {
        if (!TakesPartInKind(*module, m_kind))
            continue;
        if (QMenu* menu = module->GetMainMenu())
            m_menuMerge.Merge(*m_menuBar, *menu, module->ModuleID());
    }
}

void TZVFramesetContainer::UnmergeMenus()
{
    m_menuMerge.Unmerge();
}

void TZVFramesetContainer::NotifyState(QObject* sender, int kind)
{
    // The kind given here arrives as the value; the notification's own kind is
    // kContainerStateNotify.
    if (m_onStateChange)
        m_onStateChange(sender, kContainerStateNotify, kind);
}

void TZVFramesetContainer::NotifyMacroState()
{
    if (m_onMacroStateChange)
        m_onMacroStateChange(*this);
}

QString TZVFramesetContainer::DebugMenu() const
{
    return m_menuMerge.Describe().join(u'\n');
}

QString TZVFramesetContainer::DumpNavigatorActions() const
{
    QStringList lines;
    // Held in a std::function so that the lambda can call itself for the children, each level two
    // blanks further in.
    std::function<void(const QTreeWidgetItem*, int)> dump = [&](const QTreeWidgetItem* item, int depth) {
        QString line = QString(depth * 2, u' ') + item->text(0);
        if (const auto* node = dynamic_cast<const TZVNavigatorItem*>(item); node && !node->IsGroup()) {
            for (const QAction* action : {node->GetOverviewAction(), node->GetNewAction()}) {
                if (action)
                    line += QLatin1String(" [") + action->objectName() + u']';
            }
        }
        lines.append(line);
        for (int child = 0; child < item->childCount(); ++child)
            dump(item->child(child), depth + 1);
    };
    for (int index = 0; index < m_navigator->topLevelItemCount(); ++index)
        dump(m_navigator->topLevelItem(index), 0);
    return lines.join(u'\n');
}

TZVFrame* ActiveContainerFrame()
{
    const TZVFrameData* frameData = FrameData();
    if (!frameData)
        return nullptr;
    const QList<IFramesetContainer*> containers = frameData->GetContainers();
    const int active = frameData->GetActiveContainerIndex();
    // The index is checked against the list before use, and a container of another class yields
    // null like a missing one.
    const auto* container = active >= 0 && active < containers.size()
                                ? dynamic_cast<const TZVFramesetContainer*>(containers.at(active))
                                : nullptr;
    return container ? container->GetActiveFrame() : nullptr;
}

} // namespace qor
