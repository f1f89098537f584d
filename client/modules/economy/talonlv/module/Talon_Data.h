#pragma once

#include "FacadeSession.h"
#include "ModuleIndicator.h"
#include "ZVActionManager.h"
#include "ZVdaModule.h"

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVModuleFrame;

// The talon module: outpatient talons of a patient over the "TalonLv" facade. It offers the new
// talon and talon overview actions, opens the talon editor by module command and keeps the
// patient's open-talon count for its button in the casebook's module strip.
class TZVTalonData : public TZVdaModuleOf<TZVTalonData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miTalon;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextMyWork |
                                                           kContextCasebook | kContextPatientAttributes;
    static constexpr int kImageIndex = 51;
    // Module notifications: the patient's talon attributes, the talon settings, a talon saved.
    static constexpr int kPatientInfoSavedNotify = 21;
    static constexpr int kSettingsSavedNotify = 22;
    static constexpr int kTalonSavedNotify = 23;
    // OpenTalonEditor's kinds: the modal results of New and Continue.
    static constexpr int kNewTalonKind = 1;
    static constexpr int kContinueTalonKind = 6;
    // The module and its editor hear rows that other journal modules add, also while the
    // casebook is not in front.
    static constexpr TBusFlags kBusFlags = kBusAcceptOtherAdded | kBusIgnoreNonJournalSenders | kBusNoQueueWithoutFocus;

    explicit TZVTalonData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    QAction* NewAction() const { return m_new; }
    QAction* ViewAction() const { return m_view; }
    int OpenTalonCount() const { return m_openTalonCount; }
    int DefaultContactType() const { return m_defaultContactType; }
    // Whether the talon dialog is still to be offered for an added data row.
    bool ShowTalonDialog() const { return m_showTalonDialog; }
    // Set by the talon editor while it is open.
    void SetEditorOpen(bool open) { m_editorOpen = open; }

    // The party's session; qor::Exception without one.
    FacadeSession Session() const;

    // Runs the new-talon command (kNewTalonKind) or the command that continues the talon
    // (kContinueTalonKind), with the contact type and the emergency flag.
    void OpenTalonEditor(int kind, int contactType, const QString& startDate, const QString& talonId, bool emergency);
    // Opens the patient card's editor at the talon page.
    void OpenTalonPatientInfo();
    // Fetches the patient's open talons at the session's unit; whether there are any.
    bool RefreshOpenTalonCount();
    // The talon's version (-1 the current one) rendered into the preview: a "Talon" header with
    // the owner's initials, the dates, main and further diagnoses, manipulations and patient
    // groups; its talon row, empty for an id that names no talon.
    std::unique_ptr<DataSet> RenderTalonPreview(TfrmPreViewRich& preview, const QString& talonId, int version = -1);
    // The talon's versions, the newest first: Version, CreatedBy, Created.
    std::unique_ptr<DataSet> TalonVersions(const QString& talonId) const;
    // DefaultContactType from the "ContactType" setting of that user.
    void ReadDefaultContactType(int userDataId, int unitId);
    // ShowTalonDialog from the session's "AutoPopup" talon setting.
    void ReadShowTalonDialog();

    // TZVdaModule
    void StartMessages() override;
    void DoModuleNotify(int value) override;
    // Offers the talon dialog once for a row another journal module added.
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void AttachModuleList(TZVImageViewList* list) override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // "New" offers a talon in a casebook only; "Overviews" the talons everywhere.
    QMenu* GetMainMenu() override;

private:
    void NewTalonExecute();
    void ShowTalonPopup();

    // The overview action every container shares, and the lists of a casebook and of "My work".
    TZVActionManager& m_commonActions;
    TZVActionManager& m_casebookActions;
    TZVActionManager& m_userActions;
    QAction* m_new;
    QAction* m_view;
    QAction* m_newMenuItem;
    int m_openTalonCount = 0;
    int m_defaultContactType = 0;
    bool m_showTalonDialog = false;
    bool m_editorOpen = false;
    TModuleIndicator m_moduleButton{kModuleID, [this] { return m_openTalonCount > 0; }};
};

// The text of the talon module's command: a new talon (vsNew), or continuing the talon with that
// id and start date (vsEdit, "Continue"); both carry "ContactType" and "Emergency" ("-1"/"0").
QString TalonEditorCommandText(int kind, int contactType, const QString& startDate, const QString& talonId, bool emergency);

// The talon module of the frame; qor::Exception for a frame of another module.
TZVTalonData& TalonModuleOf(const TZVModuleFrame& frame);

// Adds the module's class to the process's registry and creates the talon code tables, once;
// true when the class was added.
bool RegisterTalonModule();

} // namespace qor
