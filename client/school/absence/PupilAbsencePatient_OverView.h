#pragma once

#include "ZVSlideFrame.h"

class QComboBox;
class QToolButton;

namespace qor {

class DataSet;
class TZVAbsenceData;
class TZVSortOrderGroup;
class TZVTreeList;
class TZVTreeListRow;
class TfrmPreViewRich;

// The casebook pupil's absences of one school year under "Current", "Future" and "Previous",
// by start date; New, Edit, View, Delete and the list or card printouts. An imported absence
// (one without an attendance) is viewed and printed but neither edited nor deleted.
class TfrmPupilAbsencePatientOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    enum Column { colFrom, colTo, colHours, colCause, colReportedBy, colComment, colSaid, colSchoolAbsenceID, kColumnCount };

    explicit TfrmPupilAbsencePatientOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVTreeList& TreeList() const { return *m_list; }
    QComboBox& SchoolYears() const { return *m_cboSchoolYear; }
    TZVSortOrderGroup& SortOrder() const { return *m_sortOrder; }
    TfrmPreViewRich& Preview() const { return *m_preview; }

    void InitializeFrame() override;
    void RefreshData() override;
    void Print() override;

    // -1 without a focused absence, 0 for an imported one, else its id.
    int GetSelectedAbsenceID() const;
    // -1 without a focused absence, else its id.
    int GetViewAbsenceID() const;
    void BuildList();
    // Asks, then deletes the checked absences (else the focused one); imported ones are skipped
    // with a message. 1043 for the focused one, then 1043 with 0 in every case.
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
    std::unique_ptr<DataSet> SchoolYearAbsences();
    void FillSchoolYears();
    void RestoreSchoolYear();
    void StoreSchoolYear();
    void AddLine(TZVTreeListRow& group, const DataSet& absences);
    void ShowPreview();
    bool OpenView(int absenceId);
    void Run(TModuleCommand command, TViewState viewState, int dataRowID);
    void AfterDelete();

    TZVTreeList* m_list;
    TfrmPreViewRich* m_preview;
    QComboBox* m_cboSchoolYear;
    TZVSortOrderGroup* m_sortOrder;
};

} // namespace qor
