#pragma once

#include "ZVSlideFrame.h"

#include <memory>

class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVGroupsData;
class TZVTreeList;
class TZVTreeListRow;

// The groups overview. In "My work" the unit's groups, active ones first and the finished ones
// under "Finished", optionally by category; in a casebook or patient administration the
// patient's groups with "Finished" and "Deleted" headings, for viewing and appointment cards only.
// Each group unfolds into its members and its appointments, each appointment into its
// participants with their attendance; the preview below shows the focused group or appointment.
class TfrmGroupsOverView : public TZVSlideFrame {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 133001;
    enum Column {
        colText,
        colName,
        colAttended,
        colComment,
        colGroupId,
        colPatientId,
        colUserId,
        colAppointmentId,
        colKind,
        colJournalTypeId,
        kColumnCount
    };
    // The kind of a row, in its kind column.
    inline static const QString kGroupRow = QStringLiteral("Group");
    inline static const QString kMembersRow = QStringLiteral("Members");
    inline static const QString kAppointsRow = QStringLiteral("Appoints");
    inline static const QString kHeadingRow = QStringLiteral("NoCategory");
    static constexpr int kAttendedPicture = 20;

    explicit TfrmGroupsOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmGroupsOverView() override;

    void InitializeFrame() override;
    void RefreshData() override;
    void Print() override {}

    // The focused row's ids; -1 without one.
    int SelectedGroupId() const;
    int SelectedAppointmentId() const;
    TZVTreeList& List() const { return *m_list; }
    TfrmPreViewRich& Preview() const { return *m_preview; }
    QToolButton& OpenCasebookButton() const { return *m_btnOpenCaseBook; }
    // Expands the row as the user does, loading what it unfolds into.
    void ExpandRow(TZVTreeListRow& row);

    // The tool buttons' work.
    void NewAppointment();
    void EditSelected();
    void ViewSelected();
    void DeleteSelected();
    void ShowAttendance();
    void ShowCards();
    void OpenCasebook();
    void UpdateButtons();
    void ShowPreview();

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoModuleNotifyAll(int value) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleId) override;

private:
    TZVGroupsData& Module() const;
    bool InPatientContainer() const;
    QWidget* BuildSortPanel();
    void SetUpColumns();
    TZVTreeListRow* FocusedRow() const;
    QString FocusedKind() const;
    void LoadList();
    void LoadUserGroups();
    void LoadPatientGroups();
    void AddGroups(DataSet& groups, DataSet& patients, DataSet& users, int level);
    void AddGroupsByCategory(DataSet& groups, DataSet& patients, DataSet& users, int level);
    TZVTreeListRow* AddHeading(int level, bool expanded, const QString& text, const QString& kind, int groupId);
    void AddGroup(DataSet& group, DataSet& patients, DataSet& users, int level);
    void RestoreSelection(int groupId);
    void LoadAppointments(TZVTreeListRow& heading);
    void LoadParticipants(TZVTreeListRow& appointment);
    QString CategoryText(const QVariant& categoryId) const;
    void SortGroups(DataSet& groups) const;
    void RowSelected();
    void FitListColumns();

    std::unique_ptr<DataSet> m_resources;
    TZVTreeList* m_list;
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
    QToolButton* m_btnOpenCaseBook;
    QToolButton* m_btnDelete;
    // The ids selected last, for the next load.
    int m_lastAppointmentId = -1;
    int m_lastGroupId = -1;
    // What the preview shows; -1 and -1 when it shows nothing.
    int m_shownAppointmentId = -1;
    int m_shownGroupId = -1;
};

} // namespace qor
