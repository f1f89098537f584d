#pragma once

#include "ZVButtonsToolFrame.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace qor {

class DataSet;
class TZVAbsenceData;
class TZVDropDownMonthCalendar;
class TZVPatientAddressCard;

// The editor of one absence of a pupil: a new one (vsNew; in a casebook the command's DataRowID
// is the pupil, in "My work" the pupil is found with "&Find...") or a stored one (vsEdit, the
// DataRowID is the absence). The absence belongs to one of the pupil's school attendances and
// its dates lie within it; an attendance without an end date bounds only the start.
class TfrmPupilAbsenceEdit : public TZVButtonsToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 122002;

    explicit TfrmPupilAbsenceEdit(QWidget* owner = nullptr);
    ~TfrmPupilAbsenceEdit() override;

    void InitializeFrame() override;
    // Checks the dates against the attendance and the start date against the attendance's other
    // absences, telling the user what is wrong; true when the absence was stored.
    bool Save() override;
    void Print() override {}

    // The chosen attendance's id; 0 for none.
    int ChosenAttendance() const { return m_chosenAttendance; }
    // Fills the attendances of the pupil, the current one chosen (for a new absence).
    void LoadAttendances(int patientId);

private:
    TZVAbsenceData& Module() const;
    QWidget* CreateInputPanel();
    void ApplyCommand();
    void LoadTermLists();
    void LoadAbsence(int absenceId);
    void NewAbsence();
    void SelectTerm(QComboBox& list, const QVariant& termId);
    void WriteFields();
    bool Refused(const QString& message);
    void UpdateButtons() override;
    void btnSearchClick();

    std::unique_ptr<DataSet> m_absence;
    int m_absenceId = 0;
    int m_chosenAttendance = 0;
    bool m_loading = false;
    QToolButton* m_btnSave;
    QComboBox* m_cboAttendances;
    QComboBox* m_cboOrsak;
    QComboBox* m_cboAnmalt;
    TZVDropDownMonthCalendar* m_cboDatumFom;
    TZVDropDownMonthCalendar* m_cboDatumTom;
    QLineEdit* m_txtHours;
    QPlainTextEdit* m_memComment;
    TZVPatientAddressCard* m_patientCard;
    QPushButton* m_btnSearch;
};

} // namespace qor
