/*
 * Builds the main window and carries a user session through its life. The first show queues the
 * login; Login takes the user record from the dialog and SetUpSession turns it into frame data,
 * rights, report context, settings and a first container. EndSession goes the other way: it saves
 * the settings and logs out while the ticket still holds, then ClearSession forgets the local
 * state. Changing the user or the unit closes the containers first and then runs through the same
 * two halves. The notify timer polls the containers' modules only between login and logout, and
 * pauses while the desktop is locked.
 */
#include "MainWindow.h"

#include "ToolbarArea.h"
#include "ZVSlidePanel.h"

#include "BusMessages.h"
#include "ClickLabel.h"
#include "CrashHandler.h"
#include "DesktopSessionLock.h"
#include "Error.h"
#include "FacadeErrors.h"
#include "FailureReport.h"
#include "FlushErrorLog.h"
#include "FormPlacement.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "FramesetSettings.h"
#include "GradientPanel.h"
#include "HintHidePause.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "IncidentFacade.h"
#include "LoginForm.h"
#include "MessageDialogs.h"
#include "ModuleCatalog.h"
#include "ModuleRegistry.h"
#include "DesktopPanel.h"
#include "ModuleShortCuts.h"
#include "ZVShortCutList.h"
#include "NotifyPolling.h"
#include "SessionFacade.h"
#include "SessionReportContext.h"
#include "SessionRights.h"
#include "SessionWaitScope.h"
#include "SplashScreen.h"
#include "StartList.h"
#include "StatusBarPanel.h"
#include "Timer.h"
#include "UserRights.h"
#include "WinMessages.h"
#include "ZVBusDispatcher.h"
#include "ZVFramesetContainer.h"
#include "ZVFrameData.h"
#include "ZVSettings.h"
#include "frmCloseFullScreen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcMainWindow, "qor.main")

constexpr int kNotifyIntervalMSecs = 60000;
constexpr int kRemoveDoubleClickMSecs = 1000;
constexpr int kMainWindowHelpContext = 33;
constexpr int kPrivateEntriesImage = 38;
// The size before any placement was stored.
constexpr QSize kDefaultSize(1024, 720);

// Rebuilds a login result from the record the window keeps, so a session can be started again
// without the dialog, as ChangeSessionUnit does after replacing only the unit.
LoginResult LoginResultOf(const TUserRec& userRec, quint8 adminLevel)
{
    LoginResult login;
    login.Ticket = userRec.ticket;
    login.UserID = userRec.userId;
    login.UserDataID = userRec.userDataId;
    login.UnitID = userRec.unitId;
    login.CustomerInfo = userRec.customerInfo;
    login.LoginName = userRec.loginName;
    login.AdminLevel = adminLevel;
    return login;
}

QWidget* NamedPanel(const char* name, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    return panel;
}

} // namespace

int RunLoginDialogModally(TfrmLogin& dialog)
{
    return dialog.exec();
}

// Builds the window without a session: m_frameData stays null until SetUpSession, so whatever runs
// before the login has to check for it, as IsLoggedIn does.
TfrmMain::TfrmMain(LoginDialogRunner runLoginDialog, QWidget* parent)
    : QMainWindow(parent), m_runLoginDialog(std::move(runLoginDialog))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Qor"));
    SetHelpContext(this, kMainWindowHelpContext);
    BuildControls();
    resize(kDefaultSize);

    m_tmrNotify = new Timer(this);
    m_tmrNotify->setObjectName(QStringLiteral("tmrNotify"));
    m_tmrNotify->SetInterval(kNotifyIntervalMSecs);
    connect(m_tmrNotify, &Timer::timeout, this, &TfrmMain::tmrNotifyTimer);
    m_tmrRemoveDblClik = new Timer(this);
    m_tmrRemoveDblClik->setObjectName(QStringLiteral("tmrRemoveDblClik"));
    m_tmrRemoveDblClik->SetInterval(kRemoveDoubleClickMSecs);
    // Each start clears m_closing once, 1000 ms later, instead of repeating.
    m_tmrRemoveDblClik->SetSingleShot(true);
    connect(m_tmrRemoveDblClik, &Timer::timeout, this, [this] { m_closing = false; });
    BuildStartListTimer();
    WatchSessionLock();
    BuildTrayIcon();
    m_hintHidePause = new THintHidePause(this);
    // On the application object the filter sees the tool tip events of all widgets; it passes them
    // on until a pause of 0 or more is set.
    qApp->installEventFilter(m_hintHidePause);
    // The list installed earlier is kept so that the destructor can put it back.
    m_shortCutsBefore = InstallMainShortCuts(this);
}

