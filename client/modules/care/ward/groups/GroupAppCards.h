#pragma once

#include "ZVStoredPosForm.h"

#include <QString>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace qor {

class DataSet;
class TZVGroupsData;

// Prints appointment cards ("GroupApp_Card1") for the checked patients of one group appointment:
// the appointment as the main dataset "Appointment", the creating group as "GroupInfo", the
// patient through the report's patient data. The first card goes through the print dialog, the
// others follow its choice.
class TZVAppCards : public TZVStoredPosForm {
    Q_OBJECT
public:
    TZVAppCards(TZVGroupsData& module, int appointmentId, QWidget* owner = nullptr);
    ~TZVAppCards() override;

    // Only that patient, checked, without the check column and the mark buttons.
    void SetPatientFilter(int patientId) { m_patientFilter = patientId; }
    // Loads the appointment and its group; false (after telling the user) when the filtered
    // patient is not booked on it.
    bool Load();
    // Prints the cards of the checked patients.
    void Print();

    QTreeWidget* Members() const { return m_members; }

private:
    void LoadAppointment();
    void LoadGroup();
    void SetAllChecked(bool checked);
    std::unique_ptr<DataSet> AppointmentRows() const;
    std::unique_ptr<DataSet> GroupInfoRows() const;

    TZVGroupsData& m_module;
    int m_appointmentId;
    int m_creatorGroupId = -1;
    int m_patientFilter = -1;
    bool m_loadFailed = false;
    QString m_categoryText;
    std::unique_ptr<DataSet> m_appointment;
    std::unique_ptr<DataSet> m_group;
    QLabel* m_lblGroup;
    QLabel* m_lblAppo;
    QTreeWidget* m_members;
    QPushButton* m_btnMarkAll;
    QPushButton* m_btnUnMarkAll;
    QPlainTextEdit* m_memComm;
};

} // namespace qor
