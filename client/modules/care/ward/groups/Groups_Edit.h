#pragma once

#include "ZVButtonsToolFrame.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace qor {

class DataSet;
class TZVDropDownMonthCalendar;
class TZVGroupsData;

// The editor of one treatment group: a new one (vsNew) or a stored one (vsEdit, the DataRowID the
// group): name, dates, category, comment, the patient and user members, and the casebook and
// default contact type of the data rows attendance writes.
class TfrmGroupsEdit : public TZVButtonsToolFrame {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 133002;
    enum MemberColumn { MemberName = 0, MemberUserId = 1, MemberPatientId = 2 };
    static constexpr int kUserPicture = 18;
    static constexpr int kPatientPicture = 0;

    explicit TfrmGroupsEdit(QWidget* owner = nullptr);
    ~TfrmGroupsEdit() override;

    void InitializeFrame() override;
    // False, after telling the user, for an empty group name.
    bool Save() override;
    void Print() override {}

    // The user's buttons.
    void AddPatient();
    void ChooseUsers();
    void RemoveMember();
    void ChooseContactType();
    void ClearContactType();

    int JournalTypeID() const { return m_journalTypeId; }
    int ContactTypeID() const { return m_contactTypeId; }

private:
    TZVGroupsData& Module() const;
    QWidget* CreateInputPanel();
    void LoadCategories();
    void ApplyCommand();
    void LoadGroup(int groupId);
    void LoadCasebooks();
    void CasebookChanged();
    void AddMemberRow(MemberColumn idColumn, int id, const QString& name, int position);
    void UpdateContactButtons();
    void UpdateButtons() override;
    void Changed();

    int m_groupId = -1;
    int m_journalTypeId = -1;
    int m_contactTypeId = -1;
    bool m_loading = false;
    std::unique_ptr<DataSet> m_group;
    std::unique_ptr<DataSet> m_patients;
    std::unique_ptr<DataSet> m_users;

    QToolButton* m_btnSave;
    QLineEdit* m_edtGroupName;
    TZVDropDownMonthCalendar* m_dpStartDate;
    TZVDropDownMonthCalendar* m_dpEndDate;
    QComboBox* m_cbCategory;
    QPlainTextEdit* m_memGroupComm;
    QTabWidget* m_pgcGroups;
    QTreeWidget* m_cxMembers;
    QPushButton* m_btnPatients;
    QPushButton* m_btnUsers;
    QPushButton* m_btnRemove;
    QComboBox* m_cbxCaseBookNames;
    QLabel* m_lblContact;
    QPushButton* m_btnContact;
    QPushButton* m_btnClearContact;
};

} // namespace qor
