#pragma once

#include "ContainerMacro.h"
#include "IFramesetContainer.h"
#include "ModuleIds.h"
#include "ModuleMenuMerge.h"
#include "ModuleRegistry.h"
#include "ZVFrame.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QMenuBar;
class QMimeData;
class QTabWidget;

namespace qor {

class TZVCustomTreeNavigator;
class TZVDataRowLinkList;
class TZVFramesetPage;
class TZVImageViewList;
class TZVNavigatorItem;
class TZVOpenModuleCommand;
class TZVParty;
class TZVdaModule;
struct TSplitDrop;

// The flag the main window acts on in the container's state changes.
inline constexpr int kContainerStateNotify = 0x08;
// Kinds of the container's own state changes.
inline constexpr int kContainerStateFrameActions = 1; // print, refresh, link and split actions
inline constexpr int kContainerStateSelectedTab = 7;

// The frames of one party in tabs: a tab page holds one frame or two split ones. The container
// creates the data modules of its kind, the module navigator and the module strip, runs module
// command strings and macros, and answers the main window's questions about its frames.
class TZVFramesetContainer final : public QWidget, public IFramesetContainer {
    Q_OBJECT

public:
    using TStateChangeHandler = std::function<void(QObject* sender, int flags, int kind)>;
    using TOpenJournalHandler = std::function<void(TZVFramesetContainer& sender, const QString& commandText)>;
    using TNotifyHandler = std::function<void(QObject* sender, TModuleID moduleId, const QString& text)>;
    using TConfirmWorkingDateHandler = std::function<bool(TZVParty& party)>;
    using TIsActiveHandler = std::function<bool(const TZVFramesetContainer& container)>;
    using TMacroStateHandler = std::function<void(TZVFramesetContainer& container)>;

    // The modules come from registry (the process's registry unless given), which must outlive
    // the container. The container starts with a party of its own.
    TZVFramesetContainer(QWidget* owner, ContainerType kind, const ModuleRegistry& registry = GlobalModuleRegistry());
    // Saves and frees the frames, then the modules.
    ~TZVFramesetContainer() override;

    // --- Set up by the main window ---
    void SetFlat(bool flat) { m_flat = flat; }
    bool IsFlat() const { return m_flat; }
    // Moves the navigator into parent (into its layout when it has one); it is shown while the
    // container is, and freed with it: parent must outlive the container.
    void SetNavigatorParent(QWidget* parent);
    // Flags kContainerStateNotify; kind kContainerStateFrameActions from frames and splits,
    // kContainerStateSelectedTab from the tabs, a module's NotifyStateChange kind from modules.
    void SetOnStateChange(TStateChangeHandler handler) { m_onStateChange = std::move(handler); }
    // The modules' menus join the bar while the container is shown: their new and overview
    // items go into the bar's menus of the same group index (TModuleMenuMerge).
    void SetMainMenuBar(QMenuBar* menuBar);
    void SetOnOpenJournal(TOpenJournalHandler handler) { m_onOpenJournal = std::move(handler); }
    void SetOnNotify(TNotifyHandler handler) { m_onNotify = std::move(handler); }
    // Without one the working-date dialog asks the user.
    void SetOnConfirmWorkingDate(TConfirmWorkingDateHandler handler) { m_onConfirmWorkingDate = std::move(handler); }
    void SetOnIsActive(TIsActiveHandler handler) { m_onIsActive = std::move(handler); }
    void SetOnMacroStateChange(TMacroStateHandler handler) { m_onMacroStateChange = std::move(handler); }
    // Moves the module strip into parent as the navigator.
    void SetImageViewParent(QWidget* parent);
    void SetFlatToolbars(bool flat);
    // Hides or shows the tab bar and the frames' caption bars.
    void SetFullScreen(bool fullScreen);
    void SetNavigatorFontSize(int pointSize);
    void SetTabsAtBottom(bool atBottom);
    // The page shown while the container holds no frame pages (its overview page); the container
    // owns it and frees the one it had.
    void SetOverviewPage(QWidget* page);
    QWidget* OverviewPage() const { return m_overviewPage; }
    // Frees the container's party and takes party, which becomes the party of the modules and
    // frames.
    void SetParty(std::unique_ptr<TZVParty> party);
    // The tab and navigator colours of the container's kind from the frame data's colour schema.
    void UpdateColors();