TfrmMain::~TfrmMain()
{
    // Only undone while this window is still the installed one; another installed since then keeps
    // its place.
    if (InstalledMainShortCuts() == this)
        InstallMainShortCuts(m_shortCutsBefore);
    // An exception leaving a destructor would end the process, so every one is caught. The
    // containers go first, while the frame data still exists.
    try {
        FreeAllContainers();
        if (m_frameData && m_frameData->InSession())
            ClearSession();
    } catch (...) {
        // The frame data goes with the window anyway.
    }
}

// Creates the controls in order of need: the popup menus, workspace and status bar exist before
// the builders of actions and menus run, and UpdateActions comes last, when all of them are done.
void TfrmMain::BuildControls()
{
    menuBar()->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    m_mainPopupMenu = new QMenu(this);
    m_mainPopupMenu->setObjectName(QStringLiteral("MainPopupMenu"));
    m_navigatorPopupMenu = new QMenu(this);
    m_navigatorPopupMenu->setObjectName(QStringLiteral("PopupMenu_Navigator"));
    setCentralWidget(BuildWorkspace());
    auto* toolbarHolder = addToolBar(QStringLiteral("pnlControlBar"));
    toolbarHolder->setObjectName(QStringLiteral("pnlControlBar"));
    toolbarHolder->setMovable(false);
    m_toolbarArea = new TToolbarArea(toolbarHolder);
    toolbarHolder->addWidget(m_toolbarArea);
    connect(m_toolbarArea, &TToolbarArea::ToolbarMoved, this, &TfrmMain::SaveToolbars);
    toolbarHolder->hide();
    BuildStatusBar();
    BuildActions();
    BuildMenus();
    BuildMainPopupMenu();
    BuildNavigatorPopupMenu();
    BuildFullScreen();
    BuildUnitFilters();
    BuildWorkspaceToggles();
    BuildMainShortCuts();
    UpdateActions();
}

