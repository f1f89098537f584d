#pragma once

#include "CodeNumberDefinition.h"
#include "PatTypes.h"
#include "ZVGetPatientBaseFrame.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TPatCodeNumber;
class TZVPatientList;
class TZVPreViewSlide;
class TZVTreeList;
class TZVTreeListRow;

// The patient attributes module's page of the find-patient dialog, "&Patient", always the first
// tab. It searches the whole patient register by patient ID (code number), by name and birth
// date, or by birth date; lists the casebooks open in this client and the unit's previous
// patients; previews the focused patient; looks further through the patient list form when a
// patient ID finds nobody (former identities, same birth date, outside register); and registers
// new patients through the patient card.
//
// The list's columns: 0 the patient mark as image, 1 "PatientID", 2 "Name", 3 "Casebook" or
// "Date", 4 (hidden) the patient id, 5 (hidden) the journal type id of an open casebook.
class TfrmPatientattributesGetPatient : public TZVGetPatientFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 104013;
    // The patient marks: the row images, also GetDoubleRegistration's answers.
    static constexpr quint8 kMarkPlain = 0;
    static constexpr quint8 kMarkOpenCasebook = 2;
    static constexpr quint8 kMarkDoubleRegistered = 3;
    static constexpr quint8 kMarkModifiedCasebook = 4;
    // SearchMode values.
    static constexpr int kSearchByID = 0;
    static constexpr int kSearchByBirthDate = 1;
    static constexpr int kSearchByNameAndBirthDate = 2;
    static constexpr int kDefaultMaxRows = 50;

    explicit TfrmPatientattributesGetPatient(QWidget* owner = nullptr);
    ~TfrmPatientattributesGetPatient() override;

    // A list row is focused, it carries a patient id and no search field changed since.
    bool HasSelection() override;
    bool IsFirstPage() override { return true; }
    // The first call loads the settings, the open casebooks (or the previous patients) and the
    // outside patient data; later calls do nothing.
    void ActivatePage() override;
    // Stores whether the preview is minimized.
    void SavePageState() override;
    // Searches for PresetSearchText() as a patient ID.
    void SearchPresetText() override;
    // The mark of the row read last.
    quint8 GetDoubleRegistration(int patientID) override;
    // The name of the row read last.
    QString GetPatientName(int patientID) override;

    int SearchMode() const { return m_searchMode; }
    // The last search filled the list with at least one patient.
    bool Found() const { return m_found; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SearchOutcome;

    void BuildControls();
    QWidget* BuildSearchPanel();
    QWidget* BuildResultPanel();
    void BuildColumns();

    // Activation.
    void LoadSettings();
    void FillOpenCasebooks();
    void AddOpenCasebook(int patientID, int journalTypeID, quint8 mark);
    QString CasebookName(int journalTypeID);
    void ReadCasebookNames();
    void TakeOutsidePatientData();

    // Lists.
    void ShowOpenCasebooks();
    void ShowPreviousPatients();
    // Checks that radio button and unchecks the other; nullptr unchecks both.
    void CheckRadio(QRadioButton* checked);
    void FillListFrom(const TzvPatList& list);
    void FillListFromSearch(DataSet& rows);
    void FitListColumns();
    void AddListRow(int patientID, int mark, const QString& caption, const QString& name, const QString& third,
                    const QString& journalType);
    // The list becomes that one row, focused.
    void ReplaceListWithRow(int patientID, const QString& caption, const QString& name);
    void FocusRowOfPatient(int patientID);
    void rdoPrevPatientsClick();
    void rdoOpenPatientsClick();
    void ProposeNoCasebook();

    // Rows and choosing.
    // The focused row's patient id, -1 without one; takes the row's name and mark.
    int GetRowPatient();
    void ProposeRowCasebook(const TZVTreeListRow& row);
    void SetSelectedPatient(int patientID);
    void ChooseFocusedRow();
    void ClearChoice();
    void ClearGridFocus();
    // The grid's incremental search runs in the "PatientID" column.
    void MoveCurrentToCodeColumn();
    void ListDoubleClicked();
    void UpdatePreview();
    void PreviewStateChanged(bool miniMized);

    // Search fields.
    // Focuses the edit when it can take the focus, entering it at once when the window is not active.
    void FocusEdit(QLineEdit& edit);
    void EditEntered(const QLineEdit& edit);
    void IDCodeChanged(const QString& text);
    void NameChanged();
    void BirthDateKeyReleased(int key);
    // The first definition that accepts the text, with the normalised number; none and "" when
    // none does.
    std::optional<TCodeNumberDefinition> IdentifyCodeNumber(const QString& text, QString& normalized);
    void ShowIDBox(const QString& definitionName);
    // The date, rewriting the edit in the short date format; null when the text does not read.
    QDate ReadBirthDate(const QString& text);
    void UpdateBirthDateSearchState();
    void UpdateFieldStates();
    static void SetFieldGreyed(QLineEdit& edit, bool greyed);

    // Searching.
    void StartSearch();
    void Search(const QString& codeText, const QString& name, const QString& birthDateText);
    int MaxRows();
    void ShowResultCaption(DataSet& rows);
    void FocusSearchResult(int rowCount);
    void CloseSearch(bool hadCriteria, const SearchOutcome& outcome);
    void RunFollowUps(const QString& codeNumber, SearchOutcome& outcome);
    // False when nobody is born that day and no outside register can be asked.
    bool FollowUpByBirthDate(const QString& codeNumber, const QDate& birthDate, SearchOutcome& outcome);
    OptionalPatientAttributes RegisterDocumentFor(const QString& codeNumber);
    void ShowPatientList(DataSet& rows, const OptionalPatientAttributes& document, const QString& codeNumber, const QString& kind,
                         const QString& listText, SearchOutcome& outcome);
    void TakePatientListResult(const TZVPatientList& list, SearchOutcome& outcome);
    PatientAttributes::TXMLPatientAttributes NewPatientDocument(const QString& codeNumber) const;
    void ProposeJournalType(int journalTypeID);
    void UpdateRegisterButton(bool hadCriteria);
    // The new patient's id; none when cancelled or the patient card cannot register.
    std::optional<int> RegisterNewPatient(const PatientAttributes::TXMLPatientAttributes& document);
    void RegisterAndFind(const PatientAttributes::TXMLPatientAttributes& document);
    void btnRegNewPatClick();

    // The code-number definitions of the data module the page is bound to.
    TPatCodeNumber& CodeNumbers();

    TfrmPreViewRich* m_preview = nullptr;
    int m_searchMode = kSearchByID;
    TzvPatList m_openCasebooks{TzvPatListType::pltInUse};
    TzvPatList m_previousPatients{TzvPatListType::pltMRU};
    // (name, journal type id), sorted by name; read once.
    QList<QPair<QString, int>> m_casebookNames;
    bool m_casebookNamesRead = false;
    std::optional<TCodeNumberDefinition> m_codeNumberDefinition;
    bool m_birthDateValid = false;
    bool m_found = false;
    QString m_rowName;
    quint8 m_rowMark = kMarkPlain;
    bool m_edited = false;
    bool m_rowChosen = false;

    QGroupBox* m_zvGroupBox1 = nullptr;
    QLabel* m_imageViewer = nullptr;
    QLineEdit* m_edtName = nullptr;
    QLineEdit* m_edtBirthDate = nullptr;
    QLineEdit* m_edtIDcode = nullptr;
    QPushButton* m_btnSearch = nullptr;
    QPushButton* m_btnRegNewPat = nullptr;
    QGroupBox* m_groupBox1 = nullptr;
    QLineEdit* m_spinhits = nullptr;
    QPushButton* m_btnRefresh = nullptr;
    QRadioButton* m_rdoPrevPatients = nullptr;
    QRadioButton* m_rdoOpenPatients = nullptr;
    TZVTreeList* m_treeList = nullptr;
    TZVPreViewSlide* m_slide = nullptr;
};

} // namespace qor
