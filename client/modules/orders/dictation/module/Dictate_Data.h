#pragma once

#include "DictateCodes.h"
#include "FacadeSession.h"
#include "IndicatedModule.h"
#include "ReportRunner.h"
#include "ZVDRFacade.h"

#include <QMenu>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;

namespace qor {

class DataSet;
class TzvDictationClient;
class TzvDictationTape;
class TZVModuleFrame;
class TZVParty;
class TfrmDataRowPreViewRich;

// The lines of a template's term list: two blanks per level before each term's name. A term's
// level is 0 at the top (ParentTtermID 0) and one more than its parent's; a parent not seen yet
// counts as level 0.
QStringList TemplateTermLines(DataSet& terms, const std::function<QString(int termId)>& termName);

// The command that continues work on a dictation: the casebook of the row (no patient pop-ups)
// and the dictation module's edit frame (Dictate) or view (Transcribe, working for the row's
// owner at its date), with "UpdateStatus" the kind and "InMyWorkFlow" -1. Empty for None.
QString BuildWorkCommand(DataSet& row, DictateCodes::TWorkKind kind);

// The facade session of the party's frame data; qor::Exception without a party or session.
FacadeSession DictateSession(const TZVParty* party);

// The one dictation client of the process, made on first use with the plug-ins configured for
// the machine and the session of the frame data.
TzvDictationClient& DictationClient();

// The printouts of dictations: the casebook's list, the unit's worklist and one dictation's card.
inline const QString kDictateListCasebookReport = QStringLiteral("Dictate_List_Casebook1");
inline const QString kDictateListUserReport = QStringLiteral("Dictate_List_User1");
inline const QString kDictateCardCasebookReport = QStringLiteral("Dictate_Card_CaseBook1");

// The dictation module: clinicians record dictations in a casebook through the dictation
// plug-in, transcribers find them in "My work", play and transcribe them. A dictation is a
// data row of the Dictate facade with its recording on the server. Actions: in a casebook
// act07NewDicate (new dictation) and the panel's act36MediaPLayer, in "My work" the panel's
// act3AMediaPLayer, in both act0FDictationsOverView (the overview); menus: in "My work" the overview
// under "Tracking", in a casebook New and Overview, else none; navigator items in the casebook
// and tracking groups; the rich preview of a row and its journal lines.
class TZVDictateData : public TZVIndicatedModuleOf<TZVDictateData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miDictate;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextMyWork |
                                                           kContextCasebook;
    static constexpr int kDictateImageIndex = 20;

    explicit TZVDictateData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // The session of the module's party; qor::Exception without one.
    FacadeSession Session() const;
    // The data row operations of the dictations for the module's party.
    const TZVDRFacade& Facade();

    // The dictation row: the newest for a version below 0, else that version; qor::Exception when
    // there is none. Facade errors pass.
    std::unique_ptr<DataSet> RowInVersion(int dataRowId, int version);
    // Empties the tape and loads the row's recording into it (loaded when the recording has
    // bytes). Nothing without a tape or without a recording. Facade errors pass.
    void LoadTapeAudio(DataSet& row, TzvDictationTape* tape);
    std::unique_ptr<DataSet> NewAudio() const;
    // Saves the row (a delta of one row) with the audio recordset; the DataRowID. Raises.
    int SaveWithAudio(DataSet& row, DataSet& audio) const;
    // The term list lines of the template, names from the frame data's term cache.
    QStringList TemplateTerms(int templateId) const;
    // The "work with" action: for a row another user created a question first ("Attention",
    // Cancel the default) when it is in "D" or "T"; then runs BuildWorkCommand through the
    // frame's container. Nothing for a negative DataRowID.
    void StartWork(TZVModuleFrame& frame, int dataRowId, DictateCodes::TWorkKind kind);
    // "dbUser\Module\miDictate\Binary_" + name as "-1" / "0".
    bool ReadBoolSetting(const QString& name, bool defaultValue) const;
    void WriteBoolSetting(const QString& name, bool value);
    // Whether the party's casebook has dictations.
    bool HasDictations() const;

    // Prints the rows of source from the first as the dataset "Dictate": name, comment, priority
    // (as printed), length, version, date and the status text, with the patient and casebook in
    // "My work" or the row's other fields in a casebook. The casebook list prints directly as
    // asked, keeps the chosen printout and answers the print's result; the worklist and the card
    // answer true; any other name prints nothing and answers false.
    bool PrintDictations(const QString& reportName, DataSet& source, bool directPrint);
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    // The dictation client the frames use: the process's one (DictationClient()) unless another
    // was set; kept, not owned.
    TzvDictationClient& Client() const;
    void SetClient(TzvDictationClient* client) { m_client = client; }

    // The control in which the plug-in panel is shown for this party; built in the main window's
    // tool-bar host when the main window runs the media-player actions with it.
    QWidget* HostControl() const { return m_hostControl; }

    // Takes the tape back from the plug-in when it holds it and then hides the panel's host
    // control; forgets it as the active tape.
    void StopTape(TzvDictationTape* tape);
    // StopTape, then frees the tape: what a frame does with its tape when it goes.
    void ReleaseTape(TzvDictationTape* tape);

    // The tape of this party's frame that the plug-in should hold; kept, not owned.
    TzvDictationTape* ActiveTape() const { return m_activeTape; }
    void SetActiveTape(TzvDictationTape* tape) { m_activeTape = tape; }

    // The rich preview of a dictation row: header, status, priority, length, comment, guidelines.
    void FillPreview(TfrmDataRowPreViewRich& preview, const DataSet& row) const;

    void RenderDataRowPreview(IDataRow& target) override;
    // The party's frames went: the panel goes back into the host control, which shows the active
    // tape or hides.
    void DoPartyClosed() override;
    // Refused with a warning while a tape that records is active.
    bool CanChangeParty() override;
    // In a casebook the module button shows while the casebook has dictations.
    void AttachModuleList(TZVImageViewList* list) override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // "1" and "2" in "My work", "3" in a casebook.
    void GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items) override;

protected:
    bool HasIndicatedRows() const override { return HasDictations(); }

private:
    QWidget* CreatePreview(QWidget* owner, int dataRowId);
    // Builds the host control under that name in the host the action runs with, hidden, with the
    // plug-in panel in it.
    void TakeHostControl(QAction& action, const QString& name);
    // The casebook's host control, named after the party's casebook and patient.
    void TakeCasebookHostControl();
    void MovePanelIntoHost();

    // The casebook's and My work's actions, each with the common ones linked.
    TZVActionManager& m_casebookActions;
    TZVActionManager& m_userActions;
    TZVActionManager& m_commonActions;
    QAction* m_casebookPlayer;
    QAction* m_newDictate;
    QAction* m_userPlayer;
    QAction* m_viewDictations;
    TZVDRFacade m_facade;
    TzvDictationTape* m_activeTape = nullptr;
    TzvDictationClient* m_client = nullptr;
    QPointer<QWidget> m_hostControl;
    QMenu m_userMenu;
    TReportRunner m_reportRunner;
};

// The dictation module of the frame's module; qor::Exception for another.
TZVDictateData& DictateModuleOf(const TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterDictateModule();

} // namespace qor
