#pragma once

#include "AppointmentEditServices.h"
#include "PlannerSettings.h"
#include "PlannerOverviewHost.h"
#include "ReceptionHost.h"
#include "ZVdaModule.h"
#include "ZvStoredPlannerView.h"
#include "planner_Settings.h"

#include <QList>
#include <QMenu>

#include <memory>
#include <optional>

class QComboBox;

namespace qor {

class TPlannerAppointmentActions;
class TZVMacroCommand;
class TPlannerPreviews;
class TZVPlannerSource;
class TzvUnitsCache;

// The planner module: the planner overview in "My work", the patient's appointments in casebooks,
// and what every planner frame shares (the planner source, the units cache, the planner settings
// and the time types).
class TZVplannerData : public TZVdaModuleOf<TZVplannerData>,
                       public IPlannerOverviewHost,
                       public IAppointmentPlannerData,
                       public IReceptionHost,
                       public IPlannerSettingsPageHost {
    Q_OBJECT
public:
    static constexpr TModuleID kModuleID = TModuleID::miPlanner;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMyWork | kContextCasebook | kContextPatientAdm |
                                                           kContextSettings;

    // Overview parameter names and values of the planner's commands.
    static constexpr auto kOverViewTypeParam = "OverViewType";
    static constexpr auto kEditTypeParam = "EditType";
    // The casebooks' mini panel variant.
    static constexpr auto kPatientMini = "MMPatient";
    static constexpr auto kStoredViewNameParam = "StoredViewName";
    // The view "Show in new view" opens; it is never stored.
    static constexpr auto kTemporaryViewName = "Temporary_Created_User_View";
    // The module notification that the schedule templates changed.
    static constexpr int kNotifyTemplatesChanged = -2;

    explicit TZVplannerData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVplannerData() override;

    // The process-wide objects every planner frame shares, made on first use; freed when a
    // "My work" planner module ends (logout or exit).
    static TZVPlannerSource& SharedSource(const FacadeSession& session);
    static TzvUnitsCache& SharedUnitsCache(const FacadeSession& session);
    // The module's item texts and unit names for a planner source (the shared one, the edit frames').
    static void BindPlanItemTexts(TZVPlannerSource& source);
    static void FreeSharedObjects();

    // The actions on appointments and waiting-list entries the planner frames share.
    TPlannerAppointmentActions& Actions() { return *m_actions; }
    // The previews of appointments and waiting-list entries with their links.
    TPlannerPreviews& Previews() { return *m_previews; }
    // The user's planner settings.
    TZVPlannerSettings Settings() { return TZVPlannerSettings(&SettingsRoot()); }

    // The named views of the user: read once the module starts (views left without a column of a
    // planner unit are dropped) and written back when it ends.
    void LoadStoredViews();
    void SaveStoredViews();
    // Nullptr and a beep for the name of the view "Show in new view"; else the first of the name.
    TzvStoredPlannerView* FindStoredView(const QString& name);
    // Each writes the views at once; false for a name no view has.
    bool DeleteStoredView(const QString& name) override;
    bool RenameStoredView(const QString& name, const QString& newName) override;
    // IPlannerSettingsPageHost (the rest is shared with the overview's host)
    QStringList StoredViewNames() override;
    QList<std::pair<QString, int>> MyWorkModules() override;

    // Whether the units cache knows some planner unit.
    bool HasPlannerAccess();
    // Whether the units cache knows the unit as a planner unit.
    bool UnitHasPlanner(int unitId);

    // The waiting lists of the session's unit, read once per module even when the read fails
    // (its error passes on).
    struct TWaitingList {
        int TmWaitListID = 0;
        QString Name;
    };
    const QList<TWaitingList>& WaitingLists();
    bool HasWaitingLists() { return !WaitingLists().isEmpty(); }
    // Empty for a list the session's unit does not have.
    QString WaitingListName(int tmWaitListId);

    // TZVdaModule
    QString GetCommandCaption(const QString& commandText) const override;
    QMenu* GetMainMenu() override;
    // Casebooks and patient administration: New, Overview and a place on a waiting list.
    QMenu* GetNavigatorPopup(TZVNavigatorItem* node, bool& useDefault) override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // "My work" offers "MMUserDay" and "MMWLWork", casebooks and patient administration "MMPatient".
    void GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items) override;
    // The waiting list's image for "MMWLWork", the planner's for every other panel.
    TModuleImage GetModuleImage(const QString& commandName) const override;
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;
    // "Send to" a new appointment when the sent party's unit plans; to a waiting list when the
    // session's unit keeps one.
    bool AcceptsModuleMessage(const ModuleDataExchange::TXMLQorModuleDataExchange& document, const QString& actionName) override;
    void StartMessages() override;
    void CreateEvents() override;

