#pragma once

#include "GroupAppointmentPlan.h"
#include "ZVButtonsToolFrame.h"

#include <map>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class DataSet;
class TZVDropDownMonthCalendar;
class TZVGroupsData;
class TZVTimePicker;

// The group appointment editor: a new appointment of a group (vsNew, the DataRowID the group),
// planned on one or more occasions, or a stored one (vsEdit, the DataRowID the appointment).
// Users, planner resources and patients take part; further groups may share it. While the plan
// changes, the participants' bookings that collide with an occasion are marked.
class TfrmGroupsAppEdit : public TZVButtonsToolFrame {
    Q_OBJECT
public:
    // Columns of the participant list; a row holds one of the ids.
    enum MemberColumn { MemberName = 0, MemberUserId = 1, MemberResourceId = 2, MemberPatientId = 3 };
    static constexpr int kUserPicture = 18;
    static constexpr int kResourcePicture = 6;
    static constexpr int kPatientPicture = 0;
    static constexpr int kCollisionPicture = 60;

    explicit TfrmGroupsAppEdit(QWidget* owner = nullptr);
    ~TfrmGroupsAppEdit() override;

    void InitializeFrame() override;
    // Each occasion is saved in a call of its own; false, after telling the user, when no user or
    // resource takes part.
    bool Save() override;
    void Print() override {}

    // The user's buttons.
    void AddPatient();
    void ChooseUsersAndResources();
    void RemoveParticipant();
    void AddGroup();
    void RemoveGroup();
    void Repeat();
    void RemoveOccasion();

    // Adds an occasion on the day with the fields' start time, length and texts, unless one shows
    // that date already; true when added.
    bool AddOccasion(const QDate& day);
    // Asks the server for the bookings of the plan's users and resources and marks collisions.
    void RefreshCollisions();
    // The picture each row of a list shows (-1 none).
    int PictureOf(const QTreeWidgetItem& row) const;

private:
    void DropOccasion(QTreeWidgetItem* row);
    TZVGroupsData& Module() const;
    QWidget* CreateInputPanel();
    void ApplyCommand();
    void StartNewAppointment();
    void LoadGroupMembers();
    void LoadAppointment();
    QTreeWidgetItem* AddOccasionRow(const TGrAppRec& occasion);
    void ShowOccasion(QTreeWidgetItem* row);
    void StoreFields();
    void WriteOccasionRow(QTreeWidgetItem& row, const TGrAppRec& occasion);
    QTreeWidgetItem* AddMember(MemberColumn idColumn, int id, const QString& name, bool atTop);
    QTreeWidgetItem* FindMember(MemberColumn idColumn, int id) const;
    QList<QTreeWidgetItem*> Members(MemberColumn idColumn) const;
    void SetPicture(QTreeWidgetItem& row, int picture);
    QString ResourceName(int resourceId) const;
    // The booking row of the user or resource; moves the cursor there.
    bool LocateBooking(MemberColumn idColumn, int id);
    // Marks the user's or resource's booking deleted; the save books the listed ones again.
    void MarkBookingDeleted(MemberColumn idColumn, int id);
    void UpdateButtons() override;
    // A description or comment typed: kept for the focused occasion.
    void TextChanged();
    // A date, time or duration changed: kept, and the collisions shown again.
    void FieldChanged();

    int m_groupId = -1;
    int m_appointmentId = -1;
    bool m_loading = false;
    std::unique_ptr<DataSet> m_links;
    std::unique_ptr<DataSet> m_bookings;
    std::unique_ptr<DataSet> m_patients;
    std::unique_ptr<DataSet> m_resources;
    std::unique_ptr<DataSet> m_busy;
    std::map<const QTreeWidgetItem*, TGrAppRec> m_occasions;
    QString m_document;

    QToolButton* m_btnSave;
    QToolButton* m_btnRepeat;
    QGroupBox* m_gbAppointment;
    QLineEdit* m_edtAppDescr;
    TZVDropDownMonthCalendar* m_dpStartDate;
    TZVTimePicker* m_tpStartTime;
    QSpinBox* m_spDuration;
    QPlainTextEdit* m_memAppMemo;
    QLabel* m_lblRepeats;
    QTreeWidget* m_cxRepeats;
    QPushButton* m_btnRemoveRep;
    QTreeWidget* m_cxMembers;
    QPushButton* m_btnPatients;
    QPushButton* m_btnUsers;
    QPushButton* m_btnRemove;
    QListWidget* m_lbGroups;
    QPushButton* m_btnAddGroup;
    QPushButton* m_btnRemoveGroup;
};

} // namespace qor
