#pragma once

#include "CasePlan.h"
#include "ZVToolFrame.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace qor {

class DataSet;
class TfrmAttatchments;
class TfrmVersionInfo;
class TOptionalDateEdit;
class TZVActivity;
class TZVPatientAddressCard;

// Kind of an entry of the diagnosis choice: a chronic or contact diagnosis, a sub-diagnosis under
// it, a heading, or the prompt in front.
enum class TDiagnosisEntryKind { SubDiagnosis = -1, Diagnosis = 0, Heading = 1, Prompt = 2 };

// One entry of the diagnosis or health-issue choice.
struct TDiagnosisEntry {
    TDiagnosisEntryKind kind = TDiagnosisEntryKind::Prompt;
    QString text; // "|date|code|name|" for diagnoses, the heading's own text otherwise
    int dataRowId = 0;
};

// Creates (vsNew) and edits (vsEdit) one case: its header (name, case type, casebook, status,
// period, comment, a diagnosis or health issue, the patient and the care providers), its plan of
// occasions and activities (entered or taken from a template) and its linked journal rows. In a
// casebook the patient and casebook are the casebook's; in "My work" the user picks them. Saving
// hands the whole case to the case facade as its next version and closes the frame.
class TfrmCaseEdit : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmCaseEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmCaseEdit() override;

    const TCasePlan& Plan() const { return m_plan; }
    const QString& CaseGUID() const { return m_caseGuid; }
    int PatientID() const { return m_patientId; }
    int JournalTypeID() const { return m_journalTypeId; }
    // The focused occasion's and activity's sort orders; -1 for none.
    int FocusedOccasion() const;
    int FocusedActivity() const;
    void FocusOccasion(int sortOrder);
    void FocusActivity(int sortOrder);
    // The entries of the diagnosis choice, as loaded.
    const QList<TDiagnosisEntry>& DiagnosisEntries() const { return m_diagnosisEntries; }
    void ChooseDiagnosisEntry(int index);

    QTabWidget& Pages() const { return *m_pages; }
    QLineEdit& NameEdit() const { return *m_edtName; }
    QComboBox& CaseTypes() const { return *m_cmbCaseTypes; }
    QComboBox& CaseBooks() const { return *m_cmbCaseBook; }
    QRadioButton& StatusButton(int status) const;
    QDateEdit& FromDate() const { return *m_calFrom; }
    TOptionalDateEdit& ToDate() const { return *m_calTo; }
    QPlainTextEdit& CommentMemo() const { return *m_memComment; }
    QListWidget& CareLiables() const { return *m_lbCareLiables; }
    QRadioButton& DiagnoseButton() const { return *m_rdoDiagnose; }
    QRadioButton& HealthIssueButton() const { return *m_rdoHealthIssue; }
    QComboBox& Diagnoses() const { return *m_cmbDiagnoses; }
    QLineEdit& CodeEdit() const { return *m_edtCode; }
    QLineEdit& TextEdit() const { return *m_edtText; }
    QComboBox& Templates() const { return *m_cboTemplates; }
    QTreeWidget& OccasionList() const { return *m_tlOccasion; }
    QTreeWidget& ActivityList() const { return *m_tlActivity; }
    QToolButton& SaveButton() const { return *m_btnSave; }
    QPushButton& Button(const QString& name) const;
    TfrmAttatchments& Links() const { return *m_links; }
    TfrmVersionInfo& VersionInfo() const { return *m_versionInfo; }

    void btnNewOccasionClick();
    void btnEditOccasionClick();
    void btnDeleteOccasionClick();
    void btnOccasionUpClick() { MoveOccasion(-1); }
    void btnOccasionDownClick() { MoveOccasion(1); }
    void btnNewActivityClick();
    void btnEditActivityClick();
    void btnDeleteActivityClick();
    void btnActivityUpClick() { MoveActivity(-1); }
    void btnActivityDownClick() { MoveActivity(1); }
    void btnAddPatientClick();
    void btnRemoveClick();
    // The user picker, preloaded with the care providers; its picks replace them.
    void btnAddCareliableClick();
    void btnDelCareLiableClick();
    // Adds a care provider as a picked user would be listed.
    void AddCareProvider(const QString& name, int userId);
    void btnSaveClick();
    // False with the first failure's message shown.
    bool Validate();

    // TZVFrame
    void InitializeFrame() override;
    bool Save() override;
    bool MarkModified() override;
    void ClearModified() override;
    void PasteLinks() override;
    void DoWorkForChanged(const TZVParty* party) override;
    void Print() override {}

private:
    void BuildControls();
    QWidget* BuildCasePage();
    QWidget* BuildPlanPage();
    QWidget* BuildPlanGroup(const QString& title, const QString& kind, QTreeWidget*& list);
    void ConnectEdits();
    void FillCaseTypes();
    void FillCaseBooks();
    void FillTemplates();
    void ApplyParams();
    void LoadCase(int version);
    void LoadHeader(DataSet& caseRow);
    void LoadProblem(DataSet& caseRow);
    void LoadCareProviders(DataSet& careProviders);
    void LoadLinks(DataSet& links);
    void SetPatient(int patientId);
    void ClearPatientCard();
    bool InCasebook() const;
    void ChooseCaseBook(int index);
    void ApplyTemplate();
    void LoadDiagnoses();
    void LoadHealthIssues();
    void FillDiagnoses(QList<TDiagnosisEntry> entries);
    void DiagnoseKindClicked();
    void ClearProblem();
    void StatusClicked(int status);
    void ToDateLeft();
    void MoveOccasion(int delta);
    void MoveActivity(int delta);
    void ShowPlan(int focusedOccasion, int focusedActivity);
    void ShowActivities(int focusedActivity);
    void UpdatePlanButtons();
    void UpdateControls();
    bool EditActivity(TZVActivity& dialog);
    void WriteCaseRow();
    void WriteLinks();

    QToolButton* m_btnSave;
    QTabWidget* m_pages;
    QLineEdit* m_edtName;
    QComboBox* m_cmbCaseTypes;
    QComboBox* m_cmbCaseBook;
    QList<QRadioButton*> m_statusButtons;
    QDateEdit* m_calFrom;
    TOptionalDateEdit* m_calTo;
    QPlainTextEdit* m_memComment;
    QListWidget* m_lbCareLiables;
    TZVPatientAddressCard* m_patientCard;
    QRadioButton* m_rdoDiagnose;
    QRadioButton* m_rdoHealthIssue;
    QComboBox* m_cmbDiagnoses;
    QLineEdit* m_edtCode;
    QLineEdit* m_edtText;
    QLineEdit* m_edtDataRowID;
    QComboBox* m_cboTemplates;
    QTreeWidget* m_tlOccasion = nullptr;
    QTreeWidget* m_tlActivity = nullptr;
    TfrmAttatchments* m_links;
    TfrmVersionInfo* m_versionInfo;

    std::unique_ptr<DataSet> m_case;
    std::unique_ptr<DataSet> m_occasions;
    std::unique_ptr<DataSet> m_activities;
    std::unique_ptr<DataSet> m_careProviders;
    std::unique_ptr<DataSet> m_caseLinks;
    TCasePlan m_plan;
    QList<TDiagnosisEntry> m_diagnosisEntries;
    QString m_caseGuid;
    // The To date as last accepted; a To date before the From date goes back to it.
    QDate m_acceptedTo;
    int m_version = 0;
    int m_loadedStatus = 0;
    int m_patientId = -1;
    int m_journalTypeId = -1;
    bool m_loading = false;
};

} // namespace qor
