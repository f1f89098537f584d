#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qor {

class TZVParty;

// "School activities": the activities of one school and school year with their notes of time
// spent. Activities are added, finished and deleted; notes are added, changed and deleted. Every
// action goes to the server at once; saving a note reopens a finished activity.
class TSchoolNotes : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 121012;

    explicit TSchoolNotes(QWidget* owner = nullptr);

    void Initialise(int schoolId, int schoolYearId, TZVParty* party);

    void LoadActivities();
    void NewActivity();
    void DeleteActivity();
    void FinishActivity();
    void NewNote();
    void SaveNote();
    void DeleteNote();

    // Escape closes like "Close", with OK.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void LoadNotes(int headingId);
    void ShowNote();
    void ClearNote();
    void ActivitySelected();
    void UpdateButtons();
    void EnableNoteFields(bool enabled);
    void EnableSaveAfterChange();
    int SelectedActivityId() const; // 0 when none
    int SelectedNoteId() const;     // 0 when none

    int m_schoolId = 0;
    int m_schoolYearId = 0;
    TZVParty* m_party = nullptr;
    QString m_activityCaption;
    bool m_typed = false;

    QListWidget* m_lstActivity;
    QPushButton* m_btnNewActivity;
    QPushButton* m_btnDeleteActivity;
    QPushButton* m_btnFinishActivity;
    QCheckBox* m_chkShowFinished;
    QListWidget* m_lstNotes;
    QDateEdit* m_dtmDate;
    QPlainTextEdit* m_memAnteckning;
    QLineEdit* m_txtTimmar;
    QLineEdit* m_txtMinuter;
    QPushButton* m_btnNewNote;
    QPushButton* m_btnDeleteNote;
    QPushButton* m_btnSaveNote;
    QPushButton* m_btnClose;
};

} // namespace qor
