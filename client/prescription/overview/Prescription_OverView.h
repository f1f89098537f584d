#pragma once

#include "MedicationOverView.h"

#include <memory>

class QLabel;
class QToolButton;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;
class TZVPrescriptionData;
class TZVTreeList;
class TZVTreeListRow;

// "Prescriptions (SV)": the patient's medication rows grouped by current and expired, and
// within them by continuous, when necessary and temporary; below them "Prescription forms",
// which loads the drug lines of the patient's prescriptions when opened. Checked rows (else the
// selected one) are signed, deleted or copied for a new form; a current medication is
// discontinued with a comment; the medication list prints.
class TfrmPrescriptionOverView : public TfrmMedicationOverView {
    Q_OBJECT

public:
    enum TColumn {
        colDate = 0, colName = 1, colDosage = 2, colFrom = 3, colTo = 4, colExternal = 5, colInit = 6, colSign = 7,
        colVersion = 8, colComment = 9, colDataRowID = 10, colJournalTypeID = 11, colOwnedBy = 12, colKind = 13,
        colFullDosage = 14, colSortOrder = 15
    };
    static constexpr int kColumnCount = 16;
    // The row kinds of colKind.
    static inline const QString kCurrentKind = QStringLiteral("A");
    static inline const QString kExpiredKind = QStringLiteral("E");
    static inline const QString kFormLineKind = QStringLiteral("F");
    static inline const QString kFormsGroupKind = QStringLiteral("G");

    explicit TfrmPrescriptionOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescriptionOverView() override;

    void InitializeFrame() override;
    void Print() override;

    TfrmDataRowPreViewRich* Preview() const { return m_preview; }
    // The DataRowID of the selected row; -1 for none or a group row.
    int SelectedRowID() const;
    // The "Prescription forms" group row.
    TZVTreeListRow* FormsGroup() const;
    // Opens "Prescription forms", loading its lines the first time.
    void OpenForms();

    void SignRows();
    void DeleteRows();
    void DiscontinueSelected();
    void NewFormCopy();

protected:
    void DoModuleNotify(int value) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    TZVPrescriptionData& Module() const;
    void SetupColumns();
    void FillList();
    void Refill() override;
    void AddMedication(TZVTreeListRow& group, const DataSet& row);
    void LoadFormLines(TZVTreeListRow& group);
    void UpdateButtons() override;
    void UpdatePreview() override;

    QToolButton* m_btnNewForm;
    QLabel* m_apoDos;
    int m_previewRowId = -1;
};

} // namespace qor