    // --- Fields ---
    TZVParty& GetParty() { return *m_party; }
    TZVCustomTreeNavigator& Navigator() const { return *m_navigator; }
    TZVImageViewList& ImageView() const { return *m_imageView; }
    // The control bar at the bottom of the container.
    QWidget& BottomBar() const { return *m_bottomBar; }
    bool IsFramesetBuilt() const { return m_framesetBuilt; }
    bool NoPopUps() const { return m_noPopUps; }
    void SetNoPopUps(bool noPopUps) { m_noPopUps = noPopUps; }
    // While on, a tab dragged onto the current page joins it as its second frame.
    bool DropTabSplit() const { return m_dropTabSplit; }
    void SetDropTabSplit(bool dropTabSplit) { m_dropTabSplit = dropTabSplit; }
    // Read from the casebook facade when a casebook's frameset is built.
    bool HasEntriesOnOtherUnits() const { return m_entriesOnOtherUnits; }
    bool HasPrivateEntriesOnOtherUnits() const { return m_privateEntriesOnOtherUnits; }
    const TContainerMacro& Macro() const { return m_macro; }
    // The main window's answer; false without its handler.
    bool IsActive() const { return m_onIsActive && m_onIsActive(*this); }

    // IFramesetContainer
    const TZVParty& Party() const override { return *m_party; }
    ContainerType Kind() const override { return m_kind; }
    QList<TZVdaModule*> Modules() const override { return m_modules; }
    bool ConfirmWorkingDate(TZVParty& party) override;
    void ExecuteCommand(const QString& commandText) override { ExecuteCommand(nullptr, commandText); }

    // Runs a command string: "Close#" closes the sending frame and opens the rest in its place; a
    // journal part goes to the open-journal handler; module steps open their frames. Errors are
    // logged.
    void ExecuteCommand(QObject* sender, const QString& commandText);
    // Passes a module's notification on to the main window; a frame's request for its module's
    // settings page (the page as text) comes this way.
    void RelayNotification(QObject* sender, TModuleID moduleId, const QString& text);

    // The data modules of the container's kind that the session's rights grant in the party's
    // journal type, created on first use, each with the party, the container's handlers and its
    // messages started.
    const QList<TZVdaModule*>& GetModules();
    // On first call builds the frameset: modules, navigator, module strip, the casebook's unit
    // flags and FramesetOpened; "My work" then starts the unit's default macro when the user's
    // "RunDefaultMacro" is on. Later calls do nothing.
    void OpenParty();
    // Rebuilds the navigator from the modules of the container's kind.
    void RefreshNavigator();
    // Without pages: the overview of the start entry (the journal, else the first module entry),
    // which becomes current.
    void OpenFirstModule();
    // RefreshData of the active frame, or of every frame.
    void RefreshFrames(bool activeOnly);

    // The active frame of the current page: the one focused last there; nullptr without pages.
    TZVFrame* GetActiveFrame() const;
    bool CanRefresh() const;
    bool CanPrint() const;
    void PrintActiveFrame();
    bool CanCopyLink() const;
    bool CanPasteLink() const;
    // Clears links and lets frame (the active one when nullptr) add its rows; the container fills
    // in module, journal type, patient and captions left open.
    void GetDataRowLinks(TZVDataRowLinkList& links, int kind, TZVFrame* frame = nullptr);

    // Every module, and for closing every frame, may refuse; false when one does.
    bool CanChangeParty();
    bool CanCloseParty();
    bool HasModifiedFrames() const;
    // Asks for each modified frame whether to close it without saving; true when the user said No.
    bool QuerySaveModifiedFrames();
    // Saves and frees every frame and page, hides the tabs and resets the wait cursor.
    void CloseAllTabs();

    // --- Pages and splits ---
    int PageCount() const;
    bool HasTabs() const { return PageCount() > 0; }
    // -1 without pages.
    int CurrentPageIndex() const;
    // nullptr for an index out of range.
    TZVFramesetPage* PageAt(int index) const;
    bool IsCurrentTabSplit() const;
    // A split was asked for and waits for the frame that fills its second side.
    bool IsSplitWaiting() const { return m_splitNext; }
    bool IsCurrentSplitHorizontal() const;
    // Whether the current page can take a second frame.
    bool CanSplitCurrentTab() const;
    // true: as SplitCurrentTab in the page's orientation; false: UnsplitCurrentTab.
    void SetCurrentTabSplit(bool split);
    // The next frame opened joins the current page, side by side when horizontal, else below.
    void SplitCurrentTab(bool horizontal);
    // Moves the current page's second frame to a page of its own after it.
    void UnsplitCurrentTab();
    void SwapCurrentTabSides();
    void FocusOtherSide();
    // With wrap-around.
    void PreviousPage();
    void NextPage();

    // A macro that reopens the pages (BuildOpenFramesCommand).
    QString GetOpenFramesCommand(bool jobsOnly, bool all) const;

