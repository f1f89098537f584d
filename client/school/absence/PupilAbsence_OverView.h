#pragma once

#include "ZVSlideFrame.h"

class QComboBox;
class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TZVAbsenceData;
class TZVDropDownMonthCalendar;
class TZVTreeList;
class TZVTreeListRow;
class TfrmPreViewRich;

// "My work"'s absences of a school's pupils: the school's classes for the reference date (which
// also chooses the school year) as group rows, each reading its pupils' absences when first
// opened; New, Edit, View, Delete, the pupil's casebook, the list of the chosen school, year
// and class(es) or one card per checked absence.
class TfrmPupilAbsenceOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    enum Column {
        colPatientID, colName, colFrom, colTo, colHours, colCause, colReportedBy, colComment,
        colClassId, colSchoolAbsenceId, colLoadedClassId, colPatientId, kColumnCount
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
    void Print() override;

    // -1 without a focused absence row, else its id.
    int GetSelectedAbsenceID() const;
    // Rebuilds the class rows, opening the class of that id (else the first class).
    void BuildTree(int classToOpen = 0);
    // Asks, then deletes the checked absences (else the focused one); 1043 for the focused one,
    // then 1043 with 0 in every case.
    void btnDeleteClick();
    // The row buttons for the focused row and the checked ones (after a click or a key in the list).
    void UpdateButtons();

protected:
    // The preview is formatted again.
    void DoStyleChanged(TModuleID moduleID) override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    TZVAbsenceData& Module() const;
    QWidget* CreateOptions();
    void SetupColumns();
    void FillSchools();
    void FillSchoolYears();
    void FillClasses(bool restoreClass = false);
    void RestoreSelection();
    void StoreSelection();
    void ReferenceDateChanged();
    // Reads the class's absences once; false when it has none.
    bool LoadClass(TZVTreeListRow& classRow);
    void AddLine(TZVTreeListRow& classRow, const DataSet& absences, int classId);
    void OpenClass(int index);
    void ShowPreview();
    bool OpenView();
    void OpenJournal();
    void Run(TModuleCommand command, TViewState viewState, int dataRowID);
    void AfterDelete();
    int ChosenId(const QComboBox& list) const;

    TZVTreeList* m_list;
    TfrmPreViewRich* m_preview;
    QComboBox* m_cboSchool;
    QComboBox* m_cboClass;
    QComboBox* m_cboSchoolYear;
    TZVDropDownMonthCalendar* m_cboDatumFom;
    QRadioButton* m_btnBirthdate;
    QRadioButton* m_btnName;
};

} // namespace qor
