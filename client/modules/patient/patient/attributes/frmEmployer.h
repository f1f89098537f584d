#pragma once

#include "ZVEditPropertyFrame.h"

#include <QHash>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace qor {

class DataSet;
class TZVCustomDropDownMonthCalendar;

// The patient card's page of the patient's employments: each names an employer of the address
// register (picked in the address book, its address copied into the row) with the patient's own
// data there. At most one is the main employer. Rows without an employer (EmployerID -1) stay
// but are not listed. Stores on SavePage only.
class TAttrib_Employer : public TZVEditPropertyFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 104012;
    static constexpr int kMainEmployerImage = 1;

    // Caption "Employer".
    explicit TAttrib_Employer(QWidget* owner = nullptr);
    ~TAttrib_Employer() override;

    DataSet& EmploymentRows() const { return *m_rows; }
    QTreeWidget* List() const { return m_listView1; }

    // A new id of a loaded page is written into every row.
    void SetPatientID(int patientId) override;
    void SavePage() override;
    void CancelPage() override {}
    void RefreshPage() override;
    void ActivatePage() override;

    // Picks an employer in the address book and adds the employment.
    void AddEmployment();
    void DeleteEmployment();

private:
    void BuildControls();
    void LoadEmployers();
    void FillList();
    void SelectFirst();
    bool GotoSelectedRow();
    void ShowEmployment();
    void UpdateControls();
    void EmploymentChanged();
    void WriteEmployment();
    void MainEmployerClicked();

    std::unique_ptr<DataSet> m_rows;
    QTreeWidget* m_listView1;
    QGroupBox* m_grpEmployerInfo;
    QGroupBox* m_grpEmployerEdit;
    QHash<QString, QLabel*> m_infoLabels;
    TZVCustomDropDownMonthCalendar* m_picHiredFrom;
    TZVCustomDropDownMonthCalendar* m_picHiredTo;
    QLineEdit* m_edtProfession;
    QLineEdit* m_edtHiredNr;
    QLineEdit* m_edtWorkphone;
    QCheckBox* m_chkMainEmpl;
    QPushButton* m_btnDelete;
};

} // namespace qor