    // IPlannerOverviewHost
    TZVPlannerSource& Source() override;
    TzvUnitsCache& UnitsCache() override;
    TRegItem& SettingsRoot() override;
    int SessionUnitID() const override;
    std::optional<QString> UnitName(int unitId) override;
    QList<TzvStoredPlannerView>& StoredViews() override { return m_storedViews; }
    TzvStoredPlannerView& AddStoredView() override;
    // The overview's items of the named views, after "Appointments", in list order.
    void RebuildViewMenu() override;
    TzvStoredPlannerView OwnPlannerView() override;
    QString OwnPlannerCaption() const override;
    TzvStoredPlannerView& TemporaryView() override { return m_temporaryView; }
    void WriteStoredView(const TzvStoredPlannerView& view, const QString& path) override;
    const TzvSlotCode* FindCode(int codeId) override;
    const TzvSlotCode* FindCodeByName(const QString& name) override;
    void FillCodeColorBox(QComboBox& combo) override;
    void NewAppointment(TZVFrame& frame, TSPBasePlanner* grid, TzvDragObject* dragObject) override;
    void EditAppointment(TZVFrame& frame, TSPBasePlanner& grid) override;
    void ViewAppointment(TZVFrame& frame, TSPPlanItem& item) override;
    void ToggleArrived(TZVFrame& frame, TSPBasePlanner& grid) override;
    void ToggleCancelled(TZVFrame& frame, TSPBasePlanner& grid) override;
    void DeleteAppointmentItem(const QString& itemId) override;
    void PrintAppointmentCard(const QString& itemId, int version) override;
    void OpenCasebook(const QString& itemId) override;
    void RunMacro(const QString& itemId) override;
    std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> MakeExchangeDocument(TSPPlanItem& item,
                                                                                      const QString& type) override;
    void SavePastedAppointments(ModuleDataExchange::TXMLQorModuleDataExchange& document) override;
    void AddAppointmentLinks(TZVDataRowLinkList& links, const QString& itemId) override;
    void RenderAppointmentPreview(TfrmPreViewRich& preview, const QString& itemId) override;
    void UnregisterPreview(TfrmPreViewRich& preview) override;

    // IAppointmentPlannerData (the rest is shared with the overview's host)
    FacadeSession Session() const override;
    int LoginUserID() const override;
    TZVPlannerSource& SharedSource() override { return Source(); }
    void BindItemTexts(TZVPlannerSource& source) override { BindPlanItemTexts(source); }
    bool PatNotifyByDefault() override;
    int OverviewResolution() override;
    TZVPatient LoadPatient(int patientId) override;
    QList<TzvUnitCache*> PlannerUnits() override;
    IPlannerPatientOverViewHost* PatientOverviewHost() override;

    // IReceptionHost (the rest is shared with the overview's host)
    std::optional<int> ChooseCancelReason(TZVFrame& frame) override;
    IPlannerAppointmentActions& AppointmentActions() override;
    void PrintReceptionList(DataSet& reception) override;
    void RenderReceptionPreview(TfrmPreViewRich& preview, const QString& itemId) override;
    // "Planner_Patient_Appointments_Waitings" over "Appointments" and "Waitings".
    virtual void PrintPatientAppointments(DataSet& appointments, DataSet& waitings);