// The navigator beside the workspace, which holds the tab strip, the container information line
// and the containers' framesets.
QWidget* TfrmMain::BuildWorkspace()
{
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    m_slidNavigator = new TZVSlidePanel(splitter);
    m_slidNavigator->setObjectName(QStringLiteral("SlidNavigator"));
    m_slidNavigator->SetWidthFromParent(true);
    m_slidNavigator->SetLeftSide(true);
    // The pin points where the navigator goes: away while fixed, back while sliding.
    m_slidNavigator->SetImageList({style()->standardIcon(QStyle::SP_ArrowLeft), style()->standardIcon(QStyle::SP_ArrowRight)});
    // These are positions in the image list above: 0 is the left arrow, 1 the right arrow.
    m_slidNavigator->SetFixedIndex(0);
    m_slidNavigator->SetSlideIndex(1);
    m_slidNavigator->SetArrowRight(1);
    m_navigatorPanel = NamedPanel("pnlNavigator", m_slidNavigator->Client());
    // A layout constructed with a widget installs itself there, which is why the next line can
    // fetch it through layout().
    new QVBoxLayout(m_navigatorPanel);
    m_navigatorPanel->layout()->setContentsMargins(0, 0, 0, 0);
    auto* navigatorHost = new QVBoxLayout(m_slidNavigator->Client());
    navigatorHost->setContentsMargins(0, 0, 0, 0);
    navigatorHost->addWidget(BuildNavigatorTitle(m_slidNavigator->Client()));
    navigatorHost->addWidget(m_navigatorPanel, 1);
    splitter->addWidget(m_slidNavigator);
    m_workspacePanel = new TGradientPanel(splitter);
    m_workspacePanel->setObjectName(QStringLiteral("pnlWorksp"));
    QWidget* workspace = m_workspacePanel;
    auto* layout = new QVBoxLayout(workspace);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* tabsHolder = NamedPanel("PanelTabsHolder", workspace);
    BuildTabs(tabsHolder);
    m_framesetPanel = NamedPanel("pnlFrameset", workspace);
    new QVBoxLayout(m_framesetPanel);
    m_framesetPanel->layout()->setContentsMargins(0, 0, 0, 0);
    auto* frames = new QVBoxLayout;
    frames->addWidget(BuildContainerInfo(workspace));
    frames->addWidget(m_framesetPanel, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(tabsHolder);
    row->addLayout(frames, 1);
    layout->addLayout(row, 1);
    splitter->addWidget(workspace);
    // Index 1 is the workspace: it takes the extra width when the window grows, while the
    // navigator keeps its own.
    splitter->setStretchFactor(1, 1);
    return splitter;
}

// The navigator's title: the unit in My work, the casebook type in a casebook.
QWidget* TfrmMain::BuildNavigatorTitle(QWidget* parent)
{
    QWidget* title = NamedPanel("pnlNavTitel", parent);
    m_lblWrap = new QLabel(title);
    m_lblWrap->setObjectName(QStringLiteral("lblWrap"));
    m_lblWrap->setWordWrap(true);
    // The title never keeps the navigator wider than the user made it.
    m_lblWrap->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont bold = m_lblWrap->font();
    bold.setBold(true);
    m_lblWrap->setFont(bold);
    auto* layout = new QHBoxLayout(title);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_lblWrap);
    return title;
}

// The line above the frames that names whose work is shown (a click on it opens the overview of
// a casebook's patient) and holds the shown container's module buttons.
QWidget* TfrmMain::BuildContainerInfo(QWidget* parent)
{
    QWidget* info = NamedPanel("pnlContainerInfo", parent);
    QWidget* person = NamedPanel("pnlPerson", info);
    m_lblContainerName = new TClickLabel(person);
    m_lblContainerName->setObjectName(QStringLiteral("lblContainerName"));
    m_lblContainerText = new TClickLabel(person);
    m_lblContainerText->setObjectName(QStringLiteral("lblContainerText"));
    m_imgPrivate = new QLabel(person);
    m_imgPrivate->setObjectName(QStringLiteral("imgPrivate"));
    m_imgPrivate->setToolTip(QStringLiteral("Private casebook entries"));
    m_imgPrivate->setPixmap(ImageModule2().Common_Images16().GetIcon(kPrivateEntriesImage).pixmap(16));
    m_imgPrivate->hide();
    auto* labels = new QHBoxLayout(person);
    labels->setContentsMargins(0, 0, 0, 0);
    labels->addWidget(m_imgPrivate);
    labels->addWidget(m_lblContainerName);
    labels->addWidget(m_lblContainerText, 1);
    // Both labels lead to the same handler, so a click anywhere on the text of the line has one
    // effect.
    for (TClickLabel* label : {m_lblContainerName, m_lblContainerText})
        connect(label, &TClickLabel::Clicked, this, &TfrmMain::ContainerLabelClick);
    m_imageViewPanel = NamedPanel("pnlImageView", info);
    (new QHBoxLayout(m_imageViewPanel))->setContentsMargins(0, 0, 0, 0);
    auto* line = new QHBoxLayout(info);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(person, 1);
    line->addWidget(m_imageViewPanel);
    return info;
}

