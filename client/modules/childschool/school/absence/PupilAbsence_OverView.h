#pragma once

#include "AbsenceOverViewBase.h"

class QComboBox;
class QRadioButton;

namespace qor {

class DataSet;
class TZVDropDownMonthCalendar;

// "My work"'s absences of a school's pupils: the school's classes for the reference date (which
// also chooses the school year) as group rows, each reading its pupils' absences when first
// opened; New, Edit, View, Delete, the pupil's casebook, the list of the chosen school, year
// and class(es) or one card per checked absence.
class TfrmPupilAbsenceOverView : public TfrmAbsenceOverViewBase {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 122001;
    enum Column {
        colPatientID,
        colName,
        colFrom,
        colTo,
        colHours,
        colCause,
        colReportedBy,
        colComment,
        colClassId,
        colSchoolAbsenceId,
        colLoadedClassId,
        colPatientId,
        kColumnCount
    };

    explicit TfrmPupilAbsenceOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVTreeList& TreeList() const { return *m_list; }
    QComboBox& Schools() const { return *m_cboSchool; }
    QComboBox& Classes() const { return *m_cboClass; }
    QComboBox& SchoolYears() const { return *m_cboSchoolYear; }
    TZVDropDownMonthCalendar& ReferenceDate() const { return *m_cboDatumFom; }
    TfrmPreViewRich& Preview() const { return *m_preview; }

    void InitializeFrame() override;
    void RefreshData() override;

    // Rebuilds the class rows, opening the class of that id (else the first class).
    void BuildTree(int classToOpen = 0);
    void UpdateButtons() override;

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    void StoreSelection() override;
    void RebuildList() override { BuildTree(); }
    void PrintList() override;
    bool PrintCard(const DataSet& absence, bool directPrint) override;

private:
    QWidget* CreateOptions();
    void FillSchools();
    void FillSchoolYears();
    void FillClasses(bool restoreClass = false);
    void RestoreSelection();
    void ReferenceDateChanged();
    // Reads the class's absences once; false when it has none.
    bool LoadClass(TZVTreeListRow& classRow);
    void AddLine(TZVTreeListRow& classRow, const DataSet& absences, int classId);
    void OpenClass(int index);
    void OpenJournal();
    int ChosenId(const QComboBox& list) const;

    QComboBox* m_cboSchool;
    QComboBox* m_cboClass;
    QComboBox* m_cboSchoolYear;
    TZVDropDownMonthCalendar* m_cboDatumFom;
    QRadioButton* m_btnBirthdate;
    QRadioButton* m_btnName;
};

} // namespace qor
