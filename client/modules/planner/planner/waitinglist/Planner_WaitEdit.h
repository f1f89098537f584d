#pragma once

#include "Planner_ResourcesAndFunctions.h"
#include "ZVToolFrame.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace qor {

class IWaitingListHost;
class TfrmAttatchments;
class TfrmPatientCards;
class TfrmVersionInfo;
class TPlannerPatientOverViewFrame;

// "New place on waitinglist" / "Edit place on waitinglist": one waiting-list entry with its
// patients, list, category, priority, dates, duration, cause, planned treatment and linked rows,
// saved in one call; the lists that show it hear "New;Waiting;WLstID…" or "Update;Waiting;WLstID…".
class TfrmPlanerWaitEdit : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 116002;
    static constexpr int kDefaultDuration = 20;

    explicit TfrmPlanerWaitEdit(IWaitingListHost& host, QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPlanerWaitEdit() override;

    void InitializeFrame() override;
    bool Save() override;
    void Print() override {}
    bool MarkModified() override;
    void ClearModified() override;
    QString GetSettingsPrefix() const override { return QStringLiteral("WaEd"); }
    // Reuses the editor for another eWaitingItem command: a "PatID" joins the entry while no rows
    // are linked; "PasteLink" pastes while the entry has that one patient or none.
    bool TakeSameCommand(const QString& paramCommand) override;
    void LoadLocalSettings(TRegItem& item) override;
    void SaveLocalSettings(TRegItem& item) override;
    // The inherited paste, then PasteCauseFromLinks.
    void PasteLinks() override;
    // The link clipboard's rows into the attachments; an empty "Cause:" takes the text the
    // copying frame gave the links (the waiting list puts its dates there).
    void PasteCauseFromLinks();

    TfrmPatientCards& PatientCards() const { return *m_patients; }
    TfrmAttatchments& Attachments() const { return *m_attachments; }
    // The selected patient's appointments and waiting entries.
    TPlannerPatientOverViewFrame& PatientOverview() const { return *m_overview; }
    // The entry's id once loaded or saved.
    const QString& EntryID() const { return m_entryId; }

protected:
    void DoWorkForChanged(const TZVParty* party) override;
    void DoLinkClipboardChanged() override;

private:
    void BuildControls();
    bool FillEditWaitingListChoice();
    void FillEditCategoryChoice(int listId);
    void SelectList(int listId);
    void WaitingListChosen(int index);
    void NewEntry();
    void LoadEntry(const QString& entryId);
    void AddEntryPatient(int patientId);
    // The name line and the appointments of the patient; -1 clears both.
    void ShowPatient(int patientId);
    void UpdateEditState();
    bool ValidateEntry();
    void WriteEntry();
    void PostSavedStrings();
    void SetDuration(std::optional<int> minutes);
    void SetCalled(const QDate& day);
    // The date shown under "Waited since:"; a null date leaves the edit empty.
    void SetWaitedSince(const QDate& day);
    void WaitedSinceEdited();
    int ChosenListId() const;

    IWaitingListHost& m_host;
    PlannerTriple m_entry;
    QString m_entryId;
    QString m_appointmentId;
    int m_commandListId = 0;
    int m_currentListId = 0;
    bool m_loading = false;
    QDate m_waitedSince;

    QToolButton* m_btnSave = nullptr;
    TfrmPatientCards* m_patients = nullptr;
    TfrmAttatchments* m_attachments = nullptr;
    QComboBox* m_cmbWaitList = nullptr;
    QLabel* m_lblCategory = nullptr;
    QComboBox* m_cmbCategory = nullptr;
    QRadioButton* m_rbHigh = nullptr;
    QRadioButton* m_rbNormal = nullptr;
    QRadioButton* m_rbLow = nullptr;
    QLineEdit* m_edtWaitedSince = nullptr;
    QCheckBox* m_chkDuration = nullptr;
    QLineEdit* m_edtDuration = nullptr;
    QSpinBox* m_udDuration = nullptr;
    QDateEdit* m_dtBookFrom = nullptr;
    QDateEdit* m_dtBookBefore = nullptr;
    QCheckBox* m_chkCalled = nullptr;
    QDateEdit* m_dtCalled = nullptr;
    QCheckBox* m_chkBooked = nullptr;
    QLabel* m_lnkViewAppointment = nullptr;
    QPlainTextEdit* m_memCause = nullptr;
    QPlainTextEdit* m_memToDo = nullptr;
    QLabel* m_lblPatientName = nullptr;
    TPlannerPatientOverViewFrame* m_overview = nullptr;
    TfrmVersionInfo* m_versionInfo = nullptr;
};

} // namespace qor
