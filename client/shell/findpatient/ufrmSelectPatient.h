#pragma once

#include "MacroStorage.h"
#include "PatientCardCommands.h"
#include "ZVGetPatientBaseFrame.h"
#include "ZVStoredPosForm.h"

#include <QKeySequence>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace qor {

class Timer;
class TZVImageComboBox;

// TCommandIDRec (MacroStorage.h) is the macro chosen in the dialog: its GUID (empty for none)
// and whether it comes from the user's own list.

// Which parts the find-patient dialog shows: 1 pages and casebook, 2 casebook only, 3 pages only,
// 0 nothing.
int SelectPatientViewMode(bool patientListVisible, bool journalSelectVisible);
// The dialog's name and stored-position key of a view mode: "getPatient1" ... "getPatient3";
// empty for 0.
QString SelectPatientPositionKey(int viewMode);

// The find-patient dialog, "Open casebook/Find patient": the search pages of the modules as tabs,
// the casebooks of the current unit and the macros of the chosen casebook. Callers go through
// TGetPatientInterfaceImplementor.
class TfrmSelectPatient : public TZVStoredPosForm {
    Q_OBJECT

public:
    // positionKey names the dialog and its stored placement.
    TfrmSelectPatient(QWidget* owner, const QString& positionKey);
    // Lets the activated pages save their state (TZVGetPatientFrame::ClosePage).
    ~TfrmSelectPatient() override;

    // --- Presets, before showing ---

    // Handed to every page added afterwards.
    void SetPatientAttributes(const OptionalPatientAttributes& document) { m_patientAttributes = document; }
    // -100, -1, 0 or a journal type id.
    void SetPresetJournalTypeID(int journalTypeID) { m_presetJournalTypeID = journalTypeID; }
    int PresetJournalTypeID() const { return m_presetJournalTypeID; }
    // Also shows or hides pnlCaseBook.
    void SetJournalSelectVisible(bool visible);
    bool JournalSelectVisible() const { return m_journalSelectVisible; }
    void SetPatientListVisible(bool visible) { m_patientListVisible = visible; }
    bool PatientListVisible() const { return m_patientListVisible; }
    void SetPresetSearchText(const QString& text) { m_presetSearchText = text; }
    void SetSelectedPatients(const TDynIntegerArray& ids) { m_presetSelection = ids; }
    void SetPreviewShortCut(const QKeySequence& shortCut);
    int ViewMode() const { return SelectPatientViewMode(m_patientListVisible, m_journalSelectVisible); }

    // Adds the page as a tab captioned with its caption, in front of the others when first, binds
    // its selection notification and hands it the presets. The index in Pages(); -1 without a page.
    int AddPage(TZVGetPatientFrame* page, bool first);
    const QList<TZVGetPatientFrame*>& Pages() const { return m_pages; }
    // The page of the current tab; nullptr without one.
    TZVGetPatientFrame* CurrentPage() const;

    // --- Results, after OK ---

    // Asked of the current page: "" and 0 without one.
    QString GetPatientName(int patientID);
    quint8 GetDoubleRegistration(int patientID);
    // The casebook chosen; -1 when none was.
    int GetJournalTypeID() const { return m_currentJournalTypeID; }
    // The caller's preset ids; after OK the chosen ones.
    TDynIntegerArray& PresetSelection() { return m_presetSelection; }
    const TCommandIDRec& ChosenMacro() const { return m_chosenMacro; }
    // The user's "UseAutoTab" as read when the first page was selected.
    bool UseAutoTab() const { return m_useAutoTab; }

    // Runs the show steps (buttons, view mode, casebooks, initial page, open-casebook line, preset
    // search), then shows the dialog modally. Facade errors of the show steps pass out.
    int exec() override;

private:
    void BuildControls();
    QWidget* BuildCaseBookList();
    QWidget* BuildCaseBookChoice();
    QWidget* BuildButtons();

    void FormShow();
    void ApplyViewMode();
    void UpdateOpenCasebookText();
    void LoadCasebooks();
    // Id and name of each casebook type.
    void LoadCasebookCombo(const QList<QPair<int, QString>>& journalTypes);
    void LoadCasebookList(const QList<QPair<int, QString>>& journalTypes);
    void LoadMacros(int journalTypeID);
    void SelectDefaultMacro(TZVGetPatientFrame& page);
    void SelectPresetCasebook();
    void SelectPageCasebook(int journalTypeID);
    void SelectCasebookItem(int index);

    void UpdateButtons();
    bool ApplyCasebookChoice();
    void SetCurrentJournalType(int journalTypeID);
    bool HasPresetSelection() const;
    bool HasCurrentSelection();
    int FirstChosenPatient();
    bool IsCasebookOpen(int journalTypeID, int patientID) const;
    bool RunDefaultMacro() const;

    void SelectInitialPage();
    void SetCurrentTab(int index);
    void RunPresetSearch();
    bool CollectSelection();
    void RememberPage();
    void SetModalResultOk();

    void PageSelectionChanged(TZVGetPatientFrame* page);
    void PageControlChange();
    void PageControlEnter();
    void OnFocusChanged(QWidget* old, QWidget* now);
    void TakeHelpContextOf(const TZVGetPatientFrame& page);
    void btnOKClick();
    void btnHelpClick();
    void lstCaseBookDblClick();
    void TimerTimer();
    void act01PreviewExecute();

