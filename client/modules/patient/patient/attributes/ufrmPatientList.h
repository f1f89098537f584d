#pragma once

#include "ZVGetPatientBaseFrame.h"
#include "ZVStoredPosForm.h"

#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace qor {

class DataSet;
class Timer;
class TfrmPreViewRich;
class TZVPreViewSlide;

// The modal results of the patient list besides mrOk and mrCancel (DialogService.h).
inline constexpr int kPatientListRegisterNew = 4;
inline constexpr int kPatientListRegister = 5;

// "Patient list": the follow-up list of the patient search page when a patient ID found nobody.
// It lists the patients formerly identified by the ID ("Historic") or born the day the ID encodes
// ("BirthDate") with a casebook choice, and the outside register's entry for the ID. The user
// picks a patient and a casebook (mrOk), registers the register's entry (kPatientListRegister),
// asks for a new patient (kPatientListRegisterNew) or cancels (mrCancel, also on closing). The
// form only shows and collects; the caller acts on the result.
class TZVPatientList : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kNodeChangeDelayMs = 300;

    explicit TZVPatientList(QWidget* owner = nullptr);
    ~TZVPatientList() override;

    // --- Set before showing ---

    // Fields "PatientId", "Name", "CodeNumber", "BirthDate"; not owned, read while showing.
    void SetPatientRows(DataSet* rows) { m_patientRows = rows; }
    void SetRegisterDocument(const OptionalPatientAttributes& document) { m_registerDocument = document; }
    // The caption of the patient list; "&List of patients" unless set.
    void SetListText(const QString& text) { m_listText = text; }
    // The casebook to preselect; -100 for the patient administration.
    void SetPresetJournalTypeID(int journalTypeID) { m_presetJournalTypeID = journalTypeID; }
    void SetSearchParameter(const QString& text) { m_searchParameter = text; }
    // Shows the casebook choice and requires a casebook for OK.
    void SetShowCasebook(bool show) { m_showCasebook = show; }
    // Shows the outside register's group.
    void SetShowRegister(bool show) { m_showRegister = show; }
    // "Historic" or "BirthDate".
    void SetKind(const QString& kind) { m_kind = kind; }
    // The search page whose "ShowPictures" and photo the preview uses; none shows no photo.
    void SetPage(TZVGetPatientFrame* page) { m_page = page; }

    // --- Results ---

    // The patient chosen in the list; -1 when none.
    int SelectedPatientID() const { return m_selectedPatientID; }
    int ChosenJournalTypeID() const { return m_chosenJournalTypeID; }
    const OptionalPatientAttributes& RegisterDocument() const { return m_registerDocument; }
    const QString& SearchParameter() const { return m_searchParameter; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildTopPanel();
    QWidget* BuildRegisterGroup();
    QWidget* BuildPatientGroup();
    QWidget* BuildButtonPanel();

    void FormShow();
    void LoadCasebooks();
    void LoadPatients();
    void LoadRegisterEntry();
    void UpdateButtons();

    void CaseBookChanged();
    void PatientSelectionChanged();
    void RegisterSelectionChanged();
    // A list entered by the keyboard, with items and no selection, selects its first item.
    void ListEnteredByKeyboard(QTreeWidget& list);
    void PatientDoubleClicked();
    void PreviewStateChanged(bool miniMized);
    void TimerNodeChangeTimer();
    void ClearPreview();
    void ShowPreview();
    QString HeaderCodeText() const;

    DataSet* m_patientRows = nullptr;
    OptionalPatientAttributes m_registerDocument;
    QString m_listText;
    bool m_shown = false;
    int m_presetJournalTypeID = -1;
    QString m_searchParameter;
    int m_selectedPatientID = -1;
    int m_chosenJournalTypeID = -1;
    bool m_showCasebook = false;
    bool m_showRegister = false;
    QString m_kind;
    QString m_headerCodeNumberType;
    QString m_headerCodeNumber;
    QString m_headerBirthDate;
    int m_rowCounter = 0;
    TZVGetPatientFrame* m_page = nullptr;

    QLabel* m_label1 = nullptr;
    QPushButton* m_btnRegNew = nullptr;
    QGroupBox* m_groupBox3 = nullptr;
    QTreeWidget* m_listView2 = nullptr;
    QPushButton* m_btnRegister = nullptr;
    QLabel* m_lblList = nullptr;
    QTreeWidget* m_listView1 = nullptr;
    TZVPreViewSlide* m_slide = nullptr;
    TfrmPreViewRich* m_preview = nullptr;
    QWidget* m_pnlCaseBook = nullptr;
    QComboBox* m_cmbCaseBook = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    Timer* m_timerNodeChange = nullptr;
};

} // namespace qor
