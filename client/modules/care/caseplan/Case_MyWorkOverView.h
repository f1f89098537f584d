#pragma once

#include "ZVSlideFrame.h"

class QComboBox;
class QToolButton;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVTreeList;
class TZVTreeListRow;

// The cases of the user's unit in "My work", narrowed to one care provider and one case type,
// grouped by status and, within a status, by case type. New, Edit, View, Delete, the patient's
// casebook, print and the preview of the focused case.
class TfrmCaseMyWorkOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 124005;
    enum Column {
        colCaseTypes,
        colPatientID,
        colName,
        colCaseName,
        colStarted,
        colEnded,
        colCareProvider,
        colCasebook,
        colComment,
        colCaseId,
        colPatient,
        colReserved,
        colJournalType,
        kColumnCount
    };

    explicit TfrmCaseMyWorkOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVTreeList& TreeList() const { return *m_treeList; }
    TfrmPreViewRich& Preview() const { return *m_preview; }
    QComboBox& CareProviders() const { return *m_cmbcareliables; }
    QComboBox& CaseTypes() const { return *m_cmbCaseTypes; }
    QToolButton& Button(const QString& name) const;

    void LoadCases();
    void RefreshCases();
    void DeleteCases();
    void OpenCasebook();
    void OpenSelectedCase();
    void UpdateToolButtons();
    void ShowPreview();

    // TZVFrame
    void InitializeFrame() override;
    void Print() override;
    void RefreshData() override { RefreshCases(); }
    void DoDataRowChanged(TModuleID, int) override { RefreshCases(); }
    void DoDataRowSigned(TModuleID, int) override { RefreshCases(); }
    void DoDataRowAdded(TModuleID, int) override { RefreshCases(); }
    void DoWorkForChanged(const TZVParty*) override {}

private:
    void BuildControls();
    QWidget* BuildSelectionPanel();
    void FillSelections();
    TZVTreeListRow* AddHeading(int level, bool expanded, const QString& caption, bool coloured);
    void AddCaseRow(const DataSet& cases);
    TZVTreeListRow* FocusedRow() const;
    QString FocusedCell(Column column) const;
    QList<QString> CheckedCaseIds() const;

    TZVTreeList* m_treeList;
    TfrmPreViewRich* m_preview;
    QComboBox* m_cmbcareliables;
    QComboBox* m_cmbCaseTypes;
    bool m_allCareliables = true;
};

} // namespace qor
