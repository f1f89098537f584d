#pragma once

#include "AbsenceOverViewBase.h"

class QComboBox;

namespace qor {

class DataSet;
class TZVSortOrderGroup;

// The casebook pupil's absences of one school year under "Current", "Future" and "Previous",
// by start date; New, Edit, View, Delete and the list or card printouts. An imported absence
// (one without an attendance) is viewed and printed but neither edited nor deleted.
class TfrmPupilAbsencePatientOverView : public TfrmAbsenceOverViewBase {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 122007;
    enum Column { colFrom, colTo, colHours, colCause, colReportedBy, colComment, colSaid, colSchoolAbsenceID, kColumnCount };

    explicit TfrmPupilAbsencePatientOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVTreeList& TreeList() const { return *m_list; }
    QComboBox& SchoolYears() const { return *m_cboSchoolYear; }
    TZVSortOrderGroup& SortOrder() const { return *m_sortOrder; }
    TfrmPreViewRich& Preview() const { return *m_preview; }

    void InitializeFrame() override;
    void RefreshData() override;

    // -1 without a focused absence, 0 for an imported one, else its id.
    int GetSelectedAbsenceID() const override;
    // -1 without a focused absence, else its id.
    int GetViewAbsenceID() const { return FocusedAbsenceID(); }
    void BuildList();
    void UpdateButtons() override;

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    int ViewAbsenceID() const override { return GetViewAbsenceID(); }
    // The casebook's preview has its own caption for the school year, "SchoolYear:".
    QString PreviewSchoolYearCaption() const override { return QStringLiteral("SchoolYear:"); }
    // The casebook's patient.
    int NewAbsenceRowID() const override;
    // An imported absence is left with a message.
    bool MayDelete(const TZVTreeListRow& row) override;
    void StoreSelection() override;
    void RebuildList() override { BuildList(); }
    void PrintList() override;
    bool PrintCard(const DataSet& absence, bool directPrint) override;

private:
    QWidget* CreateOptions();
    std::unique_ptr<DataSet> SchoolYearAbsences();
    void FillSchoolYears();
    void RestoreSchoolYear();
    void AddLine(TZVTreeListRow& group, const DataSet& absences);

    QComboBox* m_cboSchoolYear;
    TZVSortOrderGroup* m_sortOrder;
};

} // namespace qor
