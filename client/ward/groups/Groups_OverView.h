#pragma once

#include "ZVToolFrame.h"

class QRadioButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVGroupsData;

// The groups overview. In "My work" the unit's groups, active ones first and the finished ones
// under "Finished", optionally by category; in a casebook or patient administration the
// patient's groups with "Finished" and "Deleted" headings, for viewing and appointment cards only.
// Each group unfolds into its members and its appointments, each appointment into its
// participants with their attendance; the preview below shows the focused group or appointment.
class TfrmGroupsOverView : public TZVToolFrame {
    Q_OBJECT
public:
    // The kind of a row, as its data.
    inline static const QString kGroupRow = QStringLiteral("Group");
    inline static const QString kMembersRow = QStringLiteral("Members");
    inline static const QString kAppointsRow = QStringLiteral("Appoints");
    inline static const QString kHeadingRow = QStringLiteral("NoCategory");
    static constexpr int kAttendedPicture = 20;

    explicit TfrmGroupsOverView(QWidget* owner = nullptr);
    ~TfrmGroupsOverView() override;

    void InitializeFrame() override;
    void RefreshData() override;
    void Print() override {}

    // The focused row's ids; -1 without one.
    int SelectedGroupId() const;
    int SelectedAppointmentId() const;
    QTreeWidget* List() const { return m_list; }
    TfrmPreViewRich* Preview() const { return m_preview; }

    // The tool buttons' work.
    void NewAppointment();
    void EditSelected();
    void ViewSelected();
    void DeleteSelected();
    void ShowAttendance();
    void ShowCards();

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;

private:
    TZVGroupsData& Module() const;
    bool InPatientContainer() const;
    void LoadList();
    void AddGroups(DataSet& groups, DataSet& patients, DataSet& users, QTreeWidgetItem* parent);
    QTreeWidgetItem* AddGroup(DataSet& group, DataSet& patients, DataSet& users, QTreeWidgetItem* parent);
    void LoadAppointments(QTreeWidgetItem* heading);
    void LoadParticipants(QTreeWidgetItem* appointment);
    QString CategoryText(const DataSet& group) const;
    void SortGroups(DataSet& groups) const;
    void UpdateButtons();
    void UpdatePreview();

    std::unique_ptr<DataSet> m_resources;
    QTreeWidget* m_list;
    TfrmPreViewRich* m_preview;
    QRadioButton* m_rbByName;
    QRadioButton* m_rbByStartDateDESC;
    QRadioButton* m_rbByStartDateASC;
    QRadioButton* m_rbCategory;
    QToolButton* m_btnNewGroup;
    QToolButton* m_btnNewApp;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnPresence;
    QToolButton* m_btnAppCards;
    QToolButton* m_btnDelete;
};

} // namespace qor
