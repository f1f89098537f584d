#pragma once

#include "MainActions.h"
#include "MainLogin.h"
#include "MainShortCuts.h"
#include "ModuleIds.h"
#include "PartyServices.h"
#include "UserRec.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QMenuBar;
class QSystemTrayIcon;
class QTabWidget;

namespace qor {

class SessionReportContext;
enum class TPanelState;
class TZVModuleCatalog;
class TStartList;
class TStatusBarPanel;
class TZVfrmPopUp;
class TfrmMacroRunView;
enum class TMacroRunDone;
class TModuleShortCuts;
class TDesktopPanel;
class TZVShortCutList;
class TEdgeStrip;
class TZVDropDownButton;
class TZVEditDropDown;
class TfrmCloseFullScreen;
class TClickLabel;
class TDimmerForm;
class TGradientPanel;
class THintHidePause;
struct TCommandIDRec;
class TZVFramesetContainer;
class TZVNavigatorItem;
class TZVSlidePanel;
class TZVMacroCommand;
class TZVOpenJournalCommand;
class TZVParty;
class TfrmGetDate_WokFor;
class TToolbarArea;
class TZVFrame;
class TZVMiniFrame;
class TZVPerson;
class TZVFrameData;
class TfrmSettings;
class TZVTabPanel;
class TZVUserRights;
class TZVWorkForCommand;
class Timer;

// The text of the re-login after the server ended the session.
inline constexpr auto kTicketExpiredMessage = "Ticket has expired. Try logging in again.";

// The frame data's link list of the user's link clipboard.
inline constexpr int kClientLinks = 1;
// The one the containers fill when a frame asks for it.
inline constexpr int kSystemLinks = 2;

// At most "My work" and this many casebooks are open at once.
inline constexpr int kMaxOpenCasebooks = 15;
inline constexpr auto kTooManyCasebooksMessage =
    "You can only have %s open casebooks. Please close at least one before open a new.";
inline constexpr auto kNoReadAccessMessage = "You don´t have read access to this type of casebook!";
// The command that closes the active casebook.
inline constexpr auto kCloseJournalCommand = "[CLOSE_JOURNAL]";
// The confirmation of a silent work-for: casebook type, code number and name of the patient,
// working date and the care provider's name.
inline constexpr auto kOpenWithWorkForQuestion = "Open case book %s for patient %s %s with working date %s and document for %s? ";
inline constexpr auto kCasebookAlreadyOpen = "This Casebook is already open!";
inline constexpr auto kSwitchWithWorkForQuestion = "Do you want to switch to Casebook type %s for patient %s %s and set "
                                                   "working date to %s and document for to %s?";
// Asked when the re-login after a lost session failed while frames hold unsaved changes.
inline constexpr auto kEditingCloseWarning = "Qor is editing! If you close, data will be lost!";
inline constexpr auto kEditingCloseQuestion = "Do you want to close?";

// What the access check decided for a casebook being opened.
struct TCasebookAccess {
    bool AllowEdit = false;
    bool AllowNew = false;
    // The casebook facade's level for the journal type: 0 none, 1 read only, 2 edit, 3 full.
    int Level = 0;
    // 1 open the casebook, 2 do not open.
    int State = 2;
};

// What the working-date dialog is asked for.
struct TWorkingDateRequest {
    // The container whose working date and care provider are the defaults.
    int index = 0;
    int journalTypeId = 0;
    bool allowCancel = true;
    // Chooses the wording of the work-for question.
    bool alreadyOpen = false;
    // Receives the answer (a casebook being opened); else the active container's party does.
    TZVParty* party = nullptr;
    // The command's journal part with its work-for part, or nullptr.
    const TZVOpenJournalCommand* journal = nullptr;
    ContainerType kind = ContainerType::ctCasebook;
};

// Runs the login dialog modally (QDialog::exec).
int RunLoginDialogModally(TfrmLogin& dialog);

// The client's main window: logs the user in when first shown, keeps the session (frame data,
// user rights, settings tree) while it lives, logs in again when the server ends the session,
// changes the user on request and saves the settings and logs out when it closes.
class TfrmMain : public QMainWindow, private IMainShortCuts {
    Q_OBJECT

public:
    explicit TfrmMain(LoginDialogRunner runLoginDialog = RunLoginDialogModally, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The frame data exists and holds a ticket.
    bool IsLoggedIn() const;
    // The login sequence, then SetUpSession; false when cancelled or when the session could not
    // be set up (the user was told why).
    bool Login(const QString& message, bool lockUserAndUnit, bool noAutomaticLogin);
    // Moves the session to another unit of the user, as a login there would start it: every
    // container closes, the settings are saved, the server moves the session (SessionFacade.
    // ChangeSessionUnit) and the session starts again at the unit with My work. False when a
    // container refused to close; the server's refusal passes out, the session staying at its unit.
    bool ChangeSessionUnit(int unitId);
    // Saves the settings and logs out at the server; failures are logged and end the session anyway.
    void EndSession();
    // Ends the program at once after a lost session: nothing saved, no log-out sent.
    void EndProgram();

    const TUserRec& UserRec() const { return m_userRec; }
    quint8 AdminLevel() const { return m_adminLevel; }
    int ActiveIndex() const { return m_activeIndex; }
    int LastCasebookIndex() const { return m_lastCasebookIndex; }

    // --- Containers: index 0 is "My work", the others one casebook each ---
    int ContainerCount() const { return int(m_containers.size()); }
    // nullptr for an index out of range.
    TZVFramesetContainer* ContainerAt(int index) const;
    bool HasActiveContainer() const { return m_activeIndex >= 0 && m_activeIndex < ContainerCount(); }
    TZVFramesetContainer* ActiveContainer() const;
    TZVFramesetContainer* MyWorkContainer() const { return ContainerAt(0); }

    // The one way to open, activate or close a casebook: kCloseJournalCommand closes the active
    // casebook; a journal part activates its casebook or opens it, a journal part without patient
    // or casebook lets the user find them; module steps then run in the active container, else the
    // macro that came with the casebook opened or found. Throws ECommandError for a command that
    // does not read.
    void ExecuteCommand(const QString& commandText);
    // Module steps of the last command wait to be started in the active container.
    bool HasPendingSteps() const { return !m_pendingSteps.isEmpty(); }
    // Patient 0 and journal type 0 is "My work"; -1 when no container shows the casebook.
    int FindContainer(int patientId, int journalTypeId) const;
    // Shows the container, building its frameset on its first show.
    void ShowContainer(int index);
    // Shows the container once the active one lets its party go and the work-for applies.
    bool ActivateContainer(int index, const TZVMacroCommand& command);
    // Closes the active casebook, or those of its patient the user picks when the patient has
    // more open; then the previous casebook is shown, or "My work" when none is left. Nothing
    // happens while "My work" is active.
    void CloseActiveCasebook();
    // Closes the container after its modules and modified frames allowed it.
    bool CloseContainer(int index);
    // From the last container down to "My work"; the first refusal stops.
    bool CloseAllContainers();
    // Whether a frame of some container holds unsaved changes.
    bool AnyContainerModified() const;
    // Stops the pending steps and every container's macro; false when a container dropped
    // queued steps.
    bool StopAllMacros();

    // The workspace stands hidden behind a neutral picture.
    bool WorkspaceHidden() const { return m_workspaceHidden; }

    // While set, casebooks opened without a work-for of their own take the working date and care
    // provider of "My work".
    bool DefaultInNew() const { return m_defaultInNew; }
    void SetDefaultInNew(bool defaultInNew) { m_defaultInNew = defaultInNew; }

    // The tray notification of the frame data: the text in the tray's balloon where the desktop
    // has a tray; the command waits for a double click on the tray icon.
    void ShowNotification(const QString& text, const QString& commandText);
    QString TrayCommand() const { return m_trayCommand; }

    // Full-screen mode: only the frames of the shown container; the menu bar comes while the mouse
    // is at the top edge and goes at the timer's tick once the mouse left it.
    bool FullScreen() const { return m_fullScreen; }
    void ToggleFullScreen();
    void tmrFullScreenTimer(const QPoint& cursor);
    // The strip of full-screen mode, made the first time the mode goes on.
    TfrmCloseFullScreen* CloseFullScreenForm() const { return m_closeFullScreenForm.get(); }
    // The module tabs of the active container; nullptr without.
    QTabWidget* GetActiveTabControl() const;

    // The form laid over the window while a modal dialog blocks it; kept, not owned.
    void SetDimmerForm(TDimmerForm* dimmerForm);

    // The program settings dialog: the general page, then the settings page of every module of
    // "My work" that has one, by caption; it opens on the page of startModule (miNone: the
    // first). Only a change of the general page saves the settings and applies the look again.
    void ShowProgramSettings(TModuleID startModule, const QString& paramText);
    // How long hints stay; below 0 Qt's own timing.
    int HintHidePause() const;
    // Bits per pixel of the screen; below 24 the look is flat. The primary screen's by default.
    void SetScreenColorDepthSource(std::function<int()> source) { m_screenColorDepth = std::move(source); }

public slots:
    // Runs the command of the last notification once.
    void TrayIcon1DblClick();
    // The desktop session was locked / unlocked: the module polling pauses meanwhile.
    void SessionEvent1SessionLock();
    void SessionEvent1SessionUnLock();

signals:
    // A login succeeded and its session is set up.
    void SessionStarted();
    // The container at the index is about to be taken out of the list and freed.
    void ContainerClosing(int index);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Disables the main controls while it lives; locks nest.
    class ControlsLock {
    public:
        explicit ControlsLock(TfrmMain& window);
        ~ControlsLock();
        ControlsLock(const ControlsLock&) = delete;
        ControlsLock& operator=(const ControlsLock&) = delete;

    private:
        TfrmMain& m_window;
    };

    void BuildControls();
    QWidget* BuildWorkspace();
    QWidget* BuildNavigatorTitle(QWidget* parent);
    QWidget* BuildContainerInfo(QWidget* parent);
    void BuildStatusBar();
    // The status bar's panels are drawn only while the session's frame data exists.
    void ShowStatusBarPanels(bool shown);

    // Actions and menus (MainWindowActions.cpp, MainWindowMenus.cpp).
    void BuildActions();
    QAction* NewAction(const char* name, const char* caption);
    void BuildContainerActions();
    void BuildMenus();
    // The main popup menu (MainWindowPopupMenu.cpp).
    void BuildMainPopupMenu();
    void MainPopupMenuPopup();
    // The main popup menu, opened for a frame of the workspace.
    void ShowMainPopupFor(QWidget& frame, const QPoint& globalPos);
    void OfferMiniFrameNew(TZVMiniFrame* miniFrame);
    void RemoveMergedItems(QMenu& popup);
    void MergeModuleMenu(QMenu& popup, QMenu* moduleMenu, bool showOwnItems);
    // "New", "Overviews" and the navigator popup from the shown container's navigator
    // (MainWindowModuleMenus.cpp).
    void BuildNavigatorPopupMenu();
    void BuildModuleMenus();
    void EnableJournalModuleActions(bool allowNew);
    void SetOverviewMenuEnabled(bool enabled);
    void NavigatorPopupMenuPopup();
    TZVNavigatorItem* SelectedNavigatorItem() const;
    // "Send to" and the shown container's module actions (MainWindowSendTo.cpp).
    void BuildSendToMenu();
    void act00SendToExecute();
    void SendToExecute(QAction& entry);
    void RunModuleActionByName(const QString& name);
    int GetActionModuleID(const QAction& action) const;
    void act03ClosePatientExecute();
    void act03GetPatientExecute();
    void act00HelpExecute();
    // Help (MainWindowHelp.cpp).
    void BuildHelpMenu(QMenuBar& menuBar);
    // Debug menu (MainWindowDebugMenu.cpp).
    void BuildDebugMenu(QMenuBar& menuBar);
    void ShowDebugText(const QString& text);
    void ShowContainerDebugText();
    void ShowLinksDebugText();
    void ResetNavigatorWidth();
    void ShowHelpContext(int helpContext);
    QString GetWebHelpURL();
    void act01MacroExecute();
    void ShowMacroList();
    QString GetJournalCommandPrefix() const;
    void act00AboutExecute();
    [[noreturn]] void TerminateExecute() noexcept;
    void act00CloseExecute();

    // Action states (MainWindowActionStates.cpp).
    void UpdateActions();
    void UpdateLinkActions(const TZVFramesetContainer* active, bool usable);
    void UpdateSplitActions(const TZVFramesetContainer* active, bool usable);
    void SetPartyActionsEnabled(bool enabled);
    void EnableMainControls(bool enabled);

    // Switching (MainWindowSwitching.cpp).
    void BuildTabs(QWidget* holder);
    void SelectTab(int index);
    void UpdateCasebookTab();
    void tabUserJournalTabClick(int tab);
    void ContainerLabelClick();
    void act03ToggleStart_patientExecute();
    void act03PreviusPatientExecute();
    // Steps back from the casebook index from: below 2 to the last container, else to the one
    // before (at most the last).
    void ShowPreviousCasebook(int from);
    void PostContainerChanged();

    // Closing the active casebook (MainWindowCasebookClose.cpp).
    QList<int> CasebooksOfActivePatient() const;
    // The casebooks the user chose to close; empty when cancelled.
    QList<int> AskWhichCasebooksToClose(const QList<int>& casebooks);
    // From the last index to the first; false at the first refusal.
    bool CloseCasebooks(const QList<int>& indexes);

    void FormShow();
    void SetUpSession();
    void ConnectSessionHandlers();
    void LoadSettingsTree();
    void ApplyNavigatorState();
    void ApplyNavigatorWidth();
    int NavigatorWidthToStore() const;
    void FlushLocalErrorLog();
    void SaveSettingsTree();
    void ClearSession();
    void CloseProgram();

    // Closing (MainWindowClosing.cpp).
    bool FormCloseQuery();
    void FormClose();
    bool PopupMenuOpen() const;
    qintptr TicketExpired();
    bool ConfirmCloseWhileEditing();

    void WatchSessionLock();
    // Tray (MainWindowTray.cpp).
    void BuildTrayIcon();
    // A notification stays in the tray for one to two module polls.
    void AgeTrayNotification();
    void tmrNotifyTimer();

    // The module actions' short cuts follow the shown container.
    void SwitchModuleShortCuts(int from, int to);

    // Containers (MainWindowContainers.cpp).
    void CreateMyWorkContainer();
    void ShowOpenPatientCount();
    void BuildFrameset(TZVFramesetContainer& container);
    TZVFramesetContainer* CreateContainer(std::unique_ptr<TZVParty> party, bool keepDefaults);
    void WireContainer(TZVFramesetContainer& container);
    void TakeMyWorkDefaults(TZVParty& party) const;
    void OnContainerStateChange(int flags, int kind);
    bool OpenNewCasebook(const TZVMacroCommand& command, TCommandIDRec& macro);
    TCommandIDRec DefaultMacro(int journalTypeId) const;
    // Through the find-patient dialog (MainWindowFindPatient.cpp).
    bool OpenFoundCasebook(const TZVMacroCommand& command, TCommandIDRec& macro);
    // The journal type and patient -1 take the command's.
    bool OpenCasebookContainer(const TZVMacroCommand& command, int journalTypeId, int patientId);
    std::unique_ptr<TZVParty> NewCasebookParty(const TZVOpenJournalCommand& journal);
    TCasebookAccess CheckCasebookAccess(TZVParty& party, bool show, bool noWorkFor, const TZVOpenJournalCommand& journal);
    int CasebookAccessLevel(int journalTypeId);
    bool ApplyWorkFor(int index, const TZVMacroCommand& command);
    void RunPendingSteps(const TCommandIDRec& macro);
    bool CanCloseContainer(int index);
    void RemoveContainer(int index);
    void FreeAllContainers();
    void SaveCasebookUnitsAfterReLogin();

    // Work-for of a command (MainWindowWorkFor.cpp).
    bool AlwaysAskWorkingDate() const;
    bool CanDocumentFor(int userId, int journalTypeId);
    bool PrepareNewCasebookWorkFor(TZVWorkForCommand& workFor, int journalTypeId, int patientId);
    bool ConfirmWorkFor(int index, TZVWorkForCommand& workFor, int journalTypeId, int patientId, bool newCasebook);
    QString WorkForQuestion(const TZVWorkForCommand& workFor, int journalTypeId, int patientId, bool newCasebook);
    bool SelectShownWorkFor(int index, const TZVOpenJournalCommand& journal);

    void act01ChangeUserExecute();

    // The working date and care provider of the shown container (MainWindowCareSupply.cpp).
    void act13SelectCareSupplyExecute();
    bool SelectWorkingDate(TWorkingDateRequest request);
    void PresetWorkingDateDialog(TfrmGetDate_WokFor& frame, const TWorkingDateRequest& request);
    void TakeWorkingDateAnswer(const TfrmGetDate_WokFor& frame, int index, ContainerType kind);
    // The same in a drop-down on a tool bar (MainWindowCareSupplyDropDown.cpp).
    void BindToolbarHosts();
    void BuildCareSupplyDropDown(QWidget& host);
    void OpenCareSupplyDropDown(TZVEditDropDown& editor);
    void CloseCareSupplyDropDown(TZVEditDropDown& editor);
    bool ConfirmDateChange(const QDateTime& date);
    void SetPartyDate(int index, bool useTime, const QDateTime& date);
    void SetCareProvider(int index, const TZVPerson& person);
    void ChangeCareProvider(int userDataId, int index, ContainerType kind);

    // Start lists (MainWindowStartList.cpp).
    void BuildStartListTimer();
    void act01SaveJobExecute();
    bool ReadStartList();
    void ApplyDebugSwitches();
    void StartListReplay();
    void tmrStartMacroTimer();
    void CreateMacroFromOpenViews(bool startMacro);
    void act03MakeRunListExecute() { CreateMacroFromOpenViews(false); }
    void act03UseDefaultRunListExecute() { CreateMacroFromOpenViews(true); }
    void act00MakeCommonRunListExecute();

    // The status bar's menus of the open casebooks and the casebook types (MainWindowStatusBar.cpp).
    void BuildStatusBarMenus();
    bool StatusBarPanelClick(QObject* watched, QEvent* event);
    void BuildOpenCaseBooksMenu();
    // False when nothing can be offered; facade errors pass on after the menu was emptied.
    bool BuildCaseBookTypesMenu();
    void MarkOpenCaseBookTypes();
    void ShowMacroView();
    void MacroViewDone(TMacroRunDone done);
    void OpenCaseBookType(int journalTypeId);

    // The caption line and status bar of the active container (MainWindowCaption.cpp).
    void UpdateContainerCaption();
    void SetMacroText(const QString& macroName);
    // The tool bar's date and care-provider drop-down, when the desktop has one, tells them.
    void ShowWorkingDateText();

    // Edit and link commands (MainWindowEdit.cpp).
    void BuildEditActions();
    void BuildEditMenu(QMenuBar& menuBar);
    void FocusChanged(QWidget* now);
    void UpdateEditActions();
    void ApplicationEvents1Message(uint msg, quintptr wParam, qintptr lParam);
    void CopyLinks(TZVFrame* frame, int kind);
    void EnsureLinkLists();

    // Unit filters of the shown casebook (MainWindowUnitFilters.cpp).
    void BuildUnitFilters();
    void UpdateUnitFilterStates(bool casebookShown);
    void FillUnitFilter(bool privateEntries);
    void ApplyUnitFilter(bool privateEntries);
    bool AskPrivateConsent();

    // Hiding the workspace and the navigator (MainWindowWorkspace.cpp).
    void BuildWorkspaceToggles();
    void act01HideWorkSpaceExecute();
    void act03NavigatorOnOffExecute();
    // A sliding navigator becomes fixed (true), a fixed one sliding (false).
    bool ToggleNavigatorState();
    void SetNavigatorState(TPanelState state);
    void NavigatorSlidIn();
    void NavigatorSlidOut();
    void act03NavigatorRefreshExecute();
    void UpdateWorkspaceActions();

    // The program settings (MainWindowSettings.cpp).
    void act00ModulSettingsExecute() { ShowProgramSettings(TModuleID::miNone, QString()); }
    // "Send / Print casebook..." for the active casebook's patient.
    void act03SendCaseBookExecute();
    void AddModuleSettingsPages(TfrmSettings& dialog, const QString& paramText);
    void SaveSettingsNow();
    void RefreshActions();
    // The tool bars of the shown container, with its module actions on their buttons.
    void RefreshToolbars();
    // The tool bar area shows while one of its tool bars does, never in full-screen mode.
    void ShowToolbarArea();

    // Desktops: the tool bars and short cuts of the user's active desktop (MainWindowDesktops.cpp).
    void BuildMainShortCuts();
    void ToolbarsFromSettings();
    void ApplyMainShortCuts();
    // Lent to those who list the short cuts; empty lists until they are built.
    const TZVShortCutList& FramesetShortCuts() const override;
    const TZVShortCutList& ModuleShortCuts() const override;
    void BuildToolpanelMenu();
    void SelectDesktop(const QString& name);
    void SaveToolbars();

    // The user's look and feel (MainWindowLook.cpp).
    void ApplyFramesetSettings();
    void ApplyLook();
    void SetFlatLook(bool flat);
    void SetWorkspaceColor(const QColor& color);
    void ApplyTabSettings();
    void ApplyLookTo(TZVFramesetContainer& container);
    void ApplyTabColours();
    void ColourContainerInfo(ContainerType kind, const QColor& tabColour);
    void ColourDisabledUnitFilters(const QColor& back);
    void UpdateNavigatorBevel();
    // True when the event was the colour broadcast, which ends there.
    bool ColourChangeEvent(QEvent& event);
    // The containers and tabs in the colours now in force.
    void Recolour();

    // Full-screen mode (MainWindowFullScreen.cpp).
    void BuildFullScreen();
    void pnlTopMouseMove();
    void SetMenuArea(const QRect& area);

    // The user's tools (MainWindowTools.cpp).
    void RebuildToolsMenu();
    void ClearToolsMenu();
    void LoadTools();
    void act00AddToolsExecute();

    // Modal dialogs (MainWindowModal.cpp).
    void ApplicationEvents1ModalBegin();
    void ApplicationEvents1ModalEnd();

    LoginDialogRunner m_runLoginDialog;
    QList<TZVFramesetContainer*> m_containers;
    QStringList m_pendingSteps;
    // Tells the frame data the registered modules' names and contexts; outlives it.
    std::unique_ptr<TZVModuleCatalog> m_moduleCatalog;
    std::unique_ptr<TZVFrameData> m_frameData;
    std::unique_ptr<TZVUserRights> m_userRights;
    std::unique_ptr<SessionReportContext> m_reportContext;
    TUserRec m_userRec;
    quint8 m_adminLevel = kNoAdmin;
    int m_lastCasebookIndex = -1;
    int m_activeIndex = -1;
    bool m_closing = false;
    bool m_defaultInNew = false;
    bool m_closeRequested = false;
    bool m_firstShowDone = false;
    int m_controlsLocks = 0;

    TMainActions m_actions;
    TZVTabPanel* m_tabPanel = nullptr;
    TClickLabel* m_lblContainerName = nullptr;
    TClickLabel* m_lblContainerText = nullptr;
    QLabel* m_lblWrap = nullptr;

    QMenu* m_mainPopupMenu = nullptr;
    QMenu* m_navigatorPopupMenu = nullptr;
    QAction* m_popNew = nullptr;
    QAction* m_popOverview = nullptr;
    QMenu* m_newMenu = nullptr;
    QMenu* m_overviewsMenu = nullptr;
    QMenu* m_sendToMenu = nullptr;
    // The module menu merged into the main popup last.
    QPointer<QMenu> m_mergedModuleMenu;
    // The frame the main popup was last opened for, and the mini frame whose "New" it offers.
    QPointer<QWidget> m_popupControl;
    QPointer<TZVMiniFrame> m_makeNewMiniFrame;
    // A module action of the shown container, found by its name followed by "_".
    struct TModuleActionCopy {
        QPointer<QAction> action;
        QString category;
        TModuleID moduleId;
    };
    QList<TModuleActionCopy> m_moduleActions;
    QMenu* m_toolsMenu = nullptr;
    QLabel* m_imgPrivate = nullptr;
    QWidget* m_pnlPrivate = nullptr;
    TZVDropDownButton* m_notPrivateUnitButton = nullptr;
    TZVDropDownButton* m_privateUnitButton = nullptr;
    TStatusBarPanel* m_macroPanel = nullptr;
    TStatusBarPanel* m_casebookPanel = nullptr;
    TStatusBarPanel* m_unitPanel = nullptr;
    TStatusBarPanel* m_patientsPanel = nullptr;
    TStatusBarPanel* m_serverPanel = nullptr;
    // The clickable panels follow the party actions.
    bool m_statusBarClicksEnabled = true;
    // The left edge, in status-bar pixels, of the status panel clicked last.
    int m_clickedPanelLeft = 0;
    QMenu* m_openCaseBooksMenu = nullptr;
    QMenu* m_caseBookTypesMenu = nullptr;
    TZVfrmPopUp* m_macroPopUp = nullptr;
    TfrmMacroRunView* m_macroView = nullptr;
    QWidget* m_navigatorPanel = nullptr;
    // The module button strip of the shown container, at the end of the information line.
    QWidget* m_imageViewPanel = nullptr;
    TZVSlidePanel* m_slidNavigator = nullptr;
    // The navigator's width while it shows, kept while it is slid in.
    int m_navigatorWidth = 0;
    TGradientPanel* m_workspacePanel = nullptr;
    THintHidePause* m_hintHidePause = nullptr;
    std::function<int()> m_screenColorDepth;
    QWidget* m_framesetPanel = nullptr;
    Timer* m_tmrNotify = nullptr;
    // Set while the modules handle a tick: a modal window they open drops the ticks meanwhile.
    bool m_inNotifyTick = false;
    Timer* m_tmrRemoveDblClik = nullptr;
    Timer* m_tmrStartMacro = nullptr;
    Timer* m_tmrFullScreen = nullptr;
    TEdgeStrip* m_pnlTop = nullptr;
    std::unique_ptr<TfrmCloseFullScreen> m_closeFullScreenForm;
    QRect m_menuArea;
    bool m_fullScreen = false;
    // The navigator's state before full-screen mode made it slide (spFixed at first).
    TPanelState m_savedNavigatorState{};
    bool m_workspaceHidden = false;
    QLabel* m_image2 = nullptr;
    std::unique_ptr<TStartList> m_startList;
    std::unique_ptr<TModuleShortCuts> m_moduleShortCuts;
    // The main actions with the short cuts they have without a desktop.
    std::unique_ptr<TZVShortCutList> m_defaultMainShortCuts;
    IMainShortCuts* m_shortCutsBefore = nullptr;
    std::unique_ptr<TDesktopPanel> m_desktopPanel;
    QMenu* m_toolpanelMenu = nullptr;
    TToolbarArea* m_toolbarArea = nullptr;
    QPointer<TDimmerForm> m_dimmerForm;
    // The control the edit commands act on: the one that last had the focus or that a module
    // named (1047).
    QPointer<QWidget> m_focusedControl;
    QSystemTrayIcon* m_trayIcon = nullptr;
    // Module polls since the last notification.
    int m_trayTicks = 0;
    QString m_trayCommand;
};

} // namespace qor