    QList<TZVGetPatientFrame*> m_pages;
    TDynIntegerArray m_presetSelection;
    int m_currentJournalTypeID = -1;
    int m_presetJournalTypeID = 0;
    bool m_patientListVisible = false;
    bool m_journalSelectVisible = false;
    QString m_presetSearchText;
    TCommandIDRec m_chosenMacro;
    OptionalPatientAttributes m_patientAttributes;
    bool m_useAutoTab = false;
    // The show steps run: a modal result set now would not hold, the timer applies it later.
    bool m_showing = false;

    QTabWidget* m_pageControl = nullptr;
    QLabel* m_pnlOpenCasebook = nullptr;
    QWidget* m_pnlCaseBookList = nullptr;
    QListWidget* m_lstCaseBook = nullptr;
    QWidget* m_pnlCaseBook = nullptr;
    QGroupBox* m_grpCaseBook = nullptr;
    TZVImageComboBox* m_cmbCaseBook = nullptr;
    QGroupBox* m_grpMacro = nullptr;
    TZVImageComboBox* m_cmbSelectMacro = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnHelp = nullptr;
    QPushButton* m_btnCancel = nullptr;
    Timer* m_timer = nullptr;
    QAction* m_act01Preview = nullptr;
};

// What callers use to let the user find a patient and, optionally, a casebook and a macro: set
// which parts to show and what to preset, Execute, then read the result. One object serves one
// Execute and keeps the dialog until it is destroyed.
class TGetPatientInterfaceImplementor {
public:
    TGetPatientInterfaceImplementor();
    ~TGetPatientInterfaceImplementor();
    TGetPatientInterfaceImplementor(const TGetPatientInterfaceImplementor&) = delete;
    TGetPatientInterfaceImplementor& operator=(const TGetPatientInterfaceImplementor&) = delete;

    void SetPatientListVisible(bool value) { m_patientListVisible = value; }
    void SetJournalSelectVisible(bool value) { m_journalSelectVisible = value; }
    // -100 is the patient administration.
    void SetJournalTypeID(int id) { m_journalTypeID = id; }
    // The preset selection becomes [id].
    void SetPatientID(int id) { m_selectedPatients = {id}; }
    void SetSearchText(const QString& text) { m_searchText = text; }
    // Keeps the document; a document also becomes the search text through its patient's code number.
    void SetPatientAttributes(const OptionalPatientAttributes& document);
    void SetPreviewShortCut(const QKeySequence& shortCut) { m_previewShortCut = shortCut; }
    // Load the unit's default casebook before showing (without a stored one no casebook is
    // preselected), and store the chosen one when none was stored.
    void SetUseDefaultJournalTypeID(bool value) { m_useDefaultJournalTypeID = value; }
    // Flags callers set that the dialog does not consult.
    void SetRegNewPatVisible(bool value) { m_regNewPatVisible = value; }
    bool RegNewPatVisible() const { return m_regNewPatVisible; }
    void SetSelectionFlag(bool value) { m_selectionFlag = value; }
    bool SelectionFlag() const { return m_selectionFlag; }

    void SetDefaultJournalTypeID(int id) { m_defaultJournalTypeID = id; }
    int GetDefaultJournalTypeID() const { return m_defaultJournalTypeID; }
    // The current unit's stored default casebook; -1 when none.
    void LoadDefaultJournalTypeID();
    // Stores JournalTypeID as the unit's default casebook when none was loaded (-1).
    void SaveDefaultJournalTypeID();

    // Shows the dialog; True when the user confirmed and a chosen patient id is 0 or more. Every
    // chosen patient is checked for double registration and recorded as opened in the unit.
    // Facade errors pass out.
    bool Execute();
    // After Execute: the chosen ids (when the pages were shown) and the chosen casebook.
    void ReadSelection();
    const TDynIntegerArray& GetSelectedPatients() const { return m_selectedPatients; }
    int GetJournalTypeID() const { return m_journalTypeID; }
    // The macro chosen in the dialog; empty before Execute.
    TCommandIDRec GetCommandID() const;

    // Result 1, or 2 when the user cancelled the double-registration question. For mark 3 asks
    // it, and patientID becomes the master's id when the user takes the master; then records the
    // patient as opened in the current unit.
    int CheckDoubleRegistration(int& patientID, quint8 mark, const QString& name);

    // The dialog of the last Execute; nullptr before.
    TfrmSelectPatient* Dialog() const { return m_dialog.get(); }

private:
    void AddModulePages(TfrmSelectPatient& dialog) const;

    int m_journalTypeID = -1;
    int m_defaultJournalTypeID = 0;
    TDynIntegerArray m_selectedPatients;
    std::unique_ptr<TfrmSelectPatient> m_dialog;
    QKeySequence m_previewShortCut;
    bool m_journalSelectVisible = false;
    bool m_patientListVisible = false;
    QString m_searchText;
    OptionalPatientAttributes m_patientAttributes;
    bool m_useDefaultJournalTypeID = false;
    bool m_regNewPatVisible = false;
    bool m_selectionFlag = false;
};

// Makes the find-patient dialog the installed PatientFinder for the rest of the process; true
// when none was installed before.
bool RegisterPatientFinder();

} // namespace qor