    // --- Macros ---
    // Queues the steps (TContainerMacro::Start) and runs them up to the end or a "Halt" step.
    void StartMacro(const QStringList& steps);
    // The number of steps dropped; -1 when no macro was running.
    int StopMacro();
    bool IsMacroRunning() const { return m_macro.IsRunning(); }

    // The 60-second tick for the modules whose contexts hold the container's kind; a module's
    // failure is logged and the others still run.
    void NotifyModulesTimer();
    // For a casebook: the party's unit choice to the casebook facade. Facade errors pass out.
    void SaveCasebookUnits();

    // Debug aids: the merged module menus and the navigator's items with their actions, as text.
    QString DebugMenu() const;
    QString DumpNavigatorActions() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Drops of dragged tabs onto the pages.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateModules();
    void BindModule(TZVdaModule& module);
    void ReadUnitFlags();
    void RunDefaultMacro();

    void RunSteps(const QStringList& steps);
    void RunMacro();
    void RunStep(const QString& step);
    void SelectTabStep(const QString& step);
    void OpenModuleStep(const QString& step);
    void CloseSender(QObject* sender);

    TZVdaModule* FindModule(int moduleId) const;
    TZVFrame* FindSameFrame(int moduleId, const TZVOpenModuleCommand& command) const;
    void PlaceFrame(TZVFrame& frame, const TZVdaModule& module);
    void InitializePlacedFrame(TZVFrame& frame);
    void BindFrame(TZVFrame& frame);
    void CloseFrameTab(TZVFrame& frame);
    void FreeFrame(TZVFrame& frame);
    void ShowFrame(TZVFrame& frame);

    // A page for frame at index, appended for -1; it takes dropped tabs.
    TZVFramesetPage* NewPage(const TZVFrame& frame, int index);
    TZVNavigatorItem* StartItem() const;
    // Only the page on view counts for the container's least size.
    void SizeByCurrentPage();
    // The page dragged onto target when it may join it; nullptr otherwise.
    TZVFramesetPage* TabDraggedOnto(const TZVFramesetPage& target, const QMimeData* data) const;
    void SplitWithDraggedTab(TZVFramesetPage& target, TZVFramesetPage& dragged, const TSplitDrop& where);

    TZVFramesetPage* CurrentPage() const;
    TZVFramesetPage* PageOf(const TZVFrame& frame) const;
    QList<TZVFrame*> AllFrames() const;
    void RemoveEmptyPage(TZVFramesetPage* page);
    void UpdateTabCaption(TZVFramesetPage& page);
    // The tabs while there are pages, else the overview page.
    void ShowPagesOrOverview();
    void OnFocusChanged(QWidget* old, QWidget* now);

    void MergeMenus();
    void UnmergeMenus();
    // The navigator and module strip where they were moved out of the container.
    QList<QWidget*> MovedPanels() const;
    void SetMovedPanelsVisible(bool visible);
    void NotifyState(QObject* sender, int kind);
    void NotifyMacroState();

    ContainerType m_kind;
    const ModuleRegistry& m_registry;
    std::unique_ptr<TZVParty> m_party;
    QList<TZVdaModule*> m_modules;
    bool m_modulesCreated = false;
    // Closed frames waiting for their deferred delete; they go before the modules they use.
    QList<QPointer<TZVFrame>> m_closedFrames;

    QTabWidget* m_tabs;
    QPointer<QWidget> m_overviewPage;
    QWidget* m_bottomBar;
    TZVCustomTreeNavigator* m_navigator;
    TZVImageViewList* m_imageView;
    QPointer<QMenuBar> m_menuBar;
    TModuleMenuMerge m_menuMerge;

    bool m_flat = false;
    bool m_fullScreen = false;
    bool m_framesetBuilt = false;
    bool m_noPopUps = false;
    bool m_dropTabSplit = false;
    bool m_entriesOnOtherUnits = false;
    bool m_privateEntriesOnOtherUnits = false;

    TContainerMacro m_macro;
    bool m_runningMacro = false;
    // Where the next page goes while a "Close#" command replaces a frame; -1 appends.
    int m_insertIndex = -1;
    bool m_splitNext = false;

    TStateChangeHandler m_onStateChange;
    TOpenJournalHandler m_onOpenJournal;
    TNotifyHandler m_onNotify;
    TConfirmWorkingDateHandler m_onConfirmWorkingDate;
    TIsActiveHandler m_onIsActive;
    TMacroStateHandler m_onMacroStateChange;
};

// The frame that the main window's active container shows; nullptr without frame data, an
// active container or a shown frame.
TZVFrame* ActiveContainerFrame();

} // namespace qor