void TfrmMain::BuildStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    const ImageList& pictures = ImageModule2().cxMain_StatusBar16();
    // The index picks the picture and also forms the object name: panel(3, 200) gets picture 3 and
    // is named StatusBarPanel3. Renumbering a panel changes both.
    const auto panel = [this, &pictures](int index, int width) {
        auto* created = new TStatusBarPanel(pictures.GetIcon(index), width, this);
        created->setObjectName(QStringLiteral("StatusBarPanel") + QString::number(index));
        return created;
    };
    m_macroPanel = panel(0, 150);
    m_unitPanel = panel(1, 150);
    m_patientsPanel = panel(2, 120);
    m_patientsPanel->SetArrow(TStatusBarPanel::Arrow::Shown);
    m_casebookPanel = panel(3, 200);
    m_serverPanel = panel(4, 150);
    statusBar()->addWidget(m_macroPanel);
    // The stretch of 1 gives the unit panel the spare width; the others added here have none.
    statusBar()->addWidget(m_unitPanel, 1);
    statusBar()->addWidget(m_patientsPanel);
    statusBar()->addWidget(m_casebookPanel);
    // A permanent widget sits at the right end and is not covered by temporary status messages.
    statusBar()->addPermanentWidget(m_serverPanel);
    // The panels stay hidden until SetUpSession has a session to describe.
    ShowStatusBarPanels(false);
    BuildStatusBarMenus();
}

void TfrmMain::ShowStatusBarPanels(bool shown)
{
    for (QWidget* panel : {m_macroPanel, m_unitPanel, m_patientsPanel, m_casebookPanel, m_serverPanel})
        panel->setVisible(shown);
}

// Needs both frame data and a ticket: before the first login there is no frame data, and after
// ClearSession it may remain without a session.
bool TfrmMain::IsLoggedIn() const
{
    return m_frameData && !m_frameData->Ticket().isEmpty();
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events come again whenever the window is hidden and shown, as when the user is changed;
    // only the first may start the login.
    if (m_firstShowDone)
        return;
    m_firstShowDone = true;
    // The login runs once the window is on the screen, outside the show itself.
    QMetaObject::invokeMethod(this, &TfrmMain::FormShow, Qt::QueuedConnection);
}

void TfrmMain::FormShow()
{
    // The call was queued, so a login may have been made in the meantime; a second one would set
    // up the session twice.
    if (IsLoggedIn())
        return;
    if (!Login(QString(), false, false)) {
        CloseProgram();
        return;
    }
    RestoreFormPlacement(this, false);
    CloseSplashScreen();
}

bool TfrmMain::Login(const QString& message, bool lockUserAndUnit, bool noAutomaticLogin)
{
    // The dialog works on copies, so a login that is given up leaves the present user record and
    // admin level untouched.
    TUserRec userRec = m_userRec;
    quint8 adminLevel = m_adminLevel;
    if (!RunMainLogin(message, lockUserAndUnit, noAutomaticLogin, userRec, adminLevel, m_runLoginDialog))
        return false;
    m_userRec = userRec;
    m_adminLevel = adminLevel;
    try {
        SetUpSession();
    } catch (const std::exception& error) {
        // The login itself succeeded, so a failed set-up must also end the session. The false
        // result is then handled by the callers like a cancelled login, and they close the
        // program.
        ShowActionFailure(error);
        EndSession();
        return false;
    }
    // Announced only after the whole set-up, so receivers find rights, settings and a container in
    // place.
    emit SessionStarted();
    StartListReplay();
    return true;
}

void TfrmMain::SetUpSession()
{
    // Changing the unit keeps the frame data and reuses it here; changing the user has dropped it,
    // so a new one is built with its own module catalog.
    if (!m_frameData) {
        m_frameData = std::make_unique<TZVFrameData>();
        m_moduleCatalog = std::make_unique<TZVModuleCatalog>(GlobalModuleRegistry());
        m_frameData->SetModuleCatalog(m_moduleCatalog.get());
    }
    ShowStatusBarPanels(true);
    m_frameData->SetMainForm(this);
    // Must precede the steps below, which work with the session held by the frame data.
    m_frameData->StartSession(m_userRec.server, LoginResultOf(m_userRec, m_adminLevel));
    ReadStartList();
    ApplyDebugSwitches();
    EnsureLinkLists();
    ConnectSessionHandlers();

    m_userRights = std::make_unique<TZVUserRights>(FacadeSession{m_userRec.server, m_userRec.ticket}, m_userRec.customerInfo);
    InstallSessionUserRights(m_userRights.get());
    // Has to exist before LoadSettingsTree, because FlushLocalErrorLog dereferences it.
    m_reportContext = std::make_unique<SessionReportContext>(*m_frameData);
    SetCrashReportContext(m_reportContext.get());
    LoadSettingsTree();
    // The casebook types are those of the unit of this login.
    m_caseBookTypesMenu->clear();
    // A first login shows My work; a repeated one the casebook shown last.
    if (m_containers.isEmpty())
        CreateMyWorkContainer();
    else
        ShowContainer(m_lastCasebookIndex);
    UpdateActions();
}

