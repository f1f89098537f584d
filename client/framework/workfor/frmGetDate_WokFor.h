#pragma once

#include "PartyServices.h"
#include "WorkForUsers.h"

#include <QDateTime>
#include <QFrame>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QTimeEdit;

namespace qor {

class TZVDropDownMonthCalendar;
class TZVFrameData;

// What the date and care-provider frame offers.
enum class WorkForMode : int {
    MyWork = 1, // "Default when opening a casebook" checked and locked
    Casebook = 2,
    ChoiceHidden = 3, // only the message and the "always show" check
};

// The working date and care-provider choice of a party: date, "Use time" with the time of day,
// the care provider ("Document for"), "Patient Private", "Default when opening a casebook" and
// "Always show this dialogue when opening a casebook" (kept as "dbUser\Module\frmWorkFor", 1 or 0).
// It starts on today, the time now rounded down to five minutes, in casebook mode.
class TfrmGetDate_WokFor : public QFrame {
    Q_OBJECT

public:
    explicit TfrmGetDate_WokFor(QWidget* parent = nullptr);

    // Kept, not owned. Shows the stored "always show" choice (unchecked without a settings tree).
    void SetFrameData(TZVFrameData* frameData);
    TZVFrameData* FrameData() const { return m_frameData; }
    void SetJournalTypeID(int journalTypeId);
    int JournalTypeID() const { return m_journalTypeId; }
    void SetPatientID(int patientId) { m_patientId = patientId; }
    int PatientID() const { return m_patientId; }
    // The preselected care provider, a user data id of any version of the user; selected when the
    // list holds that user, else "[Current user]" is.
    void SetCareLiableID(int userDataId);
    void SetDataDate(const QDateTime& dataDate);
    void SetUseTime(bool useTime);
    void SetPatientPrivate(bool patientPrivate);
    void SetContainerKind(ContainerType kind);
    // false: the host offers no Cancel and refuses to close without OK.
    void SetCancelAllowed(bool cancelAllowed);
    bool CancelAllowed() const { return m_cancelAllowed; }
    // Fills "Document for" with the care providers of the journal type at the session's unit
    // (WorkForUsers.h). Exception without frame data; facade errors pass on.
    void LoadWorkForUsers();
    void SetMode(WorkForMode mode);
    WorkForMode Mode() const { return m_mode; }
    // Shown above the choice; an empty text hides it.
    void SetMessage(const QString& message);

    // The chosen date, with the chosen time of day when "Use time" is checked, else at midnight.
    QDateTime GetDataDate() const;
    bool GetUseTime() const;
    bool GetPatientPrivate() const;
    bool GetDefaultInNew() const;
    // The chosen care provider's user data id; -1 before the list is loaded.
    int GetSelectedUserDataID() const;

    // Stores the "always show" choice; nothing without frame data or settings tree.
    void SaveAlwaysShow() const;

signals:
    void CancelAllowedChanged(bool cancelAllowed);

private:
    void UpdateChoiceControls();
    void SelectCareLiable();
    int ChosenUserOf(int userDataId) const;

    TZVFrameData* m_frameData = nullptr;
    int m_journalTypeId = 0;
    int m_patientId = 0;
    int m_careLiableDataId = 0;
    ContainerType m_containerKind = ContainerType::ctCasebook;
    WorkForMode m_mode = WorkForMode::Casebook;
    bool m_cancelAllowed = true;
    QList<WorkForUser> m_users;

    QLabel* m_message;
    QFrame* m_choice;
    TZVDropDownMonthCalendar* m_date;
    QCheckBox* m_useTime;
    QTimeEdit* m_time;
    QComboBox* m_workFor;
    QCheckBox* m_patientPrivate;
    QCheckBox* m_defaultInNew;
    QCheckBox* m_alwaysShow;
};

} // namespace qor