    // A broadcast appointment document of the planner's own frames: the days it changed are
    // read again, and a waiting-list entry it answers is marked booked; any failure beeps.
    // What other modules post on the same message (their module messages) is not the planner's.
    void DoNewWithData(TModuleID sender, const QString& text);
    // Whether a bus string names a waiting-list entry of the planner (MODULE_ID "miPlanner" and a
    // whole-number WAITING_LIST_ID), which the client answers with a beep.
    static bool NamesAWaitingListEntry(const QString& text);
    // The "New" menu's appointment (the editor on a new exchange document of the party) and
    // waiting-list entry; with pasteLinks the editor takes the link clipboard, with plannerRes
    // the editor takes that time scale.
    void NewAppointmentExecute(bool pasteLinks, std::optional<int> plannerRes = std::nullopt);
    // The "New" menu's appointment run from a planner grid, at a day grid's time scale; nothing
    // while that action is disabled.
    void NewAppointmentFromGrid(const TSPBasePlanner* grid);
    void NewWaitingExecute(bool pasteLinks);
    // "Send to" "New appointment": the editor on the active frame's data, with the link clipboard.
    void SendToPlannerExecute();
    // The macro's casebook part 0/0 outside My work; nothing in My work.
    QString JournalPartOutsideMyWork() const;

private:
    void AddFrames();
    QWidget* MakeOverview(QWidget* owner, const TZVOpenModuleCommand& command);
    QWidget* MakePatientOverview(QWidget* owner);
    QWidget* MakeTemplatesFrame(QWidget* owner);
    // Runs the overview command of the templates frame.
    // The overview command of a frame of its own: "TemplatesEdit", "Reception" or "WaitingList".
    void OpenOverviewOfType(const QString& overViewType);
    // Makes macro the overview of the type; with myWorkJournal its casebook part is 0/0.
    void SetOverviewMacro(TZVMacroCommand& macro, const QString& overViewType, bool myWorkJournal) const;
    void OpenTemplatesOverview();
    // One waiting list, or the unit's lists without an id.
    void OpenWaitingListOverview(std::optional<int> tmWaitListId);
    // "My work"'s own menu: New (appointment, place on a waiting list) and Overview (the waiting
    // lists, and the planner's overviews with the named views).
    void BuildMyWorkMenu();
    // One item per waiting list of the session's unit under "Waitinglist", made again each time.
    void RebuildWaitingListMenu();
    // The pop-up menu of the casebooks' "Appointments" navigator item.
    void BuildNavigatorPopup();
    // Runs the planner overview command with the named view (empty: the default view).
    void OpenOverview(const QString& storedViewName);
    // The same for "My planner" and the named views, whose commands also name the item view.
    void OpenStoredViewOverview(const QString& storedViewName);
    bool IsMyWork() const;

    QAction* m_viewPlanner;
    QAction* m_appointments;
    QAction* m_ownPlanner;
    QAction* m_templates;
    QAction* m_reception;
    QAction* m_waitingList;
    QAction* m_sendToPlanner;
    QAction* m_sendToWaiting;
    QAction* m_newAppointment;
    QAction* m_newWaiting;
    // The waiting list's image before the module overlay, as OrgImageIndex is the planner's.
    int m_waitingImageIndex = -1;
    QMenu m_myWorkMenu;
    QMenu m_navigatorPopup;
    QMenu* m_waitingListsMenu = nullptr;
    QMenu* m_plannerViewsMenu = nullptr;
    QList<TWaitingList> m_waitingLists;
    bool m_waitingListsLoaded = false;
    QList<TzvStoredPlannerView> m_storedViews;
    bool m_storedViewsLoaded = false;
    TzvStoredPlannerView m_temporaryView;
    std::unique_ptr<class TPlannerPatientHost> m_patientHost;
    std::unique_ptr<TPlannerAppointmentActions> m_actions;
    std::unique_ptr<TPlannerPreviews> m_previews;
    std::unique_ptr<class TPlannerWaitingHost> m_waitingHost;
};

bool RegisterPlannerModule();

} // namespace qor