void TfrmMain::ConnectSessionHandlers()
{
    // The handlers capture the window and read its members when called, so they report the
    // containers and indexes of that moment. The list is copied item by item because a QList of
    // one pointer type does not convert to a QList of another.
    m_frameData->SetOnGetContainers([this] {
        QList<IFramesetContainer*> containers;
        for (TZVFramesetContainer* container : m_containers)
            containers.append(container);
        return containers;
    });
    m_frameData->SetOnGetActiveContainerIndex([this] { return m_activeIndex; });
    // Not the active index: this is the casebook shown last, which can differ from the container
    // shown now.
    m_frameData->SetOnGetUserContainerIndex([this] { return m_lastCasebookIndex; });
    m_frameData->SetOnNotification(
        [this](const QString& text, const QString& commandText) { ShowNotification(text, commandText); });
}

// Every login starts from the stored settings: changes not saved before are dropped.
void TfrmMain::LoadSettingsTree()
{
    FlushLocalErrorLog();
    TZVSettings settings;
    settings.SetUserRec(m_frameData->GetUserRec());
    {
        // The inner block ends the wait as soon as the tree is loaded, before the window is
        // brought up to date.
        SessionWaitScope busy(*m_frameData);
        m_frameData->SetSettings(settings.LoadAll());
    }
    m_unitPanel->setText(m_frameData->UnitName());
    m_serverPanel->setText(m_frameData->ServerName());
    // From here on the steps use the new tree, so they must follow SetSettings.
    RebuildToolsMenu();
    ApplyFramesetSettings();
    ToolbarsFromSettings();
    // Posted after the window's own menus and tool bars have taken over the settings.
    ApplicationBus().Post(WM_SETTINGS_LOADED, 0, 0);
    // Polling starts last, when the session is complete; EndSession stops it again.
    m_tmrNotify->Start();
}

// The navigator's stored state ("SlideState"); a text that names no state changes nothing.
void TfrmMain::ApplyNavigatorState()
{
    const QString state = TZVFramesetSettings(m_frameData->Settings()).GetSlideState();
    // Checked before the conversion, so StrToPanelState only receives one of the two known texts.
    if (state != PanelStateToStr(TPanelState::spSlide) && state != PanelStateToStr(TPanelState::spFixed))
        return;
    m_slidNavigator->SetPanelState(StrToPanelState(state));
    // The action is checked while the navigator is fixed; the state is read back from the panel,
    // not taken from the text.
    m_actions.act03NavigatorOnOff->setChecked(m_slidNavigator->PanelState() == TPanelState::spFixed);
}

// The navigator's stored width ("SlideWidth"); a width below 41 keeps the present one. A folded
// navigator takes it when it opens.
void TfrmMain::ApplyNavigatorWidth()
{
    constexpr int kNarrowestNavigator = 41;
    const int width = TZVFramesetSettings(m_frameData->Settings()).GetSlideWidth();
    auto* splitter = findChild<QSplitter*>(QStringLiteral("Splitter1"));
    if (width < kNarrowestNavigator || !splitter)
        return;
    if (!m_slidNavigator->IsOpen()) {
        m_navigatorWidth = width;
        return;
    }
    // The workspace gets what is left: with a splitter of 1000, a handle of 5 and a width of 200
    // the sizes are 200 and 795. A stored width beyond the splitter gives the workspace 0 instead
    // of a negative size.
    splitter->setSizes({width, std::max(0, splitter->width() - splitter->handleWidth() - width)});
}

