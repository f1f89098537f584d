#pragma once

#include "FacadeOp.h"
#include "FacadeSession.h"
#include "IndicatedModule.h"
#include "ReportRunner.h"

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVModuleFrame;
class TZVReportManager;
class TZVYellowNoteSettings;

// The data module of the yellow notes: short texts on a patient for the users of the writer's
// unit or of the casebook type. The only user of the "Note" facade; it keeps no notes between
// calls. Frames: mcSettings the settings page, mcOverView the overview, mcNew and mcEdit the
// editor; mcPopUp shows the pop-up ("ForcePopUp" in the command forces it). The party's
// indicator strip gets a button shown while the patient has notes; a casebook that opens shows
// the notes first unless the user turned that off. A changed note leaves the button as it is.
class TZVYellowNoteData : public TZVIndicatedModuleOf<TZVYellowNoteData, TZVdaModule, kIndicatorSkipsChanges> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miYellowNote;
    static constexpr qor::ModuleContexts kModuleContexts = kContextSettings | kContextCasebook | kContextPatientAdm;
    static constexpr int kActionImageIndex = 57;
    // Common_Images16: a unit note and a casebook note.
    static constexpr int kUnitImageIndex = 6;
    static constexpr int kCasebookImageIndex = 4;
    static constexpr auto kCardReport = QLatin1StringView("YellowNote_Card1");
    static constexpr auto kListReport = QLatin1StringView("YellowNote_List1");
    static constexpr auto kForcePopUp = QLatin1StringView("ForcePopUp");

    explicit TZVYellowNoteData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    QAction* NewAction() const { return m_new; }
    QAction* ViewAction() const { return m_view; }

    // The party's session; qor::Exception without one.
    FacadeSession Session() const;
    // The user's module settings; qor::Exception without a session.
    TZVYellowNoteSettings Settings() const;

    // The notes the party sees; the facade's errors pass out, as from every operation here.
    FacadeDataSet GetNotes();
    // One appended, posted note of the party (patient, journal type, unit); nothing is stored.
    FacadeDataSet NewNote();
    FacadeDataSet GetNote(int noteId);
    // Stores the changed rows; a failure raises.
    bool SaveNotes(DataSet& notes);
    void DeleteNote(int noteId);
    bool HasNotes() const;
    // Shows the party's notes in the pop-up unless AutoPopUp is off (Force skips that test) or
    // there are none; whether it was shown.
    bool ShowPopUp(bool force);
    // Prints the source's notes with "YellowNote_Card1" (the result of the print dialog) or
    // "YellowNote_List1" (true); any other name prints nothing and gives true.
    bool PrintNotes(const QString& reportName, DataSet& source, bool directPrint);
    // The note in the preview: the heading, "Show for users of:" and "Text:".
    void RenderPreview(TfrmPreViewRich& preview, int noteId);

    // Tests record the reports instead of printing them.
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    // TZVdaModule
    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override;
    void FramesetOpened(bool showPopUps) override;
    void AttachModuleList(TZVImageViewList* list) override;

protected:
    bool HasIndicatedRows() const override { return HasNotes(); }

private:
    void AddFrames();
    // The party's patient, journal type (0 without) and the session's unit.
    struct PartyScope {
        int patientId = 0;
        int journalTypeId = 0;
        int unitId = 0;
    };
    PartyScope Scope() const;
    std::unique_ptr<DataSet> PrintSet(DataSet& source) const;

    QAction* m_new;
    QAction* m_view;
    TReportRunner m_reportRunner;
};

// The initials and the full name of the user of a note's CreatedBy; empty without a session.
QString NoteWriterInitials(int userDataId);
// The date and time of a note as lists and the pop-up show it.
QString NoteDateText(const QDateTime& created);

// The yellow note module of the frame; qor::Exception for a frame of another module.
TZVYellowNoteData& YellowNoteModule(const TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterYellowNoteModule();

} // namespace qor