// The open navigator's width; a folded one's is the width it opens to.
int TfrmMain::NavigatorWidthToStore() const
{
    if (!m_slidNavigator->IsOpen())
        return m_navigatorWidth;
    const auto* splitter = findChild<QSplitter*>(QStringLiteral("Splitter1"));
    // Entry 0 is the navigator, the first widget in the splitter; value(0) gives 0 rather than
    // failing on an empty list.
    return splitter ? splitter->sizes().value(0) : m_navigatorWidth;
}

// Entries the server refuses stay in the log for the next login; a log that cannot be read
// does not stop the login either.
void TfrmMain::FlushLocalErrorLog()
{
    try {
        FlushErrorLog({m_userRec.server, m_userRec.ticket}, *m_reportContext);
    } catch (const std::exception& error) {
        qCWarning(lcMainWindow).noquote() << "The error log was not sent:" << QString::fromUtf8(error.what());
    }
}

void TfrmMain::SaveSettingsTree()
{
    SaveFormPlacement(this);
    TRegItem* tree = m_frameData->Settings();
    // Without a loaded tree only the placement call above has run; there is nothing further to
    // save.
    if (!tree)
        return;
    SaveToolbars();
    TZVFramesetSettings frameset(tree);
    // With saving on exit the navigator's present look is written into the tree. Without it the
    // User branch is marked unchanged instead, which has to happen before SaveChanged receives the
    // tree.
    if (frameset.GetSaveOnExit()) {
        // Full-screen mode made the navigator slide for the while only.
        frameset.SetSlideState(PanelStateToStr(m_fullScreen ? m_savedNavigatorState : m_slidNavigator->PanelState()));
        frameset.SetSlideWidth(NavigatorWidthToStore());
    } else if (TRegItem* userBranch = tree->Find(QStringLiteral("User"))) {
        userBranch->SetChanged(false);
    }
    TZVSettings settings;
    settings.SetUserRec(m_frameData->GetUserRec());
    SessionWaitScope busy(*m_frameData);
    settings.SaveChanged(*tree);
}

void TfrmMain::EndSession()
{
    // Stopped first, so that no poll starts while the session is being ended.
    m_tmrNotify->Stop();
    if (IsLoggedIn()) {
        SessionWaitScope busy(*m_frameData);
        try {
            // Saving comes before Logout because it still works under the session's ticket.
            SaveSettingsTree();
            FacadeProxy::Call({m_userRec.server, m_userRec.ticket}, SessionFacade::Logout);
        } catch (const std::exception& error) {
            // A failure is only logged: the user is leaving the session anyway, and the local
            // state below must be cleared in either case.
            qCWarning(lcMainWindow).noquote() << "Ending the session failed:" << QString::fromUtf8(error.what());
        }
    }
    // Asked separately from IsLoggedIn, so a session without a ticket is cleared too.
    if (m_frameData && m_frameData->InSession())
        ClearSession();
}

// Forgets the session on this side: rights, report context and the frame data's ticket.
void TfrmMain::ClearSession()
{
    // The two installed pointers are withdrawn before the objects they point to are destroyed; the
    // other order would leave them dangling for a moment.
    SetCrashReportContext(nullptr);
    InstallSessionUserRights(nullptr);
    m_userRights.reset();
    m_moduleShortCuts.reset();
    m_frameData->EndSession();
    m_reportContext.reset();
    // Runs after everything is cleared, so the actions reflect the missing session.
    UpdateActions();
}

// Ends the program without saving settings or calling Logout, unlike EndSession; only the local
// state is cleared.
void TfrmMain::EndProgram()
{
    m_tmrNotify->Stop();
    if (m_frameData && m_frameData->InSession())
        ClearSession();
    FreeAllContainers();
    CloseProgram();
}

// Closing the window ends the run loop even while the window is hidden.
void TfrmMain::CloseProgram()
{
    close();
    QCoreApplication::exit(0);
}

bool TfrmMain::event(QEvent* event)
{
    WinMessageEvent* message = AsWinMessage(event);
    if (message && message->Msg() == kSessionExpiredMessage) {
        // The outcome travels back in the message itself, where its sender can read it as the
        // result.
        message->SetResult(TicketExpired());
        return true;
    }
    if (ColourChangeEvent(*event))
        return true;
    // Qt sends these two when a modal window blocks and releases this one. They are only observed,
    // and still go on to the base class.
    if (event->type() == QEvent::WindowBlocked)
        ApplicationEvents1ModalBegin();
    else if (event->type() == QEvent::WindowUnblocked)
        ApplicationEvents1ModalEnd();
    return QMainWindow::event(event);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Clicks on the status bar panels are tried first; the base class sees only what they leave.
    return StatusBarPanelClick(watched, event) || QMainWindow::eventFilter(watched, event);
}

void TfrmMain::act01ChangeUserExecute()
{
    // If the containers do not all close, the change is dropped before anything of the session is
    // touched.
    if (!CloseAllContainers())
        return;
    hide();
    EndSession();
    // Dropped only after EndSession, which still needs it for saving; SetUpSession then builds a
    // fresh one for the next user.
    m_frameData.reset();
    ShowStatusBarPanels(false);
    // The user may choose freely here: user and unit are not locked, and the last argument rules
    // out an automatic login.
    if (!Login(QString(), false, true)) {
        CloseProgram();
        return;
    }
    show();
    CloseSplashScreen();
}

// Moves the running session to another unit without a new login. Returns false if nobody is logged
// in or the containers do not all close; errors from saving or from the server are passed on to
// the caller.
bool TfrmMain::ChangeSessionUnit(int unitId)
{
    if (!IsLoggedIn() || !CloseAllContainers())
        return false;
    int adminLevel = kNoAdmin;
    try {
        SessionWaitScope busy(*m_frameData);
        // Saved before the switch, because SetUpSession loads the tree anew and would drop unsaved
        // changes.
        SaveSettingsTree();
        adminLevel = FacadeProxy::Call({m_userRec.server, m_userRec.ticket}, SessionFacade::ChangeSessionUnit, unitId);
    } catch (...) {
        // The containers are already closed at this point, so My work is opened again under the
        // old unit before the error goes on.
        CreateMyWorkContainer();
        throw;
    }
    // Changed only once the server has accepted the unit; until then the record still describes
    // the running session.
    m_userRec.unitId = unitId;
    m_adminLevel = LoginAdminLevel(adminLevel);
    // The old rights and report context are cleared before SetUpSession makes new ones from the
    // updated record. As no container is left, it opens My work.
    ClearSession();
    SetUpSession();
    emit SessionStarted();
    return true;
}

// Without a desktop there is no session to lock.
void TfrmMain::WatchSessionLock()
{
    auto* sessionLock = new TDesktopSessionLock(this);
    sessionLock->setObjectName(QStringLiteral("SessionEvent1"));
    connect(sessionLock, &TDesktopSessionLock::Locked, this, &TfrmMain::SessionEvent1SessionLock);
    connect(sessionLock, &TDesktopSessionLock::Unlocked, this, &TfrmMain::SessionEvent1SessionUnLock);
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        sessionLock->Watch(SystemBusAddress());
}

void TfrmMain::tmrNotifyTimer()
{
    // A tick that arrives while an earlier one is still polling is skipped, not made up for later.
    if (!IsLoggedIn() || m_inNotifyTick)
        return;
    // The flag is put back when the scope ends, also if polling throws; otherwise one error would
    // block every later tick.
    const QScopedValueRollback inTick(m_inNotifyTick, true);
    PollContainerModules(m_containers);
    AgeTrayNotification();
}

void TfrmMain::SessionEvent1SessionLock()
{
    m_tmrNotify->Stop();
}

void TfrmMain::SessionEvent1SessionUnLock()
{
    // The desktop can be unlocked while no session is open, and then the timer must stay stopped.
    if (IsLoggedIn())
        m_tmrNotify->Start();
}

} // namespace qor
